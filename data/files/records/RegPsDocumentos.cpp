/*
 * Converts receipts, PVDAV documents, cash movements and Z reduction summaries, with their child
 * records, between stored registers and interface records. For each kind, PsToReg and RegToPs
 * reset the destination and run the same field list in opposite directions, so what a list names
 * survives a round trip. Fields handled by one direction alone are set after the list: PsToReg
 * derives the save time and the central base flag, while RegToPs hands out further state that the
 * register holds. The overload is picked by the pair of record types, and the only outside input
 * is the clock, read when a receipt or a PVDAV is stored.
 */
#include "data/files/records/RegPsDocumentos.h"

#include "base/dates/CFDataEx.h"
#include "base/text/CampoTexto.h"

namespace {

// Serves any register that has both fields; here the receipt and the PVDAV use it. Call it after
// the register has been reset, since the reset would wipe the stamp.
void CarimbaGravacao(auto* reg) {
    // The clock is read once so that date and hour belong to the same instant. With two readings
    // around midnight, the date of the old day could be paired with an hour of the new one,
    // putting the record almost a full day early.
    const CCFDataEx agora = CCFDataEx::Agora();
    reg->ulDataGravacao = agora.GetData();
    reg->ulHoraGravacao = agora.GetHora();
}

// The fields that cross both ways. They bear the same names in the two records, so each list serves both directions.

void CopiaCupom(const auto& de, auto* para) {
    // A name missing from either record stops the build, but a field missing from the list goes
    // unnoticed and stays at its initial value in both directions. The save date and hour and the
    // cIntegrado flags are outside this list because the two directions treat them differently;
    // the callers below deal with them.
    para->vVlrDescontoEspecial = de.vVlrDescontoEspecial;
    para->vDescontoEspecialDigitado = de.vDescontoEspecialDigitado;
    para->vVlrDescontoCondicaoPgto = de.vVlrDescontoCondicaoPgto;
    para->vVlrAcrescimosCondicaoPagto = de.vVlrAcrescimosCondicaoPagto;
    para->vVlrTotalDescontosItens = de.vVlrTotalDescontosItens;
    para->vVlrTotalAcrescimosItens = de.vVlrTotalAcrescimosItens;
    para->vVlrTotalItens = de.vVlrTotalItens;
    para->vVlrTotalAPagar = de.vVlrTotalAPagar;
    para->vVlrTotalRecebido = de.vVlrTotalRecebido;
    para->vVlrTotalPis = de.vVlrTotalPis;
    para->vVlrTotalCofins = de.vVlrTotalCofins;
    // Keys and pointers are carried as plain numbers. Nothing here checks that the record they
    // refer to exists, so that has to be settled by the caller before storing.
    para->ulChaveCompostaPVDAV = de.ulChaveCompostaPVDAV;
    para->ulChaveCompostaIntegracao = de.ulChaveCompostaIntegracao;
    para->ulNumeroCOO = de.ulNumeroCOO;
    para->ulNumeroCCF = de.ulNumeroCCF;
    para->ulNumeroGNF = de.ulNumeroGNF;
    para->ulPonteiroEmissorECF = de.ulPonteiroEmissorECF;
    para->ulDataMovimentacao = de.ulDataMovimentacao;
    para->ulDataEmissao = de.ulDataEmissao;
    para->ulHoraEmissao = de.ulHoraEmissao;
    para->ulPonteiroCliente = de.ulPonteiroCliente;
    para->ulPonteiroVendedor = de.ulPonteiroVendedor;
    para->ulPonteiroFilial = de.ulPonteiroFilial;
    para->ulPonteiroTabelaPrecoProduto = de.ulPonteiroTabelaPrecoProduto;
    para->ulPonteiroTabelaPrecoServico = de.ulPonteiroTabelaPrecoServico;
    para->ulPonteiroUsuario = de.ulPonteiroUsuario;
    para->ulPonteiroUsuarioCancelamento = de.ulPonteiroUsuarioCancelamento;
    para->cTipoDescontoDigitado = de.cTipoDescontoDigitado;
    para->cTipoOrigem = de.cTipoOrigem;
    para->cSituacao = de.cSituacao;
    para->ulNumeroNotaManual = de.ulNumeroNotaManual;
    para->ulDataEmissaoNotaManual = de.ulDataEmissaoNotaManual;
    para->llChaveQuemGerou = de.llChaveQuemGerou;
    para->cDescontoAutorizado = de.cDescontoAutorizado;
    para->ucIntegradoIntranetZafirela = de.ucIntegradoIntranetZafirela;
    para->ucPossuiTrocoCartao = de.ucPossuiTrocoCartao;
}

// Amounts are copied, not calculated. A quantity of 2 at a unit value of 5 with a vVlrTotalItem of
// 9 is stored as 9, so totals, shares and taxes must be final before the conversion. The item's
// cIntegradoEstoque is not in the list; it only travels outwards.
void CopiaItemCupom(const auto& de, auto* para) {
    para->vQuantidade = de.vQuantidade;
    para->vVlrUnitario = de.vVlrUnitario;
    para->vVlrUnitarioIPI = de.vVlrUnitarioIPI;
    para->vVlrDescontoUnitario = de.vVlrDescontoUnitario;
    para->vVlrAcrescimoUnitario = de.vVlrAcrescimoUnitario;
    para->vVlrTotalItem = de.vVlrTotalItem;
    para->vVlrTotalIPI = de.vVlrTotalIPI;
    para->vVlrTotalDesconto = de.vVlrTotalDesconto;
    para->vVlrTotalAcrescimo = de.vVlrTotalAcrescimo;
    para->vVlrDescontoRateioKit = de.vVlrDescontoRateioKit;
    para->vVlrDescontoRateioCondicao = de.vVlrDescontoRateioCondicao;
    para->vVlrDescontoRateioEspecial = de.vVlrDescontoRateioEspecial;
    para->vVlrDescontoRateio = de.vVlrDescontoRateio;
    para->vVlrAcrescimoRateio = de.vVlrAcrescimoRateio;
    para->vVlrFinalItem = de.vVlrFinalItem;
    para->vDescontoUnitarioDigitado = de.vDescontoUnitarioDigitado;
    para->vAliquota = de.vAliquota;
    para->vVlrAliquota = de.vVlrAliquota;
    para->vVlrIPI = de.vVlrIPI;
    para->vVlrPis = de.vVlrPis;
    para->vVlrCofins = de.vVlrCofins;
    para->vFatorIncidenciaPis = de.vFatorIncidenciaPis;
    para->vFatorIncidenciaCofins = de.vFatorIncidenciaCofins;
    para->vFatorIncidenciaDiferidaPis = de.vFatorIncidenciaDiferidaPis;
    para->vFatorIncidenciaDiferidaCofins = de.vFatorIncidenciaDiferidaCofins;
    para->vVlrTotalAproxTributos = de.vVlrTotalAproxTributos;
    para->vVlrAproxTributosFederais = de.vVlrAproxTributosFederais;
    para->vVlrAproxTributosRegionais = de.vVlrAproxTributosRegionais;
    para->ulNumeroItem = de.ulNumeroItem;
    para->ulPonteiroProdutoServicoChave = de.ulPonteiroProdutoServicoChave;
    para->ulPonteiroTalvoNaturezaReceita = de.ulPonteiroTalvoNaturezaReceita;
    para->ulPonteiroTalvoContaContabilSPED = de.ulPonteiroTalvoContaContabilSPED;
    para->ulPonteiroTabelaPreco = de.ulPonteiroTabelaPreco;
    para->ulPonteiroKit = de.ulPonteiroKit;
    para->usCodigoTipoItem = de.usCodigoTipoItem;
    para->usPonteiroTalvoCFOP = de.usPonteiroTalvoCFOP;
    para->usCSTPIS = de.usCSTPIS;
    para->usCstDiferidaPis = de.usCstDiferidaPis;
    para->usCSTCOFINS = de.usCSTCOFINS;
    para->usCstDiferidaCofins = de.usCstDiferidaCofins;
    // The texts go through CopiaCampo, which takes the destination first, whereas the functions of
    // this file take the source first. Swapping the arguments by habit would reverse the copy.
    CopiaCampo(para->szCodigoAliquota, de.szCodigoAliquota);
    CopiaCampo(para->szCodigoSituacaoTributaria, de.szCodigoSituacaoTributaria);
    CopiaCampo(para->szCodigoCSOSN, de.szCodigoCSOSN);
    CopiaCampo(para->szCodigoTributacaoSaidaIPI, de.szCodigoTributacaoSaidaIPI);
    CopiaCampo(para->szCodigoCFOP, de.szCodigoCFOP);
    para->cTipoAliquota = de.cTipoAliquota;
    para->cSituacaoItem = de.cSituacaoItem;
    para->cTipoDescontoDigitado = de.cTipoDescontoDigitado;
    para->cTipoProdutoServico = de.cTipoProdutoServico;
    para->cCasasDecimaisValorUnitario = de.cCasasDecimaisValorUnitario;
    para->cIndicadorIAT = de.cIndicadorIAT;
    para->cSituacaoTributaria = de.cSituacaoTributaria;
    para->cPonteiroTalvoSituacaoTributaria = de.cPonteiroTalvoSituacaoTributaria;
    para->cPonteiroTalvoCSOSN = de.cPonteiroTalvoCSOSN;
}

// Shared by the lots of receipt items and of PVDAV items, so it is instantiated for four record
// types. A field added here must exist under the same name in all four, or the build fails.
void CopiaLote(const auto& de, auto* para) {
    para->vPIUnitario = de.vPIUnitario;
    para->ulPonteiroLocalArmazenagem = de.ulPonteiroLocalArmazenagem;
    para->ulPonteiroLoteES = de.ulPonteiroLoteES;
    para->ulPonteiroVolumeES = de.ulPonteiroVolumeES;
    para->ulPonteiroForLote = de.ulPonteiroForLote;
    para->ulPonteiroTalvoControleFCI = de.ulPonteiroTalvoControleFCI;
    para->cTipoProducao = de.cTipoProducao;
    para->ucConteudoImportado = de.ucConteudoImportado;
}

// The discount and surcharge of the payment condition travel beside vVlrTotalAPagar, and the three
// are not reconciled with vVlrAPagar here.
void CopiaPagamento(const auto& de, auto* para) {
    para->vVlrAPagar = de.vVlrAPagar;
    para->vVlrDescontoCondPagamento = de.vVlrDescontoCondPagamento;
    para->vVlrAcrescimoCondPagamento = de.vVlrAcrescimoCondPagamento;
    para->vVlrTotalAPagar = de.vVlrTotalAPagar;
    para->ulPonteiroCondicaoPagamento = de.ulPonteiroCondicaoPagamento;
}

// Differs from CopiaParcelaPVDAV by vVlrRecebido, which only this list carries. A change to the
// fields they have in common usually has to be made in both.
void CopiaParcelaCupom(const auto& de, auto* para) {
    para->vVlrRecebido = de.vVlrRecebido;
    para->vVlrParcela = de.vVlrParcela;
    para->ulDataVencimento = de.ulDataVencimento;
    para->ulNroParcela = de.ulNroParcela;
}

// Entry, cancellation and TEF indicators are carried both ways, so a cancelled payment keeps its
// mark through a round trip and is not filtered out here.
void CopiaFormaPagamento(const auto& de, auto* para) {
    para->vVlrAPagar = de.vVlrAPagar;
    para->vVlrPago = de.vVlrPago;
    para->ulPonteiroFormaPagamento = de.ulPonteiroFormaPagamento;
    para->cTipoPagamento = de.cTipoPagamento;
    para->cIndicadorEntrada = de.cIndicadorEntrada;
    para->cPagamentoCancelado = de.cPagamentoCancelado;
    para->cFlagModuloTef = de.cFlagModuloTef;
}

// The index is copied as it stands, with no range check and no change of base. It stays meaningful
// only while the caller keeps the installments in the order it was counted in.
void CopiaIndiceParcela(const auto& de, auto* para) {
    para->vVlrRecebidoParcela = de.vVlrRecebidoParcela;
    para->ulIndiceParcela = de.ulIndiceParcela;
}

// cFlagModuloTef is also part of CopiaFormaPagamento. The two values are copied independently and
// nothing here compares them, so code that changes one has to take care of the other.
void CopiaTEF(const auto& de, auto* para) {
    para->vValorTotal = de.vValorTotal;
    para->vValorOriginal = de.vValorOriginal;
    para->vValorTroco = de.vValorTroco;
    para->vValorDesconto = de.vValorDesconto;
    para->lNumeroIdentificacao = de.lNumeroIdentificacao;
    para->ulDataComprovante = de.ulDataComprovante;
    para->ulHoraComprovante = de.ulHoraComprovante;
    para->ulDataPreDatado = de.ulDataPreDatado;
    CopiaCampo(para->szRedeAdquirente, de.szRedeAdquirente);
    CopiaCampo(para->szNSU, de.szNSU);
    CopiaCampo(para->szCodigoAutenticacao, de.szCodigoAutenticacao);
    CopiaCampo(para->szCodigoAutorizacao, de.szCodigoAutorizacao);
    CopiaCampo(para->szCodigoControle, de.szCodigoControle);
    CopiaCampo(para->szNomeCartaoAdministradora, de.szNomeCartaoAdministradora);
    para->cQuantidadeParcelas = de.cQuantidadeParcelas;
    para->cComando = de.cComando;
    para->cInterfaceTEF = de.cInterfaceTEF;
    para->cTipoTransacao = de.cTipoTransacao;
    para->cTipoFinanciamento = de.cTipoFinanciamento;
    para->cTipoOperacaoPayGo = de.cTipoOperacaoPayGo;
    para->cTipoCartaoPayGo = de.cTipoCartaoPayGo;
    para->cTipoFinanciamentoPayGo = de.cTipoFinanciamentoPayGo;
    para->cSituacaoTEF = de.cSituacaoTEF;
    para->cFlagModuloTef = de.cFlagModuloTef;
}

// cRetirado and the date and hour of the withdrawal go both ways, but cRetiradoBaseCentral is not
// in this list: it is handed out by RegToPs and not accepted by PsToReg.
void CopiaCheque(const auto& de, auto* para) {
    para->vVlrRecebido = de.vVlrRecebido;
    para->ulNumeroSerie = de.ulNumeroSerie;
    para->ulDataEmissao = de.ulDataEmissao;
    para->ulDataVencimento = de.ulDataVencimento;
    para->ulPonteiroUsuario = de.ulPonteiroUsuario;
    para->ulDataRetirada = de.ulDataRetirada;
    para->ulHoraRetirada = de.ulHoraRetirada;
    para->usDDDTelefone = de.usDDDTelefone;
    CopiaCampo(para->szCodigoBanco, de.szCodigoBanco);
    CopiaCampo(para->szNumeroAgencia, de.szNumeroAgencia);
    CopiaCampo(para->szNumeroConta, de.szNumeroConta);
    CopiaCampo(para->szNumeroCheque, de.szNumeroCheque);
    CopiaCampo(para->szCpfCnpj, de.szCpfCnpj);
    CopiaCampo(para->szTelefone, de.szTelefone);
    CopiaCampo(para->szDigitoAgencia, de.szDigitoAgencia);
    CopiaCampo(para->szDigitoConta, de.szDigitoConta);
    para->cTipoPessoa = de.cTipoPessoa;
    para->cRetirado = de.cRetirado;
}

// Shared by the customer data of receipts and of PVDAVs, four record types in all, so a field
// placed here has to exist in each of them.
void CopiaCliente(const auto& de, auto* para) {
    para->ulNumero = de.ulNumero;
    CopiaCampo(para->szCpfCnpj, de.szCpfCnpj);
    CopiaCampo(para->szUF, de.szUF);
    para->cTipoPessoa = de.cTipoPessoa;
    para->cExterior = de.cExterior;
}

void CopiaNotaFiscal(const auto& de, auto* para) {
    para->ulChaveCompostaIntegracao = de.ulChaveCompostaIntegracao;
}

// ulIndiceItem is taken over unchanged, so it depends on the caller keeping the item order that
// the index refers to.
void CopiaEspelho(const auto& de, auto* para) {
    para->ulIndiceItem = de.ulIndiceItem;
    para->cTipoMovimentacao = de.cTipoMovimentacao;
}

// cIntegradoBaseCentral stays out of this list because PsToReg works it out from baseLocal instead
// of taking it from the interface record.
void CopiaMovimentoCaixa(const auto& de, auto* para) {
    para->vVlrAcumulado = de.vVlrAcumulado;
    para->ulPonteiroECF = de.ulPonteiroECF;
    para->ulData = de.ulData;
    para->cTipo = de.cTipo;
}

// The sequence number, the grouping key and the pointers and emission dates of the CF and CNF are
// not in this list; RegToPs adds them on the way out. The COO numbers of both, by contrast, are
// here and can be set through the interface record.
void CopiaPVDAV(const auto& de, auto* para) {
    para->vVlrDescontoEspecial = de.vVlrDescontoEspecial;
    para->vDescontoEspecialDigitado = de.vDescontoEspecialDigitado;
    para->vVlrDescontoCondicaoPgto = de.vVlrDescontoCondicaoPgto;
    para->vVlrAcrescimosCondicaoPagto = de.vVlrAcrescimosCondicaoPagto;
    // The receipt spells its counterpart vVlrTotalDescontosItens, so the two header lists cannot
    // be merged as they stand, although many of their other fields share names.
    para->vVlrTotalDescontoItens = de.vVlrTotalDescontoItens;
    para->vVlrTotalItens = de.vVlrTotalItens;
    para->vQtdTotalItens = de.vQtdTotalItens;
    para->vVlrTotalAPagar = de.vVlrTotalAPagar;
    para->ulPonteiroTabelaPrecoProduto = de.ulPonteiroTabelaPrecoProduto;
    para->ulPonteiroTabelaPrecoServico = de.ulPonteiroTabelaPrecoServico;
    para->ulPonteiroCliente = de.ulPonteiroCliente;
    para->ulPonteiroVendedor = de.ulPonteiroVendedor;
    para->ulPonteiroFilial = de.ulPonteiroFilial;
    para->ulPonteiroFormaPagto = de.ulPonteiroFormaPagto;
    para->ulPonteiroCondicaoPagto = de.ulPonteiroCondicaoPagto;
    para->ulPonteiroQuemGerou = de.ulPonteiroQuemGerou;
    para->ulMesAnoQuemGerou = de.ulMesAnoQuemGerou;
    para->ulNumeroCOOCF = de.ulNumeroCOOCF;
    para->ulNumeroCOOCNF = de.ulNumeroCOOCNF;
    para->cModuloQuemGerou = de.cModuloQuemGerou;
    para->cTipoPVDAV = de.cTipoPVDAV;
    para->cTipoDescontoDigitado = de.cTipoDescontoDigitado;
    para->cSituacao = de.cSituacao;
    para->cDescontoAutorizado = de.cDescontoAutorizado;
    para->ulNumeroFichaControleCaixa = de.ulNumeroFichaControleCaixa;
}

// As with receipt items, the values are taken as given. ulDataInclusao too comes from the
// interface record and is not stamped with the current date, so the caller must fill it before
// storing.
void CopiaItemPVDAV(const auto& de, auto* para) {
    para->vQuantidade = de.vQuantidade;
    para->vVlrUnitario = de.vVlrUnitario;
    para->vVlrDescontoUnitario = de.vVlrDescontoUnitario;
    para->vVlrUnitarioIPI = de.vVlrUnitarioIPI;
    para->vVlrTotalItem = de.vVlrTotalItem;
    para->vVlrTotalDesconto = de.vVlrTotalDesconto;
    para->vVlrTotalIPI = de.vVlrTotalIPI;
    para->vVlrFinalItem = de.vVlrFinalItem;
    para->vDescontoUnitarioDigitado = de.vDescontoUnitarioDigitado;
    para->vAliquota = de.vAliquota;
    para->ulPonteiroProdutoServicoChave = de.ulPonteiroProdutoServicoChave;
    para->ulPonteiroTabelaPreco = de.ulPonteiroTabelaPreco;
    para->ulDataInclusao = de.ulDataInclusao;
    para->cSituacaoItem = de.cSituacaoItem;
    para->cTipoDescontoDigitado = de.cTipoDescontoDigitado;
    para->cTipoProdutoServico = de.cTipoProdutoServico;
    para->cSituacaoTributaria = de.cSituacaoTributaria;
}

// Beyond the amounts it has in common with CopiaItemPVDAV, this list carries the two shares of the
// kit discount. It has no item situation, typed discount, price table or inclusion date, so a
// component's cancellation cannot be read from these fields alone.
void CopiaComposicao(const auto& de, auto* para) {
    para->vQuantidade = de.vQuantidade;
    para->vVlrUnitario = de.vVlrUnitario;
    para->vVlrDescontoUnitario = de.vVlrDescontoUnitario;
    para->vVlrRateadoDescontoEmRazaoDoKit = de.vVlrRateadoDescontoEmRazaoDoKit;
    para->vVlrRateadoDescontoUnitarioNoKit = de.vVlrRateadoDescontoUnitarioNoKit;
    para->vVlrUnitarioIPI = de.vVlrUnitarioIPI;
    para->vVlrTotalItem = de.vVlrTotalItem;
    para->vVlrTotalDesconto = de.vVlrTotalDesconto;
    para->vVlrTotalIPI = de.vVlrTotalIPI;
    para->vVlrFinalItem = de.vVlrFinalItem;
    para->vAliquota = de.vAliquota;
    para->ulPonteiroProdutoServicoChave = de.ulPonteiroProdutoServicoChave;
    para->cTipoProdutoServico = de.cTipoProdutoServico;
    para->cSituacaoTributaria = de.cSituacaoTributaria;
}

// Holds no received amount, unlike the installment list of the receipt.
void CopiaParcelaPVDAV(const auto& de, auto* para) {
    para->vVlrParcela = de.vVlrParcela;
    para->ulDataVencimento = de.ulDataVencimento;
    para->ulNroParcela = de.ulNroParcela;
}

// Vehicle texts and equipment pointers are copied whatever ucTipoItemConserto says. Fields that do
// not apply to the kind of item are neither cleared nor rejected.
void CopiaInfoOS(const auto& de, auto* para) {
    para->ulChaveCompostaSubstituido = de.ulChaveCompostaSubstituido;
    para->ulPonteiroEquipamento = de.ulPonteiroEquipamento;
    para->ulPonteiroProdutoChave = de.ulPonteiroProdutoChave;
    para->ulPonteiroMarca = de.ulPonteiroMarca;
    para->ulPonteiroModelo = de.ulPonteiroModelo;
    para->usAno = de.usAno;
    para->ucTipoItemConserto = de.ucTipoItemConserto;
    CopiaCampo(para->szNumeroSerie, de.szNumeroSerie);
    CopiaCampo(para->szPlaca, de.szPlaca);
    CopiaCampo(para->szRenavam, de.szRenavam);
}

// The date, hour and user of the change come from the interface record. Unlike the save time of
// the PVDAV itself, they are not read from the clock, so storing an old entry again keeps its
// original moment.
void CopiaLog(const auto& de, auto* para) {
    para->vQuantidade = de.vQuantidade;
    para->vVlrUnitario = de.vVlrUnitario;
    para->vVlrDescontoUnitario = de.vVlrDescontoUnitario;
    para->vVlrFinalItem = de.vVlrFinalItem;
    para->vAliquota = de.vAliquota;
    para->ulPonteiroProdutoServicoChave = de.ulPonteiroProdutoServicoChave;
    para->ulPonteiroUsuario = de.ulPonteiroUsuario;
    para->ulDataAlteracao = de.ulDataAlteracao;
    para->ulHoraAlteracao = de.ulHoraAlteracao;
    para->cSituacaoItem = de.cSituacaoItem;
    para->cTipoProdutoServico = de.cTipoProdutoServico;
    para->cSituacaoTributaria = de.cSituacaoTributaria;
    para->cTipoAlteracao = de.cTipoAlteracao;
}

// Here the fiscal, accounting, financial and stock flags are in the shared list, so PsToReg
// accepts them from the interface record. In the receipt the same four are only handed out. Only
// cIntegradoBaseCentral is kept apart, since storing derives it.
void CopiaMapaResumo(const auto& de, auto* para) {
    para->vVendaBruta = de.vVendaBruta;
    para->vVendaLiquida = de.vVendaLiquida;
    para->vTotalizadorGeral = de.vTotalizadorGeral;
    para->vTotalizadorIsencaoICMS = de.vTotalizadorIsencaoICMS;
    para->vTotalizadorIsencaoISSQN = de.vTotalizadorIsencaoISSQN;
    para->vTotalizadorNaoIncidenciaICMS = de.vTotalizadorNaoIncidenciaICMS;
    para->vTotalizadorNaoIncidenciaISSQN = de.vTotalizadorNaoIncidenciaISSQN;
    para->vTotalizadorSubstituicaoICMS = de.vTotalizadorSubstituicaoICMS;
    para->vTotalizadorSubstituicaoISSQN = de.vTotalizadorSubstituicaoISSQN;
    para->vTotalizadorDescontoICMS = de.vTotalizadorDescontoICMS;
    para->vTotalizadorDescontoISSQN = de.vTotalizadorDescontoISSQN;
    para->vTotalizadorDescontoNF = de.vTotalizadorDescontoNF;
    para->vTotalizadorAcrescimoICMS = de.vTotalizadorAcrescimoICMS;
    para->vTotalizadorAcrescimoISSQN = de.vTotalizadorAcrescimoISSQN;
    para->vTotalizadorAcrescimoNF = de.vTotalizadorAcrescimoNF;
    para->vTotalizadorCancelamentoICMS = de.vTotalizadorCancelamentoICMS;
    para->vTotalizadorCancelamentoISSQN = de.vTotalizadorCancelamentoISSQN;
    para->vTotalizadorCancelamentoNF = de.vTotalizadorCancelamentoNF;
    para->ulChaveCompostaIntegracao = de.ulChaveCompostaIntegracao;
    para->ulPonteiroECF = de.ulPonteiroECF;
    para->ulPonteiroFilial = de.ulPonteiroFilial;
    para->ulDataMovimentacao = de.ulDataMovimentacao;
    para->ulDataEmissao = de.ulDataEmissao;
    para->ulHoraEmissao = de.ulHoraEmissao;
    para->ulCRO = de.ulCRO;
    para->ulCRZ = de.ulCRZ;
    para->ulCOOReducaoZ = de.ulCOOReducaoZ;
    para->ulCOOInicial = de.ulCOOInicial;
    para->ulCOOFinal = de.ulCOOFinal;
    para->cModoReducao = de.cModoReducao;
    para->cOrigem = de.cOrigem;
    para->cIntegradoFiscal = de.cIntegradoFiscal;
    para->cIntegradoContabil = de.cIntegradoContabil;
    para->cIntegradoFinanceiro = de.cIntegradoFinanceiro;
    para->cIntegradoEstoque = de.cIntegradoEstoque;
}

// ucSequencia is copied, not assigned, so numbering the totalizers is up to the caller.
void CopiaTotalizador(const auto& de, auto* para) {
    para->vValor = de.vValor;
    para->vAliquota = de.vAliquota;
    para->ucSequencia = de.ucSequencia;
    para->ucTipo = de.ucTipo;
    CopiaCampo(para->szDescricao, de.szDescricao);
}

void CopiaContador(const auto& de, auto* para) {
    para->ulValor = de.ulValor;
    para->ucTipo = de.ucTipo;
}

}  // namespace

