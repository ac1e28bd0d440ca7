// The holder of a remote connection's services.

#include <gtest/gtest.h>

#include "base/ResultadosConexao.h"
#include "base/settings/Registro.h"
#include "data/access/CFServidores.h"
#include "data/access/remote/CFObjetoRemoto.h"
#include "data/access/remote/RegistroHost.h"
#include "platform/IniFile.h"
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

// A running host that serves no such class answers with the code of a class that no host is registered for: only when
// none is registered is the machine's settings file named as the cause.
TEST(AHolder, NamesTheMachineSettingsOnlyForAClassThatNoHostIsRegisteredFor) {
    DemoShop shop(Host::Real);
    CCFServidores holder;
    ASSERT_EQ(holder.Inicializa(TestCompany::Identity()), S_OK);
    constexpr ClasseHost kUnserved{"Nenhuma", "{00000000-0000-0000-0000-0000000000AB}",
                                   "{00000000-0000-0000-0000-0000000000CD}", CodigoServidor::Mestre};
    const platform::IniFile settings(GetPathArquivoRegistro());
    const std::string key = "SOFTWARE\\Classes\\CLSID\\" + std::string(kUnserved.clsid) + "\\LocalServer32";
    for (const bool registered : {true, false}) {
        SCOPED_TRACE(registered);
        if (registered)
            settings.Set(key, "@", GetProgramaHost(kZQCF_Mestre.clsid));
        else
            settings.Remove(key, "@");
        EXPECT_EQ(holder.GetInterface(kUnserved, Partida::SemInicializa), nullptr);
        EXPECT_EQ(holder.GetUltimoErro().GetHr(), REGDB_E_CLASSNOTREG);
        EXPECT_EQ(holder.GetUltimoErro().GetMensagemErro().find(GetPathArquivoRegistro()) != std::string::npos,
                  !registered);
    }
}

}  // namespace
