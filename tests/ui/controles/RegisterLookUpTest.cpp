/*
 * Runs the look-up boxes of the shop's registers, such as customers, payment conditions, sellers,
 * users, products and stock lots, against a demo shop. A test puts a box in a form, connects it
 * with Start, and then types, presses F4 or sets a position; the checks read the box's text and
 * position, the description beside it and the recorded messages. What is to happen inside a modal
 * list is handed to OnNextModal beforehand, since the key that opens the list returns only after
 * it closes. Changes to the simulated company reach the shop through Import, before the box is
 * created.
 */
#include <QTreeWidget>
#include <functional>
#include <set>

#include "base/text/Mensagens.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/services/integracao/MsgIntegracao.h"
#include "rules/MsgVenda.h"
#include "rules/configuracao/MsgConfiguracao.h"
#include "sim/erp/Company.h"
#include "tests/support/data/DemoShop.h"
#include "tests/ui/controles/Form.h"
#include "ui/framework/controles/consulta/CFEditLocalES.h"
#include "ui/framework/controles/consulta/CFEditProdutoServico.h"
#include "ui/framework/controles/consulta/CFEditUsuario.h"
#include "ui/framework/controles/consulta/EditsCadastro.h"
#include "ui/framework/grades/CFGrid.h"
#include "ui/framework/util/Espera.h"
#include "ui/framework/util/MsgTela.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The demo shop's registers, seen through the look-up boxes of a form on the supervisor's connection.
class RegisterLookUp : public testing::Test {
protected:
    // A box takes its connection and user from the routine, so this comes before anything is typed
    // into it. A failed assertion ends only this method, not the test that called it.
    template <class Edit>
    void Start(Form<Edit>& form) {
        ASSERT_EQ(form.edit.InicializaCom(*this->Routine()), S_OK);
    }
    // Repeats the set-up on the fixture's one routine, so the pointer stays valid for the whole
    // test.
    CCFBaseParaRotinas* Routine() {
        routine.SetConexoes(&shop.Server());
        routine.Inicializa(DemoShop::Identity());
        return &routine;
    }
    std::string Description() { return DeQt(screen.Find<QLabel>("editDescricao").text()); }
    CCFGrid& Grid() { return screen.Find<CCFGrid>("grade"); }

    // Declared first and so destroyed last, after the routine that was given its server.
    DemoShop shop;
    CCFBaseParaRotinas routine;
    Screen screen;
    MessageRecorder messages;
};

TEST_F(RegisterLookUp, ACodeIsCheckedAndNamedAndAnUnknownOneIsRefused) {
    Form<CCFEditCliente> form(screen);
    Start(form);
    // The register's code is "C002"; lower case typed into this box finds it too.
    screen.Type("c002\n");
    EXPECT_EQ(Description(), demo::kCustomer.name);
    EXPECT_EQ(form.edit.GetPosicao(), shop.Customer());
    EXPECT_EQ(screen.Focus(), "next");

    form.edit.setFocus();
    form.edit.selectAll();
    screen.Type("C999\n");
    EXPECT_EQ(screen.Focus(), "edit");
    // The text that the integration also gives for a customer it lacks, which fits a code typed here.
    EXPECT_THAT(messages.Texts(),
                ElementsAre(testing::AllOf(LeTextoMensagem(Msg::ClienteNaoImportado),
                                           testing::StartsWith("O cliente informado não foi encontrado."))));
    // A refusal also drops the position of the customer accepted before.
    EXPECT_EQ(form.edit.GetPosicao(), 0u);
    EXPECT_EQ(Description(), "");
}

