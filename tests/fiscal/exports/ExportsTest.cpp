/*
 * Checks the export files of products and coupons, from a single formatted field up to a whole
 * file on disk. A layout says which fields go out and what separates them, and a separator of 0
 * stands for fixed widths. The tests of the pieces call the formatters directly. The others store
 * coupons on the demo shop's server, run a generator over a small layout and compare the lines
 * read back, or check the message that refused the export and that no new file was left behind.
 */
#include "base/Codigos.h"
#include "base/settings/Paths.h"
#include "data/records/produto/CFDadosCategoria.h"
#include "fiscal/exports/CFGeradorArquivoExportacaoCupom.h"
#include "fiscal/exports/CFGeradorArquivoExportacaoProduto.h"
#include "fiscal/paf/MsgPAF.h"
#include "platform/FileSystem.h"
#include "rules/configuracao/MsgConfiguracao.h"
#include "tests/fiscal/paf/PafFixture.h"
#include "tests/support/FailingWrites.h"

namespace {

using namespace testing;
using Field = _REG_CF_EXPORTACAO_CAMPOPS;
namespace Produto = CampoExportacaoProduto;
namespace Cupom = CampoExportacaoCupom;

// The formatters on their own, in either mode.
class Pieces : public CCFGeradorArquivoExportacaoBase {
public:
    // The appenders read the layout through m_pExportacao, which points here into the object
    // itself, so a copied Pieces would still point at the layout of the one it came from.
    explicit Pieces(char separator) {
        layout_.SetSeparador(separator);
        m_pExportacao = &layout_;
    }

    std::string Amount(CURRENCY value, const Field& field) const {
        return Piece([&](std::string& line, const auto& f) { AppendValor(line, value, f); }, field);
    }
    std::string Integer(int64_t value, const Field& field) const {
        return Piece([&](std::string& line, const auto& f) { AppendInteiro(line, value, f); }, field);
    }
    std::string Text(std::string_view value, const Field& field) const {
        return Piece([&](std::string& line, const auto& f) { AppendTexto(line, value, f); }, field);
    }
    std::string Char(char value, const Field& field) const {
        return Piece([&](std::string& line, const auto& f) { AppendChar(line, value, f); }, field);
    }
    std::string DateTime(uint32_t value, const Field& field) const {
        return Piece([&](std::string& line, const auto& f) { AppendDataHora(line, value, f); }, field);
    }

protected:
    // Stubs that load and write nothing: the tests of this class call the appenders directly and
    // never ask it for a file.
    bool GerarDados(CCFLinhas*) override { return false; }
    bool CarregaDados(const REG_PARAMETROS_BASE*) override { return false; }
    std::unique_ptr<REG_LEITURA_BASE> CriaTipoLeitura() override { return nullptr; }

private:
    // The line starts with one character already in it, and that character is dropped on return,
    // so the result is exactly what was added behind existing text: "|001250" comes back as
    // "001250".
    std::string Piece(auto append, const Field& field) const {
        std::string line = "|";
        append(line, Make<CCFDadosExportacaoCampo>(field));
        return line.substr(1);
    }

