#pragma once

// The coupon group: one set of files per movement day, named by stem and yyyymmdd, with its texts in CFCXTX. Writing a
// coupon again appends new children and leaves the old ones unreferenced.

#include "data/files/records/RegistroGravado.h"

// CFCXCF.
struct REG_CF_CUPOM {
    CURRENCY vVlrDescontoEspecial;
    CURRENCY vDescontoEspecialDigitado;
    CURRENCY vVlrDescontoCondicaoPgto;
    CURRENCY vVlrAcrescimosCondicaoPagto;
    CURRENCY vVlrTotalDescontosItens;
    CURRENCY vVlrTotalAcrescimosItens;
    CURRENCY vVlrTotalItens;
    CURRENCY vVlrTotalAPagar;
    CURRENCY vVlrTotalRecebido;
    CURRENCY vVlrTotalPis;
    CURRENCY vVlrTotalCofins;
    int64_t ulChaveMensagem;
    int64_t ulChaveMD5Emissor;
    uint64_t ulChaveCompostaPVDAV;  // the pre-sale or DAV that was sold
    uint64_t ulChaveCompostaIntegracao;
    uint32_t ulNumeroCOO;
    uint32_t ulNumeroCCF;
    uint32_t ulNumeroGNF;
    uint32_t ulPonteiroEmissorECF;
    uint32_t ulDataMovimentacao;
    uint32_t ulDataEmissao;
    uint32_t ulHoraEmissao;
    uint32_t ulDataGravacao;
    uint32_t ulHoraGravacao;
    uint32_t ulPonteiroCliente;
    uint32_t ulPonteiroVendedor;
    uint32_t ulPonteiroFilial;
    uint32_t ulPonteiroTabelaPrecoProduto;
    uint32_t ulPonteiroTabelaPrecoServico;
    uint32_t ulPosicaoItens;
    uint32_t ulQuantItens;
    uint32_t ulPosicaoPagamentos;
    uint32_t ulQuantPagamentos;
    uint32_t ulPosicaoItemEspelho;
    uint32_t ulQuantItemEspelho;
    uint32_t ulPosicaoDadosCliente;
    uint32_t ulPosicaoNotaFiscal;
    uint32_t ulPonteiroUsuario;
    uint32_t ulPonteiroUsuarioCancelamento;
    uint8_t cTipoDescontoDigitado;
    uint8_t cTipoOrigem;
    uint8_t cGerouNotaFiscal;  // 1 while an invoice or NFC-e link is recorded
    uint8_t cSituacao;
    uint8_t ucExcluido;
    uint8_t cIntegradoBaseCentral;  // stored by the server, or confirmed to the terminal
    uint8_t cIntegradoFiscal;
    uint8_t cIntegradoContabil;
    uint8_t cIntegradoFinanceiro;
    uint8_t cIntegradoEstoque;
    [[gnu::packed]] uint32_t ulNumeroNotaManual;
    [[gnu::packed]] uint32_t ulDataEmissaoNotaManual;
    [[gnu::packed]] uint64_t llChaveQuemGerou;  // the coupon from which this one was generated
    uint8_t cDescontoAutorizado;
    uint8_t ucIntegradoIntranetZafirela;
    uint8_t ucPossuiTrocoCartao;
    uint8_t cReservado[35];
    char szMD5[32];
};
static_assert(RegistroGravado<REG_CF_CUPOM, 312>);
static_assert(offsetof(REG_CF_CUPOM, ulNumeroNotaManual) == 226);
static_assert(offsetof(REG_CF_CUPOM, ulDataEmissaoNotaManual) == 230);
static_assert(offsetof(REG_CF_CUPOM, llChaveQuemGerou) == 234);
static_assert(offsetof(REG_CF_CUPOM, ucPossuiTrocoCartao) == 244);

