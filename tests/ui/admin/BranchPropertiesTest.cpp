#include <QAbstractEventDispatcher>
#include <QCheckBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QTableView>
#include <cstddef>
#include <cstring>
#include <filesystem>

#include "base/text/CampoTexto.h"
#include "data/files/Catalogo.h"
#include "data/records/mestre/CFDadosMestreFilial.h"
#include "platform/FileSystem.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestRoot.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/ui/Screen.h"
#include "tests/support/ui/TabOrder.h"
#include "ui/admin/filial/CFPropriedadesFilialDlg.h"
#include "ui/framework/controles/CFComboBox.h"
#include "ui/framework/controles/consulta/CFEditUsuario.h"
#include "ui/framework/controles/edicao/CFEditValor.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using R = _REG_CF_MESTRE_FILIALPS;

// The fixed part of the record, which the pointers to its lists follow.
constexpr size_t kFixo = offsetof(R, pListaLimiteDesconto);

// The branch properties of the demo shop, as a manager meets them, through the host.
class BranchProperties : public testing::Test {
protected:
    explicit BranchProperties(Host host = Host::Real) : shop(host) {}

    void Open(bool pafOnly = false) {
        dialog.MostraTabConfiguracao(pafOnly);
        dialog.InicializaDlgSemDoModal(TestCompany::kName, TestCompany::kUser, TestCompany::kSession, false);
        screen.Show(dialog);
    }
    // As stored, through a fresh connection.
    CCFDadosMestreFilial Stored(const demo::Party& branch = demo::kMainBranch) {
        CCFDadosMestreFilial settings;
        EXPECT_EQ(shop.Connect(false)->LeMestreFilial(shop.Branch(branch), &settings, 0xFFFF), S_OK);
        return settings;
    }
    void Store(const CCFDadosMestreFilial& settings, const demo::Party& branch = demo::kMainBranch) {
        ASSERT_EQ(shop.Connect(false)->GravaMestreFilial(shop.Branch(branch), &settings), S_OK);
    }
    static bool Same(const CCFDadosMestreFilial& a, const CCFDadosMestreFilial& b) {
        return std::memcmp(&a.GetDados(), &b.GetDados(), kFixo) == 0;
    }
    template <class T = QWidget>
    T& Find(std::string_view name) {
        return screen.Find<T>(name);
    }
    // Clicks, and gives the program the moment of idleness that follows, in which it enables and disables controls.
    void Click(std::string_view name) {
        QWidget& widget = Find(name);
        screen.Click(widget, {6, widget.height() / 2});
        Q_EMIT QAbstractEventDispatcher::instance()->aboutToBlock();
    }
    // Types into a box, replacing its text, and leaves it.
    void Enter(std::string_view name, std::string_view text) {
        QWidget& box = Find(name);
        box.setFocus();
        screen.Press(Qt::Key_A, Qt::ControlModifier);
        screen.Type(text);
        screen.Press(Qt::Key_Tab);
    }
    void SelectPage(std::string_view label) { ASSERT_TRUE(Find<CCFTabCtrl>("pastas").SelecionaPastaNome(label)); }

    DemoShop shop;
    Screen screen;
    MessageRecorder messages;
    CCFPropriedadesFilialDlg dialog;
};

TEST_F(BranchProperties, ApplyingWithoutAChangeLeavesTheStoredSettingsAsTheyWere) {
    // Odd values that the pages must carry through: an indeterminate daylight saving, a profile that the list lacks.
    CCFDadosMestreFilial odd = Stored();
    odd.SetAdereHorarioVerao(2);
    odd.SetConfiguracaoPAF_Perfil(10);
    odd.SetConfiguracaoPAF_RecomporGT(2);
    odd.SetMinutosEntreSincronizacoes(9);
    odd.SetTipoLimiteDesconto(TipoLimiteDesconto::Valor);
    Store(odd);
    const CCFDadosMestreFilial before = Stored();
    Open();
    EXPECT_EQ(Find<QCheckBox>("adereHorarioVerao").checkState(), Qt::PartiallyChecked);
    screen.Shoot("filial-geral");
    // The choice has its letter, and three turns bring it back.
    for (const Qt::CheckState state : {Qt::Checked, Qt::Unchecked, Qt::PartiallyChecked}) {
        screen.PressMnemonic(Qt::Key_D);
        EXPECT_EQ(Find<QCheckBox>("adereHorarioVerao").checkState(), state);
    }
    Click("aplicar");
    EXPECT_THAT(messages.Texts(), IsEmpty());
    const CCFDadosMestreFilial after = Stored();
    EXPECT_TRUE(Same(before, after));
    EXPECT_EQ(after.GetConfiguracaoPAF_Perfil(), 10);
    EXPECT_TRUE(Stored(demo::kSecondBranch).GetQuantidadeLimiteDesconto() == 0);
}

