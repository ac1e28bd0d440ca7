#include "ui/sale/util/CFControleSincronizacao.h"

#include "base/settings/Paths.h"
#include "base/text/Texto.h"
#include "data/access/CFBufferDados.h"
#include "data/access/CFTrocaArquivos.h"
#include "data/files/CFArqMarca.h"
#include "data/files/CFArquivos.h"
#include "data/files/CFControleArqReplicacao.h"
#include "data/records/mestre/CFDadosInfoSincronizacao.h"
#include "platform/FileSystem.h"

namespace {

constexpr bool kReplica = true;
constexpr std::string_view kOrigemMarca = "CCFControleSincronizacao::GetBaseLocalFromServidor";

}  // namespace

HRESULT CCFControleSincronizacao::GetBaseLocalFromServidor(std::string_view numeroSerial, uint32_t cadastros,
                                                           bool novaBase) {
    CCFTrocaArquivos servidor;
    CF_RETORNA_SE_FALHA(servidor.Inicializa(GetDadosInicializa()));
    CCFArqMarca marca;
    CF_RETORNA_SE_FALHA(marca.Marcar(GetPathTransferencia(), CF_MARCA_BASE_LOCAL, kOrigemMarca));
    CCFArray<std::string> nomes;
    CF_RETORNA_SE_FALHA(servidor.GetConexoes()->BuscaListaArquivos(numeroSerial, cadastros, &nomes));
    if (!LimpaDiretorioTransferencia(GetEmpresa(), kReplica, /*removeDiretorio=*/false))
        return E_FAIL;

    std::vector<std::string> movimento;
    for (const std::string& nome : nomes) {
        if (EhArquivoDeMovimento(nome)) {
            if (!novaBase)
                continue;
            movimento.push_back(nome);
        }
        CF_RETORNA_SE_FALHA(Baixa(servidor, nome));
    }
    CF_RETORNA_SE_FALHA(Instala(movimento));
    LimpaDiretorioTransferencia(GetEmpresa(), kReplica, /*removeDiretorio=*/false);

    CCFDadosInfoSincronizacao informacao;
    informacao.SetNumeroSerial(numeroSerial);
    informacao.SetFlagsAtualizacao(cadastros);
    return servidor.GetConexoes()->AtualizaDataSincronizacao(&informacao);
}

bool CCFControleSincronizacao::EhArquivoDeMovimento(std::string_view nome) const {
    CCFArquivos arquivos;
    arquivos.Inicializa(GetDadosInicializa());
    std::vector<std::string> raizes = arquivos.GetListaArqCupom(kReplica);
    raizes.push_back(arquivos.GetArqControleCOO(kReplica));
    raizes.push_back(arquivos.GetArqControleECF(kReplica));
    return std::ranges::any_of(raizes, [&](const std::string& raiz) {
        return ComecaSemCaixa(ExtraiNomeArquivo(nome), ExtraiNomeArquivo(raiz));
    });
}

// Into the replica's work folder, expanded.
HRESULT CCFControleSincronizacao::Baixa(CCFTrocaArquivos& servidor, std::string_view nome) const {
    const std::string destino = MontaPathTransferencia(nome, GetEmpresa(), kReplica);
    if (destino.empty())
        return E_INVALIDARG;
    CF_RETORNA_SE_FALHA(servidor.Read(CFFileTransfer_SpecFolders_Dados, nome, destino, /*sobrescreve=*/true));
    if (ExtraiExtensao(destino) != CCFControleArqReplicacao::GetExtencaoCompressao())
        return S_OK;
    const bool expandiu = CCFControleArqReplicacao::DescompactarArquivo(destino) &&
                          platform::Attempt([&] { platform::RemoveFile(destino); });
    return expandiu ? S_OK : E_FAIL;
}

HRESULT CCFControleSincronizacao::Instala(std::span<const std::string> movimento) const {
    CCFArqMarca mestre, cupons;
    CF_RETORNA_SE_FALHA(mestre.Marcar(GetPathReplicado(), CF_MARCA_MESTRE, kOrigemMarca));
    CF_RETORNA_SE_FALHA(cupons.Marcar(GetPathReplicado(), CF_MARCA_CUPOM, kOrigemMarca));

    // These files point into each other, so the replica takes all of the server's or none.
    const bool temMovimento = std::ranges::any_of(movimento, [&](const std::string& nome) {
        return platform::FileExists(MontaPathDados(nome, GetEmpresa(), kReplica));
    });
    const auto descarta = [&] {
        for (const std::string& nome : movimento)
            platform::RemoveFile(MontaPathTransferencia(nome, GetEmpresa(), kReplica));
    };
    if (temMovimento && !platform::Attempt(descarta))
        return E_FAIL;
    return CopiaTransferenciaParaDados(GetEmpresa(), kReplica) ? S_OK : E_FAIL;
}
