// The dialogs that write an export file from a stored export definition, on the demo shop.

#include <filesystem>
#include <fstream>
#include <regex>

#include "base/Codigos.h"
#include "base/settings/Paths.h"
#include "base/text/Texto.h"
#include "data/files/records/RegCupom.h"
#include "data/records/exportacao/CFDadosExportacao.h"
#include "data/records/produto/CFDadosCategoria.h"
#include "platform/FileSystem.h"
#include "rules/configuracao/CFTrataDadosExportacao.h"
#include "tests/support/FakeClock.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestRoot.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/data/Documents.h"
#include "tests/support/ui/Screen.h"
#include "ui/admin/exportacao/CFGerarExportacaoCuponsDlg.h"
#include "ui/admin/exportacao/CFGerarExportacaoPerifericosDlg.h"
#include "ui/admin/exportacao/CFGridCamposExportacao.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The same day as the fixture's clock, so coupons stored on it fall in the period that the dialog
// proposes by itself.
constexpr uint32_t kDay = 20260115;

// A test stores a definition, runs a dialog on it with a queued user, and reads the export back
// through the path in the success message. Nothing here knows the file's name beforehand, so
// without that message there is no file to compare.
class ExportGeneration : public testing::Test {
protected:
    // A stored definition of one field of each given identifier, separated by ';'.
    uint32_t Definition(uint8_t kind, std::initializer_list<uint32_t> fields, std::string_view category = {}) {
        auto layout = Make<CCFDadosExportacao>({.ucTipoExportacao = kind, .cSeparador = ';', .szCodigo = "EX/1"});
        for (uint32_t field : fields)
            layout.AdicionaCampo(Make<CCFDadosExportacaoCampo>({.ulCampo = field}));
        if (!category.empty()) {
            CCFDadosCategoria found;
            // The definition refers to a category by its position, not its code, so the code is
            // looked up first.
            EXPECT_EQ(shop.Server().ExisteCategoriaProduto(category, &found), S_OK);
            layout.AdicionaCategoria(
                Make<CCFDadosExportacaoCategoria>({.ulPonteiroCategoria = found.GetPonteiroCategoria()}));
        }
        uint32_t position = 0;
        EXPECT_EQ(shop.Server().GravaExportacao(0, &layout, &position), S_OK);
        // The position the server gave the definition, which Run hands to the dialog.
        return position;
    }

    // Runs the dialog for the definition on `connection`; `user` acts in it, and is expected to close it.
    template <class Dialog>
    int Run(uint32_t definition, const std::function<void()>& user, CCFBufferDados* connection = nullptr) {
        // The dialog needs its company, connection and definition before InicializaDlg, which
        // opens it and returns once it is closed. That is also why the handler can refer to
        // `user`: the reference is used only while this call runs.
        Dialog dialog;
        dialog.InicializaDlgSemDoModal(TestCompany::kName, TestCompany::kUser, TestCompany::kSession, false);
        dialog.SetConexoes(connection ? connection : &shop.Server());
        dialog.SetPonteiroExportacao(definition);
        screen.OnNextModal([&](QWidget&) { user(); });
        return dialog.InicializaDlg();
    }

    // Cheese sold for cash on the day, one coupon for each COO.
    void StoreCashCoupons(std::initializer_list<uint32_t> coos) {
        Till till{.branch = shop.Branch(),
                  .printer = shop.Printer(),
                  .day = kDay,
                  .products = {shop.Item(demo::kCheese)},
                  .cashForm = shop.PaymentForm(demo::kCash)};
        for (uint32_t coo : coos) {
            CCFDadosCupom coupon = CashCoupon(till, coo);
            ASSERT_EQ(shop.Server().GravaCupomFiscal(&coupon), S_OK);
        }
    }

    // Dates are numbers of the form yyyymmdd, as 20260115; 0 stands for an empty field.
    void SetDates(uint32_t first, uint32_t last) {
        screen.Find<CCFEditData>("dataInicial").SetData(first);
        screen.Find<CCFEditData>("dataFinal").SetData(last);
    }
    void Close() { screen.Press(Qt::Key_Escape); }