// CFCXIT.
struct REG_CF_CUPOM_ITEM {
    CURRENCY vQuantidade;
    CURRENCY vVlrUnitario;
    CURRENCY vVlrUnitarioIPI;
    CURRENCY vVlrDescontoUnitario;
    CURRENCY vVlrAcrescimoUnitario;
    CURRENCY vVlrTotalItem;
    CURRENCY vVlrTotalIPI;
    CURRENCY vVlrTotalDesconto;
    CURRENCY vVlrTotalAcrescimo;
    CURRENCY vVlrDescontoRateioKit;
    CURRENCY vVlrDescontoRateioCondicao;
    CURRENCY vVlrDescontoRateioEspecial;
    CURRENCY vVlrDescontoRateio;
    CURRENCY vVlrAcrescimoRateio;
    CURRENCY vVlrFinalItem;
    CURRENCY vDescontoUnitarioDigitado;
    CURRENCY vAliquota;
    CURRENCY vVlrAliquota;
    CURRENCY vVlrIPI;
    CURRENCY vVlrPis;
    CURRENCY vVlrCofins;
    CURRENCY vFatorIncidenciaPis;
    CURRENCY vFatorIncidenciaCofins;
    CURRENCY vFatorIncidenciaDiferidaPis;
    CURRENCY vFatorIncidenciaDiferidaCofins;
    CURRENCY vVlrTotalAproxTributos;
    CURRENCY vVlrAproxTributosFederais;
    CURRENCY vVlrAproxTributosRegionais;
    int64_t ulChaveComplemento;
    uint32_t ulNumeroItem;
    uint32_t ulPonteiroProdutoServicoChave;
    uint32_t ulPosicaoLote;
    uint32_t ulPonteiroTalvoNaturezaReceita;
    uint32_t ulPonteiroTalvoContaContabilSPED;
    uint32_t ulPonteiroTabelaPreco;
    uint32_t ulPonteiroKit;
    uint16_t usCodigoTipoItem;
    uint16_t usPonteiroTalvoCFOP;
    uint16_t usCSTPIS;
    uint16_t usCstDiferidaPis;
    uint16_t usCSTCOFINS;
    uint16_t usCstDiferidaCofins;
    char szCodigoAliquota[6];
    char szCodigoSituacaoTributaria[4];
    char szCodigoCSOSN[4];
    char szCodigoTributacaoSaidaIPI[4];
    char szCodigoCFOP[8];
    uint8_t cTipoAliquota;
    uint8_t cSituacaoItem;
    uint8_t cTipoDescontoDigitado;
    uint8_t cTipoProdutoServico;
    uint8_t cCasasDecimaisValorUnitario;
    uint8_t cIndicadorIAT;
    uint8_t cSituacaoTributaria;
    uint8_t cPonteiroTalvoSituacaoTributaria;
    uint8_t cPonteiroTalvoCSOSN;
    uint8_t cIntegradoEstoque;  // the stock movement reached the ERP
    uint8_t cReservado[60];
    char szMD5[32];
};
static_assert(RegistroGravado<REG_CF_CUPOM_ITEM, 400>);
static_assert(offsetof(REG_CF_CUPOM_ITEM, szCodigoAliquota) == 272);
static_assert(offsetof(REG_CF_CUPOM_ITEM, cIntegradoEstoque) == 307);

// CFCXIL. The two bytes are in the opposite order to those of a pre-sale's batch.
struct REG_CF_CUPOM_ITEM_LOTE {
    CURRENCY vPIUnitario;
    uint32_t ulPonteiroLocalArmazenagem;
    uint32_t ulPonteiroLoteES;
    uint32_t ulPonteiroVolumeES;
    uint32_t ulPonteiroForLote;
    uint32_t ulPonteiroTalvoControleFCI;
    uint8_t cTipoProducao;
    uint8_t ucConteudoImportado;
    uint8_t cReservado[10];
};
static_assert(RegistroGravado<REG_CF_CUPOM_ITEM_LOTE, 40>);
static_assert(offsetof(REG_CF_CUPOM_ITEM_LOTE, ucConteudoImportado) == 29);