// The register is replaced as a whole. Anything to be kept from an earlier version of the receipt,
// such as its integration flags, has to be put back after this call.
void PsToReg(const _REG_CF_CUPOMPS& ps, bool baseLocal, REG_CF_CUPOM* reg) {
    *reg = {};
    CopiaCupom(ps, reg);
    // Each conversion stamps the present moment, and whatever save date and hour the interface
    // record holds is ignored. Converting the same receipt twice can therefore give registers that
    // differ in these two fields.
    CarimbaGravacao(reg);
    // The flag is the inverse of the argument: baseLocal true stores 0, meaning still to be
    // integrated, and false stores 1. The value in the interface record plays no part.
    reg->cIntegradoBaseCentral = !baseLocal;
}

void RegToPs(const REG_CF_CUPOM& reg, _REG_CF_CUPOMPS* ps) {
    *ps = {};
    CopiaCupom(reg, ps);
    // Hands out the stored stamp, not the current time, so reading a receipt shows when it was
    // last converted for storage.
    ps->ulDataGravacao = reg.ulDataGravacao;
    ps->ulHoraGravacao = reg.ulHoraGravacao;
    ps->cIntegradoBaseCentral = reg.cIntegradoBaseCentral;
    // PsToReg has no counterpart for these four. A receipt read with cIntegradoFiscal set and
    // passed back through PsToReg loses the mark unless the caller sets it again in the register.
    ps->cIntegradoFiscal = reg.cIntegradoFiscal;
    ps->cIntegradoContabil = reg.cIntegradoContabil;
    ps->cIntegradoFinanceiro = reg.cIntegradoFinanceiro;
    ps->cIntegradoEstoque = reg.cIntegradoEstoque;
}

