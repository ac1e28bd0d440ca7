#pragma once

#include <cstring>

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

// A record as its file holds it on the disk, also while an operation that a reader sees as not made is pending there.
template <class Reg>
Reg Stored(const std::string& file, uint32_t position) {
    Reg reg{};
    const std::string bytes = platform::ReadFile(file);
    EXPECT_LE((position + 1) * sizeof reg, bytes.size()) << file << " ends before record " << position;
    if ((position + 1) * sizeof reg <= bytes.size())
        std::memcpy(&reg, bytes.data() + position * sizeof reg, sizeof reg);
    return reg;
}