TEST_F(BranchProperties, ChangedValuesAreStoredAndShownAsStored) {
    Open();
    SelectPage("Cupom Fiscal");
    screen.Shoot("filial-cupom");
    Enter("minutosSincronizacao", "15");
    Click("habilitarAtualizacao");
    Enter("minutosAtualizacao", "30");
    Click("parametrosDiferenciados");
    Enter("limiteSangria", "250,00");
    Click("bloquearEstoque");
    EXPECT_FALSE(Find<QCheckBox>("avisarSaldoNegativo").isEnabled());
    SelectPage("Geral");
    Click("descontoDiferenciado");
    Enter("limiteDesconto", "12,5");
    Click("aplicar");
    EXPECT_THAT(messages.Texts(), IsEmpty());

    const CCFDadosMestreFilial stored = Stored();
    EXPECT_EQ(stored.GetMinutosEntreSincronizacoes(), 15);
    EXPECT_EQ(stored.GetCupomFiscalHabilitarAtualizacaoDados(), 1);
    EXPECT_EQ(stored.GetCupomFiscalMinutosAtualizacaoDados(), 30);
    EXPECT_EQ(stored.GetCupomFiscalParametrosDiferenciados(), 1);
    EXPECT_EQ(stored.GetLimiteParaSangria(), 250_cy);
    EXPECT_EQ(stored.GetCupomFiscalBloquearEstoqueInsuficiente(), 1);
    EXPECT_EQ(stored.GetUtilizaDescontoDiferenciado(), 1);
    EXPECT_EQ(stored.GetLimiteDesconto(), 12.5_cy);
    EXPECT_EQ(stored.GetTipoLimiteDesconto(), TipoLimiteDesconto::Percentual);
    EXPECT_EQ(Find<CCFEditValor>("minutosSincronizacao").GetValor(), 15_cy);

    // Unchecking a group empties what it held.
    Click("descontoDiferenciado");
    EXPECT_EQ(Find<CCFEditValor>("limiteDesconto").GetValor(), 0);
    EXPECT_FALSE(Find("limiteDesconto").isEnabled());
}

TEST_F(BranchProperties, SwitchingTheBranchsOwnCouponOptionsOnStartsThemAfresh) {
    CCFDadosMestreFilial odd = Stored();
    odd.SetLimiteParaSangria(100_cy);
    odd.SetCupomFiscalConfirmarAbertura(1);
    odd.SetCupomFiscalHabilitarFocoQuantidade(1);
    odd.SetCupomFiscalHabilitarUsoLocalEstoque(1);
    odd.SetDataUltimoMapImpresso(20261201);
    Store(odd);
    Open();
    // Once a daily summary has been printed its number is no longer typed.
    EXPECT_FALSE(Find("numeroUltimoMapa").isEnabled());
    SelectPage("Cupom Fiscal");
    EXPECT_EQ(Find<CCFEditValor>("limiteSangria").GetValor(), 100_cy);
    EXPECT_FALSE(Find("limiteSangria").isEnabled());
    Click("parametrosDiferenciados");
    EXPECT_EQ(Find<CCFEditValor>("limiteSangria").GetValor(), 0);
    EXPECT_TRUE(Find("limiteSangria").isEnabled());
    EXPECT_FALSE(Find<QCheckBox>("confirmarAbertura").isChecked());
    EXPECT_TRUE(Find<QCheckBox>("focoQuantidade").isChecked());
    EXPECT_TRUE(Find<QCheckBox>("usoLocalEstoque").isChecked());
    EXPECT_FALSE(Find("exigirNome").isEnabled());
}

TEST_F(BranchProperties, ARejectedValueIsToldTakesTheFocusAndWritesNothing) {
    const CCFDadosMestreFilial before = Stored();
    Open();
    SelectPage("Cupom Fiscal");
    Click("habilitarAtualizacao");
    SelectPage("Geral");
    Click("ok");
    EXPECT_THAT(messages.Texts(), ElementsAre("Informe os minutos entre as atualizações dos dados do caixa."));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Find<CCFTabCtrl>("pastas").PegaPastaSelecionada(), 1);
    EXPECT_EQ(screen.Focus(), "minutosAtualizacao");
    EXPECT_TRUE(Same(before, Stored()));
}

