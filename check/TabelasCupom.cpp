/*
 * Holds, as compile-time data, the rules that a stored coupon and the records hanging from it must
 * meet, and the list of day files they apply to. For each record type an array of Regra is written
 * field by field and RegrasDe turns it into a TabelaRegras bound to that record's struct. Simple
 * rules need only the field. Rules that follow a link or compare several fields name a member of
 * CCFCheckValoresCupom as a template argument, so that class supplies the child files and the
 * hand-written checks. Links run from coupon to items and payments, from item to lot, and from
 * payment to instalments and payment forms. ArquivosCupom hands the finished list to the caller.
 */
#include "check/TabelasCupom.h"

#include "base/Codigos.h"
#include "check/CFCheckValoresCupom.h"
#include "check/TextosVerificacao.h"
#include "data/files/Catalogo.h"

namespace Verificacao {

namespace T = TextoVerificacao;
using F = CCFCheckValoresCupom;

namespace {

// Single bits, one per origin, and not a mask: 4 is in the set, while 0 and a combination such as
// 3 (1 + 2) are not.
constexpr Valores kBitsOrigem = Lista({1, 2, 4, 8, 16, 32, 64, 128});
// A coupon that also became an invoice keeps its own state bits, so 6 (invoice of a cancelled coupon) is one of them.
constexpr Valores kSituacoesCupom =
    Lista({SituacaoCupom::NaoGravado, SituacaoCupom::Emitido, SituacaoCupom::Cancelado, SituacaoCupom::NotaFiscal,
           SituacaoCupom::NotaFiscalCupomCancelado, SituacaoCupom::NFCe});
// Has no 0, so a payment form whose type was left unfilled does not match. Combined bits such as 5
// do not match either.
constexpr Valores kTiposPagamento = Lista({1, 2, 4, 8});
// Unlike the payment types this set includes 0. It serves both the payment form and the TEF
// record, so a new value added here is accepted in both.
constexpr Valores kModulosTEF = Lista({0, 1, 2, 4});
// Shared by the cheque and the customer data, and both apply it at Nivel::Aviso instead of the
// default level.
constexpr Valores kTiposPessoa = Lista({'F', 'J'});
constexpr Valores kTiposProdutoServico = Lista({'P', 'S'});

}  // namespace

// ---- CFCXCF

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_CUPOM, campo)
// A table of its own for two fields of the coupon record. It has no entry in kArquivosCupom, so
// walking that list does not bring these rules in; code has to apply the table by name. The macro
// C stays defined past this array because kRegrasCupom below describes the same struct.
constexpr Regra kRegrasCupomTotais[] = {
    ValorMaiorQueZero("Valor Total Itens", C(vVlrTotalItens)),
    ValorMaiorQueZero("Valor Total A Pagar", C(vVlrTotalAPagar)),
};
// Being constexpr, the table is built during compilation, so a field that RegrasDe refuses stops
// the build and not a run. A constexpr object at namespace scope also has internal linkage unless
// an earlier declaration makes it extern, which matters when another source file has to use a new
// table.
constexpr TabelaRegras kCupomTotais = RegrasDe<REG_CF_CUPOM>(kRegrasCupomTotais);

