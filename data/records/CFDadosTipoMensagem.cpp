#include "data/records/CFDadosTipoMensagem.h"

#include "data/records/DefineObjeto.h"

CF_DEFINE_OBJETO(CCFDadosTipoMensagem);
