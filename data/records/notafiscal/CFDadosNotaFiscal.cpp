/*
 * Applies CF_DEFINE_OBJETO to the invoice class that the header declares with CF_OBJETO.
 */
#include "data/records/notafiscal/CFDadosNotaFiscal.h"

#include "data/records/DefineObjeto.h"

CF_DEFINE_OBJETO(CCFDadosNotaFiscal);
