/*
 * Stores a small, fixed day of documents through the server's facade and reads back the report
 * files made from them. Building a ReportShop creates the registers in till; StoreDay must run
 * afterwards, since its documents refer to those registers by position. The amounts, times and
 * numbers chosen here reappear in the expected texts of the report tests, so changing one means
 * changing those texts as well.
 */
#pragma once

#include <gtest/gtest.h>

#include "data/records/cupom/CFDadosCupomMovimentoCaixa.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "data/records/mestre/CFDadosTrocaOperador.h"
#include "data/records/relatorios/CFDadosFiltroRel.h"
#include "platform/FileSystem.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TestRoot.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/data/Documents.h"

// The demo shop with a day of sales on the server: a coupon paid in cash, one paid by cheque, card and cash, their
// daily summary, an opening and a withdrawal, an operator change and two entries of the printer's log.
struct ReportShop : DemoShop {
    explicit ReportShop(Host host = Host::InProcess) : DemoShop(host) {}

    // Returns void because the ASSERT macros need it. The first store that fails ends the function
    // and leaves the later documents out.
    void StoreDay() {
        CCFArray<CCFDadosCupom> coupons{CashCoupon(till, 1), FullCoupon(till, 2)};
        ASSERT_EQ(Server().GravaListaCupomFiscal(&coupons), S_OK);
        CCFArray<CCFDadosMapaResumo> summaries{DailySummary(till, 1)};
        ASSERT_EQ(Server().GravaListaMapaResumo(&summaries), S_OK);
        // The reports list the 100.00 as the opening of the day and the 30.00 as the withdrawal,
        // told apart by the last value of each entry.
        CCFArray<CCFDadosCupomMovimentoCaixa> movements{
            Make<CCFDadosCupomMovimentoCaixa>({100_cy, till.printer, till.day, 4}),
            Make<CCFDadosCupomMovimentoCaixa>({30_cy, till.printer, till.day, 1})};
        ASSERT_EQ(Server().GravaListaMovimentoCaixa(&movements), S_OK);

        // Times are decimal digits of hour, minute and second: 120000 prints as 12:00:00. Both
        // operators are user 1, so the report shows the same name twice.
        CCFDadosTrocaOperador change = Make<CCFDadosTrocaOperador>({.vGrandeTotal = 1234.5_cy,
                                                                    .ulNumeroCOO = 2,
                                                                    .ulPonteiroECF = till.printer,
                                                                    .ulPonteiroUsuarioAnterior = 1,
                                                                    .ulPonteiroUsuarioAtual = 1,
                                                                    .ulDataTroca = till.day,
                                                                    .ulHoraTroca = 120000});
        // The payments are added before the array is built from change. They print as two rows
        // under one operator change, 16.00 in cash and 4.00 by card.
        change.AdicionaFormaPagto(
            Make<CCFDadosTrocaOperadorPagto>({.vValor = 16_cy, .ulPonteiroFormaPagto = till.cashForm}));
        change.AdicionaFormaPagto(
            Make<CCFDadosTrocaOperadorPagto>({.vValor = 4_cy, .ulPonteiroFormaPagto = till.cardForm}));
        CCFArray<CCFDadosTrocaOperador> changes{change};
        ASSERT_EQ(Server().GravaListaTrocaOperador(&changes), S_OK);

        // The two entries differ in operation, coupon number, total and second: entry 1 has
        // 1001.00 at 09:00:01, entry 2 has 1002.00 at 09:00:02.
        for (const auto& [coo, operation] : {std::pair{1u, uint16_t{1}}, std::pair{2u, uint16_t{2}}}) {
            auto entry = Make<CCFDadosControleEmissorECF>({.vGrandeTotal = 1000_cy + coo * 1_cy,
                                                           .ulPonteiroECF = till.printer,
                                                           .ulNumeroCOO = coo,
                                                           .ulDataMovimentacao = till.day,
                                                           .ulDataRegistro = till.day,
                                                           .ulHoraRegistro = 90000 + coo,
                                                           .usTipoOperacao = operation});
            // The serial goes both into the record and into the call that stores it, and the two
            // must name the same printer.
            entry.SetNumeroSerial(demo::kPrinter.serial);
            ASSERT_EQ(Server().GravaControleECF(demo::kPrinter.serial, &entry), S_OK);
        }
    }

    // Built after the DemoShop base, whose functions create the records. Braced initialisers run
    // from left to right, so the registers are created in the order written. The day is not set
    // here and comes from Till itself.
    Till till{.branch = Branch(),
              .printer = Printer(),
              .products = {Item(demo::kRice), Item(demo::kShirtMediumWhite)},
              .seller = Seller(),
              .condition = Condition(),
              .cashForm = PaymentForm(),
              .chequeForm = PaymentForm(demo::kCheque),
              .cardForm = PaymentForm(demo::kCreditCard)};
};

// The report that the generator wrote, or "" when it wrote none.
inline std::string Written(std::string_view file) {
    const std::string path = TestPath(file);
    // Checks for the file first, so that a report that wrote nothing compares as an empty text
    // instead of failing on the read.
    return platform::FileExists(path) ? platform::ReadFile(path) : std::string();
}
