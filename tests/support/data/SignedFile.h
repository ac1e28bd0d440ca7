#pragma once

#include <string>
#include <string_view>

// Whether the content ends with an EAD line that signs all before it, as the openssl command finds with the
// installation's public key.
bool HasValidEad(std::string_view content);
