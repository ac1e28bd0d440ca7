// The closing of the day as the sale controller runs it, on a till of the demo shop.

#include "base/settings/Paths.h"
#include "base/text/Campos.h"
#include "base/text/Texto.h"
#include "data/files/ChaveEAD.h"
#include "data/records/maparesumo/CFDadosMapaResumo.h"
#include "data/records/maparesumo/ConsultaMapaResumo.h"
#include "platform/FileSystem.h"
#include "rules/cupom/CFTrataDadosCupomFiscal.h"
#include "sim/demo/till/Pending.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/MessageRecorder.h"
#include "tests/ui/ecf/TillFixture.h"
#include "ui/sale/controle/CFControleEmissaoCupomFiscal.h"

namespace {

using testing::EndsWith;

// The controller of the till, over the fixture's printer access and its connection.
struct Sale : CCFControleEmissaoCupomFiscal {
    Sale(CCFAcessoECF& ecf, DemoShop& shop) : ecf(ecf) {
        SetConexoes(ecf.GetConexoes());
        Inicializa(shop.Identity());
        rules.SetConexoes(ecf.GetConexoes());
        rules.Inicializa(shop.Identity());
    }
    const CCFDadosEmissorECF& GetDadosEmissorECF() const override { return *ecf.GetDadosEmissorECF(); }
    CCFAcessoECF& GetAcessoECF() override { return ecf; }
    CCFTrataDadosCupomFiscal& GetTrataDadosCupomFiscal() override { return rules; }
    uint32_t GetOperador() const override { return GetUsuario(); }
    bool EfetuaTrocaOperador() override { return false; }
    void SetProximaAtividade(CFAtividadeEmissaoCupomFiscal) override {}

    CCFAcessoECF& ecf;
    CCFTrataDadosCupomFiscal rules;
};

class DayClosing : public Till {
protected:
    // The till works on the server, which alone reaches the ERP's invoices that the file totals.
    DayClosing() {
        InstalaChaveEAD();
        sim::demo::SendPending(*ecf.GetConexoes(), shop.Server());
        ecf.Finaliza();
        ecf.SetBaseLocal(false);
        ecf.Inicializa(shop.Identity());
        Must(ecf.InicializaAcesso(false, true));
        sale.emplace(ecf, shop);
    }

    // The file that the controller told of, by its path, with the lines of each record.
    struct RegistersFile {
        std::string path;
        std::map<std::string, std::vector<std::string>> records;
    };
    RegistersFile ClosedBySale() {
        messages.Clear();
        EXPECT_TRUE(sale->EfetuaFechamentoDia()) << ecf.GetConexoes()->GetUltimoErro()->GetCodigoErro();
        RegistersFile file;
        if (messages.Texts().size() != 1 || !messages.Texts()[0].starts_with(kDone)) {
            ADD_FAILURE() << testing::PrintToString(messages.Texts())
                          << sale->GetConexoes()->GetUltimoErro()->GetMensagemErro();
            return file;
        }
        file.path = messages.Texts()[0].substr(kDone.size());
        for (const std::string& line : SeparaLinhas(platform::ReadFile(file.path))) {
            if (!line.empty())
                file.records[line.substr(0, line.starts_with("R") ? 3 : 2)].push_back(line);
        }
        return file;
    }
    // Of the serial's last 14 characters and the day, as ddmmyyyy.
    std::string Named(std::string_view day) const { return Direita(serial, 14) + std::string(day) + ".txt"; }

