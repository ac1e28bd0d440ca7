/*
 * Drives the scale's parts against a simulated scale: the combo boxes with serial settings, the
 * dialog that stores them, and the access object a sale weighs with. The settings entries link
 * them, since the dialog writes them and the weighing tests write the same entries directly before
 * opening the scale. Tests steer the simulator through sim::scale::Change and judge by stored
 * texts, recorded messages or the last error in the shop's replica. The simulator and the ports
 * are put in place before a dialog or the access is initialised.
 */
#include <QPushButton>

#include <nlohmann/json.hpp>

#include "base/settings/ArquivoIni.h"
#include "base/settings/Registro.h"
#include "data/access/CFBufferDados.h"
#include "rules/MsgVenda.h"
#include "sim/scale/Scale.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/ui/Screen.h"
#include "ui/devices/balanca/CFAcessoBalanca.h"
#include "ui/devices/balanca/CFConfiguracaoBalancaCaixaDlg.h"
#include "ui/devices/balanca/MsgBalanca.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The machine's ports, in the order in which the system numbered them.
void AttachPorts() {
    // The first element spells out std::pair so that the compiler can deduce the list's element
    // type; the bare braces after it take that type. The ports are in neither numeric nor text
    // order, so a list that keeps this order differs from a sorted one.
    for (const auto& [device, port] :
         {std::pair{"/dev/ttyUSB0", "COM2"}, {"/dev/ttyS9", "COM12"}, {"/dev/ttyS0", "COM1"}})
        GravaValorRegistro(kChavePortasSeriais, device, port);
}

// Returns the texts from top to bottom, the blank entry included, so a comparison also checks the
// order.
std::vector<std::string> Items(const QComboBox& combo) {
    std::vector<std::string> items;
    for (int i = 0; i < combo.count(); ++i)
        items.push_back(DeQt(combo.itemText(i)));
    return items;
}

TEST(SerialCombos, OfferTheirValuesAndFindThemAgain) {
    Screen screen;
    sim::scale::Install();
    AttachPorts();

    CCFComboParidade parity;
    parity.Inicializa();
    EXPECT_THAT(Items(parity), ElementsAre("", "Espaço", "Ímpar", "Marca", "Nenhum", "Par"));
    EXPECT_EQ(parity.GetValor(), 65535);  // the blank entry
    parity.SetValor(1);
    EXPECT_EQ(parity.GetText(), "Ímpar");
    // No entry has the value 7, so the choice made before stays. The port combo below acts
    // differently: an unknown number clears its selection.
    parity.SetValor(7);
    EXPECT_EQ(parity.GetValor(), 1);
    // Index -1 means that no row is selected, which differs from selecting the blank row: the
    // first gives -1, the second 65535.
    parity.setCurrentIndex(-1);
    EXPECT_EQ(parity.GetValor(), -1);

    CCFComboBitsPorSegundo baud;
    baud.Inicializa();
    EXPECT_EQ(baud.count(), 16);
    EXPECT_EQ(DeQt(baud.itemText(15)), "256000");
    baud.SetValor(115200);
    EXPECT_EQ(baud.GetValor(), 115200u);

    CCFComboTimeout timeout;
    timeout.Inicializa();
    timeout.SetValor(500);
    EXPECT_EQ(timeout.GetValor(), 500);

    CCFComboBalanca model;
    model.Inicializa();
    EXPECT_THAT(Items(model), ElementsAre("", "Protocolo P1", "Protocolo P2"));

    CCFComboLigadoDesligado onOff;
    onOff.Inicializa();
    // There are three states: -1 until something is chosen, then 0 for off, so 0 must not be read
    // as "not set".
    EXPECT_EQ(onOff.GetLigado(), -1);
    onOff.SetLigado(0);
    EXPECT_EQ(onOff.GetLigado(), 0);

    CCFComboPortaCOM ports;
    ports.Inicializa();
    EXPECT_THAT(Items(ports), ElementsAre("COM2", "COM12", "COM1"));
    EXPECT_EQ(ports.currentIndex(), -1);
    ports.SetNumeroPortaCom(1);
    EXPECT_EQ(ports.GetPorta(), "COM1");
    // The port is found whatever the case of its letters, and its number is taken from the whole
    // ending, 12 and not 1 or 2.
    ports.SetPorta("com12");
    EXPECT_EQ(ports.GetNumeroPortaCom(), 12);
    ports.SetNumeroPortaCom(3);
    EXPECT_EQ(ports.currentIndex(), -1);
    EXPECT_EQ(ports.GetNumeroPortaCom(), 0);
    // A second call refills the list instead of adding to it. With true the order is that of text,
    // not of numbers: COM12 stands before COM2.
    ports.Inicializa(true);
    EXPECT_THAT(Items(ports), ElementsAre("COM1", "COM12", "COM2"));
}

