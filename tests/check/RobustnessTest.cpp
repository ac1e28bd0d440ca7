/*
 * Damages the files of one company over twenty rounds and runs two checks on them each time, one
 * of the field values and one that leaves them out. The files are read into a map after the damage
 * and again after the checks, and the two maps are compared byte for byte. Damage builds up, since
 * each round starts from the files that the round before left.
 */
#include <map>
#include <random>

#include <gtest/gtest.h>

#include "check/CFCheckFacade.h"
#include "data/records/Blocos.h"
#include "platform/FileSystem.h"
#include "tests/support/data/TestCompany.h"

namespace {

// The company's files, by name, with their bytes.
std::map<std::string, std::string> Files(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const std::string& name : platform::ListFiles(folder, "*"))
        files[name] = platform::ReadFile(folder + name);
    return files;
}

// Files cut short or overwritten with noise: the check ends, finds faults, and changes no file that it found.
TEST(CheckOfDamagedFiles, EndsAndChangesNothingThatExists) {
    TestCompany company;
    const uint32_t branch = company.AddBranchAndUser();
    StoredTables tables = company.Tables();
    tables.Add(Catalogo::MestreFilial, {.ulPonteiroFilial = branch, .szUFFilial = "SC"});
    tables.Add(Catalogo::LimiteDesconto, {.ulPonteiroUsuario = 1});
    tables.Add(Catalogo::Atalho, {});
    // Claims 60000 fields from position 1, though no fields are stored here.
    tables.Add(Catalogo::Exportacao, {.ulPosicaoCampos = 1, .ulQtdCampos = 60000});
    // A day of coupons, each file a few records of noise to begin with.
    std::mt19937 noise(3);
    // The first 400 bytes stay zero; after them about one byte in four is noise. The fixed seeds,
    // 3 here and 17 below, give the same damage on every run.
    for (const std::string_view stem : {"CFCXCF", "CFCXIT", "CFCXPG", "CFCXES", "CFCXTX", "CFCOO"}) {
        std::string bytes(4 * 400, '\0');
        for (size_t i = 400; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>(noise() % 4 == 0 ? noise() : 0);
        platform::ReplaceFile(company.Folder() + std::string(stem) + "20260310.DAT", bytes);
    }
    std::mt19937 random(17);
    for (int round = 0; round < 20; ++round) {
        // The loop walks a map read beforehand, so replacing files does not disturb it.
        for (const auto& [name, bytes] : Files(company.Folder())) {
            std::string damaged = bytes;
            if (random() % 2 == 0) {
                // The new length runs from 0 to the full size, so a file may become empty or stay
                // whole.
                damaged.resize(random() % (bytes.size() + 1));
            } else {
                for (int i = 0; i < 16 && !damaged.empty(); ++i)
                    damaged[random() % damaged.size()] = static_cast<char>(random());
            }
            platform::ReplaceFile(company.Folder() + name, damaged);
        }
        const auto before = Files(company.Folder());

        CCFCheckFacade facade;
        facade.SetConexoes(&company.Server());
        ASSERT_EQ(facade.Inicializa(TestCompany::Identity()), S_OK);
        CCFDono<_REG_CF_LISTA_TIPO_MENSAGEMPS> list;
        const HRESULT hr = facade.Executa({.ucMestre = 1, .ucCupom = 1}, &list);
        EXPECT_EQ(hr, S_OK) << round;
        // A bound on the messages, so that a damaged count cannot make the list grow without
        // notice.
        EXPECT_LT(list.ulQuantidade, 100000u) << round;
        // The relationship check reads the same files.
        CCFCheckFacade relations;
        relations.SetConexoes(&company.Server());
        ASSERT_EQ(relations.Inicializa(TestCompany::Identity()), S_OK);
        CCFDono<_REG_CF_LISTA_TIPO_MENSAGEMPS> totals;
        EXPECT_EQ(relations.Executa({.ucCupom = 1, .ucTipoExecucao = TipoExecucaoCheck::SemValoresCampos}, &totals),
                  S_OK);

        const auto after = Files(company.Folder());
        // Walks only the files found before the checks; one that a check creates is accepted.
        for (const auto& [name, bytes] : before) {
            ASSERT_TRUE(after.contains(name)) << name;
            EXPECT_EQ(after.at(name), bytes) << name << " changed in round " << round;
        }
    }
}

}  // namespace
