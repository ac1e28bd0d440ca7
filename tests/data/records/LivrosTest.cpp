#include "data/records/livros/CFDadosAtoCotepe.h"
#include "data/records/livros/ParametrosArquivoFiscal.h"
#include "tests/data/records/RecordSuites.h"

RECORD_SUITE(Livros, DataObjectTest, CCFDadosContabilista, CCFDadosContribuinteSubstituto, CCFDadosAtoCotepe);
RECORD_SUITE(Livros, WireFormTest, _REG_CF_DADOS_ATO_COTEPEPS);
