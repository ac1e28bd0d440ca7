/*
 * Expands CF_DEFINE_OBJETO_SEM_REGISTRO for the two classes here that have no record.
 */
#include "data/records/pvdav/CFDadosCupomNaoFiscal.h"

#include "data/records/DefineObjeto.h"

CF_DEFINE_OBJETO_SEM_REGISTRO(CCFDadosCupomNaoFiscalItem);
CF_DEFINE_OBJETO_SEM_REGISTRO(CCFDadosCupomNaoFiscal);