// Another branch typed and not left must not receive the loaded branch's settings.
TEST_F(BranchProperties, ApplyingStoresOnlyUnderTheBranchThatWasLoaded) {
    const CCFDadosMestreFilial main = Stored(), second = Stored(demo::kSecondBranch);
    Open();
    SelectPage("Cupom Fiscal");
    Enter("minutosSincronizacao", "47");
    Find("filial").setFocus();
    screen.Press(Qt::Key_A, Qt::ControlModifier);
    screen.Type(demo::kSecondBranch.code);
    dialog.OnOK();
    EXPECT_TRUE(Same(main, Stored()));
    EXPECT_TRUE(Same(second, Stored(demo::kSecondBranch)));
    EXPECT_NE(Find<CCFEditValor>("minutosSincronizacao").GetValor(), 47_cy);
}

// Aplicar pressed by its mnemonic leaves no box: a code typed there that names nothing is told, not stored as none.
TEST_F(BranchProperties, AplicarByItsMnemonicRefusesACodeThatNamesNothing) {
    Open();
    Click("tabPrecoDiferenciada");
    Enter("tabPrecoProduto", "VAREJO");
    Click("aplicar");
    const CCFDadosMestreFilial applied = Stored();
    ASSERT_EQ(applied.GetPonteiroTabPrecoProduto(), shop.PriceTable());
    Find("tabPrecoProduto").setFocus();
    screen.Press(Qt::Key_A, Qt::ControlModifier);
    screen.Type("NAOEXISTE");
    screen.PressMnemonic(Qt::Key_A);
    EXPECT_THAT(messages.Texts(), ElementsAre("A tabela de preços informada não foi encontrada."));
    EXPECT_EQ(screen.Focus(), "tabPrecoProduto");
    EXPECT_TRUE(Same(Stored(), applied));
}

TEST_F(BranchProperties, ChoosingAnotherBranchDropsTheEdits) {
    CCFDadosMestreFilial main = Stored();
    // A limit of no unit is stored as a percentage.
    ASSERT_EQ(main.GetTipoLimiteDesconto(), 0);
    main.SetTipoLimiteDesconto(TipoLimiteDesconto::Percentual);
    Open();
    SelectPage("Exceções");
    Enter("usuario", demo::kCashier.login);
    Click("adicionar");
    ASSERT_EQ(Find<CCFGrid>("grade_excecoes").GetQuantidadeLinhas(), 1);
    auto& branches = Find<CCFGrid>("grade");
    branches.SelecionaLinha(2, true);
    branches.SelecionaLinha(1, true);
    EXPECT_FALSE(Find("filialDescricao").isVisible()) << "the grid names the branch";
    EXPECT_EQ(Find<CCFGrid>("grade_excecoes").GetQuantidadeLinhas(), 0);
    Click("aplicar");
    EXPECT_TRUE(Same(main, Stored()));
    EXPECT_EQ(Stored().GetQuantidadeLimiteDesconto(), 0);
}

