#pragma once

#include <cstdint>

// What the sale runs next, once the dialog in front of it closes.
enum class CFAtividadeEmissaoCupomFiscal : int32_t { Nenhuma = 0 };

// The sale controller of the front end, as the device dialogs that it opens see it. They hold it without owning it.
class CCFControleEmissaoCupomFiscal {
public:
    virtual ~CCFControleEmissaoCupomFiscal() = default;

    virtual void SetProximaAtividade(CFAtividadeEmissaoCupomFiscal atividade) = 0;
};
