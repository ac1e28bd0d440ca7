// The dialogs that write an export file from a stored export definition, on the demo shop.

#include <regex>

#include "base/Codigos.h"
#include "base/text/Texto.h"
#include "data/records/exportacao/CFDadosExportacao.h"
#include "data/records/produto/CFDadosCategoria.h"
#include "platform/FileSystem.h"
#include "tests/support/FakeClock.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/data/Documents.h"
#include "tests/support/ui/Screen.h"
#include "ui/admin/exportacao/CFGerarExportacaoCuponsDlg.h"
#include "ui/admin/exportacao/CFGerarExportacaoPerifericosDlg.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr uint32_t kDay = 20260115;

class ExportGeneration : public testing::Test {
protected:
    // A stored definition of one field of each given identifier, separated by ';'.
    uint32_t Definition(uint8_t kind, std::initializer_list<uint32_t> fields, std::string_view category = {}) {
        auto layout = Make<CCFDadosExportacao>({.ucTipoExportacao = kind, .cSeparador = ';', .szCodigo = "EX/1"});
        for (uint32_t field : fields)
            layout.AdicionaCampo(Make<CCFDadosExportacaoCampo>({.ulCampo = field}));
        if (!category.empty()) {
            CCFDadosCategoria found;
            EXPECT_EQ(shop.Server().ExisteCategoriaProduto(category, &found), S_OK);
            layout.AdicionaCategoria(
                Make<CCFDadosExportacaoCategoria>({.ulPonteiroCategoria = found.GetPonteiroCategoria()}));
        }
        uint32_t position = 0;
        EXPECT_EQ(shop.Server().GravaExportacao(0, &layout, &position), S_OK);
        return position;
    }

    // Runs the dialog for the definition on `connection`; `user` acts in it, and is expected to close it.
    template <class Dialog>
    int Run(uint32_t definition, const std::function<void()>& user, CCFBufferDados* connection = nullptr) {
        Dialog dialog;
        dialog.InicializaDlgSemDoModal(TestCompany::kName, TestCompany::kUser, TestCompany::kSession, false);
        dialog.SetConexoes(connection ? connection : &shop.Server());
        dialog.SetPonteiroExportacao(definition);
        screen.OnNextModal([&](QWidget&) { user(); });
        return dialog.InicializaDlg();
    }

    void SetDates(uint32_t first, uint32_t last) {
        screen.Find<CCFEditData>("dataInicial").SetData(first);
        screen.Find<CCFEditData>("dataFinal").SetData(last);
    }
    void Close() { screen.Press(Qt::Key_Escape); }

    // The lines of the file that the message names.
    std::vector<std::string> Written() {
        std::smatch match;
        const std::string text = messages.Texts().empty() ? std::string() : messages.Texts().back();
        if (!std::regex_search(text, match, std::regex("Arquivo gerado com sucesso:\n(.*)")))
            return {};
        return SeparaLinhas(platform::ReadFile(match[1].str()));
    }

    FakeClock clock{{2026, 1, 15, 9, 0, 0}};
    Screen screen;
    DemoShop shop;
    MessageRecorder messages;
};

TEST_F(ExportGeneration, CouponsOfEveryBranchAndPrinterOfThePeriodAreWrittenAndTheFileIsNamed) {
    Till till{.branch = shop.Branch(),
              .printer = shop.Printer(),
              .day = kDay,
              .products = {shop.Item(demo::kCheese)},
              .cashForm = shop.PaymentForm(demo::kCash)};
    for (uint32_t coo : {123u, 124u}) {
        CCFDadosCupom coupon = CashCoupon(till, coo);
        ASSERT_EQ(shop.Server().GravaCupomFiscal(&coupon), S_OK);
    }
    const uint32_t definition = Definition(TipoExportacao::Cupons, {CampoExportacaoCupom::NumeroCOO});
    EXPECT_EQ(Run<CCFGerarExportacaoCuponsDlg>(
                  definition,
                  [&] {
                      EXPECT_EQ(screen.Find<CCFEditData>("dataInicial").GetDataComoNumero(), kDay);
                      screen.Shoot("GerarExportacaoCupons");
                      screen.Click(screen.Find("ok"));
                  }),
              IDOK);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].estilo.icone, IconeCaixa::Informacao);
    EXPECT_THAT(Written(), ElementsAre("C;123", "C;124"));
}