    // The lines of the file that the message names.
    std::vector<std::string> Written() {
        std::smatch match;
        // Kept in a named string because `match` holds iterators into it. The last message is
        // taken, as refusals may have come before the success.
        const std::string text = messages.Texts().empty() ? std::string() : messages.Texts().back();
        // The dot doesn't match a line break, so the group is the rest of the line after the
        // heading: the path. With no success message the result is empty, and a comparison with
        // expected lines fails instead of reading a wrong file.
        if (!std::regex_search(text, match, std::regex("Arquivo gerado com sucesso:\n(.*)")))
            return {};
        return SeparaLinhas(platform::ReadFile(match[1].str()));
    }

    // Being the first member, the clock is set before the shop and the screen are built, and
    // outlives them.
    FakeClock clock{{2026, 1, 15, 9, 0, 0}};
    Screen screen;
    DemoShop shop;
    MessageRecorder messages;
};

TEST_F(ExportGeneration, CouponsOfEveryBranchAndPrinterOfThePeriodAreWrittenAndTheFileIsNamed) {
    StoreCashCoupons({123, 124});
    const uint32_t definition = Definition(TipoExportacao::Cupons, {CampoExportacaoCupom::NumeroCOO});
    EXPECT_EQ(Run<CCFGerarExportacaoCuponsDlg>(
                  definition,
                  [&] {
                      // The user fills in nothing: the first date is already the clock's day, and
                      // the branch and printer stay blank, which takes them all.
                      EXPECT_EQ(screen.Find<CCFEditData>("dataInicial").GetDataComoNumero(), kDay);
                      screen.Shoot("GerarExportacaoCupons");
                      screen.Click(screen.Find("ok"));
                  }),
              IDOK);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].estilo.icone, IconeCaixa::Informacao);
    // A line is the letter of its section, the separator and the field, so coupon 123 gives
    // "C;123".
    EXPECT_THAT(Written(), ElementsAre("C;123", "C;124"));
}

// A generation that fails on the data, here an items file cut short inside its first record, is told with the file,
// and the dialog stays.
TEST_F(ExportGeneration, ADataFileThatCantBeReadIsToldAndTheDialogStays) {
    StoreCashCoupons({123});
    // The quantity belongs to an item, so the generation has to read the items file that is cut
    // below.
    const uint32_t definition =
        Definition(TipoExportacao::Cupons, {CampoExportacaoCupom::NumeroCOO, CampoExportacaoCupom::ItemQuantidade});
    const std::vector<std::string> files = platform::ListFiles(shop.Folder(), "CFCXIT*");
    ASSERT_EQ(files.size(), 1u);
    const std::string file = shop.Folder() + files[0];
    // The size of one record and ten bytes more, so that the file ends partway through a record.
    WriteTestFile(file, platform::ReadFile(file).substr(0, sizeof(REG_CF_CUPOM_ITEM) + 10));
    EXPECT_EQ(Run<CCFGerarExportacaoCuponsDlg>(definition,
                                               [&] {
                                                   screen.Click(screen.Find("ok"));
                                                   EXPECT_TRUE(screen.Top().isVisible());
                                                   Close();
                                               }),
              IDCANCEL);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_THAT(messages.Boxes()[0].texto, HasSubstr(file));
    EXPECT_EQ(messages.Boxes()[0].estilo.icone, IconeCaixa::Aviso);
}

