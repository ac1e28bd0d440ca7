/*
 * Converts settings between their stored and interface layouts, using one template per larger
 * record kind that copies the shared fields by name in whichever direction it is called. The
 * master, auxiliary and branch functions assign over the destination as it stands, while the
 * remaining ones clear it first. A field that may travel only outwards stays out of the template
 * and is assigned in RegToPs after the shared copy. Nothing is validated here: values pass as they
 * come.
 */
#include "data/files/records/RegPsMestre.h"

#include <cstring>

#include "base/text/CampoTexto.h"

namespace {

// The fields that cross both ways. They bear the same names in the two records, so each list serves both directions.

void CopiaMestre(const auto& de, auto* para) {
    // Both parameters are auto, so the compiler builds this once per direction. A name absent from
    // either record stops the build, but a field left out of this list compiles and is simply not
    // carried. Each assignment stands alone, so the order need not follow either record's layout.
    para->vLimiteDesconto = de.vLimiteDesconto;
    para->vLimiteParaSangria = de.vLimiteParaSangria;
    para->ulDataInicioHorarioVerao = de.ulDataInicioHorarioVerao;
    para->ulDataTerminoHorarioVerao = de.ulDataTerminoHorarioVerao;
    // The ulPonteiro fields are copied as plain numbers. No lookup is made, so a reference to a
    // record that does not exist passes through unchanged.
    para->ulPonteiroTabPrecoProduto = de.ulPonteiroTabPrecoProduto;
    para->ulPonteiroTabPrecoServico = de.ulPonteiroTabPrecoServico;
    para->ulPonteiroCondicaoPagto = de.ulPonteiroCondicaoPagto;
    para->ulPonteiroFormaPagto = de.ulPonteiroFormaPagto;
    para->ulPonteiroCondPagtoCancelamentoPV = de.ulPonteiroCondPagtoCancelamentoPV;
    para->ulPonteiroFormaPagtoCancelamentoPV = de.ulPonteiroFormaPagtoCancelamentoPV;
    para->ulPonteiroMensagemRodape = de.ulPonteiroMensagemRodape;
    para->ulMesAnoVisualizacaoInicial = de.ulMesAnoVisualizacaoInicial;
    para->ulMesAnoVisualizacaoFinal = de.ulMesAnoVisualizacaoFinal;
    // Each date below is followed by the hour that completes it; the two must be carried together,
    // or a new date would stand beside an old hour. They cross both ways, so PsToReg replaces the
    // stored moments with those in ps.
    para->ulDataAtualizacaoUsuario = de.ulDataAtualizacaoUsuario;
    para->ulHoraAtualizacaoUsuario = de.ulHoraAtualizacaoUsuario;
    para->ulDataAtualizacaoFiliais = de.ulDataAtualizacaoFiliais;
    para->ulHoraAtualizacaoFiliais = de.ulHoraAtualizacaoFiliais;
    para->ulDataAtualizacaoClientes = de.ulDataAtualizacaoClientes;
    para->ulHoraAtualizacaoClientes = de.ulHoraAtualizacaoClientes;
    para->ulDataAtualizacaoVendedores = de.ulDataAtualizacaoVendedores;
    para->ulHoraAtualizacaoVendedores = de.ulHoraAtualizacaoVendedores;
    para->ulDataAtualizacaoFormasPagamento = de.ulDataAtualizacaoFormasPagamento;
    para->ulHoraAtualizacaoFormasPagamento = de.ulHoraAtualizacaoFormasPagamento;
    para->ulDataAtualizacaoCondicoesPagamento = de.ulDataAtualizacaoCondicoesPagamento;
    para->ulHoraAtualizacaoCondicoesPagamento = de.ulHoraAtualizacaoCondicoesPagamento;
    para->ulDataAtualizacaoMensagens = de.ulDataAtualizacaoMensagens;
    para->ulHoraAtualizacaoMensagens = de.ulHoraAtualizacaoMensagens;
    para->ulDataAtualizacaoTabPrecos = de.ulDataAtualizacaoTabPrecos;
    para->ulHoraAtualizacaoTabPrecos = de.ulHoraAtualizacaoTabPrecos;
    para->ulDataAtualizacaoUnidadesMedida = de.ulDataAtualizacaoUnidadesMedida;
    para->ulHoraAtualizacaoUnidadesMedida = de.ulHoraAtualizacaoUnidadesMedida;
    para->ulDataAtualizacaoProdutosServicos = de.ulDataAtualizacaoProdutosServicos;
    para->ulHoraAtualizacaoProdutosServicos = de.ulHoraAtualizacaoProdutosServicos;
    para->ulDataAtualizacaoEstoqueProdutos = de.ulDataAtualizacaoEstoqueProdutos;
    para->ulHoraAtualizacaoEstoqueProdutos = de.ulHoraAtualizacaoEstoqueProdutos;
    para->ulDataAtualizacaoEmissoresECF = de.ulDataAtualizacaoEmissoresECF;
    para->ulHoraAtualizacaoEmissoresECF = de.ulHoraAtualizacaoEmissoresECF;
    para->ulDataAtualizacaoEquipamentos = de.ulDataAtualizacaoEquipamentos;
    para->ulHoraAtualizacaoEquipamentos = de.ulHoraAtualizacaoEquipamentos;
    // Text goes through CopiaCampo because a built-in character array cannot be assigned with =.
    // The destination comes first, the reverse of the de, para order of these functions.
    CopiaCampo(para->szDescricaoCabecalhoDAV, de.szDescricaoCabecalhoDAV);
    para->ucAdereHorarioVerao = de.ucAdereHorarioVerao;
    para->ucPermiteTrocaTabPreco = de.ucPermiteTrocaTabPreco;
    // Travels with vLimiteDesconto at the top of the list. CopiaMestreFilial and
    // CopiaLimiteDesconto carry the same pair, so a change to how the two work together concerns
    // all three.
    para->ucTipoLimiteDesconto = de.ucTipoLimiteDesconto;
    para->ucPermiteDescontoItemServico = de.ucPermiteDescontoItemServico;
    para->ucPreVendaInformarCliente = de.ucPreVendaInformarCliente;
    para->ucPreVendaInformarVendedor = de.ucPreVendaInformarVendedor;
    para->ucPreVendaAvisarSaldoNegativo = de.ucPreVendaAvisarSaldoNegativo;
    para->ucValorPesquisaProdutoCodigo = de.ucValorPesquisaProdutoCodigo;
    para->ucValorPesquisaProdutoReferencia = de.ucValorPesquisaProdutoReferencia;
    para->ucValorPesquisaProdutoCodigoBarras = de.ucValorPesquisaProdutoCodigoBarras;
    para->ucValorPesquisaProdutoCodigoGTIN = de.ucValorPesquisaProdutoCodigoGTIN;
    para->ucDAVInformarClienteCadastrado = de.ucDAVInformarClienteCadastrado;
    para->ucDAVInformarVendedor = de.ucDAVInformarVendedor;
    para->ucCupomFiscalConfirmarAbertura = de.ucCupomFiscalConfirmarAbertura;
    para->ucCupomFiscalInformarCliente = de.ucCupomFiscalInformarCliente;
    para->ucCupomFiscalInformarVendedor = de.ucCupomFiscalInformarVendedor;
    para->ucCupomFiscalAvisarSaldoNegativo = de.ucCupomFiscalAvisarSaldoNegativo;
    para->ucCupomFiscalSolicitarCpfCnpj = de.ucCupomFiscalSolicitarCpfCnpj;
    para->ucCupomFiscalHabilitarDescontoUnitario = de.ucCupomFiscalHabilitarDescontoUnitario;
    para->ucCupomFiscalVenderAoInformarProdServ = de.ucCupomFiscalVenderAoInformarProdServ;
    para->ucSugerirDescontoPorcentagem = de.ucSugerirDescontoPorcentagem;
    para->ucUtilizaBalanca = de.ucUtilizaBalanca;
    CopiaCampo(para->szIdentificadorCodigoBarras, de.szIdentificadorCodigoBarras);
    // The barcode quantities are copied independently, with no check that they agree with one
    // another or with the identifier above. Code that needs them within bounds has to check them
    // itself.
    para->ucQtdCodProdCodigoBarras = de.ucQtdCodProdCodigoBarras;
    para->ucQtdInformacaoCodigoBarras = de.ucQtdInformacaoCodigoBarras;
    para->ucQtdVerificadorCodigoBarras = de.ucQtdVerificadorCodigoBarras;
    para->ucQtdDecimaisCodigoBarras = de.ucQtdDecimaisCodigoBarras;
    para->ucTipoCodProdCodigoBarras = de.ucTipoCodProdCodigoBarras;
    para->ucTipoInformacaoCodigoBarras = de.ucTipoInformacaoCodigoBarras;
    para->ucCupomFiscalExigirNomeCliente = de.ucCupomFiscalExigirNomeCliente;
    para->ucHabilitaAtualizacaoAutomaticaTalvo = de.ucHabilitaAtualizacaoAutomaticaTalvo;
    para->ucCupomFiscalHabilitarFocoQuantidade = de.ucCupomFiscalHabilitarFocoQuantidade;
    para->ucCupomFiscalHabilitarUsoLocalEstoque = de.ucCupomFiscalHabilitarUsoLocalEstoque;
    para->ucPreVendaHabilitarUsoLocalEstoque = de.ucPreVendaHabilitarUsoLocalEstoque;
    para->ucPermiteMultiplasTabelasPreco = de.ucPermiteMultiplasTabelasPreco;
    para->ucCampoInicializacaoTelaPagamentoCupom = de.ucCampoInicializacaoTelaPagamentoCupom;
    para->ucCupomFiscalConfirmarFinalizacaoPagto = de.ucCupomFiscalConfirmarFinalizacaoPagto;
    para->ucCupomFiscalSugerirVendedorUsuario = de.ucCupomFiscalSugerirVendedorUsuario;
    para->ucPreVendaVenderAoInformarProdServ = de.ucPreVendaVenderAoInformarProdServ;
    para->ucPreVendaBloquearEstoqueInsuficiente = de.ucPreVendaBloquearEstoqueInsuficiente;
    para->ucCupomFiscalBloquearEstoqueInsuficiente = de.ucCupomFiscalBloquearEstoqueInsuficiente;
    para->ucPreVendaUtilizarFichaCtrlCaixa = de.ucPreVendaUtilizarFichaCtrlCaixa;
    para->vLimiteQuantidadeItem = de.vLimiteQuantidadeItem;
    // This flag and the interval below are settings and cross both ways. The date and hour of the
    // last automatic update are kept out of the list on purpose: it serves both directions, so
    // adding them would let PsToReg replace the stored values with the caller's.
    para->ulFlagAtualizacaoAutomaticaTalvo = de.ulFlagAtualizacaoAutomaticaTalvo;
    para->usMinutosEntreAtualizaAutomaticaTalvo = de.usMinutosEntreAtualizaAutomaticaTalvo;
    para->ulPonteiroMensagemNotaPromissoria = de.ulPonteiroMensagemNotaPromissoria;
}

// Branch counterpart of CopiaMestre. Many names occur in both lists, but the two are independent:
// a setting added to both records has to be added to both templates. The ucConfiguracaoPAF_
// options and vLimiteTrocoCartao are carried only here.
void CopiaMestreFilial(const auto& de, auto* para) {
    para->vLimiteDesconto = de.vLimiteDesconto;
    para->vLimiteParaSangria = de.vLimiteParaSangria;
    // The branch reference itself is overwritten too, so ps must already name the right branch
    // before PsToReg. A ps left at 0 stores 0.
    para->ulPonteiroFilial = de.ulPonteiroFilial;
    para->ulPonteiroTabPrecoProduto = de.ulPonteiroTabPrecoProduto;
    para->ulPonteiroTabPrecoServico = de.ulPonteiroTabPrecoServico;
    para->ulPonteiroCondicaoPagto = de.ulPonteiroCondicaoPagto;
    para->ulPonteiroFormaPagto = de.ulPonteiroFormaPagto;
    para->ulPonteiroMensagemRodape = de.ulPonteiroMensagemRodape;
    // Date and number of the last printed map cross both ways, so PsToReg needs a ps read from the
    // current record. If ps was read at number 41 and the record has since moved to 42, the call
    // puts 41 back.
    para->ulDataUltimoMapImpresso = de.ulDataUltimoMapImpresso;
    para->ulNumeroUltimoMapImpresso = de.ulNumeroUltimoMapImpresso;
    para->ulDataUltimaIntegracaoIntranetZafirela = de.ulDataUltimaIntegracaoIntranetZafirela;
    para->usMinutosEntreSincronizacoes = de.usMinutosEntreSincronizacoes;
    para->ucAdereHorarioVerao = de.ucAdereHorarioVerao;
    para->ucPermitirVendaServicos = de.ucPermitirVendaServicos;
    // The switches and the values are copied alike, without looking at whether a switch is on. A
    // branch limit therefore keeps its value while its switch is 0 and is there again when the
    // switch is set.
    para->ucUtilizaTabPrecoDiferenciada = de.ucUtilizaTabPrecoDiferenciada;
    para->ucUtilizaPagamentoDiferenciado = de.ucUtilizaPagamentoDiferenciado;
    para->ucUtilizaDescontoDiferenciado = de.ucUtilizaDescontoDiferenciado;
    para->ucTipoLimiteDesconto = de.ucTipoLimiteDesconto;
    para->ucPermiteDescontoItemServico = de.ucPermiteDescontoItemServico;
    para->ucCupomFiscalParametrosDiferenciados = de.ucCupomFiscalParametrosDiferenciados;
    para->ucCupomFiscalConfirmarAbertura = de.ucCupomFiscalConfirmarAbertura;
    para->ucCupomFiscalInformarCliente = de.ucCupomFiscalInformarCliente;
    para->ucCupomFiscalInformarVendedor = de.ucCupomFiscalInformarVendedor;
    para->ucCupomFiscalAvisarSaldoNegativo = de.ucCupomFiscalAvisarSaldoNegativo;
    para->ucCupomFiscalSolicitarCpfCnpj = de.ucCupomFiscalSolicitarCpfCnpj;
    para->ucCupomFiscalHabilitarDescontoUnitario = de.ucCupomFiscalHabilitarDescontoUnitario;
    para->ucCupomFiscalVenderAoInformarProdServ = de.ucCupomFiscalVenderAoInformarProdServ;
    para->ucCupomFiscalExigirNomeCliente = de.ucCupomFiscalExigirNomeCliente;
    para->ucCupomFiscalHabilitarFocoQuantidade = de.ucCupomFiscalHabilitarFocoQuantidade;
    para->ucCupomFiscalHabilitarUsoLocalEstoque = de.ucCupomFiscalHabilitarUsoLocalEstoque;
    para->ucCupomFiscalHabilitarAtualizacaoDados = de.ucCupomFiscalHabilitarAtualizacaoDados;
    para->ucCupomFiscalConfirmarFinalizacaoPagto = de.ucCupomFiscalConfirmarFinalizacaoPagto;
    para->ucCupomFiscalSugerirVendedorUsuario = de.ucCupomFiscalSugerirVendedorUsuario;
    para->ucCupomFiscalBloquearEstoqueInsuficiente = de.ucCupomFiscalBloquearEstoqueInsuficiente;
    para->ucUtilizaQuantidadeDiferenciada = de.ucUtilizaQuantidadeDiferenciada;
    para->vLimiteQuantidadeItem = de.vLimiteQuantidadeItem;
    para->vLimiteTrocoCartao = de.vLimiteTrocoCartao;
    para->usCupomFiscalMinutosAtualizacaoDados = de.usCupomFiscalMinutosAtualizacaoDados;
    CopiaCampo(para->szUFFilial, de.szUFFilial);
    // Each option is a separate field and is copied as it is; no option implies or excludes
    // another at this level.
    para->ucConfiguracaoPAF_TipoFuncionamentoRede = de.ucConfiguracaoPAF_TipoFuncionamentoRede;
    para->ucConfiguracaoPAF_EquipamentoEmissorDAV = de.ucConfiguracaoPAF_EquipamentoEmissorDAV;
    para->ucConfiguracaoPAF_EmitePV = de.ucConfiguracaoPAF_EmitePV;
    para->ucConfiguracaoPAF_EmiteDAV = de.ucConfiguracaoPAF_EmiteDAV;
    para->ucConfiguracaoPAF_RegistroContaCliente = de.ucConfiguracaoPAF_RegistroContaCliente;
    para->ucConfiguracaoPAF_MinasLegal = de.ucConfiguracaoPAF_MinasLegal;
    para->ucConfiguracaoPAF_CupomMania = de.ucConfiguracaoPAF_CupomMania;
    para->ucConfiguracaoPAF_NotaLegal = de.ucConfiguracaoPAF_NotaLegal;
    para->ucConfiguracaoPAF_ParaibaLegal = de.ucConfiguracaoPAF_ParaibaLegal;
    para->ucConfiguracaoPAF_ImprimeCPF_CNPJ_Adquirente = de.ucConfiguracaoPAF_ImprimeCPF_CNPJ_Adquirente;
    para->ucConfiguracaoPAF_TrocoCartao = de.ucConfiguracaoPAF_TrocoCartao;
    para->ucConfiguracaoPAF_ConsultaPrecoTotalizacao = de.ucConfiguracaoPAF_ConsultaPrecoTotalizacao;
    para->ucConfiguracaoPAF_ConsultaPrecoPV = de.ucConfiguracaoPAF_ConsultaPrecoPV;
    para->ucConfiguracaoPAF_ConsultaPrecoDAV = de.ucConfiguracaoPAF_ConsultaPrecoDAV;
    para->ucConfiguracaoPAF_RecomporGT = de.ucConfiguracaoPAF_RecomporGT;
    para->ucConfiguracaoPAF_Encerrantes = de.ucConfiguracaoPAF_Encerrantes;
    para->ucConfiguracaoPAF_PostosCombustiveis = de.ucConfiguracaoPAF_PostosCombustiveis;
    para->ucConfiguracaoPAF_BaresRestaurantes = de.ucConfiguracaoPAF_BaresRestaurantes;
    para->ucConfiguracaoPAF_FarmaciaManipulacao = de.ucConfiguracaoPAF_FarmaciaManipulacao;
    para->ucConfiguracaoPAF_EmiteDAVOS = de.ucConfiguracaoPAF_EmiteDAVOS;
    para->ucConfiguracaoPAF_EmiteContaCliente = de.ucConfiguracaoPAF_EmiteContaCliente;
    para->ucConfiguracaoPAF_TransportePassageiros = de.ucConfiguracaoPAF_TransportePassageiros;
    para->ucConfiguracaoPAF_PostoPedagio = de.ucConfiguracaoPAF_PostoPedagio;
    para->ucConfiguracaoPAF_EstacionamentoMoteis = de.ucConfiguracaoPAF_EstacionamentoMoteis;
    para->ucConfiguracaoPAF_PrestServCinemasEspetaculos = de.ucConfiguracaoPAF_PrestServCinemasEspetaculos;
    para->ucConfiguracaoPAF_Perfil = de.ucConfiguracaoPAF_Perfil;
    para->ucConfiguracaoPAF_NotaManualTelaDiversa = de.ucConfiguracaoPAF_NotaManualTelaDiversa;
    para->ucConfiguracaoPAF_NotaManualTelaCupom = de.ucConfiguracaoPAF_NotaManualTelaCupom;
    para->ucConfiguracaoPAF_ImprimirCodBarrasPV = de.ucConfiguracaoPAF_ImprimirCodBarrasPV;
    para->ucPermiteMultiplasTabelasPreco = de.ucPermiteMultiplasTabelasPreco;
    para->ucPermiteTrocaTabPreco = de.ucPermiteTrocaTabPreco;
    para->ucConfiguracaoPAF_TrocoEntidade = de.ucConfiguracaoPAF_TrocoEntidade;
    para->ucConfiguracaoPAF_EmitirNFe = de.ucConfiguracaoPAF_EmitirNFe;
    para->ucConfiguracaoPAF_EmitirNFCe = de.ucConfiguracaoPAF_EmitirNFCe;
    para->ucConfiguracaoPAF_ImprimirMD5NFeNFCe = de.ucConfiguracaoPAF_ImprimirMD5NFeNFCe;
    para->ucConfiguracaoPAF_GerarArquivosFISCO = de.ucConfiguracaoPAF_GerarArquivosFISCO;
    para->ucConfiguracaoPAF_TransmitirRDZAutomaticamente = de.ucConfiguracaoPAF_TransmitirRDZAutomaticamente;
    para->ucConfiguracaoPAF_BloquearECFRDZPendentes = de.ucConfiguracaoPAF_BloquearECFRDZPendentes;
    para->ucConfiguracaoPAF_TransmitirEstoqueAutomaticamente = de.ucConfiguracaoPAF_TransmitirEstoqueAutomaticamente;
}

// Carries one user's limit: the amount, its type and the user it belongs to. Both callers clear
// the destination first, so anything outside these three fields ends up zeroed, not kept.
void CopiaLimiteDesconto(const auto& de, auto* para) {
    para->vLimiteDesconto = de.vLimiteDesconto;
    para->ulPonteiroUsuario = de.ulPonteiroUsuario;
    para->ucTipoLimiteDesconto = de.ucTipoLimiteDesconto;
}

// Carries the start date, the folder and the automatic switch. As with the discount limit, the
// callers have cleared the destination beforehand.
void CopiaZafirela(const auto& de, auto* para) {
    para->ulDataInicioIntegracao = de.ulDataInicioIntegracao;
    CopiaCampo(para->szDiretorioGravacao, de.szDiretorioGravacao);
    para->ucHabilitarIntegracaoAutomatica = de.ucHabilitarIntegracaoAutomatica;
}

}  // namespace

