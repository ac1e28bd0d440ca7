#pragma once

// Pre-sales and DAVs: one set of files per month, named by stem and yyyymm, with its texts in CFPT. Writing a document
// again appends new children and leaves the old ones unreferenced.

#include "data/files/records/RegistroGravado.h"

// CFPV. CF is the fiscal coupon that sold the document, CNF the non-fiscal one that printed it.
struct REG_CF_PVDAV {
    CURRENCY vVlrDescontoEspecial;
    CURRENCY vDescontoEspecialDigitado;
    CURRENCY vVlrDescontoCondicaoPgto;
    CURRENCY vVlrAcrescimosCondicaoPagto;
    CURRENCY vVlrTotalDescontoItens;
    CURRENCY vVlrTotalItens;
    CURRENCY vQtdTotalItens;
    CURRENCY vVlrTotalAPagar;
    int64_t lNumeroSequencial;
    int64_t ulChaveMensagem;
    int64_t ulChaveTitulo;
    uint32_t ulPonteiroTabelaPrecoProduto;
    uint32_t ulPonteiroTabelaPrecoServico;
    uint32_t ulPonteiroCliente;
    uint32_t ulPonteiroVendedor;
    uint32_t ulPonteiroFilial;
    uint32_t ulDataEmissaoCF;
    uint32_t ulPonteiroCF;
    uint32_t ulDataEmissaoCNF;
    uint32_t ulPonteiroCNF;
    uint32_t ulChaveAgrupadorPVDAV;
    uint32_t ulPosicaoRelacionamentos;
    uint32_t ulQtdRelacionamentos;
    uint32_t ulPosicaoItens;
    uint32_t ulQtdItens;
    uint32_t ulPonteiroFormaPagto;
    uint32_t ulPonteiroCondicaoPagto;
    uint32_t ulPosicaoParcelas;
    uint32_t ulQtdParcelas;
    uint32_t ulDataGravacao;  // of the first write
    uint32_t ulHoraGravacao;
    uint32_t ulPonteiroQuemGerou;
    uint32_t ulMesAnoQuemGerou;
    uint32_t ulNumeroCOOCF;
    uint32_t ulNumeroCOOCNF;
    uint32_t ulPosicaoInfoDAVOS;
    uint8_t cModuloQuemGerou;
    uint8_t cTipoPVDAV;
    uint8_t cTipoDescontoDigitado;
    uint8_t cSituacao;  // never 0
    uint8_t ucExcluido;
    uint8_t cDescontoAutorizado;
    uint8_t cReservado[30];
    uint32_t ulPosicaoDadosCliente;
    uint32_t ulNumeroFichaControleCaixa;
    uint32_t ulPosicaoLog;
    uint32_t ulQtdLog;
    char szMD5[32];
};
static_assert(RegistroGravado<REG_CF_PVDAV, 272>);
static_assert(offsetof(REG_CF_PVDAV, ulPosicaoDadosCliente) == 224);
static_assert(offsetof(REG_CF_PVDAV, ulQtdLog) == 236);

