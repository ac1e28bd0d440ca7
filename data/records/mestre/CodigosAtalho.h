#pragma once

#include <cstdint>

// The screens that have keyboard shortcuts. The numbers are stored.
namespace TelaAtalho {
enum : uint32_t {
    Todas = 0,  // only when reading
    DAV = 1,
    DAVOS = 2,
    PreVenda = 3,
    MapaResumo = 4,
    RegistroVendaManual = 5,
    CuponsEmitidos = 6,
    EmissaoCupomFiscal = 7,
    PainelControle = 8,
    PainelAdministrativo = 9,
    CancelamentoCupomFiscal = 10,
    CancelamentoItemCupom = 11,
    DescontoItemCupom = 12,
    EmissaoPVDAV = 13,
    FinalizacaoCupom = 14,
    Suprimento = 15,
    Sangria = 16,
    RecebimentoCheque = 18,
    FinalizacaoVendaManual = 19,
    InformacaoPeso = 20,
    MensagemBalanca = 21,
};
}

// A command has the same number on every screen that offers it. The numbers are stored.
namespace ComandoAtalho {
enum : uint32_t {
    Gravar = 1,
    Fechar = 2,
    Vender = 3,
    Cancelar = 4,
    Adicionar = 5,
    Remover = 6,
    Alterar = 7,
    Emitir = 8,
    Efetuar = 9,
    Imprimir = 10,
    Confirmar = 11,
    ValorDesejado = 12,
    Pagamentos = 13,
    LerDadosMFD = 14,
    Parametros = 15,
    CpfCnpj = 16,
    CancelarCupom = 17,
    EmitirPreVenda = 18,
    EmitirDAV = 19,
    DescontoItem = 20,
    RelGerencialDAV = 21,
    FinalizarVenda = 22,
    PainelAdministrativo = 23,
    AberturaDia = 24,
    FechamentoDia = 25,
    Suprimento = 26,
    Sangria = 27,
    RetiradaCheque = 28,
    TEFAdministrativo = 29,
    InfImpressora = 30,
    AbrirGaveta = 31,
    TrocaOperador = 32,
    IntegrarCN = 33,
    IntegrarEF = 34,
    IntegrarES = 35,
    IntegrarFN = 36,
    GerarNF = 37,
    AdicionarItem = 38,
    CancelarItem = 39,
    AdicionarRecebimento = 40,
    RemoverRecebimento = 41,
    AtualizarStatus = 42,
    AlterarTipoDesconto = 43,
    PainelControle = 44,
    MenuFiscal = 45,
    AlternarProdutoServico = 46,
    IrParaQuantidade = 47,
    IrParaDesconto = 48,
    Parcelas = 49,
    CMC7 = 50,
    ValorUnitario = 51,
    Informar = 52,
    NovaLeitura = 53,
    Finalizar = 54,
    GerarNFCe = 55,
    InformarDadosCliente = 56,
};
}

// The keys held with a shortcut's key, as a set of bits.
namespace ModificadorAtalho {
enum : uint8_t { Nenhum = 0, Shift = 1, Alt = 2, Ctrl = 4 };
}
