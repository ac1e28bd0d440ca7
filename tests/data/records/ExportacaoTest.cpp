#include "data/records/exportacao/CFDadosExportacao.h"
#include "data/records/exportacao/CFDadosExportacaoCampo.h"
#include "data/records/exportacao/CFDadosExportacaoCategoria.h"
#include "tests/data/records/RecordSuites.h"

RECORD_SUITE(Exportacao, DataObjectTest, CCFDadosExportacaoCampo, CCFDadosExportacaoCategoria, CCFDadosExportacao);
RECORD_SUITE(Exportacao, WireFormTest, _REG_CF_EXPORTACAOPS, _REG_CF_LISTA_EXPORTACAOPS);
