// Every operation of the facade, called once on each road against the demo shop: what the road answers is pinned, so
// that an operation wired to another service or method, or one that a road serves where it should refuse, shows.

#include <algorithm>
#include <functional>

#include <gmock/gmock.h>

#include "base/dates/CFChaveComposta.h"
#include "base/text/Formata.h"
#include "data/access/CFBufferDados.h"
#include "data/records/CFDadosTipoMensagem.h"
#include "data/records/RegistrosComuns.h"
#include "data/records/cadastro/CFDadosCliente.h"
#include "data/records/cadastro/CFDadosCondicaoPagto.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/cadastro/CFDadosEquipamento.h"
#include "data/records/cadastro/CFDadosFormaPagto.h"
#include "data/records/cadastro/CFDadosLimiteCredito.h"
#include "data/records/cadastro/CFDadosMarcaModelo.h"
#include "data/records/cadastro/CFDadosMensagem.h"
#include "data/records/cadastro/CFDadosNaturezaOperacao.h"
#include "data/records/cadastro/CFDadosPosicaoFinanceira.h"
#include "data/records/cadastro/CFDadosVendedor.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/cupom/CFDadosCupomCheque.h"
#include "data/records/cupom/CFDadosCupomMovimentoCaixa.h"
#include "data/records/cupom/CFDadosValorFormaPagamento.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/cupom/StatusIntegracaoCupom.h"
#include "data/records/empresa/CFDadosBaseDados.h"
#include "data/records/empresa/CFDadosCertificado.h"
#include "data/records/empresa/CFDadosEmpresa.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/empresa/CFDadosInicializacaoIn.h"
#include "data/records/empresa/CFDadosInicializacaoOut.h"
#include "data/records/empresa/CFDadosUsuario.h"
#include "data/records/empresa/CFDadosUsuarioPermissao.h"
#include "data/records/estoque/CFDadosAtualizaCtrlEstoque.h"
#include "data/records/estoque/CFDadosCtrlEstoque.h"
#include "data/records/estoque/CFDadosInventario.h"
#include "data/records/estoque/CFDadosKeyLoteEstoque.h"
#include "data/records/estoque/CFDadosLoteEstoque.h"
#include "data/records/estoque/CFDadosMovimentacaoEstoque.h"
#include "data/records/estoque/CFDadosSaldoEstoque.h"
#include "data/records/estoque/CFDadosSaldoLoteEstoque.h"
#include "data/records/exportacao/CFDadosExportacao.h"
#include "data/records/integracao/CFDadosIntegracaoTalvo.h"
#include "data/records/integracao/CFDadosRetornoFisco.h"
#include "data/records/integracao/PedidoIntegracao.h"
#include "data/records/livros/CFDadosAtoCotepe.h"
#include "data/records/livros/ParametrosArquivoFiscal.h"
#include "data/records/maparesumo/CFDadosMapaResumo.h"
#include "data/records/maparesumo/ImpressaoMapaResumo.h"
#include "data/records/maparesumo/StatusIntegracaoMapaResumo.h"
#include "data/records/mestre/CFDadosAtalho.h"
#include "data/records/mestre/CFDadosConfiguracoes.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "data/records/mestre/CFDadosCredenciamentoPAF.h"
#include "data/records/mestre/CFDadosImpressora.h"
#include "data/records/mestre/CFDadosInfVersao.h"
#include "data/records/mestre/CFDadosInfoSincronizacao.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/mestre/CFDadosMestreAuxiliar.h"
#include "data/records/mestre/CFDadosMestreFilial.h"
#include "data/records/mestre/CFDadosMonitoramentoSincronizacao.h"
#include "data/records/mestre/CFDadosParametrosIntegracaoZafirela.h"
#include "data/records/mestre/CFDadosTrocaOperador.h"
#include "data/records/mestre/CFDadosVersao.h"
#include "data/records/mestre/LeituraMestre.h"
#include "data/records/mestre/RegistrosManutencao.h"
#include "data/records/mestre/TransferenciaArquivos.h"
#include "data/records/notafiscal/CFDadosNotaFiscal.h"
#include "data/records/notafiscal/ConsultaNotaFiscal.h"
#include "data/records/produto/CFDadosCategoria.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "data/records/produto/CFDadosProdutoServicoClassificacao.h"
#include "data/records/produto/CFDadosTabelaPreco.h"
#include "data/records/produto/CFDadosTabelaPrecoValor.h"
#include "data/records/produto/CFDadosUnidadeMedida.h"
#include "data/records/produto/LeituraProduto.h"
#include "data/records/pvdav/CFDadosPVDAV.h"
#include "data/records/pvdav/CFDadosPVDAVRelacaoCupom.h"
#include "data/records/pvdav/CFDadosPVDAV_QuantPreBaixada.h"
#include "data/records/pvdav/ConsultaPVDAV.h"
#include "data/records/pvdav/SituacaoPVDAV.h"
#include "data/records/relatorios/CFDadosFiltroRel.h"
#include "erp/records/CFDFDadosRelatorio.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/data/Documents.h"

