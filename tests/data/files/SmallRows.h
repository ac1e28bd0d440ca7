#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/files/CFArqRegistros.h"

// The records of the tests of operations over record files: a value, and a record of 16 bytes.
struct SmallRow {
    uint32_t value;
    char rest[12];
};
using SmallRows = CCFArqRegistros<SmallRow>;

// A file of record 0 and the values, replacing nothing: the file must not exist.
inline void WriteSmallRows(const std::string& name, const std::vector<SmallRow>& rows) {
    SmallRows file;
    uint32_t position = 0;
    ASSERT_EQ(file.Abrir(name, ModoArquivo::Gravacao, Criacao::SeFaltar), S_OK);
    ASSERT_EQ(file.AcrescentaLista(rows, position), S_OK);
    ASSERT_EQ(file.Fechar(), S_OK);
}

// Rewrites the first value in place and appends another, each a write of its own.
inline HRESULT ChangeSmallRows(const std::string& name, uint32_t value) {
    SmallRows file;
    CF_RETORNA_SE_FALHA(file.Abrir(name, ModoArquivo::Gravacao, Criacao::Nunca));
    CF_RETORNA_SE_FALHA(file.Regrava(1, {value}));
    uint32_t position = 0;
    CF_RETORNA_SE_FALHA(file.Grava(position, {value}));
    return file.Fechar();
}

// The values of the file, record 0 left out.
inline std::vector<uint32_t> SmallRowValues(const std::string& name) {
    SmallRows file;
    std::vector<uint32_t> values;
    EXPECT_EQ(file.Abrir(name, ModoArquivo::Leitura, Criacao::Nunca), S_OK);
    EXPECT_EQ(file.Percorre([&](uint32_t, const SmallRow& row) { values.push_back(row.value); }), S_OK);
    return values;
}