// reg must hold the record as read, since it is not cleared. For example, if its reserved bytes
// hold customer code 1234 and ps carries 99, they still hold 1234 afterwards, because the shared
// list does not touch them.
void PsToReg(const _REG_CF_MESTREPS& ps, REG_CF_MESTRE* reg) {
    CopiaMestre(ps, reg);
}

// ps is not cleared, so a member that is neither in the shared list nor set below keeps what the
// caller had in it. The customer code is copied as raw bytes, which needs no alignment in the
// reserved area; the size comes from the destination, so widening that field would take in more
// reserved bytes.
void RegToPs(const REG_CF_MESTRE& reg, _REG_CF_MESTREPS* ps) {
    CopiaMestre(reg, ps);
    // The stored record's first reserved bytes carry it; PsToReg leaves them alone.
    std::memcpy(&ps->ulCodigoCliente, reg.cReservado1, sizeof ps->ulCodigoCliente);
    // Outward only, like the customer code: changing these two in ps and calling PsToReg has no
    // effect on the stored record.
    ps->ulDataUltimaAtualizacaoAutomaticaTalvo = reg.ulDataUltimaAtualizacaoAutomaticaTalvo;
    ps->ulHoraUltimaAtualizacaoAutomaticaTalvo = reg.ulHoraUltimaAtualizacaoAutomaticaTalvo;
}

