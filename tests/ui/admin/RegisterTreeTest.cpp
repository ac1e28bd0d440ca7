// The tree of the company's cash registers under their branches.

#include <filesystem>

#include "data/files/Catalogo.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/ui/Screen.h"
#include "ui/admin/sincronizacao/CFTreeCaixas.h"

namespace {

using testing::ElementsAre;

// Each item as "text = position", indented by its depth.
std::vector<std::string> Items(const QTreeWidgetItem& item, int depth = 0) {
    std::vector<std::string> items{std::string(2 * depth, ' ') + DeQt(item.text(0)) + " = " +
                                   std::to_string(CCFTreeCaixas::GetPosicao(&item))};
    for (int i = 0; i < item.childCount(); ++i)
        std::ranges::copy(Items(*item.child(i), depth + 1), std::back_inserter(items));
    return items;
}

// A copy of a branch's printer as another register of that branch, stored after the others.
uint32_t AddRegister(DemoShop& shop, uint32_t branch, uint16_t number) {
    REG_CF_EMISSOR_ECF printer = shop.Tables().Get(Catalogo::EmissoraECF, shop.Printer());
    printer.ulPonteiroFilial = branch;
    printer.usNroCaixa = number;
    return shop.Tables().Add(Catalogo::EmissoraECF, printer);
}

class RegisterTree : public testing::Test {
protected:
    HRESULT Fill() {
        tree.SetConexoes(&shop.Server());
        return tree.Inicializa(shop.Identity());
    }
    QTreeWidgetItem& Root() { return *tree.topLevelItem(0); }

    Screen screen;
    DemoShop shop;
    CCFTreeCaixas tree;
};

TEST_F(RegisterTree, ListsEachBranchsRegistersInTheOrderStored) {
    const uint32_t third = AddRegister(shop, shop.Branch(), 7);
    ASSERT_EQ(Fill(), S_OK);
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_TRUE(Root().isExpanded());
    const auto position = [](uint32_t p) { return " = " + std::to_string(p); };
    EXPECT_THAT(Items(Root()),
                ElementsAre("Todos os Caixas = 0", "  01 - Mercado Exemplo Centro" + position(shop.Branch()),
                            "    Caixa Nº - 1" + position(shop.Printer()), "    Caixa Nº - 7" + position(third),
                            "  02 - Mercado Exemplo Lagoa" + position(shop.Branch(demo::kSecondBranch)),
                            "    Caixa Nº - 2" + position(shop.Printer(demo::kSecondPrinter))));
}

TEST(RegisterTreeOfANewCompany, HasOnlyTheRoot) {
    Screen screen;
    TestCompany company;
    company.AddBranchAndUser();
    CCFTreeCaixas tree;
    tree.SetConexoes(&company.Server());
    ASSERT_EQ(tree.Inicializa(TestCompany::Identity()), S_OK);
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_THAT(Items(*tree.topLevelItem(0)), ElementsAre("Todos os Caixas = 0"));
}

// The printers that can't be listed leave nothing to choose from.
TEST_F(RegisterTree, AListOfPrintersThatCantBeReadIsFatal) {
    // The process that dies runs the test afresh, since a forked one lacks the threads of the display; it shares the
    // root, so the damage is done inside.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SetExibidorMensagens({});
            const std::string file = shop.Folder() + std::string(Catalogo::EmissoraECF.nome);
            std::filesystem::remove(file);
            std::filesystem::create_directory(file);
            Fill();
        },
        testing::ExitedWithCode(3), "Nro.: 384976\n");
}

}  // namespace
