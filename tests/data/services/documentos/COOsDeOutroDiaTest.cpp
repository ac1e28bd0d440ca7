#include "base/text/Mensagens.h"
#include "data/services/MsgServicos.h"
#include "data/services/cupom/IndiceCOOs.h"
#include "tests/data/services/documentos/DocumentsFixture.h"

namespace {

// The server has the printer from COO 1000 on. A COO below it on a later day is new to the server and is taken, but it
// is no sign that the counter came round: the printer's COOs of the days before are still refused on any other day.
// Only a printer that went half a round further and came back gives its old COOs again.
TEST_F(Documents, ACOOBelowTheOthersOnALaterDayIsNoTurnOfTheCounter) {
    ASSERT_OK(Store(server, CashCoupon(On(20260310), 1000)));
    ASSERT_OK(Store(server, CashCoupon(On(20260310), 1001)));
    ASSERT_OK(Store(server, CashCoupon(On(20260312), 3)));
    for (const uint32_t day : {20260313u, 20260401u, 20260309u}) {
        EXPECT_EQ(Store(server, CashCoupon(On(day), 1000)), Falha(Msg::COOGravadoEmOutroDia)) << day;
        EXPECT_EQ(Store(server, CashCoupon(On(day), 1001)), Falha(Msg::COOGravadoEmOutroDia)) << day;
    }
    // The counter's last COO alone, as a clone may give it, is no turn either.
    ASSERT_OK(Store(server, CashCoupon(On(20260314), IndiceCOOs::kUltimoCOO)));
    EXPECT_EQ(Store(server, CashCoupon(On(20260315), 1000)), Falha(Msg::COOGravadoEmOutroDia));

    // A printer that counted on past half its round and came back to the start gives COO 1000 again.
    ASSERT_OK(Store(server, CashCoupon(On(20260320), 600000)));
    ASSERT_OK(Store(server, CashCoupon(On(20260401), 1000)));
    ASSERT_OK(Store(server, CashCoupon(On(20260401), 1001)));
    EXPECT_THAT(Coos(server, {.ulDataMovimentacaoInicial = 20260401, .ulDataMovimentacaoFinal = 20260401}),
                ElementsAre(1000, 1001));
    // So does 600000, from which the printer went far, to 1000 over its last, and past its last.
    EXPECT_EQ(Store(server, CashCoupon(On(20260402), 600000)), S_OK);
    EXPECT_EQ(Store(server, CashCoupon(On(20260403), 1001)), Falha(Msg::COOGravadoEmOutroDia));
}

}  // namespace
