/*
 * Runs nine reports for one stored day through the data facade and compares each written file,
 * whole, with the text expected of it. AllReports pairs an output name with the call that fills it
 * and the message that refuses it, and Day holds the filters those calls point to. The fixture
 * stores the day before each test body. One test then reads the stored day, one the empty day
 * after it, and one repeats the calls on the local replica, where they must be refused.
 */
#include <functional>

#include "data/access/MsgAcessoDocumentos.h"
#include "data/access/MsgAcessoMestre.h"
#include "data/access/MsgAcessoProdutos.h"
#include "data/access/MsgAcessoRelatorios.h"
#include "data/services/relatorios/ServidorRelatorios.h"
#include "sim/erp/Simulator.h"
#include "tests/data/services/relatorios/Shop.h"

namespace {

constexpr std::string_view kCompany = "Mercado Exemplo";

// Every report of one day, each with its filter.
struct Day {
    // First and last date get the same value, so each filter spans exactly one day with both ends
    // included.
    explicit Day(uint32_t day) {
        coupons.SetDataMovimentacaoInicial(day);
        coupons.SetDataMovimentacaoFinal(day);
        summaries.SetDataInicial(day);
        summaries.SetDataFinal(day);
        // These four filters convert to the same FiltroRelPorECF, so their dates are written
        // straight into the record; the other four go through setters.
        for (FiltroRelPorECF* filter : std::array<FiltroRelPorECF*, 4>{&log.GetDados(), &totals.GetDados(),
                                                                       &changes.GetDados(), &rates.GetDados()}) {
            filter->ulDataInicial = day;
            filter->ulDataFinal = day;
        }
        sales.SetDataInicial(day);
        sales.SetDataFinal(day);
        cards.SetDataMovimentacaoInicial(day);
        cards.SetDataMovimentacaoFinal(day);
    }

    CCFDadosFiltroRelCuponsEmitidos coupons;
    CCFDadosFiltroRelMapaResumo summaries;
    CCFDadosFiltroRelLogCOO log;
    CCFDadosFiltroRelTotalizadores totals;
    CCFDadosFiltroRelTrocaOperador changes;
    CCFDadosFiltroRelTotalizadoresAliquotas rates;
    CCFDadosFiltroRelTotalVendas sales;
    CCFDadosFiltroRelTransacoesTEF cards;
};

struct Report {
    std::string file;
    // With the path of the file.
    std::function<HRESULT(CCFAcesso&, const Day&, const std::string&)> run;
    // The message number the replica leaves as its last error. The last two reports share one
    // number, so it does not identify a report by itself.
    NumeroMensagem refusal;
};

// The reports in the order of the interface, each writing its own file.
std::vector<Report> AllReports() {
    // The order matters: the first test pairs these entries with its expected texts by index, so a
    // report added or moved here must be added or moved there too.
    return {
        {"cfe.txt",
         [](CCFAcesso& r, const Day& d, const std::string& f) {
             // The filter is passed by address out of the Day, which therefore has to outlive the
             // call.
             return r.EmiteRelatorioCuponsEmitidos(f, kCompany, "", &d.coupons);
         },
         Msg::EmiteRelatorioCuponsEmitidosSoNoServidor},
        {"map.txt",
         [](CCFAcesso& r, const Day& d, const std::string& f) {
             return r.EmiteRelatorioMapaResumo(f, kCompany, "", &d.summaries);
         },
         Msg::AtualizaDataSincronizacaoSoNoServidor},
        {"coo.txt",
         [](CCFAcesso& r, const Day& d, const std::string& f) {
             return r.EmiteRelatorioLogCOO(f, kCompany, "", &d.log);
         },
         Msg::SetIntegracaoCupomFiscalSoNaBaseLocal},
        {"tot.txt",
         [](CCFAcesso& r, const Day& d, const std::string& f) {
             return r.EmiteRelatorioTotalizadores(f, kCompany, "", &d.totals);
         },
         Msg::SetIntegracaoControleECFSoNaBaseLocal},
        {"tro.txt",
         [](CCFAcesso& r, const Day& d, const std::string& f) {
             return r.EmiteRelatorioTrocaOperador(f, kCompany, "", &d.changes);
         },
         Msg::SetIntegracaoMovimentoCaixaSoNaBaseLocal},
        {"taq.txt",
         [](CCFAcesso& r, const Day& d, const std::string& f) {
             return r.EmiteRelatorioTotalizadoresAliquotas(f, kCompany, "", &d.rates);
         },
         Msg::SetIntegracaoChequeSoNaBaseLocal},
        {"tve.txt",
         [](CCFAcesso& r, const Day& d, const std::string& f) {
             return r.EmiteRelatorioTotalVendas(f, kCompany, "", &d.sales);
         },
         Msg::SetIntegracaoMapaResumoSoNaBaseLocal},
        {"tef.txt",
         [](CCFAcesso& r, const Day& d, const std::string& f) {
             return r.EmiteRelatorioTransacoesTEF(f, kCompany, "", &d.cards);
         },
         Msg::AtualizaSaldoEstoqueSoNoServidor},
        {"pgt.txt",
         [](CCFAcesso& r, const Day& d, const std::string& f) {
             // Uses the coupon filter a second time; cfe.txt and pgt.txt select the same coupons
             // and differ only in what they print of them.
             return r.EmiteRelatorioPagamentosPorCupom(f, kCompany, "", &d.coupons);
         },
         Msg::AtualizaSaldoEstoqueSoNoServidor},
    };
}

class Reports : public testing::Test {
protected:
    // A failed store inside StoreDay is a fatal failure, and GoogleTest then skips the test body,
    // so no report is compared against half a day.
    void SetUp() override { shop.StoreDay(); }

