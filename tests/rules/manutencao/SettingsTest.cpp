/*
 * Checks the rules that guard settings records (company, branch, discount limit, export layout,
 * daily summary) and the rules that show and store keyboard shortcuts. The settings tests build a
 * record, then hand ExpectOutcomes a table of changes, each paired with the refusal that the check
 * must give for it. The shortcut tests follow a key and its modifiers into the text of a caption,
 * and an edited table through saving into a screen that loads it.
 */
#include <gtest/gtest.h>

#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/mestre/CFDadosMestreFilial.h"
#include "data/records/mestre/CFDadosParametrosIntegracaoZafirela.h"
#include "rules/CFRotinasAuxiliares.h"
#include "rules/atalhos/CFControleComandosBase.h"
#include "rules/atalhos/CFTrataDadosAtalho.h"
#include "rules/configuracao/CFTrataDadosExportacao.h"
#include "rules/configuracao/CFTrataDadosMapaResumo.h"
#include "rules/configuracao/CFTrataDadosMestre.h"
#include "rules/configuracao/CFTrataDadosMestreFilial.h"
#include "tests/rules/Refusal.h"
#include "tests/support/FakeClock.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/data/Documents.h"

namespace {

// Each case changes a record that is in order.
template <class Data>
using Cases = std::vector<std::pair<std::function<void(Data&)>, Refusal>>;

// Data is deduced from the good record alone: type_identity_t keeps the cases out of deduction,
// since a braced list of lambdas could not be matched to a type. Checked is a parameter of its
// own, so the check may take a pointer that a Data pointer converts to, such as one to a base
// class or to const.
template <class Rules, class Data, class Checked>
void ExpectOutcomes(bool (Rules::*check)(Checked*), const Data& good, const std::type_identity_t<Cases<Data>>& cases) {
    Rules rules;
    // A failed ASSERT returns from this helper only; the test that called it carries on with its
    // next statement.
    ASSERT_EQ(rules.Inicializa(DemoShop::Identity()), S_OK);
    for (const auto& c : cases) {
        // Each case starts from a fresh copy, so changes never add up from one case to the next.
        // The rules object is shared, so a check must not depend on what an earlier case left in
        // it.
        Data data = good;
        c.first(data);
        // The loop variable is a reference into the vector, so the pointer difference is the
        // case's position in the table, counted from 0.
        EXPECT_EQ(RefusalOf(rules, (rules.*check)(&data)), c.second) << "case " << &c - cases.data();
    }
}

// The base record has summer time, the scale bar code and the automatic update switched on,
// because their details are tested against the switches. The first case proves that this record
// passes as it stands; without it, a refusal further down could come from the base record and not
// from the change.
TEST(Settings, OfTheCompany) {
    DemoShop shop;
    // 99.99 passes as a percentage and 100 is refused with 115, so a full discount lies outside
    // the range.
    auto good = Make<CCFDadosMestre>({.vLimiteDesconto = 99.99_cy});
    good.SetTipoLimiteDesconto(TipoLimiteDesconto::Percentual);
    // Dates are numbers in year, month, day order, so 20261018 to 20270221 is a period that runs
    // over the end of the year. An end equal to the start is refused with 112, and dates left
    // behind with the switch off are refused with 113.
    good.SetAdereHorarioVerao(1), good.SetDataInicioHorarioVerao(20261018), good.SetDataTerminoHorarioVerao(20270221);
    good.SetPonteiroCondPagtoCancelamentoPV(shop.Condition()),
        good.SetPonteiroFormaPagtoCancelamentoPV(shop.PaymentForm());
    // The decimals may fill the whole information part: 6 decimals out of 6 digits pass, while 7
    // out of 6 are refused with 496.
    good.SetUtilizaBalanca(1), good.SetQtdCodProdCodigoBarras(4), good.SetQtdInformacaoCodigoBarras(6),
        good.SetQtdDecimaisCodigoBarras(6);
    good.SetHabilitaAtualizacaoAutomaticaTalvo(1), good.SetMinutosEntreAtualizaAutomaticaTalvo(30),
        good.SetFlagAtualizacaoAutomaticaTalvo(1);
    ExpectOutcomes(
        &CCFTrataDadosMestre::VerificaDadosMestre, good,
        {
            {[](auto&) {}, kAccepted},
            {[](auto& m) { m.SetDataInicioHorarioVerao(0); }, {110, 1}},
            {[](auto& m) { m.SetDataTerminoHorarioVerao(0); }, {111, 2}},
            {[](auto& m) { m.SetDataTerminoHorarioVerao(20261018); }, {112, 1}},
            {[](auto& m) { m.SetAdereHorarioVerao(0); }, {113, 1}},
            {[](auto& m) { m.SetTipoLimiteDesconto(0); }, {114, 3}},
            {[](auto& m) { m.SetLimiteDesconto(100_cy); }, {115, 4}},
            {[](auto& m) { m.SetPreVendaAvisarSaldoNegativo(2); }, {16, 0}},
            {[](auto& m) { m.SetPonteiroCondPagtoCancelamentoPV(99); }, {211, 9}},
            {[&](auto& m) { m.SetPonteiroCondPagtoCancelamentoPV(shop.Condition(demo::kTwoInstalments)); }, {288, 9}},
            {[](auto& m) { m.SetPonteiroFormaPagtoCancelamentoPV(99); }, {213, 10}},
            {[&](auto& m) { m.SetPonteiroFormaPagtoCancelamentoPV(shop.PaymentForm(demo::kCheque)); }, {289, 10}},
            {[](auto& m) { m.SetQtdCodProdCodigoBarras(0); }, {494, 11}},
            {[](auto& m) { m.SetQtdInformacaoCodigoBarras(0); }, {495, 12}},
            {[](auto& m) { m.SetQtdDecimaisCodigoBarras(7); }, {496, 13}},
            {[](auto& m) { m.SetMinutosEntreAtualizaAutomaticaTalvo(0); }, {633, 14}},
            {[](auto& m) { m.SetFlagAtualizacaoAutomaticaTalvo(0); }, {634, 15}},
        });

    CCFTrataDadosMestre rules;
    rules.SetConexoes(&shop.Server());
    // Unlike summer time, whose leftover dates are refused, the automatic update has its details
    // cleared when it is off. The check therefore writes to the caller's record: the sum below
    // falls from 30 + 1 to 0.
    good.SetHabilitaAtualizacaoAutomaticaTalvo(0);
    EXPECT_TRUE(rules.VerificaDadosMestre(&good));
    EXPECT_EQ(good.GetMinutosEntreAtualizaAutomaticaTalvo() + good.GetFlagAtualizacaoAutomaticaTalvo(), 0u);

    // A record with no folder is refused with 750, and a path that goes on to a file name with
    // 748; the folder itself passes.
    ExpectOutcomes(&CCFTrataDadosMestre::VerificaDadosIntegracaoZafirela, CCFDadosParametrosIntegracaoZafirela(),
                   {
                       {[](auto&) {}, {750, 16}},
                       {[&](auto& p) { p.SetDiretorioGravacao(shop.Folder() + "CFVERSAO.DAT"); }, {748, 16}},
                       {[&](auto& p) { p.SetDiretorioGravacao(shop.Folder()); }, kAccepted},
                   });
}

// A branch may hold its own price tables, payment terms and discount limit only with the matching
// switch on. A service price table alone gives 117, and the same table with
// SetUtilizaTabPrecoDiferenciada(1) is accepted. The limit is tested in two stages: 1.00 without
// its switch gives 120, while 100 with the switch on gets as far as the percentage range and gives
// 115.
TEST(Settings, OfABranchAndItsUsersLimits) {
    CCFDadosMestreFilial good;
    good.SetPonteiroFilial(1);
    good.SetTipoLimiteDesconto(TipoLimiteDesconto::Percentual);
    ExpectOutcomes(
        &CCFTrataDadosMestreFilial::VerificaDadosMestreFilial, good,
        {
            {[](auto& f) { f.SetPonteiroFilial(0); }, {102, 1}},
            {[](auto& f) { f.SetCupomFiscalHabilitarAtualizacaoDados(1); }, {635, 9}},
            {[](auto& f) { f.SetCupomFiscalMinutosAtualizacaoDados(5); }, {636, 8}},
            {[](auto& f) { f.SetTipoLimiteDesconto(3); }, {114, 6}},
            {[](auto& f) { f.SetPonteiroTabPrecoProduto(1); }, {116, 2}},
            {[](auto& f) { f.SetPonteiroTabPrecoServico(1); }, {117, 3}},
            {[](auto& f) { f.SetPonteiroTabPrecoServico(1), f.SetUtilizaTabPrecoDiferenciada(1); }, kAccepted},
            {[](auto& f) { f.SetPonteiroCondicaoPagto(1); }, {118, 4}},
            {[](auto& f) { f.SetPonteiroFormaPagto(1); }, {119, 5}},
            {[](auto& f) { f.GetDados().vLimiteDesconto = 1_cy; }, {120, 7}},
            {[](auto& f) { f.GetDados().vLimiteDesconto = 100_cy, f.SetUtilizaDescontoDiferenciado(1); }, {115, 7}},
        });
    // The same 100 is accepted as an amount and refused as a percentage, so the upper bound
    // belongs to the percentage type and not to the number.
    ExpectOutcomes(&CCFTrataDadosMestreFilial::VerificaDadosLimiteDesconto,
                   Make<CCFDadosLimiteDesconto>({100_cy, 1, TipoLimiteDesconto::Valor}),
                   {
                       {[](auto&) {}, kAccepted},
                       {[](auto& l) { l.SetPonteiroUsuario(0); }, {717, 10}},
                       {[](auto& l) { l.SetTipoLimiteDesconto(TipoLimiteDesconto::Percentual); }, {115, 7}},
                       {[](auto& l) { l.SetTipoLimiteDesconto(0); }, {114, 6}},
                   });
}

// Returns the record held inside the layout, not a copy, so an assignment through it changes the
// layout under test. The index must name a field that the layout already has.
_REG_CF_EXPORTACAO_CAMPOPS& Campo(CCFDadosExportacao& layout, int index) {
    return layout.GetPtrListaCampo()->GetAt(index).GetDados();
}

// Builds a date field whose text contains the given separator. With '-' the day 10 March 2026
// takes the form 10-03-2026, which is 2 + 1 + 2 + 1 + 4 = 10 characters, the width that the case
// without a layout separator passes in.
CCFDadosExportacaoCampo DataPIS(char separator, uint16_t width = 0) {
    return Make<CCFDadosExportacaoCampo>({.ulCampo = CampoExportacaoProduto::InicioVigenciaPIS,
                                          .usTamanho = width,
                                          .ucFormatoDataHora = FormatoDataHoraExportacao::DDMMAAAA,
                                          .cSeparadorDataHora = separator});
}

TEST(Settings, OfAnExportLayout) {
    using Rules = CCFTrataDadosExportacao;
    // Field 0 has a width of 20 and field 1 has none, so this layout depends on its separator:
    // taking it away gives 641. Once the other fields also have widths (6 and 10), a layout with
    // no separator is accepted. Field 1 is also the one that the comma cases alter.
    auto good = Make<CCFDadosExportacao>({.cSeparador = ';', .szCodigo = "BAL", .szNome = "Balança"});
    good.AdicionaCategoria({});
    good.AdicionaCampo(Make<CCFDadosExportacaoCampo>({CampoExportacaoProduto::NomeProduto, 20}));
    good.AdicionaCampo(Make<CCFDadosExportacaoCampo>({CampoExportacaoProduto::DescontoSugerido}));
    // The category is required only for some kinds of export: without one this layout gives 639,
    // yet it passes as TipoExportacao::Cupons. For the comma, the flag alone does no harm, because
    // a number without decimals prints none; with 2 decimals it clashes with a ',' separator, but
    // not with ';'.
    ExpectOutcomes(
        &Rules::ValidarGravacao, good,
        {
            {[](auto& e) { e.SetCodigo(" "); }, {637, 0}},
            {[](auto& e) { e.SetNome(" "); }, {640, 3}},
            {[](auto& e) { e.RemoveTodosCategoria(); }, {639, 2}},
            {[](auto& e) { e.RemoveTodosCategoria(), e.SetTipoExportacao(TipoExportacao::Cupons); }, kAccepted},
            {[](auto& e) { e.RemoveTodosCampo(); }, {638, 1}},
            {[](auto& e) { e.SetSeparador(0); }, {641, 5}},
            // A separator that a field's own piece may hold would split that field in every line.
            {[](auto& e) { e.SetSeparador(','); }, kAccepted},
            {[](auto& e) { e.SetSeparador(','), Campo(e, 1).ucVirgula = 1; }, kAccepted},
            {[](auto& e) { e.SetSeparador(','), Campo(e, 1).ucVirgula = 1, Campo(e, 1).usDecimais = 2; }, {645, 1}},
            {[](auto& e) { Campo(e, 1).ucVirgula = 1, Campo(e, 1).usDecimais = 2; }, kAccepted},
            {[](auto& e) { e.SetSeparador('-'), e.AdicionaCampo(DataPIS('-')); }, {645, 1}},
            {[](auto& e) { e.SetSeparador(' '), e.AdicionaCampo(DataPIS(' ')); }, {645, 1}},
            {[](auto& e) { e.SetSeparador('-'), e.AdicionaCampo(DataPIS('/')); }, kAccepted},
            {[](auto& e) { e.SetSeparador(0), Campo(e, 1).usTamanho = 6, e.AdicionaCampo(DataPIS('-', 10)); },
             kAccepted},
        });

    // Both lists are reused in the second round, so the comparisons also show that GetListasCampos
    // replaces what they held instead of adding to it.
    CCFArray<CCFDadosExportacaoCampo> available, chosen;
    for (const auto& [coupon, count] : {std::pair{true, 66}, {false, 34}}) {
        Rules::GetListasCampos(&good, &available, &chosen, coupon);
        EXPECT_TRUE(chosen == good.GetRefListaCampo());
        ASSERT_EQ(available.GetSize(), count);
        EXPECT_EQ(available[1].GetCampo(), 2u);
    }
    EXPECT_EQ(Rules::GetNomeCampo(CampoExportacaoCupom::NumeroCOO), "Número COO");
    EXPECT_EQ(Rules::GetTipoCampo(CampoExportacaoCupom::HoraEmissao), TipoCampoExportacao::Hora);
    EXPECT_EQ(Rules::GetNomeCampo(CampoExportacaoProduto::CamposProduto{36}), "");
}

TEST(DailySummaries, NeedTheirCountersAndAreOnePerPrinterAndDay) {
    // Declared before the shop, so the clock exists while the shop is built and is destroyed after
    // it.
    FakeClock clock;
    DemoShop shop;
    CCFDadosMapaResumo stored = DailySummary({.branch = shop.Branch(), .printer = shop.Printer()}, 1);
    uint64_t key = 0;
    // The summary must be stored before the cases run, so that there is one to collide with. Its
    // key then goes into the record, which makes the accepted cases edits of the stored summary.
    // With key 0 the same printer and day count as a second summary and give 362, while 20260309
    // is free and passes.
    ASSERT_EQ(shop.Server().GravaMapaResumo(0, &stored, &key), S_OK);
    stored.SetChaveCompostaMapaResumo(key);
    // The first counter may reach 100 but not 101. From 999'990 to 5 is accepted as a counter that
    // started again, whereas 5 to 999'990 is refused although the numbers rise, so a plain
    // "initial <= final" test would get both wrong.
    ExpectOutcomes(&CCFTrataDadosMapaResumo::ValidarGravacao, stored,
                   {
                       {[](auto& m) { m.SetCOOInicial(100); }, kAccepted},
                       {[](auto& m) { m.SetPonteiroFilial(0); }, {102, 1}},
                       {[](auto& m) { m.SetPonteiroECF(0); }, {208, 2}},
                       {[](auto& m) { m.SetDataMovimentacao(0); }, {294, 6}},
                       {[](auto& m) { m.SetCOOReducaoZ(0); }, {291, 3}},
                       {[](auto& m) { m.SetCOOInicial(0); }, {292, 4}},
                       {[](auto& m) { m.SetCOOFinal(0); }, {293, 5}},
                       {[](auto& m) { m.SetCOOInicial(101); }, {290, 0}},
                       {[](auto& m) { m.SetCOOInicial(999'990), m.SetCOOFinal(5); }, kAccepted},
                       {[](auto& m) { m.SetCOOInicial(5), m.SetCOOFinal(999'990); }, {290, 0}},
                       {[](auto& m) { m.SetDataEmissao(0); }, {192, 7}},
                       {[](auto& m) { m.SetChaveCompostaMapaResumo(0); }, {362, 6}},
                       {[](auto& m) { m.SetChaveCompostaMapaResumo(0), m.SetDataMovimentacao(20260309); }, kAccepted},
                   });
}

// Modifiers are bits joined with |, so the order in which a row names them is lost; the text has
// to put them in the fixed order Ctrl, Shift, Alt by itself.
TEST(Shortcuts, ReadCtrlShiftAltThenTheKey) {
    using namespace ModificadorAtalho;
    for (const auto& [key, modifiers, text] : std::vector<std::tuple<uint8_t, uint8_t, std::string>>{
             {TeclaAtalho::F5, Shift | Ctrl, "Ctrl+Shift+F5"},
             {TeclaAtalho::F12, Alt | Shift | Ctrl, "Ctrl+Shift+Alt+F12"},
             {TeclaAtalho::Numpad0 + 3, Alt, "Alt+"},
             {'Q', Ctrl, "Ctrl+Q"},
             {'7', Nenhum, "7"},
             {TeclaAtalho::Nenhuma, Nenhum, ""}}) {
        CCFDadosAtalho shortcut;
        shortcut.SetTecla(key);
        shortcut.SetModificador(modifiers);
        shortcut.SetMostraAtalho(1);
        EXPECT_EQ(CCFRotinasAuxiliares::AtalhoToString(&shortcut), text);
        std::string caption = "Gravar";
        CCFControleComandosBase::SetStringAtalho(&caption, &shortcut);
        // For 'Q' with Ctrl the caption becomes "Gravar (Ctrl+Q)". A shortcut that yields no text
        // must not leave a pair of empty brackets behind.
        EXPECT_EQ(caption, text.empty() ? "Gravar" : "Gravar (" + text + ")");
        // The key is still set here; the display flag alone must keep it out of the caption. The
        // caption is reset first because SetStringAtalho edits the string in place.
        shortcut.SetMostraAtalho(0);
        caption = "Gravar";
        CCFControleComandosBase::SetStringAtalho(&caption, &shortcut);
        EXPECT_EQ(caption, "Gravar");
    }
    std::string caption = "Gravar";
    // Removing is harmless on a caption that never had a shortcut added.
    CCFControleComandosBase::RemoveStringAtalho(&caption);
    EXPECT_EQ(caption, "Gravar");
}

TEST(Shortcuts, AnEditedTableReachesTheScreensCaptions) {
    // The smallest screen that can be created: it inherits the constructors and handles no key, as
    // this test needs only the loading of shortcuts and the captions.
    struct Screen : CCFControleComandosBase {
        using CCFControleComandosBase::CCFControleComandosBase;
        bool TrataTecla(uint32_t, uint8_t) override { return false; }
    };
    constexpr uint32_t kManualSaleClosing = 19;
    TestCompany company;
    CCFTrataDadosAtalho table;
    table.SetConexoes(&company.Server());
    ASSERT_EQ(table.CarregarTabelaAtalhos(), S_OK);
    // A screen without a list gives a null pointer, so a caller must know the screen or test the
    // result before using it.
    EXPECT_EQ(table.GetAtalhosTela(17), nullptr);
    // A reference into the table itself: the edits below are what GravarTabelaAtalhos saves, with
    // no step to hand them back.
    CCFArray<CCFDadosAtalho>& edited = *table.GetAtalhosTela(kManualSaleClosing);
    edited[0].SetTecla(TeclaAtalho::Nenhuma);
    edited[1].SetModificador(ModificadorAtalho::Ctrl);
    ASSERT_EQ(table.GravarTabelaAtalhos(), S_OK);

    // The screen is created after the save and loads through the server, so it sees the edits only
    // if they were really stored.
    Screen screen(kManualSaleClosing);
    screen.SetConexoes(&company.Server());
    ASSERT_EQ(screen.CarregaAtalhos(), S_OK);
    std::vector<std::string> captions;
    for (const CCFDadosAtalho& shortcut : screen.GetAtalhos()) {
        std::string caption = CCFRotinasAuxiliares::GetDescricaoComando(shortcut.GetComando());
        const std::string bare = caption;
        Screen::SetStringAtalho(&caption, &shortcut);
        captions.push_back(caption);
        Screen::RemoveStringAtalho(&caption);
        EXPECT_EQ(caption, bare);
    }
    // One caption remains of the two edited shortcuts: the one whose key was removed does not
    // reach the screen, and the other shows its new Ctrl.
    EXPECT_EQ(captions, (std::vector<std::string>{"Efetuar (Ctrl+F9)"}));

    // A copy edits lists of its own: what it changes never reaches the table that it was made from.
    CCFTrataDadosAtalho copy = table;
    (*copy.GetAtalhosTela(kManualSaleClosing))[0].SetTecla(TeclaAtalho::F1);
    EXPECT_EQ((*table.GetAtalhosTela(kManualSaleClosing))[0].GetTecla(), TeclaAtalho::Nenhuma);

    // The connection can be changed after loading. A save through the replica must report failure
    // 507 and not pass as done.
    table.SetConexoes(&company.Replica());
    EXPECT_EQ(table.GravarTabelaAtalhos(), Falha(507));
}

}  // namespace