namespace {

// What the operations leave for the later ones.
struct Stored {
    // The composed key of the coupon with COO 12, built from the day and position that
    // BuscaPonteirosCupomFiscal found. It is set only when that search finds exactly one coupon,
    // so the search has to come before the list write adds a second one on the server. The
    // operations that integrate a coupon, such as GravaIntegracaoNotaFiscal and GeraNFCe, take
    // this key; on the local road they are refused whatever it holds.
    uint64_t coupon = 0;
    // Filled in by GravaPVDAV on the remote road and read by the pre-sale operations after it,
    // from LePonteirosPVDAV to GeraIntegracaoPVDAV. On the local road the write is refused and
    // this stays 0, which does no harm because those later operations are refused there too.
    uint64_t preSale = 0;
    // Filled in by GravaMapaResumo, which both roads serve, so it is set on both.
    // LePonteirosMapaResumo reads the summary back through it and expects CRZ 2, the number given
    // to DailySummary; AtualizaStatusIntegracaoMapaResumo later marks the same summary.
    uint64_t summary = 0;
    // The reverse of the pre-sale: the local road serves GravaTrocaOperador and the remote one
    // refuses it, so here it is the remote road that keeps 0. LePonteirosTrocaOperador uses the
    // comparison with 0 as the length of its list of keys, so it asks for one key locally and for
    // none remotely, which explains "ok 2", the operator's key, against "ok 0", an empty list.
    uint64_t operatorChange = 0;
    // The day and position of the same coupon in the form that the search returns and
    // LePonteirosCupomFiscal takes. It is kept next to the composed key because the two groups of
    // operations want different forms of the same reference.
    _REG_CF_POSICAO_CUPOMPS position{};
    // Found by a search with COO 13 as both its first and its last number, and only if the list
    // write marked the coupon as integrated. It stays zero on the local road, where both that
    // write and RemoveCupomFiscal are refused.
    _REG_CF_POSICAO_CUPOMPS listed{};  // of the coupon of the list write, which is then removed
};

// The till on a later day.
Till DayAfter(const Till& till, uint32_t days) {
    // Works on a copy, since the till is shared by the whole catalogue. Branch, printer and the
    // rest are kept, so the summaries made from it differ from the first one in their day and in
    // the number given to DailySummary.
    Till later = till;
    later.day += days;
    return later;
}

// What an operation is given to work with. The test builds one for each entry of the catalogue;
// the references lead to objects that last for the whole run, while the result starts afresh. A
// call leaves its result in hr and returns only the data that it wants shown, and the test puts
// the two together with the state of the facade.
struct Road {
    // The replica on the local road and the server on the remote one. The calls do not know which
    // they have, so an entry has to be written so that it can run on either.
    CCFAcesso& facade;
    // Gives the keys of the demo data. Entries ask it for keys of branches, items and printers,
    // rather than writing the numbers out, wherever the record was stored by the shop.
    DemoShop& shop;
    const Till& till;
    // Not const, unlike the till: it is the one way for an entry to pass something on to a later
    // entry.
    Stored& stored;
    // Holds the result of the last call that an entry made. An entry with two calls makes the
    // second only if the first succeeded, as GravaMestre does after LeMestre, so that a failure of
    // the first is not overwritten. A refusal also leaves S_OK here, so this field alone does not
    // tell whether the operation was served.
    HRESULT hr = S_OK;
};

// What a road answered: "refused N" for an operation that it does not serve, "fails <result> in <service>" for one
// that it tried, else "ok" and what the operation gave.
struct Operation {
    // Only labels a failed comparison; it does not select what is called. An overloaded operation
    // therefore needs a hint of its own, as in "LeNaturezaOperacao (filter)".
    const char* name;
    // The returned text is shown after "ok " and dropped when the road refused or failed. An
    // operation with nothing to show returns an empty string, which makes its whole answer "ok "
    // with the space at the end, and the expected text has to carry that space too.
    std::function<std::string(Road&)> call;
    // The full answer expected from the replica, written out in each entry. It also serves the
    // remote road when remote is kSame; the reverse does not exist, so kSame must not be put here.
    std::string local;
    std::string remote;  // kSame: as on the local road
};

// Cannot be mistaken for an answer, since an answer begins with "refused", "fails" or "ok".
const std::string kSame = "=";

// A report of the ERP's, with four fields chosen, and the generator's command that opens a record.
constexpr std::string_view kCOOReport = "COO";
constexpr uint32_t kOpenRecord = 1;

// Shows a list by its number of entries alone. A search pinned this way tells that it ran on the
// right data, as with the 12 stock balances of the branch, but not what the entries hold; where
// the content matters, the entry shows a field instead. Lists that keep their count in
// ulQuantidade are formatted where they are used.
template <class T>
std::string Rows(const CCFArray<T>& list) {
    return Formata("%zu", list.size());
}

// Takes the field as a reference to an array, so that its size N is known to VeCampo; passed as a
// plain pointer, the size would be lost.
template <size_t N>
std::string Text(const char (&field)[N]) {
    // Copied into a string of its own, because the record that holds the field is local to the
    // entry and gone once the entry returns.
    return std::string(VeCampo(field));
}

// The road did what it was asked, so that the operations that show the effect may follow.
bool Served(const Road& road) {
    // Both halves are needed, as a refusal returns S_OK. An entry that reads back what it wrote
    // asks this first: the facade tells only of its latest operation, so a served read would hide
    // the refusal of the write. AtualizaMesAnoEstoqueEnvioFisco shows it: the local road refuses
    // it with 568 but serves LeCtrlEstoque, and without this question the answer would begin with
    // "ok".
    return road.hr == S_OK && !road.facade.FoiRecusada();
}

// The filter of the pre-sale searches, here and in the refusal test further down. The catalogue
// stores a single DAV before it searches, so on the server BuscaPonteirosPVDAV, BuscaPVDAV and
// BuscaQuantidadesPreBaixadas each expect 1 with it.
_REG_CF_FILTRO_PVDAVPS EveryPreSale() {
    // The braces start the filter from empty values; without them its plain fields would hold
    // whatever was in memory, and the search would depend on it.
    _REG_CF_FILTRO_PVDAVPS filter{};
    // The type is the one criterion that is set. The other searches of the catalogue make do with
    // an empty filter.
    filter.cTipoPVDAV = 0xFF;
    return filter;
}

// In the facade's order, but for the writes that come before the reads that show them, and the end of the session.
// Each road runs on a shop of its own; the local one sells on the replica.
const std::vector<Operation>& Catalogue() {
    // The order of the entries is part of the test, as each works on what the earlier ones left.
    // On the server BuscaCupomFiscal expects 2, the coupon with COO 12 and the one with 13 from
    // the list write, and the local road 1, because it refuses the list. BuscaMapaResumo expects 3
    // against 1 for the same reason. RemoveCupomFiscal must come after the count of 2, and
    // ExcluirExportacao after the reads of export 1. A new write may change the counts of the
    // searches below it; put it after them or adjust their numbers.
    static const std::vector<Operation> operations = {
        // ---- session and company
        {"GetListaEmpresas", [](Road& r) { CCFArray<CCFDadosBaseDados> l; r.hr = r.facade.GetListaEmpresas(&l); return Rows(l); }, "refused 304", "ok 1"},
        {"FazLogin", [](Road& r) { CCFDadosUsuario d; d.SetApelido(demo::kCashier.login); d.SetSenha(demo::kCashier.password); r.hr = r.facade.FazLogin(TestCompany::Identity(), &d); return Formata("%u", d.GetPonteiroUsuario()); }, "refused 305", "ok 2"},
        {"LeVersao", [](Road& r) { CCFDadosInfVersao d; r.hr = r.facade.LeVersao(TestCompany::Identity(), &d); return Formata("%d", d.GetNecessitaConversao()); }, "ok 0", kSame},
        {"FazConversao", [](Road& r) { r.hr = r.facade.FazConversao(TestCompany::Identity()); return std::string(); }, "ok ", kSame},
        {"GetRazaoSocial", [](Road& r) { CCFDadosInicializacaoIn in; in.SetEmpresa("LOJA"); in.SetPonteiroUsuario(TestCompany::kUser); CCFDadosInicializacaoOut d; r.hr = r.facade.GetRazaoSocial(&in, &d); return d.GetRazaoSocial() + "/" + d.GetNomeUsuario(); }, "ok MERCADO EXEMPLO LTDA/GERENTE", kSame},
        {"GetListaImpressoras", [](Road& r) { CCFArray<CCFDadosImpressora> l; r.hr = r.facade.GetListaImpressoras(&l); return Rows(l); }, "ok 0", kSame},
        {"GravaInformacoesECF", [](Road& r) { CCFDadosEmissorECF d; r.hr = r.facade.GravaInformacoesECF(&d); return std::string(); }, "refused 553", "fails 0x80040813 in 1152"},
        {"ExisteNumeroCaixaECF", [](Road& r) { CCFDadosEmissorECF d; d.GetDados().ulPonteiroFilial = r.shop.Branch(); d.GetDados().usNroCaixa = 1; uint32_t p = 0; r.hr = r.facade.ExisteNumeroCaixaECF(d, &p); return Formata("%u", p); }, "refused 554", "ok 101"},
        {"LeEmpresa", [](Road& r) { CCFDadosEmpresa d; r.hr = r.facade.LeEmpresa(&d); return d.GetRazaoSocial(); }, "ok MERCADO EXEMPLO LTDA", kSame},
        {"ExisteFilial", [](Road& r) { CCFDadosFilial d; r.hr = r.facade.ExisteFilial(demo::kMainBranch.code, &d); return Formata("%u", d.GetPonteiroFilial()); }, "ok 1", kSame},
        {"LeFilial", [](Road& r) { CCFDadosFilial d; r.hr = r.facade.LeFilial(r.shop.Branch(demo::kSecondBranch), &d); return d.GetNomeFantasia(); }, "ok Mercado Exemplo Lagoa", kSame},
        {"BuscaFiliais", [](Road& r) { CCFArray<CCFDadosFilial> l; r.hr = r.facade.BuscaFiliais({}, &l); return Rows(l); }, "ok 2", kSame},
        {"GetLogoFilial", [](Road& r) { CCFArray<uint8_t> l; r.hr = r.facade.GetLogoFilial(r.shop.Branch(), &l); return Rows(l); }, "refused 518", "ok 0"},
        {"GetCertificadoFilial", [](Road& r) { CCFDadosCertificado d; r.hr = r.facade.GetCertificadoFilial(r.shop.Branch(), &d); return std::string(); }, "refused 562", "ok "},
        {"LeUsuario", [](Road& r) { CCFDadosUsuario d; r.hr = r.facade.LeUsuario(demo::kCashier.key, &d); return Text(d.GetDados().szNome); }, "ok Lúcia Araújo", kSame},
        {"BuscaUsuarios", [](Road& r) { CCFArray<CCFDadosUsuario> l; r.hr = r.facade.BuscaUsuarios({}, &l); return Rows(l); }, "ok 2", kSame},
        {"GravaPermissaoUsuario", [](Road& r) { CCFDadosUsuarioPermissao d; r.hr = r.facade.LePermissaoUsuario(demo::kCashier.key, &d); if (r.hr == S_OK) r.hr = r.facade.GravaPermissaoUsuario(demo::kCashier.key, &d); return std::string(); }, "refused 519", "ok "},
        {"LePermissaoUsuario", [](Road& r) { CCFDadosUsuarioPermissao d; r.hr = r.facade.LePermissaoUsuario(demo::kSupervisor.key, &d); return Formata("%u", d.GetDados().ulPonteiroUsuario); }, "ok 1", kSame},
        // ---- registers
        {"ExisteVendedor", [](Road& r) { CCFDadosVendedor d; r.hr = r.facade.ExisteVendedor(demo::kSeller.code, &d); return Formata("%u", d.GetDados().ulPonteiroTalvoVendedor); }, "ok 21", kSame},
        {"LeVendedor", [](Road& r) { CCFDadosVendedor d; r.hr = r.facade.LeVendedor(r.shop.Seller(demo::kSecondSeller), &d); return Text(d.GetDados().szCodigo); }, "ok V02", kSame},
        {"BuscaVendedores", [](Road& r) { CCFArray<CCFDadosVendedor> l; r.hr = r.facade.BuscaVendedores({}, &l); return Rows(l); }, "ok 2", kSame},
        {"ExisteCliente", [](Road& r) { CCFDadosCliente d; r.hr = r.facade.ExisteCliente(demo::kCustomer.code, &d); return Text(d.GetDados().szNome); }, "ok Maria da Conceição Araújo", kSame},
        {"LeCliente", [](Road& r) { CCFDadosCliente d; r.hr = r.facade.LeCliente(r.shop.Customer(demo::kCompanyCustomer), &d); return Text(d.GetDados().szCodigo); }, "ok C003", kSame},
        {"BuscaClientes", [](Road& r) { CCFArray<CCFDadosCliente> l; r.hr = r.facade.BuscaClientes({}, &l); return Rows(l); }, "ok 5", kSame},
        {"GetFornecedor", [](Road& r) { CCFDadosCliente d; r.hr = r.facade.GetFornecedor(demo::kSupplier.key, &d); return Text(d.GetDados().szNome); }, "refused 338", "ok Laticínios Serra Azul Ltda"},
        {"ExisteTabelaPreco", [](Road& r) { CCFDadosTabelaPreco d; r.hr = r.facade.ExisteTabelaPreco(TipoProdutoServico::Produto, demo::kWholesalePrices.code, &d, LeituraCadastro::Cabecalho); return Formata("%u", d.GetPonteiroTalvoTabelaPreco()); }, "ok 62", kSame},
        {"LeTabelaPreco", [](Road& r) { CCFDadosTabelaPreco d; r.hr = r.facade.LeTabelaPreco(r.shop.PriceTable(demo::kServicePrices), &d, LeituraCadastro::Cabecalho); return d.GetCodigoTabelaPreco(); }, "ok SERVICOS", kSame},
        {"BuscaTabelasPreco", [](Road& r) { CCFArray<CCFDadosTabelaPreco> l; r.hr = r.facade.BuscaTabelasPreco({}, &l, LeituraCadastro::Cabecalho); return Rows(l); }, "ok 3", kSame},
        {"GetPrecoUnitarioVenda", [](Road& r) { CCFDadosTabelaPrecoValor d; r.hr = r.facade.GetPrecoUnitarioVenda(r.shop.Branch(), r.shop.Item(demo::kWine), r.shop.PriceTable(), &d); return Formata("%lld", static_cast<long long>(d.GetVlrUnitario())); }, "ok 450000", kSame},
        {"ExisteProdutoServico", [](Road& r) { CCFDadosProdutoServico d; r.hr = r.facade.ExisteProdutoServico(TipoProdutoServico::Produto, demo::kRice.gtin, &d, LeituraProduto::Tudo); return Formata("%u", d.GetPonteiroProdutoServicoChave()); }, "ok 1", kSame},
        {"LeProdutoServico", [](Road& r) { CCFDadosProdutoServico d; r.hr = r.facade.LeProdutoServico(r.shop.Item(demo::kEggs), &d, LeituraProduto::Tudo); return Formata("%lld", static_cast<long long>(d.GetValorUnitario())); }, "ok 98000", kSame},
        {"BuscaProdutoServico", [](Road& r) { CCFArray<CCFDadosProdutoServico> l; r.hr = r.facade.BuscaProdutoServico({}, &l, LeituraProduto::Tudo); return Rows(l); }, "ok 14", kSame},
        {"BuscaProdutoServicoPorCategoria", [](Road& r) { CCFArray<uint32_t> c; CCFArray<CCFDadosProdutoServico> l; r.hr = r.facade.BuscaProdutoServicoPorCategoria(r.shop.Branch(), &c, &l, LeituraProduto::Tudo); return Rows(l); }, "refused 516", "ok 0"},
        {"BuscaPonteirosProdutoServico", [](Road& r) { CCFArray<uint32_t> l; r.hr = r.facade.BuscaPonteirosProdutoServico({}, &l); return Rows(l); }, "ok 14", kSame},
        {"ExisteClassificacaoProdutoServico", [](Road& r) { CCFDadosProdutoServicoClassificacao d; r.hr = r.facade.ExisteClassificacaoProdutoServico(TipoProdutoServico::Produto, "1.01", &d); return Formata("%u", d.GetPonteiroTalvoClassificacao()); }, "ok 902", kSame},
        {"LeClassificacaoProdutoServico", [](Road& r) { CCFDadosProdutoServicoClassificacao d; r.hr = r.facade.LeClassificacaoProdutoServico(1, &d); return d.GetClassificacao(); }, "ok 1", kSame},
        {"BuscaClassificacaoProdutoServico", [](Road& r) { CCFArray<CCFDadosProdutoServicoClassificacao> l; r.hr = r.facade.BuscaClassificacaoProdutoServico({}, &l); return Rows(l); }, "ok 5", kSame},
        {"BuscaPonteirosClassificacaoProdutoServico", [](Road& r) { CCFArray<uint32_t> l; r.hr = r.facade.BuscaPonteirosClassificacaoProdutoServico({}, &l); return Rows(l); }, "ok 5", kSame},
        {"ExisteFormaPagto", [](Road& r) { CCFDadosFormaPagto d; r.hr = r.facade.ExisteFormaPagto(demo::kCheque.code, &d); return Formata("%u", d.GetDados().ulPonteiroTalvoFormaPagto); }, "ok 42", kSame},
        {"LeFormaPagto", [](Road& r) { CCFDadosFormaPagto d; r.hr = r.facade.LeFormaPagto(r.shop.PaymentForm(demo::kDebitCard), &d); return Text(d.GetDados().szCodigo); }, "ok DEB", kSame},
        {"BuscaFormasPagto", [](Road& r) { CCFArray<CCFDadosFormaPagto> l; r.hr = r.facade.BuscaFormasPagto({}, &l); return Rows(l); }, "ok 4", kSame},
        {"ExisteCondicaoPagto", [](Road& r) { CCFDadosCondicaoPagto d; r.hr = r.facade.ExisteCondicaoPagto(demo::kTwoInstalments.code, &d, LeituraCadastro::Completa); return Formata("%u", d.GetDados().ulPonteiroTalvoCondicaoPagto); }, "ok 52", kSame},
        {"LeCondicaoPagto", [](Road& r) { CCFDadosCondicaoPagto d; r.hr = r.facade.LeCondicaoPagto(r.shop.Condition(demo::kWithInterest), &d, LeituraCadastro::Completa); return Text(d.GetDados().szCodigo); }, "ok 1+3", kSame},
        {"BuscaCondicaoPagto", [](Road& r) { CCFArray<CCFDadosCondicaoPagto> l; r.hr = r.facade.BuscaCondicaoPagto({}, &l, LeituraCadastro::Completa); return Rows(l); }, "ok 4", kSame},
        // ---- stock
        {"BuscaSaldoEstoque", [](Road& r) { CCFArray<CCFDadosSaldoEstoque> l; _REG_CF_FILTRO_SALDO_ESTOQUEPS f{}; f.ulPonteiroFilial = r.shop.Branch(); r.hr = r.facade.BuscaSaldoEstoque(f, &l); return Rows(l); }, "ok 12", kSame},
        {"BuscaSaldoLoteEstoque", [](Road& r) { _REG_CF_FILTRO_SALDO_LOTE_ESTOQUEPS f{r.shop.Item(demo::kCheese), r.shop.Branch()}; CCFArray<CCFDadosSaldoLoteEstoque> l; r.hr = r.facade.BuscaSaldoLoteEstoque(f, &l); return Rows(l); }, "refused 349", "ok 2"},
        {"BuscaLoteEstoque", [](Road& r) { CCFArray<CCFDadosKeyLoteEstoque> k; CCFArray<CCFDadosLoteEstoque> l; r.hr = r.facade.BuscaLoteEstoque(&k, &l); return Rows(l); }, "refused 515", "ok 0"},
        {"MovimentaSaldoEstoque", [](Road& r) { CCFArray<CCFDadosMovimentacaoEstoque> l{{}}; l[0].GetDados().ulPonteiroProdutoServicoChave = r.shop.Item(demo::kRice); l[0].GetDados().vQuantidade = 1; r.hr = r.facade.MovimentaSaldoEstoque(&l, r.shop.Branch()); return std::string(); }, "ok ", kSame},
        {"AtualizaSaldoEstoque", [](Road& r) { CCFDadosAtualizaCtrlEstoque d; d.GetDados().ulPonteiroFilial = r.shop.Branch(); r.hr = r.facade.AtualizaSaldoEstoque(&d); return std::string(); }, "refused 324", "ok "},
        {"AtualizaUltimaRDZ", [](Road& r) { CCFDadosAtualizaCtrlEstoque in, d; in.GetDados().ulPonteiroFilial = r.shop.Branch(); r.hr = r.facade.AtualizaUltimaRDZ(in, &d); return std::string(); }, "refused 565", "ok "},
        {"AtualizaMesAnoEstoqueEnvioFisco", [](Road& r) { r.hr = r.facade.AtualizaMesAnoEstoqueEnvioFisco(r.shop.Branch(), 20251201, false); CCFDadosCtrlEstoque d; if (Served(r)) r.hr = r.facade.LeCtrlEstoque(r.shop.Branch(), &d); return Formata("%u", d.GetMesAnoEnvioEstoque()); }, "refused 568", "ok 20251201"},
        {"LeCtrlEstoque", [](Road& r) { CCFDadosCtrlEstoque d; r.hr = r.facade.LeCtrlEstoque(r.shop.Branch(), &d); return Formata("%u", d.GetDados().ulPonteiroFilial); }, "ok 1", kSame},
        {"BuscaSaldoEstoquePeriodo", [](Road& r) { CCFArray<CCFDadosInventario> l; r.hr = r.facade.BuscaSaldoEstoquePeriodo(r.shop.Branch(), 20251231, &l); return Rows(l); }, "refused 336", "ok 12"},
        {"LeUnidadeMedida", [](Road& r) { CCFDadosUnidadeMedida d; r.hr = r.facade.LeUnidadeMedida(1, &d); return d.GetCodigo(); }, "ok UN", kSame},
        // ---- printers and messages
        {"LeEmissorECF", [](Road& r) { CCFDadosEmissorECF d; r.hr = r.facade.LeEmissorECF(r.shop.Printer(demo::kSecondPrinter), &d, LeituraCadastro::Completa); return Text(d.GetDados().szNumeroSerial); }, "ok ZQ011600000000067890", kSame},
        {"LeEmissorECFFromSerial", [](Road& r) { CCFDadosEmissorECF d; r.hr = r.facade.LeEmissorECFFromSerial(demo::kPrinter.serial, &d, LeituraCadastro::Completa); return Formata("%u", d.GetPonteiroECF()); }, "ok 1", kSame},
        {"BuscaPonteirosEmissorECF", [](Road& r) { CCFDono<_REG_CF_PONTEIROSPS> l; r.hr = r.facade.BuscaPonteirosEmissorECF({}, &l); return Formata("%u", l.ulQuantidade); }, "ok 2", kSame},
        {"LePonteirosEmissorECF", [](Road& r) { const uint32_t p[] = {r.shop.Printer(demo::kSecondPrinter), r.shop.Printer()}; CCFArray<CCFDadosEmissorECF> l; r.hr = r.facade.LePonteirosEmissorECF(p, &l, LeituraCadastro::Completa); return l.size() == 2 ? Text(l[0].GetDados().szNumeroSerial) : Rows(l); }, "ok ZQ011600000000067890", kSame},
        {"BuscaEmissorECF", [](Road& r) { CCFArray<CCFDadosEmissorECF> l; r.hr = r.facade.BuscaEmissorECF({}, &l, LeituraCadastro::Completa); return Rows(l); }, "ok 2", kSame},
        {"AtualizaEmissorECF", [](Road& r) { _REG_CF_INFO_EMISSOR_ECFPS info{20260102, 30405, 7, "Marca", "Modelo", "", "01.02", "ECF-IF", 'B'}; GravaCampo(info.szNumeroSerial, demo::kSecondPrinter.serial); CCFDadosEmissorECF d; r.hr = r.facade.AtualizaEmissorECF(&info, &d); return d.GetModelo(); }, "ok Modelo", kSame},
        {"ExisteMensagem", [](Road& r) { CCFDadosMensagem d; r.hr = r.facade.ExisteMensagem(demo::kThankYouMessage.code, &d); return d.GetTextoMensagem(); }, "ok Obrigado pela preferência. Volte sempre!", kSame},
        {"LeMensagem", [](Road& r) { CCFDadosMensagem d; r.hr = r.facade.LeMensagem(r.shop.Message(), &d); return d.GetCodigoMensagem(); }, "ok OBRIGADO", kSame},
        {"BuscaMensagem", [](Road& r) { CCFArray<CCFDadosMensagem> l; r.hr = r.facade.BuscaMensagem(&l); return Rows(l); }, "ok 2", kSame},
        {"LeNaturezaOperacao", [](Road& r) { CCFDadosNaturezaOperacao d; r.hr = r.facade.LeNaturezaOperacao(r.shop.Branch(), 0, "5101", &d); return d.GetCFOP(); }, "refused 520", "ok 5101"},
        {"LeNaturezaOperacao (filter)", [](Road& r) { _REG_CF_FILTRO_NATUREZA_OPERACAOPS f{}; f.ulPonteiroFilial = r.shop.Branch(); GravaCampo(f.szClassificacao, "5101"); CCFDadosNaturezaOperacao d; r.hr = r.facade.LeNaturezaOperacao(&f, &d); return d.GetNome(); }, "refused 520", "ok Venda de produção do estabelecimento"},
        {"LeConfiguracoes", [](Road& r) { CCFDadosConfiguracoes d; r.hr = r.facade.LeConfiguracoes(&d); return d.GetFonteVlrAproxTributos(); }, "ok IBPT", kSame},
        {"GetPosicaoFinanceira", [](Road& r) { _REG_CF_FILTRO_POSICAO_FINANCEIRAPS f{}; f.ulPonteiroCliente = r.shop.Customer(demo::kBlockedCustomer); CCFDadosPosicaoFinanceira d; r.hr = r.facade.GetPosicaoFinanceira(f, &d); return Formata("%zu", d.GetRefListaTitulo().size()); }, "refused 548", "ok 1"},
        {"GetLimiteCredito", [](Road& r) { _REG_CF_FILTRO_LIMITE_CREDITOPS f{}; f.ulPonteiroCliente = r.shop.Customer(demo::kBlockedCustomer); f.ucValidarSomenteCliente = 1; CCFDadosLimiteCredito d; r.hr = r.facade.GetLimiteCredito(f, &d); return Formata("%d", d.GetVendaBloqueada()); }, "refused 549", "ok 1"},
        // ---- master
        {"GravaMestre", [](Road& r) { CCFDadosMestre d; r.hr = r.facade.LeMestre(&d); if (r.hr == S_OK) r.hr = r.facade.GravaMestre(&d); return std::string(); }, "refused 309", "ok "},
        {"LeMestre", [](Road& r) { CCFDadosMestre d; r.hr = r.facade.LeMestre(&d); return Formata("%u", d.GetPonteiroTabPrecoProduto() == r.shop.PriceTable()); }, "ok 1", kSame},
        {"GravaMestreAuxiliar", [](Road& r) { CCFDadosMestreAuxiliar d; d.SetNomeImpressora("PDF Virtual"); r.hr = r.facade.GravaMestreAuxiliar(&d); return std::string(); }, "refused 556", "ok "},
        {"LeMestreAuxiliar", [](Road& r) { CCFDadosMestreAuxiliar d; r.hr = r.facade.LeMestreAuxiliar(&d); return d.GetNomeImpressora(); }, "refused 557", "ok PDF Virtual"},
        {"GravaMestreFilial", [](Road& r) { CCFDadosMestreFilial d; r.hr = r.facade.LeMestreFilial(r.shop.Branch(), &d, LeituraMestreFilial::Basica); if (r.hr == S_OK) r.hr = r.facade.GravaMestreFilial(r.shop.Branch(), &d); return std::string(); }, "refused 311", "ok "},
        {"LeMestreFilial", [](Road& r) { CCFDadosMestreFilial d; r.hr = r.facade.LeMestreFilial(r.shop.Branch(), &d, LeituraMestreFilial::Basica); return Formata("%u", d.GetDados().ulPonteiroFilial); }, "ok 1", kSame},
        {"AtualizaDataSincronizacao", [](Road& r) { CCFDadosInfoSincronizacao d; r.hr = r.facade.AtualizaDataSincronizacao(&d); return std::string(); }, "refused 339", "fails 0x80070057 in 1151"},
        {"BuscaMonitoramentoSincronizacao", [](Road& r) { CCFArray<CCFDadosMonitoramentoSincronizacao> l{{}}; r.hr = r.facade.BuscaMonitoramentoSincronizacao({}, &l); return Rows(l); }, "refused 345", "ok 0"},
        {"LeCredenciamentoPAF", [](Road& r) { CCFDadosCredenciamentoPAF d; r.hr = r.facade.LeCredenciamentoPAF(r.shop.Branch(), &d); return d.GetCodigoPAF(); }, "ok ", kSame},
        {"LeCRZEnvioFisco", [](Road& r) { uint32_t crz = 7; r.hr = r.facade.LeCRZEnvioFisco(demo::kPrinter.serial, &crz); return Formata("%u", crz); }, "ok 0", kSame},
        {"AtualizaCRZEnvioFisco", [](Road& r) { r.hr = r.facade.AtualizaCRZEnvioFisco(demo::kPrinter.serial, 3, false); uint32_t crz = 0; if (r.hr == S_OK) r.hr = r.facade.LeCRZEnvioFisco(demo::kPrinter.serial, &crz); return Formata("%u", crz); }, "ok 3", kSame},
        {"GravaTrocaOperador", [](Road& r) { auto d = Make<CCFDadosTrocaOperador>({}); d.SetDataTroca(r.till.day); d.SetHoraTroca(101500); d.SetPonteiroECF(r.till.printer); d.SetPonteiroUsuarioAtual(demo::kCashier.key); r.hr = r.facade.GravaTrocaOperador(0, &d, &r.stored.operatorChange); return Formata("%d", r.stored.operatorChange != 0); }, "ok 1", "refused 346"},
        {"LePonteirosTrocaOperador", [](Road& r) { CCFArray<CCFDadosTrocaOperador> l; r.hr = r.facade.LePonteirosTrocaOperador({&r.stored.operatorChange, r.stored.operatorChange != 0}, &l, LeituraTrocaOperador::Basica | LeituraTrocaOperador::Pagamentos); return l.size() == 1 ? Formata("%u", l[0].GetPonteiroUsuarioAtual()) : Rows(l); }, "ok 2", "ok 0"},
        {"BuscaPonteirosTrocaOperador", [](Road& r) { CCFDono<_REG_CF_LISTA_CHAVE_COMPOSTAPS> l; r.hr = r.facade.BuscaPonteirosTrocaOperador({}, &l); return Formata("%u", l.ulQuantidade); }, "ok 1", "ok 0"},
        {"BuscaTrocaOperador", [](Road& r) { CCFArray<CCFDadosTrocaOperador> l; r.hr = r.facade.BuscaTrocaOperador({}, &l); return Rows(l); }, "ok 1", "ok 0"},
        {"GravaListaTrocaOperador", [](Road& r) { auto d = Make<CCFDadosTrocaOperador>({}); d.SetDataTroca(r.till.day); d.SetHoraTroca(111500); d.SetPonteiroECF(r.till.printer); d.SetPonteiroUsuarioAtual(demo::kSupervisor.key); CCFArray<CCFDadosTrocaOperador> l{d}; r.hr = r.facade.GravaListaTrocaOperador(&l); return Formata("%d", l[0].GetIntegradoBaseCentral()); }, "refused 347", "ok 1"},
        {"SetIntegracaoBaseServidorTrocaOperador", [](Road& r) { CCFArray<CCFDadosTrocaOperador> l; r.hr = r.facade.SetIntegracaoBaseServidorTrocaOperador(&l); return Rows(l); }, "ok 0", "refused 348"},
        {"GravaDataAtualizacoes", [](Road& r) { r.hr = r.facade.GravaDataAtualizacoes(1); return std::string(); }, "refused 310", "ok "},
        {"LeControleECF", [](Road& r) { CCFDadosControleEmissorECF d; r.hr = r.facade.LeControleECF(demo::kPrinter.serial, &d); return Formata("%u", d.GetNumeroCOO()); }, "ok 0", kSame},
        {"GravaControleECF", [](Road& r) { CCFDadosControleEmissorECF d; d.SetNumeroSerial(demo::kSecondPrinter.serial); d.SetDataMovimentacao(20260105); d.SetNumeroCOO(17); d.SetTipoOperacao(2); r.hr = r.facade.GravaControleECF(demo::kSecondPrinter.serial, &d); CCFDadosControleEmissorECF e; if (r.hr == S_OK) r.hr = r.facade.LeControleECF(demo::kSecondPrinter.serial, &e); return Formata("%u", e.GetNumeroCOO()); }, "ok 17", kSame},
        {"GravaListaControleECF", [](Road& r) { CCFDadosControleEmissorECF d; d.SetNumeroSerial(demo::kPrinter.serial); d.SetDataMovimentacao(r.till.day); d.SetNumeroCOO(30); d.SetTipoOperacao(2); CCFArray<CCFDadosControleEmissorECF> l{d}; r.hr = r.facade.GravaListaControleECF(&l); return Formata("%d", l[0].GetIntegradoBaseCentral()); }, "refused 326", "ok 1"},
        {"SetIntegracaoBaseServidorControleECF", [](Road& r) { CCFArray<CCFDadosControleEmissorECF> l; r.hr = r.facade.SetIntegracaoBaseServidorControleECF(&l); return Rows(l); }, "ok 0", "refused 341"},
        {"BuscaLogCOO", [](Road& r) { CCFArray<CCFDadosControleEmissorECF> l; r.hr = r.facade.BuscaLogCOO({}, &l); return Rows(l); }, "ok 1", "ok 2"},
        {"BuscaAtalhos", [](Road& r) { CCFArray<CCFDadosAtalho> l; r.hr = r.facade.BuscaAtalhos(1, &l); return Rows(l); }, "ok 11", kSame},
        {"GravaAtalhos", [](Road& r) { CCFArray<CCFDadosAtalho> l; r.hr = r.facade.GravaAtalhos(&l); return Rows(l); }, "refused 507", "ok 0"},
        {"GravaExportacao", [](Road& r) { CCFDadosExportacao d; uint32_t p = 0; r.hr = r.facade.GravaExportacao(0, &d, &p); return Formata("%u", p); }, "refused 511", "ok 1"},
        {"BuscaPonteirosExportacao", [](Road& r) { CCFDono<_REG_CF_PONTEIROSPS> l; r.hr = r.facade.BuscaPonteirosExportacao({}, &l); return Formata("%u", l.ulQuantidade); }, "refused 512", "ok 1"},
        {"BuscaExportacao", [](Road& r) { CCFArray<CCFDadosExportacao> l; r.hr = r.facade.BuscaExportacao({}, &l, LeituraExportacao::Completa); return Rows(l); }, "refused 513", "ok 1"},
        {"LePonteirosExportacao", [](Road& r) { const uint32_t p[] = {1}; CCFArray<CCFDadosExportacao> l; r.hr = r.facade.LePonteirosExportacao(p, &l, LeituraExportacao::Completa); return Rows(l); }, "refused 514", "ok 1"},
        {"ExcluirExportacao", [](Road& r) { r.hr = r.facade.ExcluirExportacao(1); CCFDono<_REG_CF_PONTEIROSPS> l; if (Served(r)) (void)r.facade.BuscaPonteirosExportacao({}, &l); return Formata("%u left", l.ulQuantidade); }, "refused 517", "ok 0 left"},
        {"LeVersaoSistema", [](Road& r) { CCFDadosVersao d; r.hr = r.facade.LeVersaoSistema(&d); return Formata("%u", d.GetVersaoECF()); }, "ok 11", kSame},
        {"BuscaListaArquivos", [](Road& r) { CCFArray<std::string> l; r.hr = r.facade.BuscaListaArquivos(demo::kPrinter.serial, 0xFFFF, &l); return Formata("%d", std::ranges::find(l, "CFMESTRE.DAT") != l.end()); }, "refused 312", "ok 1"},
        {"BuscaListaArquivosRDZFISCO", [](Road& r) { std::string raiz; CCFArray<std::string> l; r.hr = r.facade.BuscaListaArquivosRDZFISCO(0, &raiz, &l); return Rows(l); }, "ok 0", kSame},
        {"EnviaArquivoServidor", [](Road& r) { const uint8_t b[] = {'o', 'i'}; r.hr = r.facade.EnviaArquivoServidor(CFFileTransfer_SpecFolders_Temp, "catalogo.txt", 0, b); return std::string(); }, "refused 313", "ok "},
        {"BuscaArquivoServidor", [](Road& r) { std::vector<uint8_t> b; r.hr = r.facade.BuscaArquivoServidor(CFFileTransfer_SpecFolders_Temp, "catalogo.txt", &b, 0); return std::string(b.begin(), b.end()); }, "refused 314", "ok oi"},
        {"RemoveArquivoServidor", [](Road& r) { r.hr = r.facade.RemoveArquivoServidor(CFFileTransfer_SpecFolders_Temp, "catalogo.txt", 0); std::vector<uint8_t> b; const bool gone = Served(r) && Failed(r.facade.BuscaArquivoServidor(CFFileTransfer_SpecFolders_Temp, "catalogo.txt", &b, 0)); return std::string(gone ? "gone" : ""); }, "refused 315", "ok gone"},
        {"ExecutaCheck", [](Road& r) { CCFArray<CCFDadosTipoMensagem> l; r.hr = r.facade.ExecutaCheck({}, &l); return Rows(l); }, "refused 740", "ok 0"},
        {"ExecutaAtualizaInfoFiscal", [](Road& r) { CCFArray<CCFDadosTipoMensagem> l; r.hr = r.facade.ExecutaAtualizaInfoFiscal({}, &l); return Rows(l); }, "refused 736", "ok 0"},
        {"GravaParametrosIntegracaoZafirela", [](Road& r) { CCFDadosParametrosIntegracaoZafirela d; d.SetDataInicioIntegracao(20260101); r.hr = r.facade.GravaParametrosIntegracaoZafirela(&d); return std::string(); }, "refused 747", "ok "},
        {"LeParametrosIntegracaoZafirela", [](Road& r) { CCFDadosParametrosIntegracaoZafirela d; r.hr = r.facade.LeParametrosIntegracaoZafirela(&d); return Formata("%u", d.GetDataInicioIntegracao()); }, "refused 550", "ok 20260101"},
        // ---- pre-sales and DAVs, after one is stored
        {"GravaPVDAV", [](Road& r) { const CCFDadosPVDAV d = PlainPreSale(r.till, TipoPVDAV::DAV); uint32_t ret = 0; r.hr = r.facade.GravaPVDAV(0, &d, &r.stored.preSale, &ret); return Formata("%d", r.stored.preSale != 0); }, "refused 318", "ok 1"},
        {"BuscaPonteirosPVDAV", [](Road& r) { CCFDono<_REG_CF_LISTA_CHAVE_COMPOSTAPS> l; r.hr = r.facade.BuscaPonteirosPVDAV(EveryPreSale(), &l); return Formata("%u", l.ulQuantidade); }, "refused 316", "ok 1"},
        {"LePonteirosPVDAV", [](Road& r) { CCFArray<CCFDadosPVDAV> l; r.hr = r.facade.LePonteirosPVDAV({&r.stored.preSale, 1}, &l, 0xFFFF); return l.size() == 1 ? Formata("%d", l[0].GetTipoPVDAV()) : Rows(l); }, "refused 317", "ok 2"},
        {"BuscaPVDAV", [](Road& r) { CCFArray<CCFDadosPVDAV> l; r.hr = r.facade.BuscaPVDAV(EveryPreSale(), &l, 0xFFFF); return Rows(l); }, "refused 323", "ok 1"},
        {"RelacionaPVDAVCupom", [](Road& r) { CCFDadosPVDAVRelacaoCupom d; r.hr = r.facade.RelacionaPVDAVCupom(&d); return std::string(); }, "refused 319", "fails 0x80070057 in 1157"},
        {"AlteraSituacaoPVDAV", [](Road& r) { r.hr = r.facade.AlteraSituacaoPVDAV(r.stored.preSale, 0, 0); return std::string(); }, "refused 320", "ok "},
        {"AdquirePVDAV", [](Road& r) { CCFDadosPVDAV d; r.hr = r.facade.AdquirePVDAV(r.stored.preSale, &d); return Formata("%d", d.GetTipoPVDAV()); }, "refused 555", "ok 2"},
        {"ImprimeDAV", [](Road& r) { std::string pdf; r.hr = r.facade.ImprimeDAV(r.stored.preSale, &pdf); return pdf; }, "refused 322", "fails 0x800407C8 in 1157"},
        {"BuscaListaDAVsSubstituidos", [](Road& r) { CCFArray<uint64_t> l; r.hr = r.facade.BuscaListaDAVsSubstituidos(r.stored.preSale, &l); return Rows(l); }, "refused 506", "ok 1"},
        {"BuscaQuantidadesPreBaixadas", [](Road& r) { CCFArray<CCFDadosPVDAV_QuantPreBaixada> l; r.hr = r.facade.BuscaQuantidadesPreBaixadas(EveryPreSale(), &l); return Rows(l); }, "refused 547", "ok 1"},
        // ---- coupons, after one is stored
        {"GravaCupomFiscal", [](Road& r) { CCFDadosCupom d = CashCoupon(r.till, 12); r.hr = r.facade.GravaCupomFiscal(&d); return std::string(); }, "ok ", kSame},
        {"BuscaPonteirosCupomFiscal", [](Road& r) { CCFDono<_REG_CF_LISTA_POSICAO_CUPOMPS> l; r.hr = r.facade.BuscaPonteirosCupomFiscal({}, &l); if (l.ulQuantidade == 1) { r.stored.position = l.pLista[0]; r.stored.coupon = CCFChaveComposta::DoCupomFiscal(l.pLista[0].ulDataPosicao, l.pLista[0].ulPosicao); } return Formata("%u", l.ulQuantidade); }, "ok 1", kSame},
        {"LePonteirosCupomFiscal", [](Road& r) { CCFArray<CCFDadosCupom> l; r.hr = r.facade.LePonteirosCupomFiscal({&r.stored.position, 1}, &l, 0xFFFFFFFF); return l.size() == 1 ? Formata("%u", l[0].GetNumeroCOO()) : Rows(l); }, "ok 12", kSame},
        {"GravaListaCupomFiscal", [](Road& r) { CCFArray<CCFDadosCupom> l{CashCoupon(r.till, 13)}; r.hr = r.facade.GravaListaCupomFiscal(&l); _REG_CF_FILTRO_CUPOMPS f{}; f.ulNumeroCOOInicial = f.ulNumeroCOOFinal = 13; CCFDono<_REG_CF_LISTA_POSICAO_CUPOMPS> found; if (l[0].GetIntegradoBaseCentral() && r.facade.BuscaPonteirosCupomFiscal(f, &found) == S_OK && found.ulQuantidade == 1) r.stored.listed = found.pLista[0]; return Formata("%d", l[0].GetIntegradoBaseCentral()); }, "refused 325", "ok 1"},
        {"GravarDadosNotaFiscal", [](Road& r) { CCFDadosCupom d; r.hr = r.facade.GravarDadosNotaFiscal({}, &d); return std::string(); }, "refused 521", "fails 0x80070057 in 1153"},
        {"LeUltimoCupomFiscal", [](Road& r) { CCFDadosCupom d; r.hr = r.facade.LeUltimoCupomFiscal(r.till.day, r.till.printer, &d, 0xFFFFFFFF); return Formata("%u", d.GetNumeroCOO()); }, "ok 12", "ok 13"},
        {"BuscaCupomFiscal", [](Road& r) { CCFArray<CCFDadosCupom> l; r.hr = r.facade.BuscaCupomFiscal({}, &l, 0xFFFFFFFF); return Rows(l); }, "ok 1", "ok 2"},
        {"SetIntegracaoBaseServidorCupomFiscal", [](Road& r) { CCFArray<CCFDadosCupom> l; r.hr = r.facade.SetIntegracaoBaseServidorCupomFiscal(&l); return Rows(l); }, "ok 0", "refused 340"},
        {"GravaIntegracaoNotaFiscal", [](Road& r) { CCFDadosCupomNotaFiscal d; r.hr = r.facade.GravaIntegracaoNotaFiscal(r.stored.coupon, &d); return std::string(); }, "refused 522", "ok "},
        {"GravaIntegracaoNFCe", [](Road& r) { CCFDadosCupomNotaFiscal d; r.hr = r.facade.GravaIntegracaoNFCe(r.stored.coupon, &d); return std::string(); }, "refused 522", "ok "},
        {"DesfazIntegracaoNotaFiscal", [](Road& r) { r.hr = r.facade.DesfazIntegracaoNotaFiscal(r.stored.coupon); return std::string(); }, "refused 558", "ok "},
        {"AcumulaMovimentoCaixa", [](Road& r) { const auto d = Make<CCFDadosCupomMovimentoCaixa>({50_cy, r.till.printer, r.till.day, 1}); r.hr = r.facade.AcumulaMovimentoCaixa(&d); return std::string(); }, "ok ", kSame},
        {"GravaListaMovimentoCaixa", [](Road& r) { CCFArray<CCFDadosCupomMovimentoCaixa> l{Make<CCFDadosCupomMovimentoCaixa>({20_cy, r.till.printer, r.till.day, 1})}; r.hr = r.facade.GravaListaMovimentoCaixa(&l); return Formata("%d", l[0].GetIntegradoBaseCentral()); }, "refused 328", "ok 1"},
        {"BuscaListaMovimentoCaixa", [](Road& r) { CCFArray<CCFDadosCupomMovimentoCaixa> l; r.hr = r.facade.BuscaListaMovimentoCaixa({}, &l); return Rows(l); }, "ok 1", kSame},
        {"SetIntegracaoBaseServidorMovimentoCaixa", [](Road& r) { CCFArray<CCFDadosCupomMovimentoCaixa> l; r.hr = r.facade.SetIntegracaoBaseServidorMovimentoCaixa(&l); return Rows(l); }, "ok 0", "refused 342"},
        {"RemoveCupomFiscal", [](Road& r) { r.hr = r.facade.RemoveCupomFiscal(r.stored.listed); _REG_CF_FILTRO_CUPOMPS f{}; f.ulNumeroCOOInicial = f.ulNumeroCOOFinal = 13; CCFDono<_REG_CF_LISTA_POSICAO_CUPOMPS> l; if (Served(r)) (void)r.facade.BuscaPonteirosCupomFiscal(f, &l); return Formata("%u left", l.ulQuantidade); }, "refused 531", "ok 0 left"},
        {"SetIntegracaoBaseServidorCheque", [](Road& r) { CCFArray<CCFDadosChequeRecebido> l; r.hr = r.facade.SetIntegracaoBaseServidorCheque(&l); return Rows(l); }, "ok 0", "refused 343"},
        {"BuscaListaChequeRecebido", [](Road& r) { CCFArray<CCFDadosChequeRecebido> l; r.hr = r.facade.BuscaListaChequeRecebido({}, &l); return Rows(l); }, "ok 0", kSame},
        {"GravaListaRetiradaCheque", [](Road& r) { CCFArray<CCFDadosChequeRecebido> l; r.hr = r.facade.GravaListaRetiradaCheque(&l); return Rows(l); }, "ok 0", kSame},
        {"BuscaListaValorFormaPagamento", [](Road& r) { CCFArray<CCFDadosValorFormaPagamento> l; r.hr = r.facade.BuscaListaValorFormaPagamento({}, &l); return Rows(l); }, "ok 1", kSame},
        {"GravaIntegradoIntranetZafirela", [](Road& r) { CCFDono<_REG_CF_LISTA_POSICAO_CUPOMPS> l; r.hr = r.facade.GravaIntegradoIntranetZafirela(&l, 1); return std::string(); }, "refused 749", "ok "},
        // ---- daily summaries, after one is stored
        {"GravaMapaResumo", [](Road& r) { const CCFDadosMapaResumo d = DailySummary(r.till, 2); r.hr = r.facade.GravaMapaResumo(0, &d, &r.stored.summary); return Formata("%d", r.stored.summary != 0); }, "ok 1", kSame},
        {"BuscaPonteirosMapaResumo", [](Road& r) { CCFDono<_REG_CF_LISTA_CHAVE_COMPOSTAPS> l; r.hr = r.facade.BuscaPonteirosMapaResumo({}, &l); return Formata("%u", l.ulQuantidade); }, "ok 1", kSame},
        {"GravaListaMapaResumo", [](Road& r) { CCFArray<CCFDadosMapaResumo> l{DailySummary(DayAfter(r.till, 1), 3)}; r.hr = r.facade.GravaListaMapaResumo(&l); return Formata("%d", l[0].GetIntegradoBaseCentral()); }, "refused 329", "ok 1"},
        {"GravaListaMapaResumoSincronizacao", [](Road& r) { CCFArray<CCFDadosMapaResumo> l{DailySummary(DayAfter(r.till, 2), 4)}; r.hr = r.facade.GravaListaMapaResumoSincronizacao(&l); return Formata("%d", l[0].GetIntegradoBaseCentral()); }, "refused 329", "ok 1"},
        {"SetIntegracaoBaseServidorMapaResumo", [](Road& r) { CCFArray<CCFDadosMapaResumo> l; r.hr = r.facade.SetIntegracaoBaseServidorMapaResumo(&l); return Rows(l); }, "ok 0", "refused 344"},
        {"BuscaMapaResumo", [](Road& r) { CCFArray<CCFDadosMapaResumo> l; r.hr = r.facade.BuscaMapaResumo({}, &l); return Rows(l); }, "ok 1", "ok 3"},
        {"LePonteirosMapaResumo", [](Road& r) { CCFArray<CCFDadosMapaResumo> l; r.hr = r.facade.LePonteirosMapaResumo({&r.stored.summary, 1}, &l, 0xFFFF); return l.size() == 1 ? Formata("%u", l[0].GetCRZ()) : Rows(l); }, "ok 2", kSame},
        {"ImprimeMapaResumo", [](Road& r) { std::string pdf; r.hr = r.facade.ImprimeMapaResumo({}, &pdf); return pdf; }, "refused 331", "fails 0x80004005 in 1156"},
        {"BuscaNumeroRelatorioMap", [](Road& r) { _REG_CF_CTRL_IMPRESSAO_MAPA_RESUMOPS c{}; r.hr = r.facade.BuscaNumeroRelatorioMap(&c); return std::string(); }, "refused 332", "ok "},
        {"GravaImpressaoMapaResumo", [](Road& r) { _REG_CF_CTRL_IMPRESSAO_MAPA_RESUMOPS c{}; r.hr = r.facade.GravaImpressaoMapaResumo(&c); return std::string(); }, "refused 333", "fails 0x80070057 in 1156"},
        {"BuscaStatusSincronizacao", [](Road& r) { CCFArray<CCFDadosMapaResumo> l{DailySummary(r.till, 2), DailySummary(DayAfter(r.till, 9), 9)}; r.hr = r.facade.BuscaStatusSincronizacao(&l); return Formata("%d%d", l[0].GetIntegradoBaseCentral(), l[1].GetIntegradoBaseCentral()); }, "refused 551", "ok 10"},
        // ---- equipment, makes and categories
        {"LeEquipamento", [](Road& r) { CCFDadosEquipamento d; r.hr = r.facade.LeEquipamento(r.shop.Equipment(), &d); return Text(d.GetDados().szCodigo); }, "refused 500", "ok EQ01"},
        {"ExisteEquipamento", [](Road& r) { CCFDadosEquipamento d; r.hr = r.facade.ExisteEquipamento(demo::kFreezer.code, &d); return Formata("%u", d.GetDados().ulPonteiroTalvoEquipamento); }, "refused 501", "ok 121"},
        {"BuscaEquipamentos", [](Road& r) { CCFArray<CCFDadosEquipamento> l; r.hr = r.facade.BuscaEquipamentos({}, &l); return Rows(l); }, "refused 502", "ok 1"},
        {"LeMarcaModelo", [](Road& r) { CCFDadosMarcaModelo d; r.hr = r.facade.LeMarcaModelo(1, &d); return d.GetCodigo(); }, "refused 503", "ok POLAR"},
        {"ExisteMarcaModelo", [](Road& r) { CCFDadosMarcaModelo d; r.hr = r.facade.ExisteMarcaModelo(2, "PF-300", &d); return d.GetDescricao(); }, "refused 504", "ok Congelador horizontal de 300 litros"},
        {"BuscaMarcaModelo", [](Road& r) { _REG_CF_FILTRO_MARCA_MODELOPS f{}; f.ucTipoMarcaModelo = 3; CCFArray<CCFDadosMarcaModelo> l; r.hr = r.facade.BuscaMarcaModelo(f, &l); return Rows(l); }, "refused 505", "ok 2"},
        {"LeCategoriaProduto", [](Road& r) { CCFDadosCategoria d; r.hr = r.facade.LeCategoriaProduto(1, &d); return d.GetCodigo(); }, "refused 508", "ok A"},
        {"ExisteCategoriaProduto", [](Road& r) { CCFDadosCategoria d; r.hr = r.facade.ExisteCategoriaProduto("B01", &d); return d.GetDescricao(); }, "refused 509", "ok Casa e vestuário"},
        {"BuscaCategoriaProduto", [](Road& r) { CCFArray<CCFDadosCategoria> l; r.hr = r.facade.BuscaCategoriaProduto({}, &l); return Rows(l); }, "refused 510", "ok 5"},
        // ---- integration
        {"LeRegistroIntegracao", [](Road& r) { CCFDadosIntegracaoTalvo d; r.hr = r.facade.LeRegistroIntegracao(1, &d); return std::string(); }, "refused 523", "fails 0x80070057 in 1154"},
        {"GerarArquivoConvenio5795", [](Road& r) { _REG_CF_PARAMETROS_CONVENIO_5795PS p{}; std::string nome; r.hr = r.facade.GerarArquivoConvenio5795(&p, &nome, false); return nome; }, "refused 545", "fails 0x80004005 in 1154"},
        {"GerarArquivoCotepe0908", [](Road& r) { _REG_CF_PARAMETROS_COTEPE_0908PS p{}; std::string nome; r.hr = r.facade.GerarArquivoCotepe0908(&p, &nome, false); return nome; }, "refused 546", "fails 0x80004005 in 1154"},
        {"GeraIntegracaoMultipla", [](Road& r) { CCFDono<_REG_CF_LISTA_INTEGRACAO_ERROPS> e; r.hr = r.facade.GeraIntegracaoMultipla({}, &e); return Formata("%u", e.ulQuantidade); }, "refused 552", "ok 0"},
        {"GerarArquivoXMLReducaoZ", [](Road& r) { r.hr = r.facade.GerarArquivoXMLReducaoZ(1); return std::string(); }, "refused 563", "fails 0x80070057 in 1154"},
        {"GerarArquivoXMLEstoque", [](Road& r) { r.hr = r.facade.GerarArquivoXMLEstoque(r.shop.Branch(), 202512); return std::string(); }, "refused 560", "fails 0x80070057 in 1154"},
        {"AssinarArquivosXMLReducaoZ", [](Road& r) { r.hr = r.facade.AssinarArquivosXMLReducaoZ(); return std::string(); }, "refused 564", "ok "},
        {"EnviarArquivosXMLReducaoZ", [](Road& r) { CCFDadosRetornoFisco d; r.hr = r.facade.EnviarArquivosXMLReducaoZ(demo::kPrinter.serial, 1, &d); return std::string(); }, "refused 566", "fails 0x80004005 in 1154"},
        {"EnviarArquivosXMLEstoque", [](Road& r) { CCFDadosRetornoFisco d; r.hr = r.facade.EnviarArquivosXMLEstoque(r.shop.Branch(), 20251231, &d); return std::string(); }, "refused 567", "fails 0x80004005 in 1154"},
        {"GeraNotaFiscal", [](Road& r) { r.hr = r.facade.GeraNotaFiscal(r.stored.coupon); return std::string(); }, "refused 525", "fails 0x80040813 in 1154"},
        {"GeraNFCe", [](Road& r) { r.hr = r.facade.GeraNFCe(r.stored.coupon); return std::string(); }, "refused 561", "fails 0x80040813 in 1154"},
        {"GeraIntegracaoPVDAV", [](Road& r) { CCFDono<_REG_CF_LISTA_INTEGRACAO_ERROPS> e; r.hr = r.facade.GeraIntegracaoPVDAV(r.stored.preSale, &e); return Formata("%u", e.ulQuantidade); }, "refused 526", "ok 0"},
        {"GeraIntegracaoMapaResumo", [](Road& r) { _REG_CF_INTEGRACAO_MAPA_RESUMOPS p{}; CCFDono<_REG_CF_LISTA_INTEGRACAO_ERROPS> e; r.hr = r.facade.GeraIntegracaoMapaResumo(&p, &e); return Formata("%u", e.ulQuantidade); }, "refused 527", "ok 0"},
        {"AtualizaStatusIntegracaoMapaResumo", [](Road& r) { const _REG_CF_MAPA_RESUMO_STATUS_INTEGRACAOPS status{.ulChaveCompostaMapaResumo = r.stored.summary, .cAtualizaIntegracaoFiscal = 1, .cIntegradoFiscal = 1}; r.hr = r.facade.AtualizaStatusIntegracaoMapaResumo({&status, 1}); return std::string(); }, "refused 528", "ok "},
        {"GeraIntegracaoCupomFiscal", [](Road& r) { _REG_CF_INTEGRACAO_CUPOM_FISCALPS p{}; CCFDono<_REG_CF_LISTA_INTEGRACAO_ERROPS> e; r.hr = r.facade.GeraIntegracaoCupomFiscal(&p, &e); return Formata("%u", e.ulQuantidade); }, "refused 529", "ok 0"},
        {"AtualizaStatusIntegracaoCupomFiscal", [](Road& r) { _REG_CF_CUPOM_FISCAL_STATUS_INTEGRACAO_ITEMPS item{.cIntegradoEstoque = 1}; const _REG_CF_CUPOM_FISCAL_STATUS_INTEGRACAOPS status{.ulChaveCompostaCupomFiscal = r.stored.coupon, .ulQuantItens = 1, .cAtualizaIntegracaoFinanceiro = 1, .cIntegradoFinanceiro = 1, .pListaItemps = &item}; r.hr = r.facade.AtualizaStatusIntegracaoCupomFiscal({&status, 1}); return std::string(); }, "refused 530", "ok "},
        {"BuscaListaNotaFiscal", [](Road& r) { _REG_CF_FILTRO_NOTA_FISCALPS f{}; CCFArray<CCFDadosNotaFiscal> l; r.hr = r.facade.BuscaListaNotaFiscal(&f, &l); return Rows(l); }, "refused 330", "ok 3"},
        {"GetDadosAtoCotepe", [](Road& r) { CCFDadosAtoCotepe d; r.hr = r.facade.GetDadosAtoCotepe(r.shop.Branch(), &d); return d.GetNomeFantasia(); }, "refused 334", "ok Mercado Exemplo Centro"},
        // ---- the report generator, which the ERP's library runs in this process: one run of the ERP's COO report,
        // whose first chosen field is 101, and one record opened in it
        {"InicializaRelatorio", [](Road& r) { CCFDFDadosRelatorioInicializao d; d.SetEmpresa(TestCompany::kName); d.SetComponente(kCOOReport); r.hr = r.facade.InicializaRelatorio(&d); return Formata("%d ", d.GetRetorno()) + d.GetRelatorio(); }, "refused 327", "ok 1 Registro de COO"},
        {"InicializaGerador", [](Road& r) { CCFDFDadosInicializaGerador d; d.SetEmpresa(TestCompany::kName); d.SetComponente(kCOOReport); d.SetNomeArquivo("coo.txt"); r.hr = r.facade.InicializaGerador(&d); return std::string(); }, "refused 532", "ok "},
        {"GetConfiguracaoGerador", [](Road& r) { CCFDFDadosConfiguracaoGerador d; r.hr = r.facade.GetConfiguracaoGerador(&d); return Formata("%d", d.GetQuantCampos()); }, "refused 533", "ok 4"},
        {"GetCampoEscolhidoGerador", [](Road& r) { uint16_t campo = 0; r.hr = r.facade.GetCampoEscolhidoGerador(0, &campo); return Formata("%u", campo); }, "refused 534", "ok 101"},
        {"ExecutaComandoGerador", [](Road& r) { r.hr = r.facade.ExecutaComandoGerador(kOpenRecord); return std::string(); }, "refused 535", "ok "},
        {"AdicionaStringGerador", [](Road& r) { r.hr = r.facade.AdicionaStringGerador("x", 1); return std::string(); }, "refused 536", "ok "},
        {"AdicionaDetalheGerador", [](Road& r) { CCFDFDadosAdicionaDetalheGerador d; d.SetCodigoCampo(101); r.hr = r.facade.AdicionaDetalheGerador(&d); return std::string(); }, "refused 337", "ok "},
        // ---- reports
        {"EmiteRelatorioCuponsEmitidos", [](Road& r) { CCFDadosFiltroRelCuponsEmitidos f; r.hr = r.facade.EmiteRelatorioCuponsEmitidos("cupons", demo::kCompanyName, "", &f); return std::string(); }, "refused 538", "ok "},
        {"EmiteRelatorioMapaResumo", [](Road& r) { CCFDadosFiltroRelMapaResumo f; r.hr = r.facade.EmiteRelatorioMapaResumo("mapas", demo::kCompanyName, "", &f); return std::string(); }, "refused 339", "ok "},
        {"EmiteRelatorioLogCOO", [](Road& r) { CCFDadosFiltroRelLogCOO f; r.hr = r.facade.EmiteRelatorioLogCOO("log", demo::kCompanyName, "", &f); return std::string(); }, "refused 340", "ok "},
        {"EmiteRelatorioTotalizadores", [](Road& r) { CCFDadosFiltroRelTotalizadores f; r.hr = r.facade.EmiteRelatorioTotalizadores("totais", demo::kCompanyName, "", &f); return std::string(); }, "refused 341", "ok "},
        {"EmiteRelatorioTrocaOperador", [](Road& r) { CCFDadosFiltroRelTrocaOperador f; r.hr = r.facade.EmiteRelatorioTrocaOperador("trocas", demo::kCompanyName, "", &f); return std::string(); }, "refused 342", "ok "},
        {"EmiteRelatorioTotalizadoresAliquotas", [](Road& r) { CCFDadosFiltroRelTotalizadoresAliquotas f; r.hr = r.facade.EmiteRelatorioTotalizadoresAliquotas("aliquotas", demo::kCompanyName, "", &f); return std::string(); }, "refused 343", "fails 0x00000063 in 1158"},
        {"EmiteRelatorioTotalVendas", [](Road& r) { CCFDadosFiltroRelTotalVendas f; r.hr = r.facade.EmiteRelatorioTotalVendas("vendas", demo::kCompanyName, "", &f); return std::string(); }, "refused 344", "fails 0x00000063 in 1158"},
        {"EmiteRelatorioTransacoesTEF", [](Road& r) { CCFDadosFiltroRelTransacoesTEF f; r.hr = r.facade.EmiteRelatorioTransacoesTEF("tef", demo::kCompanyName, "", &f); return std::string(); }, "refused 324", "fails 0x00000063 in 1158"},
        {"EmiteRelatorioPagamentosPorCupom", [](Road& r) { CCFDadosFiltroRelCuponsEmitidos f; r.hr = r.facade.EmiteRelatorioPagamentosPorCupom("pagamentos", demo::kCompanyName, "", &f); return std::string(); }, "refused 324", "ok "},
        // ---- last, as they change the session
        {"AtualizarBaseDados", [](Road& r) { r.hr = r.facade.AtualizarBaseDados(0); return std::string(); }, "refused 307", "ok "},
        {"EncerraSessao", [](Road& r) { r.hr = r.facade.EncerraSessao(); return std::string(); }, "refused 559", "ok "},
    };
    // The list is built at the first call and shared by both runs. That is possible because the
    // lambdas capture nothing: all that belongs to one run reaches them through Road.
    // EncerraSessao has to stay at the end, since the server serves it and an entry after it would
    // find the session closed.
    return operations;
}

// Gives each of the two runs its own shop, till and stored keys. The members are initialised in
// the order in which they stand, so shop has to remain first: the till asks it for keys. The
// parameter is true for the local road and false for the remote one.
class EveryOperation : public testing::TestWithParam<bool> {
protected:
    DemoShop shop{Host::Real};
    // The parameter is already set when the fixture is constructed, so a member initialiser may
    // read it.
    const bool local = GetParam();
    // The keys of a plain sale: main branch, first printer, one product, and the default seller,
    // condition and payment form. Fields not named here, the day among them, keep the defaults of
    // Till. The coupons, the pre-sale and the summaries of the catalogue are all made from it.
    const Till till{.branch = shop.Branch(),
                    .printer = shop.Printer(),
                    .products = {shop.Item(demo::kRice)},
                    .seller = shop.Seller(),
                    .condition = shop.Condition(),
                    .cashForm = shop.PaymentForm()};
    // Belongs to one run, so a key stored on the server's shop cannot reach the replica's, where
    // it would name another record or none.
    Stored stored;
};

// With no prefix and this naming function the two tests end in /Local and /Remote instead of a
// bare index, so that a filter can pick one road. The names have to be distinct and may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, EveryOperation, testing::Bool(),
                         [](const auto& info) { return info.param ? "Local" : "Remote"; });

