#pragma once

// The settings of a company and of its branches. A rewrite keeps the stored value of the reserved bytes.

#include "data/files/records/RegistroGravado.h"

// CFMESTRE.DAT, record 0. The ulDataAtualizacao... and ulHoraAtualizacao... pairs tell when each table was last
// imported.
struct REG_CF_MESTRE {
    uint8_t cReservado1[44];
    [[gnu::packed]] CURRENCY vLimiteDesconto;
    [[gnu::packed]] CURRENCY vLimiteParaSangria;  // cash above this demands a withdrawal
    uint32_t ulDataInicioHorarioVerao;
    uint32_t ulDataTerminoHorarioVerao;
    uint32_t ulPonteiroTabPrecoProduto;
    uint32_t ulPonteiroTabPrecoServico;
    uint32_t ulPonteiroCondicaoPagto;
    uint32_t ulPonteiroFormaPagto;
    uint32_t ulPonteiroCondPagtoCancelamentoPV;
    uint32_t ulPonteiroFormaPagtoCancelamentoPV;
    uint32_t ulPonteiroMensagemRodape;
    uint32_t ulMesAnoVisualizacaoInicial;
    uint32_t ulMesAnoVisualizacaoFinal;
    uint32_t ulDataAtualizacaoUsuario;
    uint32_t ulHoraAtualizacaoUsuario;
    uint32_t ulDataAtualizacaoFiliais;
    uint32_t ulHoraAtualizacaoFiliais;
    uint32_t ulDataAtualizacaoClientes;
    uint32_t ulHoraAtualizacaoClientes;
    uint32_t ulDataAtualizacaoVendedores;
    uint32_t ulHoraAtualizacaoVendedores;
    uint32_t ulDataAtualizacaoFormasPagamento;
    uint32_t ulHoraAtualizacaoFormasPagamento;
    uint32_t ulDataAtualizacaoCondicoesPagamento;
    uint32_t ulHoraAtualizacaoCondicoesPagamento;
    uint32_t ulDataAtualizacaoMensagens;
    uint32_t ulHoraAtualizacaoMensagens;
    uint32_t ulDataAtualizacaoTabPrecos;
    uint32_t ulHoraAtualizacaoTabPrecos;
    uint32_t ulDataAtualizacaoUnidadesMedida;
    uint32_t ulHoraAtualizacaoUnidadesMedida;
    uint32_t ulDataAtualizacaoProdutosServicos;
    uint32_t ulHoraAtualizacaoProdutosServicos;
    uint32_t ulDataAtualizacaoEstoqueProdutos;
    uint32_t ulHoraAtualizacaoEstoqueProdutos;
    uint32_t ulDataAtualizacaoEmissoresECF;
    uint32_t ulHoraAtualizacaoEmissoresECF;
    uint32_t ulDataAtualizacaoEquipamentos;
    uint32_t ulHoraAtualizacaoEquipamentos;
    char szDescricaoCabecalhoDAV[12];
    uint8_t ucAdereHorarioVerao;
    uint8_t ucPermiteTrocaTabPreco;
    uint8_t ucTipoLimiteDesconto;
    uint8_t ucPermiteDescontoItemServico;
    uint8_t ucPreVendaInformarCliente;
    uint8_t ucPreVendaInformarVendedor;
    uint8_t ucPreVendaAvisarSaldoNegativo;
    uint8_t ucValorPesquisaProdutoCodigo;
    uint8_t ucValorPesquisaProdutoReferencia;
    uint8_t ucValorPesquisaProdutoCodigoBarras;
    uint8_t ucValorPesquisaProdutoCodigoGTIN;
    uint8_t ucDAVInformarClienteCadastrado;
    uint8_t ucDAVInformarVendedor;
    uint8_t ucCupomFiscalConfirmarAbertura;
    uint8_t ucCupomFiscalInformarCliente;
    uint8_t ucCupomFiscalInformarVendedor;
    uint8_t ucCupomFiscalAvisarSaldoNegativo;
    uint8_t ucCupomFiscalSolicitarCpfCnpj;
    uint8_t cReservado2[1];
    uint8_t ucCupomFiscalHabilitarDescontoUnitario;
    uint8_t ucCupomFiscalVenderAoInformarProdServ;
    uint8_t ucSugerirDescontoPorcentagem;
    uint8_t ucUtilizaBalanca;
    char szIdentificadorCodigoBarras[4];  // prefix of the scale's bar codes
    uint8_t ucQtdCodProdCodigoBarras;
    uint8_t ucQtdInformacaoCodigoBarras;
    uint8_t ucQtdVerificadorCodigoBarras;
    uint8_t ucQtdDecimaisCodigoBarras;
    uint8_t ucTipoCodProdCodigoBarras;
    uint8_t ucTipoInformacaoCodigoBarras;
    uint8_t ucCupomFiscalExigirNomeCliente;
    uint8_t ucHabilitaAtualizacaoAutomaticaTalvo;
    uint8_t ucCupomFiscalHabilitarFocoQuantidade;
    uint8_t ucCupomFiscalHabilitarUsoLocalEstoque;
    uint8_t ucPreVendaHabilitarUsoLocalEstoque;
    uint8_t ucPermiteMultiplasTabelasPreco;
    uint8_t ucCampoInicializacaoTelaPagamentoCupom;
    uint8_t ucCupomFiscalConfirmarFinalizacaoPagto;
    uint8_t ucCupomFiscalSugerirVendedorUsuario;
    uint8_t ucPreVendaVenderAoInformarProdServ;
    uint8_t ucPreVendaBloquearEstoqueInsuficiente;
    uint8_t ucCupomFiscalBloquearEstoqueInsuficiente;
    uint8_t ucPreVendaUtilizarFichaCtrlCaixa;
    uint8_t cReservado3[220];
    [[gnu::packed]] CURRENCY vLimiteQuantidadeItem;
    [[gnu::packed]] uint32_t ulFlagAtualizacaoAutomaticaTalvo;  // one bit per table
    [[gnu::packed]] uint32_t ulDataUltimaAtualizacaoAutomaticaTalvo;
    [[gnu::packed]] uint32_t ulHoraUltimaAtualizacaoAutomaticaTalvo;
    uint16_t usMinutosEntreAtualizaAutomaticaTalvo;
    uint32_t ulPonteiroMensagemNotaPromissoria;
};
static_assert(RegistroGravado<REG_CF_MESTRE, 512>);
static_assert(offsetof(REG_CF_MESTRE, vLimiteDesconto) == 44);
static_assert(offsetof(REG_CF_MESTRE, vLimiteParaSangria) == 52);
static_assert(offsetof(REG_CF_MESTRE, szDescricaoCabecalhoDAV) == 208);
static_assert(offsetof(REG_CF_MESTRE, ucCupomFiscalHabilitarDescontoUnitario) == 239);
static_assert(offsetof(REG_CF_MESTRE, vLimiteQuantidadeItem) == 486);
static_assert(offsetof(REG_CF_MESTRE, ulFlagAtualizacaoAutomaticaTalvo) == 494);
static_assert(offsetof(REG_CF_MESTRE, ulDataUltimaAtualizacaoAutomaticaTalvo) == 498);
static_assert(offsetof(REG_CF_MESTRE, ulHoraUltimaAtualizacaoAutomaticaTalvo) == 502);
static_assert(offsetof(REG_CF_MESTRE, ulPonteiroMensagemNotaPromissoria) == 508);

