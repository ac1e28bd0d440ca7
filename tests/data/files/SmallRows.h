#pragma once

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
