/*
 * Expands CF_DEFINE_OBJETO for the four classes that declare CF_OBJETO.
 */
#include "data/records/pvdav/CFDadosPVDAV.h"

#include "data/records/DefineObjeto.h"

CF_DEFINE_OBJETO(CCFDadosPVDAVItemComposicao);
CF_DEFINE_OBJETO(CCFDadosPVDAVItem);
CF_DEFINE_OBJETO(CCFDadosPVDAVCliente);
CF_DEFINE_OBJETO(CCFDadosPVDAV);