// Only the printer name is replaced; the rest of reg stays as it was, so an uninitialised reg
// would remain so apart from that field.
void PsToReg(const _REG_CF_MESTRE_AUXILIARPS& ps, REG_CF_MESTRE_AUXILIAR* reg) {
    CopiaCampo(reg->szNomeImpressora, ps.szNomeImpressora);
}

// Sets the printer name alone and leaves any other content of ps to the caller.
void RegToPs(const REG_CF_MESTRE_AUXILIAR& reg, _REG_CF_MESTRE_AUXILIARPS* ps) {
    CopiaCampo(ps->szNomeImpressora, reg.szNomeImpressora);
}

// Writes over the branch record without clearing it. What the shared list omits, such as
// ulDataInicioOperacaoECF, keeps the value reg came with, so a blank reg would lose it.
void PsToReg(const _REG_CF_MESTRE_FILIALPS& ps, REG_CF_MESTRE_FILIAL* reg) {
    CopiaMestreFilial(ps, reg);
}

void RegToPs(const REG_CF_MESTRE_FILIAL& reg, _REG_CF_MESTRE_FILIALPS* ps) {
    CopiaMestreFilial(reg, ps);
    // Assigned here and not in the template, so that the same list cannot carry it back into
    // storage.
    ps->ulDataInicioOperacaoECF = reg.ulDataInicioOperacaoECF;
}

