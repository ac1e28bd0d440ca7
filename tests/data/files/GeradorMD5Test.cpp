/*
 * Pins the exact output of CCFGeradorMD5 and of the serial number mask against fixed values.
 * Record seals and file digests are checked as plain MD5, while the text digest and the mask also
 * depend on stored settings, tested first with none written here and then with both replaced.
 */
#include "base/settings/Registro.h"
#include "data/files/ChavesInstalacao.h"
#include "tests/data/files/FilesFixture.h"
#include "tests/support/Bytes.h"

namespace {

using GeradorMD5 = FilesFixture;

// The digests here were computed by md5sum.
TEST_F(GeradorMD5, ASealIsTheLowercaseDigestOfTheBytesBeforeIt) {
    std::string record(64, '\0');
    EXPECT_FALSE(CCFGeradorMD5::ValidaMD5Registro(record.data(), 64));
    ASSERT_TRUE(CCFGeradorMD5::GravaMD5Registro(record.data(), 64));
    EXPECT_EQ(record.substr(32), "70bc8f4b72a86921468bf8e8441dce51");
    EXPECT_TRUE(CCFGeradorMD5::ValidaMD5Registro(record.data(), 64));
    // Flipping bit 0x20 changes a hex letter's case, so an uppercase seal fails too; the second
    // flip restores the byte before the next turn.
    for (char& byte : record) {
        byte ^= 'a' ^ 'A';
        EXPECT_FALSE(CCFGeradorMD5::ValidaMD5Registro(record.data(), 64));
        byte ^= 'a' ^ 'A';
    }
    // With 32 bytes the seal would leave nothing to digest.
    EXPECT_FALSE(CCFGeradorMD5::GravaMD5Registro(record.data(), 32));
}

TEST_F(GeradorMD5, DigestsWholeFiles) {
    std::string digest;
    WriteTestFile(folder + "empty", "");
    EXPECT_TRUE(CCFGeradorMD5::GeraMD5Arquivo(folder + "empty", digest));
    EXPECT_EQ(digest, "d41d8cd98f00b204e9800998ecf8427e");
    WriteTestFile(folder + "abc", "abc");
    EXPECT_TRUE(CCFGeradorMD5::GeraMD5Arquivo(folder + "abc", digest));
    EXPECT_FALSE(CCFGeradorMD5::GeraMD5Arquivo(folder + "missing", digest));
    // Still the digest of "abc": the failed call left the output alone.
    EXPECT_EQ(digest, "900150983cd24fb0d6963f7d28e17f72");
}

// Stored data depend on the defaults, so they are pinned.
TEST_F(GeradorMD5, EachKeyIsASettingWithAFixedDefault) {
    ResumoMD5 digest;
    std::string serial = "A";
    ASSERT_TRUE(CCFGeradorMD5::GeraMD5Texto("abc", digest));
    EXPECT_EQ(Hex(digest), "8b6acec0a03a1b037d202279ff89529b");
    AplicaMascaraNumeroSerie(serial);
    EXPECT_EQ(serial, "\xD4");

    const std::string product = GetChaveSistema(TipoSistema::ZQECF);
    ASSERT_TRUE(GravaValorRegistro(product, kValorChaveResumo, "k"));
    ASSERT_TRUE(GravaValorRegistro(product, kValorMascaraNumeroSerie, "32"));
    ASSERT_TRUE(CCFGeradorMD5::GeraMD5Texto("abc", digest));
    EXPECT_EQ(Hex(digest), "6cdd0d50bdf0771f5605fd638aed97b1");
    // "32" is read as decimal, 0x20: 'B' 0x42 becomes 'b' 0x62.
    AplicaMascaraNumeroSerie(serial = "BE");
    EXPECT_EQ(serial, "be");
}

}  // namespace