// CFCXPG.
struct REG_CF_CUPOM_PAGAMENTO {
    CURRENCY vVlrAPagar;
    CURRENCY vVlrDescontoCondPagamento;
    CURRENCY vVlrAcrescimoCondPagamento;
    CURRENCY vVlrTotalAPagar;
    uint32_t ulPonteiroCondicaoPagamento;
    uint32_t ulPosicaoParcelas;
    uint32_t ulQuantParcelas;
    uint32_t ulPosicaoFormaPagamento;
    uint32_t ulQuantFormaPagamento;
    uint8_t cReservado[12];
};
static_assert(RegistroGravado<REG_CF_CUPOM_PAGAMENTO, 64>);
static_assert(offsetof(REG_CF_CUPOM_PAGAMENTO, ulQuantFormaPagamento) == 48);

// CFCXPC.
struct REG_CF_CUPOM_PARCELA {
    CURRENCY vVlrRecebido;
    CURRENCY vVlrParcela;
    uint32_t ulDataVencimento;
    uint32_t ulNroParcela;
    uint8_t cReservado[8];
};
static_assert(RegistroGravado<REG_CF_CUPOM_PARCELA, 32>);
static_assert(offsetof(REG_CF_CUPOM_PARCELA, ulNroParcela) == 20);

// CFCXFP.
struct REG_CF_CUPOM_FORMA_PAGAMENTO {
    CURRENCY vVlrAPagar;
    CURRENCY vVlrPago;
    uint32_t ulPonteiroFormaPagamento;
    uint32_t ulPosicaoRetornoTEF;
    uint32_t ulQuantDadosRetornoTEF;
    uint32_t ulPosicaoCheque;
    uint32_t ulPosicaoIndiceParcela;
    uint32_t ulQuantIndiceParcelaPagto;
    uint8_t cTipoPagamento;
    uint8_t cIndicadorEntrada;
    uint8_t cPagamentoCancelado;
    uint8_t cFlagModuloTef;
    uint8_t cReservado[20];
};
static_assert(RegistroGravado<REG_CF_CUPOM_FORMA_PAGAMENTO, 64>);
static_assert(offsetof(REG_CF_CUPOM_FORMA_PAGAMENTO, cFlagModuloTef) == 43);

// CFCXIP: what a payment form paid of one instalment.
struct REG_CF_CUPOM_INDICE_PARCELA_PAGTO {
    CURRENCY vVlrRecebidoParcela;
    uint32_t ulIndiceParcela;
    uint8_t cReservado[4];
};
static_assert(RegistroGravado<REG_CF_CUPOM_INDICE_PARCELA_PAGTO, 16>);
static_assert(offsetof(REG_CF_CUPOM_INDICE_PARCELA_PAGTO, ulIndiceParcela) == 8);

// CFCXTF: a card transaction.
struct REG_CF_CUPOM_TEF {
    CURRENCY vValorTotal;
    CURRENCY vValorOriginal;
    CURRENCY vValorTroco;
    CURRENCY vValorDesconto;
    int64_t lNumeroIdentificacao;
    uint32_t ulDataComprovante;
    uint32_t ulHoraComprovante;
    uint32_t ulDataPreDatado;
    char szRedeAdquirente[10];
    char szNSU[14];
    char szCodigoAutenticacao[22];
    char szCodigoAutorizacao[8];
    char szCodigoControle[32];
    char szNomeCartaoAdministradora[14];
    uint8_t cQuantidadeParcelas;
    uint8_t cComando;
    uint8_t cInterfaceTEF;
    uint8_t cTipoTransacao;
    uint8_t cTipoFinanciamento;
    uint8_t cTipoOperacaoPayGo;
    uint8_t cTipoCartaoPayGo;
    uint8_t cTipoFinanciamentoPayGo;
    uint8_t cSituacaoTEF;
    uint8_t cFlagModuloTef;
    uint8_t cReservado[30];
};
static_assert(RegistroGravado<REG_CF_CUPOM_TEF, 192>);
static_assert(offsetof(REG_CF_CUPOM_TEF, szRedeAdquirente) == 52);
static_assert(offsetof(REG_CF_CUPOM_TEF, cFlagModuloTef) == 161);

