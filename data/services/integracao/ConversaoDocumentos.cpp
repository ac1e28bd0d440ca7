/*
 * Turns stored coupons, daily summaries and pre-sales into records in the ERP's form. The three
 * DadosToReg overloads are the way in: each assigns the plain fields first, then hangs texts and
 * child lists on the record, and the per-child functions follow the same order one level down.
 * ConverteFilhos carries the nesting, for example from coupon to payment to payment form to
 * cheque. Register keys go through CPonteirosTalvo, which swaps the local key for the ERP's. For
 * coupons and summaries a failed lookup ends the conversion with its HRESULT and a partly filled
 * record; pre-sales have no failure path, and a key that finds nothing there goes out as 0.
 */
#include "data/services/integracao/ConversaoDocumentos.h"

#include "base/Codigos.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/maparesumo/CFDadosMapaResumo.h"
#include "data/records/pvdav/CFDadosPVDAV.h"
#include "data/records/pvdav/SituacaoPVDAV.h"
#include "data/services/integracao/PonteirosTalvo.h"
#include "erp/records/CFDonoERP.h"

namespace {

// A child list. `converte` fills one zeroed record, and takes the translator when it needs one.
template <class D, class C, class R, class... A>
HRESULT ConverteFilhos(const CCFArray<D>& filhos, C& quantidade, R*& lista, HRESULT (*converte)(const D&, R&, A&...),
                       A&... ponteiros) {
    // The count and the list are set on the parent before a child is converted. If the second of
    // three children then fails, the parent already holds three records, the third still zeroed,
    // so whoever frees the parent can walk the full list.
    R* reg = AlocaListaERP(filhos.size(), quantidade, lista);
    // An empty list skips the loop, so reg is not dereferenced, whatever the allocation returned
    // for a size of 0.
    for (const D& filho : filhos)
        CF_RETORNA_SE_FALHA(converte(filho, *reg++, ponteiros...));
    return S_OK;
}

// The same for children that cannot fail.
template <class D, class C, class R>
void ConverteFilhos(const CCFArray<D>& filhos, C& quantidade, R*& lista, void (*converte)(const D&, R&)) {
    // Overload resolution picks this version by the converter's return type: one that returns void
    // lands here, one that returns HRESULT lands in the version above, where its result is
    // checked. Changing a converter's return type therefore changes what its callers must do with
    // the call.
    R* reg = AlocaListaERP(filhos.size(), quantidade, lista);
    for (const D& filho : filhos)
        converte(filho, *reg++);
}

// Coupons and pre-sales describe a batch alike.
template <class D, class R>
void ConverteLote(const D& lote, R& reg) {
    // Compiles for a batch type only if its data and its target record use these same names, so a
    // field renamed in one family has to be renamed in the other. No key is looked up, which is
    // why this returns nothing.
    const auto& de = lote.GetDados();
    reg = {.PIUnitario = de.vPIUnitario,
           .PonteiroControleFCI = de.ulPonteiroTalvoControleFCI,
           .PonteiroLocalArmazenagem = de.ulPonteiroLocalArmazenagem,
           .PonteiroLoteES = de.ulPonteiroLoteES,
           .PonteiroVolumeES = de.ulPonteiroVolumeES,
           .PonteiroForLote = de.ulPonteiroForLote,
           .TipoProducao = de.cTipoProducao,
           .ConteudoImportado = de.ucConteudoImportado};
}

// ---- Coupons

REG_DF_CUPOM_ITEM_V09 CamposDoItem(const _REG_CF_CUPOM_ITEMPS& de) {
    // Designated initialisers must follow the order in which the record declares its members, and
    // members not named here start empty. Those include the product and kit keys, the grades, the
    // code texts and the lists, which ConverteItem fills afterwards. Keys whose source field has
    // Talvo in its name go across without a lookup. An item in any situation other than Emitido is
    // marked as cancelled.
    return {.Quantidade = de.vQuantidade,
            .VlrUnitario = de.vVlrUnitario,
            .VlrUnitarioIPI = de.vVlrUnitarioIPI,
            .VlrDescontoUnitario = de.vVlrDescontoUnitario,
            .VlrAcrescimoUnitario = de.vVlrAcrescimoUnitario,
            .VlrTotalItem = de.vVlrTotalItem,
            .VlrTotalIPI = de.vVlrTotalIPI,
            .VlrTotalDesconto = de.vVlrTotalDesconto,
            .VlrTotalAcrescimo = de.vVlrTotalAcrescimo,
            .VlrDescontoRateio = de.vVlrDescontoRateio,
            .VlrAcrescimoRateio = de.vVlrAcrescimoRateio,
            .VlrFinalItem = de.vVlrFinalItem,
            .Aliquota = de.vAliquota,
            .VlrAliquota = de.vVlrAliquota,
            .VlrIPI = de.vVlrIPI,
            .VlrPis = de.vVlrPis,
            .VlrCofins = de.vVlrCofins,
            .FatorIncidenciaPis = de.vFatorIncidenciaPis,
            .FatorIncidenciaCofins = de.vFatorIncidenciaCofins,
            .FatorIncidenciaDiferidaPis = de.vFatorIncidenciaDiferidaPis,
            .FatorIncidenciaDiferidaCofins = de.vFatorIncidenciaDiferidaCofins,
            .NumeroItem = de.ulNumeroItem,
            .PonteiroNaturezaReceita = de.ulPonteiroTalvoNaturezaReceita,
            .PonteiroContaContabilSPED = de.ulPonteiroTalvoContaContabilSPED,
            .CodigoTipoItem = de.usCodigoTipoItem,
            .PonteiroCFOP = de.usPonteiroTalvoCFOP,
            .CSTPIS = de.usCSTPIS,
            .CstDiferidaPis = de.usCstDiferidaPis,
            .CSTCOFINS = de.usCSTCOFINS,
            .CstDiferidaCofins = de.usCstDiferidaCofins,
            .TipoAliquota = de.cTipoAliquota,
            .Cancelado = de.cSituacaoItem != SituacaoItem::Emitido,
            .TipoProdutoServico = de.cTipoProdutoServico,
            .CasasDecimaisValorUnitario = de.cCasasDecimaisValorUnitario,
            .IndicadorIAT = de.cIndicadorIAT,
            .SituacaoTributaria = de.cSituacaoTributaria,
            .PonteiroSituacaoTributaria = de.cPonteiroTalvoSituacaoTributaria,
            .PonteiroCSOSN = de.cPonteiroTalvoCSOSN,
            .IntegradoEstoque = de.cIntegradoEstoque};
}

// Works in four stages: plain fields, fixed-size codes, blocks (batches and complement), and last
// the two product lookups, which are the steps that can fail.
HRESULT ConverteItem(const CCFDadosCupomItem& item, REG_DF_CUPOM_ITEM_V09& reg, CPonteirosTalvo& ponteiros) {
    const auto& de = item.GetDados();
    // Replaces the whole record, so it has to come first: run after the lists are hung, it would
    // wipe their pointers and lose the blocks.
    reg = CamposDoItem(de);
    CopiaCampo(reg.CodigoAliquota, de.szCodigoAliquota);
    CopiaCampo(reg.CodigoSituacaoTributaria, de.szCodigoSituacaoTributaria);
    CopiaCampo(reg.CodigoCSOSN, de.szCodigoCSOSN);
    CopiaCampo(reg.CodigoTributacaoSaidaIPI, de.szCodigoTributacaoSaidaIPI);
    CopiaCampo(reg.CodigoCFOP, de.szCodigoCFOP);
    ConverteFilhos(item.GetRefListaLote(), reg.QuantidadeLotes, reg.ListaLotes,
                   ConverteLote<CCFDadosCupomItemLote, REG_DF_CUPOM_ITEM_LOTE_V09>);
    DefineTextoERP(item.GetComplemento(), reg.QtdBytesComplemento, reg.Complemento);
    // One local key stands for one variant of a product, so the translation has two outputs: the
    // product's key and its three-part grade. By now the batches and the complement hang on reg,
    // and a failure leaves them there.
    CF_RETORNA_SE_FALHA(
        ponteiros.LeTalvoProdutoServico(de.ulPonteiroProdutoServicoChave, reg.PonteiroProdutoServico, reg.Grade));
    // A kit key of 0 causes no read and returns S_OK, so it does not stop the coupon.
    return ponteiros.LeTalvoProdutoServico(de.ulPonteiroKit, reg.PonteiroKit, reg.GradeKit);
}

// Both fields are plain values, so an instalment has nothing hanging on it that would need
// freeing.
void ConverteParcela(const CCFDadosCupomParcela& parcela, REG_DF_CUPOM_PARCELA_V09& reg) {
    reg = {.VlrParcela = parcela.GetVlrParcela(), .DataVencimento = parcela.GetDataVencimento()};
}

// A payment form holds a list of these, each an amount received against one instalment index, so
// one form can be spread over several instalments.
void ConverteIndice(const CCFDadosCupomIndiceParcelaPagto& indice, REG_DF_CUPOM_INDICE_PARCELA_PAGTO_V09& reg) {
    reg = {.VlrRecebidoParcela = indice.GetVlrRecebidoParcela(), .IndiceParcela = indice.GetIndiceParcela()};
}

// Everything fits in the record itself, numbers by assignment and texts as fixed-size codes. No
// block is attached, unlike in ConverteCheque.
void ConverteTEF(const CCFDadosCupomTEF& tef, REG_DF_CUPOM_TEF_V09& reg) {
    const auto& de = tef.GetDados();
    reg = {.ValorTotal = de.vValorTotal,
           .ValorOriginal = de.vValorOriginal,
           .ValorTroco = de.vValorTroco,
           .ValorDesconto = de.vValorDesconto,
           .DataComprovante = de.ulDataComprovante,
           .HoraComprovante = de.ulHoraComprovante,
           .DataPreDatado = de.ulDataPreDatado,
           .QuantidadeParcelas = de.cQuantidadeParcelas,
           .Comando = de.cComando,
           .TipoTransacao = de.cTipoTransacao,
           .TipoFinanciamento = de.cTipoFinanciamento,
           .SituacaoTEF = de.cSituacaoTEF};
    // The codes are copied after the assignment above, since that assignment clears the members it
    // does not name.
    CopiaCampo(reg.RedeAdquirente, de.szRedeAdquirente);
    CopiaCampo(reg.NSU, de.szNSU);
    CopiaCampo(reg.CodigoAutenticacao, de.szCodigoAutenticacao);
    CopiaCampo(reg.CodigoAutorizacao, de.szCodigoAutorizacao);
    CopiaCampo(reg.CodigoControle, de.szCodigoControle);
    CopiaCampo(reg.NomeCartaoAdministradora, de.szNomeCartaoAdministradora);
}

void ConverteCheque(const CCFDadosCupomCheque& cheque, REG_DF_CUPOM_CHEQUE_V09& reg) {
    const auto& de = cheque.GetDados();
    reg = {.VlrRecebido = de.vVlrRecebido,
           .NumeroSerie = de.ulNumeroSerie,
           .DataEmissao = de.ulDataEmissao,
           .DataVencimento = de.ulDataVencimento,
           .DDDTelefone = de.usDDDTelefone,
           .TipoPessoa = de.cTipoPessoa};
    CopiaCampo(reg.CodigoBanco, de.szCodigoBanco);
    CopiaCampo(reg.NumeroAgencia, de.szNumeroAgencia);
    CopiaCampo(reg.NumeroConta, de.szNumeroConta);
    CopiaCampo(reg.NumeroCheque, de.szNumeroCheque);
    CopiaCampo(reg.CpfCnpj, de.szCpfCnpj);
    CopiaCampo(reg.Telefone, de.szTelefone);
    CopiaCampo(reg.DigitoAgencia, de.szDigitoAgencia);
    CopiaCampo(reg.DigitoConta, de.szDigitoConta);
    // These three texts travel as a byte count plus a separate text, not as fixed-size fields.
    // They too must follow the assignment to reg, which would otherwise drop what they attach.
    DefineTextoERP(cheque.GetMensagem(), reg.QtdBytesMensagem, reg.Mensagem);
    DefineTextoERP(cheque.GetNomeTitular(), reg.QtdBytesTitular, reg.NomeTitular);
    DefineTextoERP(cheque.GetNomeFavorecido(), reg.QtdBytesFavorecido, reg.NomeFavorecido);
}

HRESULT ConverteForma(const CCFDadosCupomFormaPagamento& forma, REG_DF_CUPOM_FORMA_PAGAMENTO_V09& reg,
                      CPonteirosTalvo& ponteiros) {
    const auto& de = forma.GetDados();
    reg = {.VlrAPagar = de.vVlrAPagar,
           .VlrPago = de.vVlrPago,
           .TipoPagamento = de.cTipoPagamento,
           .IndicadorEntrada = de.cIndicadorEntrada,
           .PagamentoCancelado = de.cPagamentoCancelado};
    // The three lists use converters without a failure path, so the one result to report is that
    // of the lookup at the end.
    ConverteFilhos(forma.GetRefListaIndiceParcela(), reg.QuantidadeIndices, reg.ListaIndices, ConverteIndice);
    ConverteFilhos(forma.GetRefListaDadosTEF(), reg.QuantidadeTEF, reg.ListaTEF, ConverteTEF);
    ConverteFilhos(forma.GetRefListaDadosCheque(), reg.QuantidadeCheques, reg.ListaCheques, ConverteCheque);
    // A form key of 0 gives 0 and S_OK. A failed read makes ConverteFilhos stop at this form, and
    // ConvertePagamento passes the result up to the coupon.
    return ponteiros.LeTalvoFormaPagto(de.ulPonteiroFormaPagamento, reg.PonteiroFormaPagto);
}

HRESULT ConvertePagamento(const CCFDadosCupomPagamento& pagamento, REG_DF_CUPOM_PAGAMENTO_V09& reg,
                          CPonteirosTalvo& ponteiros) {
    const auto& de = pagamento.GetDados();
    reg = {.VlrDescontoCondPagamento = de.vVlrDescontoCondPagamento,
           .VlrAcrescimoCondPagamento = de.vVlrAcrescimoCondPagamento};
    // Looked up before the lists are allocated, so a failure here leaves no block hanging on this
    // payment.
    CF_RETORNA_SE_FALHA(ponteiros.LeTalvoCondicaoPagto(de.ulPonteiroCondicaoPagamento, reg.PonteiroCondicaoPagto));
    ConverteFilhos(pagamento.GetRefListaParcela(), reg.QuantidadeParcelas, reg.ListaParcelas, ConverteParcela);
    // The translator is handed down by reference to ConverteForma, which needs it for the key of
    // the payment form; instalments need no lookup and go through the void version.
    return ConverteFilhos(pagamento.GetRefListaFormaPagamento(), reg.QuantidadeFormas, reg.ListaFormas, ConverteForma,
                          ponteiros);
}

// This is the customer data held by the coupon itself, kept as a list. The key of the customer's
// register entry is translated separately, in TraduzCadastros.
void ConverteCliente(const CCFDadosCupomDadosCliente& cliente, REG_DF_CUPOM_DADOS_CLIENTE_V09& reg) {
    const auto& de = cliente.GetDados();
    reg = {.Numero = de.ulNumero, .TipoPessoa = de.cTipoPessoa, .Exterior = de.cExterior};
    CopiaCampo(reg.CpfCnpj, de.szCpfCnpj);
    CopiaCampo(reg.UF, de.szUF);
    DefineTextoERP(cliente.GetNomeCliente(), reg.QtdBytesNome, reg.Nome);
    DefineTextoERP(cliente.GetEnderecoCliente(), reg.QtdBytesEndereco, reg.Endereco);
    DefineTextoERP(cliente.GetBairroCliente(), reg.QtdBytesBairro, reg.Bairro);
    DefineTextoERP(cliente.GetComplementoCliente(), reg.QtdBytesComplemento, reg.Complemento);
    DefineTextoERP(cliente.GetMunicipioCliente(), reg.QtdBytesMunicipio, reg.Municipio);
}

// The first failed read ends the run, and the keys after it keep the 0 that DadosToReg gave them.
// A reference that the coupon leaves at 0 passes as success with a result of 0.
HRESULT TraduzCadastros(const _REG_CF_CUPOMPS& de, REG_DF_CUPOM_V09& reg, CPonteirosTalvo& ponteiros) {
    // With a printer, one read yields both the printer's key and its branch, and the branch stored
    // on the coupon is not consulted: for printer 7 and branch 3, the branch sent is the one
    // registered for printer 7. Without a printer, PonteiroECF stays 0 and the branch comes from
    // the coupon.
    if (de.ulPonteiroEmissorECF != 0) {
        CF_RETORNA_SE_FALHA(ponteiros.LeTalvoEmissor(de.ulPonteiroEmissorECF, reg.PonteiroECF, reg.PonteiroFilial));
    } else {
        // The lookup writes 32 bits through its reference while the record's field has 16, hence
        // the variable in between.
        uint32_t filial = 0;
        CF_RETORNA_SE_FALHA(ponteiros.LeTalvoFilial(de.ulPonteiroFilial, filial));
        reg.PonteiroFilial = static_cast<uint16_t>(filial);
    }
    CF_RETORNA_SE_FALHA(ponteiros.LeTalvoCliente(de.ulPonteiroCliente, reg.PonteiroCliente));
    CF_RETORNA_SE_FALHA(ponteiros.LeTalvoVendedor(de.ulPonteiroVendedor, reg.PonteiroVendedor));
    // Products and services have separate price tables on a coupon. Both keys go through the same
    // lookup, and either may be 0.
    CF_RETORNA_SE_FALHA(ponteiros.LeTalvoTabelaPreco(de.ulPonteiroTabelaPrecoProduto, reg.PonteiroTabelaPrecoProduto));
    return ponteiros.LeTalvoTabelaPreco(de.ulPonteiroTabelaPrecoServico, reg.PonteiroTabelaPrecoServico);
}

// ---- Daily summaries

void ConverteTotalizador(const CCFDadosMapaResumoTotalizador& totalizador, REG_DFCF_MAPA_RESUMO_TOTALIZADOR_V08& reg) {
    // One converter serves the ICMS, ISSQN and NF totals. The record does not say which of the
    // three it belongs to; that is told by the list it sits in.
    const auto& de = totalizador.GetDados();
    reg = {.Valor = de.vValor, .Aliquota = de.vAliquota, .Sequencia = de.ucSequencia, .Tipo = de.ucTipo};
}

// No lookup is involved, so counters also go through the void version of ConverteFilhos.
void ConverteContador(const CCFDadosMapaResumoContador& contador, REG_DFCF_MAPA_RESUMO_CONTADOR_V08& reg) {
    reg = {.Valor = contador.GetDados().ulValor, .Tipo = contador.GetDados().ucTipo};
}

// ---- Pre-sales

void ConverteItemPVDAV(const CCFDadosPVDAVItem& item, REG_DF_PVDAV_ITEM_V08& reg, CPonteirosTalvo& ponteiros) {
    const auto& de = item.GetDados();
    // Clears the record before keys and blocks are added. EhServico becomes 1 for the type Servico
    // and 0 for any other.
    reg = {.Quantidade = de.vQuantidade,
           .VlrUnitario = de.vVlrUnitario,
           .VlrUnitarioIPI = de.vVlrUnitarioIPI,
           .VlrDescontoUnitario = de.vVlrDescontoUnitario,
           .EhServico = de.cTipoProdutoServico == TipoProdutoServico::Servico};
    // On a miss the lookup leaves the key and the grade at zero, and the item still goes out.
    ponteiros.GetPonteiroProdutoServicoTalvo(de.ulPonteiroProdutoServicoChave, reg.PonteiroProdutoServico, reg.Grade);
    // Only the first batch travels, under the low byte of the item's count of them, which is all the field holds.
    if (const auto& lotes = item.GetRefListaLote(); !lotes.IsEmpty()) {
        // AlocaListaERP writes a count to its second argument. It goes to this throwaway variable
        // because just one batch is allocated, while the record gets the item's own count below:
        // with 3 batches, one record hangs on Lote and QuantidadeLotes is 3.
        uint8_t um = 0;
        ConverteLote(lotes[0], *AlocaListaERP(1, um, reg.Lote));
        reg.QuantidadeLotes = static_cast<uint8_t>(lotes.size() & 0xFF);
    }
    DefineTextoERP(item.GetComplemento(), reg.QtdBytesComplemento, reg.Complemento);
}

void ConverteInfoOS(const _REG_CF_PVDAV_INFOOSPS& de, REG_DF_PVDAV_INFO_OS_V08& reg, CPonteirosTalvo& ponteiros) {
    reg = {.Ano = de.usAno, .TipoItemConserto = de.ucTipoItemConserto};
    CopiaCampo(reg.NumeroSerie, de.szNumeroSerie);
    CopiaCampo(reg.Placa, de.szPlaca);
    CopiaCampo(reg.Renavam, de.szRenavam);
    // Equipment, brand and model are read by position, the product by a search. A miss in any of
    // them leaves 0 in its field and does not stop the rest.
    ponteiros.GetPonteiroEquipamentoTalvo(de.ulPonteiroEquipamento, reg.PonteiroEquipamento);
    ponteiros.GetPonteiroMarcaModeloTalvo(de.ulPonteiroMarca, reg.PonteiroMarca);
    ponteiros.GetPonteiroMarcaModeloTalvo(de.ulPonteiroModelo, reg.PonteiroModelo);
    ponteiros.GetPonteiroProdutoServicoTalvo(de.ulPonteiroProdutoChave, reg.PonteiroProduto, reg.Grade);
}

REG_DF_PVDAV_V08 CabecalhoDoPVDAV(const _REG_CF_PVDAVPS& de, CPonteirosTalvo& ponteiros) {
    // Members left out start empty, and the lookups below rely on it, because for a local key of 0
    // they return without writing their output. Referencia packs the position and month of the
    // pre-sale into 32 bits. EhOrdemServico is 1 for the type DAVOS and 0 for the others.
    REG_DF_PVDAV_V08 reg{.VlrTotalAPagar = de.vVlrTotalAPagar,
                         .VlrDescontoCondicaoPgto = de.vVlrDescontoCondicaoPgto,
                         .VlrAcrescimosCondicaoPagto = de.vVlrAcrescimosCondicaoPagto,
                         .VlrDescontoEspecial = de.vVlrDescontoEspecial,
                         .VlrTotalDocumento = de.vVlrTotalAPagar,
                         .VlrTotalDescontoItens = de.vVlrTotalDescontoItens,
                         .PonteiroQuemGerou = de.ulPonteiroQuemGerou,
                         .MesAnoQuemGerou = de.ulMesAnoQuemGerou,
                         .PosicaoCF = de.ulPonteiroCF,
                         .PosicaoCNF = de.ulPonteiroCNF,
                         .NumeroSequencial = de.lNumeroSequencial,
                         .Referencia = ReferenciaDoPVDAV(de.ulChaveCompostaPVDAV),
                         .NumeroCOOCF = de.ulNumeroCOOCF,
                         .NumeroCOOCNF = de.ulNumeroCOOCNF,
                         .DataGravacao = de.ulDataGravacao,
                         .DataEmissaoCF = de.ulDataEmissaoCF,
                         .DataEmissaoCNF = de.ulDataEmissaoCNF,
                         .ModuloQuemGerou = de.cModuloQuemGerou,
                         .EhOrdemServico = de.cTipoPVDAV == TipoPVDAV::DAVOS,
                         .Situacao = de.cSituacao};
    // The bool that each lookup returns is not used: a register that is not found leaves 0 in its
    // field and the remaining lookups still run.
    ponteiros.GetPonteiroFilialTalvo(de.ulPonteiroFilial, reg.PonteiroFilial);
    ponteiros.GetPonteiroTabelaPrecoTalvo(de.ulPonteiroTabelaPrecoProduto, reg.PonteiroTabelaPrecoProduto);
    ponteiros.GetPonteiroTabelaPrecoTalvo(de.ulPonteiroTabelaPrecoServico, reg.PonteiroTabelaPrecoServico);
    ponteiros.GetPonteiroVendedorTalvo(de.ulPonteiroVendedor, reg.PonteiroVendedor);
    ponteiros.GetPonteiroClienteTalvo(de.ulPonteiroCliente, reg.PonteiroCliente);
    ponteiros.GetPonteiroFormaPagtoTalvo(de.ulPonteiroFormaPagto, reg.PonteiroFormaPagto);
    ponteiros.GetPonteiroCondicaoPagtoTalvo(de.ulPonteiroCondicaoPagto, reg.PonteiroCondicaoPagto);
    return reg;
}

}  // namespace

