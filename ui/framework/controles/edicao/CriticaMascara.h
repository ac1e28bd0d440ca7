#pragma once

#include <string_view>

// Checks of a document number. They look only at the digits of a text, and take a number of one repeated digit when its
// check digits are right, as any other: all zeros stands for "none", and a masked edit takes its cleared zeros for
// "none" before it asks them.

class CCriticaMascara {
public:
    virtual ~CCriticaMascara() = default;
    virtual bool MascaraOK(std::string_view /*texto*/) const { return true; }
};

class CCriticaCPF : public CCriticaMascara {
public:
    static constexpr std::string_view kMascara = "999.999.999-99";

    bool MascaraOK(std::string_view texto) const override { return CpfOk(texto); }
    static bool CpfOk(std::string_view texto);
};

// The CNPJ.
class CCriticaCGC : public CCriticaMascara {
public:
    static constexpr std::string_view kMascara = "99.999.999/9999-99";

    bool MascaraOK(std::string_view texto) const override { return CgcOk(texto); }
    static bool CgcOk(std::string_view texto);
};