// What a user lays out in the field grid is what the file holds: each field at its width, in the grid's order, the
// amounts and dates in their formats; a width past the limit is cut to it.
TEST_F(ExportGeneration, ALayoutEditedInTheGridIsStoredAndWrittenFieldByField) {
    using namespace CampoExportacaoCupom;
    // The width counts the whole field, decimals and comma included. With `comma` set, 20.00 in
    // width 7 with 2 decimals is "0020,00"; without it, in width 10, it is "0000002000".
    const auto field = [](uint32_t id, uint16_t width, uint16_t decimals = 0, uint8_t comma = 0, uint8_t format = 0,
                          char separator = 0) {
        return Make<CCFDadosExportacaoCampo>({.ulCampo = id,
                                              .usTamanho = width,
                                              .usDecimais = decimals,
                                              .ucVirgula = comma,
                                              .ucFormatoDataHora = format,
                                              .cSeparadorDataHora = separator});
    };
    CCFTrataDadosExportacao rules;
    CCFGridCamposExportacaoCupom grid;
    grid.SetTrataDados(&rules);
    screen.Show(grid);
    grid.OnInitialUpdate();
    // The fields are added with the sections mixed, coupon, item and payment; the grid gathers
    // each under its own section, in the order of adding.
    for (const auto& f :
         {field(TotalAPagar, 10, 2), field(ItemQuantidade, 9, 3, 1), field(NumeroCOO, 9),
          field(PagamentoValorPago, 7, 2, 1), field(DataEmissao, 10, 0, 0, 2, '/'), field(ItemValorUnitario, 6, 2),
          field(HoraEmissao, 8, 0, 0, 5, ':'), field(NumeroCCF, 1), field(Cancelado, 300)})
        grid.AdicionaCampo(f);
    // Rows: 0 "Cupom", 1 total, 2 COO, 3 date, 4 time, 5 CCF, 6 cancelled, 7 "Item", ...
    ASSERT_TRUE(grid.RemoveCampo(5, nullptr));
    // SelecionaLinha counts one higher than the rows listed above, so 3 is row 2. The removal of
    // the CCF in row 5 didn't move it.
    grid.SelecionaLinha(3, false);  // the COO, to the top of its section
    grid.MoverLinhaSelecionada(CCFGridCamposExportacaoBase::PrimeiroSessao);
    grid.SelecionaLinha(3, false);  // the total, one down
    grid.MoverLinhaSelecionada(CCFGridCamposExportacaoBase::Descer);
    CCFArray<CCFDadosExportacaoCampo> fields;
    grid.GetDados(&fields);
    // No separator is given, so the fields stand end to end and their widths alone divide a line.
    auto layout =
        Make<CCFDadosExportacao>({.ucTipoExportacao = TipoExportacao::Cupons, .szCodigo = "FIX", .szNome = "F"});
    for (const CCFDadosExportacaoCampo& f : fields)
        layout.AdicionaCampo(f);
    // Takes a pointer to the layout and runs before the layout is stored, as the server gets the
    // definition only once the rules have accepted it.
    ASSERT_TRUE(rules.ValidarGravacao(&layout));
    uint32_t definition = 0;
    ASSERT_EQ(shop.Server().GravaExportacao(0, &layout, &definition), S_OK);

    Till till{.branch = shop.Branch(),
              .printer = shop.Printer(),
              .day = kDay,
              .products = {shop.Item(demo::kCheese), shop.Item(demo::kRice)},
              .cashForm = shop.PaymentForm(demo::kCash)};
    CCFDadosCupom coupon = CashCoupon(till, 123);
    // Makes the "cancelled" field of the coupon line an "S"; it has to be set before the coupon is
    // stored.
    coupon.GetDados().cSituacao = SituacaoCupom::Cancelado;
    ASSERT_EQ(shop.Server().GravaCupomFiscal(&coupon), S_OK);
    // Serves both runs below: a successful generation closes the dialog by itself, while a failed
    // one leaves it open, and it must then be closed for Run to return.
    const auto generate = [&] {
        Run<CCFGerarExportacaoCuponsDlg>(definition, [&] {
            screen.Click(screen.Find("ok"));
            if (screen.Top().isVisible())
                Close();
        });
    };
    generate();
    // COO 123 fills its width of 9 with zeros after the section's "C". The total is two items of 2
    // x 5.00, so 20.00, written without a comma as 0000002000.
    const std::string coo = "C000000123", header = coo + "15/01/2026" + "0000002000" + "10:15:00";
    // The last coupon field asked for 300 characters and gets 259: the "S" and 258 spaces. Then
    // comes a line for each item, quantity 00002,000 and price 000500, and one for the payment.
    EXPECT_THAT(Written(),
                ElementsAre(header + "S" + std::string(258, ' '), "I00002,000000500", "I00002,000000500", "P0020,00"));

    // A folder that can't be made: the file can't be written, which is told, and the dialog stays.
    messages.Clear();
    const std::string folder =
        ConcatenaPath(ConcatenaPath(GetPathInstalacao(), "Arquivos-Eletronicos"), TestCompany::kName);
    // The first run made this folder. It is replaced by a plain file of the same name, so it can
    // neither be used nor made again. The stream is a temporary, closed at the end of its
    // statement, so the file is on the disk before the second run.
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "not a folder";
    generate();
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_THAT(messages.Boxes()[0].texto, StartsWith("O arquivo " + folder + "/"));
    EXPECT_THAT(messages.Boxes()[0].texto, HasSubstr("não foi gravado: A pasta de um arquivo de dados não existe"));
    EXPECT_EQ(messages.Boxes()[0].estilo.icone, IconeCaixa::Aviso);
}

