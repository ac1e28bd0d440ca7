#pragma once

#include <cstdint>

// The values of the coded fields that many records share. They are stored in files, so they never change. The
// enumerations are unscoped so that they compare with the records' plain fields; Descricoes.h has their texts.

namespace TipoProdutoServico {
enum : char { Produto = 'P', Servico = 'S' };
}

// Who produced the goods.
namespace IPPT {
enum : char { Proprio = 'P', Terceiros = 'T' };
}

// Whether an item's total is rounded or truncated.
namespace IAT {
enum : char { Arredondamento = 'A', Truncamento = 'T' };
}

namespace TipoPessoa {
enum : char { Fisica = 'F', Juridica = 'J' };
}

namespace SituacaoTributaria {
enum : char { Tributado = 'T', Substituicao = 'F', Isento = 'I', NaoTributado = 'N', Servico = 'S' };
}

// Whether a payment is the down payment.
namespace IndicadorPagamento {
enum : uint8_t { Parcela = 0, Entrada = 1 };
}

// Bits, so that a filter can hold several.
namespace TipoPagamento {
enum : uint8_t { Dinheiro = 1, Cheque = 2, TEF = 4, Outro = 8 };
}

// Bits, so that a filter can hold several.
namespace SituacaoCupom {
enum : uint8_t {
    NaoGravado = 0,
    Emitido = 1,
    Cancelado = 2,
    NotaFiscal = 4,
    NotaFiscalCupomCancelado = NotaFiscal | Cancelado,
    NFCe = 8,
};
}

// Of an item of a coupon.
namespace SituacaoItem {
enum : uint8_t { Emitido = 1, Cancelado = 2 };
}

// Bits, so that a filter can hold several.
namespace OrigemVenda {
enum : uint8_t {
    Caixa = 1,
    PreVenda = 2,
    DAV = 4,
    TelaRVM = 8,
    DAVOS = 16,
    NotaAvulsa = 32,
    NotaManual = 64,
    TelaCupom = 128,
};
}

// Bits, so that a filter can hold several.
namespace TipoMovimentoCaixa {
enum : uint8_t { Sangria = 1, Suprimento = 2, AberturaDia = 4, SangriaCheque = 8 };
}

// Who finances the instalments.
namespace TipoParcelamentoTEF {
enum : uint8_t { Estabelecimento = 0, Emissor = 1 };
}

namespace SituacaoTransacaoTEF {
enum : uint8_t { AguardandoConfirmacao = 0, Confirmada = 1, ComprovanteImpresso = 2, Cancelada = 3 };
}

namespace TipoTransacaoTEF {
enum : uint8_t {
    Administrativa = 0,
    Fechamento = 1,
    CreditoVista = 10,
    CreditoParceladoEstabelecimento = 11,
    CreditoParceladoEmissor = 12,
    PreAutorizacao = 13,
    DebitoVista = 20,
    DebitoPreDatado = 21,
    DebitoParceladoEstabelecimento = 22,
    DebitoPreDatadoForcado = 24,
    OutroCartao = 30,
    CDC = 40,
    ConsultaCDC = 41,
    Voucher = 60,
    ConsultaCheque = 70,
    GarantiaCheque = 71,
    NaoDefinido = 99,
};
}

// How a Z reduction was issued.
namespace TipoReducaoZ {
enum : uint8_t { Comando = 0, Automatica = 1 };
}

namespace ManualAutomatico {
enum : uint8_t { Manual = 0, Automatico = 1 };
}

// The events of the fiscal printer's operation log.
namespace TipoOperacao {
enum : uint16_t {
    AberturaDia = 1,
    LeituraX = 2,
    Suprimento = 3,
    Sangria = 4,
    AberturaCupom = 5,
    CancelamentoCupomAnterior = 6,
    CupomCancelado = 7,
    LeituraMemoriaFiscalData = 8,
    LeituraMemoriaFiscalReducaoZ = 9,
    Suporte = 10,  // the printer was taken as it is: when it is enrolled, or after a divergence
    FinalizacaoCupom = 11,
    ComprovanteVinculado = 12,
    FechamentoDia = 13,
    FechamentoDiaErro = 14,
    FechamentoDiaOk = 15,
    MapaResumoErro = 16,
    MapaResumoOk = 17,
    InformacaoMapaResumo = 18,
    InformacaoMapaResumoErro = 19,
    RelatorioTipo60Erro = 20,
    TrocaOperador = 21,
    SangriaCheque = 24,
    RelatorioGerencial = 25,
    RelatorioTEF = 26,
    RelatorioParametros = 27,
    RelatorioDAV = 28,
    RelatorioMeiosPagamento = 29,
    RelatorioDAVsEmitidos = 30,
    RelatorioDAVOSEmitidos = 31,
    RelatorioIdentificacaoPAF = 32,
    RelatorioPromissoria = 33,
    ComprovanteCredito = 34,
    RelatorioDAVOS = 35,
    ReconstituiControlePAF = 36,
};
}

// A daily summary lists OperacaoNaoFiscal, AliquotaICMS and AliquotaISSQN; the others are fixed fields of its record.
namespace TipoTotalizador {
enum : uint8_t {
    Geral = 1,
    OperacaoNaoFiscal = 2,
    DescontoNaoFiscal = 3,
    AcrescimoNaoFiscal = 4,
    CancelamentoNaoFiscal = 5,
    AliquotaICMS = 6,
    IsencaoICMS = 7,
    NaoIncidenciaICMS = 8,
    SubstituicaoICMS = 9,
    DescontoICMS = 10,
    AcrescimoICMS = 11,
    CancelamentoICMS = 12,
    AliquotaISSQN = 13,
    IsencaoISSQN = 14,
    NaoIncidenciaISSQN = 15,
    SubstituicaoISSQN = 16,
    DescontoISSQN = 17,
    AcrescimoISSQN = 18,
    CancelamentoISSQN = 19,
};
}

// The levels of the messages of long maintenance routines.
namespace TipoMensagem {
enum : uint8_t {
    Erro = 0,
    Aviso = 1,
    Informacao = 2,
    Cabecalho = 3,
    Recuo = 5,
    RecuoDuplo = 6,
};
}