// Fixture with the dialog already open on an empty configuration. The ports must be registered
// before the dialog is initialised, as Choose looks them up in its list. Members are destroyed in
// reverse order, so the dialog goes before the recorder and the screen.
class ScaleSetUp : public testing::Test {
protected:
    ScaleSetUp() {
        sim::scale::Install();
        AttachPorts();
        dialog.InicializaDlgSemDoModal("LOJA", 1, 1, false);
        screen.Show(dialog);
    }

    void Choose(std::string_view control, std::string_view text) {
        auto& combo = screen.Find<QComboBox>(control);
        const int index = combo.findText(ParaQt(text));
        // ASSERT leaves only this helper: the test is marked as failed but continues with its next
        // line. An empty text finds the blank row, which is not the same as index -1.
        ASSERT_GE(index, 0) << text;
        combo.setFocus();
        combo.setCurrentIndex(index);
    }
    void FillIn() {
        Choose("modelo", "Protocolo P2");
        Choose("porta", "COM12");
        Choose("bitsPorSegundo", "9600");
        Choose("bitsDeDados", "8");
        Choose("paridade", "Nenhum");
        Choose("bitsDeParada", "1");
        Choose("timeout", "500");
    }
    void Press(std::string_view button) { screen.Click(screen.Find(button)); }
    // Lists the raw entries as model, port, bits per second, data bits, parity, stop bits,
    // timeout; the expected lists below rely on that order.
    static std::vector<std::string> Stored() {
        std::vector<std::string> values;
        for (IndiceIni key : {IndiceIni::BalancaModelo, IndiceIni::BalancaPorta, IndiceIni::BalancaBitsPorSegundo,
                              IndiceIni::BalancaBitsDeDados, IndiceIni::BalancaParidade, IndiceIni::BalancaBitsDeParada,
                              IndiceIni::BalancaTimeout})
            values.push_back(GetValorIni(key));
        return values;
    }

    Screen screen;
    MessageRecorder messages;
    CCFConfiguracaoBalancaCaixaDlg dialog;
};

TEST_F(ScaleSetUp, StoresWhatIsAppliedAndReadsItBack) {
    screen.Shoot("balanca");
    EXPECT_THAT(Stored(), ElementsAre("", "", "", "", "", "", ""));
    FillIn();
    Press("aplicar");
    // Some entries hold codes and not what the screen shows: "Protocolo P2" becomes 2, parity
    // "Nenhum" becomes 0 and stop bits "1" also becomes 0. The port is kept as its name.
    EXPECT_THAT(Stored(), ElementsAre("2", "COM12", "9600", "8", "0", "0", "500"));
    EXPECT_THAT(messages.Texts(), IsEmpty());
    EXPECT_TRUE(dialog.isVisible());

    // A second dialog can know the values only from the store, because FillIn touched the first
    // one alone.
    CCFConfiguracaoBalancaCaixaDlg again;
    again.InicializaDlgSemDoModal("LOJA", 1, 1, false);
    screen.Show(again);
    EXPECT_EQ(screen.Find<QComboBox>("porta").currentText(), u"COM12"_qs);
    EXPECT_EQ(screen.Find<QComboBox>("paridade").currentText(), u"Nenhum"_qs);
    EXPECT_EQ(screen.Find<QComboBox>("timeout").currentText(), u"500"_qs);
}

