/*
 * Applies CF_DEFINE_OBJETO to the branch and operator-change record classes.
 */
#include "data/records/DefineObjeto.h"
#include "data/records/mestre/CFDadosMestreFilial.h"
#include "data/records/mestre/CFDadosTrocaOperador.h"

CF_DEFINE_OBJETO(CCFDadosMestreFilial);
CF_DEFINE_OBJETO(CCFDadosTrocaOperador);
