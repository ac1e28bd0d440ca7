#pragma once

#include <string>
#include <string_view>

// The six digits by which the tax authority knows a model of fiscal printer with a version of its firmware; empty for
// one that is not known.
std::string GetCodigoNacionalECF(std::string_view fabricante, std::string_view modelo, std::string_view firmware);
