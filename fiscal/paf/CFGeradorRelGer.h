#pragma once

#include <string>
#include <vector>

// Base of the builders of management reports. A report is a list of pieces that the caller prints one after the other.
// A piece ends a line only where it holds a line end, or where it fills the printer's 48 columns.
class CCFGeradorRelGer {
public:
    using Trechos = std::vector<std::string>;

    virtual ~CCFGeradorRelGer() = default;
};
