#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "data/access/CFBaseParaRotinas.h"
#include "data/records/mestre/TransferenciaArquivos.h"

// Copies whole files between this machine and the server's folders. On a local connection every transfer fails, with
// the message of the refusal.
class CCFTrocaArquivos : public CCFBaseParaRotinas {
public:
    // `opcoes` is OpcaoEnvioArquivo.
    HRESULT Write(CFFileTransfer_SpecFolders area, std::string_view path, uint32_t opcoes,
                  std::string_view arquivoLocal);
    HRESULT Read(CFFileTransfer_SpecFolders area, std::string_view path, std::string_view arquivoLocal,
                 bool sobrescreve);
    HRESULT Delete(CFFileTransfer_SpecFolders area, std::string_view path);

    // E_FAIL when the file cannot be read.
    static HRESULT SafeArrayFromFile(std::vector<uint8_t>* dados, std::string_view arquivo);
    // Creates the missing folders. The file appears whole or not at all.
    static HRESULT SafeArrayToFile(std::span<const uint8_t> dados, std::string_view arquivo, bool sobrescreve);

private:
    HRESULT RecusaEhFalha(HRESULT hr);
};
