#include <gmock/gmock.h>
#include <sys/stat.h>

#include "base/settings/Paths.h"
#include "base/text/Mensagens.h"
#include "data/files/MsgArquivos.h"
#include "data/files/records/RegCadastros.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "data/records/mestre/FlagCadastro.h"
#include "platform/FileSystem.h"
#include "tests/support/FakeClock.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/data/Documents.h"
#include "ui/sale/util/CFControleSincronizacao.h"

namespace {

// A terminal's copy of the server's registers that fails says which file and why, whichever side it failed on.
TEST(Synchronisation, AFailedCopyNamesItsFileAndTheCause) {
    DemoShop shop(Host::Real);
    CCFControleSincronizacao synchronisation;
    ASSERT_EQ(synchronisation.Inicializa(shop.Identity()), S_OK);
    const auto copy = [&] {
        return synchronisation.GetBaseLocalFromServidor(demo::kPrinter.serial, sim::demo::kAllTables, false);
    };
    ASSERT_EQ(copy(), S_OK);
    EXPECT_EQ(synchronisation.GetFalha(), "");

    const std::string work = platform::ParentFolder(MontaPathTransferencia("x", shop.Identity().GetEmpresa(), true));
    const std::string customers = shop.Folder() + "CFCLIENT.ZQZ", sellers = shop.Folder() + "CFVENDED.ZQZ";
    platform::ReplaceFile(customers, "junk");
    EXPECT_EQ(copy(), E_FAIL);
    EXPECT_EQ(synchronisation.GetFalha(), work + "/CFCLIENT.ZQZ: is not a whole compressed copy (zlib: data error)");

    platform::RemoveFile(customers);
    platform::RemoveFile(sellers);
    ASSERT_EQ(mkfifo(sellers.c_str(), 0600), 0);
    EXPECT_EQ(copy(), platform::ToResult(platform::SystemError::NotAFile));
    EXPECT_EQ(synchronisation.GetFalha(), "Arquivo CFVENDED.ZQZ do servidor, para " + work +
                                              "/CFVENDED.ZQZ: " + LeTextoMensagem(Msg::NaoEhArquivo));

    // The work folder's lock, and the replica's, in whose place stands a folder.
    platform::RemoveFile(sellers);
    for (const std::string& lock : {work + "/XXMARCA10.DAT", shop.ReplicaFolder() + "XXMARCA1.DAT"}) {
        if (platform::FileExists(lock))
            platform::RemoveFile(lock);
        platform::CreateFolder(lock);
        EXPECT_EQ(copy(), Falha(Msg::NaoEhArquivo));
        EXPECT_EQ(synchronisation.GetFalha(), "Arquivo " + lock + ": " + LeTextoMensagem(Msg::NaoEhArquivo));
        platform::RemoveFolder(lock);
    }
}

// The categories have no compressed copy but come with the products, so that the replica's check of its products finds
// every category that they name.
TEST(Synchronisation, TheReplicaGetsTheCategoriesWithTheProducts) {
    DemoShop shop(Host::Real);
    const std::string categories = platform::ReadFile(shop.Folder() + "CFCATEGO.DAT");
    ASSERT_GT(categories.size(), sizeof(REG_CF_CATEGORIA));
    platform::RemoveFile(shop.ReplicaFolder() + "CFCATEGO.DAT");
    CCFControleSincronizacao synchronisation;
    ASSERT_EQ(synchronisation.Inicializa(shop.Identity()), S_OK);
    ASSERT_EQ(synchronisation.GetBaseLocalFromServidor(demo::kPrinter.serial, FlagCadastro::Clientes, false), S_OK);
    EXPECT_FALSE(platform::FileExists(shop.ReplicaFolder() + "CFCATEGO.DAT"));
    ASSERT_EQ(synchronisation.GetBaseLocalFromServidor(demo::kPrinter.serial, FlagCadastro::ProdutosServicos, false),
              S_OK)
        << synchronisation.GetFalha();
    EXPECT_EQ(platform::ReadFile(shop.ReplicaFolder() + "CFCATEGO.DAT"), categories);
}

// A replica that has the printer's own files of its last day keeps them, so the server's are not fetched at all: one
// that cannot be carried, such as a file grown beyond what a transfer takes, stops only a replica that has none.
TEST(Synchronisation, TheServersFilesOfTheLastDayComeOnlyToAReplicaWithoutItsOwn) {
    FakeClock clock({2026, 1, 15, 9, 0, 0});
    DemoShop shop(Host::Real);
    auto entry = Make<CCFDadosControleEmissorECF>(
        {.ulPonteiroECF = shop.Printer(), .ulNumeroCOO = 1, .ulDataMovimentacao = 20260115});
    entry.SetNumeroSerial(demo::kPrinter.serial);
    ASSERT_EQ(shop.Server().GravaControleECF(demo::kPrinter.serial, &entry), S_OK);
    shop.CopyToReplica();
    const std::string coupons = shop.Folder() + "CFCXCF20260115.DAT";
    platform::RemoveFile(coupons);
    ASSERT_EQ(mkfifo(coupons.c_str(), 0600), 0);

    CCFControleSincronizacao synchronisation;
    ASSERT_EQ(synchronisation.Inicializa(shop.Identity()), S_OK);
    const auto copy = [&] {
        return synchronisation.GetBaseLocalFromServidor(demo::kPrinter.serial, sim::demo::kAllTables, true);
    };
    EXPECT_EQ(copy(), S_OK) << synchronisation.GetFalha();
    for (const std::string& own : platform::ListFiles(shop.ReplicaFolder(), "CFC*.DAT"))
        platform::RemoveFile(shop.ReplicaFolder() + own);
    EXPECT_EQ(copy(), platform::ToResult(platform::SystemError::NotAFile));
    EXPECT_THAT(synchronisation.GetFalha(), testing::StartsWith("Arquivo CFCXCF20260115.DAT do servidor"));
}

}  // namespace