// The kind of a limit shown is the kind of the limit loaded, whatever the one shown before: a percentage after a value
// and a value after a percentage, for the branch's own limit and for a user's.
TEST_F(BranchProperties, EachLimitShowsItsOwnKindWhateverWasShownBefore) {
    CCFDadosMestreFilial main = Stored();
    main.SetUtilizaDescontoDiferenciado(1);
    main.SetTipoLimiteDesconto(TipoLimiteDesconto::Valor);
    CCFDadosLimiteDesconto limit;
    limit.SetPonteiroUsuario(demo::kCashier.key);
    limit.SetLimiteDesconto(30_cy);
    limit.SetTipoLimiteDesconto(TipoLimiteDesconto::Valor);
    main.AdicionaLimiteDesconto(limit);
    Store(main);
    CCFDadosMestreFilial second = Stored(demo::kSecondBranch);
    second.SetUtilizaDescontoDiferenciado(1);
    second.SetTipoLimiteDesconto(TipoLimiteDesconto::Percentual);
    Store(second, demo::kSecondBranch);
    const CCFDadosMestreFilial secondBefore = Stored(demo::kSecondBranch);
    Open();
    EXPECT_TRUE(Find<QRadioButton>("valor").isChecked());

    auto& branches = Find<CCFGrid>("grade");
    branches.SelecionaLinha(2, true);
    EXPECT_TRUE(Find<QRadioButton>("percentual").isChecked());
    EXPECT_FALSE(Find<QRadioButton>("valor").isChecked());
    Click("aplicar");
    EXPECT_THAT(messages.Texts(), IsEmpty());
    EXPECT_EQ(Stored(demo::kSecondBranch).GetTipoLimiteDesconto(), TipoLimiteDesconto::Percentual);
    EXPECT_TRUE(Same(secondBefore, Stored(demo::kSecondBranch)));

    branches.SelecionaLinha(1, true);
    SelectPage("Exceções");
    ASSERT_TRUE(Find<QRadioButton>("percentualExcecao").isChecked());
    Find<CCFGrid>("grade_excecoes").SelecionaLinha(1, true);
    EXPECT_TRUE(Find<QRadioButton>("valorExcecao").isChecked());
    EXPECT_FALSE(Find<QRadioButton>("percentualExcecao").isChecked());
    Enter("limite", "40");
    Click("alterar");
    EXPECT_THAT(messages.Texts(), IsEmpty());
    Click("aplicar");
    ASSERT_EQ(Stored().GetQuantidadeLimiteDesconto(), 1);
    EXPECT_EQ(Stored().GetRefLimiteDesconto(0).GetTipoLimiteDesconto(), TipoLimiteDesconto::Valor);
    EXPECT_EQ(Stored().GetRefLimiteDesconto(0).GetLimiteDesconto(), 40_cy);
}

TEST_F(BranchProperties, EachUserHasOneDiscountLimitInABranch) {
    Open();
    SelectPage("Exceções");
    screen.Shoot("filial-excecoes");
    auto& grid = Find<CCFGrid>("grade_excecoes");
    // A percentage of 100 is refused, with the focus on the limit; a value of 100 is not.
    Enter("usuario", demo::kCashier.login);
    Enter("limite", "100");
    Click("adicionar");
    EXPECT_THAT(messages.Texts(), ElementsAre("O percentual de desconto deve ser menor que 100%."));
    EXPECT_EQ(screen.Focus(), "limite");
    Click("valorExcecao");
    Click("adicionar");
    ASSERT_EQ(grid.GetQuantidadeLinhas(), 1);
    EXPECT_EQ(DeQt(grid.model()->index(0, 0).data().toString()), demo::kCashier.login);
    EXPECT_EQ(DeQt(grid.model()->index(0, 2).data().toString()), "100,00");
    EXPECT_EQ(DeQt(grid.model()->index(0, 3).data().toString()), "Valor");

    messages.Clear();
    Enter("usuario", demo::kCashier.login);
    Click("adicionar");
    Enter("usuario", demo::kSupervisor.login);
    Enter("limite", "5");
    Click("adicionar");
    ASSERT_EQ(grid.GetQuantidadeLinhas(), 2);
    screen.Shoot("filial-excecoes-linhas");
    // Changing the second row to the first row's user is refused as adding it would be.
    grid.SelecionaLinha(2, true);
    Enter("usuario", demo::kCashier.login);
    Click("alterar");
    EXPECT_THAT(messages.Texts(),
                ElementsAre("Este usuário já tem um limite de desconto nesta filial. Altere o limite que ele já tem.",
                            "Este usuário já tem um limite de desconto nesta filial. Altere o limite que ele já tem."));
    grid.SelecionaLinha(1, true);
    Click("remover");
    // With no row chosen there is nothing to change or remove.
    EXPECT_FALSE(Find("remover").isEnabled());
    EXPECT_FALSE(Find("alterar").isEnabled());
    Click("aplicar");
    // Applied again, the same limits keep their records.
    const uint32_t records = shop.Tables().Count(Catalogo::LimiteDesconto);
    Click("aplicar");
    EXPECT_EQ(shop.Tables().Count(Catalogo::LimiteDesconto), records);
    const CCFDadosMestreFilial stored = Stored();
    ASSERT_EQ(stored.GetQuantidadeLimiteDesconto(), 1);
    EXPECT_EQ(stored.GetRefLimiteDesconto(0).GetPonteiroUsuario(), demo::kSupervisor.key);
    EXPECT_EQ(stored.GetRefLimiteDesconto(0).GetLimiteDesconto(), 5_cy);
    EXPECT_EQ(stored.GetRefLimiteDesconto(0).GetTipoLimiteDesconto(), TipoLimiteDesconto::Percentual);
}

