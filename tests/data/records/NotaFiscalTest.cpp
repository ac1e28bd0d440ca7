#include "data/records/notafiscal/CFDadosNotaFiscal.h"
#include "data/records/notafiscal/CFDadosNotaFiscalItem.h"
#include "data/records/notafiscal/ConsultaNotaFiscal.h"
#include "tests/data/records/RecordSuites.h"

RECORD_SUITE(NotaFiscal, DataObjectTest, CCFDadosNotaFiscalItem, CCFDadosNotaFiscalFatura,
             CCFDadosNotaFiscalMensagemNFe, CCFDadosNotaFiscal);
RECORD_SUITE(NotaFiscal, WireFormTest, _REG_CF_NOTA_FISCALPS, _REG_CF_LISTA_NOTA_FISCALPS);