TEST_F(ScaleSetUp, RefusesAnIncompleteScaleButStoresNoScaleAtAll) {
    FillIn();
    Choose("paridade", "");
    Press("aplicar");
    EXPECT_THAT(messages.Texts(), ElementsAre(LeTextoMensagem(Msg::BalancaSemParidade)));
    // The model was filled in correctly, yet it is still empty: the check comes before the first
    // entry is written.
    EXPECT_EQ(GetValorIni(IndiceIni::BalancaModelo), "");

    // Without a model the other fields are no longer checked, so the blank parity that was refused
    // above is now stored as -1, and the model as 0.
    Choose("modelo", "");
    Choose("porta", "COM1");
    // The port list has no blank row, so only index -1 empties it.
    screen.Find<QComboBox>("porta").setCurrentIndex(-1);
    Press("aplicar");
    EXPECT_THAT(Stored(), ElementsAre("0", "", "9600", "8", "-1", "0", "500"));
    EXPECT_EQ(sim::scale::Inspect().value, 0);
}

TEST_F(ScaleSetUp, OkStoresAndClosesButStaysWhenTheStoreFails) {
    FillIn();
    {
        // The failure lasts until this object is destroyed at the end of the block; the second
        // press of "ok" then reaches the store.
        FailingWrites disk;
        disk.FailWrite(1, {.lasting = true});
        Press("ok");
    }
    EXPECT_THAT(messages.Texts(), ElementsAre(LeTextoMensagem(Msg::BalancaConfiguracaoNaoGravada)));
    EXPECT_TRUE(dialog.isVisible());
    Press("ok");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(GetValorIni(IndiceIni::BalancaPorta), "COM12");
}

TEST_F(ScaleSetUp, TestsTheStoredScale) {
    FillIn();
    Press("testar");  // what the screen shows is not yet stored
    Press("aplicar");
    sim::scale::Change([](sim::scale::State& s) { s.faults.off = true; });
    Press("testar");
    // Assigning a whole State also resets the "off" fault of the step before, so here the scale
    // opens and only the reading fails.
    sim::scale::Change([](sim::scale::State& s) { s = {.faults = {.readFails = true}}; });
    Press("testar");
    sim::scale::Change([](sim::scale::State& s) { s = {.value = 12'345'000}; });
    Press("testar");
    // One message per press, in order: nothing stored, scale off, reading failed, weight read.
    // Values carry four decimals, so 12'345'000 is 1234.5 and is shown as "1.234,5000".
    EXPECT_THAT(messages.Texts(),
                ElementsAre(LeTextoMensagem(Msg::BalancaNaoConfigurada), LeTextoMensagem(Msg::BalancaNaoAberta),
                            LeTextoMensagem(Msg::BalancaNaoLeu), "1.234,5000"));
    EXPECT_EQ(messages.Boxes().back().estilo, kCaixaInformacao);
}

// What the sale meets when it weighs an item.
class Weighing : public testing::Test {
protected:
    // Stores model and port directly, without the dialog. The access object gets the shop's
    // replica as its connection, and that is where Error() finds the reason for a failure.
    Weighing() {
        sim::scale::Install();
        AttachPorts();
        SetValorIniInteiro(IndiceIni::BalancaModelo, 1);
        SetValorIni(IndiceIni::BalancaPorta, "COM2");
        scale.Inicializa(shop.Identity());
        scale.SetConexoes(&shop.Replica());
    }
    uint32_t Error() { return shop.Replica().GetUltimoErro()->GetCodigoErro(); }

