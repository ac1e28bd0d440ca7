/*
 * Applies CF_DEFINE_OBJETO to CCFDadosMapaResumo, whose class declares itself with CF_OBJETO.
 */
#include "data/records/maparesumo/CFDadosMapaResumo.h"

#include "data/records/DefineObjeto.h"

CF_DEFINE_OBJETO(CCFDadosMapaResumo);