TEST_F(RegisterLookUp, F4ListsTheRegisterAndTheWordsOfANameFilterIt) {
    Form<CCFEditCliente> form(screen);
    Start(form);
    screen.OnNextModal([this](QWidget& dialog) {
        EXPECT_EQ(DeQt(dialog.windowTitle()), "Consulta de Clientes");
        EXPECT_EQ(Grid().GetQuantidadeLinhas(), 5);
        EXPECT_EQ(screen.Focus(), "nome");
        // Parts of two words, in mixed case, leave one of the five customers. A search with a hit
        // moves the focus to the grid, so that Return chooses the row.
        screen.Type("araújo CONCE");
        screen.Press(Qt::Key_F3);
        EXPECT_EQ(Grid().GetQuantidadeLinhas(), 1);
        EXPECT_EQ(screen.Focus(), "grade");
        screen.Press(Qt::Key_Return);
    });
    screen.Press(Qt::Key_F4);
    EXPECT_EQ(form.edit.GetText(), demo::kCustomer.code);
    EXPECT_EQ(form.edit.GetPosicao(), shop.Customer());
    EXPECT_EQ(screen.Focus(), "next");

    // A search that finds nothing goes back to the name; an empty one shows everything again. Each search, by its key
    // or by its button, shows the wait cursor while it runs.
    std::vector<bool> cursor;
    // The setter gives back the hooks that were in place. They are restored below, because the new
    // one refers to a local vector.
    const auto hooks = SetGanchosEspera({.cursor = [&](bool show) { cursor.push_back(show); }});
    screen.OnNextModal([&](QWidget&) {
        screen.Type("ninguém");
        screen.Press(Qt::Key_F3);
        EXPECT_EQ(Grid().GetQuantidadeLinhas(), 0);
        EXPECT_EQ(screen.Focus(), "nome");
        // Seven strokes, one for each letter of "ninguém", leave the name empty for the next
        // search.
        Keys(screen, "~~~~~~~");
        screen.Click(screen.Find("consultar"));
        EXPECT_EQ(Grid().GetQuantidadeLinhas(), 5);
        screen.Press(Qt::Key_Escape);
    });
    form.edit.setFocus();
    screen.Press(Qt::Key_F4);
    SetGanchosEspera(hooks);
    // Escape keeps the customer chosen in the first look-up.
    EXPECT_EQ(form.edit.GetPosicao(), shop.Customer());
    EXPECT_THAT(cursor, ElementsAre(true, false, true, false));
}

// The name to search by takes no more letters than the register's names have.
TEST_F(RegisterLookUp, TheNameToSearchByIsAsLongAsTheRegistersNames) {
    // The box's type travels in an empty type_identity argument, from which the compiler deduces
    // Edit; a call to a lambda has no simple way to name the type outright.
    const auto check = [this]<class Edit>(std::type_identity<Edit>, size_t length) {
        Form<Edit> form(screen);
        Start(form);
        // Stays 0 if the list does not open, so the comparison fails then too.
        size_t found = 0;
        screen.OnNextModal([&](QWidget&) {
            screen.Type(std::string(60, 'a'));
            found = screen.Find<CCFEdit>("nome").GetText().size();
            screen.Press(Qt::Key_Escape);
        });
        form.edit.setFocus();
        screen.Press(Qt::Key_F4);
        EXPECT_EQ(found, length);
    };
    check(std::type_identity<CCFEditCliente>(), 50u);
    check(std::type_identity<CCFEditUsuario>(), 38u);
}

// Each register shows its record by position, names it, and clears with 0.
TEST_F(RegisterLookUp, EveryRegisterShowsItsRecordByPosition) {
    // Setting a position fills the box with no key pressed, and 0 empties text, description and
    // position together. Neither step may bring a message, which the end of the test checks.
    const auto check = [this]<class Edit>(std::type_identity<Edit>, uint32_t position, std::string_view code,
                                          std::string_view description) {
        Form<Edit> form(screen);
        Start(form);
        form.edit.SetPosicao(position);
        EXPECT_EQ(form.edit.GetText(), code);
        EXPECT_EQ(Description(), description);
        EXPECT_EQ(form.edit.GetPosicao(), position);
        form.edit.SetPosicao(0);
        EXPECT_EQ(form.edit.GetText(), "");
        EXPECT_EQ(Description(), "");
        EXPECT_EQ(form.edit.GetPosicao(), 0u);
    };
    check(std::type_identity<CCFEditCliente>(), shop.Customer(), "C002", demo::kCustomer.name);
    check(std::type_identity<CCFEditFormaPagto>(), shop.PaymentForm(), "DIN", "Dinheiro");
    check(std::type_identity<CCFEditCondicaoPagto>(), shop.Condition(), "AV", "À vista");
    check(std::type_identity<CCFEditTabelaPreco>(), shop.PriceTable(), "VAREJO", "Preços de varejo");
    check(std::type_identity<CCFEditMensagem>(), shop.Message(), "OBRIGADO",
          "Obrigado pela preferência. Volte sempre!");
    check(std::type_identity<CCFEditEquipamento>(), shop.Equipment(), "EQ01", "Congelador cedido em comodato");
    EXPECT_THAT(messages.Texts(), IsEmpty());
}