    DemoShop shop;
    CCFAcessoBalanca scale;
    // Starts at a value no reading here yields, so a failed call can be seen to leave it
    // untouched.
    CURRENCY measure = -1;
};

TEST_F(Weighing, ReadsAWeightOrTurnsAnAmountIntoAQuantity) {
    ASSERT_TRUE(scale.InicializaAcesso());
    // A plain weight is passed on as it is: 3'550 is 0.355 with four decimals.
    sim::scale::Change([](sim::scale::State& s) { s.value = 3'550; });
    ASSERT_TRUE(scale.GetMedida(shop.Branch(), shop.Item(demo::kCheese), shop.PriceTable(), &measure));
    EXPECT_EQ(measure, 3'550);

    sim::scale::Change([](sim::scale::State& s) { s = {.value = 85'800, .priced = true}; });  // 8,58 at 42,90
    // For a priced reading the amount is divided by the item's price: 8.58 / 42.90 = 0.2, which is
    // 2'000 with four decimals.
    ASSERT_TRUE(scale.GetMedida(shop.Branch(), shop.Item(demo::kCheese), shop.PriceTable(), &measure));
    EXPECT_EQ(measure, 2'000);

    sim::scale::Change([](sim::scale::State& s) { s.faults.readFails = true; });
    measure = -1;
    EXPECT_FALSE(scale.GetMedida(shop.Branch(), shop.Item(demo::kCheese), shop.PriceTable(), &measure));
    EXPECT_EQ(Error(), Msg::BalancaNaoResponde);
    EXPECT_EQ(measure, -1);
}

TEST_F(Weighing, LeavesTheReasonInTheSalesConnection) {
    // COM7 is not among the attached ports, so opening fails, and a later reading reports a closed
    // scale instead of the missing port.
    SetValorIni(IndiceIni::BalancaPorta, "COM7");
    EXPECT_FALSE(scale.InicializaAcesso());
    EXPECT_EQ(Error(), Msg::BalancaPortaInexistente);
    EXPECT_FALSE(scale.GetMedida(shop.Branch(), shop.Item(demo::kCheese), shop.PriceTable(), &measure));
    EXPECT_EQ(Error(), Msg::BalancaFechada);

    SetValorIni(IndiceIni::BalancaPorta, "COM2");
    ASSERT_TRUE(scale.InicializaAcesso());
    // Opening again first has to release the scale that is already open. When that is refused the
    // call fails, but the open scale is kept and can still be read.
    sim::scale::Change([](sim::scale::State& s) { s.faults.releaseRefused = true; });
    EXPECT_FALSE(scale.InicializaAcesso());
    EXPECT_EQ(Error(), Msg::BalancaNaoLiberada);
    sim::scale::Change([](sim::scale::State& s) { s = {.value = 10'000}; });
    EXPECT_TRUE(scale.GetMedida(shop.Branch(), shop.Item(demo::kCheese), shop.PriceTable(), &measure));  // the old one
}

TEST_F(Weighing, RefusesAnAmountForAnItemWithoutPrice) {
    sim::erp::Change([](sim::erp::Json& company) {
        // A price of zero leaves nothing to divide the amount by, so the reading must end in an
        // error with the measure untouched.
        company["priceTables"][0]["ListaItemTabelaPreco"][5]["PrecoVenda"] = 0;  // the cheese
    });
    shop.Import();
    scale.SetConexoes(&shop.Replica());
    ASSERT_TRUE(scale.InicializaAcesso());
    sim::scale::Change([](sim::scale::State& s) { s = {.value = 100'000, .priced = true}; });
    EXPECT_FALSE(scale.GetMedida(shop.Branch(), shop.Item(demo::kCheese), shop.PriceTable(), &measure));
    EXPECT_EQ(Error(), Msg::VlrUnitarioInvalido);
    EXPECT_EQ(measure, -1);
}

}  // namespace