// CFMESAUX.DAT, record 0.
struct REG_CF_MESTRE_AUXILIAR {
    uint8_t cReservado1[256];
    char szNomeImpressora[256];  // the non-fiscal printer
    uint8_t cReservado2[4096];
};
static_assert(RegistroGravado<REG_CF_MESTRE_AUXILIAR, 4608>);
static_assert(offsetof(REG_CF_MESTRE_AUXILIAR, szNomeImpressora) == 256);

// CFMESFIL.DAT: at most one per branch.
struct REG_CF_MESTRE_FILIAL {
    CURRENCY vLimiteDesconto;
    CURRENCY vLimiteParaSangria;
    uint32_t ulPonteiroFilial;
    uint32_t ulPonteiroTabPrecoProduto;
    uint32_t ulPonteiroTabPrecoServico;
    uint32_t ulPonteiroCondicaoPagto;
    uint32_t ulPonteiroFormaPagto;
    uint32_t ulPonteiroMensagemRodape;
    uint32_t ulDataUltimoMapImpresso;
    uint32_t ulNumeroUltimoMapImpresso;
    uint32_t ulDataUltimaIntegracaoIntranetZafirela;
    uint16_t usMinutosEntreSincronizacoes;
    uint8_t ucAdereHorarioVerao;
    uint8_t ucPermitirVendaServicos;
    uint8_t ucUtilizaTabPrecoDiferenciada;
    uint8_t ucUtilizaPagamentoDiferenciado;
    uint8_t ucUtilizaDescontoDiferenciado;
    uint8_t ucTipoLimiteDesconto;
    uint8_t ucPermiteDescontoItemServico;
    uint8_t ucCupomFiscalParametrosDiferenciados;
    uint8_t ucCupomFiscalConfirmarAbertura;
    uint8_t ucCupomFiscalInformarCliente;
    uint8_t ucCupomFiscalInformarVendedor;
    uint8_t ucCupomFiscalAvisarSaldoNegativo;
    uint8_t ucCupomFiscalSolicitarCpfCnpj;
    uint8_t ucCupomFiscalHabilitarDescontoUnitario;
    uint8_t ucCupomFiscalVenderAoInformarProdServ;
    uint8_t ucCupomFiscalExigirNomeCliente;
    uint8_t ucCupomFiscalHabilitarFocoQuantidade;
    uint8_t ucCupomFiscalHabilitarUsoLocalEstoque;
    uint8_t ucCupomFiscalHabilitarAtualizacaoDados;
    uint8_t ucCupomFiscalConfirmarFinalizacaoPagto;
    uint8_t ucCupomFiscalSugerirVendedorUsuario;
    uint8_t ucCupomFiscalBloquearEstoqueInsuficiente;
    uint8_t ucUtilizaQuantidadeDiferenciada;
    uint8_t cReservado1[81];
    [[gnu::packed]] CURRENCY vLimiteQuantidadeItem;
    [[gnu::packed]] CURRENCY vLimiteTrocoCartao;
    [[gnu::packed]] uint32_t ulPosicaoLimiteDesconto;  // in CFLIMDES.DAT
    uint16_t usQtdLimiteDesconto;
    uint16_t usCupomFiscalMinutosAtualizacaoDados;
    [[gnu::packed]] uint32_t ulDataInicioOperacaoECF;  // first movement day of the branch's printers
    char szUFFilial[4];
    uint8_t ucConfiguracaoPAF_TipoFuncionamentoRede;
    uint8_t ucConfiguracaoPAF_EquipamentoEmissorDAV;
    uint8_t ucConfiguracaoPAF_EmitePV;
    uint8_t ucConfiguracaoPAF_EmiteDAV;
    uint8_t ucConfiguracaoPAF_RegistroContaCliente;
    uint8_t ucConfiguracaoPAF_MinasLegal;
    uint8_t ucConfiguracaoPAF_CupomMania;
    uint8_t ucConfiguracaoPAF_NotaLegal;
    uint8_t ucConfiguracaoPAF_ParaibaLegal;
    uint8_t ucConfiguracaoPAF_ImprimeCPF_CNPJ_Adquirente;
    uint8_t ucConfiguracaoPAF_TrocoCartao;
    uint8_t ucConfiguracaoPAF_ConsultaPrecoTotalizacao;
    uint8_t ucConfiguracaoPAF_ConsultaPrecoPV;
    uint8_t ucConfiguracaoPAF_ConsultaPrecoDAV;
    uint8_t ucConfiguracaoPAF_RecomporGT;
    uint8_t ucConfiguracaoPAF_Encerrantes;
    uint8_t ucConfiguracaoPAF_PostosCombustiveis;
    uint8_t ucConfiguracaoPAF_BaresRestaurantes;
    uint8_t ucConfiguracaoPAF_FarmaciaManipulacao;
    uint8_t ucConfiguracaoPAF_EmiteDAVOS;
    uint8_t ucConfiguracaoPAF_EmiteContaCliente;
    uint8_t ucConfiguracaoPAF_TransportePassageiros;
    uint8_t ucConfiguracaoPAF_PostoPedagio;
    uint8_t ucConfiguracaoPAF_EstacionamentoMoteis;
    uint8_t ucConfiguracaoPAF_PrestServCinemasEspetaculos;
    uint8_t ucConfiguracaoPAF_Perfil;
    uint8_t ucConfiguracaoPAF_NotaManualTelaDiversa;
    uint8_t ucConfiguracaoPAF_NotaManualTelaCupom;
    uint8_t ucConfiguracaoPAF_ImprimirCodBarrasPV;
    uint8_t ucPermiteMultiplasTabelasPreco;
    uint8_t ucPermiteTrocaTabPreco;
    uint8_t cReservado2[1];
    uint8_t ucConfiguracaoPAF_TrocoEntidade;
    uint8_t ucConfiguracaoPAF_EmitirNFe;
    uint8_t ucConfiguracaoPAF_EmitirNFCe;
    uint8_t ucConfiguracaoPAF_ImprimirMD5NFeNFCe;
    uint8_t ucConfiguracaoPAF_GerarArquivosFISCO;
    uint8_t ucConfiguracaoPAF_TransmitirRDZAutomaticamente;
    uint8_t ucConfiguracaoPAF_BloquearECFRDZPendentes;
    uint8_t ucConfiguracaoPAF_TransmitirEstoqueAutomaticamente;
    uint8_t cReservado3[10];
    char szMD5[32];
};
static_assert(RegistroGravado<REG_CF_MESTRE_FILIAL, 272>);
static_assert(offsetof(REG_CF_MESTRE_FILIAL, vLimiteQuantidadeItem) == 158);
static_assert(offsetof(REG_CF_MESTRE_FILIAL, vLimiteTrocoCartao) == 166);
static_assert(offsetof(REG_CF_MESTRE_FILIAL, ulPosicaoLimiteDesconto) == 174);
static_assert(offsetof(REG_CF_MESTRE_FILIAL, ulDataInicioOperacaoECF) == 182);
static_assert(offsetof(REG_CF_MESTRE_FILIAL, szUFFilial) == 186);
static_assert(offsetof(REG_CF_MESTRE_FILIAL, ucConfiguracaoPAF_TrocoEntidade) == 222);
static_assert(offsetof(REG_CF_MESTRE_FILIAL, ucConfiguracaoPAF_TransmitirEstoqueAutomaticamente) == 229);

