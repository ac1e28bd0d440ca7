#include <algorithm>

#include "base/settings/Registro.h"
#include "programs/zqecf/Inicio.h"
#include "programs/zqecf/Menus.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/ui/Screen.h"
#include "ui/framework/dialogo/CFTabCtrl.h"

namespace {

// The menu line of the branch properties, which asks for its right and shows the PAF-ECF page alone to a program
// started with the access value of the machine's settings.
TEST(BranchPropertiesMenu, ShowsThePafPageAloneOnlyForTheAccessValueOfTheSettings) {
    const auto items = GetItensMenu();
    const auto item = std::ranges::find(items, std::string_view("Propriedades &Filial..."), &ItemMenu::legenda);
    ASSERT_NE(item, items.end());
    _REG_CF_USUARIO_PERMISSAOPS rights{};
    EXPECT_FALSE(item->direito.Permite(rights));
    rights.cPermissao_ManterPropriedadesFilial = 1;
    EXPECT_TRUE(item->direito.Permite(rights));

    DemoShop shop;
    Screen screen;
    MessageRecorder messages;
    const struct {
        std::string_view setting, given;
        int pages;
    } kCases[] = {{"", "", 3}, {"", "x", 3}, {"PAF-7", "PAF-7", 1}, {"PAF-7", "paf-7", 3}};
    for (const auto& [setting, given, pages] : kCases) {
        ASSERT_TRUE(GravaValorRegistro(GetChaveSistema(TipoSistema::ZQECF), "AcessoConfiguracaoPAF", setting));
        CSessaoZQECF session;
        session.SetConexoes(&shop.Server());
        session.Inicializa(DemoShop::Identity());
        session.acesso = given;
        int shown = 0;
        screen.OnNextModal([&](QWidget&) {
            shown = screen.Find<CCFTabCtrl>("pastas").count();
            screen.Press(Qt::Key_Escape);
        });
        item->abre(session);
        EXPECT_EQ(shown, pages) << setting << " / " << given;
    }
}

}  // namespace