// Goes through the whole catalogue on one facade. A wrong answer is recorded and the loop goes on,
// so one broken write can also fail the reads that depend on it; of several failures, the first in
// the list is the one to look at first.
TEST_P(EveryOperation, AnswersAsItsRoadSays) {
    // The same facade serves the whole loop, so its last error and its refusal flag carry over
    // from one operation to the next until a call replaces them. They have to be read before the
    // next entry runs.
    CCFAcesso& facade = local ? shop.Replica() : shop.Server();
    for (const Operation& operation : Catalogue()) {
        // The result is not given here and so starts as S_OK for each operation; a failure of the
        // entry before cannot leak into this one.
        Road road{facade, shop, till, stored};
        // A statement of its own, ahead of the answer: the call is what fills in hr, the refusal
        // flag and the last error, all of which are read below.
        const std::string data = operation.call(road);
        // Taken after the call, so it describes this operation. The message number is used for a
        // refusal and the service number for a failure.
        const CCFDadosErro& error = *facade.GetUltimoErro();
        // The refusal is asked for first, because it comes with S_OK and would otherwise pass for
        // "ok". The next test is for anything other than S_OK, not for the failure bit:
        // EmiteRelatorioTotalVendas answers 0x00000063 on the server, which has that bit clear.
        // The cast makes the signed result fit %08X, so that an invalid argument prints as
        // 0x80070057.
        const std::string answer =
            facade.FoiRecusada() ? Formata("refused %u", error.GetCodigoErro())
            : road.hr != S_OK ? Formata("fails 0x%08X in %u", static_cast<uint32_t>(road.hr), error.GetCodigoServidor())
                              : "ok " + data;
        // The comparison with kSame is part of the condition, as || binds before the question
        // mark. The local run takes local in any case, and the remote run takes it only when
        // remote is "=". For LeVersao both expect "ok 0"; for FazLogin the local run expects
        // "refused 305" and the remote one "ok 2".
        const std::string& expected = local || operation.remote == kSame ? operation.local : operation.remote;
        // The name is added to the message because the two texts alone, such as "ok 1" and "ok 0",
        // would not tell which entry went wrong.
        EXPECT_EQ(answer, expected) << operation.name;
        // A refusal is a message number and nothing else.
        if (facade.FoiRecusada()) {
            // The answer above shows only the message number of a refusal, so the remaining fields
            // need checks of their own. A service number here would mean that the road had tried
            // the operation, or that an older failure was still showing.
            EXPECT_EQ(error.GetCodigoServidor(), 0u) << operation.name;
            EXPECT_EQ(error.GetCampoErro(), 0u) << operation.name;
            // A refusal is a warning to the user and not an error, which tells it apart from an
            // operation that was tried and failed.
            EXPECT_EQ(error.GetTipoErro(), TipoErro::Aviso) << operation.name;
        }
    }
}

