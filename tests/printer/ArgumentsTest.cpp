// The exact arguments that reach each maker's library. The simulator parses them too, but a mistake that it shared with
// a driver would show only here.
#include <map>

#include "base/text/Texto.h"
#include "tests/printer/PrinterFixture.h"

namespace {

// For each step of the test below, the calls that it must make in this order, without the driver's prefix.
const std::map<std::string, std::map<std::string, Calls>> kExpected{
    {"Bematech",
     {
         {"open day", {"AberturaDoDia(1234,50|Dinheiro)"}},
         {"supply", {"Suprimento(0,05|Dinheiro)"}},
         {"withdrawal", {"Sangria(1000,00)"}},
         {"customer", {"AbreCupomMFD(529.982.247-25|Ana|Rua 1)"}},
         {"item", {"VendeItemDepartamento(42|Pão|01|1234,500|2,000|0|150|01|M )"}},
         {"weighed item", {"VendeItemDepartamento(42|Pão|FF|2,999|1,255|0|0|01|M )"}},
         {"service", {"VendeItemDepartamento(42|Pão|05|30,000|1,000|0|0|01|M )"}},
         {"item surcharge", {"AcrescimoDescontoItemMFD(002|A|$|0,70)"}},
         {"cancel item", {"CancelaItemGenerico(002)", "CancelaItemAnterior()"}},
         {"close with both",
          {"IniciaFechamentoCupomMFD(X|$|5,00|2,00)", "EfetuaFormaPagamentoMFD(Cartao|2000,00|3|)",
           "EfetuaFormaPagamentoMFD(Dinheiro|500,00|1|)", "TerminaFechamentoCupom(\033EOi\033F)"}},
         {"receipt", {"AbreComprovanteNaoFiscalVinculadoMFD(Cartao|2000,00|000005|||)"}},
         {"null customer", {"AbreCupomMFD(||)"}},
         {"close plain", {"IniciaFechamentoCupomMFD(D|$|0,00|0,00)"}},
         {"close with discount", {"IniciaFechamentoCupomMFD(D|$|0,00|2,00)"}},
         {"close with surcharge", {"IniciaFechamentoCupomMFD(A|$|5,00|0,00)"}},
         {"cheque", {"ImprimeCheque(001|1234,56|Loja|Itu|01/04/2026|Bom para)"}},
         {"rates", {"ProgramaAliquota(0850|#0)", "ProgramaAliquota(0200|#1)"}},
         {"reduction", {"ReducaoZ(10/03/2026|09:00:00)"}},
     }},
    {"Bematech0909",
     {
         {"open day", {"AberturaDoDia(1234,50|Dinheiro)"}},
         {"supply", {"Suprimento(0,05|Dinheiro)"}},
         {"withdrawal", {"Sangria(1000,00)"}},
         {"customer", {"AbreCupomCV0909(52998224725|Ana|Rua 1)"}},
         {"item", {"VendeItemCV0909(42 |Pão|T01|2,000|#3|1234,50|M |2|T)", "AcrescimoDescontoItemCV0909(001|D|$|150)"}},
         {"weighed item", {"VendeItemCV0909(42 |Pão|F1|1,255|#3|2,999|M |3|T)"}},
         {"service", {"VendeItemCV0909(42 |Pão|S01|1,000|#3|30,00|M |2|T)"}},
         {"item surcharge", {"AcrescimoDescontoItemCV0909(002|A|$|70)"}},
         {"cancel item", {"CancelaItemGenerico(002)", "CancelaItemAnterior()"}},
         {"close with both",
          {"IniciaFechamentoCupom(A|$|3,00)", "EfetuaFormaPagamento(Cartao|2000,00)",
           "EfetuaFormaPagamento(Dinheiro|500,00)", "TerminaFechamentoCupom(\033EOi\033F)"}},
         {"receipt", {"AbreComprovanteNaoFiscalVinculado(Cartao|2000,00|000005)"}},
         {"null customer", {"AbreCupomCV0909(||)"}},
         {"close plain", {"IniciaFechamentoCupom(D|$|0,00)"}},
         {"close with discount", {"IniciaFechamentoCupom(D|$|2,00)"}},
         {"close with surcharge", {"IniciaFechamentoCupom(A|$|5,00)"}},
         {"cheque", {"ImprimeCheque(001|1234,56|Loja|Itu|01/04/2026|Bom para)"}},
         {"rates", {"ProgramaAliquotaCV0909(0850|#0|05)", "ProgramaAliquotaCV0909(0200|#1|02)"}},
         {"reduction", {"ReducaoZ(10/03/2026|09:00:00)"}},
     }},
    {"Elgin",
     {
         {"open day", {"AberturaDoDia(1234,50|Dinheiro)"}},
         {"supply", {"Suprimento(0,05|Dinheiro)"}},
         {"withdrawal", {"Sangria(1000,00)"}},
         {"customer", {"AbreCupomMFD(529.982.247-25|Ana|Rua 1)"}},
         {"item", {"VendeItem(42|Pão (M)|01|I|2|#2|1234,50|$|1,50)"}},
         {"weighed item", {"VendeItem(42|Pão (M)|FF|F|1,255|#3|2,999|$|0,000)"}},
         {"service", {"VendeItem(42|Pão (M)|05|I|1|#2|30,00|$|0,00)"}},
         {"item surcharge", {}},
         {"cancel item", {"CancelaItemGenerico(002)", "CancelaItemAnterior()"}},
         {"close with both",
          {"IniciaFechamentoCupom(A|$|3,00)", "EfetuaFormaPagamento(Cartao|2000,00)",
           "EfetuaFormaPagamento(Dinheiro|500,00)", "TerminaFechamentoCupom(<b>Oi</b>)"}},
         {"receipt", {"AbreComprovanteNaoFiscalVinculadoMFD(Cartao|2000,00|5|||)"}},
         {"null customer", {"AbreCupomMFD(000.000.000-00||)"}},
         {"close plain", {"VerificaImpressoraLigada()", "EfetuaFormaPagamento(Dinheiro|20,00)"}},
         {"close with discount", {"IniciaFechamentoCupom(D|$|2,00)"}},
         {"close with surcharge", {"IniciaFechamentoCupom(A|$|5,00)"}},
         {"cheque", {"ImprimeCheque(001|1234,56|Loja|Itu|01/04/2026|Bom para)"}},
         {"rates", {"ProgramaAliquota(0850|#0)", "ProgramaAliquota(0200|#1)"}},
         {"reduction", {"ReducaoZ(10/03/2026|09:00:00)"}},
     }},
    {"Daruma",
     {
         {"open day", {"iLeituraX_ECF_Daruma()", "iSuprimento_ECF_Daruma(1234,50|Dinheiro)"}},
         {"supply", {"iSuprimento_ECF_Daruma(0,05|)"}},
         {"withdrawal", {"iSangria_ECF_Daruma(1000,00|)"}},
         {"customer", {"iCFAbrir_ECF_Daruma(529.982.247-25|Ana|Rua 1)"}},
         {"item", {"iCFVender_ECF_Daruma(01|2|1234,50|D$|1,50|42|M|Pão)"}},
         {"weighed item", {"iCFVender_ECF_Daruma(FF|1,255|2,999|D$|0,000|42|M|Pão)"}},
         {"service", {"iCFVender_ECF_Daruma(05|1|30,00|D$|0,00|42|M|Pão)"}},
         {"item surcharge", {"iCFLancarAcrescimoItem_ECF_Daruma(002|A$|0,70)"}},
         {"cancel item", {"iCFCancelarItem_ECF_Daruma(002)", "iCFCancelarUltimoItem_ECF_Daruma()"}},
         {"close with both",
          {"iCFTotalizarCupom_ECF_Daruma(A$|5,00)", "iCFTotalizarCupom_ECF_Daruma(D$|2,00)",
           "iCFEfetuarPagamentoFormatado_ECF_Daruma(Cartao|2000,00)",
           "iCFEfetuarPagamentoFormatado_ECF_Daruma(Dinheiro|500,00)", "iCFEncerrar_ECF_Daruma(0|<b>Oi</b>)"}},
         {"receipt", {"iCCDAbrir_ECF_Daruma(Cartao|01|000005|2000,00|||)"}},
         {"null customer", {"iCFAbrir_ECF_Daruma(000.000.000-00||)"}},
         {"close plain", {"iCFTotalizarCupom_ECF_Daruma(D$|0,00)"}},
         {"close with discount", {"iCFTotalizarCupom_ECF_Daruma(D$|2,00)"}},
         {"close with surcharge",
          {"iCFTotalizarCupom_ECF_Daruma(A$|5,00)", "iCFEfetuarPagamentoFormatado_ECF_Daruma(Dinheiro|20,00)"}},
         {"cheque", {"iImprimir_CHEQUE_Daruma(001|Itu|01042026|Loja|Bom para|1234,56)"}},
         {"rates", {"confCadastrar_ECF_Daruma(ALIQUOTA|0850|S0200||)"}},
         {"reduction", {"iReducaoZ_ECF_Daruma(100326|090000)"}},
     }},
    {"Epson",
     {
         {"open day", {"RelatorioFiscal_Abrir_Jornada()", "NaoFiscal_Fundo_Troco(123450|#2)"}},
         {"supply", {"NaoFiscal_Fundo_Troco(5|#2)"}},
         {"withdrawal", {"NaoFiscal_Sangria(100000|#2)"}},
         {"customer", {"Fiscal_Abrir_Cupom(529.982.247-25|Ana|Rua 1||#2)"}},
         {"item",
          {"Fiscal_Vender_Item_AD(42|Pão|2000|#3|M|123450|#2|Ta|#2|#1|#1)",
           "Fiscal_Desconto_Acrescimo_ItemEX(001|150|#2|#1|#0)"}},
         {"weighed item", {"Fiscal_Vender_Item_AD(42|Pão|1255|#3|M|2999|#3|FF|#2|#1|#1)"}},
         {"service", {"Fiscal_Vender_Item_AD(42|Pão|1000|#3|M|3000|#2|Se|#2|#1|#1)"}},
         {"item surcharge", {"Fiscal_Desconto_Acrescimo_ItemEX(002|70|#2|#0|#0)"}},
         {"cancel item",
          {"Fiscal_Cancelar_Item(002)", "Impressora_Avancar_Papel(#0)", "Fiscal_Cancelar_Ultimo_Item()"}},
         {"close with both",
          {"Fiscal_Desconto_Acrescimo_Subtotal(300|#2|#0|#0)", "Fiscal_Pagamento(Cartao|200000|#2||)",
           "Fiscal_Pagamento(Dinheiro|50000|#2||)", "Fiscal_Imprimir_MensagemEX(<AN>Oi<DT>)",
           "Fiscal_Fechar_Cupom(#1|#0)"}},
         {"receipt", {"NaoFiscal_Abrir_CCD(Cartao|200000|#2|1)"}},
         {"null customer", {"Fiscal_Abrir_Cupom(000.000.000-00||||#2)"}},
         {"close plain", {"Impressora_Avancar_Papel(#0)", "Fiscal_Pagamento(Dinheiro|2000|#2||)"}},
         {"close with discount", {"Fiscal_Desconto_Acrescimo_Subtotal(200|#2|#1|#0)"}},
         {"close with surcharge", {"Fiscal_Desconto_Acrescimo_Subtotal(500|#2|#0|#0)"}},
         {"cheque", {"Cheque_ImprimirEX(00|123456|#2|Loja|Itu|01042026|Bom para)"}},
         {"rates", {"Config_Aliquota(850|#0)", "Config_Aliquota(200|#1)"}},
         {"reduction", {"RelatorioFiscal_RZEX(#2)"}},
     }},
    {"Sweda",
     {
         {"open day", {"AberturaDoDia(1234,50|Dinheiro)"}},
         {"supply", {"Suprimento(0,05|Dinheiro)"}},
         {"withdrawal", {"Sangria(1000,00)"}},
         {"customer", {"AbreCupomMFD(529.982.247-25|Ana|Rua 1)"}},
         {"item", {"VendeItemDepartamento(42|Pão|01|1234500|2000|0|150|00|M)"}},
         {"weighed item", {"VendeItemDepartamento(42|Pão|FF|2999|1255|0|0|00|M)"}},
         {"service", {"VendeItemDepartamento(42|Pão|05|30000|1000|0|0|00|M)"}},
         {"item surcharge", {"AcrescimoDescontoItemMFD(002|A|$|0,70)"}},
         {"cancel item", {"CancelaItemGenerico(002)", "CancelaItemAnterior()"}},
         {"close with both",
          {"IniciaFechamentoCupomMFD(X|$|5,00|2,00)", "EfetuaFormaPagamentoMFD(Cartao|2000,00|3|)",
           "EfetuaFormaPagamentoMFD(Dinheiro|500,00|1|)", "TerminaFechamentoCupom(\020BOi\020N)"}},
         {"receipt", {"AbreComprovanteNaoFiscalVinculadoMFD(Cartao|2000,00|000005|||)"}},
         {"null customer", {"AbreCupomMFD(000.000.000-00||)"}},
         {"close plain", {"IniciaFechamentoCupomMFD(D|$|0,00|0,00)"}},
         {"close with discount", {"IniciaFechamentoCupomMFD(D|$|0,00|2,00)"}},
         {"close with surcharge", {"IniciaFechamentoCupomMFD(A|$|5,00|0,00)"}},
         {"cheque", {"ImprimeCheque(001|1234,56|Loja|Itu|01/04/2026|Bom para)"}},
         {"rates", {"ProgramaAliquota([06]0850|#0)", "ProgramaAliquota([07]0200|#1)"}},
         {"reduction", {"ReducaoZ(10/03/2026|09:00:00)"}},
     }},
};

// Walks one printer through a whole day and compares what reached the library after each step with
// the table above. The order matters: the coupon steps build on one another, the receipt needs the
// coupon that was just paid, and the reduction comes last.
TEST_P(EveryDriver, SendsMoneyInTheMakersForms) {
    // Other calls may come before and after, and between them those without arguments, which only ask.
    const auto step = [&](const std::string& name, bool succeeded) {
        // The printer call is an argument of step, so it has already run here and its calls wait
        // in the log. The log is emptied below, which leaves the next step only its own.
        EXPECT_EQ(CodeOf(succeeded), 0u) << name;
        const Calls& expected = kExpected.at(GetParam().name).at(name);
        Calls made;
        for (const std::string& logged : sim::ecf::TakeCalls()) {
            // The prefix is cut off by its length: EPSON_ goes from the front of an Epson call,
            // while Daruma's names carry their mark at the end and stay whole, as in the table.
            const std::string call = logged.substr(GetParam().prefix.size());
            // A call with arguments is kept even when it is not expected, so an extra one between
            // two expected calls breaks the match. A call such as CancelaItemAnterior() is kept
            // only where the table lists it.
            if (!call.ends_with("()") || std::ranges::count(expected, call) != 0)
                made.push_back(call);
        }
        // Joined by line breaks, the expected calls must be found as one unbroken run. An empty
        // list, as for Elgin's item surcharge, is found in anything.
        EXPECT_THAT(Junta(made, "\n"), testing::HasSubstr(Junta(expected, "\n"))) << name;
    };
    // Opens a coupon only if none is open: the first use takes the one that the null customer step
    // left open, the later ones open their own. The sale is 1 x 10,00 and 20,00 is paid, which
    // covers it with a surcharge of 5,00 too.
    const auto close = [&](const REG_PXPRINT_CUPOM_FISCAL& coupon) {
        return (printer_.ExisteCupomFiscalAberto() || printer_.AbrirCupom({})) &&
               printer_.VenderItem(Item(1_cy, 10_cy, "N")) &&
               printer_.FecharCupom(coupon, {Payment("Dinheiro", 20_cy)}, "");
    };
    // The next free codes: Convênio 09/09 numbers the rates of each tax apart.
    using Rates = REG_PXPRINT_LISTA_ALIQUOTAS;
    // The rates of 8,5 % and 2 % must arrive as 0850 and 0200. The last field tells the two taxes
    // apart: it becomes #0 or #1, but an S before 0200 for Daruma. The codes in the middle show
    // only in the calls of Bematech0909 and Sweda.
    const Rates rates = GetParam().model == Model::Bematech0909 ? Rates{{8.5_cy, "05", false}, {2_cy, "02", true}}
                                                                : Rates{{8.5_cy, "06", false}, {2_cy, "07", true}};
    // The day and the month differ, so a driver that swapped them would show: 20260401 must become
    // 01/04/2026, or 01042026 for Daruma and Epson. The order of the arguments also differs from
    // maker to maker, which is why each field has its own text.
    const REG_PXPRINT_DADOS_CHEQUE cheque{1234.56_cy, 20260401, "001", "Itu", "Loja", "Bom para"};
    WatchCalls();

    step("rates", printer_.ProgramaAliquotas(&rates));
    // Daruma and Epson have no single call for this: a report or the opening of the day goes
    // first, and the amount follows as a supply. Epson gets it in hundredths with the number of
    // decimals beside it, 123450 and #2.
    step("open day", printer_.AberturaDoDia(1234.5_cy, "Dinheiro"));
    // The amount is cut and not rounded: 0,0599 must arrive as 0,05, or as 5 hundredths for Epson,
    // and never as 0,06. Daruma gets no payment form here, though it does when the day is opened.
    step("supply", printer_.EfetuaSuprimento(0.0599_cy, "Dinheiro", "texto"));
    // A round thousand shows that no separator is put between the thousands: 1000,00.
    step("withdrawal", printer_.EfetuaSangria(1000_cy, "texto"));
    // Bematech0909 gets the customer's number as bare digits, 52998224725. The others get it with
    // its dots and dash.
    step("customer", printer_.AbrirCupom(
                         {.szCpfCnpjCliente = "529.982.247-25", .szNomeCliente = "Ana", .szEnderecoCliente = "Rua 1"}));
    // The discount of 1,50 travels inside the sale for Bematech, Elgin, Daruma and Sweda.
    // Bematech0909 and Epson need a second call that names the item, 001, with the discount as
    // 150. T18 is sent as the position of the rate, 01, which Epson writes as the letter a.
    step("item", printer_.VenderItem(Item(2_cy, 1234.5_cy, "T18", 1.5_cy)));
    // Three decimals in both the quantity and the price must survive. Elgin changes from a whole
    // quantity, I, to a fractional one, F, and Epson sends the price as 2999 with #3 in place of
    // #2. An item under F has no position, so it goes as FF, or F1 for Bematech0909.
    step("weighed item", printer_.VenderItem(Item(1.255_cy, 2.999_cy, "F")));
    // The service rate is in position 05 of the common list, or e for Epson, but is S01 for
    // Bematech0909, where services are counted from one again.
    step("service", printer_.VenderItem(Item(1_cy, 30_cy, "S5")));
    // Not every driver can do this, so the table is consulted only if the operation ran. Its
    // result has been handed to Ran, hence the plain true.
    if (Ran("AcrescimoDescontoItem", printer_.AcrescimoDescontoItem({2, 0.7_cy, true})))
        step("item surcharge", true);
    // Number 2 is cancelled by its number and 0 stands for the last item sold. Only the first item
    // is left for the closing: 2 x 1234,50 - 1,50 = 2467,50.
    step("cancel item", printer_.CancelarItem(2) && printer_.CancelarItem(0));
    // Bematech and Sweda take the surcharge and the discount together, and Daruma takes them in
    // two calls. The others get the difference, 5,00 - 2,00 = 3,00, as a surcharge. The total is
    // then 2470,50, which the payments of 2500,00 cover. The bold tags must reach each printer in
    // its own form.
    step("close with both",
         printer_.FecharCupom({.vAcrescimo = 5_cy, .vDesconto = 2_cy},
                              {Payment("Cartao", 2000_cy, 3), Payment("Dinheiro", 500_cy)}, "<b>Oi</b>"));
    // The form and the amount repeat a payment of the coupon just closed. The 5 is filled up to
    // 000005 except for Elgin, and Epson is not given it. The receipt is closed within the step
    // because a new coupon follows.
    step("receipt", printer_.AbrirComprovanteNaoFiscalVinculado(Receipt("Cartao", 2000_cy, 5), "") &&
                        printer_.FecharComprovanteNaoFiscalVinculado({}, ""));
    // A number of zeros stands for no customer: both Bematech drivers send an empty text, the
    // others the zeros. The coupon stays open for the next step.
    step("null customer", printer_.AbrirCupom({.szCpfCnpjCliente = "000.000.000-00"}));
    // With nothing to add or take off, Elgin and Epson go straight to the payment. Their lists
    // start with a call without arguments so that an adjustment of zero in between would break the
    // run. The others send the zero.
    step("close plain", close({}));
    step("close with discount", close({.vDesconto = 2_cy}));
    // Daruma's list includes the payment, which shows that no discount of zero is sent between the
    // surcharge and it.
    step("close with surcharge", close({.vAcrescimo = 5_cy}));
    step("cheque", printer_.ImprimeCheque(&cheque));
    // The time is a number without its leading zero, 90000, and must be filled up to 09:00:00 or
    // 090000. Epson is sent neither the day nor the time.
    step("reduction", printer_.ReducaoZ(CCFDataEx(20260310, 90000)));
}

// Cut to the printer's four digits, 100 % would be programmed as 10 % and -5 % as 5 %. The good rate before the bad
// one is not programmed either.
TEST_P(EveryDriver, RefusesARateOutsideFourDigitsBeforeProgrammingAny) {
    // Besides the two rates with a digit too many, a negative one is tried. The sound 8,5 % comes
    // first in each list, so a driver that checked each rate only as it sent it would be caught.
    for (const CURRENCY rate : {100_cy, 150_cy, -5_cy}) {
        const REG_PXPRINT_LISTA_ALIQUOTAS rates{{8.5_cy, "06", false}, {rate, "07", false}};
        WatchCalls();
        EXPECT_EQ(CodeOf(printer_.ProgramaAliquotas(&rates)), 57u) << rate;
        // Both spellings are needed: Daruma's function is a general one that names the rate only
        // in its argument, ALIQUOTA, while the others have Aliquota in the function's name.
        for (const std::string& call : sim::ecf::TakeCalls())
            EXPECT_THAT(call, testing::Not(testing::ContainsRegex("Aliquota|ALIQUOTA"))) << rate;
    }
    // Convênio 09/09 numbers the rates of each tax apart.
    using Rates = REG_PXPRINT_LISTA_ALIQUOTAS;
    // The highest rate that fits: 99,99 % fills the four digits as 9999 and must be accepted.
    const Rates highest = GetParam().model == Model::Bematech0909 ? Rates{{99.99_cy, "05", false}}
                                                                  : Rates{{99.99_cy, "06", false}};
    EXPECT_EQ(CodeOf(printer_.ProgramaAliquotas(&highest)), 0u);
}

}  // namespace

// The cashier (1), the coupon and RVM screens and a stand-alone invoice reach the printer as a plain sale.
TEST(CouponOrigin, OnlyTheDocumentsThatACouponComesFromPassAsThemselves) {
    using enum OrigemCupomImpressora;
    // The keys are single bits except for 0 and 6. The last is 2 and 4 at once, and must count as
    // a plain sale: the value is compared whole, not bit by bit.
    const std::map<uint8_t, OrigemCupomImpressora> expected{{0, Venda},   {1, Venda},  {2, PreVenda}, {4, DAV},
                                                            {8, Venda},   {16, DAVOS}, {32, Venda},   {64, NotaManual},
                                                            {128, Venda}, {6, Venda}};
    // Without the cast a uint8_t would be printed as a character.
    for (const auto& [tipo, origem] : expected)
        EXPECT_EQ(OrigemImpressora(tipo), origem) << int(tipo);
}