    CCFDadosExportacao layout_;
};

TEST(ExportPieces, FixedWidthsFillAndCutWhereDelimitedOnesTrim) {
    // The same values go through both modes: separator 0 makes the field's width count, and ';'
    // makes it irrelevant.
    const Pieces fixed(0), delimited(';');
    const Field cents{.usTamanho = 6, .usDecimais = 2};
    const Field comma{.usTamanho = 6, .usDecimais = 2, .ucVirgula = 1};
    EXPECT_EQ(fixed.Amount(12.5_cy, cents), "001250");
    // The comma takes one of the six places, which leaves five for digits: 12.50 becomes "012,50".
    EXPECT_EQ(fixed.Amount(12.5_cy, comma), "012,50");
    // An amount too wide for its field keeps its leftmost digits: 1250 in three places is "125",
    // not "250".
    EXPECT_EQ(fixed.Amount(12.5_cy, {.usTamanho = 3, .usDecimais = 2}), "125");
    EXPECT_EQ(fixed.Amount(-12.5_cy, cents), "001250") << "the sign is dropped";
    EXPECT_EQ(fixed.Amount(1.2399_cy, cents), "000123") << "cut, not rounded";
    EXPECT_EQ(delimited.Amount(12.5_cy, cents), "1250");
    // Without a comma the leading zeros go, down to the cents: 0.05 is "5". Zero itself still
    // leaves one digit.
    EXPECT_EQ(delimited.Amount(0.05_cy, cents), "5");
    EXPECT_EQ(delimited.Amount(0_cy, cents), "0");
    EXPECT_EQ(delimited.Amount(-1234.5_cy, comma), "1234,50");

    EXPECT_EQ(fixed.Integer(42, {.usTamanho = 5}), "00042");
    // Integers are also cut on the right, so 1234567 in three places is "123". Unlike amounts, a
    // negative integer keeps its sign, as the delimited -42 shows.
    EXPECT_EQ(fixed.Integer(1234567, {.usTamanho = 3}), "123");
    EXPECT_EQ(delimited.Integer(-42, {.usTamanho = 5}), "-42");

    EXPECT_EQ(fixed.Text("Queijo", {.usTamanho = 3}), "Que");
    EXPECT_EQ(fixed.Text("Pão", {.usTamanho = 5}), "Pão  ");
    // A delimited text loses its outer blanks but is not cut to the width: "Pão" stays whole
    // although the field asks for one character.
    EXPECT_EQ(delimited.Text("  Pão  ", {.usTamanho = 1}), "Pão");
    // Both modes stop at 259 characters, and a fixed width of 400 is not filled beyond that limit
    // either.
    EXPECT_EQ(delimited.Text(std::string(300, 'x'), {}), std::string(259, 'x'));
    EXPECT_EQ(fixed.Text(std::string(300, 'x'), {.usTamanho = 400}), std::string(259, 'x'));
    // No stored text can end its line or add a field.
    EXPECT_EQ(delimited.Text("a;b\r\nc", {}), "a b  c");
    // With fixed widths the semicolon separates nothing and stays. Only the line end turns into a
    // blank.
    EXPECT_EQ(fixed.Text("a;b\nc", {.usTamanho = 5}), "a;b c");

    EXPECT_EQ(fixed.Char('S', {.usTamanho = 3}), "S  ");
    // A NUL counts as a blank: it fills a fixed field and leaves a delimited one empty.
    EXPECT_EQ(fixed.Char(0, {.usTamanho = 2}), "  ");
    EXPECT_EQ(delimited.Char(' ', {.usTamanho = 2}), "");
    EXPECT_EQ(delimited.Char(0, {.usTamanho = 2}), "");
}

TEST(ExportPieces, DatesAndTimesFollowTheirFormatAndAreNeverFilled) {
    using namespace FormatoDataHoraExportacao;
    const Pieces fixed(0);
    // The width of 20 is there to show that it has no effect, since each expected date is shorter
    // and has no blanks after it.
    const auto date = [&](uint8_t format, char separator) {
        return fixed.DateTime(20161017,
                              {.usTamanho = 20, .ucFormatoDataHora = format, .cSeparadorDataHora = separator});
    };
    EXPECT_EQ(date(DDMMAA, '/'), "17/10/16");
    EXPECT_EQ(date(AAMMDD, '-'), "16-10-17");
    EXPECT_EQ(date(DDMMAAAA, '.'), "17.10.2016");
    EXPECT_EQ(date(AAAAMMDD, 0), "20161017");
    // A format that the formatter does not know gives an empty piece rather than a default date.
    EXPECT_EQ(date(7, '/'), "");
    // Times are numbers without their leading zero: 90507 is 09:05:07. HHMM drops the seconds, and
    // the width of 2 does not cut the five characters of "09:05".
    const Field hours{.usTamanho = 2, .ucFormatoDataHora = HHMM, .cSeparadorDataHora = ':'};
    EXPECT_EQ(fixed.DateTime(90507, hours), "09:05");
    EXPECT_EQ(fixed.DateTime(90507, {.usTamanho = 2, .ucFormatoDataHora = HHMMSS}), "090507");
}

CCFDadosExportacao Layout(uint8_t kind, char separator, const std::vector<Field>& fields) {
    // The code has a slash on purpose, because it becomes part of the file name, where it must not
    // act as a folder.
    auto layout = Make<CCFDadosExportacao>({.ucTipoExportacao = kind, .cSeparador = separator, .szCodigo = "EX/1"});
    for (const Field& field : fields)
        layout.AdicionaCampo(Make<CCFDadosExportacaoCampo>(field));
    return layout;
}

class Exports : public PafFixture {
protected:
    template <class Generator>
    bool Generate(Generator& generator, const CCFDadosExportacao& layout,
                  const CCFGeradorArquivoExportacaoBase::REG_PARAMETROS_BASE& parameters) {
        const bool written = generator.GerarArquivo(&parameters, &layout);
        // A refused export empties the lines, so a later check cannot pass on what an earlier file
        // left here.
        lines_ = written ? SeparaLinhas(platform::ReadFile(generator.GetNomeArquivo())) : std::vector<std::string>{};
        return written;
    }