// CFLIMDES.DAT: a user's limit. Each write that changes a branch's limits appends a new run.
struct REG_CF_LIMITE_DESCONTO {
    CURRENCY vLimiteDesconto;
    uint32_t ulPonteiroUsuario;
    uint8_t ucTipoLimiteDesconto;
    uint8_t cReservado[3];
};
static_assert(RegistroGravado<REG_CF_LIMITE_DESCONTO, 16>);
static_assert(offsetof(REG_CF_LIMITE_DESCONTO, ucTipoLimiteDesconto) == 12);

// CFZAFIRE.DAT, record 0: the intranet export. Only kBytesGravadosZafirela are written, and the file may end there.
struct REG_CF_PARAMETROS_INTEGRACAO_ZAFIRELA {
    uint32_t ulDataInicioIntegracao;
    char szDiretorioGravacao[256];
    uint8_t ucHabilitarIntegracaoAutomatica;
    uint8_t cReservado[3835];
};
static_assert(RegistroGravado<REG_CF_PARAMETROS_INTEGRACAO_ZAFIRELA, 4096>);
static_assert(offsetof(REG_CF_PARAMETROS_INTEGRACAO_ZAFIRELA, szDiretorioGravacao) == 4);
static_assert(offsetof(REG_CF_PARAMETROS_INTEGRACAO_ZAFIRELA, ucHabilitarIntegracaoAutomatica) == 260);
inline constexpr size_t kBytesGravadosZafirela = 512;

// CFCREDPAF.DAT: one per state. It comes with the installation and is only read.
struct REG_CF_CREDENCIAMENTO_PAF {
    char szUF[4];
    char szCodigoPAF[20];
    char szURLWebService[256];
};
static_assert(RegistroGravado<REG_CF_CREDENCIAMENTO_PAF, 280>);
static_assert(offsetof(REG_CF_CREDENCIAMENTO_PAF, szURLWebService) == 24);
