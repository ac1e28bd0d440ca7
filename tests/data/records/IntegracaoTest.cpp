#include "data/records/integracao/CFDadosIntegracaoTalvo.h"
#include "data/records/integracao/CFDadosRetornoFisco.h"
#include "data/records/integracao/PedidoIntegracao.h"
#include "tests/data/records/RecordSuites.h"

RECORD_SUITE(Integracao, DataObjectTest, CCFDadosIntegracaoTalvo, CCFDadosRetornoFisco);
RECORD_SUITE(Integracao, WireFormTest, _REG_CF_INTEGRACAO_MAPA_RESUMOPS, _REG_CF_INTEGRACAO_CUPOM_FISCALPS,
             _REG_CF_INTEGRACAO_ERROPS, _REG_CF_LISTA_INTEGRACAO_ERROPS, _REG_CF_RETORNO_FISCOPS);