void PsToReg(const _REG_CF_CUPOM_ITEMPS& ps, REG_CF_CUPOM_ITEM* reg) {
    *reg = {};
    CopiaItemCupom(ps, reg);
}

void RegToPs(const REG_CF_CUPOM_ITEM& reg, _REG_CF_CUPOM_ITEMPS* ps) {
    *ps = {};
    CopiaItemCupom(reg, ps);
    // Outward only: an item converted back through PsToReg returns with this flag at its initial
    // value.
    ps->cIntegradoEstoque = reg.cIntegradoEstoque;
}

void PsToReg(const _REG_CF_CUPOM_ITEM_LOTEPS& ps, REG_CF_CUPOM_ITEM_LOTE* reg) {
    *reg = {};
    CopiaLote(ps, reg);
}

void RegToPs(const REG_CF_CUPOM_ITEM_LOTE& reg, _REG_CF_CUPOM_ITEM_LOTEPS* ps) {
    *ps = {};
    CopiaLote(reg, ps);
}

void PsToReg(const _REG_CF_CUPOM_PAGAMENTOPS& ps, REG_CF_CUPOM_PAGAMENTO* reg) {
    *reg = {};
    CopiaPagamento(ps, reg);
}

void RegToPs(const REG_CF_CUPOM_PAGAMENTO& reg, _REG_CF_CUPOM_PAGAMENTOPS* ps) {
    *ps = {};
    CopiaPagamento(reg, ps);
}

