#include "data/records/maparesumo/CFDadosMapaResumo.h"
#include "data/records/maparesumo/CFDadosMapaResumoTotalizador.h"
#include "data/records/maparesumo/ConsultaMapaResumo.h"
#include "data/records/maparesumo/ImpressaoMapaResumo.h"
#include "data/records/maparesumo/StatusIntegracaoMapaResumo.h"
#include "tests/data/records/RecordSuites.h"

RECORD_SUITE(MapaResumo, DataObjectTest, CCFDadosMapaResumoTotalizador, CCFDadosMapaResumoContador, CCFDadosMapaResumo);
RECORD_SUITE(MapaResumo, WireFormTest, _REG_CF_MAPA_RESUMOPS, _REG_CF_LISTA_MAPA_RESUMOPS);

TEST(DadosMapaResumo, KeepsItsThreeListsOfTotalisersApart) {
    CCFDadosMapaResumo summary;
    summary.GetPtrListaTotalizadorICMS()->SetSize(2);
    summary.GetPtrListaTotalizadorISSQN()->SetSize(1);
    summary.GetPtrListaTotalizadorNF()->SetSize(3);
    summary.GetRefTotalizadorNF(2).SetDescricao("Sangria");

    const CCFDono<_REG_CF_MAPA_RESUMOPS> flat(summary);
    EXPECT_EQ(flat.usQtdTotalizadoresICMS, 2);
    EXPECT_EQ(flat.usQtdTotalizadoresISSQN, 1);
    ASSERT_EQ(flat.usQtdTotalizadoresNF, 3);
    EXPECT_STREQ(flat.pregListaTotalizadoresNF[2].szDescricao, "Sangria");
    EXPECT_THROW(summary.GetRefContador(0), std::invalid_argument);
}

TEST(DadosMapaResumo, NamesEveryTotaliserAsTheTaxFilesDo) {
    const auto codes = [](NumeracaoTotalizador numbering) {
        CCFDadosMapaResumoTotalizador totaliser;
        totaliser.SetSequencia(3);
        totaliser.SetAliquota(7.0099_cy);
        std::string all;
        for (uint8_t kind = 1; kind <= 20; ++kind) {
            totaliser.SetTipo(kind);
            all += totaliser.Codigo(numbering) + ",";
        }
        return all;
    };
    EXPECT_EQ(codes(NumeracaoTotalizador::Fixa),
              ",OPNF,DO,AO,Can-O,03T0700,I1,N1,F1,DT,AT,Can-T,03S0700,IS1,NS1,FS1,DS,AS,Can-S,,");
    EXPECT_EQ(codes(NumeracaoTotalizador::PelaSequencia),
              ",OPNF,DO,AO,Can-O,03T0700,I3,N3,F3,DT,AT,Can-T,03S0700,IS3,NS3,FS3,DS,AS,Can-S,,");
}
