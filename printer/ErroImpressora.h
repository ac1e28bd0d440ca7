#pragma once

#include <cstdint>
#include <span>

#include "base/Tipos.h"

// Why an operation of a fiscal driver failed, whoever the maker.
enum class ErroImpressora : int32_t {
    Nenhum = 0,
    Desconhecido = 1,
    BibliotecaAusente = 2,
    FuncaoAusente = 3,
    BibliotecaIncompativel = 4,
    NaoSuportado = 5,
    Comunicacao = 6,
    Porta = 7,
    Desligada = 8,
    ParametroInvalido = 9,
    RespostaInvalida = 10,
    ComandoRecusado = 11,
    Execucao = 12,
    ConfiguracaoAusente = 13,
    ArquivoRetorno = 14,
    FormaPagamentoNaoProgramada = 15,
    PagamentoIncompleto = 16,
    AliquotaNaoProgramada = 17,
    TotalizadorNaoProgramado = 18,
    BancoNaoCadastrado = 19,
    OperacaoNaoPermitida = 20,
    TotalizadorInvalido = 21,
    FimPapel = 22,
    Relogio = 23,
    EmErro = 24,
    MemoriaFiscalCheia = 25,
    MemoriaTrabalho = 26,
    CupomAberto = 27,
    CupomFechado = 28,
    // Failures that only one maker has.
    Fabricante29 = 29,
    Fabricante30 = 30,
    Fabricante31 = 31,
    Fabricante32 = 32,
    Fabricante33 = 33,
    Fabricante34 = 34,
    Fabricante35 = 35,
    Fabricante36 = 36,
    Fabricante37 = 37,
    Fabricante38 = 38,
    Fabricante39 = 39,
};

// The number of the message that explains it; 0 for none.
NumeroMensagem CodigoExportado(ErroImpressora erro);

// A row of a maker's table of return codes.
struct RetornoFabricante {
    int32_t codigo;
    ErroImpressora erro;
};

// Desconhecido for a code that the table does not list.
ErroImpressora ErroDoRetorno(std::span<const RetornoFabricante> tabela, int32_t codigo);