    // The first and the last day are the same and both count: coupons of kDay itself are found.
    CCFGeradorArquivoExportacaoBase::REG_PARAMETROS_BASE Period() const {
        return {.ulPonteiroFilial = till_.branch, .ulDataInicial = kDay, .ulDataFinal = kDay};
    }

    std::string Folder() const { return platform::ParentFolder(name_); }

    // Layouts refer to categories by key, so the code is looked up on the server first. A failed
    // lookup is reported but does not stop the test.
    uint32_t Category(std::string_view code) {
        CCFDadosCategoria category;
        EXPECT_EQ(shop_.Server().ExisteCategoriaProduto(code, &category), S_OK);
        return category.GetPonteiroCategoria();
    }

    std::string name_;
    std::vector<std::string> lines_;
};

TEST_F(Exports, ProductsOfTheCategoriesGiveOneLineEachWithTheirPriceAndRates) {
    CCFDadosExportacao layout = Layout(TipoExportacao::Produtos, ';',
                                       {{.ulCampo = Produto::CodigoProduto},
                                        {.ulCampo = Produto::NomeProduto},
                                        {.ulCampo = Produto::ValorUnitario, .usDecimais = 2, .ucVirgula = 1},
                                        {.ulCampo = Produto::AliquotaICMS, .usDecimais = 2},
                                        {.ulCampo = Produto::CodigoPeriodoApuracao},
                                        {.ulCampo = Produto::InicioVigenciaPIS, .ucFormatoDataHora = 3}});
    // The category narrows the export: only the goods under A02 are expected, not the whole stock
    // of the shop.
    layout.AdicionaCategoria(Make<CCFDadosExportacaoCategoria>({.ulPonteiroCategoria = Category("A02")}));
    auto generator = Start<CCFGeradorArquivoExportacaoProduto>();
    // This export takes a price table in ulPonteiro and needs no dates.
    ASSERT_TRUE(Generate(generator, layout, {.ulPonteiroFilial = till_.branch, .ulPonteiro = shop_.PriceTable()}))
        << LastMessage();

    // Cheese and bread, the fresh food, at 12% and 7%, with the PIS rate of all goods.
    EXPECT_THAT(lines_, UnorderedElementsAre(StartsWith("106;Queijo Muçarela;42,90;1200;M;"),
                                             StartsWith("107;Pão Francês;14,90;700;M;")));
    EXPECT_THAT(lines_, Each(EndsWith(";M;20000101")));
    // The name is the code EX/1 with its slash replaced, then the day 15012026 and the time
    // 090000.
    EXPECT_THAT(ExtraiNomeArquivo(generator.GetNomeArquivo()), MatchesRegex("EX_115012026090000\\.txt"));

    // A field that products lack stops the export before anything is written.
    layout.AdicionaCampo(Make<CCFDadosExportacaoCampo>({.ulCampo = 36}));
    auto other = Start<CCFGeradorArquivoExportacaoProduto>();
    // The name holds the time to the second. Without this step the refused export would have the
    // first one's name, and the check for a missing file would find that earlier file.
    clock_.Advance(std::chrono::seconds(5));
    EXPECT_FALSE(Generate(other, layout, {.ulPonteiroFilial = till_.branch, .ulPonteiro = shop_.PriceTable()}));
    EXPECT_EQ(LastMessage(), Msg::CampoExportacaoDesconhecido);
    EXPECT_FALSE(platform::FileExists(other.GetNomeArquivo()));
}

// One installment of 100.00, paid 60.00 by cheque and then 50.00 in cash, with 10.00 of change.
CCFDadosCupom SplitPayment(const Till& till, uint32_t coo) {
    CCFDadosCupom coupon = CashCoupon(till, coo);
    coupon.GetDados().ulPonteiroVendedor = 0;  // no seller
    auto payment = Make<CCFDadosCupomPagamento>({.vVlrAPagar = 100_cy, .vVlrTotalAPagar = 100_cy});
    payment.AdicionaParcela(Make<CCFDadosCupomParcela>({.vVlrParcela = 100_cy, .ulDataVencimento = till.day}));
    // The order matters, because the forms settle the installment in turn: the cheque covers 60.00
    // of the 100.00, the cash the remaining 40.00, and 10.00 of its 50.00 is change.
    for (const auto& [form, paid] : {std::pair{till.chequeForm, 60_cy}, std::pair{till.cashForm, 50_cy}}) {
        auto used = Make<CCFDadosCupomFormaPagamento>({.vVlrPago = paid, .ulPonteiroFormaPagamento = form});
        // The entry keeps the installment index it is created with, which is the first one, and
        // holds the full amount paid, so the two entries together exceed the installment by the
        // change.
        used.AdicionaIndiceParcela(Make<CCFDadosCupomIndiceParcelaPagto>({.vVlrRecebidoParcela = paid}));
        payment.AdicionaFormaPagamento(used);
    }
    coupon.SetListaPagamento({payment});
    return coupon;
}

TEST_F(Exports, CouponsGiveTheirLinesAndSpreadWhatWasReceivedOverTheInstallments) {
    CCFDadosCupom cancelled = CashCoupon(till_, 123);
    cancelled.GetDados().cSituacao = SituacaoCupom::Cancelado;
    cancelled.GetPtrListaItem()->GetAt(0).GetDados().cSituacaoItem = SituacaoItem::Cancelado;
    Store(cancelled);
    Store(SplitPayment(till_, 124));
    const CCFDadosExportacao layout =
        Layout(TipoExportacao::Cupons, ';',
               {{.ulCampo = Cupom::NumeroCOO},
                {.ulCampo = Cupom::DataMovimentacao, .ucFormatoDataHora = 3},
                {.ulCampo = Cupom::Cancelado},
                {.ulCampo = Cupom::CodigoVendedor},
                {.ulCampo = Cupom::CodigoCliente},
                {.ulCampo = Cupom::CodigoTabPrecoProduto},
                {.ulCampo = Cupom::ItemCancelado},
                {.ulCampo = Cupom::ProdutoCodigoUnidadeMedida},
                {.ulCampo = Cupom::PagamentoCodigo},
                {.ulCampo = Cupom::PagamentoValorEfetivo, .usDecimais = 2, .ucVirgula = 1},
                {.ulCampo = Cupom::PagamentoTroco, .usDecimais = 2, .ucVirgula = 1},
                {.ulCampo = Cupom::PagamentoDataVencimentoParcela, .ucFormatoDataHora = 2, .cSeparadorDataHora = '/'}});
    auto generator = Start<CCFGeradorArquivoExportacaoCupom>();
    ASSERT_TRUE(Generate(generator, layout, Period())) << LastMessage();

    // Coupons without a customer or a price table, and one without a seller, have empty codes for them.
    EXPECT_THAT(lines_, ElementsAre("C;123;20260115;S;V01;;", "I;S;KG", "P;DIN;10,00;0,00;15/01/2026",  //
                                    "C;124;20260115;N;;;", "I;N;KG",                                    //
                                    "P;CHQ;60,00;0,00;15/01/2026", "P;DIN;40,00;10,00;15/01/2026"));
}

TEST_F(Exports, AFixedWidthCouponLineFollowsItsLetterAndOnlyAskedLinesAppear) {
    Store(CashCoupon(till_, 123));
    const CCFDadosExportacao layout =
        Layout(TipoExportacao::Cupons, 0,
               {{.ulCampo = Cupom::NumeroCOO, .usTamanho = 6}, {.ulCampo = Cupom::Origem, .usTamanho = 6}});
    auto generator = Start<CCFGeradorArquivoExportacaoCupom>();
    ASSERT_TRUE(Generate(generator, layout, Period())) << LastMessage();
    EXPECT_THAT(lines_, ElementsAre(MatchesRegex("C000123[A-Z ]{6}")));
}

// A stored layout whose separator a field's own piece holds would split that field in every line: no file is written.
TEST_F(Exports, ALayoutWhoseSeparatorAFieldHoldsWritesNoFile) {
    Store(CashCoupon(till_, 123));
    // With a comma the amount "10,00" would read as two fields, and with a hyphen so would a date
    // such as "15-01-2026" as three.
    for (const auto& [separator, field] :
         {std::pair{',', Field{.ulCampo = Cupom::PagamentoValorEfetivo, .usDecimais = 2, .ucVirgula = 1}},
          {'-', Field{.ulCampo = Cupom::DataMovimentacao, .ucFormatoDataHora = 2, .cSeparadorDataHora = '-'}}}) {
        const CCFDadosExportacao layout = Layout(TipoExportacao::Cupons, separator, {{.ulCampo = Cupom::NumeroCOO}, field});
        auto generator = Start<CCFGeradorArquivoExportacaoCupom>();
        EXPECT_FALSE(Generate(generator, layout, Period())) << separator;
        EXPECT_EQ(LastMessage(), Msg::SeparadorNoCampoExportacao);
        EXPECT_FALSE(platform::FileExists(generator.GetNomeArquivo()));
    }
}

TEST_F(Exports, AnEntryOfAMissingInstallmentOrAFailedWriteLeavesNoNewFile) {
    CCFDadosCupom coupon = SplitPayment(till_, 124);
    Store(coupon);
    const CCFDadosExportacao layout =
        Layout(TipoExportacao::Cupons, ';', {{.ulCampo = Cupom::NumeroCOO}, {.ulCampo = Cupom::PagamentoValorPago}});
    auto generator = Start<CCFGeradorArquivoExportacaoCupom>();
    ASSERT_TRUE(Generate(generator, layout, Period())) << LastMessage();
    const std::string path = generator.GetNomeArquivo();
    // Kept to prove that the failures below leave the finished file as it was, since they export
    // to the same path.
    const std::string earlier = platform::ReadFile(path);

    {
        // The failure lasts only for this block, so the refusal further down can come only from
        // the coupon.
        FailingWrites writes(platform::ParentFolder(path));
        writes.FailWrite(1);
        EXPECT_FALSE(Generate(generator, layout, Period()));
        EXPECT_EQ(LastMessage(), Msg::ArquivoEletronicoNaoGravado);
    }
    EXPECT_EQ(platform::ReadFile(path), earlier);
    // The folder holds the finished file alone, so the failed write left no partial or temporary
    // file either.
    EXPECT_THAT(platform::ListFiles(platform::ParentFolder(path)), ElementsAre(ExtraiNomeArquivo(path)));

    // A new COO makes this a second coupon. Its cash entry then points at index 1, while the
    // payment has a single installment at index 0.
    coupon.GetDados().ulNumeroCOO = 125;
    coupon.GetPtrListaPagamento()
        ->GetAt(0)
        .GetPtrListaFormaPagamento()
        ->GetAt(1)
        .GetPtrListaIndiceParcela()
        ->GetAt(0)
        .SetIndiceParcela(1);
    Store(coupon);
    EXPECT_FALSE(Generate(generator, layout, Period()));
    EXPECT_EQ(LastMessage(), Msg::ParcelaDoPagamentoInexistente);
    EXPECT_EQ(platform::ReadFile(path), earlier);
}

}  // namespace