// A payment condition comes with its instalments only when its caller asks for them.
TEST_F(RegisterLookUp, AConditionIsReadWithTheOptionsItsCallerChooses) {
    Form<CCFEditCondicaoPagto> form(screen);
    Start(form);
    const uint32_t position = shop.Condition(demo::kTwoInstalments);
    form.edit.SetPosicao(position);
    // The first read takes the default option, which leaves the instalments out: its count is 0
    // where the full read gives 2.
    CCFDadosCondicaoPagto header, whole;
    EXPECT_EQ(form.edit.GetPosicao(&header), position);
    EXPECT_EQ(form.edit.GetPosicao(&whole, LeituraCadastro::Completa), position);
    EXPECT_EQ(header.GetQuantidadeParcela(), 0);
    EXPECT_EQ(whole.GetQuantidadeParcela(), 2);
    form.edit.SetPosicao(0);
    // The record still holds two instalments from the read above, so a count of 0 shows that an
    // empty box resets the record it is given.
    EXPECT_EQ(form.edit.GetPosicao(&whole, LeituraCadastro::Completa), 0u);
    EXPECT_EQ(whole.GetQuantidadeParcela(), 0);
}

// Each place where a look-up's data operation may fail names itself in the fatal-error report.
TEST(RegisterLookUps, EachPlaceThatMayFailHasItsOwnNumber) {
    std::set<int32_t> numbers;
    size_t places = 0;
    const auto add = [&]<class T>(std::type_identity<T>) {
        // Twelve record types with three places each make 36. A set keeps equal numbers once, so a
        // number used twice leaves the set smaller than the count.
        const LocaisFalha& locais = GetDescricaoCadastro<T>().locais;
        numbers.insert({locais.posicao, locais.existe, locais.lista});
        places += 3;
    };
    add(std::type_identity<CCFDadosCliente>());
    add(std::type_identity<CCFDadosCondicaoPagto>());
    add(std::type_identity<CCFDadosEmissorECF>());
    add(std::type_identity<CCFDadosFilial>());
    add(std::type_identity<CCFDadosFormaPagto>());
    add(std::type_identity<CCFDadosTabelaPreco>());
    add(std::type_identity<CCFDadosVendedor>());
    add(std::type_identity<CCFDadosEquipamento>());
    add(std::type_identity<CCFDadosMarcaModelo>());
    add(std::type_identity<CCFDadosMensagem>());
    add(std::type_identity<CCFDadosUsuario>());
    add(std::type_identity<CCFDadosSaldoLoteEstoque>());
    EXPECT_EQ(numbers.size(), places);
    EXPECT_FALSE(numbers.contains(0));
}