void PsToReg(const _REG_CF_CUPOM_PARCELAPS& ps, REG_CF_CUPOM_PARCELA* reg) {
    *reg = {};
    CopiaParcelaCupom(ps, reg);
}

void RegToPs(const REG_CF_CUPOM_PARCELA& reg, _REG_CF_CUPOM_PARCELAPS* ps) {
    *ps = {};
    CopiaParcelaCupom(reg, ps);
}

void PsToReg(const _REG_CF_CUPOM_FORMA_PAGAMENTOPS& ps, REG_CF_CUPOM_FORMA_PAGAMENTO* reg) {
    *reg = {};
    CopiaFormaPagamento(ps, reg);
}

void RegToPs(const REG_CF_CUPOM_FORMA_PAGAMENTO& reg, _REG_CF_CUPOM_FORMA_PAGAMENTOPS* ps) {
    *ps = {};
    CopiaFormaPagamento(reg, ps);
}

void PsToReg(const _REG_CF_CUPOM_INDICE_PARCELA_PAGTOPS& ps, REG_CF_CUPOM_INDICE_PARCELA_PAGTO* reg) {
    *reg = {};
    CopiaIndiceParcela(ps, reg);
}

void RegToPs(const REG_CF_CUPOM_INDICE_PARCELA_PAGTO& reg, _REG_CF_CUPOM_INDICE_PARCELA_PAGTOPS* ps) {
    *ps = {};
    CopiaIndiceParcela(reg, ps);
}

