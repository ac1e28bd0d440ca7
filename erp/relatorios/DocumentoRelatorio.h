#pragma once

#include "data/records/cadastro/CFDadosCliente.h"
#include "data/records/cadastro/CFDadosCondicaoPagto.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/cadastro/CFDadosVendedor.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/empresa/CFDadosUsuario.h"
#include "data/records/produto/CFDadosTabelaPreco.h"

class CCFBufferDados;

namespace relatorio {

// Which of a coupon's registers a report reads: only those whose fields were chosen.
struct GruposDocumento {
    bool filial = false;
    bool ecf = false;
    bool vendedor = false;
    bool cliente = false;
    bool tabelaProduto = false;
    bool tabelaServico = false;
    bool usuario = false;
};

// A coupon with the registers that it names.
struct DocumentoRelatorio {
    CCFDadosCupom cupom;
    CCFDadosFilial filial;
    CCFDadosEmissorECF ecf;
    CCFDadosVendedor vendedor;
    CCFDadosCliente cliente;
    CCFDadosTabelaPreco tabelaProduto;
    CCFDadosTabelaPreco tabelaServico;
    CCFDadosCondicaoPagto condicao;
    CCFDadosUsuario usuario;

    // All but the user, which the detail lines clear with the rest.
    void Limpa();
    // Takes the coupon, and reads the registers of the chosen groups that it names; a coupon without a registered
    // customer gives the customer of its own data. The first read that fails ends it.
    HRESULT Le(CCFBufferDados& conexoes, const CCFDadosCupom& origem, const GruposDocumento& grupos);
};

}  // namespace relatorio
