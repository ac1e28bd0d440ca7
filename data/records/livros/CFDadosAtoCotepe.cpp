/*
 * Applies CF_DEFINE_OBJETO to CCFDadosAtoCotepe, whose class declares itself with CF_OBJETO.
 */
#include "data/records/livros/CFDadosAtoCotepe.h"

#include "data/records/DefineObjeto.h"

CF_DEFINE_OBJETO(CCFDadosAtoCotepe);
