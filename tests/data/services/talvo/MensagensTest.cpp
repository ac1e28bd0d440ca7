/*
 * Reads messages, units and the configuration through the data service on both roads, from records
 * that each test first stores in a known order.
 */
#include "tests/data/services/talvo/GoodsFixture.h"

namespace {

using SmallTables = GoodsOnBothRoads;
INSTANTIATE_ON_BOTH_ROADS(SmallTables);

TEST_P(SmallTables, TheLastLiveMessageOfACodeIsFound) {
    // Positions run from 1 to 4. The third is deleted, so the second is the last live M1.
    tables.AddRun(Catalogo::Mensagem, {{.szCodigoMensagem = "M1"},
                                       {.szCodigoMensagem = "M1", .szTextoMensagem = "Volte sempre"},
                                       {.szCodigoMensagem = "M1", .szTextoMensagem = "Antiga", .ucExcluido = 1},
                                       {.szCodigoMensagem = "M10"}});
    CCFDadosMensagem message;
    EXPECT_EQ(data.ExisteMensagem("m1", &message), S_OK);
    EXPECT_EQ(message.GetTextoMensagem(), "Volte sempre");
    // A code must match whole, so M finds neither M1 nor M10. That is no error: the answer is S_OK
    // with the earlier message cleared to position 0.
    EXPECT_EQ(data.ExisteMensagem("M", &message), S_OK);
    EXPECT_EQ(message.GetPonteiroMensagem(), 0u);
    // Reading by position gives a deleted record too, while the list below leaves it out.
    EXPECT_EQ(data.LeMensagem(3, &message), S_OK);
    EXPECT_EQ(message.GetTextoMensagem(), "Antiga");

    CCFArray<CCFDadosMensagem> messages;
    EXPECT_EQ(data.BuscaMensagem(&messages), S_OK);
    EXPECT_THAT(Column(messages, &CCFDadosMensagem::GetPonteiroMensagem), testing::ElementsAre(1, 2, 4));
}

TEST_P(SmallTables, UnitsAndTheConfigurationAreRead) {
    // The configuration is stored at position 0.
    tables.Put(Catalogo::Configuracoes, 0, {.szFonteVlrAproxTributos = "IBPT"});
    tables.AddRun(Catalogo::UnidadeMedida,
                  {{.szCodigo = "UN"}, {.szCodigo = "KG", .cCasasDecimais = 3, .ucExcluido = 1}});
    CCFDadosConfiguracoes configuration;
    EXPECT_EQ(data.LeBufferConfiguracoes(&configuration), S_OK);
    EXPECT_EQ(configuration.GetFonteVlrAproxTributos(), "IBPT");
    CCFDadosUnidadeMedida unit;
    EXPECT_EQ(data.LeBufferUnidadeMedida(2, &unit), S_OK);
    EXPECT_EQ(unit.GetCodigo(), "KG");
    EXPECT_EQ(unit.GetCasasDecimais(), 3);
}

}  // namespace