// The two hand-written checks come first, ahead of the single fields. The flag in Referencia tells
// whether the link must be there: branch and recording user pass true, while price tables and the
// cancelling user pass false, since a coupon that was not cancelled has no such user. Bloco takes
// a position and a count because a coupon has several items, payments or mirror records;
// PonteiroFilho takes a position alone, for the one customer or invoice record. Passing the count
// of another block would compile just as well, so keep the pairs together.
constexpr Regra kRegrasCupom[] = {
    CodigoDe<&F::VerificaTotaisCupom>(),
    CodigoDe<&F::VerificaCOORepetido>(),
    ChaveTexto<&F::ArquivoTextos>(C(ulChaveMensagem)),
    ChaveTexto<&F::ArquivoTextos>(C(ulChaveMD5Emissor)),
    ChaveOpcional(C(ulChaveCompostaPVDAV)),
    ChaveOpcional(C(ulChaveCompostaIntegracao)),
    Referencia(Tabela::PosicaoLogCOO, C(ulNumeroCOO), false, C(ulDataMovimentacao)),
    Referencia(Tabela::ECF, C(ulPonteiroEmissorECF), false),
    DataObrigatoria("Data Movimentação", C(ulDataMovimentacao)),
    DataObrigatoria("Data Emissão", C(ulDataEmissao)),
    HoraObrigatoria("Hora Emissão", C(ulHoraEmissao)),
    DataObrigatoria("Data Gravação", C(ulDataGravacao)),
    HoraObrigatoria("Hora Gravação", C(ulHoraGravacao)),
    Referencia(Tabela::Cliente, C(ulPonteiroCliente)),
    Referencia(Tabela::Vendedor, C(ulPonteiroVendedor)),
    Referencia(Tabela::Filial, C(ulPonteiroFilial), true),
    Referencia(Tabela::TabelaPreco, C(ulPonteiroTabelaPrecoProduto), false),
    Referencia(Tabela::TabelaPreco, C(ulPonteiroTabelaPrecoServico), false),
    Bloco<&F::ArquivoItens>("Item", C(ulPosicaoItens), C(ulQuantItens)),
    Bloco<&F::ArquivoPagamentos>("Pagamento", C(ulPosicaoPagamentos), C(ulQuantPagamentos)),
    Bloco<&F::ArquivoEspelhos>("Espelho", C(ulPosicaoItemEspelho), C(ulQuantItemEspelho)),
    PonteiroFilho<&F::ArquivoDadosCliente>("Dados Cliente", C(ulPosicaoDadosCliente)),
    PonteiroFilho<&F::ArquivoNotasFiscais>("Dados Nota Fiscal", C(ulPosicaoNotaFiscal)),
    Referencia(Tabela::Usuario, C(ulPonteiroUsuario), true),
    Referencia(Tabela::Usuario, C(ulPonteiroUsuarioCancelamento), false),
    FaixaComTexto(T::TipoValorPercentualInvalido, C(cTipoDescontoDigitado), 0, 2),
    Conjunto("Origem", C(cTipoOrigem), kBitsOrigem),
    Sinalizador("Gerou Nota Fiscal", C(cGerouNotaFiscal)),
    Conjunto("Situação", C(cSituacao), kSituacoesCupom),
    Sinalizador("Excluído", C(ucExcluido)),
    Sinalizador("Integrado Base Central", C(cIntegradoBaseCentral)),
    Sinalizador("Integrado Fiscal", C(cIntegradoFiscal)),
    Sinalizador("Integrado Contábil", C(cIntegradoContabil)),
    Sinalizador("Integrado Financeiro", C(cIntegradoFinanceiro)),
    Sinalizador("Integrado Estoque", C(cIntegradoEstoque)),
    Data("Data Emissão Nota Manual", C(ulDataEmissaoNotaManual)),
    ChaveOpcional(C(llChaveQuemGerou)),
    Sinalizador("Desconto Autorizado", C(cDescontoAutorizado)),
    Sinalizador("Possui Troco Cartão", C(ucPossuiTrocoCartao)),
    Reservado(C(cReservado)),
    Selo(C(szMD5)),
};
#undef C
constexpr TabelaRegras kCupom = RegrasDe<REG_CF_CUPOM>(kRegrasCupom);

// ---- CFCXES

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_CUPOM_ESPELHO, campo)
// Types start at 1, so a record left at 0 is reported.
constexpr Regra kRegrasCupomEspelho[] = {
    Conjunto("Tipo Movimentação", C(cTipoMovimentacao), Entre(1, 7)),
    Reservado(C(cReservado)),
};
#undef C
constexpr TabelaRegras kCupomEspelho = RegrasDe<REG_CF_CUPOM_ESPELHO>(kRegrasCupomEspelho);

