#pragma once

#include <map>
#include <string>

#include <gmock/gmock.h>

#include "data/files/ArquivoVersao.h"
#include "data/files/Tabelas.h"
#include "data/files/conversion/CFConversaoFacade.h"
#include "data/records/mestre/CFDadosInfVersao.h"
#include "data/services/mestre/AtalhosPadrao.h"
#include "platform/FileSystem.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TestRoot.h"
#include "tests/support/data/TestCompany.h"

#define ASSERT_OK(call) ASSERT_EQ(call, S_OK)

template <class Change>
void SetStoredVersions(TestCompany& company, Change&& change) {
    REG_CF_VERSAO version = company.Tables().Get(Catalogo::Versao, 0);
    change(version);
    company.Tables().Put(Catalogo::Versao, 0, version);
}

// Each writes the files of its family in the layout of one of its older versions, by default the oldest, and stores
// that version.
void WriteOldMasterFiles(TestCompany& company, uint32_t branch, int layout = 1);
void WriteOldErpTables(TestCompany& company, uint32_t branch, int layout = 1);
void WriteOldPreSales(TestCompany& company, uint32_t branch, int layout = 1);

// A company whose files are current but for the families that a test writes in an older layout.
class Conversion : public testing::Test {
protected:
    using Files = std::map<std::string, std::string>;

    // With the master files that the services create empty, as any of them leaves a company's folder.
    Conversion() {
        CCFArqBufferMestre master;
        EXPECT_EQ(master.Inicializa(TestCompany::Identity()), S_OK);
        EXPECT_EQ(master.Abrir(ModoArquivo::Leitura), S_OK);
    }

    // `change` applied to the stored versions, which start current.
    template <class Change>
    void SetVersions(Change&& change) {
        SetStoredVersions(company, change);
    }
    REG_CF_VERSAO Versions() { return company.Tables().Get(Catalogo::Versao, 0); }

    HRESULT Convert(bool local = false) {
        CCFConversaoFacade facade;
        facade.SetLocal(local);
        facade.SetAtalhosPadrao(GetAtalhosPadrao());
        EXPECT_EQ(facade.Inicializa(TestCompany::kName, 1, 1), S_OK);
        return facade.FazConversao();
    }
    // What the services' start-up check says: S_OK, or the refusal of data to be converted or too new.
    HRESULT Check(bool local = false) {
        CCFConversaoFacade facade;
        facade.SetLocal(local);
        EXPECT_EQ(facade.Inicializa(TestCompany::kName, 1, 1), S_OK);
        _REG_CF_INF_VERSAOPS info;
        const HRESULT hr = facade.LeVersao(info);
        return Failed(hr) || !info.ucNecessitaConversao ? hr : Falha(1982);
    }

    // The data folder's files, without the lock files, which any run leaves, and the hidden beginnings of replacements
    // that a process did not live to finish, which nothing reads.
    Files Snapshot() const {
        Files files;
        // A draft that a replacement left counts: nothing else would ever take it away.
        for (const std::string& name : platform::ListFiles(folder))
            if (!name.starts_with("XXMARCA") && (!name.starts_with('.') || name.ends_with(".tmp")))
                files[name] = platform::ReadFile(folder + name);
        return files;
    }
    // The names of the files that differ, to keep a failure short.
    static std::vector<std::string> Differences(const Files& a, const Files& b) {
        std::vector<std::string> names;
        for (const auto& [name, content] : a)
            if (!b.contains(name) || b.at(name) != content)
                names.push_back(name);
        for (const auto& [name, content] : b)
            if (!a.contains(name))
                names.push_back(name);
        return names;
    }
    void Restore(const Files& files) const {
        for (const std::string& name : platform::ListFiles(folder))
            platform::RemoveFile(folder + name);
        for (const std::string& name : platform::ListFiles(folder + "Transf"))
            platform::RemoveFile(folder + "Transf/" + name);
        for (const auto& [name, content] : files)
            WriteTestFile(folder + name, content);
    }

    FakeClock clock{{2026, 3, 10}};
    TestCompany company;
    const uint32_t branch = company.AddBranchAndUser();
    const std::string folder = company.Folder();
};
