/*
 * Queries the demo company in the simulated ERP through the link's query object and checks the
 * records that come back. The fixture's base installs the company and opens a session. The fixture
 * then initialises the query object with the same identity, so a test can ask at once. Tests that
 * need other data or a failure change the company's JSON or inject an answer first, and then look
 * at the return code, the error object and what is left in the record.
 */
#include <gmock/gmock.h>

#include "data/files/records/RegCliente.h"
#include "data/files/records/RegUsuario.h"
#include "data/records/RegistrosComuns.h"
#include "data/records/notafiscal/ConsultaNotaFiscal.h"
#include "erp/link/CFAtualizaDadosTalvo.h"
#include "erp/link/ConversaoConsultas.h"
#include "erp/records/CFDFDadosSaldoEstoque.h"
#include "sim/erp/Company.h"
#include "tests/erp/link/ErpTest.h"
#include "tests/support/TestRoot.h"

using testing::ElementsAre;

namespace {

class Consultas : public ErpTest {
protected:
    // The base constructor has already installed the company and filled who, so it can be used
    // here.
    Consultas() { EXPECT_EQ(asker.Inicializa(who), S_OK); }

    // Returns the keys in the order of the list. The records stay in invoices, so a test can go on
    // to inspect them until the next call empties the list.
    std::vector<uint32_t> InvoiceKeys(const REG_DFCF_FILTRO_FT_NOTA_FISCAL_V09& filter) {
        invoices.Limpa();
        EXPECT_EQ(asker.BuscaListaNotaFiscal(&filter, &invoices), S_OK);
        std::vector<uint32_t> keys;
        for (uint32_t i = 0; i < invoices.ulQuantidade; ++i)
            keys.push_back(invoices.pLista[i].ulPonteiroNotaFiscalTalvo);
        return keys;
    }