// ---- CFCXIT

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_CUPOM_ITEM, campo)
// All four amounts must be above zero, one by one: quantity 1, unit value 10, total 10 and final
// value 0 passes the first three rules and fails the fourth. The product link is required, the
// price table is not. The product/service rule leaves its label empty because it brings its own
// message text; Nivel::Padrao is spelled out there only because the text argument comes after the
// level.
constexpr Regra kRegrasCupomItem[] = {
    ValorMaiorQueZero("Quantidade", C(vQuantidade)),
    ValorMaiorQueZero("Valor Unitário", C(vVlrUnitario)),
    ValorMaiorQueZero("Valor Total Item", C(vVlrTotalItem)),
    ValorMaiorQueZero("Valor Final Item", C(vVlrFinalItem)),
    ChaveTexto<&F::ArquivoTextos>(C(ulChaveComplemento)),
    Referencia(Tabela::ProdutoServicoChave, C(ulPonteiroProdutoServicoChave), true),
    PonteiroFilho<&F::ArquivoLotes>("Item Lote", C(ulPosicaoLote)),
    // An item taken over from a pre-sale or DAV has no price table of its own.
    Referencia(Tabela::TabelaPreco, C(ulPonteiroTabelaPreco), false),
    Texto("Código Aliquota", C(szCodigoAliquota)),
    Texto("Código SituacaoTributaria", C(szCodigoSituacaoTributaria)),
    Texto("Código CSOSN", C(szCodigoCSOSN)),
    Texto("Código TributacaoSaidaIPI", C(szCodigoTributacaoSaidaIPI)),
    Texto("Código CFOP", C(szCodigoCFOP)),
    Conjunto("Tipo Alíquota", C(cTipoAliquota), Lista({0, 1})),
    Faixa("Situação Item", C(cSituacaoItem), 1, 2),
    FaixaComTexto(T::TipoValorPercentualInvalido, C(cTipoDescontoDigitado), 0, 2),
    Conjunto({}, C(cTipoProdutoServico), kTiposProdutoServico, Nivel::Padrao, T::TipoProdutoServicoInvalido),
    Faixa("Casas Decimais Valor Unítário", C(cCasasDecimaisValorUnitario), 2, 3),
    Conjunto("Indicador IAT", C(cIndicadorIAT), Lista({'A', 'T'})),
    Conjunto("Situação Tributária", C(cSituacaoTributaria), Lista({'F', 'I', 'N', 'S', 'T'})),
    Sinalizador("Integrado Estoque", C(cIntegradoEstoque)),
    Reservado(C(cReservado)),
    Selo(C(szMD5)),
};
#undef C
constexpr TabelaRegras kCupomItem = RegrasDe<REG_CF_CUPOM_ITEM>(kRegrasCupomItem);

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_CUPOM_ITEM_LOTE, campo)
// The reserved field is the only part of a lot record that this table looks at. Rules for other
// lot fields belong in this array.
constexpr Regra kRegrasCupomItemLote[] = {
    Reservado(C(cReservado)),
};
#undef C
constexpr TabelaRegras kCupomItemLote = RegrasDe<REG_CF_CUPOM_ITEM_LOTE>(kRegrasCupomItemLote);