    // Declared before the shop because members are built in this order: the fake clock is already
    // in place while the shop is set up, and it goes away last.
    FakeClock clock;
    ReportShop shop{Host::Real};
    // References into shop, so they must stay declared after it.
    CCFBufferDados& server = shop.Server();
    const Till& till = shop.till;
};

// The demo's layouts choose a few fields of each report; see sim/erp/demo.json.
TEST_F(Reports, EachReportRunsThroughTheHostWithTheTotalsOfTheStoredDay) {
    // The figures tie together across reports. Coupon 2 costs 20.00 and receives 3.00 by cheque,
    // 4.00 by card and 14.00 in cash, 21.00 in all, hence the 1.00 of change. Cash is 20.00 +
    // 14.00 = 34.00. Each product sells 2 + 2 = 4 units at 5.00, which is 20.00, and both together
    // give the 40.00 under the 17% rate. A row starting with two spaces is a further detail of the
    // row above it and leaves the parent's columns empty.
    const std::string expected[] = {
        // Both coupons of 20.00, two items of two units at 5.00 each; the second names its customer.
        "Cupons emitidos por dia\r\n"
        "101:1:8:COO;103:8:12:Emissão;104:1:12:Hora;111:1:200:Cliente;201:1:6:Item;203:1:200:Produto / "
        "serviço;205:34:16:Quantidade;206:32:16:Valor unitário;"
        "101:1:1:COO;103:8:1:Emissão;104:1:1:Hora;111:1:1:Cliente;201:1:6:Item;203:1:200:Produto / "
        "serviço;205:34:16:Quantidade;206:32:16:Valor unitário\r\n"
        "000001;10/03/2026;10:15:00;;0001;Arroz Agulhinha 5 kg;2;5,00\r\n"
        "  ;;;;0002;Camiseta de Algodão Médio Branco;2;5,00\r\n"
        "000002;10/03/2026;10:15:00;João da Conceição;0001;Arroz Agulhinha 5 kg;2;5,00\r\n"
        "  ;;;;0002;Camiseta de Algodão Médio Branco;2;5,00\r\n",
        "Mapa resumo\r\n"
        "104:8:12:Movimento;108:1:16:CRZ;101:32:16:Venda bruta;102:32:16:Venda "
        "líquida;301:32:16:Valor;302:32:16:Alíquota;303:1:52:Totalizador;"
        "104:8:1:Movimento;108:1:1:CRZ;101:32:1:Venda bruta;102:32:1:Venda "
        "líquida;301:32:16:Valor;302:32:16:Alíquota;303:1:52:Totalizador\r\n"
        "10/03/2026;1;1.000,00;950,00;500,00;17,00;Parcial Tributado ICMS\r\n"
        "  ;;;;120,00;12,00;Parcial Tributado ICMS\r\n"
        "  ;;;;80,00;5,00;Parcial Tributado ISSQN\r\n",
        "Registro de COO\r\n"
        "101:1:26:ECF;102:1:26:Número de série;103:1:16:Caixa;104:1:52:Marca\r\n"
        "ECF01;ZQ011600000000012345;1;BEMATECH\r\n"
        "ECF02;ZQ011600000000067890;2;BEMATECH\r\n",
        // Cash: 20.00 and 14.00 received, 1.00 of it given back.
        "Totalizadores\r\n"
        "101:8:14:Data;104:1:12:ECF;201:1:32:Movimento;202:32:20:Entrada;203:32:20:Saída;101:8:1:Data;104:1:1:ECF;201:"
        "1:32:Movimento;202:32:20:Entrada;203:32:20:Saída\r\n"
        "10/03/2026;ECF01;Abertura do dia;100,00;0,00\r\n"
        "  ;;Sangria;0,00;30,00\r\n"
        "  ;;Troco;0,00;1,00\r\n"
        "  ;;Dinheiro;34,00;0,00\r\n"
        "  ;;Cheque;3,00;0,00\r\n"
        "  ;;Cartão de Crédito;4,00;0,00\r\n",
        "Troca de operador\r\n"
        "107:8:12:Data;108:32:12:Hora;109:32:52:Operador anterior;110:32:52:Operador atual;111:32:16:Grande "
        "total;201:32:200:Forma de pagamento;202:32:16:Valor;"
        "107:8:1:Data;108:32:1:Hora;109:32:1:Operador anterior;110:32:1:Operador atual;111:32:1:Grande "
        "total;201:32:200:Forma de pagamento;202:32:16:Valor\r\n"
        "10/03/2026;12:00:00;Antônio Carlos Simões;Antônio Carlos Simões;1.234,50;Dinheiro;16,00\r\n"
        "  ;;;;;Cartão de Crédito;4,00\r\n",
        "Totalizadores por alíquota\r\n"
        "103:1:26:ECF;107:8:12:Data;201:1:2:Situação;202:32:16:Alíquota;203:32:16:Total vendido\r\n"
        "ECF01;10/03/2026;T;17,00;40,00\r\n",
        "Total de vendas por produto\r\n"
        "201:1:26:Código;202:1:200:Produto / serviço;204:34:16:Quantidade;208:32:16:Valor final;209:32:16:Total dos "
        "itens\r\n"
        "101;Arroz Agulhinha 5 kg;4;20,00;20,00\r\n"
        "CAM-M-BR;Camiseta de Algodão Médio Branco;4;20,00;20,00\r\n",
        "Transações TEF\r\n"
        "101:8:12:Movimento;104:32:16:Total do cupom;202:1:52:Forma de pagamento;301:32:16:Valor;309:1:14:NSU\r\n"
        "10/03/2026;20,00;Cartão de Crédito;4,00;000451\r\n",
        "Pagamentos por cupom\r\n"
        "106:1:8:COO;124:32:16:Total a pagar;125:32:16:Total recebido;204:32:16:A pagar na condição;302:32:16:Valor "
        "pago;303:1:9:Tipo;306:1:52:Forma de pagamento;"
        "106:1:1:COO;124:32:1:Total a pagar;125:32:1:Total recebido;204:32:16:A pagar na condição;302:32:16:Valor "
        "pago;303:1:9:Tipo;306:1:52:Forma de pagamento\r\n"
        "000001;20,00;20,00;20,00;20,00;Dinheiro;Dinheiro\r\n"
        "000002;20,00;21,00;20,00;3,00;Cheque;Cheque\r\n"
        "  ;;;20,00;4,00;TEF;Cartão de Crédito\r\n"
        "  ;;;20,00;14,00;Dinheiro;Dinheiro\r\n",
    };
    const Day day(till.day);
    const std::vector<Report> reports = AllReports();
    // Fatal on purpose: with unequal lengths the loop below would index past the end of expected.
    ASSERT_EQ(reports.size(), std::size(expected));
    for (size_t i = 0; i < reports.size(); ++i) {
        SCOPED_TRACE(reports[i].file);
        EXPECT_EQ(reports[i].run(server, day, TestPath(reports[i].file)), S_OK);
        // Written resolves the bare name through TestPath itself, the same way as the path handed
        // to the report above.
        EXPECT_EQ(Written(reports[i].file), expected[i]);
    }
}

TEST_F(Reports, ADayWithoutDocumentsGives99WhichTheFacadeReportsAsTheReportsFailure) {
    // The stored day prints as 10/03/2026, so adding one gives 11 March, for which StoreDay saved
    // nothing.
    const Day day(till.day + 1);
    for (const Report& report : AllReports()) {
        SCOPED_TRACE(report.file);
        // Without a field of the log, the printers are listed whatever the day.
        if (report.file == "coo.txt")
            continue;
        // The generator's own result code comes back unchanged instead of being turned into a
        // general failure, and the facade also keeps it as its last error, marked as coming from
        // the reports service.
        EXPECT_EQ(report.run(server, day, TestPath(report.file)), CServidorRelatorios::kSemLinhas);
        EXPECT_EQ(server.GetUltimoErro()->GetHr(), CServidorRelatorios::kSemLinhas);
        EXPECT_EQ(server.GetUltimoErro()->GetCodigoServidor(), CodigoServidor::Relatorios);
        // An absent file and an empty one look the same here, because Written returns an empty
        // text for both.
        EXPECT_EQ(Written(report.file), "");
    }
}

TEST_F(Reports, TheLocalRoadRefusesEveryReportAndWritesNothing) {
    // The day that has documents, so a refusal cannot be mistaken for a report without rows.
    const Day day(till.day);
    for (const Report& report : AllReports()) {
        SCOPED_TRACE(report.file);
        // Restarted for each report, so that a call in the log can only belong to the report being
        // traced.
        sim::erp::StartCallLog();
        // A refusal is not an error result: the call returns S_OK, and only FoiRecusada and the
        // last error tell it from success.
        EXPECT_EQ(report.run(shop.Replica(), day, TestPath(report.file)), S_OK);
        EXPECT_TRUE(shop.Replica().FoiRecusada());
        EXPECT_EQ(shop.Replica().GetUltimoErro()->GetCodigoErro(), report.refusal);
        EXPECT_TRUE(sim::erp::TakeCalls().empty());
    }
}

}  // namespace