// F4 in each register's box opens that register's list under its caption, and the row chosen there comes back to the
// box. No screen of the system places the equipment and make/model boxes, which are there for outside callers.
TEST_F(RegisterLookUp, F4InEachBoxOpensItsRegistersListAndTheRowChosenComesBack) {
    // The last parameter is wrapped in type_identity_t so that the compiler does not deduce from
    // it; Edit comes from the first argument, and a plain lambda then converts to the function. A
    // position of 0 stands for one that the caller does not give, and asks only that some record
    // was chosen.
    const auto check = [this]<class Edit>(std::type_identity<Edit>, std::string_view caption, std::string_view code,
                                          uint32_t position,
                                          std::type_identity_t<std::function<void(Edit&)>> setUp = {}) {
        Form<Edit> form(screen);
        Start(form);
        if (setUp)
            setUp(form.edit);
        bool found = false;
        screen.OnNextModal([&](QWidget& dialog) {
            EXPECT_EQ(DeQt(dialog.windowTitle()), caption);
            // The scan goes through all columns, so the check need not know where a list puts its
            // code, and it stops at the first match.
            const QAbstractItemModel& rows = *Grid().model();
            for (int row = 0; row < rows.rowCount() && !found; ++row) {
                for (int column = 0; column < rows.columnCount() && !found; ++column) {
                    if (DeQt(rows.index(row, column).data().toString()) == code) {
                        Grid().SelecionaLinha(row + 1, true);  // the grid counts its rows from 1
                        found = true;
                    }
                }
            }
            // OK is pressed even when the code was not found, or the dialog would stay open and F4
            // would not return; the miss is reported after it closes.
            screen.Click(screen.Find("ok"));
        });
        form.edit.setFocus();
        screen.Press(Qt::Key_F4);
        EXPECT_TRUE(found) << caption << " lists " << code;
        EXPECT_EQ(form.edit.GetText(), code) << caption;
        if (position != 0)
            EXPECT_EQ(form.edit.GetPosicao(), position) << caption;
        else
            EXPECT_NE(form.edit.GetPosicao(), 0u) << caption;
    };
    check(std::type_identity<CCFEditCliente>(), "Consulta de Clientes", demo::kCustomer.code, shop.Customer());
    check(std::type_identity<CCFEditCondicaoPagto>(), "Consulta de Condições de Pagamento", demo::kAtOnce.code,
          shop.Condition());
    check(std::type_identity<CCFEditECF>(), "Tela de consulta ECF", demo::kPrinter.code, shop.Printer());
    check(std::type_identity<CCFEditFilial>(), "Consulta Filial", demo::kSecondBranch.code,
          shop.Branch(demo::kSecondBranch));
    check(std::type_identity<CCFEditFormaPagto>(), "Consulta de Formas de Pagamento", demo::kCash.code,
          shop.PaymentForm());
    check(std::type_identity<CCFEditTabelaPreco>(), "Consulta de Tabelas de Preços", demo::kRetailPrices.code,
          shop.PriceTable());
    // The list of sellers depends on a branch, so the set-up gives one before F4. With none set
    // and none allowed, the box would answer with a message instead.
    check(std::type_identity<CCFEditVendedor>(), "Consulta de Vendedores", demo::kSeller.code, shop.Seller(),
          [this](CCFEditVendedor& edit) { edit.SetFilial(shop.Branch(), false); });
    check(std::type_identity<CCFEditEquipamento>(), "Consulta de Equipamentos", demo::kFreezer.code, shop.Equipment());
    check(std::type_identity<CCFEditMarcaModelo>(), "Consulta de Marcas / Modelos", "PF-300", 0,
          [](CCFEditMarcaModelo& edit) { edit.SetTipoMarcaModelo(2); });
    check(std::type_identity<CCFEditMensagem>(), "Consulta de Mensagens", demo::kThankYouMessage.code, shop.Message());
    check(std::type_identity<CCFEditUsuario>(), "Consulta de Usuários", demo::kCashier.login, demo::kCashier.key);
    EXPECT_THAT(messages.Texts(), IsEmpty());
}

TEST_F(RegisterLookUp, AnExpiredConditionIsNeitherListedNorTyped) {
    sim::erp::Change([](sim::erp::Json& company) {
        // The date is year, month and day in one number, here 31 January 2020, so the condition
        // has run out by the time it is typed.
        sim::erp::Get(company["paymentConditions"], "PonteiroCondicaoPagto",
                      demo::kTwoInstalments.key)["DataValidade"] = 20200131;
    });
    shop.Import();
    Form<CCFEditCondicaoPagto> form(screen);
    Start(form);
    screen.Type("2x\n");
    EXPECT_THAT(messages.Texts(), ElementsAre(LeTextoMensagem(Msg::CondicaoPagtoNaoEncontrada)));
    // Shown by its position it is still named.
    form.edit.SetPosicao(shop.Condition(demo::kTwoInstalments));
    EXPECT_EQ(Description(), "30 e 60 dias sem juros");

    screen.OnNextModal([this](QWidget&) {
        EXPECT_EQ(Grid().GetQuantidadeLinhas(), 3);
        EXPECT_EQ(DeQt(screen.Find<QLabel>("quantidade").text()), "3");
        // Enter does not choose here: OK must be pressed.
        screen.Press(Qt::Key_Return);
        EXPECT_EQ(screen.Focus(), "ok");
        screen.Press(Qt::Key_Return);
    });
    form.edit.setFocus();
    screen.Press(Qt::Key_F4);
    EXPECT_EQ(form.edit.GetPosicao(), shop.Condition(demo::kAtOnce));
}