// An empty list of a write that the server must take reaches the service first, so that a connection without one is
// no success; the writes that a terminal may send while the host is gone succeed on an empty list at once.
TEST(AnEmptyList, ReachesTheServiceFirstWhereTheServerMustTakeIt) {
    // Left without connections on purpose; each call below runs into that as soon as it turns to
    // its service.
    CCFBufferDados unconnected;
    // This list and the three after it stay empty, so there is nothing to send in any of the
    // calls. What is measured is only whether the list or the connection is looked at first.
    CCFArray<CCFDadosMovimentacaoEstoque> movements;
    CCFArray<CCFDadosCupom> coupons;
    CCFArray<CCFDadosAtalho> shortcuts;
    CCFArray<CCFDadosMapaResumo> summaries;
    // The result that stands for a missing connection, built from its message number, so that the
    // comparisons below accept this failure and no other.
    const HRESULT notConnected = Falha(1990);
    // If the empty list were looked at first, this would be S_OK and the caller would believe that
    // the server had taken the write. The 1 is the branch.
    EXPECT_EQ(unconnected.MovimentaSaldoEstoque(&movements, 1), notConnected);
    // The failure has to be in the last error as well as in the returned value, since callers may
    // read either.
    EXPECT_EQ(unconnected.GetUltimoErro()->GetHr(), notConnected);
    // A coupon list and a shortcut list follow the same rule as the stock movement, though their
    // writes are otherwise unrelated.
    EXPECT_EQ(unconnected.GravaListaCupomFiscal(&coupons), notConnected);
    EXPECT_EQ(unconnected.GravaAtalhos(&shortcuts), notConnected);
    // The exception: with nothing to send, a daily summary list succeeds although there is no
    // connection. Moving its test for an empty list behind the connection would break this line,
    // and moving the tests of the three writes above in front of it would break those.
    EXPECT_EQ(unconnected.GravaListaMapaResumo(&summaries), S_OK);
}

