#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/SystemError.h"

// Starting other programs, which then live on by themselves. No shell is involved.

// These two show an error box and return false when they fail.
bool ExecutaModulo(std::string_view programa, const std::vector<std::string>& argumentos);
// Opens a file in the program that the desktop has for it, unless a program of the file's name is running: that is
// brought to the front. A file that no program of the desktop takes is a failure.
bool AbreModulo(std::string_view arquivo);

// Hands a URL to the desktop. Shows nothing when that fails.
bool AbreEndereco(std::string_view endereco);

void MostraErroExecucao(platform::SystemError codigo);

// The base, three random digits or capitals, a counter that starts at 1, and ".tmp".
std::string GeraNomeArquivoTemporario(std::string_view base);
