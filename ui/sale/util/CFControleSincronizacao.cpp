#include "ui/sale/util/CFControleSincronizacao.h"

#include "base/settings/Paths.h"
#include "base/text/Formata.h"
#include "base/text/Texto.h"
#include "data/access/CFBufferDados.h"
#include "data/access/CFTrocaArquivos.h"
#include "data/files/CFArqBase.h"
#include "data/files/CFArqMarca.h"
#include "data/files/CFArquivos.h"
#include "data/files/CFControleArqReplicacao.h"
#include "data/records/mestre/CFDadosInfoSincronizacao.h"
#include "platform/FileSystem.h"

namespace {

constexpr bool kReplica = true;
constexpr std::string_view kOrigemMarca = "CCFControleSincronizacao::GetBaseLocalFromServidor";

// The replica's folders, as the files that go into them are named.
std::string PastaDeTrabalho(std::string_view empresa) {
    return platform::ParentFolder(MontaPathTransferencia("x", empresa, kReplica));
}

std::string PastaDaBase(std::string_view empresa) {
    return platform::ParentFolder(MontaPathDados("x", empresa, kReplica));
}

}  // namespace

HRESULT CCFControleSincronizacao::GetBaseLocalFromServidor(std::string_view numeroSerial, uint32_t cadastros,
                                                           bool novaBase) {
    m_falha.clear();
    const HRESULT hr = Sincroniza(numeroSerial, cadastros, novaBase);
    if (Failed(hr) && m_falha.empty())
        m_falha = ComArquivo(ArquivoDaFalha(hr), TextoDaFalhaDeArquivo(hr));
    return hr;
}

HRESULT CCFControleSincronizacao::Falhou(HRESULT hr, std::string falha) {
    m_falha = std::move(falha);
    return hr;
}

HRESULT CCFControleSincronizacao::Sincroniza(std::string_view numeroSerial, uint32_t cadastros, bool novaBase) {
    CCFTrocaArquivos servidor;
    CF_RETORNA_SE_FALHA(servidor.Inicializa(GetDadosInicializa()));
    CCFArqMarca marca;
    CF_RETORNA_SE_FALHA(marca.Marcar(GetPathTransferencia(), CF_MARCA_BASE_LOCAL, kOrigemMarca));
    CCFArray<std::string> nomes;
    CF_RETORNA_SE_FALHA(servidor.GetConexoes()->BuscaListaArquivos(numeroSerial, cadastros, &nomes));
    if (!LimpaDiretorioTransferencia(GetEmpresa(), kReplica, /*removeDiretorio=*/false))
        return Falhou(E_FAIL, Formata("A pasta %s não pôde ser esvaziada.", PastaDeTrabalho(GetEmpresa())));

    std::vector<std::string> movimento;
    for (const std::string& nome : nomes) {
        if (novaBase && EhArquivoDeMovimento(nome))
            movimento.push_back(nome);
    }
    // A replica that holds its own of these keeps them (Instala), so the server's are not even fetched, whatever their
    // size there.
    const bool fica = TemMovimento(movimento);
    for (const std::string& nome : nomes) {
        if (!EhArquivoDeMovimento(nome) || (novaBase && !fica))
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

bool CCFControleSincronizacao::TemMovimento(std::span<const std::string> movimento) const {
    return std::ranges::any_of(movimento, [&](const std::string& nome) {
        return platform::FileExists(MontaPathDados(nome, GetEmpresa(), kReplica));
    });
}

// Into the replica's work folder, expanded.
HRESULT CCFControleSincronizacao::Baixa(CCFTrocaArquivos& servidor, std::string_view nome) {
    const std::string destino = MontaPathTransferencia(nome, GetEmpresa(), kReplica);
    if (destino.empty())
        return Falhou(E_INVALIDARG, Formata("O servidor enviou o nome %s, que não cabe na base local.", nome));
    if (const HRESULT hr = servidor.Read(CFFileTransfer_SpecFolders_Dados, nome, destino, /*sobrescreve=*/true);
        Failed(hr))
        return Falhou(hr, Formata("Arquivo %s do servidor, para %s: %s", nome, destino, TextoDaFalhaDeArquivo(hr)));
    if (ExtraiExtensao(destino) != CCFControleArqReplicacao::GetExtencaoCompressao())
        return S_OK;
    std::string falha;
    if (!CCFControleArqReplicacao::DescompactarArquivo(destino, &falha))
        return Falhou(E_FAIL, falha);
    if (const auto erro = platform::ErrorOf([&] { platform::RemoveFile(destino); });
        erro != platform::SystemError::None)
        return Falhou(E_FAIL, Formata("%s: %s", destino, TextoDaFalhaDeArquivo(platform::ToResult(erro))));
    return S_OK;
}

HRESULT CCFControleSincronizacao::Instala(std::span<const std::string> movimento) {
    CCFArqMarca mestre, cupons;
    CF_RETORNA_SE_FALHA(mestre.Marcar(GetPathReplicado(), CF_MARCA_MESTRE, kOrigemMarca));
    CF_RETORNA_SE_FALHA(cupons.Marcar(GetPathReplicado(), CF_MARCA_CUPOM, kOrigemMarca));

    // These files point into each other, so the replica takes all of the server's or none.
    const bool temMovimento = TemMovimento(movimento);
    const auto descarta = [&] {
        for (const std::string& nome : movimento)
            platform::RemoveFile(MontaPathTransferencia(nome, GetEmpresa(), kReplica));
    };
    if (temMovimento && !platform::Attempt(descarta))
        return Falhou(E_FAIL,
                      Formata("Os cupons do servidor não puderam ser retirados de %s.", PastaDeTrabalho(GetEmpresa())));
    if (!CopiaTransferenciaParaDados(GetEmpresa(), kReplica))
        return Falhou(E_FAIL, Formata("Os arquivos de %s não puderam ser copiados para %s.",
                                      PastaDeTrabalho(GetEmpresa()), PastaDaBase(GetEmpresa())));
    return S_OK;
}
