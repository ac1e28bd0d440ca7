/*
 * Runs single reference checks of CCFCheckValores against a small company and compares the texts
 * of the messages they leave. The fixture stores one branch, one printer and a COO log for
 * 20260310, and Put adds or overwrites log entries before a run. Run hands a lambda to Probe,
 * whose Executa calls it from inside a check, and RunCheck gives the messages back as strings. An
 * expected string opens with the message type, 0 for an error and 1 for a warning, and the strings
 * follow the order of the calls in the lambda.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "check/CFCheckValores.h"
#include "data/files/CFArqDyn.h"
#include "sim/common/EnvironmentLayer.h"
#include "tests/check/CheckFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A check whose run is whatever the test gives it, at level 0 for texts as in the document families.
class Probe : public CCFCheckValores {
public:
    std::function<void(Probe&)> run;
    HRESULT Executa(const _REG_CF_FILTRO_CHECKPS&) override {
        // Has to be set before the lambda runs, because the checks quote it: it is the 4 in
        // "Registro na posição 4".
        m_PosicaoRegistro = 4;
        run(*this);
        return S_OK;
    }
};

class References : public testing::Test {
protected:
    References() {
        branch = company.AddBranchAndUser();
        StoredTables tables = company.Tables();
        printer = tables.AddPrinter(branch, "BE0001");
        // The position is coo - 10, so 11, 12 and 15 land at 1, 2 and 5. Nothing is written at 3
        // and 4, which leaves zero records inside the file.
        for (const uint32_t coo : {11u, 12u, 15u})
            Put(REG_CF_LOG_COO{.ulNumeroCOO = coo}, coo - 10);
    }

    // Stores one entry at a given position of a day's log, creates the file if it is missing, and
    // closes it before a check opens it. A failed assertion leaves only Put, not the test that
    // called it; being in a function of its own also lets the constructor use it, where ASSERT
    // lines could not stand.
    void Put(const REG_CF_LOG_COO& entry, uint32_t position, std::string_view day = "20260310") {
        CCFArqRegistros<REG_CF_LOG_COO> log;
        ASSERT_EQ(
            log.Abrir(company.Folder() + "CFCOO" + std::string(day) + ".DAT", ModoArquivo::Gravacao, Criacao::SeFaltar),
            S_OK);
        ASSERT_EQ(log.Grava(position, entry), S_OK);
        ASSERT_EQ(log.Fechar(), S_OK);
    }

    // The text level matters to the checks that report at it, such as that of the branch. The COO
    // log and text checks answer with 0 even at the default of Aviso.
    std::vector<std::string> Run(std::function<void(Probe&)> run, uint8_t textLevel = TipoMensagem::Aviso) {
        Probe probe;
        probe.run = std::move(run);
        probe.SetNivelTexto(textLevel);
        return RunCheck(probe, {}, company);
    }

    TestCompany company;
    uint32_t branch = 0;
    uint32_t printer = 0;
};

TEST_F(References, AZeroPointerIsReportedOnlyWhenRequiredAtTheTextLevel) {
    EXPECT_THAT(Run([](Probe& p) { p.VerificaPonteiroFilial(0, false); }), IsEmpty());
    EXPECT_THAT(Run([](Probe& p) { p.VerificaPonteiroFilial(0, true); }),
                ElementsAre("1 Registro na posição 4 possui campo \"Filial\" zerado."));
    // The same zero pointer as before; only the text level differs, and it turns the leading 1
    // into 0.
    EXPECT_THAT(Run([](Probe& p) { p.VerificaPonteiroFilial(0, true); }, TipoMensagem::Erro),
                ElementsAre("0 Registro na posição 4 possui campo \"Filial\" zerado."));
    // These two never accept zero; the equipment always does.
    EXPECT_THAT(Run([](Probe& p) {
                    p.VerificaPonteiroMarcaModelo(0);
                    p.VerificaPonteiroUnidadeMedida(0);
                    p.VerificaPonteiroEquipamento(0);
                }),
                ElementsAre("1 Registro na posição 4 possui campo \"Marca/Modelo\" zerado.",
                            "1 Registro na posição 4 possui campo \"Unidade Medida\" zerado."));
}

TEST_F(References, APointerPastTheLastRecordIsInvalid) {
    // The only branch has key 1, so branch + 1 is the 2 in the message. The user pointer 7 is
    // reported although it is not required: that flag excuses a zero, not a pointer beyond the
    // last record.
    EXPECT_THAT(Run([&](Probe& p) {
                    p.VerificaPonteiroFilial(branch, true);
                    p.VerificaPonteiroFilial(branch + 1, true);
                    p.VerificaPonteiroECF(printer, true);
                    p.VerificaPonteiroUsuario(7, false);
                }),
                ElementsAre("1 Registro na posição 4 possui campo \"Filial\" inválido (2).",
                            "1 Registro na posição 4 possui campo \"Usuário\" inválido (7)."));
}

TEST_F(References, TheCOOLogOfADay) {
    // The first argument here is a position in the log, not a COO. Position 4 can be read but
    // holds no operation, so it is invalid. Position 9 lies beyond the last entry, at 5, and ends
    // as a failed read that quotes 9 rather than the position of the record under check.
    EXPECT_THAT(Run([](Probe& p) {
                    p.VerificaPonteiroLogCOO(2, 20260310);  // COO 12
                    p.VerificaPonteiroLogCOO(4, 20260310);  // a zero record, within the file
                    p.VerificaPonteiroLogCOO(9, 20260310);
                    p.VerificaPonteiroLogCOO(9, 20260231);  // no such day: not looked at
                    p.VerificaPonteiroLogCOO(0, 20260310);
                }),
                ElementsAre("0 Registro na posição 4 possui campo \"Log COO\" inválido (4).",
                            "0 Falha ao ler registro na posição 9.",
                            "0 Registro na posição 4 possui campo \"Log COO\" zerado."));
    // Here the first argument is the COO itself, looked for in the day's log: 13 falls in the gap
    // between 12 and 15. The last argument decides whether a zero is reported.
    EXPECT_THAT(Run([](Probe& p) {
                    for (const uint32_t coo : {11u, 12u, 15u, 13u})
                        p.VerificaPosicaoLogCOO(coo, 20260310, true);
                    p.VerificaPosicaoLogCOO(0, 20260310, false);
                    p.VerificaPosicaoLogCOO(0, 20260310, true);
                }),
                ElementsAre("0 Registro na posição 4 possui campo \"Log COO\" inválido (13).",
                            "0 Registro na posição 4 possui campo \"Log COO\" zerado."));
}

// Junk grown onto a day's log, or an entry damaged, names no operation however many entries it makes.
TEST_F(References, ACOOOfAnEntryWithoutItsSealIsNotInTheLog) {
    Put(REG_CF_LOG_COO{.ulNumeroCOO = 16}, 6);
    {
        // The header takes slot 0, so entry 6 starts at 6 * sizeof. The changed byte lies outside
        // the COO, which still reads 16. The inner block closes the stream, so that the byte is in
        // the file before the check reads it.
        std::fstream file(company.Folder() + "CFCOO20260310.DAT", std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(6 * sizeof(REG_CF_LOG_COO) + offsetof(REG_CF_LOG_COO, ulNumeroCCF));
        file.put('\x01');
    }
    EXPECT_THAT(Run([](Probe& p) {
                    p.VerificaPosicaoLogCOO(15, 20260310, true);
                    p.VerificaPosicaoLogCOO(16, 20260310, true);
                }),
                ElementsAre("0 Registro na posição 4 possui campo \"Log COO\" inválido (16)."));
}

// Cuts a file short the first time the uptime is asked for once armed: a file reader asks just before it reads.
class CutWhileReading : public EnvironmentLayer {
public:
    CutWhileReading(std::string path, uintmax_t length) : path_(std::move(path)), length_(length) {}
    void Arm() { armed_ = true; }
    std::chrono::milliseconds Uptime() override {
        // Disarms in the same step as it asks, so the file is cut once and later calls only pass
        // the uptime on.
        if (std::exchange(armed_, false))
            std::filesystem::resize_file(path_, length_);
        return EnvironmentLayer::Uptime();
    }

private:
    const std::string path_;
    const uintmax_t length_;
    bool armed_ = false;
};

TEST_F(References, ACOOReadBeforeTheLogFailedIsFound) {
    // Position p holds COO 100 + p and the fixture's three entries are overwritten, so COOs 101 to
    // 119 are the ones that survive the cut.
    for (uint32_t position = 1; position <= 40; ++position)
        Put(REG_CF_LOG_COO{.ulNumeroCOO = 100 + position}, position);
    // Counted with 40 entries, then cut to the header and 19 while it is read.
    CutWhileReading cut(company.Folder() + "CFCOO20260310.DAT", 20 * sizeof(REG_CF_LOG_COO));
    // Armed inside the run, so that an earlier call for the uptime cannot use up the cut. 101 and
    // 119 are found in what can still be read and leave no message. 130 and 999 search on to
    // position 20, the first one gone, and report the failed read instead of a missing COO.
    EXPECT_THAT(Run([&](Probe& p) {
                    cut.Arm();
                    p.VerificaPosicaoLogCOO(101, 20260310, true);
                    p.VerificaPosicaoLogCOO(119, 20260310, true);
                    p.VerificaPosicaoLogCOO(130, 20260310, true);
                    p.VerificaPosicaoLogCOO(999, 20260310, true);
                }),
                ElementsAre("0 Falha ao ler registro na posição 20.", "0 Falha ao ler registro na posição 20."));
}

// A till gives the server the COO of its opening before it sends its log.
TEST_F(References, ACOOAheadOfItsLogIsMissingOnlyOnceTheLogOfItsPrinterHasComePastIt) {
    for (const uint32_t coo : {21u, 22u, 25u})
        Put({.ulNumeroCOO = coo, .ulPonteiroECF = printer}, coo - 20, "20260320");
    // Puts the same six questions each time, so that a difference between the answers comes only
    // from the log entries added in between.
    const auto run = [&] {
        return Run([&](Probe& p) {
            p.VerificaPosicaoLogCOOAdiantada(printer, 22, 20260320);
            p.VerificaPosicaoLogCOOAdiantada(printer, 23, 20260320);      // the log has come past it
            p.VerificaPosicaoLogCOOAdiantada(printer, 26, 20260320);      // on its way
            p.VerificaPosicaoLogCOOAdiantada(printer + 1, 23, 20260320);  // that printer's log has not come
            p.VerificaPosicaoLogCOOAdiantada(printer, 26, 20260231);      // no such day: not looked at
            p.VerificaPosicaoLogCOOAdiantada(printer, 0, 20260320);
        });
    };
    EXPECT_THAT(run(), ElementsAre("0 Registro na posição 4 possui campo \"Log COO\" inválido (23).",
                                   "0 Registro na posição 4 possui campo \"Log COO\" zerado."));
    // The log of the printer's next day closes that one; another printer's does not.
    Put({.ulNumeroCOO = 40, .ulPonteiroECF = printer + 1}, 1, "20260322");
    // The second 23 is that of printer + 1, which now has an entry on a later day than the one
    // asked about. COO 26 stays unreported, as its own printer has nothing after 20260320 yet.
    EXPECT_THAT(run(), ElementsAre("0 Registro na posição 4 possui campo \"Log COO\" inválido (23).",
                                   "0 Registro na posição 4 possui campo \"Log COO\" inválido (23).",
                                   "0 Registro na posição 4 possui campo \"Log COO\" zerado."));
    Put({.ulNumeroCOO = 27, .ulPonteiroECF = printer}, 1, "20260321");
    EXPECT_THAT(run(), ElementsAre("0 Registro na posição 4 possui campo \"Log COO\" inválido (23).",
                                   "0 Registro na posição 4 possui campo \"Log COO\" inválido (26).",
                                   "0 Registro na posição 4 possui campo \"Log COO\" inválido (23).",
                                   "0 Registro na posição 4 possui campo \"Log COO\" zerado."));
}

// The printer's COO comes round within the day: its log has come past 2 but not yet to 4.
TEST_F(References, ACOOAheadOfALogThatCameRoundIsOnItsWay) {
    uint32_t position = 0;
    for (const uint32_t coo : {999'998u, 999'999u, 1u, 3u})
        Put({.ulNumeroCOO = coo, .ulPonteiroECF = printer}, ++position, "20260320");
    // 2 is missing because 3 is already there after the turn. Measured against the highest entry,
    // 999999, COO 4 would be reported too; the last entry is what counts.
    EXPECT_THAT(Run([&](Probe& p) {
                    for (const uint32_t coo : {999'999u, 2u, 4u})
                        p.VerificaPosicaoLogCOOAdiantada(printer, coo, 20260320);
                }),
                ElementsAre("0 Registro na posição 4 possui campo \"Log COO\" inválido (2)."));
}

TEST_F(References, ATextOfNoLengthCannotBeRead) {
    StoredTables tables = company.Tables();
    const int64_t text = tables.AddText(Catalogo::EquipamentoTextos, "Freezer");
    const int64_t empty = tables.AddText(Catalogo::EquipamentoTextos, "");
    CCFArqDyn texts;
    ASSERT_EQ(texts.Abrir(company.Folder() + "CFEQPTXT.DAT", ModoArquivo::Leitura), S_OK);
    // A zero pointer passes without a message. The empty text has a position of its own, yet
    // reading it fails in the same way as reading at 9999.
    EXPECT_THAT(Run([&](Probe& p) {
                    p.VerificaPonteiroTexto(0, texts);
                    p.VerificaPonteiroTexto(text, texts);
                    p.VerificaPonteiroTexto(empty, texts);
                    p.VerificaPonteiroTexto(9999, texts);
                }),
                ElementsAre("0 Falha ao ler registro na posição " + std::to_string(empty) + ".",
                            "0 Falha ao ler registro na posição 9999."));
}

}  // namespace
