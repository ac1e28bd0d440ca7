#pragma once

// Groups of fields that records of several PAF-ECF files fill in the same way.

#include "base/Codigos.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "fiscal/paf/Leiaute.h"

inline char SimOuNao(bool condicao) {
    return condicao ? 'S' : 'N';
}

inline bool TemAliquota(uint8_t situacaoTributaria) {
    return situacaoTributaria == SituacaoTributaria::Tributado || situacaoTributaria == SituacaoTributaria::Servico;
}

// The printer, as the records of its own documents name it.
inline auto CamposECF(const CCFDadosEmissorECF& ecf) {
    return std::tuple("Série"_c = ecf.GetNumeroSerial(), "MF adicional"_c = ecf.GetDados().ucMFAdicional,
                      "Modelo"_c = ecf.GetModelo());
}

inline auto CamposECFCompletos(const CCFDadosEmissorECF& ecf) {
    return std::tuple_cat(CamposECF(ecf), std::tuple("Tipo de ECF"_c = ecf.GetTipo(), "Marca"_c = ecf.GetMarca()));
}