HRESULT DadosToReg(const CCFDadosCupom& cupom, REG_DF_CUPOM_V09& reg, CPonteirosTalvo ponteiros) {
    const auto& de = cupom.GetDados();
    // Clears all that it does not name, lists and lengths included, so the steps below start from
    // an empty record. Cancelado is 0 for the situations Emitido and NotaFiscal and 1 for any
    // other.
    reg = {.VlrDescontoEspecial = de.vVlrDescontoEspecial,
           .VlrDescontoCondicaoPgto = de.vVlrDescontoCondicaoPgto,
           .VlrAcrescimosCondicaoPagto = de.vVlrAcrescimosCondicaoPagto,
           .VlrTotalDescontosItens = de.vVlrTotalDescontosItens,
           .VlrTotalAcrescimosItens = de.vVlrTotalAcrescimosItens,
           .VlrTotalItens = de.vVlrTotalItens,
           .VlrTotalAPagar = de.vVlrTotalAPagar,
           .VlrTotalRecebido = de.vVlrTotalRecebido,
           .ChaveCompostaCupomFiscal = de.ulChaveCompostaCupomFiscal,
           .ChaveCompostaIntegracao = de.ulChaveCompostaIntegracao,
           .NumeroSequencialPVDAV = de.llNumeroSequencialPVDAV,
           .ReferenciaPVDAV = ReferenciaDoPVDAV(de.ulChaveCompostaPVDAV),
           .Posicao = de.ulPosicao,
           .NumeroCOO = de.ulNumeroCOO,
           .NumeroCCF = de.ulNumeroCCF,
           .NumeroGNF = de.ulNumeroGNF,
           .DataPosicao = de.ulDataPosicao,
           .DataMovimentacao = de.ulDataMovimentacao,
           .DataEmissao = de.ulDataEmissao,
           .HoraEmissao = de.ulHoraEmissao,
           .TipoOrigem = de.cTipoOrigem,
           .Cancelado = de.cSituacao != SituacaoCupom::Emitido && de.cSituacao != SituacaoCupom::NotaFiscal,
           .IntegradoFinanceiro = de.cIntegradoFinanceiro,
           .IntegradoEstoque = de.cIntegradoEstoque};
    // Runs before any text or list is attached, so a coupon whose printer, branch, customer,
    // seller or price table cannot be read fails while the record still has no blocks.
    CF_RETORNA_SE_FALHA(TraduzCadastros(de, reg, ponteiros));
    DefineTextoERP(cupom.GetMensagem(), reg.QtdBytesMensagem, reg.Mensagem);
    DefineTextoERP(cupom.GetMD5_Emissor(), reg.QtdBytesMD5Emissor, reg.MD5Emissor);
    ConverteFilhos(cupom.GetRefListaCliente(), reg.QuantidadeDadosCliente, reg.ListaDadosCliente, ConverteCliente);
    // A failure in one item skips the payments altogether: their list and count stay as the first
    // assignment left them, while the customer data and the items converted so far remain on reg.
    CF_RETORNA_SE_FALHA(
        ConverteFilhos(cupom.GetRefListaItem(), reg.QuantidadeItens, reg.ListaItens, ConverteItem, ponteiros));
    return ConverteFilhos(cupom.GetRefListaPagamento(), reg.QuantidadePagamentos, reg.ListaPagamentos,
                          ConvertePagamento, ponteiros);
}