TEST_F(RegisterLookUp, ASellerMustBeOfTheBranch) {
    Form<CCFEditVendedor> form(screen);
    Start(form);
    form.edit.SetFilial(shop.Branch(), false);
    // A seller outside the branch gets the same message as a code that is not found.
    screen.Type("V02\n");
    EXPECT_THAT(messages.Texts(), ElementsAre(LeTextoMensagem(Msg::VendedorNaoEncontrado)));
    form.edit.selectAll();
    screen.Type("V01\n");
    EXPECT_EQ(screen.Focus(), "next");
    EXPECT_EQ(form.edit.GetPosicao(), shop.Seller());

    // Without a branch, and none allowed, nothing is offered.
    messages.Clear();
    // A change of branch empties the box, since the seller in it was checked against the old one.
    form.edit.SetFilial(0, false);
    EXPECT_EQ(form.edit.GetText(), "");
    form.edit.setFocus();
    screen.Press(Qt::Key_F4);
    EXPECT_THAT(messages.Texts(), ElementsAre(LeTextoMensagem(Msg::FilialNaoInformada)));
}

TEST_F(RegisterLookUp, AChangeOfKindClearsTheBox) {
    Form<CCFEditTabelaPreco> form(screen);
    Start(form);
    // A table of services is refused while the box is of products.
    screen.Type("SERVICOS\n");
    EXPECT_EQ(screen.Focus(), "edit");
    messages.Clear();
    // Eight strokes remove the eight letters of the refused code before the next one is typed.
    Keys(screen, "~~~~~~~~");
    screen.Type("VAREJO\n");
    EXPECT_EQ(form.edit.GetPosicao(), shop.PriceTable());
    // The kind decides which tables are valid, so the one in the box is dropped even though it was
    // accepted before.
    form.edit.SetTipoProdutoServico(TipoProdutoServico::Servico);
    EXPECT_EQ(form.edit.GetText(), "");
    EXPECT_EQ(form.edit.GetPosicao(), 0u);
}

TEST_F(RegisterLookUp, ABranchBoxShowsTheOnlyBranchOfACompanyWithOne) {
    Form<CCFEditFilial> form(screen);
    Start(form);
    // The demo shop has two, so the box stays open and empty.
    form.edit.SetPosicao(0);
    EXPECT_TRUE(form.edit.isEnabled());
    EXPECT_FALSE(form.edit.EhFilialUnica());
    EXPECT_EQ(form.edit.GetText(), "");
    screen.Type("02\n");
    EXPECT_EQ(form.edit.GetPosicao(), shop.Branch(demo::kSecondBranch));
    EXPECT_EQ(Description(), demo::kSecondBranch.name);
}

TEST_F(RegisterLookUp, AUserClearedAndSetAgainIsShown) {
    Form<CCFEditUsuario> form(screen);
    Start(form);
    form.edit.SetPosicao(demo::kCashier.key);
    EXPECT_EQ(form.edit.GetText(), "CAIXA");
    form.edit.SetPosicao(0);
    EXPECT_EQ(form.edit.GetText(), "");
    // The same user is set twice with a clearing between; a box that took the second call for no
    // change would stay empty.
    form.edit.SetPosicao(demo::kCashier.key);
    EXPECT_EQ(form.edit.GetText(), "CAIXA");
    EXPECT_EQ(form.edit.GetPosicao(), demo::kCashier.key);

    form.edit.SetPosicao(0);
    screen.Type("gerente\n");
    EXPECT_EQ(form.edit.GetPosicao(), demo::kSupervisor.key);
    form.edit.setFocus();
    form.edit.selectAll();
    screen.Type("ninguem\n");
    EXPECT_THAT(messages.Texts(), ElementsAre(LeTextoMensagem(Msg::UsuarioNaoEncontrado)));
}