// ---- CFCXPG, CFCXPC, CFCXFP and CFCXIP

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_CUPOM_PAGAMENTO, campo)
// A payment splits two ways, into instalments and into payment forms, each with its own position
// and count. The payment condition may be missing, as its flag is false.
constexpr Regra kRegrasCupomPagamento[] = {
    ValorMaiorQueZero("Valor A Pagar", C(vVlrAPagar)),
    ValorMaiorQueZero("Valor Total A Pagar", C(vVlrTotalAPagar)),
    Referencia(Tabela::CondicaoPagto, C(ulPonteiroCondicaoPagamento), false),
    Bloco<&F::ArquivoParcelas>("Parcela", C(ulPosicaoParcelas), C(ulQuantParcelas)),
    Bloco<&F::ArquivoFormasPagto>("Forma Pagto", C(ulPosicaoFormaPagamento), C(ulQuantFormaPagamento)),
    Reservado(C(cReservado)),
};
#undef C
constexpr TabelaRegras kCupomPagamento = RegrasDe<REG_CF_CUPOM_PAGAMENTO>(kRegrasCupomPagamento);

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_CUPOM_PARCELA, campo)
// Covers what is due and when. The amount received is kept in the instalment index record, which
// is reached from the payment form and not from here.
constexpr Regra kRegrasCupomParcela[] = {
    ValorMaiorQueZero("Valor Parcela", C(vVlrParcela)),
    DataObrigatoria("Data Vencimento", C(ulDataVencimento)),
    Reservado(C(cReservado)),
};
#undef C
constexpr TabelaRegras kCupomParcela = RegrasDe<REG_CF_CUPOM_PARCELA>(kRegrasCupomParcela);

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_CUPOM_FORMA_PAGAMENTO, campo)
// TEF data and instalment indexes are blocks with a count, whereas a form has at most one cheque
// and so only a position. The payment form itself must refer to an existing entry, hence the true.
constexpr Regra kRegrasCupomFormaPagto[] = {
    Referencia(Tabela::FormaPagto, C(ulPonteiroFormaPagamento), true),
    Bloco<&F::ArquivoTEF>("TEF", C(ulPosicaoRetornoTEF), C(ulQuantDadosRetornoTEF)),
    PonteiroFilho<&F::ArquivoCheques>("Cheque", C(ulPosicaoCheque)),
    Bloco<&F::ArquivoIndicesParcela>("Índice Parcela Pagto", C(ulPosicaoIndiceParcela), C(ulQuantIndiceParcelaPagto)),
    Conjunto("Tipo Pagamento", C(cTipoPagamento), kTiposPagamento),
    Sinalizador("Indicador Entrada", C(cIndicadorEntrada)),
    Sinalizador("Pagamento Cancelado", C(cPagamentoCancelado)),
    Conjunto("Tipo TEF", C(cFlagModuloTef), kModulosTEF),
    Reservado(C(cReservado)),
};
#undef C
constexpr TabelaRegras kCupomFormaPagto = RegrasDe<REG_CF_CUPOM_FORMA_PAGAMENTO>(kRegrasCupomFormaPagto);

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_CUPOM_INDICE_PARCELA_PAGTO, campo)
constexpr Regra kRegrasCupomIndiceParcelaPagto[] = {
    ValorMaiorQueZero("Valor Recebido Parcela", C(vVlrRecebidoParcela)),
    Reservado(C(cReservado)),
};
#undef C
constexpr TabelaRegras kCupomIndiceParcelaPagto =
    RegrasDe<REG_CF_CUPOM_INDICE_PARCELA_PAGTO>(kRegrasCupomIndiceParcelaPagto);

