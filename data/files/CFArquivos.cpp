#include "data/files/CFArquivos.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "base/Trace.h"
#include "base/settings/Paths.h"
#include "base/text/Texto.h"
#include "data/files/CFArqBase.h"
#include "platform/FileSystem.h"

namespace {

constexpr std::string_view kExtensao = ".DAT";

bool AbreParaComparar(const std::string& nome, platform::File& arquivo, uint64_t& tamanho) {
    const bool aberto = platform::Attempt([&] {
        arquivo = {nome, platform::OpenMode::Read};
        tamanho = arquivo.Size();
    });
    if (!aberto)
        GravaTrace("ComparaArquivos: erro ao abrir arquivo %s", nome);
    return aberto;
}

// Leaves in the block what was read; false when that is nothing.
bool LeParaComparar(const platform::File& arquivo, uint64_t inicio, std::vector<uint8_t>& bloco) {
    constexpr size_t kBytesBloco = 4096;
    bloco.resize(kBytesBloco);
    if (platform::Attempt([&] { bloco.resize(arquivo.ReadAt(inicio, bloco)); }) && !bloco.empty())
        return true;
    GravaTrace("ComparaArquivos: erro ao ler arquivo %s", arquivo.Path());
    return false;
}

}  // namespace

std::string CCFArquivos::GetDiretorio(bool local, bool transferencia) const {
    if (!EstaInicializado())
        return {};
    if (local)
        return transferencia ? GetPathTransferencia() : GetPathReplicado();
    return transferencia ? GetPathTransferenciaEmpresa(GetEmpresa()) : GetPathEmpresa(GetEmpresa());
}

std::string CCFArquivos::GetDiretorioCadastros() const {
    return EstaInicializado() ? GetPathCadastros() : std::string();
}

std::string CCFArquivos::GetArq(const DescricaoArquivo& arquivo, bool local, bool transferencia) const {
    return ConcatenaPath(GetDiretorio(local, transferencia), arquivo.nome);
}

std::string CCFArquivos::GetArqCredenciamentoPAF() const {
    return ConcatenaPath(GetDiretorioCadastros(), Catalogo::CredenciamentoPAF.nome);
}

std::vector<std::string> CCFArquivos::GetLista(std::initializer_list<DescricaoArquivo> arquivos, bool local) const {
    const std::string diretorio = GetDiretorio(local);
    std::vector<std::string> nomes;
    for (const DescricaoArquivo& arquivo : arquivos)
        nomes.push_back(ConcatenaPath(diretorio, arquivo.nome));
    return nomes;
}

std::vector<std::string> CCFArquivos::GetListaArqMestre(bool local) const {
    using namespace Catalogo;
    return GetLista({Mestre, MestreFilial, ControleECF, Versao, Atalho}, local);
}

std::vector<std::string> CCFArquivos::GetListaArqCOO(bool local) const {
    return GetLista({Catalogo::ControleCOO}, local);
}

std::vector<std::string> CCFArquivos::GetListaArqCupom(bool local) const {
    using namespace Catalogo;
    return GetLista(
        {CupomCupom, CupomItem, CupomItemLote, CupomPagamento, CupomParcela, CupomFormaPagto, CupomMovimentoCaixa,
         CupomIndiceParcelaPagto, CupomTEF, CupomCheque, CupomDadosCliente, CupomNotaFiscal, CupomTexto, CupomEspelho},
        local);
}

std::vector<std::string> CCFArquivos::GetListaArqMapaResumo(bool local) const {
    using namespace Catalogo;
    return GetLista({MapaResumo, MapaResumoTotalizador, MapaResumoContador, MapaResumoImpressao}, local);
}

std::string CCFArquivos::MontaArquivoMA(std::string_view raiz, uint32_t anoMes) {
    return Formata("%s%06u%s", raiz, anoMes, kExtensao);
}

std::string CCFArquivos::MontaArquivoDMA(std::string_view raiz, uint32_t data) {
    return Formata("%s%08u%s", raiz, data, kExtensao);
}

std::string CCFArquivos::MontaArquivoSequencia(std::string_view raiz, int32_t sequencia, uint16_t largura) {
    return Formata("%s%s%s", raiz, Esquerda(Formata("%0*d", largura, sequencia), largura), kExtensao);
}

std::string CCFArquivos::MontaNome(const DescricaoArquivo& arquivo, uint32_t periodo) {
    if (arquivo.periodicidade == Periodicidade::Sequencial)
        return MontaArquivoSequencia(arquivo.nome, static_cast<int32_t>(periodo), kDigitosSequencia);
    if (arquivo.periodicidade == Periodicidade::Unico || periodo == 0)
        return std::string(arquivo.nome);
    return arquivo.periodicidade == Periodicidade::Diario ? MontaArquivoDMA(arquivo.nome, periodo)
                                                          : MontaArquivoMA(arquivo.nome, periodo);
}

HRESULT CCFArquivos::ListaPeriodos(std::string_view diretorio, const DescricaoArquivo& arquivo,
                                   std::vector<uint32_t>& periodos, bool comPastas) {
    periodos.clear();
    std::vector<std::string> nomes;
    const std::string padrao = Formata("%s*%s", arquivo.nome, kExtensao);
    const auto erro = platform::ErrorOf([&] {
        nomes = platform::ListFiles(diretorio, padrao);
        if (comPastas)
            std::ranges::move(platform::ListFolders(diretorio, padrao), std::back_inserter(nomes));
    });
    CF_RETORNA_SE_FALHA(FalhaDaCausa(erro));

    for (const std::string& nome : nomes) {
        // A stem may begin another table's name, as CFPV does CFPVDAVC.DAT.
        const int32_t periodo = InteiroInicial(nome.substr(arquivo.nome.size()));
        if (periodo >= 0 && nome == MontaNome(arquivo, periodo))
            periodos.push_back(periodo);
    }
    std::ranges::sort(periodos);
    return S_OK;
}

uint64_t CCFArquivos::ComparaArquivos(const std::string& nomeA, const std::string& nomeB) {
    constexpr uint64_t kIguais = 0, kDiferentes = 1;
    platform::File a, b;
    uint64_t tamanhoA = 0, tamanhoB = 0;
    if (!AbreParaComparar(nomeA, a, tamanhoA) || !AbreParaComparar(nomeB, b, tamanhoB))
        return kDiferentes;
    if (tamanhoA != tamanhoB)
        return tamanhoA - tamanhoB;

    std::vector<uint8_t> blocoA, blocoB;
    for (uint64_t inicio = 0; inicio < tamanhoA; inicio += blocoA.size()) {
        if (!LeParaComparar(a, inicio, blocoA) || !LeParaComparar(b, inicio, blocoB))
            return kDiferentes;
        if (blocoA.size() != blocoB.size()) {
            GravaTrace("ComparaArquivos: qtd bytes lidos dos arquivos são diferentes %s %d - %s %d", nomeA,
                       blocoA.size(), nomeB, blocoB.size());
            return kDiferentes;
        }
        if (const int diferenca = std::memcmp(blocoA.data(), blocoB.data(), blocoA.size()); diferenca != 0)
            return static_cast<uint64_t>(static_cast<int64_t>(diferenca));
    }
    return kIguais;
}