void PsToReg(const _REG_CF_CUPOM_TEFPS& ps, REG_CF_CUPOM_TEF* reg) {
    *reg = {};
    CopiaTEF(ps, reg);
}

void RegToPs(const REG_CF_CUPOM_TEF& reg, _REG_CF_CUPOM_TEFPS* ps) {
    *ps = {};
    CopiaTEF(reg, ps);
}

void PsToReg(const _REG_CF_CUPOM_CHEQUEPS& ps, REG_CF_CUPOM_CHEQUE* reg) {
    *reg = {};
    CopiaCheque(ps, reg);
}

void RegToPs(const REG_CF_CUPOM_CHEQUE& reg, _REG_CF_CUPOM_CHEQUEPS* ps) {
    *ps = {};
    CopiaCheque(reg, ps);
    // Only the register supplies this mark. A change made to it in the interface record does not
    // reach storage through PsToReg.
    ps->cRetiradoBaseCentral = reg.cRetiradoBaseCentral;
}

void PsToReg(const _REG_CF_CUPOM_DADOS_CLIENTEPS& ps, REG_CF_CUPOM_DADOS_CLIENTE* reg) {
    *reg = {};
    CopiaCliente(ps, reg);
}

void RegToPs(const REG_CF_CUPOM_DADOS_CLIENTE& reg, _REG_CF_CUPOM_DADOS_CLIENTEPS* ps) {
    *ps = {};
    CopiaCliente(reg, ps);
}