// What a road refuses it refuses before it reads or writes anything, and a refusal after a failure shows no trace of
// that failure.
TEST(ARefusal, LeavesTheArgumentsAsTheyWereAndClearsTheLastFailure) {
    // The operations below are called on the replica, which does not serve them, apart from
    // LeUsuario, which it serves and which is used to cause a failure.
    DemoShop shop;
    CCFAcesso& replica = shop.Replica();
    CCFDadosUsuario user;
    // Asks for a user that does not exist, so that the facade has a failure to remember. It is an
    // assertion because without that failure the later checks for a cleared error would pass and
    // prove nothing.
    ASSERT_NE(replica.LeUsuario(0xFFFFFF, &user), S_OK);
    // The failure must have left a service number, as that is one of the two traces looked for
    // after the refusal.
    ASSERT_NE(replica.GetUltimoErro()->GetCodigoServidor(), 0u);

    // Holds a name beforehand, so that an operation that empties its output before it refuses is
    // noticed. A string that began empty could not show it.
    std::string pdf = "dav.pdf";
    // The refusal itself returns S_OK, so a caller that looks at the result alone takes it for a
    // success; FoiRecusada is what tells the two apart. The key is composed from 202601 and 1 and
    // names no pre-sale stored by this test, which does not matter, as the operation is refused
    // before any lookup.
    EXPECT_EQ(replica.ImprimeDAV(CCFChaveComposta::DoPVDAV(202601, 1), &pdf), S_OK);
    EXPECT_TRUE(replica.FoiRecusada());
    // Both the failed result and the service number of LeUsuario have to be gone. Otherwise a
    // caller that reads the last error after a refusal would report the missing user for an
    // operation on a DAV.
    EXPECT_EQ(replica.GetUltimoErro()->GetHr(), S_OK);
    EXPECT_EQ(replica.GetUltimoErro()->GetCodigoServidor(), 0u);

    // From here on each output is given a value that differs from its empty state, in a different
    // kind of container each time: a list of names, a record, raw bytes, a plain structure and a
    // list of records.
    CCFArray<std::string> names{"CFMESTRE.DAT"};
    CCFDadosMestreAuxiliar auxiliary;
    auxiliary.SetNomeImpressora("PDF Virtual");
    CCFArray<uint8_t> logo{7};
    // The structure is both input and output of BuscaNumeroRelatorioMap, so a change to it would
    // also alter what the caller asks for next.
    _REG_CF_CTRL_IMPRESSAO_MAPA_RESUMOPS control{.ulData = 20260105};
    // The inner braces are one empty pre-sale, so the list starts with one entry and not with
    // none.
    CCFArray<CCFDadosPVDAV> preSales{{}};
    // Each of the five calls gives S_OK because it is refused. The catalogue pins the same
    // refusals for the local road: 312, 557, 518, 332 and 323.
    EXPECT_EQ(replica.BuscaListaArquivos(demo::kPrinter.serial, 0, &names), S_OK);
    EXPECT_EQ(replica.LeMestreAuxiliar(&auxiliary), S_OK);
    EXPECT_EQ(replica.GetLogoFilial(shop.Branch(), &logo), S_OK);
    EXPECT_EQ(replica.BuscaNumeroRelatorioMap(&control), S_OK);
    EXPECT_EQ(replica.BuscaPVDAV(EveryPreSale(), &preSales, 0), S_OK);
    // Speaks for BuscaPVDAV alone, since the flag describes the latest operation. The four calls
    // before it are covered by the values compared below.
    EXPECT_TRUE(replica.FoiRecusada());

    // Compared after all the calls, so the name has to have survived both its own operation and
    // the five that followed.
    EXPECT_EQ(pdf, "dav.pdf");
    EXPECT_THAT(names, testing::ElementsAre("CFMESTRE.DAT"));
    EXPECT_EQ(auxiliary.GetNomeImpressora(), "PDF Virtual");
    EXPECT_THAT(logo, testing::ElementsAre(7));
    EXPECT_EQ(control.ulData, 20260105u);
    // The count is enough here: a search that cleared its list first would leave 0, and one that
    // appended what it found would leave more than 1.
    EXPECT_EQ(preSales.size(), 1u);
}

}  // namespace

