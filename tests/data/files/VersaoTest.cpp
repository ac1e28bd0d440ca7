/*
 * Puts a CFVERSAO.DAT in place, whole, half-written or hand-made, and checks what the facade's
 * LeVersao makes of it when held against kVersaoAtual. The table functions create the file, read
 * it back and store the version of one family; the facade answers with a result and with info. The
 * fixture shares one clock between both sides, so the dates found in the file are the ones set on
 * that clock.
 */
#include "data/files/ArquivoVersao.h"
#include "data/files/conversion/CFConversaoFacade.h"
#include "data/records/mestre/CFDadosInfVersao.h"
#include "tests/data/files/FilesFixture.h"
#include "tests/support/Bytes.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/FakeClock.h"

namespace {

class Versao : public FilesFixture {
protected:
    // EXPECT and not ASSERT, because a constructor cannot hold the return statement that ASSERT
    // expands to.
    Versao() { EXPECT_EQ(facade.Inicializa("LOJA", 1, 1), S_OK); }

    FakeClock clock{{2026, 3, 10}};
    CCFArqBufferMestre table{owner, false};
    CCFConversaoFacade facade;
    _REG_CF_INF_VERSAOPS info{};
};

TEST_F(Versao, ANewFileIsCurrentAndAppearsWhole) {
    {
        // The failure is confined to this block, so the second creation below can write. The read
        // in between must fail, which shows that an interrupted creation leaves nothing that
        // passes for a version file.
        FailingWrites disk;
        disk.FailWrite(1);
        EXPECT_EQ(CriaArquivoVersao(table), Falha(Msg::DiscoCheio));
    }
    EXPECT_EQ(facade.LeVersao(info), MakeResult(0x80043EB7));

    ASSERT_EQ(CriaArquivoVersao(table), S_OK);
    clock.Set({2026, 3, 11});
    EXPECT_EQ(facade.LeVersao(info), S_OK);
    EXPECT_EQ(info.ucNecessitaConversao, 0);
    // d6253501 is 20260310 with its low byte first. Both dates still show the day of creation, so
    // the read on the 11th did not stamp the file again. Eight 16-bit versions follow, beginning
    // with 0b00 for 11, and then 38 zero bytes.
    EXPECT_EQ(Hex(platform::AsBytes(platform::ReadFile(folder + "CFVERSAO.DAT"))),
              "d6253501d62535010b0008000900050001000100020003000100" + std::string(76, '0'));

    facade.SetLocal(true);
    EXPECT_EQ(facade.LeVersao(info), MakeResult(0x80043EB7));
}

TEST_F(Versao, AnOlderFamilyAsksForConversionAndANewerOneIsRefused) {
    ASSERT_EQ(CriaArquivoVersao(table), S_OK);
    for (uint16_t index = 0; index < 8; ++index) {
        const FamiliaVersao family{index};
        const uint16_t current = GetVersaoFamilia(kVersaoAtual, family);
        ASSERT_EQ(GravaVersao(table, family, current + 1), S_OK);
        // By now the families before this one are older, so one newer family outweighs any number
        // of older ones.
        EXPECT_EQ(facade.LeVersao(info), MakeResult(0x800407BE)) << index;
        EXPECT_EQ(info.usVersaoBaseDados, 11);
        // Left older, so that the next family is newer among older ones.
        ASSERT_EQ(GravaVersao(table, family, current - 1), S_OK);
        EXPECT_EQ(facade.LeVersao(info), S_OK);
        EXPECT_EQ(info.ucNecessitaConversao, 1) << index;
    }
}

TEST_F(Versao, TheCheckBringsTheOverallVersionUpToDate) {
    REG_CF_VERSAO stored = kVersaoAtual;
    stored.usVersaoECF = 10;
    WriteTestFile(folder + "CFVERSAO.DAT", {reinterpret_cast<const char*>(&stored), sizeof stored});
    // A second table holds the mark and the file open for writing when the check begins. Its
    // Conclui runs only from a sleep on the clock, so a check that waits for the file is what lets
    // the writer finish.
    CCFArqBufferMestre writer(owner, false);
    ASSERT_EQ(writer.Marcar(CF_MARCA_MESTRE, ""), S_OK);
    ASSERT_EQ(writer.AbreArquivo(writer.versao, ModoArquivo::Gravacao, Criacao::Nunca), S_OK);
    clock.OnSleep([&] { EXPECT_EQ(writer.Conclui(), S_OK); });

    EXPECT_EQ(facade.LeVersao(info), S_OK);
    // The answer carries the version that was found, 10, while the file itself has already moved
    // on to 11.
    EXPECT_EQ(info.usVersaoBaseDados, 10);
    EXPECT_EQ(info.ucNecessitaConversao, 0);
    ASSERT_EQ(LeArquivoVersao(table, stored), S_OK);
    EXPECT_EQ(stored.usVersaoECF, 11);
    EXPECT_EQ(stored.ulDataUltimaConversao, 20260310u);
    EXPECT_EQ(stored.ulDataCriacao, 0u);

    // The check above left the zero creation date alone; storing the version of a family fills it
    // in.
    ASSERT_EQ(GravaVersao(table, FamiliaVersao::Log, 1), S_OK);
    ASSERT_EQ(LeArquivoVersao(table, stored), S_OK);
    EXPECT_EQ(stored.ulDataCriacao, 20260310u);
}

}  // namespace