void PsToReg(const _REG_CF_CUPOM_NOTA_FISCALPS& ps, REG_CF_CUPOM_NOTA_FISCAL* reg) {
    *reg = {};
    CopiaNotaFiscal(ps, reg);
}

void RegToPs(const REG_CF_CUPOM_NOTA_FISCAL& reg, _REG_CF_CUPOM_NOTA_FISCALPS* ps) {
    *ps = {};
    CopiaNotaFiscal(reg, ps);
}

void PsToReg(const _REG_CF_CUPOM_ESPELHOPS& ps, REG_CF_CUPOM_ESPELHO* reg) {
    *reg = {};
    CopiaEspelho(ps, reg);
}

void RegToPs(const REG_CF_CUPOM_ESPELHO& reg, _REG_CF_CUPOM_ESPELHOPS* ps) {
    *ps = {};
    CopiaEspelho(reg, ps);
}

void PsToReg(const _REG_CF_CUPOM_MOVIMENTO_CAIXAPS& ps, bool baseLocal, REG_CF_CUPOM_MOVIMENTO_CAIXA* reg) {
    *reg = {};
    CopiaMovimentoCaixa(ps, reg);
    // Same rule as for the receipt: a movement recorded in the local base gets 0, one recorded
    // elsewhere gets 1.
    reg->cIntegradoBaseCentral = !baseLocal;
}