TEST_F(BranchProperties, ThePafPageAloneProposesTheStatesDefaults) {
    CCFDadosMestreFilial odd = Stored();
    odd.SetAdereHorarioVerao(2);
    Store(odd);
    Open(true);
    auto& pages = Find<CCFTabCtrl>("pastas");
    ASSERT_EQ(pages.count(), 1);
    EXPECT_EQ(DeQt(pages.tabText(0)), "Configuração");
    screen.Shoot("filial-configuracao");

    const auto state = [this](std::string_view name) {
        return Find<QCheckBox>("paf" + std::string(name)).checkState();
    };
    // The profile is found by the exact code, the state's own options in any case.
    Enter("uf", "df");
    Click("definicaoPadrao");
    EXPECT_EQ(Find<CCFComboBox>("perfil").GetText(), "ND");
    EXPECT_EQ(state("NotaLegal"), Qt::Checked);
    EXPECT_EQ(state("ImprimeCPF_CNPJ_Adquirente"), Qt::Checked);
    EXPECT_EQ(state("RecomporGT"), Qt::PartiallyChecked);

    Enter("uf", "ES");
    Click("definicaoPadrao");
    EXPECT_EQ(Find<CCFComboBox>("perfil").GetText(), "Y");
    EXPECT_TRUE(Find<QRadioButton>("ecf").isChecked());
    EXPECT_FALSE(Find<QRadioButton>("naoFiscal").isChecked());
    EXPECT_EQ(state("ImprimirCodBarrasPV"), Qt::Unchecked);
    EXPECT_EQ(state("NotaManualTelaDiversa"), Qt::Checked);
    EXPECT_EQ(state("NotaManualTelaCupom"), Qt::Unchecked);
    Click("aplicar");

    const CCFDadosMestreFilial stored = Stored();
    EXPECT_EQ(VeCampo(stored.GetDados().szUFFilial), "ES");
    EXPECT_EQ(stored.GetConfiguracaoPAF_Perfil(), PerfilPAF::Y);
    EXPECT_EQ(stored.GetConfiguracaoPAF_EquipamentoEmissorDAV(), EquipamentoEmissorDAV::ImpressoraFiscal);
    EXPECT_EQ(stored.GetConfiguracaoPAF_RecomporGT(), OpcaoPAF::NaoSeAplica);
    // The pages that were not shown wrote what they read.
    EXPECT_EQ(stored.GetAdereHorarioVerao(), 2);
}

// With every group switched on, Tab runs from the grid through each page as the eye reads it, page after page.
TEST_F(BranchProperties, TheDialogFitsASmallScreenWithFourBranchesInSight) {
    Open();
    auto& grid = Find<QTableView>("grade");
    EXPECT_GE(grid.viewport()->height() / grid.verticalHeader()->defaultSectionSize(), 4);
    // A screen of 1366 x 768, less its task bar and the window's title.
    EXPECT_LE(dialog.height(), 700) << dialog.height();
}

TEST_F(BranchProperties, TabGoesThroughThePagesAsTheEyeReadsThem) {
    CCFDadosMestreFilial settings = Stored();
    settings.SetUtilizaTabPrecoDiferenciada(1);
    settings.SetPermiteTrocaTabPreco(1);
    settings.SetUtilizaPagamentoDiferenciado(1);
    settings.SetUtilizaDescontoDiferenciado(1);
    settings.SetUtilizaQuantidadeDiferenciada(1);
    settings.SetCupomFiscalHabilitarAtualizacaoDados(1);
    settings.SetCupomFiscalMinutosAtualizacaoDados(5);
    settings.SetCupomFiscalParametrosDiferenciados(1);
    Store(settings);
    Open();
    Find("grade").setFocus();
    Q_EMIT QAbstractEventDispatcher::instance()->aboutToBlock();
    const std::vector<TabStop> stops = WalkTabs(screen);
    EXPECT_TRUE(InReadingOrder(stops));
    std::vector<std::string> names;
    for (const TabStop& stop : stops)
        names.push_back(stop.name);
    EXPECT_EQ(names, (std::vector<std::string>{"grade",
                                               "filial",
                                               "adereHorarioVerao",
                                               "permiteVendaServicos",
                                               "tabPrecoDiferenciada",
                                               "tabPrecoProduto",
                                               "tabPrecoServico",
                                               "permiteTrocaTabPreco",
                                               "permiteMultiplasTabelas",
                                               "pagamentoDiferenciado",
                                               "condicaoPagto",
                                               "formaPagto",
                                               "descontoDiferenciado",
                                               "limiteDesconto",
                                               "percentual",
                                               "descontoItemServico",
                                               "numeroUltimoMapa",
                                               "quantidadeDiferenciada",
                                               "limiteQuantidade",
                                               "minutosSincronizacao",
                                               "habilitarAtualizacao",
                                               "minutosAtualizacao",
                                               "parametrosDiferenciados",
                                               "limiteSangria",
                                               "mensagemRodape",
                                               "confirmarAbertura",
                                               "informarVendedor",
                                               "solicitarCpfCnpj",
                                               "focoQuantidade",
                                               "confirmarFinalizacao",
                                               "sugerirVendedor",
                                               "venderAoInformar",
                                               "informarCliente",
                                               "avisarSaldoNegativo",
                                               "bloquearEstoque",
                                               "descontoUnitario",
                                               "usoLocalEstoque",
                                               "grade_excecoes",
                                               "usuario",
                                               "limite",
                                               "percentualExcecao",
                                               "adicionar",
                                               "ok",
                                               "cancelar",
                                               "aplicar"}));
}

