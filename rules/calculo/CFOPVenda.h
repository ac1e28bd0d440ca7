#pragma once

#include <cstdint>
#include <string>

class CCFDadosFilial;
class CCFDadosProdutoServico;

// The fiscal operation code under which a branch sells a product or service; empty when the branch has none for it.
struct CFOPVenda {
    uint16_t ponteiroTalvo = 0;
    std::string codigo;

    // `situacaoTributaria` is the SituacaoTributaria that the product has in the branch.
    static CFOPVenda Escolhe(const CCFDadosFilial& filial, const CCFDadosProdutoServico& produto,
                             uint8_t situacaoTributaria);
};
