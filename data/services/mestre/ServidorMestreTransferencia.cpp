#include "base/MemoriaRespostas.h"
#include "base/ResultadosConexao.h"
#include "base/Trace.h"
#include "base/settings/Paths.h"
#include "base/text/Texto.h"
#include "data/access/remote/Transporte.h"
#include "data/files/MsgArquivos.h"
#include "data/services/mestre/ServidorMestre.h"
#include "platform/ConfinedFolder.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"

namespace {

constexpr HRESULT kArquivoJaExiste = ResultFromSystemError(183);

// A file travels whole in one reply, which also carries the result and the file's length.
constexpr uint64_t kMaiorArquivo = kMaiorMensagem - 1024;

std::optional<std::string> GetPasta(CFFileTransfer_SpecFolders area, std::string_view empresa) {
    switch (area) {
        case CFFileTransfer_SpecFolders_Relatorios: return GetPathRelatorios();
        case CFFileTransfer_SpecFolders_Cadastros: return GetPathCadastros();
        case CFFileTransfer_SpecFolders_Imagens: return GetPathImagens();
        case CFFileTransfer_SpecFolders_Dados: return GetPathEmpresa(empresa);
        case CFFileTransfer_SpecFolders_Pgms: return GetPathInstalacao();
        case CFFileTransfer_SpecFolders_NFe: return GetPathNFe();
        case CFFileTransfer_SpecFolders_Temp: return GetPathTemporario();
    }
    return std::nullopt;
}

// Relative, with no drive and no way up, whichever slash it uses.
bool FicaNaArea(std::string_view path) {
    const std::vector<std::string> pedacos = Separa(platform::WithForwardSlashes(path), '/');
    return !pedacos.empty() && !pedacos.front().empty() && !pedacos.back().empty() && !Contem(pedacos.front(), ":") &&
           path.find('\0') == std::string_view::npos && std::ranges::count(pedacos, "..") == 0;
}

// Runs the operation inside the area's folder, which the path, links included, cannot lead out of: whoever can put a
// link in an area would otherwise hand every terminal the place it points to, with the host's rights.
HRESULT NaArea(CFFileTransfer_SpecFolders area, std::string_view empresa, std::string_view path,
               const std::function<HRESULT(const platform::ConfinedFolder&)>& operacao) {
    const std::optional<std::string> pasta = GetPasta(area, empresa);
    if (!pasta)
        return E_INVALIDARG;
    if (pasta->empty())
        return Falha(Msg::BaseLocalSemDiretorio);
    if (!FicaNaArea(path))
        return E_INVALIDARG;
    try {
        return operacao(platform::ConfinedFolder(*pasta));
    } catch (const platform::LeavesFolder& erro) {
        GravaTrace("Transferência recusada: %s", erro.what());
        return Falha(Msg::ArquivoForaDaArea);
    } catch (const platform::FileError& erro) {
        return erro.Result();
    }
}

}  // namespace

HRESULT CServidorMestre::CFFileTransfer_Write(CFFileTransfer_SpecFolders area, std::string_view path, uint32_t opcoes,
                                              std::span<const uint8_t> dados) {
    if (area == CFFileTransfer_SpecFolders_Pgms)
        return E_INVALIDARG;
    return NaArea(area, GetEmpresa(), path, [&](const platform::ConfinedFolder& pasta) {
        if (opcoes & OpcaoEnvioArquivo::CriaPastas)
            pasta.CreateFolders(platform::ParentFolder(path));
        const std::string_view conteudo(reinterpret_cast<const char*>(dados.data()), dados.size());
        if (!(opcoes & OpcaoEnvioArquivo::Sobrescreve))
            return pasta.CreateFileWithContent(path, conteudo) ? S_OK : kArquivoJaExiste;
        pasta.ReplaceFile(path, conteudo);
        return S_OK;
    });
}

HRESULT CServidorMestre::CFFileTransfer_Read(CFFileTransfer_SpecFolders area, std::string_view path, uint32_t,
                                             std::vector<uint8_t>* dados) {
    GravaTrace("---------");
    GravaTrace("Início transferência do arquivo %s", path);
    // Once the file is open its bytes are held until they are handed over, whatever happens after.
    std::vector<uint8_t> lidos;
    bool retidos = false;
    const HRESULT hr = NaArea(area, GetEmpresa(), path, [&](const platform::ConfinedFolder& pasta) {
        const platform::File arquivo = pasta.OpenForReading(path);
        // Refused before it is read, so that a file of any size costs the host no more than one that fits.
        const uint64_t tamanho = arquivo.Size();
        if (tamanho > kMaiorArquivo)
            return Falha(Msg::ArquivoGrandeDemais);
        // In a host, the file's share of the memory for replies is taken before it is read.
        if (!CCFMemoriaRespostas::ReservaParaResposta(tamanho))
            return RPC_S_SERVER_TOO_BUSY;
        lidos.resize(tamanho);
        retidos = true;
        lidos.resize(arquivo.ReadAt(0, lidos));
        return S_OK;
    });
    if (Succeeded(hr)) {
        GravaTrace("Transferência do arquivo %s concluída", path);
    } else {
        GravaTrace("Erro durante a transferência do arquivo %s", path);
        GravaTrace("HRESULT: %d", hr);
    }
    if (retidos) {
        GravaTrace("Liberar dados");
        GravaTrace("Dados liberados");
    }
    GravaTrace("Detach");
    // After a failure the caller gets nothing, not what it held before.
    if (Succeeded(hr))
        *dados = std::move(lidos);
    else
        dados->clear();
    GravaTrace("Fim transferência do arquivo %s", path);
    GravaTrace("---------");
    return hr;
}

HRESULT CServidorMestre::CFFileTransfer_Delete(CFFileTransfer_SpecFolders area, std::string_view path, uint32_t) {
    if (area == CFFileTransfer_SpecFolders_Pgms)
        return E_INVALIDARG;
    return NaArea(area, GetEmpresa(), path, [&](const platform::ConfinedFolder& pasta) {
        return pasta.RemoveFile(path) ? S_OK : platform::ToResult(platform::SystemError::FileNotFound);
    });
}
