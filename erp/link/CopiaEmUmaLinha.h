#pragma once

#include "base/text/CampoTexto.h"
#include "base/text/Campos.h"

// CopiaCampo for a text that is printed on one line, and in which the ERP allows line breaks.
template <size_t N, size_t M>
void CopiaEmUmaLinha(char (&destino)[N], const char (&origem)[M]) {
    GravaCampo(destino, RemoveQuebrasLinha(VeCampo(origem)));
}