// CFCXCH. Rewritten in place when the cheque is withdrawn from the till.
struct REG_CF_CUPOM_CHEQUE {
    CURRENCY vVlrRecebido;
    int64_t ulChaveMensagem;
    int64_t ulChaveNomeTitular;
    int64_t ulChaveNomeFavorecido;
    uint32_t ulNumeroSerie;
    uint32_t ulDataEmissao;
    uint32_t ulDataVencimento;
    uint32_t ulPonteiroUsuario;  // who withdrew it
    uint32_t ulDataRetirada;
    uint32_t ulHoraRetirada;
    uint16_t usDDDTelefone;
    char szCodigoBanco[4];
    char szNumeroAgencia[22];
    char szNumeroConta[22];
    char szNumeroCheque[22];
    char szCpfCnpj[20];
    char szTelefone[14];
    char szDigitoAgencia[4];
    char szDigitoConta[4];
    uint8_t cTipoPessoa;
    uint8_t cRetirado;
    uint8_t cRetiradoBaseCentral;  // the server knows of the withdrawal
    uint8_t cReservado[43];
};
static_assert(RegistroGravado<REG_CF_CUPOM_CHEQUE, 216>);
static_assert(offsetof(REG_CF_CUPOM_CHEQUE, szCodigoBanco) == 58);
static_assert(offsetof(REG_CF_CUPOM_CHEQUE, cRetiradoBaseCentral) == 172);

// CFCXCL: the buyer, as printed on the coupon.
struct REG_CF_CUPOM_DADOS_CLIENTE {
    int64_t ulChaveNomeCliente;
    int64_t ulChaveEnderecoCliente;
    int64_t ulChaveBairroCliente;
    int64_t ulChaveComplementoCliente;
    int64_t ulChaveMunicipioCliente;
    uint32_t ulNumero;
    char szCpfCnpj[20];
    char szUF[4];
    uint8_t cTipoPessoa;
    uint8_t cExterior;
    uint8_t cReservado[18];
};
static_assert(RegistroGravado<REG_CF_CUPOM_DADOS_CLIENTE, 88>);
static_assert(offsetof(REG_CF_CUPOM_DADOS_CLIENTE, szCpfCnpj) == 44);
static_assert(offsetof(REG_CF_CUPOM_DADOS_CLIENTE, cExterior) == 69);

// CFCXNF: the link to an invoice.
struct REG_CF_CUPOM_NOTA_FISCAL {
    uint64_t ulChaveCompostaIntegracao;
    uint8_t cReservado[16];
};
static_assert(RegistroGravado<REG_CF_CUPOM_NOTA_FISCAL, 24>);

// CFCXES.
struct REG_CF_CUPOM_ESPELHO {
    uint32_t ulIndiceItem;
    uint8_t cTipoMovimentacao;
    uint8_t cReservado[3];
};
static_assert(RegistroGravado<REG_CF_CUPOM_ESPELHO, 8>);
static_assert(offsetof(REG_CF_CUPOM_ESPELHO, cTipoMovimentacao) == 4);

// CFIDXCOO: where each coupon that a printer numbered lies, over all the days of the folder, so that a COO that the
// printer already gave on another day is found without reading every day. Record 0 holds in ulDataMovimentacao the day
// on which the index was built from the day files, 0 while it has not been. Not sealed: it is rebuilt from the coupons,
// and every place that it names is read back before anything is decided from it.
struct REG_CF_INDICE_COO {
    uint32_t ulPonteiroEmissorECF;
    uint32_t ulNumeroCOO;
    uint32_t ulDataMovimentacao;  // the day file
    uint32_t ulPosicao;           // the coupon's record in it
};
static_assert(RegistroGravado<REG_CF_INDICE_COO, 16>);

// CFCXMC: the day's total of one kind of cash movement on one printer, rewritten in place.
struct REG_CF_CUPOM_MOVIMENTO_CAIXA {
    CURRENCY vVlrAcumulado;
    uint32_t ulPonteiroECF;
    uint32_t ulData;
    uint8_t cTipo;
    uint8_t cIntegradoBaseCentral;
    uint8_t cReservado[6];
};
static_assert(RegistroGravado<REG_CF_CUPOM_MOVIMENTO_CAIXA, 24>);
static_assert(offsetof(REG_CF_CUPOM_MOVIMENTO_CAIXA, cIntegradoBaseCentral) == 17);