// Two users share a nickname: the one meant is asked for, and kept.
TEST_F(RegisterLookUp, ANicknameOfTwoUsersAsksWhichAndKeepsTheOneChosen) {
    sim::erp::Change([](sim::erp::Json& company) {
        // The new user has the cashier's nickname but a key of its own, 3, and is active in the
        // main branch, so both users fit the branch given to the box below.
        company["users"].push_back({{"PonteiroUsuario", 3},
                                    {"Apelido", demo::kCashier.login},
                                    {"Senha", "CAIXA3"},
                                    {"Nome", "Rita Moraes"},
                                    {"ListaFilialAtiva", {{{"PonteiroFilial", demo::kMainBranch.key}}}}});
    });
    shop.Import();
    Form<CCFEditUsuario> form(screen);
    Start(form);
    form.edit.SetPonteiroFilial(shop.Branch());
    // OK on a search that found nobody leaves the box empty, and asks nothing more.
    screen.OnNextModal([&](QWidget&) {
        screen.Type("ninguém");
        screen.Press(Qt::Key_F3);
        screen.Click(screen.Find("ok"));
    });
    screen.Press(Qt::Key_F4);
    EXPECT_EQ(form.edit.GetPosicao(), 0u);
    EXPECT_EQ(screen.Focus(), "edit");

    int opened = 0;
    screen.OnNextModal([&](QWidget&) {
        ++opened;
        EXPECT_EQ(Grid().GetQuantidadeLinhas(), 2);
        screen.Press(Qt::Key_Escape);
    });
    // Enter on the shared nickname opens the list. Escape there leaves the question unanswered,
    // which counts as a user not found and holds the focus in the box.
    screen.Type("caixa\n");
    EXPECT_EQ(screen.Focus(), "edit");
    EXPECT_THAT(messages.Texts(), ElementsAre(LeTextoMensagem(Msg::UsuarioNaoEncontrado)));
    screen.OnNextModal([&](QWidget&) {
        ++opened;
        // Row 2 is the new user, so the key 3 expected below shows that the row chosen was kept
        // and not simply the first match.
        Grid().SelecionaLinha(2, true);
        screen.Click(screen.Find("ok"));
    });
    screen.Press(Qt::Key_Tab);
    EXPECT_EQ(form.edit.GetPosicao(), 3u);
    EXPECT_EQ(Description(), "Rita Moraes");
    // Leaving again with the nickname unchanged must not ask once more: the key already chosen
    // stands behind the text, and the count stays at 2.
    form.edit.setFocus();
    screen.Press(Qt::Key_Tab);
    EXPECT_EQ(opened, 2);
}

TEST_F(RegisterLookUp, TheProductLookUpOffersOnlyTheBoxsKindAndSearchesByName) {
    Form<CCFEditProdutoServico> form(screen);
    Start(form);
    screen.OnNextModal([this](QWidget& dialog) {
        EXPECT_EQ(DeQt(dialog.windowTitle()), "Consulta de Produtos / Serviços");
        // The grid has the focus, where typing finds a name among those listed.
        EXPECT_EQ(screen.Focus(), "grade");
        screen.Type("ovo");
        EXPECT_EQ(Grid().GetLinhaSelecionada(), 9);
        screen.Click(screen.Find("nome"));
        // The box is of products, so the name of a service finds nothing.
        screen.Type("Entrega em");
        screen.Press(Qt::Key_F3);
        EXPECT_EQ(Grid().GetQuantidadeLinhas(), 0);
        EXPECT_EQ(DeQt(screen.Find<QLabel>("quantidade").text()), "0");
        screen.Find<CCFEdit>("nome").selectAll();
        screen.Type("arroz");
        // Any F3 searches, whatever else is held down.
        screen.Press(Qt::Key_F3, Qt::ShiftModifier);
        // The two names take turns, so the row count has to go 0, 1, 0, 1. A key press that failed
        // to search would leave the old number and be noticed.
        EXPECT_EQ(Grid().GetQuantidadeLinhas(), 1);
        screen.Click(screen.Find("nome"));
        screen.Find<CCFEdit>("nome").selectAll();
        screen.Type("Entrega em");
        screen.Press(Qt::Key_F3, Qt::ControlModifier);
        EXPECT_EQ(Grid().GetQuantidadeLinhas(), 0);
        screen.Click(screen.Find("nome"));
        screen.Find<CCFEdit>("nome").selectAll();
        screen.Type("arroz");
        screen.Press(Qt::Key_F3);
        EXPECT_EQ(Grid().GetQuantidadeLinhas(), 1);
        screen.Press(Qt::Key_Return);
    });
    screen.Press(Qt::Key_F4);
    EXPECT_EQ(form.edit.GetText(), demo::kRice.code);
    EXPECT_EQ(form.edit.GetPosicao(), shop.Item(demo::kRice));
    EXPECT_FALSE(form.edit.EhClasse());

    // A service's code is not a product's.
    form.edit.SetPosicao(0);
    form.edit.setFocus();
    screen.Type(std::string(demo::kDelivery.code) + "\n");
    EXPECT_THAT(messages.Texts(), ElementsAre(LeTextoMensagem(Msg::ProdutoDaVendaNaoEncontrado)));
    form.edit.SetTipoProdutoServico(TipoProdutoServico::Servico);
    // The code refused a moment ago is accepted once the box is of services.
    screen.Type(std::string(demo::kDelivery.code) + "\n");
    EXPECT_EQ(form.edit.GetPosicao(), shop.Item(demo::kDelivery));
}

