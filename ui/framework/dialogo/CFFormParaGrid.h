#pragma once

#include <cstdint>
#include <span>

#include "data/access/CFBaseParaRotinas.h"

// A form that works for a company, and that hears from the grids on it.
class CCFFormParaGrid : public CCFBaseParaRotinas {
public:
    virtual void OnLinhaSelecionadaGrid(uint32_t /*grade*/, bool /*selecionada*/,
                                        std::span<const uint32_t> /*linhas*/) {}
    virtual void OnLinhaSelecionadaGrid(uint32_t /*grade*/, int32_t /*linha*/) {}
};
