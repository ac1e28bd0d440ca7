#pragma once

#include <gtest/gtest.h>

#include "data/files/CFArqRegistros.h"
#include "platform/FileSystem.h"
#include "tests/support/TestRoot.h"

// Changes a byte of a stored record on disk, as someone outside the system would, so that its seal no longer matches.
template <class Reg>
void Tamper(const std::string& file, uint32_t position, size_t offset) {
    std::string bytes = platform::ReadFile(file);
    ASSERT_LT(position * sizeof(Reg) + offset, bytes.size());
    bytes[position * sizeof(Reg) + offset] ^= 1;
    WriteTestFile(file, bytes);
}

// A record as its file holds it.
template <class Reg>
Reg Stored(const std::string& file, uint32_t position) {
    CCFArqRegistros<Reg> records;
    Reg reg{};
    EXPECT_EQ(records.Abrir(file, ModoArquivo::Leitura, Criacao::Nunca), S_OK);
    EXPECT_EQ(records.Le(position, reg), S_OK);
    return reg;
}
