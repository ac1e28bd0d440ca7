#pragma once

// The sums behind the analytic and summary records of block C of the SPED Fiscal file.

#include <map>
#include <string>
#include <string_view>

#include "data/records/CFMapa.h"
#include "data/records/ChavesMapa.h"
#include "fiscal/books/CFCadastrosLivro.h"
#include "fiscal/books/RegrasLivros.h"
#include "fiscal/paf/Leiaute.h"

// What puts items on the same analytic line. The texts are as the item has them, punctuation included.
struct Tributacao {
    std::string cst;
    std::string cfop;
    CURRENCY aliquota = 0;
};

// A service is outside the ICMS whatever its item says: CST 090, CFOP 5933 and no rate.
Tributacao TributacaoDoItem(const CCFDadosCupomItem& item);

// At the rate of TributacaoDoItem, with four decimals.
CURRENCY ICMSDoItem(const CCFDadosCupomItem& item);

// The sums of one product within a group.
struct REG_PXDATA_ACUMULADOR_ITENS {
    const ItemLivro* pItem = nullptr;
    CURRENCY vQuantidade = 0;
    CURRENCY vValorItem = 0;
    CURRENCY vValorDesconto = 0;
    CURRENCY vValorAcrescimo = 0;
    CURRENCY vValorIsento = 0;
    CURRENCY vValorNaoTributado = 0;
    CURRENCY vBaseCalculoICMS = 0;
    CURRENCY vValorICMS = 0;
    CURRENCY vValorICMSST = 0;
    CURRENCY vValorPIS = 0;
    CURRENCY vValorCOFINS = 0;
};

// By the item code that is written.
using ItensAcumulados = std::map<std::string_view, REG_PXDATA_ACUMULADOR_ITENS>;

// Adds everything but the ICMS amounts, which each record has its own rule for. Gives the product's entry.
REG_PXDATA_ACUMULADOR_ITENS& AcumulaItem(ItensAcumulados& itens, const ItemLivro& produto,
                                         const CCFDadosCupomItem& item);

// The sums of one analytic line.
struct REG_PXDATA_ACUMULADOR_ANALITICO {
    Tributacao tributacao;  // of the first item met
    CURRENCY vValorOperacao = 0;
    CURRENCY vBaseCalculoICMS = 0;
    CURRENCY vValorICMS = 0;
    CURRENCY vBaseCalculoICMSST = 0;
    CURRENCY vValorICMSST = 0;
    CURRENCY vValorIPI = 0;
    CURRENCY vReducaoBaseCalculo = 0;
    ItensAcumulados itens;  // only under a C320
};

// The analytic lines of a document or of a day.
class CPXDATAAcumuladorAnalitico {
public:
    // Made when new. CSTs are compared as numbers, and CFOPs by their first four digits.
    REG_PXDATA_ACUMULADOR_ANALITICO& Grupo(const Tributacao& tributacao);

    // Adds a coupon's item, whose value is a base, and whose `icms` is due, only when it is taxed.
    void Acumula(const CCFDadosCupomItem& item, CURRENCY icms);

    // Writes one line of that record for each group, with the fields that all analytic records have and those that
    // `outros` gives for the group; then calls `depois` with it. Gives the sum of the ICMS as it was written.
    template <const auto& tabela>
    CURRENCY Escreve(auto& linhas, auto outros, auto depois) {
        CURRENCY icms = 0;
        for (const auto& [chave, grupo] : m_grupos.EmOrdem()) {
            linhas.template Adiciona<tabela>("CST_ICMS"_c = grupo.tributacao.cst, "CFOP"_c = grupo.tributacao.cfop,
                                             "ALIQ_ICMS"_c = grupo.tributacao.aliquota,
                                             "VL_OPR"_c = grupo.vValorOperacao, "VL_BC_ICMS"_c = grupo.vBaseCalculoICMS,
                                             "VL_ICMS"_c = grupo.vValorICMS, outros(grupo));
            icms += std::abs(TruncaCentavos(grupo.vValorICMS));
            depois(grupo);
        }
        return icms;
    }

    template <const auto& tabela>
    CURRENCY Escreve(auto& linhas, auto outros) {
        return Escreve<tabela>(linhas, outros, [](const auto&) {});
    }

    template <const auto& tabela>
    CURRENCY Escreve(auto& linhas) {
        return Escreve<tabela>(linhas, [](const auto&) { return std::tuple(); });
    }

private:
    CCFMapa<_REG_CF_KEY_REGISTRO_ANALITICOPS, REG_PXDATA_ACUMULADOR_ANALITICO> m_grupos;
};

inline auto CamposItem(const ItemLivro& item, CURRENCY quantidade, CURRENCY valor) {
    return std::tuple("COD_ITEM"_c = item.codigo, "UNID"_c = item.unidade, "QTD"_c = quantidade, "VL_ITEM"_c = valor);
}

inline auto CamposItem(const REG_PXDATA_ACUMULADOR_ITENS& soma) {
    return CamposItem(*soma.pItem, soma.vQuantidade, soma.vValorItem);
}