TEST_F(ExportGeneration, CouponDatesThatDontMakeAPeriodAreRefusedAtTheFieldAtFault) {
    const uint32_t definition = Definition(TipoExportacao::Cupons, {CampoExportacaoCupom::NumeroCOO});
    const struct {
        uint32_t first, last;
        std::string_view message, focus;
    } cases[] = {
        {0, kDay, "Informe a data inicial.", "dataInicial"},
        {kDay, 0, "Informe a data final.", "dataFinal"},
        {20161018, 20161017, "A data inicial não pode ser posterior à data final.", "dataFinal"},
    };
    for (const auto& c : cases) {
        messages.Clear();
        EXPECT_EQ(Run<CCFGerarExportacaoCuponsDlg>(definition,
                                                   [&] {
                                                       SetDates(c.first, c.last);
                                                       screen.Click(screen.Find("ok"));
                                                       EXPECT_EQ(screen.Focus(), c.focus);
                                                       Close();
                                                   }),
                  IDCANCEL)
            << c.message;
        EXPECT_THAT(messages.Texts(), ElementsAre(c.message));
    }
}

TEST_F(ExportGeneration, ThePrinterFollowsTheBranchThatWasLeft) {
    Run<CCFGerarExportacaoCuponsDlg>(0, [&] {
        CCFEditECF& printer = screen.Find<CCFEditECF>("ecf");
        EXPECT_TRUE(printer.isEnabled()) << "until the branch has been left once";
        screen.TypeInto("filial", demo::kMainBranch.code);
        EXPECT_TRUE(printer.isEnabled());
        EXPECT_EQ(printer.GetPonteiroFilial(), shop.Branch());
        screen.TypeInto("ecf", demo::kPrinter.code);
        EXPECT_EQ(printer.GetPosicao(), shop.Printer());
        screen.TypeInto("filial", "");
        EXPECT_FALSE(printer.isEnabled());
        EXPECT_EQ(printer.GetText(), "");
        EXPECT_EQ(printer.GetPonteiroFilial(), 0u);
        Close();
    });
}

TEST_F(ExportGeneration, ADefinitionThatCantBeReadIsToldAndTheDialogStays) {
    const uint32_t definition = Definition(TipoExportacao::Cupons, {CampoExportacaoCupom::NumeroCOO});
    const struct {
        uint32_t definition;
        CCFBufferDados* connection;
        std::string_view message;
    } cases[] = {
        {definition, &shop.Replica(), "só pode ser feita com conexão ao servidor"},
        {definition + 1000, nullptr, "não foi encontrada"},
    };
    for (const auto& c : cases) {
        messages.Clear();
        EXPECT_EQ(Run<CCFGerarExportacaoCuponsDlg>(
                      c.definition,
                      [&] {
                          screen.Click(screen.Find("ok"));
                          EXPECT_TRUE(screen.Top().isVisible());
                          Close();
                      },
                      c.connection),
                  IDCANCEL);
        ASSERT_EQ(messages.Boxes().size(), 1u) << c.message;
        EXPECT_THAT(messages.Boxes()[0].texto, HasSubstr(c.message));
        EXPECT_EQ(messages.Boxes()[0].estilo.icone, IconeCaixa::Aviso);
    }
}

TEST_F(ExportGeneration, ProductsNeedABranchAndAPriceTableAndAreWrittenWithItsPrices) {
    const uint32_t definition = Definition(TipoExportacao::Produtos, {CampoExportacaoProduto::CodigoProduto}, "A02");
    EXPECT_EQ(Run<CCFGerarExportacaoPerifericosDlg>(definition,
                                                    [&] {
                                                        screen.Shoot("GerarExportacaoPerifericos");
                                                        screen.Click(screen.Find("ok"));
                                                        EXPECT_EQ(screen.Focus(), "filial");
                                                        screen.TypeInto("filial", demo::kMainBranch.code);
                                                        screen.Click(screen.Find("ok"));
                                                        EXPECT_EQ(screen.Focus(), "tabelaPreco");
                                                        screen.TypeInto("tabelaPreco", demo::kRetailPrices.code);
                                                        screen.Click(screen.Find("ok"));
                                                    }),
              IDOK);
    const std::vector<std::string> texts = messages.Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Informe a filial.");
    EXPECT_EQ(texts[1], "Informe a tabela de preços.");
    EXPECT_THAT(Written(), testing::UnorderedElementsAre("106", "107"));
}

}  // namespace
