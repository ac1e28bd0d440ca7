// What a terminal and the server tell each other about the tax office's files.

#include "base/settings/Paths.h"
#include "data/access/CFBufferDados.h"
#include "data/access/CFTrocaArquivos.h"
#include "data/files/MsgArquivos.h"
#include "data/records/CFArray.h"
#include "platform/FileSystem.h"
#include "ui/sale/util/CFControleSincronizacao.h"

namespace {

constexpr std::string_view kPastaNoServidor = "ReducaoZ/Locais";
constexpr std::string_view kPastaTransferidos = "ReducaoZ/Transferidos";

// The presence of a file in the second folder is the only record that it arrived, so the move
// comes last. If sending fails, the file stays where it was made. If only the move fails, the next
// call sends it again, and Sobrescreve lets it replace the first copy.
HRESULT Transfere(CCFTrocaArquivos& servidor, const std::string& pasta, const std::string& nome) {
    const std::string origem = ConcatenaPath(pasta, nome);
    const std::string transferidos =
        PathDentroDe(GetPathArquivosEletronicos(servidor.GetEmpresa()), kPastaTransferidos);
    const std::string guardado = PathDentroDe(transferidos, nome);
    // A copy already kept under this name counts as delivered: nothing is sent, and only the file
    // still waiting in `pasta` is removed.
    const bool jaFoi = platform::FileExists(guardado);
    if (!jaFoi) {
        CF_RETORNA_SE_FALHA(servidor.Write(CFFileTransfer_SpecFolders_Dados, ConcatenaPath(kPastaNoServidor, nome),
                                           OpcaoEnvioArquivo::Sobrescreve | OpcaoEnvioArquivo::CriaPastas, origem));
    }
    const bool saiu = platform::Attempt([&] {
        platform::CreateFolders(transferidos);
        if (jaFoi)
            platform::RemoveFile(origem);
        else
            platform::RenameFile(origem, guardado, platform::IfExists::Replace);
    });
    return saiu ? S_OK : Falha(Msg::ErroDeArquivo);
}

}  // namespace

HRESULT CCFControleSincronizacao::TransferirArquivosFISCO() {
    CCFBufferDados replica;
    CF_RETORNA_SE_FALHA(replica.Inicializa(GetDadosInicializa(), /*local=*/true));
    std::string pasta;
    CCFArray<std::string> nomes;
    CF_RETORNA_SE_FALHA(replica.BuscaListaArquivosRDZFISCO(SituacaoArquivoRDZ::Gerado, &pasta, &nomes));
    CCFTrocaArquivos servidor;
    CF_RETORNA_SE_FALHA(servidor.Inicializa(GetDadosInicializa()));
    // The first failure ends the whole run, so signing is asked for only when each listed file
    // went through. An empty list still reaches it.
    for (const std::string& nome : nomes)
        CF_RETORNA_SE_FALHA(Transfere(servidor, pasta, nome));
    return servidor.GetConexoes()->AssinarArquivosXMLReducaoZ();
}

HRESULT CCFControleSincronizacao::TransferirCRZEnvioFISCO(std::string_view numeroSerie) {
    // Both are the same class; the `local` flag alone decides which database each one opens. The
    // server's number is read first, so a failed read leaves the replica untouched.
    CCFBufferDados servidor, replica;
    CF_RETORNA_SE_FALHA(servidor.Inicializa(GetDadosInicializa(), /*local=*/false));
    CF_RETORNA_SE_FALHA(replica.Inicializa(GetDadosInicializa(), /*local=*/true));
    uint32_t crz = 0;
    CF_RETORNA_SE_FALHA(servidor.LeCRZEnvioFisco(numeroSerie, &crz));
    return replica.AtualizaCRZEnvioFisco(numeroSerie, crz, /*ignorarAnterior=*/true);
}