HRESULT DadosToReg(const CCFDadosMapaResumo& mapa, REG_DFCF_MAPA_RESUMO_V09& reg, CPonteirosTalvo ponteiros) {
    const auto& de = mapa.GetDados();
    reg = {.VendaBruta = de.vVendaBruta,
           .VendaLiquida = de.vVendaLiquida,
           .TotalizadorGeral = de.vTotalizadorGeral,
           .IsencaoICMS = de.vTotalizadorIsencaoICMS,
           .IsencaoISSQN = de.vTotalizadorIsencaoISSQN,
           .NaoIncidenciaICMS = de.vTotalizadorNaoIncidenciaICMS,
           .NaoIncidenciaISSQN = de.vTotalizadorNaoIncidenciaISSQN,
           .SubstituicaoICMS = de.vTotalizadorSubstituicaoICMS,
           .SubstituicaoISSQN = de.vTotalizadorSubstituicaoISSQN,
           .DescontoICMS = de.vTotalizadorDescontoICMS,
           .DescontoISSQN = de.vTotalizadorDescontoISSQN,
           .DescontoNF = de.vTotalizadorDescontoNF,
           .AcrescimoICMS = de.vTotalizadorAcrescimoICMS,
           .AcrescimoISSQN = de.vTotalizadorAcrescimoISSQN,
           .AcrescimoNF = de.vTotalizadorAcrescimoNF,
           .CancelamentoICMS = de.vTotalizadorCancelamentoICMS,
           .CancelamentoISSQN = de.vTotalizadorCancelamentoISSQN,
           .CancelamentoNF = de.vTotalizadorCancelamentoNF,
           .ChaveCompostaMapaResumo = de.ulChaveCompostaMapaResumo,
           .CRO = de.ulCRO,
           .CRZ = de.ulCRZ,
           .COOReducaoZ = de.ulCOOReducaoZ,
           .COOInicial = de.ulCOOInicial,
           .COOFinal = de.ulCOOFinal,
           .DataMovimentacao = de.ulDataMovimentacao,
           .DataEmissao = de.ulDataEmissao,
           .HoraEmissao = de.ulHoraEmissao,
           .ModoReducao = de.cModoReducao,
           .Origem = de.cOrigem,
           .IntegradoBaseCentral = de.cIntegradoBaseCentral,
           .IntegradoFiscal = de.cIntegradoFiscal,
           .IntegradoContabil = de.cIntegradoContabil,
           .IntegradoFinanceiro = de.cIntegradoFinanceiro,
           .IntegradoEstoque = de.cIntegradoEstoque};
    // The three lists of totals share one record type, so a count or a source paired with the
    // wrong list would still compile. Keep source, count and list of the same tax together.
    ConverteFilhos(mapa.GetRefListaTotalizadorICMS(), reg.QuantidadeICMS, reg.ListaICMS, ConverteTotalizador);
    ConverteFilhos(mapa.GetRefListaTotalizadorISSQN(), reg.QuantidadeISSQN, reg.ListaISSQN, ConverteTotalizador);
    ConverteFilhos(mapa.GetRefListaTotalizadorNF(), reg.QuantidadeNF, reg.ListaNF, ConverteTotalizador);
    ConverteFilhos(mapa.GetRefListaContador(), reg.QuantidadeContadores, reg.ListaContadores, ConverteContador);
    // The branch is taken from the printer's register together with the printer's key. This is the
    // one step of a summary that can fail, and it comes after the lists, so a failure here returns
    // a record that already has blocks.
    return ponteiros.LeTalvoEmissor(de.ulPonteiroECF, reg.PonteiroECF, reg.PonteiroFilial);
}

