#include "data/records/relatorios/CFDadosFiltroRel.h"
#include "data/records/relatorios/CFDadosRelTotalizadoresAliquotas.h"
#include "tests/data/records/RecordSuites.h"

RECORD_SUITE(Relatorios, DataObjectTest, CCFDadosFiltroRelLogCOO, CCFDadosFiltroRelTotalizadores,
             CCFDadosFiltroRelTrocaOperador, CCFDadosFiltroRelTotalizadoresAliquotas, CCFDadosFiltroRelCuponsEmitidos,
             CCFDadosFiltroRelTotalVendas, CCFDadosFiltroRelTransacoesTEF, CCFDadosFiltroRelMapaResumo,
             CCFDadosRelTotalizadoresAliquotas);
