#pragma once

#include <string>
#include <string_view>

// Lays out a new installation in the root that ZQECF_ROOT names, or completes one: the product's folder and the
// folders of the maker's key are created and registered, except those already registered, and the message files are
// installed from the resources folder, unless they are there. Throws FileError.
void PreparaInstalacao(std::string_view pastaRecursos);

// A message file as it is kept with the sources (UTF-8, LF, six digits, '#' comments) in its installed form.
std::string ConverteArquivoMensagens(std::string_view fonte);

// What keeps a program from running on this installation, in words for the user; empty when nothing does.
std::string VerificaInstalacao();