// ---- CFCXTF and CFCXCH

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_CUPOM_TEF, campo)
// The receipt needs both date and time, but the pre-dated date uses the plain Data rule because
// not every transaction has one. The command starts at 1, so 0 is reported there, while 0 is a
// valid TEF situation.
constexpr Regra kRegrasCupomTEF[] = {
    ValorMaiorQueZero("Valor Total", C(vValorTotal)),
    DataObrigatoria("Data Comprovante", C(ulDataComprovante)),
    HoraObrigatoria("Hora Comprovatente", C(ulHoraComprovante)),
    Data("Data Pré-Datado", C(ulDataPreDatado)),
    TextoObrigatorio("Rede Adquirente", C(szRedeAdquirente)),
    TextoObrigatorio("NSU", C(szNSU)),
    TextoObrigatorio("Código Autorização", C(szCodigoAutorizacao)),
    TextoObrigatorio("Código Controle", C(szCodigoControle)),
    TextoObrigatorio("Nome Cartão Administradora", C(szNomeCartaoAdministradora)),
    Conjunto("Comando", C(cComando), Entre(1, 5)),
    Sinalizador("Tipo Financiamento", C(cTipoFinanciamento)),
    Conjunto("Situação TEF", C(cSituacaoTEF), Entre(0, 3)),
    Conjunto("Tipo TEF", C(cFlagModuloTef), kModulosTEF),
    Reservado(C(cReservado)),
};
#undef C
constexpr TabelaRegras kCupomTEF = RegrasDe<REG_CF_CUPOM_TEF>(kRegrasCupomTEF);

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_CUPOM_CHEQUE, campo)
// Kept out of kRegrasCupomCheque because user, date and time of withdrawal are all mandatory here:
// listed there, they would be demanded of cheques that were never withdrawn. Like the coupon
// totals, this table has no entry in kArquivosCupom.
constexpr Regra kRegrasCupomChequeRetirada[] = {
    Referencia(Tabela::Usuario, C(ulPonteiroUsuario), true),
    DataObrigatoria("Data Retirada", C(ulDataRetirada)),
    HoraObrigatoria("Hora Retirada", C(ulHoraRetirada)),
};
constexpr TabelaRegras kCupomChequeRetirada = RegrasDe<REG_CF_CUPOM_CHEQUE>(kRegrasCupomChequeRetirada);

// VerificaRetiradaCheque stands among the field rules at the place where the withdrawal belongs in
// the order, between the dates and the bank data. The telephone is the one bank or contact text
// that may be left empty. An odd person type gives only a warning.
constexpr Regra kRegrasCupomCheque[] = {
    ValorMaiorQueZero("Valor Recebido", C(vVlrRecebido)),
    ChaveTexto<&F::ArquivoTextos>(C(ulChaveMensagem)),
    ChaveTexto<&F::ArquivoTextos>(C(ulChaveNomeTitular)),
    ChaveTexto<&F::ArquivoTextos>(C(ulChaveNomeFavorecido)),
    DataObrigatoria("Data Emissão", C(ulDataEmissao)),
    DataObrigatoria("Data Vencimento", C(ulDataVencimento)),
    CodigoDe<&F::VerificaRetiradaCheque>(),
    TextoObrigatorio("Código Banco", C(szCodigoBanco)),
    TextoObrigatorio("Número Agência", C(szNumeroAgencia)),
    TextoObrigatorio("Número Conta", C(szNumeroConta)),
    TextoObrigatorio("Número Cheque", C(szNumeroCheque)),
    TextoObrigatorio("CPF/CNPJ", C(szCpfCnpj)),
    Texto("Telefone", C(szTelefone)),
    TextoObrigatorio("Dígito Agência", C(szDigitoAgencia)),
    TextoObrigatorio("Dígito Conta", C(szDigitoConta)),
    Conjunto("Tipo Pessoa", C(cTipoPessoa), kTiposPessoa, Nivel::Aviso),
    Sinalizador("Retirado", C(cRetirado)),
    Sinalizador("Retirado Base Central", C(cRetiradoBaseCentral)),
    Reservado(C(cReservado)),
};
#undef C
constexpr TabelaRegras kCupomCheque = RegrasDe<REG_CF_CUPOM_CHEQUE>(kRegrasCupomCheque);

