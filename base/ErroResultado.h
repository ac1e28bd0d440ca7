#pragma once

#include <stdexcept>

#include "platform/Result.h"

// Thrown where a failure has a result code but no way to return it.
class ErroResultado : public std::runtime_error {
public:
    ErroResultado(HRESULT resultado, const std::string& motivo) : std::runtime_error(motivo), m_resultado(resultado) {}

    HRESULT GetResultado() const { return m_resultado; }

private:
    HRESULT m_resultado;
};
