#pragma once

#include <string>
#include <string_view>
#include <vector>

// A file whose MD5 the program publishes, as it lies on this system.
struct ArquivoAutenticado {
    std::string nome;     // the file's own name here, in its case
    std::string caminho;  // the very file that is run or loaded; empty when it is not installed
};

// Where a name of the list stands for on this system. A program "X.exe" is the running program when that is X, else
// the program X beside the host; a library "X.dll" of the system's own is the library that this process runs with
// ("PXTELA.dll" is libpxtela.so, both PXDATA_Client.dll and PXDATA_Server.dll are libpxdata.so, Libeay32.dll is
// OpenSSL's libcrypto); PXSELO.dll, PXWEBSV.dll and PXSCALE.dll are X.so as their loader takes it, from the
// installation's x64 folder or else from the installation's own; a maker's library "X.dll" is X.so in the installation
// folder, whatever the case of its letters. Any other name is a file of the installation folder.
ArquivoAutenticado LocalizaArquivoAutenticado(std::string_view nome);

// Every file whose MD5 the program publishes, each once: the host's four, then those of
// GetListaArquivosAutenticadosPAF, then the base library on which the others run and the windowless part of the
// screens' library, which the programs load with it. A name that stands for no installed file is kept, with no path.
std::vector<ArquivoAutenticado> GetArquivosAutenticados();

// In upper case, of that very file; empty when it is not installed or can't be read.
std::string GetMD5Autenticado(const ArquivoAutenticado& arquivo);
