#pragma once

#include <cstdint>
#include <vector>

#include "base/Tipos.h"

// The records that cross to the printer library. They are never stored. Texts end in a NUL inside their array, dates
// are yyyymmdd, times hhmmss, and a flag is true when it is not zero: it may hold the value of its bit.

enum class OrigemCupomImpressora : uint8_t { Venda = 0, PreVenda = 2, DAV = 4, DAVOS = 16, NotaManual = 64 };

// The printer knows only the documents that a coupon may come from; a sale from the cashier or from any screen of its
// own is a plain sale.
constexpr OrigemCupomImpressora OrigemImpressora(uint8_t tipoOrigemCupom) {
    using enum OrigemCupomImpressora;
    for (OrigemCupomImpressora origem : {PreVenda, DAV, DAVOS, NotaManual}) {
        if (tipoOrigemCupom == static_cast<uint8_t>(origem))
            return origem;
    }
    return Venda;
}

struct REG_PXPRINT_CUPOM_FISCAL {
    CURRENCY vAcrescimo;  // on the total, used when closing
    CURRENCY vDesconto;
    int64_t llSequencialPVDAV;
    char cTipoAcrescimo;  // '$': an amount
    char cTipoDesconto;
    OrigemCupomImpressora ucOrigem;
    char szCpfCnpjCliente[31];
    char szNomeCliente[31];
    char szCodigoCliente[12];
    char szEnderecoCliente[80];
    char szInformacoesEquipamento[69];
};

struct REG_PXPRINT_CUPOM_FISCAL_ITEM {
    CURRENCY vQuantidade;
    CURRENCY vValorUnitario;
    CURRENCY vDesconto;  // of the whole item
    CURRENCY vAliquota;  // percent
    uint8_t ucDecimaisQuantidade;
    uint8_t ucDecimaisValorUnitario;
    char cSituacaoTributaria;  // 'T' ICMS, 'S' ISSQN, 'F' substitution, 'I' exempt, 'N' not taxed
    char cProducaoPropria;
    char cTipoProdutoServico;  // 'P' or 'S'
    char szUnidadeMedida[4];
    char szCodigoAliquota[4];
    char szCodigoProduto[21];
    char szDescricao[151];
};

struct REG_PXPRINT_ACRESC_DESC_ITEM_CF {
    uint16_t usItem;
    CURRENCY vValor;
    char cAcrescimo;  // zero for a discount
};

enum class TipoPagamentoImpressora : uint8_t {
    Dinheiro = 1,
    Cheque = 2,
    CartaoCredito = 3,
    CartaoDebito = 4,
    Outro = 7
};

struct REG_PXPRINT_CUPOM_FISCAL_FORMA_PAGAMENTO {
    CURRENCY vValorPago;
    int32_t lQuantidadeParcelas;
    TipoPagamentoImpressora ucTipoPagamento;
    char szNomeFormaPagamento[21];  // as programmed in the printer
    char szDescricao[81];
};

struct REG_PXPRINT_COMPROVANTE_NAO_FISCAL {
    CURRENCY vValor;  // of the payment that the receipt is bound to
    uint32_t ulCOO;   // of the coupon
    uint32_t ulSequenciaPagamento;
    uint16_t usQuantidadeParcelas;
    char szNomeFormaPagamento[21];
    char szCpfCnpjCliente[31];
    char szNomeCliente[31];
    char szEnderecoCliente[80];
};

struct REG_PXPRINT_CONFIG_IMPRESSORA {
    char szPorta[10];
    char szModoGaveta[2];  // "1" or "0"
    char cFiller[2];
};

struct REG_PXPRINT_STATUS_IMPRESSORA {
    char cFimPapel;
    char cPoucoPapel;
    char cErroRelogio;
    char cImpressoraEmErro;
    char cComandoInexistente;
    char cCupomFiscalAberto;
    char cMemoriaFiscalCheia;
    char cErroMemoriaTrabalho;
    char cAliquotaNaoProgramada;
    char cSemEspacoAliquotas;
    char cCancelamentoNaoPermitido;
    char cCnpjIENaoProgramados;
    char cComandoNaoExecutado;
    char cComandoSemESC;
    char cNumeroParametrosInvalido;
    char cTipoParametroInvalido;
    char cFechamentoPagamentosIniciado;
    char cHorarioVerao;
    char cReducaoZEfetuada;
};
static_assert(sizeof(REG_PXPRINT_STATUS_IMPRESSORA) == 19);