void DadosToReg(const CCFDadosPVDAV& documento, REG_DF_PVDAV_V08& reg, CPonteirosTalvo ponteiros) {
    // Replaces the whole record, so it must precede the lists and texts. It also sets
    // EhOrdemServico, which is tested at the end.
    reg = CabecalhoDoPVDAV(documento.GetDados(), ponteiros);
    // Decides both how many records are allocated and which items are written, and the two uses
    // must agree. With five items of which two are not Gravado, three records are allocated and
    // regItem advances three times; a looser test in the loop would write past the block.
    const auto emVigor = [](const CCFDadosPVDAVItem& item) {
        return item.GetSituacaoItem() == SituacaoItemPVDAV::Gravado;
    };
    const auto& itens = documento.GetRefListaItem();
    REG_DF_PVDAV_ITEM_V08* regItem =
        AlocaListaERP(std::ranges::count_if(itens, emVigor), reg.QuantidadeItens, reg.ListaItens);
    for (const CCFDadosPVDAVItem& item : itens) {
        if (emVigor(item))
            ConverteItemPVDAV(item, *regItem++, ponteiros);
    }
    AlocaListaERP(documento.GetRefListaParcela().size(), reg.QuantidadeParcelas, reg.ListaParcelas);
    DefineTextoERP(documento.GetMensagem(), reg.QtdBytesMensagem, reg.Mensagem);
    // EhOrdemServico does double duty: it is the flag set by the header and, through
    // AlocaListaERP, the count of the single InfoOS record, so both readings give 1. Only the
    // first entry of the list is converted, and for other document types none is.
    if (const auto& infoOS = documento.GetRefListaInfoOS(); reg.EhOrdemServico && !infoOS.IsEmpty())
        ConverteInfoOS(infoOS[0].GetDados(), *AlocaListaERP(1, reg.EhOrdemServico, reg.InfoOS), ponteiros);
}
