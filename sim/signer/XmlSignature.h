#pragma once

#include <string>
#include <string_view>

// Enveloped XML signatures, made and checked by xmlsec. Failures throw std::runtime_error, in words for the user.
namespace sim::xmldsig {

// The document, in ASCII, with a signature over all of it as the root's last child. The root must have a child named
// `element`; the certificate is a PKCS#12 file's content.
std::string Sign(std::string_view document, const std::string& element, std::string_view certificate,
                 const std::string& password);

// Whether the document is as the holder of the certificate inside it signed it. Who that is, is not checked.
bool Verify(std::string_view document);

}  // namespace sim::xmldsig
