#pragma once

#include <string>
#include <string_view>

#include "base/text/Formata.h"

// The diagnostic log, "CFTrace.log" in the replica folder. An administrator turns it on by creating that file and off
// by deleting it. Any thread or process may write; lines stay whole. A line that can't be written is dropped.

std::string GetPathArquivoTrace();
bool TraceEstaLigado();

// Appends the date, the time and the text, creating the file when it is missing.
void GravaLinhaTrace(std::string_view texto);

// Appends one line while the trace is on. The format is that of Formata.
template <class... Argumentos>
void GravaTrace(std::string_view formato, const Argumentos&... argumentos) {
    if (!TraceEstaLigado())
        return;
    std::string texto = Formata(formato, argumentos...);
    std::erase(texto, '\n');
    GravaLinhaTrace(texto);
}