TEST_F(RegisterLookUp, AClassIsChosenInTheHierarchyOnlyWhereClassesAreAccepted) {
    Form<CCFEditProdutoServico> form(screen);
    Start(form);
    // Returns whether the dialog is still open after OK, so true means that the class was refused.
    // The tree takes the place of the search panel, which is hidden meanwhile.
    const auto chooseTheFirstClass = [this](QWidget& dialog) {
        screen.Click(screen.Find("hierarquia"));
        auto& tree = screen.Find<QTreeWidget>("arvore");
        EXPECT_TRUE(tree.isVisible());
        EXPECT_FALSE(screen.Find("painel").isVisible());
        tree.setCurrentItem(tree.topLevelItem(0)->child(0));
        screen.Click(screen.Find("ok"));
        return dialog.isVisible();
    };
    screen.OnNextModal([&](QWidget& dialog) {
        EXPECT_TRUE(chooseTheFirstClass(dialog));
        EXPECT_THAT(messages.Texts(), ElementsAre(LeTextoMensagem(Msg::ClassificacaoNaoAceita)));
        // The dialog stays open after the refusal, so Escape is needed for F4 to return.
        screen.Press(Qt::Key_Escape);
    });
    screen.Press(Qt::Key_F4);
    EXPECT_EQ(form.edit.GetText(), "");

    form.edit.SetAceitaClasse(true);
    screen.OnNextModal([&](QWidget& dialog) { EXPECT_FALSE(chooseTheFirstClass(dialog)); });
    screen.Press(Qt::Key_F4);
    // The position may be that of a product or of a class, and EhClasse tells which.
    EXPECT_TRUE(form.edit.EhClasse());
    EXPECT_NE(form.edit.GetPosicao(), 0u);
    EXPECT_EQ(Description(), "Alimentos");
}