// The fatal report ends the process; in-process, so that the data calls and their faults stay in it. Painting uses
// threads, which a forked process lacks, so the process that dies runs the test afresh, in the same root: what it
// damages is damaged inside the statement.
class BranchPropertiesFailures : public BranchProperties {
protected:
    BranchPropertiesFailures() : BranchProperties(Host::InProcess) {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        dialog.SetConexoes(&shop.Server());
    }
};

// A branch's settings that can't be read, here from a discount limits file cut short, are told with the file, and
// nothing is written over them; the dialog stays for another branch.
TEST_F(BranchPropertiesFailures, SettingsThatCantBeReadAreToldWithTheFileAndNeverWritten) {
    const std::string file = shop.Folder() + std::string(Catalogo::LimiteDesconto.nome);
    CCFDadosMestreFilial settings = Stored();
    CCFDadosLimiteDesconto limit;
    limit.SetPonteiroUsuario(TestCompany::kUser);
    limit.SetTipoLimiteDesconto(TipoLimiteDesconto::Valor);
    settings.AdicionaLimiteDesconto(limit);
    Store(settings);
    const std::string limits = platform::ReadFile(file);
    WriteTestFile(file, limits.substr(0, limits.size() - 5));
    const std::string before = platform::ReadFile(shop.Folder() + std::string(Catalogo::MestreFilial.nome));
    Open();
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_THAT(messages.Boxes()[0].texto, testing::HasSubstr(file));
    EXPECT_EQ(messages.Boxes()[0].estilo.icone, IconeCaixa::Aviso);
    Click("aplicar");
    EXPECT_EQ(messages.Boxes().size(), 2u);
    Click("ok");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(platform::ReadFile(shop.Folder() + std::string(Catalogo::MestreFilial.nome)), before);
}

// A full disk is no reason to end the program: the cause is told and the edits stay for another try.
TEST_F(BranchPropertiesFailures, ASaveThatFailsIsToldAndTheDialogStays) {
    Open();
    {
        FailingWrites disk(std::string(Catalogo::MestreFilial.nome));
        disk.FailWrite(1, {.lasting = true});
        Click("ok");
    }
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_THAT(messages.Boxes()[0].texto, testing::HasSubstr("disco"));
    EXPECT_EQ(messages.Boxes()[0].estilo.icone, IconeCaixa::Aviso);
    EXPECT_TRUE(dialog.isVisible());
    Click("ok");
    EXPECT_EQ(messages.Boxes().size(), 1u);
    EXPECT_FALSE(dialog.isVisible());
}

// A limit whose user can't be read leaves its row without a name to show.
TEST_F(BranchPropertiesFailures, ALimitsUserThatCantBeReadIsFatal) {
    CCFDadosMestreFilial settings = Stored();
    CCFDadosLimiteDesconto limit;
    limit.SetPonteiroUsuario(shop.Tables().Count(Catalogo::Usuario) + 10);
    limit.SetTipoLimiteDesconto(TipoLimiteDesconto::Valor);
    settings.AdicionaLimiteDesconto(limit);
    Store(settings);
    EXPECT_EXIT(
        {
            SetExibidorMensagens({});
            Open();
            SelectPage("Exceções");
            Find<CCFGrid>("grade_excecoes").model()->index(0, 0).data();
        },
        testing::ExitedWithCode(3), "Nro.: 402940\n");
}

}  // namespace
