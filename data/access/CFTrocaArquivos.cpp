/*
 * Both directions hold the whole file in one memory buffer. An upload reads the local file before
 * it asks the connection for anything, and a download has all the bytes before it touches the
 * local disk. The result of each server call goes straight through RecusaEhFalha, which asks the
 * same connection object whether it refused, so no other call on that object belongs in between.
 */
#include "data/access/CFTrocaArquivos.h"

#include "data/access/CFBufferDados.h"
#include "platform/FileSystem.h"

HRESULT CCFTrocaArquivos::Write(CFFileTransfer_SpecFolders area, std::string_view path, uint32_t opcoes,
                                std::string_view arquivoLocal) {
    std::vector<uint8_t> dados;
    CF_RETORNA_SE_FALHA(SafeArrayFromFile(&dados, arquivoLocal));
    return RecusaEhFalha(GetConexoes()->EnviaArquivoServidor(area, path, opcoes, dados));
}

HRESULT CCFTrocaArquivos::Read(CFFileTransfer_SpecFolders area, std::string_view path, std::string_view arquivoLocal,
                               bool sobrescreve) {
    std::vector<uint8_t> dados;
    CF_RETORNA_SE_FALHA(RecusaEhFalha(GetConexoes()->BuscaArquivoServidor(area, path, &dados, 0)));
    return SafeArrayToFile(dados, arquivoLocal, sobrescreve);
}

HRESULT CCFTrocaArquivos::Delete(CFFileTransfer_SpecFolders area, std::string_view path) {
    return RecusaEhFalha(GetConexoes()->RemoveArquivoServidor(area, path, 0));
}

// Taken for a success, a refused read would replace the local file with an empty one.
HRESULT CCFTrocaArquivos::RecusaEhFalha(HRESULT hr) {
    return GetConexoes()->FoiRecusada() ? Falha(GetConexoes()->GetUltimoErro()->GetCodigoErro()) : hr;
}

HRESULT CCFTrocaArquivos::SafeArrayFromFile(std::vector<uint8_t>* dados, std::string_view arquivo) {
    std::string conteudo;
    if (!platform::Attempt([&] { conteudo = platform::ReadFile(arquivo); }))
        return E_FAIL;
    // Reached only after a complete read, so a failed one leaves the caller's buffer as it was. An
    // empty file gives an empty buffer and S_OK.
    dados->assign(conteudo.begin(), conteudo.end());
    return S_OK;
}

HRESULT CCFTrocaArquivos::SafeArrayToFile(std::span<const uint8_t> dados, std::string_view arquivo, bool sobrescreve) {
    const std::string_view conteudo(reinterpret_cast<const char*>(dados.data()), dados.size());
    try {
        // Folders made here stay even when the write below fails, for instance because the file
        // exists and sobrescreve is false.
        platform::CreateFolders(platform::ParentFolder(arquivo));
        if (sobrescreve)
            platform::ReplaceFile(arquivo, conteudo);
        else if (!platform::CreateFileWithContent(arquivo, conteudo))
            return platform::ToResult(platform::SystemError::FileExists);
        return S_OK;
    } catch (const platform::FileError& erro) {
        return erro.Result();
    }
}