// ---- CFCXCL, CFCXNF and CFCXMC

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_CUPOM_DADOS_CLIENTE, campo)
// Name and address parts are keys into the texts file, while document number and state are stored
// in the record itself, which is why the two groups use different rules.
constexpr Regra kRegrasCupomDadosCliente[] = {
    ChaveTexto<&F::ArquivoTextos>(C(ulChaveNomeCliente)),
    ChaveTexto<&F::ArquivoTextos>(C(ulChaveEnderecoCliente)),
    ChaveTexto<&F::ArquivoTextos>(C(ulChaveBairroCliente)),
    ChaveTexto<&F::ArquivoTextos>(C(ulChaveComplementoCliente)),
    ChaveTexto<&F::ArquivoTextos>(C(ulChaveMunicipioCliente)),
    TextoObrigatorio("CPF/CNPJ", C(szCpfCnpj)),
    Texto("UF", C(szUF)),
    Conjunto("Tipo Pessoa", C(cTipoPessoa), kTiposPessoa, Nivel::Aviso),
    Sinalizador("Exterior", C(cExterior)),
    Reservado(C(cReservado)),
};
#undef C
constexpr TabelaRegras kCupomDadosCliente = RegrasDe<REG_CF_CUPOM_DADOS_CLIENTE>(kRegrasCupomDadosCliente);

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_CUPOM_NOTA_FISCAL, campo)
// The integration key is required here, while the coupon's field of the same name goes through
// ChaveOpcional.
constexpr Regra kRegrasCupomNotaFiscal[] = {
    Chave(C(ulChaveCompostaIntegracao)),
    Reservado(C(cReservado)),
};
#undef C
constexpr TabelaRegras kCupomNotaFiscal = RegrasDe<REG_CF_CUPOM_NOTA_FISCAL>(kRegrasCupomNotaFiscal);

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_CUPOM_MOVIMENTO_CAIXA, campo)
// Here the ECF link is required, although the coupon passes false for its own. The movement types
// happen to equal kTiposPagamento but are written out, so extending one list leaves the other
// unchanged.
constexpr Regra kRegrasCupomMovimentoCaixa[] = {
    ValorMaiorQueZero("Valor Acumulado", C(vVlrAcumulado)),
    Referencia(Tabela::ECF, C(ulPonteiroECF), true),
    DataObrigatoria("Data", C(ulData)),
    Conjunto("Tipo Movimento", C(cTipo), Lista({1, 2, 4, 8})),
    Sinalizador("Integrado Base Central", C(cIntegradoBaseCentral)),
    Reservado(C(cReservado)),
};
#undef C
constexpr TabelaRegras kCupomMovimentoCaixa = RegrasDe<REG_CF_CUPOM_MOVIMENTO_CAIXA>(kRegrasCupomMovimentoCaixa);

// ---- The kinds of day file, in the order of a month's run

namespace {
// Each file comes after the one whose records point to it, for instance item before lot and
// payment form before TEF and cheque; cash movements, which no table here points to, close the
// list. All entries have the same types, so the compiler will not notice a description paired with
// the table of another record: check both when adding a line.
constexpr ArquivoCupom kArquivosCupom[] = {
    {"cupom fiscal", &Catalogo::CupomCupom, &kCupom},
    {"cupom espelho", &Catalogo::CupomEspelho, &kCupomEspelho},
    {"cupom item", &Catalogo::CupomItem, &kCupomItem},
    {"cupom item lote", &Catalogo::CupomItemLote, &kCupomItemLote},
    {"cupom pagamento", &Catalogo::CupomPagamento, &kCupomPagamento},
    {"cupom parcela", &Catalogo::CupomParcela, &kCupomParcela},
    {"cupom forma pagamento", &Catalogo::CupomFormaPagto, &kCupomFormaPagto},
    {"cupom índice parcela pagamento", &Catalogo::CupomIndiceParcelaPagto, &kCupomIndiceParcelaPagto},
    {"cupom TEF", &Catalogo::CupomTEF, &kCupomTEF},
    {"cupom cheque", &Catalogo::CupomCheque, &kCupomCheque},
    {"cupom dados cliente", &Catalogo::CupomDadosCliente, &kCupomDadosCliente},
    {"cupom nota fiscal", &Catalogo::CupomNotaFiscal, &kCupomNotaFiscal},
    {"cupom movimento caixa", &Catalogo::CupomMovimentoCaixa, &kCupomMovimentoCaixa},
};
}  // namespace

// The span points at the static array and carries its length, so callers may keep it for the whole
// run and pick up a new entry without any change here.
std::span<const ArquivoCupom> ArquivosCupom() {
    return kArquivosCupom;
}

}  // namespace Verificacao
