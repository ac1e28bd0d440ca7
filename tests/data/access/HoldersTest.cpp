// The holder of a remote connection's services.

#include <gtest/gtest.h>

#include "data/access/CFServidores.h"
#include "data/access/remote/CFObjetoRemoto.h"
#include "tests/support/data/DemoShop.h"

namespace {

// Ending the holder lets go of every object in the host, the daily summaries' too, so that a holder started again,
// perhaps for another user, never hands out an object that was started for the one before.
TEST(AHolder, EndedLetsGoOfEveryServiceAndStartsThemAgainWhenAsked) {
    DemoShop shop(Host::Real);
    CCFServidores holder;
    ASSERT_EQ(holder.Inicializa(TestCompany::Identity()), S_OK);
    std::vector<uint32_t> first;
    for (const ClasseHost* classe : {&kZQCF_MapaResumo, &kZQCF_CupomFiscal}) {
        CCFObjetoRemoto* object = holder.GetInterface(*classe, Partida::Inicializa);
        ASSERT_NE(object, nullptr) << classe->nome;
        EXPECT_EQ(holder.GetInterface(*classe, Partida::Inicializa), object) << "kept while the holder runs";
        first.push_back(object->GetNumero());
    }

    ASSERT_EQ(holder.Finaliza(), S_OK);
    ASSERT_EQ(holder.Inicializa(TestCompany::Identity(demo::kCashier.key)), S_OK);
    for (const ClasseHost* classe : {&kZQCF_MapaResumo, &kZQCF_CupomFiscal}) {
        CCFObjetoRemoto* object = holder.GetInterface(*classe, Partida::Inicializa);
        ASSERT_NE(object, nullptr) << classe->nome;
        EXPECT_EQ(std::ranges::count(first, object->GetNumero()), 0) << classe->nome;
    }
}

}  // namespace
