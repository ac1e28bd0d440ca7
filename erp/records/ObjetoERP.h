#pragma once

// The records that the ERP's integration library exchanges (REG_DFCF_*, suffixed with their layout version) and the
// data objects that hold them (CCFDFDados*).
//
// The layouts belong to the library: every field at its natural alignment, the gaps written out. A Ponteiro field is
// the ERP's own key of a thing, never a position in a table file; a date is yyyymmdd, 0 for none; a flag is 0 or 1;
// reserved bytes are carried unchanged. As in every data object, the counts in GetDados() are zero: ask the lists.
//
// The blocks that CopiarPara makes are this system's and go with a CCFDono. Those in a record that the library filled
// are the library's and go with a CCFDonoERP.

#include "data/records/CFDadosComBlocos.h"

// The accessors of these objects are named after the fields.
#define DF_CAMPO(Nome) CF_CAMPO(Nome, Nome)
#define DF_CAMPO_TEXTO(Nome) CF_CAMPO_TEXTO(Nome, Nome)
