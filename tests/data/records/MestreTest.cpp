#include "data/records/mestre/CFDadosAtalho.h"
#include "data/records/mestre/CFDadosConfiguracoes.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "data/records/mestre/CFDadosCredenciamentoPAF.h"
#include "data/records/mestre/CFDadosImpressora.h"
#include "data/records/mestre/CFDadosInfVersao.h"
#include "data/records/mestre/CFDadosInfoSincronizacao.h"
#include "data/records/mestre/CFDadosLimiteDesconto.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/mestre/CFDadosMestreAuxiliar.h"
#include "data/records/mestre/CFDadosMestreFilial.h"
#include "data/records/mestre/CFDadosMestreGenerico.h"
#include "data/records/mestre/CFDadosMonitoramentoSincronizacao.h"
#include "data/records/mestre/CFDadosParametrosIntegracaoZafirela.h"
#include "data/records/mestre/CFDadosTrocaOperador.h"
#include "data/records/mestre/CFDadosTrocaOperadorPagto.h"
#include "data/records/mestre/CFDadosVersao.h"
#include "data/records/mestre/RegistrosManutencao.h"
#include "tests/data/records/RecordSuites.h"

RECORD_SUITE(Mestre, DataObjectTest, CCFDadosLimiteDesconto, CCFDadosMestre, CCFDadosMestreAuxiliar,
             CCFDadosMestreGenerico, CCFDadosConfiguracoes, CCFDadosMestreFilial, CCFDadosControleEmissorECF,
             CCFDadosAtalho, CCFDadosImpressora, CCFDadosCredenciamentoPAF, CCFDadosTrocaOperadorPagto,
             CCFDadosTrocaOperador, CCFDadosVersao, CCFDadosInfVersao, CCFDadosInfoSincronizacao,
             CCFDadosMonitoramentoSincronizacao, CCFDadosParametrosIntegracaoZafirela);
RECORD_SUITE(Mestre, WireFormTest, _REG_CF_MESTRE_FILIALPS, _REG_CF_LISTA_CTRL_EMISSOR_ECFPS, _REG_CF_LISTA_ATALHOPS,
             _REG_CF_LISTA_IMPRESSORAPS, _REG_CF_TROCA_OPERADORPS, _REG_CF_LISTA_TROCA_OPERADORPS,
             _REG_CF_LISTA_MONITORAMENTO_SINCRONIZACAOPS, _REG_CF_LISTA_TRANSF_REP_ARQPS,
             _REG_CF_FILTRO_ATUALIZA_INFO_FISCALPS);

TEST(DadosMestre, AmountsOffTheirNaturalAlignmentAreReadAndWritten) {
    static_assert(offsetof(_REG_CF_MESTREPS, vLimiteDesconto) == 4);
    CCFDadosMestre settings;
    settings.SetLimiteDesconto(-0.0001_cy);
    settings.SetLimiteQuantidadeItem(999'999.5_cy);
    EXPECT_EQ(settings.GetLimiteDesconto(), -0.0001_cy);
    EXPECT_EQ(settings.GetLimiteParaSangria(), 0);
    EXPECT_EQ(settings.GetLimiteQuantidadeItem(), 999'999.5_cy);
}

TEST(DadosMestreFilial, AnIndexTellsAUsersLimitFromTheBranchs) {
    CCFDadosMestreFilial branch;
    branch.SetLimiteDesconto(5_cy);
    EXPECT_THROW(branch.GetLimiteDesconto(0), std::invalid_argument);

    CCFDadosLimiteDesconto exception;
    exception.SetLimiteDesconto(20_cy);
    branch.AdicionaLimiteDesconto({});
    branch.SetLimiteDesconto(0, exception);
    EXPECT_EQ(branch.GetLimiteDesconto(), 5_cy);
    EXPECT_EQ(branch.GetLimiteDesconto(0).GetLimiteDesconto(), 20_cy);
}
