#include "data/records/DefineObjeto.h"
#include "data/records/empresa/CFDadosCertificado.h"
#include "data/records/empresa/CFDadosUsuario.h"

CF_DEFINE_OBJETO(CCFDadosCertificado);
CF_DEFINE_OBJETO(CCFDadosUsuario);