    CCFAtualizaDadosTalvo asker;
    CCFDono<_REG_CF_LISTA_NOTA_FISCALPS> invoices;
};

TEST_F(Consultas, TheCompaniesAreListedBeforeAnyIsChosen) {
    erp::Install("OUTRA");
    CCFDono<_REG_CF_LISTA_BASE_DADOSPS> list;
    // A fresh object on which Inicializa was never called: the list has to work without a company
    // or a session.
    ASSERT_EQ(CCFAtualizaDadosTalvo().BuscaListaBaseDados(&list), S_OK);
    ASSERT_EQ(list.ulQuantidade, 2u);
    EXPECT_STREQ(list.pLista[1].szEmpresa, "OUTRA");
}

TEST_F(Consultas, OnlyTheRightPasswordLogsIn) {
    REG_CF_USUARIO user;
    ASSERT_EQ(asker.FazLogin("caixa", demo::kCashier.password, &user), S_OK);
    EXPECT_EQ(user.ulPonteiroTalvoUsuario, demo::kCashier.key);
    EXPECT_EQ(user.ulPonteiroTalvoVendedor, demo::kSeller.key);
    EXPECT_STREQ(user.szNome, "Lúcia Araújo");
    // The record does not carry the password as plain text. LeSenha recovers it, while the field
    // itself must differ from it.
    EXPECT_EQ(LeSenha(user), demo::kCashier.password);
    EXPECT_NE(VeCampo(user.szSenha), demo::kCashier.password);

    const auto expectRefused = [&](std::string_view password) {
        // The key is set to 1 so that the 0 expected below proves that a refused login clears the
        // record, and does not just leave it untouched.
        user.ulPonteiroTalvoUsuario = 1;
        const HRESULT hr = asker.FazLogin(demo::kCashier.login, password, &user, &error);
        EXPECT_LT(hr, 0) << password;
        EXPECT_EQ(error.GetHr(), hr);
        EXPECT_EQ(user.ulPonteiroTalvoUsuario, 0u);
    };
    // No password, the login name used as the password, and the right password of another user.
    for (const std::string_view wrong : {std::string_view(), std::string_view("caixa"), demo::kSupervisor.password})
        expectRefused(wrong);
    for (const char* silent : {"Inicializa", "FazLogin"}) {
        // The password is right in this loop, so the refusal comes from the injected failure
        // alone. It happens once, so the next round starts without it.
        erp::Inject({.call = silent, .complaint = {}, .times = 1});
        expectRefused(demo::kCashier.password);
    }
    erp::Change([](erp::Json& company) { company["users"][1]["Excluido"] = true; });
    expectRefused(demo::kCashier.password);
}

TEST_F(Consultas, OpeningTheCompanyNamesItAndTheUser) {
    _REG_CF_INICIALIZACAO_OUTPS answer;
    ASSERT_EQ(asker.RazaoSocial({"LOJA", "CF", demo::kSupervisor.key, 7, 24}, &answer), S_OK);
    EXPECT_EQ(answer.szRazaoSocial, demo::kCompanyName);
    EXPECT_EQ(answer.szNomeUsuario, demo::kSupervisor.login);
    // The 7 is the session number given in the request above.
    EXPECT_EQ(answer.lNumeroSessao, 7);
    EXPECT_EQ(answer.usVersaoAtual, 98);
    EXPECT_EQ(answer.cSupervisor, 1);
    EXPECT_EQ(asker.EncerraSessao(), S_OK);
}

TEST_F(Consultas, StockIsGivenForABranchAndADay) {
    // The same branch has 200, 150 and 160 depending on the date, so an answer that ignored the
    // date, or took 0 for a day, would show.
    const std::tuple<uint32_t, uint32_t, CURRENCY> cases[] = {{demo::kMainBranch.key, 0, 200_cy},
                                                              {demo::kMainBranch.key, 20260112, 150_cy},
                                                              {demo::kMainBranch.key, 20260111, 160_cy},
                                                              {demo::kSecondBranch.key, 0, 40_cy}};
    CCFArray<CCFDFDadosSaldoEstoque> balances;
    for (const auto& [branch, date, rice] : cases) {
        ASSERT_EQ(asker.GetListaSaldoEstoque(branch, date, &balances), S_OK);
        EXPECT_EQ(balances[0].GetQuantidadeEstoque(), rice) << date;
    }

    // The log starts after the fixture has opened its session. With link passed in, the query runs
    // over that connection: a version check and the query itself are logged, and no new
    // initialisation.
    erp::StartCallLog();
    ASSERT_EQ(asker.GetListaSaldoEstoque(0, 0, &balances, &link), S_OK);
    EXPECT_THAT(erp::TakeCalls(), ElementsAre("GetVersaoDll", "GetListaSaldoEstoque"));
    EXPECT_EQ(balances[1].GetQuantidadePreBaixadaTalvo(), 10_cy);
}

TEST_F(Consultas, InvoicesAreFiltered) {
    EXPECT_THAT(InvoiceKeys({.DataInicial = 20260115, .DataFinal = 20260119}), ElementsAre(demo::kServiceInvoice));
    EXPECT_THAT(InvoiceKeys({.PonteiroFilial = demo::kSecondBranch.key}), ElementsAre());
    // An empty result has no array at all. The unary plus hands the macro a value instead of a
    // reference to the record's field.
    EXPECT_EQ(+invoices.pLista, nullptr);

    ASSERT_THAT(InvoiceKeys({.ApenasNFsComProduto = 1}), ElementsAre(demo::kGoodsInvoice, demo::kCancelledInvoice));
    // The filter asked for neither messages nor DANFE, so both counts stay 0; the sum checks them
    // together.
    EXPECT_EQ(invoices.pLista[0].usQtdMensagemNFe + invoices.pLista[0].lQuantidadeBytesDANFE, 0);
    EXPECT_EQ(invoices.pLista[1].ucSituacao, 'S');
}

TEST_F(Consultas, AnInvoiceArrivesWithItsLists) {
    erp::Change([](erp::Json& company) {
        erp::Json& invoice = company["invoices"][0];
        // The second invoice's services are put into the first, so that one invoice has products
        // and services at once.
        invoice["ListaServico"] = company["invoices"][1]["ListaServico"];
        invoice["ListaProduto"][1].update({{"QuantidadeProduto", 3}, {"ValorDescontoUnitario", 0.1234}});
        invoice.update({{"ValorPISServicos", 1},
                        {"ValorGeralICMSDispensado", 2},
                        {"ValorDeducaoICMSSUFRAMA", 3},
                        {"ValorTotalAPagar", 400},
                        {"NotaFiscalDenegada", true}});
    });
    ASSERT_FALSE(InvoiceKeys({.BuscarMensagensNFe = 1, .BuscarDANFE = 1}).empty());
    CCFDadosNotaFiscal invoice;
    invoice.CopiarDe(invoices.pLista);

    const _REG_CF_NOTA_FISCALPS& header = invoice.GetDados();
    // The net total is the 400 set as ValorTotalAPagar, not a figure worked out from the gross
    // 394. The last value, 5, equals the 2 of ValorGeralICMSDispensado plus the 3 of
    // ValorDeducaoICMSSUFRAMA.
    EXPECT_THAT((std::array{+header.vValorTotalBruto, +header.vValorTotalLiquido, +header.vValorICMS, +header.vValorPIS,
                            +header.vValorAbatimentoNaoTributado}),
                ElementsAre(394_cy, 400_cy, 36.03_cy, 3.56_cy, 5_cy));
    EXPECT_EQ(header.ucSituacao, '2');
    EXPECT_EQ(VeCampo(header.szChaveNfe).size(), 44u);

    std::string items;
    // Products and services arrive as one list with one numbering: items 1 and 2 are products and
    // the service follows as 3, each with its own CFOP.
    for (const CCFDadosNotaFiscalItem& item : invoice.GetRefListaItem())
        items += std::to_string(item.GetDados().ulNumeroSequencia) + char(item.GetDados().ucTipoProdutoServico) +
                 item.GetDados().szClassificacaoCFOP + " ";
    EXPECT_EQ(items, "1P5102 2P5102 3S5933 ");
    // Three units at a discount of 0.1234 make 0.3702, which the four decimals of CURRENCY hold
    // without rounding.
    EXPECT_EQ(+invoice.GetRefItem(1).GetDados().vValorDescontoTotal, 0.3702_cy);
    EXPECT_EQ(invoice.GetRefFatura(1).GetDados().ulDataVencimento, 20260313u);
    EXPECT_EQ(invoice.GetRefMensagemNFe(0).GetDados().usStatus, 100);
    EXPECT_EQ(invoice.GetQuantidadeBytesDANFE(), 10);
}

TEST_F(Consultas, TheAtoCotepeSettingsComeWholeOrAsNoData) {
    CCFDono<_REG_CF_DADOS_ATO_COTEPEPS> settings;
    ASSERT_EQ(asker.GetDadosAtoCotepe(demo::kMainBranch.key, &settings), S_OK);
    EXPECT_EQ(settings.szNomeFantasia, demo::kMainBranch.name);
    // The list pointers are read next, so a wrong total has to stop the test here.
    ASSERT_EQ(settings.ucQtdContabilistas + settings.ulQtdContribuintes, 2u);
    EXPECT_STREQ(settings.pregContabilistas->szNome, "Helena Brandão Peçanha");
    EXPECT_STREQ(settings.pregContribuintes->szUF, "PR");

    LiberaBlocos(&settings);
    // The library's failure is turned into the code 2067. Its code 5 and its text reach the error
    // object, but its server number 9 arrives as 0. The name read by the first call must be gone
    // from the record.
    erp::Inject({"GetDadosAtoCotepe", {.result = E_FAIL, .code = 5, .server = 9, .text = "Sem dados"}});
    EXPECT_EQ(asker.GetDadosAtoCotepe(demo::kMainBranch.key, &settings, &error), 2067);
    EXPECT_STREQ(settings.szNomeFantasia, "");
    EXPECT_EQ(std::tuple(error.GetCodigoErro(), error.GetCodigoServidor(), error.GetMensagemErro()),
              std::tuple(5u, 0u, "Sem dados"));
}

TEST_F(Consultas, ASupplierBecomesAStoredCustomer) {
    REG_CF_CLIENTE supplier;
    // The sign of the discount moves into the kind: 2.5 is stored as 2.5 with kind 1, and -2.5 as
    // 2.5 with kind 2. Zero goes with kind 2.
    for (const auto& [discount, stored, kind] : {std::tuple{2.5, 2.5_cy, 1}, {-2.5, 2.5_cy, 2}, {0, 0, 2}}) {
        erp::Change([discount = discount](erp::Json& company) {
            company["suppliers"][0].update({{"DescontoSugerido", discount}, {"Nome", "Serra\r\n Azul"}});
        });
        ASSERT_EQ(asker.GetFornecedor(demo::kSupplier.key, &supplier), S_OK);
        EXPECT_EQ(+supplier.vDescontoSugerido, stored);
        EXPECT_EQ(supplier.cTipoDescontoSugerido, kind);
    }
    // The line break in the name set above is dropped and the space after it stays.
    EXPECT_STREQ(supplier.szNome, "Serra Azul");
    EXPECT_EQ(supplier.szCodigo, demo::kSupplier.code);
    // A customer's key is no supplier's. The refusal also empties the record, which still held the
    // supplier of the last round.
    EXPECT_EQ(asker.GetFornecedor(demo::kCustomer.key, &supplier), erp::kRefused);
    EXPECT_STREQ(supplier.szNome, "");
}

TEST_F(Consultas, TheLogoAndTheNFCeGoThroughTheErp) {
    CCFDono<_REG_CF_LISTA_BYTESPS> logo;
    // A branch without a logo is a success with no bytes, not an error.
    ASSERT_EQ(asker.GetLogoFilial(demo::kMainBranch.key, &logo), S_OK);
    EXPECT_EQ(logo.ulQuantBytes, 0u);
    // The same invoice is refused here and printed at the end; in between, only EhNFCe was set on
    // it.
    EXPECT_EQ(asker.ImprimeNFCe(demo::kGoodsInvoice), erp::kRefused);

    WriteTestFile(TestPath("logo.bmp"), "BM");
    erp::Change([](erp::Json& company) {
        company["branches"][0]["logo"] = TestPath("logo.bmp");
        company["invoices"][0]["EhNFCe"] = true;
    });
    ASSERT_EQ(asker.GetLogoFilial(demo::kMainBranch.key, &logo), S_OK);
    EXPECT_THAT(LeLista(logo, &_REG_CF_LISTA_BYTESPS::pBytes), ElementsAre('B', 'M'));
    EXPECT_EQ(asker.ImprimeNFCe(demo::kGoodsInvoice), S_OK);
}

}  // namespace