struct REG_PXPRINT_ALIQUOTA {
    CURRENCY vAliquota;  // percent
    char szCodigo[6];
    char cISSQN;
};
static_assert(sizeof(REG_PXPRINT_ALIQUOTA) == 16);

struct REG_PXPRINT_FORMA_PAGAMENTO {
    CURRENCY vValor1;
    CURRENCY vValor2;
    char cVinculado;  // accepts a bound receipt
    char szNome[21];
};

struct REG_PXPRINT_RELATORIO_GERENCIAL {
    uint16_t usNumero;
    char szNome[16];
};

using REG_PXPRINT_LISTA_CUPOM_FORMA_PAGTO = std::vector<REG_PXPRINT_CUPOM_FISCAL_FORMA_PAGAMENTO>;
using REG_PXPRINT_LISTA_ALIQUOTAS = std::vector<REG_PXPRINT_ALIQUOTA>;
using REG_PXPRINT_LISTA_FORMA_PAGAMENTO = std::vector<REG_PXPRINT_FORMA_PAGAMENTO>;
using REG_PXPRINT_LISTA_RELATORIO_GERENCIAL = std::vector<REG_PXPRINT_RELATORIO_GERENCIAL>;

struct REG_PXPRINT_DADOS_CHEQUE {
    CURRENCY vValor;
    uint32_t ulData;
    char szCodigoBanco[4];
    char szCidade[26];
    char szFavorecido[66];
    char szMensagem[82];
};

// What a printer does not report stays zero.
struct REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z {
    struct Aliquota {
        CURRENCY vAliquota;
        CURRENCY vValor;
        char cISSQN;
    };
    struct NaoFiscal {
        CURRENCY vValor;
        char szNome[24];
    };

    Aliquota TotalizadorAliquota[16];
    NaoFiscal TotalizadorNaoFiscal[28];
    CURRENCY vGrandeTotal;
    CURRENCY vVendaBruta;
    CURRENCY vIsentoICMS;
    CURRENCY vIsentoISSQN;
    CURRENCY vNaoTributadoICMS;
    CURRENCY vNaoTributadoISSQN;
    CURRENCY vSubstituicaoICMS;
    CURRENCY vSubstituicaoISSQN;
    CURRENCY vDescontoICMS;
    CURRENCY vDescontoISSQN;
    CURRENCY vDescontoNaoFiscal;
    CURRENCY vAcrescimoICMS;
    CURRENCY vAcrescimoISSQN;
    CURRENCY vAcrescimoNaoFiscal;
    CURRENCY vCancelamentoICMS;
    CURRENCY vCancelamentoISSQN;
    CURRENCY vCancelamentoNaoFiscal;
    uint32_t ulCOOReducaoZ;
    uint32_t ulContadorNaoFiscal;
    uint32_t ulContadorCupomFiscal;
    uint32_t ulContadorRelatorioGerencial;
    uint32_t ulContadorFitaDetalhe;
    uint32_t ulDataMovimento;
    uint32_t ulDataReducao;
    uint32_t ulHoraReducao;
    uint32_t ulCOOInicial;
    uint32_t ulCOOFinal;
    uint16_t usContadorTotalizadorNaoFiscal[30];
    uint16_t usContadorRelatorio[30];
    uint16_t usCRO;
    uint16_t usCRZ;
    uint16_t usNaoFiscaisCancelados;
    uint16_t usCuponsCancelados;
    uint16_t usComprovantesCredito;
    uint16_t usComprovantesCreditoNaoEmitidos;
    uint16_t usComprovantesCreditoCancelados;
    uint16_t usQuantidadeAliquotas;
    uint16_t usQuantidadeTotalizadoresNaoFiscais;
    uint16_t usQuantidadeContadoresNaoFiscais;
    uint16_t usQuantidadeContadoresRelatorio;
    char cModoReducao;
};

// What the bounds of a reading of the memories are.
enum class TipoIntervalo : uint8_t { Data = 0, Reducao = 1, COO = 2, Tudo = 3 };

// The texts whose longest length depends on the printer.
enum class InformacaoImpressora : uint16_t { DescricaoFormaPagamento = 1, BlocoComprovante = 2, BlocoRelatorio = 3 };

// How a printer treats the total of an item.
inline constexpr uint8_t kModoTrunca = 'T';
inline constexpr uint8_t kModoArredonda = 'A';
