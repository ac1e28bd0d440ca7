#include "data/records/integracao/CFDadosRetornoFisco.h"

#include "data/records/DefineObjeto.h"

CF_DEFINE_OBJETO(CCFDadosRetornoFisco);