namespace {

// A pointer that the caller did not give: null for a pointer, an empty value for anything else.
template <class A>
A Ausente() {
    // A reference cannot be null and needs an object to refer to, so it is handled apart from
    // everything passed by value. The branch is chosen at compile time, because A{} is not valid
    // for a reference to a non-const type.
    if constexpr (std::is_lvalue_reference_v<A>) {
        // Static, so that the reference is still good after the function returns. Stripping the
        // reference and const gives an object that suits both kinds of reference. There is one
        // such object for each parameter type, shared by the operations that have a parameter of
        // that type, so it is empty only as long as none of them writes to it.
        static std::remove_cvref_t<A> vazio{};
        return vazio;
    } else {
        // Null for a pointer, zero for a number, false for a flag, and an empty view for a text or
        // a list.
        return A{};
    }
}

// Turns a pointer to an operation into a function that needs only a facade. The parameter types
// are deduced from the member pointer, so the arguments follow the signature by themselves. For
// the overload of LeNaturezaOperacao that takes two numbers, a text and a record, the call becomes
// one with 0, 0, an empty text and a null pointer.
template <class... A>
std::function<HRESULT(CCFAcesso&)> ComNulos(HRESULT (CCFAcesso::*operacao)(A...)) {
    // Keeps out operations for which the test would mean nothing. EncerraSessao, for one, has no
    // parameters: the fold over an empty list is false, and adding it would stop the build instead
    // of failing at run time.
    static_assert((std::is_pointer_v<A> || ...), "an operation that takes no pointer");
    // The member pointer is captured by value, as the function is kept long after ComNulos has
    // returned. The parentheses around facade.*operacao are required, because a call binds tighter
    // than the member access. The pointers of an operation are null together in a single call, so
    // the test does not tell which of them was refused.
    return [operacao](CCFAcesso& facade) { return (facade.*operacao)(Ausente<A>()...); };
}

// Makes the label and the function from one name, so the two cannot drift apart. It works only for
// operations that are not overloaded, since the bare address of an overloaded one is ambiguous;
// those need a cast to one signature, as in the last two entries of the list. The macro is removed
// again right after the list.
#define NULOS(operacao) \
    { #operacao, ComNulos(&CCFAcesso::operacao) }

// Every operation that takes a pointer, called with each pointer null.
const std::vector<std::pair<const char*, std::function<HRESULT(CCFAcesso&)>>>& WithNulls() {
    using PorFiltro = HRESULT (CCFAcesso::*)(const _REG_CF_FILTRO_NATUREZA_OPERACAOPS*, CCFDadosNaturezaOperacao*);
    using PorClassificacao = HRESULT (CCFAcesso::*)(uint32_t, uint32_t, std::string_view, CCFDadosNaturezaOperacao*);
    // Built once, at the first call. The order of the entries has no meaning here, unlike in the
    // catalogue, because a refused call leaves nothing behind for a later one. The two entries for
    // LeNaturezaOperacao pick their overload through the aliases above and share a label, so a
    // failure in either is shown under the same name. A new operation with a pointer has to be
    // added by hand: nothing compares this list with the facade.
    static const std::vector<std::pair<const char*, std::function<HRESULT(CCFAcesso&)>>> operations = {
        NULOS(LeVersao),
        NULOS(GetListaImpressoras),
        NULOS(GravaMestre),
        NULOS(LeMestre),
        NULOS(GravaMestreAuxiliar),
        NULOS(LeMestreAuxiliar),
        NULOS(GravaMestreFilial),
        NULOS(LeMestreFilial),
        NULOS(AtualizaDataSincronizacao),
        NULOS(BuscaMonitoramentoSincronizacao),
        NULOS(LeCredenciamentoPAF),
        NULOS(LeCRZEnvioFisco),
        NULOS(GravaTrocaOperador),
        NULOS(LePonteirosTrocaOperador),
        NULOS(BuscaPonteirosTrocaOperador),
        NULOS(BuscaTrocaOperador),
        NULOS(GravaListaTrocaOperador),
        NULOS(SetIntegracaoBaseServidorTrocaOperador),
        NULOS(LeControleECF),
        NULOS(GravaControleECF),
        NULOS(GravaListaControleECF),
        NULOS(SetIntegracaoBaseServidorControleECF),
        NULOS(BuscaLogCOO),
        NULOS(BuscaAtalhos),
        NULOS(GravaAtalhos),
        NULOS(GravaExportacao),
        NULOS(BuscaPonteirosExportacao),
        NULOS(BuscaExportacao),
        NULOS(LePonteirosExportacao),
        NULOS(LeVersaoSistema),
        NULOS(BuscaListaArquivos),
        NULOS(BuscaListaArquivosRDZFISCO),
        NULOS(BuscaArquivoServidor),
        NULOS(ExecutaCheck),
        NULOS(ExecutaAtualizaInfoFiscal),
        NULOS(GravaParametrosIntegracaoZafirela),
        NULOS(LeParametrosIntegracaoZafirela),
        NULOS(GetListaEmpresas),
        NULOS(FazLogin),
        NULOS(GetRazaoSocial),
        NULOS(GravaInformacoesECF),
        NULOS(ExisteNumeroCaixaECF),
        NULOS(LeEmpresa),
        NULOS(ExisteFilial),
        NULOS(LeFilial),
        NULOS(BuscaFiliais),
        NULOS(GetLogoFilial),
        NULOS(GetCertificadoFilial),
        NULOS(LeUsuario),
        NULOS(BuscaUsuarios),
        NULOS(GravaPermissaoUsuario),
        NULOS(LePermissaoUsuario),
        NULOS(ExisteVendedor),
        NULOS(LeVendedor),
        NULOS(BuscaVendedores),
        NULOS(ExisteCliente),
        NULOS(LeCliente),
        NULOS(BuscaClientes),
        NULOS(GetFornecedor),
        NULOS(ExisteTabelaPreco),
        NULOS(LeTabelaPreco),
        NULOS(BuscaTabelasPreco),
        NULOS(GetPrecoUnitarioVenda),
        NULOS(ExisteProdutoServico),
        NULOS(LeProdutoServico),
        NULOS(BuscaProdutoServico),
        NULOS(BuscaProdutoServicoPorCategoria),
        NULOS(BuscaPonteirosProdutoServico),
        NULOS(ExisteClassificacaoProdutoServico),
        NULOS(LeClassificacaoProdutoServico),
        NULOS(BuscaClassificacaoProdutoServico),
        NULOS(BuscaPonteirosClassificacaoProdutoServico),
        NULOS(ExisteFormaPagto),
        NULOS(LeFormaPagto),
        NULOS(BuscaFormasPagto),
        NULOS(ExisteCondicaoPagto),
        NULOS(LeCondicaoPagto),
        NULOS(BuscaCondicaoPagto),
        NULOS(BuscaSaldoEstoque),
        NULOS(BuscaSaldoLoteEstoque),
        NULOS(BuscaLoteEstoque),
        NULOS(MovimentaSaldoEstoque),
        NULOS(AtualizaSaldoEstoque),
        NULOS(AtualizaUltimaRDZ),
        NULOS(LeCtrlEstoque),
        NULOS(BuscaSaldoEstoquePeriodo),
        NULOS(LeUnidadeMedida),
        NULOS(LeEmissorECF),
        NULOS(LeEmissorECFFromSerial),
        NULOS(BuscaPonteirosEmissorECF),
        NULOS(LePonteirosEmissorECF),
        NULOS(BuscaEmissorECF),
        NULOS(AtualizaEmissorECF),
        NULOS(ExisteMensagem),
        NULOS(LeMensagem),
        NULOS(BuscaMensagem),
        NULOS(LeConfiguracoes),
        NULOS(GetPosicaoFinanceira),
        NULOS(GetLimiteCredito),
        NULOS(LeEquipamento),
        NULOS(ExisteEquipamento),
        NULOS(BuscaEquipamentos),
        NULOS(LeMarcaModelo),
        NULOS(ExisteMarcaModelo),
        NULOS(BuscaMarcaModelo),
        NULOS(LeCategoriaProduto),
        NULOS(ExisteCategoriaProduto),
        NULOS(BuscaCategoriaProduto),
        NULOS(BuscaListaNotaFiscal),
        NULOS(GetDadosAtoCotepe),
        NULOS(BuscaPonteirosCupomFiscal),
        NULOS(LePonteirosCupomFiscal),
        NULOS(GravaCupomFiscal),
        NULOS(GravaListaCupomFiscal),
        NULOS(GravarDadosNotaFiscal),
        NULOS(LeUltimoCupomFiscal),
        NULOS(BuscaCupomFiscal),
        NULOS(SetIntegracaoBaseServidorCupomFiscal),
        NULOS(GravaIntegracaoNotaFiscal),
        NULOS(GravaIntegracaoNFCe),
        NULOS(AcumulaMovimentoCaixa),
        NULOS(GravaListaMovimentoCaixa),
        NULOS(BuscaListaMovimentoCaixa),
        NULOS(SetIntegracaoBaseServidorMovimentoCaixa),
        NULOS(SetIntegracaoBaseServidorCheque),
        NULOS(BuscaListaChequeRecebido),
        NULOS(GravaListaRetiradaCheque),
        NULOS(BuscaListaValorFormaPagamento),
        NULOS(GravaIntegradoIntranetZafirela),
        NULOS(BuscaPonteirosPVDAV),
        NULOS(LePonteirosPVDAV),
        NULOS(BuscaPVDAV),
        NULOS(GravaPVDAV),
        NULOS(RelacionaPVDAVCupom),
        NULOS(AdquirePVDAV),
        NULOS(ImprimeDAV),
        NULOS(BuscaListaDAVsSubstituidos),
        NULOS(BuscaQuantidadesPreBaixadas),
        NULOS(BuscaPonteirosMapaResumo),
        NULOS(GravaMapaResumo),
        NULOS(GravaListaMapaResumo),
        NULOS(GravaListaMapaResumoSincronizacao),
        NULOS(SetIntegracaoBaseServidorMapaResumo),
        NULOS(BuscaMapaResumo),
        NULOS(LePonteirosMapaResumo),
        NULOS(ImprimeMapaResumo),
        NULOS(TrazArquivoImpresso),
        NULOS(BuscaNumeroRelatorioMap),
        NULOS(GravaImpressaoMapaResumo),
        NULOS(BuscaStatusSincronizacao),
        NULOS(LeRegistroIntegracao),
        NULOS(GerarArquivoConvenio5795),
        NULOS(GerarArquivoCotepe0908),
        NULOS(GeraIntegracaoMultipla),
        NULOS(EnviarArquivosXMLReducaoZ),
        NULOS(EnviarArquivosXMLEstoque),
        NULOS(GeraIntegracaoPVDAV),
        NULOS(GeraIntegracaoMapaResumo),
        NULOS(GeraIntegracaoCupomFiscal),
        NULOS(EmiteRelatorioCuponsEmitidos),
        NULOS(EmiteRelatorioMapaResumo),
        NULOS(EmiteRelatorioLogCOO),
        NULOS(EmiteRelatorioTotalizadores),
        NULOS(EmiteRelatorioTrocaOperador),
        NULOS(EmiteRelatorioTotalizadoresAliquotas),
        NULOS(EmiteRelatorioTotalVendas),
        NULOS(EmiteRelatorioTransacoesTEF),
        NULOS(EmiteRelatorioPagamentosPorCupom),
        NULOS(InicializaRelatorio),
        NULOS(InicializaGerador),
        NULOS(GetConfiguracaoGerador),
        NULOS(GetCampoEscolhidoGerador),
        NULOS(AdicionaDetalheGerador),
        {"LeNaturezaOperacao", ComNulos(static_cast<PorFiltro>(&CCFAcesso::LeNaturezaOperacao))},
        {"LeNaturezaOperacao", ComNulos(static_cast<PorClassificacao>(&CCFAcesso::LeNaturezaOperacao))},
    };
    // Returned by reference; the labels and functions live until the program ends.
    return operations;
}

#undef NULOS

// A pointer that the caller left null is refused before anything is read or written, alike on both roads, unless the
// road does not serve the operation at all.
TEST(ANullPointer, IsRefusedAsAnInvalidArgumentOnEitherRoad) {
    // One company is enough for both roads, while the catalogue needs a shop for each: calls that
    // are refused before they read or write cannot disturb one another. For the same reason the
    // company needs no demo records.
    TestCompany company(Host::Real);
    for (const auto& [name, call] : WithNulls()) {
        // Indexed by the flag of the inner loop: [1] is the replica and [0] the host. They are new
        // for each operation, and an entry stays empty when its road does not serve the operation.
        std::string answers[2];
        for (const bool local : {true, false}) {
            CCFAcesso& facade = local ? company.Replica() : company.Server();
            // The call comes before the last error and the refusal flag are read, as both are set
            // by it.
            const HRESULT hr = call(facade);
            const CCFDadosErro& error = *facade.GetUltimoErro();
            // Asked before the result is compared, because a road that does not serve an operation
            // answers S_OK without looking at the pointers. ImprimeDAV on the replica ends here,
            // with its answer left empty. An operation that neither road served would pass
            // unnoticed by this test.
            if (facade.FoiRecusada())
                continue;
            // The road is added to the message, since one operation may be right on one road and
            // wrong on the other.
            EXPECT_EQ(hr, E_INVALIDARG) << name << (local ? " on the replica" : " on the host");
            // The result has to reach the last error too, replacing what the operation before it
            // left there.
            EXPECT_EQ(error.GetHr(), E_INVALIDARG) << name;
            // Sets this case apart from a road's own refusal, whose service number is 0: a null
            // pointer counts as a failure of the service that the operation belongs to.
            EXPECT_NE(error.GetCodigoServidor(), 0u) << name;
            // The flag serves as the index, false for 0 and true for 1. The text holds the result
            // and the service number, the two things that have to agree between the roads.
            answers[local] = Formata("%08X in %u", static_cast<uint32_t>(hr), error.GetCodigoServidor());
        }
        // Compares only where both roads served the operation. GravaTrocaOperador is served by the
        // replica alone, so answers[0] is empty and there is nothing to set against answers[1];
        // LeVersao is served by both and is compared.
        if (!answers[0].empty() && !answers[1].empty()) {
            // The result is already known to be the same by now, so what this adds is the service
            // number: a mismatch means that the two roads book the same operation under different
            // services.
            EXPECT_EQ(answers[0], answers[1]) << name;
        }
    }
}

}  // namespace