// Builds the record from nothing, so reg need not be initialised and no trace of an earlier record
// survives. A caller that wants to keep other stored content has to put it back after the call.
void PsToReg(const _REG_CF_LIMITE_DESCONTOPS& ps, REG_CF_LIMITE_DESCONTO* reg) {
    *reg = {};
    CopiaLimiteDesconto(ps, reg);
}

// Clearing first means one ps can be reused in a loop over several limits without values from the
// previous one remaining.
void RegToPs(const REG_CF_LIMITE_DESCONTO& reg, _REG_CF_LIMITE_DESCONTOPS* ps) {
    *ps = {};
    CopiaLimiteDesconto(reg, ps);
}

void PsToReg(const _REG_CF_PARAMETROS_INTEGRACAO_ZAFIRELAPS& ps, REG_CF_PARAMETROS_INTEGRACAO_ZAFIRELA* reg) {
    *reg = {};
    // Has to follow the clearing above; the other way round, the copied settings would be wiped.
    CopiaZafirela(ps, reg);
}

// A stored record that is all zeros comes out as a cleared ps, with the integration date at 0 and
// the automatic switch off.
void RegToPs(const REG_CF_PARAMETROS_INTEGRACAO_ZAFIRELA& reg, _REG_CF_PARAMETROS_INTEGRACAO_ZAFIRELAPS* ps) {
    *ps = {};
    CopiaZafirela(reg, ps);
}

// This record has no PsToReg beside it: it is only read out. Just the three texts below reach the
// interface, and the rest of ps stays cleared.
void RegToPs(const REG_CF_CREDENCIAMENTO_PAF& reg, _REG_CF_CODIGO_PAFPS* ps) {
    *ps = {};
    CopiaCampo(ps->szUF, reg.szUF);
    CopiaCampo(ps->szCodigoPAF, reg.szCodigoPAF);
    CopiaCampo(ps->szURLWebService, reg.szURLWebService);
}
