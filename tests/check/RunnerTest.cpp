/*
 * Drives the check through CCFTrataDadosCheck: a filter is validated or run, the messages are kept
 * in the object, and the display options select which of them are listed. The fixture initialises
 * the rules and connects them to the company's server before each test. The report is written from
 * the kept messages, not from the listed ones.
 */
#include <gtest/gtest.h>

#include "base/Codigos.h"
#include "platform/FileSystem.h"
#include "rules/CFTrataDadosCheck.h"
#include "tests/rules/Refusal.h"
#include "tests/support/FakeClock.h"
#include "tests/support/data/TestCompany.h"

namespace {

class Runner : public testing::Test {
protected:
    Runner() {
        EXPECT_EQ(rules.Inicializa(TestCompany::Identity()), S_OK);
        rules.SetConexoes(&company.Server());
    }

    TestCompany company;
    CCFTrataDadosCheck rules;
};

TEST_F(Runner, RefusesAChoiceOfNoFamily) {
    EXPECT_EQ(RefusalOf(rules, rules.ValidaFitro({.ucBaseLocal = 1, .ucTipoExecucao = 1})), (Refusal{728, 1}));
    EXPECT_EQ(RefusalOf(rules, rules.ValidaFitro({.ucReplicado = 1})), kAccepted);
}

TEST_F(Runner, ShowsWarningsAndErrorsOnlyWhenAsked) {
    ASSERT_EQ(rules.ExecutaCheck({.ucMestre = 1}), S_OK);
    const auto& messages = rules.GetMensagens();
    const auto countOf = [&](uint16_t options, uint8_t type) {
        // Has to come before the list is read: the list holds positions in the messages, chosen by
        // these options.
        rules.SetExibicao(options);
        return std::ranges::count_if(rules.GetListaPosicaoMensagem(),
                                     [&](int64_t i) { return messages[i].GetTipoMensagem() == type; });
    };
    EXPECT_EQ(countOf(0, TipoMensagem::Aviso), 0);
    EXPECT_GT(countOf(0, TipoMensagem::Cabecalho), 0);
    EXPECT_GT(countOf(ExibicaoCheck::Avisos, TipoMensagem::Aviso), 0);  // the tables that have no record yet
    rules.SetExibicao(ExibicaoCheck::Avisos | ExibicaoCheck::Erros);
    EXPECT_EQ(rules.GetListaPosicaoMensagem().GetSize(), messages.GetSize());
}

TEST_F(Runner, WritesEveryMessageToTheReport) {
    ASSERT_EQ(rules.ExecutaCheck({.ucMestre = 1}), S_OK);
    rules.SetExibicao(0);
    // Fixes the time, so the file name is known: 15/12/2016 09:30:15 gives 15122016093015.
    FakeClock clock({2016, 12, 15, 9, 30, 15});
    std::string path;
    ASSERT_TRUE(rules.Gravar(&path));
    EXPECT_TRUE(path.ends_with("/LOJA/ZQECF_CHECK_15122016093015.txt")) << path;
    const std::string report = platform::ReadFile(path);
    EXPECT_TRUE(report.starts_with("C \t\t\tInício seção MESTRE.\r\nI Início arquivo versão.\r\n")) << report;
    // A warning is in the report although display option 0 hides warnings from the list.
    EXPECT_NE(report.find("A \tArquivo está vazio.\r\n"), std::string::npos);
    EXPECT_TRUE(report.ends_with("C \t\t\tFim seção MESTRE.\n\r\n"));
}

TEST_F(Runner, ACopyKeepsItsOwnMessages) {
    ASSERT_EQ(rules.ExecutaCheck({.ucMestre = 1}), S_OK);
    const CCFTrataDadosCheck copy = rules;
    // A run with an empty filter leaves no messages, which would empty the copy too if the two
    // shared them.
    ASSERT_EQ(rules.ExecutaCheck({}), S_OK);
    EXPECT_TRUE(rules.GetMensagens().IsEmpty());
    EXPECT_FALSE(copy.GetMensagens().IsEmpty());
}

}  // namespace