void RegToPs(const REG_CF_CUPOM_MOVIMENTO_CAIXA& reg, _REG_CF_CUPOM_MOVIMENTO_CAIXAPS* ps) {
    *ps = {};
    CopiaMovimentoCaixa(reg, ps);
    ps->cIntegradoBaseCentral = reg.cIntegradoBaseCentral;
}

void PsToReg(const _REG_CF_PVDAVPS& ps, REG_CF_PVDAV* reg) {
    *reg = {};
    CopiaPVDAV(ps, reg);
    // The PVDAV gets the same stamp as the receipt, but it takes no baseLocal and no central base
    // flag is set here.
    CarimbaGravacao(reg);
}

void RegToPs(const REG_CF_PVDAV& reg, _REG_CF_PVDAVPS* ps) {
    *ps = {};
    CopiaPVDAV(reg, ps);
    // These six links and dates have no way back through PsToReg. Code that rewrites a stored
    // PVDAV from its interface record must carry them over from the old register itself, or the
    // document loses its number, its group and its ties to the CF and CNF.
    ps->lNumeroSequencial = reg.lNumeroSequencial;
    ps->ulChaveAgrupadorPVDAV = reg.ulChaveAgrupadorPVDAV;
    ps->ulPonteiroCF = reg.ulPonteiroCF;
    ps->ulPonteiroCNF = reg.ulPonteiroCNF;
    ps->ulDataEmissaoCF = reg.ulDataEmissaoCF;
    ps->ulDataEmissaoCNF = reg.ulDataEmissaoCNF;
    ps->ulDataGravacao = reg.ulDataGravacao;
    ps->ulHoraGravacao = reg.ulHoraGravacao;
}

