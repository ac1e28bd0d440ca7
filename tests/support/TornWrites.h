#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "data/files/MsgArquivos.h"
#include "platform/FileSystem.h"
#include "tests/support/FailingWrites.h"

// For a call whose first write to `file` replaces bytes that it holds: however many of `reached` bytes of that write
// get onto the disk before it fails, the call reports the full disk and the file holds what it held.
inline void ExpectTornRewritesLeaveTheFile(const std::string& file, std::initializer_list<size_t> reached,
                                           const std::function<HRESULT()>& rewrite) {
    const std::string before = platform::ReadFile(file);
    for (const size_t bytes : reached) {
        SCOPED_TRACE(testing::Message() << file << " torn after " << bytes << " bytes");
        FailingWrites disk(file.substr(file.rfind('/')));
        disk.FailWrite(1, {.bytesWritten = bytes});
        EXPECT_EQ(rewrite(), Falha(Msg::DiscoCheio));
        disk.Heal();
        EXPECT_EQ(disk.Failures(), 1);
        EXPECT_TRUE(platform::ReadFile(file) == before);
    }
}
