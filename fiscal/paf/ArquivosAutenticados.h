#pragma once

#include <string>
#include <string_view>
#include <vector>

// Every file whose MD5 the program publishes: the host's four, then GetListaArquivosAutenticadosPAF.
std::vector<std::string> GetArquivosAutenticados();

// In upper case, of the file that a listed name stands for here; empty when that file can't be read. A file of that
// name in the installation folder comes first, then the program or library with which this process runs.
std::string GetMD5Autenticado(std::string_view nome);
