/*
 * Runs the master section of the check over a newly made company and compares the lines it
 * reports. Tests that need a fault put it into the tables or files first, because a run reads the
 * company as it stands. Run then gives the whole report, while Faults keeps the errors and
 * warnings. The first character of a line is its level: 0 for an error, 1 for a warning, 2 for the
 * start or end of a file and 3 for the start or end of the section.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "base/text/Mensagens.h"
#include "check/CFCheckValoresMestre.h"
#include "data/files/MsgArquivos.h"
#include "platform/FileSystem.h"
#include "tests/check/CheckFixture.h"

namespace {

using testing::ElementsAre;

constexpr _REG_CF_FILTRO_CHECKPS kMaster{.ucMestre = 1};

class MasterCheck : public testing::Test {
protected:
    // The files of the master table that the services make on first use.
    MasterCheck() {
        // The counts themselves are dropped. These four tables stay without records and account
        // for the four empty-file warnings that a new company gives.
        StoredTables tables = company.Tables();
        tables.Count(Catalogo::MestreFilial);
        tables.Count(Catalogo::ControleECF);
        tables.Count(Catalogo::Atalho);
        tables.Count(Catalogo::LimiteDesconto);
    }

    std::vector<std::string> Run() {
        CCFCheckValoresMestre check;
        return RunCheck(check, kMaster, company);
    }
    // The errors and the warnings, but those of the tables that hold no record yet.
    std::vector<std::string> Faults() {
        std::vector<std::string> faults;
        for (const std::string& line : Run())
            if ((line[0] == '0' || line[0] == '1') && line != "1 Arquivo está vazio.")
                faults.push_back(line);
        return faults;
    }
    std::string Path(std::string_view file) const { return company.Folder() + std::string(file); }

    TestCompany company;
};

TEST_F(MasterCheck, ANewCompanyHasNoFault) {
    const auto lines = Run();
    EXPECT_EQ(lines.front(), "3 Início seção MESTRE.");
    EXPECT_EQ(lines.back(), "3 Fim seção MESTRE.\n");
    EXPECT_THAT(OfLevel(lines, '0'), testing::IsEmpty());
    // Only the four tables that have no record yet.
    EXPECT_THAT(OfLevel(lines, '1'), ElementsAre("1 Arquivo está vazio.", "1 Arquivo está vazio.",
                                                 "1 Arquivo está vazio.", "1 Arquivo está vazio."));
}

TEST_F(MasterCheck, NothingWhenTheSectionIsNotChosen) {
    CCFCheckValoresMestre check;
    EXPECT_THAT(RunCheck(check, {}, company), testing::IsEmpty());
}

TEST_F(MasterCheck, TheVersionRecordsFields) {
    // 20130229 is refused because 2013 has no 29 February, and 12 is one above the highest version
    // allowed. The record goes back through Put, so no seal fault joins the four expected lines.
    REG_CF_VERSAO version = company.Tables().Get(Catalogo::Versao, 0);
    version.ulDataCriacao = 0;
    version.ulDataUltimaConversao = 20130229;
    version.usVersaoECF = 12;
    version.cFiller[37] = 1;
    company.Tables().Put(Catalogo::Versao, 0, version);
    EXPECT_THAT(Faults(),
                ElementsAre("0 Registro na posição 0 possui campo \"Data de criação\" zerada.",
                            "0 Registro na posição 0 possui campo \"Data da última conversão\" inválida.",
                            "0 Registro na posição 0 possui campo \"Versão ECF\" fora dos valores permitidos (12). "
                            "Valor deve estar entre 0 e 11.",
                            "0 Registro na posição 0 possui informações no filler."));
}

TEST_F(MasterCheck, ASingleRecordFileOfTwoRecordsChecksBoth) {
    // The 64 zero bytes make one more whole record, at position 1. Its version 0 lies within 0 to
    // 11 and its filler is zero, so just the two dates are reported.
    const std::string version = platform::ReadFile(Path("CFVERSAO.DAT"));
    platform::ReplaceFile(Path("CFVERSAO.DAT"), version + std::string(64, '\0'));
    EXPECT_THAT(Faults(), ElementsAre("0 Este arquivo deve ter somente um registro.",
                                      "0 Registro na posição 1 possui campo \"Data de criação\" zerada.",
                                      "0 Registro na posição 1 possui campo \"Data da última conversão\" zerada."));
}

TEST_F(MasterCheck, AMissingMasterFileIsReportedBetweenItsNeighbours) {
    platform::RemoveFile(Path("CFMESTRE.DAT"));
    const auto lines = Run();
    const auto missing = std::ranges::find(lines, "0 Arquivo mestre não existe.");
    // Stops here if the line is absent, since the next checks step to either side of the iterator.
    ASSERT_NE(missing, lines.end());
    EXPECT_EQ(*(missing - 1), "2 Fim arquivo versão.");
    EXPECT_EQ(*(missing + 1), "2 Início arquivo mestre filial.");
}

// A folder in the place of a day of the COO log or of the operator changes is a day whose data are missing.
TEST_F(MasterCheck, AFolderInADayFilesPlaceIsReported) {
    const std::string notAFile = LeTextoMensagem(Msg::NaoEhArquivo);
    for (const std::string_view file : {"CFCOO20260114.DAT", "CFTRO20260114.DAT"}) {
        const std::string path = Path(file);
        platform::CreateFolder(path);
        EXPECT_THAT(Run(), testing::Contains("0 Falha ao abrir arquivo " + path + ": " + notAFile)) << file;
        // Removed before the next turn, so that each run meets one such folder.
        platform::RemoveFolder(path);
    }
}

}  // namespace