// CFPD: the customer typed into the document.
struct REG_CF_PVDAV_DADOS_CLIENTE {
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
static_assert(RegistroGravado<REG_CF_PVDAV_DADOS_CLIENTE, 88>);
static_assert(offsetof(REG_CF_PVDAV_DADOS_CLIENTE, szCpfCnpj) == 44);
static_assert(offsetof(REG_CF_PVDAV_DADOS_CLIENTE, cExterior) == 69);

// CFPI.
struct REG_CF_PVDAV_ITEM {
    CURRENCY vQuantidade;
    CURRENCY vVlrUnitario;
    CURRENCY vVlrDescontoUnitario;
    CURRENCY vVlrUnitarioIPI;
    CURRENCY vVlrTotalItem;
    CURRENCY vVlrTotalDesconto;
    CURRENCY vVlrTotalIPI;
    CURRENCY vVlrFinalItem;
    CURRENCY vDescontoUnitarioDigitado;
    CURRENCY vAliquota;
    int64_t ulChaveComplemento;
    uint32_t ulPonteiroProdutoServicoChave;
    uint32_t ulPosicaoComposicao;
    uint32_t ulPosicaoLote;
    uint32_t ulPonteiroTabelaPreco;
    uint32_t ulQuantItemComposicao;
    uint32_t ulDataInclusao;
    uint8_t cSituacaoItem;
    uint8_t cTipoDescontoDigitado;
    uint8_t cTipoProdutoServico;
    uint8_t cSituacaoTributaria;
    uint8_t cReservado[36];
};
static_assert(RegistroGravado<REG_CF_PVDAV_ITEM, 152>);
static_assert(offsetof(REG_CF_PVDAV_ITEM, cSituacaoTributaria) == 115);

// CFPC: one component of a kit item.
struct REG_CF_PVDAV_ITEM_COMPOSICAO {
    CURRENCY vQuantidade;
    CURRENCY vVlrUnitario;
    CURRENCY vVlrDescontoUnitario;
    CURRENCY vVlrRateadoDescontoEmRazaoDoKit;
    CURRENCY vVlrRateadoDescontoUnitarioNoKit;
    CURRENCY vVlrUnitarioIPI;
    CURRENCY vVlrTotalItem;
    CURRENCY vVlrTotalDesconto;
    CURRENCY vVlrTotalIPI;
    CURRENCY vVlrFinalItem;
    CURRENCY vAliquota;
    uint32_t ulPonteiroProdutoServicoChave;
    uint32_t ulPosicaoLote;
    uint8_t cTipoProdutoServico;
    uint8_t cSituacaoTributaria;
    uint8_t cReservado[22];
};
static_assert(RegistroGravado<REG_CF_PVDAV_ITEM_COMPOSICAO, 120>);
static_assert(offsetof(REG_CF_PVDAV_ITEM_COMPOSICAO, cSituacaoTributaria) == 97);

// CFPL: the batch of an item or component. The two bytes are in the opposite order to those of a coupon's batch.
struct REG_CF_PVDAV_ITEM_LOTE {
    CURRENCY vPIUnitario;
    uint32_t ulPonteiroLocalArmazenagem;
    uint32_t ulPonteiroLoteES;
    uint32_t ulPonteiroVolumeES;
    uint32_t ulPonteiroForLote;
    uint32_t ulPonteiroTalvoControleFCI;
    uint8_t ucConteudoImportado;
    uint8_t cTipoProducao;
    uint8_t cReservado[10];
};
static_assert(RegistroGravado<REG_CF_PVDAV_ITEM_LOTE, 40>);
static_assert(offsetof(REG_CF_PVDAV_ITEM_LOTE, cTipoProducao) == 29);

// CFPP.
struct REG_CF_PVDAV_PARCELA {
    CURRENCY vVlrParcela;
    uint32_t ulDataVencimento;
    uint32_t ulNroParcela;
    uint8_t cReservado[8];
};
static_assert(RegistroGravado<REG_CF_PVDAV_PARCELA, 24>);
static_assert(offsetof(REG_CF_PVDAV_PARCELA, ulNroParcela) == 12);

// CFPR: a related document. Nothing writes these; a rewrite of the header keeps its run.
struct REG_CF_PVDAV_RELACIONAMENTO {
    uint64_t ulChaveComposta;
    uint8_t cReservado[8];
};
static_assert(RegistroGravado<REG_CF_PVDAV_RELACIONAMENTO, 16>);

// CFPO: what a service order repairs.
struct REG_CF_PVDAV_INFOOS {
    uint64_t ulChaveCompostaSubstituido;  // the service order that this one replaces
    uint32_t ulPonteiroEquipamento;
    uint32_t ulPonteiroProdutoChave;
    uint32_t ulPonteiroMarca;
    uint32_t ulPonteiroModelo;
    uint16_t usAno;
    uint8_t ucTipoItemConserto;
    char szNumeroSerie[52];
    char szPlaca[10];
    char szRenavam[12];
    uint8_t cReservado[27];
};
static_assert(RegistroGravado<REG_CF_PVDAV_INFOOS, 128>);
static_assert(offsetof(REG_CF_PVDAV_INFOOS, szNumeroSerie) == 27);
static_assert(offsetof(REG_CF_PVDAV_INFOOS, szRenavam) == 89);

// CFPA: a change to an item.
struct REG_CF_PVDAV_LOG {
    CURRENCY vQuantidade;
    CURRENCY vVlrUnitario;
    CURRENCY vVlrDescontoUnitario;
    CURRENCY vVlrFinalItem;
    CURRENCY vAliquota;
    uint32_t ulPonteiroProdutoServicoChave;
    uint32_t ulPonteiroUsuario;
    uint32_t ulDataAlteracao;
    uint32_t ulHoraAlteracao;
    uint8_t cSituacaoItem;
    uint8_t cTipoProdutoServico;
    uint8_t cSituacaoTributaria;
    uint8_t cTipoAlteracao;
    uint8_t cReservado[36];
};
static_assert(RegistroGravado<REG_CF_PVDAV_LOG, 96>);
static_assert(offsetof(REG_CF_PVDAV_LOG, cTipoAlteracao) == 59);

// CFPVDAVC.DAT, which has no period: a counter of documents. The first record with the document's branch and kind
// serves it.
struct REG_CF_PVDAV_CTRL {
    int64_t lNumeroSequencial;  // the last one given
    uint32_t ulPonteiroFilial;
    uint8_t cTipoPVDAV;  // all the kinds that share this counter
    uint8_t cReservado[11];
};
static_assert(RegistroGravado<REG_CF_PVDAV_CTRL, 24>);
static_assert(offsetof(REG_CF_PVDAV_CTRL, cTipoPVDAV) == 12);