    static constexpr std::string_view kDone = "Arquivo gerado com sucesso:\n";
    MessageRecorder messages;
    std::optional<Sale> sale;
};

// The file is the closing printer's, of the day that it closed and of no other, with the prices and the stock.
TEST_F(DayClosing, MakesTheRegistersFileOfThePrinterAndTheDayThatItClosed) {
    OpenDay();
    CloseDay();
    clock.Set({2027, 1, 1, 9, 0, 0});
    OpenDay();
    clock.Set({2027, 1, 1, 20, 0, 0});

    const RegistersFile file = ClosedBySale();
    EXPECT_THAT(file.path, EndsWith(Named("01012027")));
    ASSERT_EQ(file.records.at("R01").size(), 1u);
    const std::string& printer = file.records.at("R01")[0];
    EXPECT_EQ(Apara(printer.substr(3, 20)), serial);
    EXPECT_EQ(printer.substr(printer.size() - 20, 16), "2027010120270101") << "the period";
    ASSERT_EQ(file.records.at("R02").size(), 1u);
    EXPECT_EQ(file.records.at("R02")[0].substr(67, 8), "20270101") << "the reduction's movement date";
    EXPECT_TRUE(file.records.contains("P2"));
    EXPECT_TRUE(file.records.contains("E2"));
    EXPECT_EQ(file.records.at("E3").size(), 1u);
}

// A day left open is closed the morning after, and that day's own movement that evening: the first file of the
// calendar day has the prices and the stock, and the second has neither.
TEST_F(DayClosing, OnlyTheFirstReductionOfACalendarDayGivesThePricesAndTheStock) {
    OpenDay();
    clock.Set({2027, 1, 1, 8, 0, 0});
    const RegistersFile late = ClosedBySale();
    EXPECT_THAT(late.path, EndsWith(Named("31122026")));
    EXPECT_EQ(late.records.at("R02").size(), 1u);
    EXPECT_TRUE(late.records.contains("P2"));
    EXPECT_TRUE(late.records.contains("E2"));

    OpenDay();
    clock.Set({2027, 1, 1, 20, 0, 0});
    const RegistersFile evening = ClosedBySale();
    EXPECT_THAT(evening.path, EndsWith(Named("01012027")));
    EXPECT_EQ(evening.records.at("R02").size(), 1u);
    EXPECT_FALSE(evening.records.contains("P2"));
    EXPECT_FALSE(evening.records.contains("E2"));
    EXPECT_EQ(evening.records.at("E3").size(), 1u);

    // The next day is a calendar day of its own.
    clock.Set({2027, 1, 2, 9, 0, 0});
    OpenDay();
    clock.Set({2027, 1, 2, 20, 0, 0});
    EXPECT_TRUE(ClosedBySale().records.contains("E2"));
}

// The reduction before the one just made decides, however far back its day: a first closing after the shop was closed
// for days gives the prices and the stock, and so does a closing after midnight; the closing of a day's own movement
// after the fiscal menu closed a day left open for some days, on the morning the shop opened again, gives neither. The
// log is read back only about as far as that reduction, so that an older month's log that cannot be read changes
// nothing.
TEST_F(DayClosing, TheReductionBeforeDecidesHoweverFarBackItsDayAndNoOlderLogIsRead) {
    OpenDay();
    CloseDay();
    CCFDataEx day(20270201);
    const auto at = [&](int hour) { clock.Set({day.GetAno(), day.GetMes(), day.GetDia(), hour, 0, 0}); };
    at(9);
    OpenDay();
    at(20);
    CloseDay();
    FailingWrites disk("CFCOO20261231");
    disk.FailOpen(1, {.error = EIO, .lasting = true});

    day.SomaDias(10);
    at(9);
    OpenDay();
    at(20);
    EXPECT_TRUE(ClosedBySale().records.contains("E2")) << "after days closed";
    for (const int32_t daysOpen : {1, 2, 3, 4, 5, 7, 8, 9}) {
        SCOPED_TRACE(daysOpen);
        day.SomaDias(1);
        at(9);
        OpenDay();
        day.SomaDias(daysOpen);
        at(8);
        CloseDay();
        at(9);
        OpenDay();
        at(20);
        const RegistersFile file = ClosedBySale();
        EXPECT_THAT(file.path, EndsWith(Named(day.GetData(""))));
        EXPECT_FALSE(file.records.contains("P2"));
        EXPECT_EQ(file.records.at("E3").size(), 1u);
    }
    day.SomaDias(1);
    at(9);
    OpenDay();
    day.SomaDias(1);
    at(1);
    EXPECT_TRUE(ClosedBySale().records.contains("E2")) << "after midnight";
    EXPECT_EQ(disk.Failures(), 0) << "the log of a month before was read";
}

// The reduction and its summary stand when the file can't be written, and nothing is shown of it; a closing that is
// refused makes no file.
TEST_F(DayClosing, AFileThatFailsLeavesTheReductionDoneAndARefusedClosingMakesNone) {
    EXPECT_FALSE(sale->EfetuaFechamentoDia());
    EXPECT_EQ(Outcome(false), 45) << "nothing to reduce";
    OpenDay();
    {
        FailingWrites disk("Arquivos-Eletronicos");
        disk.FailWrite(1, {.lasting = true});
        EXPECT_TRUE(sale->EfetuaFechamentoDia());
        EXPECT_GT(disk.Failures(), 0);
    }
    EXPECT_THAT(messages.Texts(), IsEmpty());
    CCFDadosControleEmissorECF last;
    Must(ecf.GetDadosUltimoControle(&last));
    EXPECT_EQ(last.GetTipoOperacao(), TipoOperacao::FechamentoDiaOk);
    EXPECT_EQ(Inspect().reductions.size(), 1u);
    CCFArray<CCFDadosMapaResumo> summaries;
    EXPECT_EQ(shop.Server().BuscaMapaResumo({.ulDataInicial = kToday, .ulDataFinal = kToday}, &summaries), S_OK);
    EXPECT_EQ(summaries.GetSize(), 1u);
    EXPECT_EQ(Outcome(ecf.ExecutaFechamentoDoDia(true)), 45) << "the day is closed";
    const std::string folder =
        ConcatenaPath(ConcatenaPath(GetPathInstalacao(), "Arquivos-Eletronicos"), TestCompany::kName);
    EXPECT_FALSE(platform::FolderExists(folder) && !platform::ListFiles(folder).empty());
}

}  // namespace