TEST_F(ExportGeneration, CouponDatesThatDontMakeAPeriodAreRefusedAtTheFieldAtFault) {
    const uint32_t definition = Definition(TipoExportacao::Cupons, {CampoExportacaoCupom::NumeroCOO});
    // Each case leaves one thing wrong, and names the message and the field that gets the focus.
    // When the order is wrong, here by one day, that is the final date, not the initial one.
    const struct {
        uint32_t first, last;
        std::string_view message, focus;
    } cases[] = {
        {0, kDay, "Informe a data inicial.", "dataInicial"},
        {kDay, 0, "Informe a data final.", "dataFinal"},
        {20161018, 20161017, "A data inicial não pode ser posterior à data final.", "dataFinal"},
    };
    for (const auto& c : cases) {
        // The recorder keeps adding up, so it is emptied for each case; the check below expects
        // exactly one message.
        messages.Clear();
        EXPECT_EQ(Run<CCFGerarExportacaoCuponsDlg>(definition,
                                                   [&] {
                                                       // Both dates are set each time, because a new dialog
                                                       // opens with a date already filled in.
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
    // Position 0, no definition: OK is never clicked here, so none is read.
    Run<CCFGerarExportacaoCuponsDlg>(0, [&] {
        CCFEditECF& printer = screen.Find<CCFEditECF>("ecf");
        EXPECT_TRUE(printer.isEnabled()) << "until the branch has been left once";
        screen.TypeInto("filial", demo::kMainBranch.code);
        EXPECT_TRUE(printer.isEnabled());
        // Leaving the branch field hands the branch to the printer field, which then looks up the
        // printer's code within it.
        EXPECT_EQ(printer.GetPonteiroFilial(), shop.Branch());
        screen.TypeInto("ecf", demo::kPrinter.code);
        EXPECT_EQ(printer.GetPosicao(), shop.Printer());
        // An emptied branch takes the printer with it: the field is disabled, and both its text
        // and its branch are cleared, so no printer of the former branch stays behind.
        screen.TypeInto("filial", "");
        EXPECT_FALSE(printer.isEnabled());
        EXPECT_EQ(printer.GetText(), "");
        EXPECT_EQ(printer.GetPonteiroFilial(), 0u);
        Close();
    });
}

TEST_F(ExportGeneration, ADefinitionThatCantBeReadIsToldAndTheDialogStays) {
    const uint32_t definition = Definition(TipoExportacao::Cupons, {CampoExportacaoCupom::NumeroCOO});
    // The first case has a good definition but reads it through the replica, where this export
    // isn't allowed. The second has the server but a position 1000 past the one just stored, where
    // there is no definition.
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
                          // The definition is read when OK is clicked, so the dialog opens
                          // normally in both cases and must then be closed by hand.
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
    // The category limits the export to its own products, which is why just two codes are
    // expected.
    const uint32_t definition = Definition(TipoExportacao::Produtos, {CampoExportacaoProduto::CodigoProduto}, "A02");
    EXPECT_EQ(Run<CCFGerarExportacaoPerifericosDlg>(definition,
                                                    [&] {
                                                        screen.Shoot("GerarExportacaoPerifericos");
                                                        // The first two clicks are each refused, with the
                                                        // focus put on the field that is missing, the branch
                                                        // before the price table. The third succeeds and
                                                        // closes the dialog, so this handler needs no Close.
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
    // Two refusals and the success. The count is asserted before the texts are indexed, and
    // Written relies on the success being last.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Informe a filial.");
    EXPECT_EQ(texts[1], "Informe a tabela de preços.");
    // Compared in any order, as the test doesn't fix how products are sorted. Unlike coupon lines,
    // these carry no section letter, and a single field needs no separator.
    EXPECT_THAT(Written(), testing::UnorderedElementsAre("106", "107"));
}

}  // namespace