void PsToReg(const _REG_CF_PVDAV_DADOS_CLIENTEPS& ps, REG_CF_PVDAV_DADOS_CLIENTE* reg) {
    *reg = {};
    CopiaCliente(ps, reg);
}

void RegToPs(const REG_CF_PVDAV_DADOS_CLIENTE& reg, _REG_CF_PVDAV_DADOS_CLIENTEPS* ps) {
    *ps = {};
    CopiaCliente(reg, ps);
}

void PsToReg(const _REG_CF_PVDAV_ITEMPS& ps, REG_CF_PVDAV_ITEM* reg) {
    *reg = {};
    CopiaItemPVDAV(ps, reg);
}

void RegToPs(const REG_CF_PVDAV_ITEM& reg, _REG_CF_PVDAV_ITEMPS* ps) {
    *ps = {};
    CopiaItemPVDAV(reg, ps);
}

void PsToReg(const _REG_CF_PVDAV_ITEM_COMPOSICAOPS& ps, REG_CF_PVDAV_ITEM_COMPOSICAO* reg) {
    *reg = {};
    CopiaComposicao(ps, reg);
}

void RegToPs(const REG_CF_PVDAV_ITEM_COMPOSICAO& reg, _REG_CF_PVDAV_ITEM_COMPOSICAOPS* ps) {
    *ps = {};
    CopiaComposicao(reg, ps);
}

void PsToReg(const _REG_CF_PVDAV_ITEM_LOTEPS& ps, REG_CF_PVDAV_ITEM_LOTE* reg) {
    *reg = {};
    CopiaLote(ps, reg);
}

void RegToPs(const REG_CF_PVDAV_ITEM_LOTE& reg, _REG_CF_PVDAV_ITEM_LOTEPS* ps) {
    *ps = {};
    CopiaLote(reg, ps);
}

void PsToReg(const _REG_CF_PVDAV_PARCELAPS& ps, REG_CF_PVDAV_PARCELA* reg) {
    *reg = {};
    CopiaParcelaPVDAV(ps, reg);
}

void RegToPs(const REG_CF_PVDAV_PARCELA& reg, _REG_CF_PVDAV_PARCELAPS* ps) {
    *ps = {};
    CopiaParcelaPVDAV(reg, ps);
}

void PsToReg(const _REG_CF_PVDAV_INFOOSPS& ps, REG_CF_PVDAV_INFOOS* reg) {
    *reg = {};
    CopiaInfoOS(ps, reg);
}

void RegToPs(const REG_CF_PVDAV_INFOOS& reg, _REG_CF_PVDAV_INFOOSPS* ps) {
    *ps = {};
    CopiaInfoOS(reg, ps);
}

void PsToReg(const _REG_CF_PVDAV_LOGPS& ps, REG_CF_PVDAV_LOG* reg) {
    *reg = {};
    CopiaLog(ps, reg);
}

void RegToPs(const REG_CF_PVDAV_LOG& reg, _REG_CF_PVDAV_LOGPS* ps) {
    *ps = {};
    CopiaLog(reg, ps);
}

void PsToReg(const _REG_CF_MAPA_RESUMOPS& ps, bool baseLocal, REG_CF_MAPA_RESUMO* reg) {
    *reg = {};
    CopiaMapaResumo(ps, reg);
    // Both tests look at the register, so they must follow the copy; before it both fields would
    // be 0 and the copy would then overwrite the filled values. A missing first COO is replaced by
    // that of the Z reduction. If the reduction's COO is also 0, the field remains 0.
    if (reg->ulCOOInicial == 0)
        reg->ulCOOInicial = ps.ulCOOReducaoZ;
    // Tested apart from the first COO, so one can be filled without the other. With a reduction
    // COO of 512, a range of 0 and 0 becomes 512 to 512, while 480 and 0 becomes 480 to 512.
    if (reg->ulCOOFinal == 0)
        reg->ulCOOFinal = ps.ulCOOReducaoZ;
    // Set after the list and derived from the argument, as in the receipt, even though the other
    // integration flags of this record come from the interface.
    reg->cIntegradoBaseCentral = !baseLocal;
}

void RegToPs(const REG_CF_MAPA_RESUMO& reg, _REG_CF_MAPA_RESUMOPS* ps) {
    *ps = {};
    // A COO that PsToReg filled in comes out as the filled number, so the reader cannot tell it
    // from one that was supplied.
    CopiaMapaResumo(reg, ps);
    ps->cIntegradoBaseCentral = reg.cIntegradoBaseCentral;
}

void PsToReg(const _REG_CF_MAPA_RESUMO_TOTALIZADORPS& ps, REG_CF_MAPA_RESUMO_TOTALIZADOR* reg) {
    *reg = {};
    CopiaTotalizador(ps, reg);
}

void RegToPs(const REG_CF_MAPA_RESUMO_TOTALIZADOR& reg, _REG_CF_MAPA_RESUMO_TOTALIZADORPS* ps) {
    *ps = {};
    CopiaTotalizador(reg, ps);
}

void PsToReg(const _REG_CF_MAPA_RESUMO_CONTADORPS& ps, REG_CF_MAPA_RESUMO_CONTADOR* reg) {
    *reg = {};
    CopiaContador(ps, reg);
}

void RegToPs(const REG_CF_MAPA_RESUMO_CONTADOR& reg, _REG_CF_MAPA_RESUMO_CONTADORPS* ps) {
    *ps = {};
    CopiaContador(reg, ps);
}
