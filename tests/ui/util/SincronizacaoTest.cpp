#include <gmock/gmock.h>
#include <sys/stat.h>

#include "base/settings/Paths.h"
#include "base/text/Mensagens.h"
#include "data/files/MsgArquivos.h"
#include "platform/FileSystem.h"
#include "tests/support/data/DemoShop.h"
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
}

}  // namespace
