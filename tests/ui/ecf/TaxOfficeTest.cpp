/*
 * Closes one day on the till, lets the synchronisation carry its reduction to the simulated tax
 * office, then sends December's stock from the server once January has begun.
 */
#include "data/records/integracao/CFDadosRetornoFisco.h"
#include "data/records/mestre/TransferenciaArquivos.h"
#include "sim/demo/TaxOffice.h"
#include "sim/fisco/TaxOffice.h"
#include "tests/ui/ecf/TillFixture.h"
#include "ui/sale/util/CFControleSincronizacao.h"

namespace {

TEST_F(Till, ItsReductionAndLastMonthsStockReachTheTaxOffice) {
    sim::demo::SetUpTaxOffice(shop.Identity());
    Reload();
    // The close adds one to this 9, so the day's reduction is number 10, the one sent and read
    // back below.
    Change([](State& s) { s.counters.crz = 9; });
    OpenDay();
    CloseDay();
    CCFControleSincronizacao synchronisation;
    ASSERT_EQ(synchronisation.Inicializa(shop.Identity()), S_OK);
    ASSERT_EQ(synchronisation.TransferirArquivosFISCO(), S_OK);
    std::string folder;
    CCFArray<std::string> waiting;
    ASSERT_EQ(shop.Replica().BuscaListaArquivosRDZFISCO(SituacaoArquivoRDZ::Gerado, &folder, &waiting), S_OK);
    EXPECT_TRUE(waiting.IsEmpty());

    CCFDadosRetornoFisco answer;
    ASSERT_EQ(shop.Server().EnviarArquivosXMLReducaoZ(serial, 10, &answer), S_OK);
    // The replica gets a deliberately different 99, so the 10 read afterwards can only have come
    // from the transfer.
    shop.Replica().AtualizaCRZEnvioFisco(serial, 99, true);
    ASSERT_EQ(synchronisation.TransferirCRZEnvioFISCO(serial), S_OK);
    uint32_t sent = 0;
    shop.Replica().LeCRZEnvioFisco(serial, &sent);
    EXPECT_EQ(sent, 10u);

    clock.Set({2027, 1, 2, 8, 0, 0});
    OpenDay();
    ASSERT_EQ(shop.Server().EnviarArquivosXMLEstoque(shop.Branch(), kToday, &answer), S_OK);
    EXPECT_THAT(sim::fisco::Accepted().front(), HasSubstr("ReducaoZ " + serial));
    EXPECT_THAT(sim::fisco::Accepted().back(), HasSubstr("2026-12-01"));
}

}  // namespace
