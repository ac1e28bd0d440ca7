#pragma once

#include <gmock/gmock.h>

#include "data/files/MsgArquivos.h"
#include "data/files/Tabelas.h"
#include "platform/FileSystem.h"
#include "tests/support/TestRoot.h"

// A started component of a company whose data folder is empty.
class FilesFixture : public testing::Test {
protected:
    FilesFixture() { EXPECT_EQ(owner.Inicializa("LOJA", 1, 1), S_OK); }

    uint64_t SizeOf(const std::string& name) const { return platform::ReadFile(folder + name).size(); }

    const std::string folder = AddCompanyFolder("LOJA");
    CCFArquivos owner;
};
