#include "data/records/DefineObjeto.h"
#include "data/records/exportacao/CFDadosExportacao.h"

CF_DEFINE_OBJETO(CCFDadosExportacao);
