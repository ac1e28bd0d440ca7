#pragma once

// What the blocks of one SPED Fiscal file share while it is built, and their loaders. A loader appends its records,
// without the block's opening and closing ones. It gives false when a read fails.

#include <string>
#include <vector>

#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/livros/CFDadosAtoCotepe.h"
#include "fiscal/books/CFCadastrosLivro.h"
#include "fiscal/books/sped/CFGeradorArquivoCotepe0908.h"
#include "fiscal/paf/CFLinhas.h"

namespace Sped {

using Uso = CCFCadastrosLivro::Uso;

struct Escrituracao {
    Escrituracao(CCFBufferDados& dados, const CCFGeradorArquivoCotepe0908::REG_PARAMETROS& parametros);

    // Reads the branch and its settings.
    bool LeEstabelecimento();

    // The branch's sales of those origins that were issued in the period.
    _REG_CF_FILTRO_CUPOMPS FiltroPorEmissao(uint8_t origens) const;

    // The product's rate at the branch; 0 when it has none there.
    CURRENCY AliquotaICMS(const CCFDadosProdutoServico& produto) const;
    CCFDadosProdutoServicoInfoFiscal InfoFiscal(const CCFDadosProdutoServico& produto) const;

    CCFBufferDados& dados;
    const CCFGeradorArquivoCotepe0908::REG_PARAMETROS parametros;
    CCFDadosFilial filial;
    CCFDadosAtoCotepe atoCotepe;
    CCFCadastrosLivro cadastros;
    std::vector<std::string> observacoes;  // of the invoices; C195 and 0460 number them from 1
    CURRENCY debitoICMS = 0;               // the sum of the analytic lines so far
    std::vector<std::string> avisos;       // what the file leaves out, for whoever signs it
};

// Block 0 lists what the other blocks cited, so it is loaded after them. It needs an accountant.
void CarregarBloco0(const Escrituracao& livro, CCFLinhas& linhas);
void CarregarUnidadesEItens(const Escrituracao& livro, CCFLinhas& linhas);
// At the head of the lines. The full file is of layout version 10; the one of record 1600 alone, of version 6.
void CarregarCampos0000(const Escrituracao& livro, CCFLinhas& linhas, int versao = 10);
// A participant.
void CarregarCampos0150(const CCFDadosCliente& pessoa, CCFLinhas& linhas);

bool CarregarSubBlocoC1(Escrituracao& livro, CCFLinhas& linhas);  // invoices
bool CarregarSubBlocoC3(Escrituracao& livro, CCFLinhas& linhas);  // consumer sale notes
bool CarregarSubBlocoC4(Escrituracao& livro, CCFLinhas& linhas);  // fiscal printers

// The ICMS assessment, after block C.
void CarregarBlocoE(const Escrituracao& livro, CCFLinhas& linhas);
bool CarregarBlocoH(Escrituracao& livro, CCFLinhas& linhas);  // inventory
bool CarregarBloco1(Escrituracao& livro, CCFLinhas& linhas);  // card sales

}  // namespace Sped