// Prefix 2, five digits of code, five of weight or price with the decimals given, one check digit.
TEST_F(RegisterLookUp, AScaleLabelGivesTheProductAndItsQuantity) {
    // Writes the label layout into the shop's settings and empties the server's buffer, so that
    // the next read finds the new layout and not a cached one. The second call switches the same
    // box from weight to price.
    const auto scale = [this](uint8_t information, uint8_t decimals) {
        CCFDadosMestre settings;
        ASSERT_EQ(shop.Server().LeMestre(&settings), S_OK);
        settings.SetUtilizaBalanca(1);
        settings.SetIdentificadorCodigoBarras("2");
        settings.SetQtdCodProdCodigoBarras(5);
        settings.SetQtdInformacaoCodigoBarras(5);
        settings.SetQtdVerificadorCodigoBarras(1);
        settings.SetQtdDecimaisCodigoBarras(decimals);
        settings.SetTipoCodProdCodigoBarras(TipoCodProdCodigoBarras::SemZerosEsquerda);
        settings.SetTipoInformacaoCodigoBarras(information);
        ASSERT_EQ(shop.Server().GravaMestre(&settings), S_OK);
        shop.Server().LimparBuffer();
    };
    Form<CCFEditProdutoServico> form(screen);
    Start(form);
    form.edit.SetUsaBalanca(true);
    form.edit.SetPonteiroFilial(shop.Branch());
    scale(TipoInformacaoCodigoBarras::Quantidade, 3);
    // The twelve digits split as 2, 00107, 01250 and 7. Without its leading zeros the code is 107,
    // and with three decimals 01250 is a quantity of 1.250.
    screen.Type(
        "2001070"
        "12507\n");
    EXPECT_EQ(form.edit.GetPosicao(), shop.Item(demo::kBread));
    // Starts at a value that no label can give, so the check shows that the call wrote it.
    CURRENCY quantity = -1;
    EXPECT_TRUE(form.edit.GetPesoCodigoBalanca(quantity, shop.PriceTable()));
    EXPECT_EQ(quantity, 1.25_cy);

    // A price label: 29.80 of bread at 14.90 a kilo.
    scale(TipoInformacaoCodigoBarras::Preco, 2);
    // The split is now 2, 00107, 02980 and 7. With two decimals the price is 29.80, and 29.80 /
    // 14.90 gives 2.
    form.edit.SetText("200107029807");
    EXPECT_TRUE(form.edit.GetPesoCodigoBalanca(quantity, shop.PriceTable()));
    EXPECT_EQ(quantity, 2_cy);
    // In a table without its price it can't be divided.
    EXPECT_FALSE(form.edit.GetPesoCodigoBalanca(quantity, shop.PriceTable(demo::kServicePrices)));
    // The failed call also overwrites the 2 left by the call before.
    EXPECT_EQ(quantity, 0);
    // One digit more is no label, and is searched as typed.
    form.edit.SetText("2001070298070");
    // The layout adds up to 1 + 5 + 5 + 1 = 12 digits, and this text has 13.
    EXPECT_FALSE(form.edit.EhCodigoBalanca());
    EXPECT_THAT(messages.Texts(), IsEmpty());
}

TEST_F(RegisterLookUp, ALocationOfTwoLotsAsksWhichAndKeepsTheWholeBalance) {
    Form<CCFEditLocalES> form(screen);
    Start(form);
    form.edit.SetPonteiroFilial(shop.Branch());
    form.edit.SetPonteiroProduto(shop.Item(demo::kCheese));
    // This box tells lower case from upper: "cf1" is refused, while "CF1" below finds two lots.
    screen.Type("cf1\n");
    EXPECT_THAT(messages.Texts(), ElementsAre(LeTextoMensagem(Msg::LocalSemSaldo)));
    form.edit.selectAll();
    screen.OnNextModal([this](QWidget& dialog) {
        EXPECT_EQ(DeQt(dialog.windowTitle()), "Consulta Local Estoque ");
        EXPECT_EQ(Grid().GetQuantidadeLinhas(), 2);
        // Down goes to the second lot, which has to come back as a whole balance, with lot number
        // and quantity, and not just as a location code.
        screen.Press(Qt::Key_Down);
        screen.Press(Qt::Key_Return);
    });
    screen.Type("CF1\n");
    CCFDadosSaldoLoteEstoque balance;
    ASSERT_TRUE(form.edit.GetPosicao(&balance));
    EXPECT_EQ(balance.GetNumeroLote(), "L2602");
    EXPECT_EQ(balance.GetQuantidade(), 15.5_cy);
    EXPECT_EQ(Description(), "Câmara fria");
    EXPECT_EQ(screen.Focus(), "next");

    // A box cleared names no lot, though one was chosen.
    form.edit.setFocus();
    form.edit.clear();
    // Tab makes the box take in its empty text. The read that follows fails and also empties the
    // record passed in, which still held the lot from above.
    screen.Press(Qt::Key_Tab);
    EXPECT_FALSE(form.edit.GetPosicao(&balance));
    EXPECT_EQ(balance.GetNumeroLote(), "");
    form.edit.SetPosicao(&balance);

    // Another product forgets it.
    form.edit.SetPonteiroProduto(shop.Item(demo::kRice));
    EXPECT_FALSE(form.edit.GetPosicao(&balance));
    EXPECT_EQ(form.edit.GetText(), "");
}

}  // namespace
