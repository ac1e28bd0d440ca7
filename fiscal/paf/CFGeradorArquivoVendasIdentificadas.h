#pragma once

#include <map>

#include "base/dates/CFDataEx.h"
#include "fiscal/paf/CFGeradorArquivo.h"
#include "fiscal/paf/Leituras.h"

// The signed file of what each buyer who gave a CPF or CNPJ bought at a branch in a month, by coupon or by invoice.
class CCFGeradorArquivoVendasIdentificadas : public CCFGeradorArquivo {
public:
    // `cpfCnpj`, with or without its mask, chooses one buyer; empty or all zeros, every buyer. The date of `mes` is
    // yyyymm. Needs a connection to the server.
    bool GerarArquivo(uint32_t filial, std::string_view cpfCnpj, CCFDataEx mes);
    std::string GetNomeArquivo() override;

private:
    bool SomaCupons(uint32_t filial);
    bool SomaNotas(uint32_t filial);
    void Soma(const Comprador& comprador, CURRENCY valor);

    Periodo m_periodo;
    std::string m_codigoFilial;
    std::string m_escolhido;                   // empty for every buyer
    std::map<std::string, CURRENCY> m_totais;  // by the digits of the CPF or CNPJ
};
