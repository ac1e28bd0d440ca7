#include "data/files/CFControleArqReplicacao.h"

#define ZLIB_CONST
#include <zlib.h>

#include "base/settings/Paths.h"
#include "data/files/CFArquivos.h"
#include "data/files/MsgArquivos.h"
#include "platform/FileSystem.h"

namespace {

struct Replicado {
    uint32_t tabela;
    DescricaoArquivo arquivo;
};

// In the order in which they are listed.
constexpr Replicado kReplicados[] = {
    {FlagCadastro::Empresa, Catalogo::Empresa},
    {FlagCadastro::Filiais, Catalogo::Filial},
    {FlagCadastro::Usuarios, Catalogo::Usuario},
    {FlagCadastro::Usuarios, Catalogo::UsuarioFilial},
    {FlagCadastro::Clientes, Catalogo::Cliente},
    {FlagCadastro::Vendedores, Catalogo::Vendedor},
    {FlagCadastro::FormasPagamento, Catalogo::FormaPagto},
    {FlagCadastro::CondicoesPagamento, Catalogo::CondicaoPagto},
    {FlagCadastro::CondicoesPagamento, Catalogo::CondicaoParcelas},
    {FlagCadastro::Mensagens, Catalogo::Mensagem},
    {FlagCadastro::TabelasPreco, Catalogo::TabelaPreco},
    {FlagCadastro::TabelasPreco, Catalogo::TabelaPrecoItem},
    {FlagCadastro::UnidadesMedida, Catalogo::UnidadeMedida},
    {FlagCadastro::ProdutosServicos, Catalogo::ProdutoServico},
    {FlagCadastro::ProdutosServicos, Catalogo::ProdutoServicoChave},
    {FlagCadastro::ProdutosServicos, Catalogo::ProdutoServicoCodigo},
    {FlagCadastro::ProdutosServicos, Catalogo::ProdutoServicoICMS},
    {FlagCadastro::ProdutosServicos, Catalogo::ProdutoServicoISS},
    {FlagCadastro::ProdutosServicos, Catalogo::ProdutoServicoIPI},
    {FlagCadastro::ProdutosServicos, Catalogo::ProdutoServicoPisCofins},
    {FlagCadastro::ProdutosServicos, Catalogo::ProdutoServicoComposicao},
    {FlagCadastro::ProdutosServicos, Catalogo::ProdutoServicoInfoFiscal},
    {FlagCadastro::ProdutosServicos, Catalogo::ProdutoGrade},
    {FlagCadastro::ProdutosServicos, Catalogo::ProdutoGradeItem},
    {FlagCadastro::ProdutosServicos, Catalogo::ProdutoServicoInfoExtra},
    {FlagCadastro::ProdutosServicos, Catalogo::ProdutoServicoClassificacao},
    {FlagCadastro::EstoqueProdutos, Catalogo::SaldoEstoque},
    {FlagCadastro::EstoqueProdutos, Catalogo::CtrlEstoque},
    {FlagCadastro::EmissoresECF, Catalogo::EmissoraECF},
    {FlagCadastro::EmissoresECF, Catalogo::EmissoraECFAliquota},
    {FlagCadastro::Equipamentos, Catalogo::Equipamento},
    {FlagCadastro::Equipamentos, Catalogo::EquipamentoTextos},
    {FlagCadastro::Equipamentos, Catalogo::MarcaModelo},
    {FlagCadastro::Equipamentos, Catalogo::MarcaModeloTextos},
    {FlagCadastro::Configuracoes, Catalogo::Configuracoes},
};

[[noreturn]] void FalhaZlib(const platform::File& destino, int codigo) {
    throw platform::FileError(platform::SystemError::GeneralFailure, destino.Path(), zError(codigo));
}

void Comprime(std::span<const uint8_t> original, platform::File& destino) {
    uLongf tamanho = compressBound(original.size());
    const auto copia = std::make_unique_for_overwrite<uint8_t[]>(tamanho);
    if (const int codigo = compress(copia.get(), &tamanho, original.data(), original.size()); codigo != Z_OK)
        FalhaZlib(destino, codigo);
    destino.WriteAt(0, {copia.get(), tamanho});
}

// Block by block, since a copy does not tell how much it holds. No table file reaches 4 GiB.
void Expande(std::span<const uint8_t> copia, platform::File& destino) {
    z_stream fluxo{.next_in = copia.data(), .avail_in = static_cast<uInt>(copia.size())};
    int codigo = inflateInit(&fluxo);
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> encerra(&fluxo, inflateEnd);
    std::vector<uint8_t> bloco(256 * 1024);
    while (codigo == Z_OK && fluxo.total_out <= UINT32_MAX) {
        const uint64_t inicio = fluxo.total_out;
        fluxo.next_out = bloco.data();
        fluxo.avail_out = static_cast<uInt>(bloco.size());
        codigo = inflate(&fluxo, Z_NO_FLUSH);
        destino.WriteAt(inicio, {bloco.data(), fluxo.total_out - inicio});
    }
    if (codigo != Z_STREAM_END)
        FalhaZlib(destino, codigo);
    // A copy is one stream and nothing after it; what follows its end is damage that the stream's own check misses.
    if (fluxo.avail_in != 0)
        FalhaZlib(destino, Z_DATA_ERROR);
}

bool Transforma(const std::string& origem, const std::string& extensao,
                void (*transforma)(std::span<const uint8_t>, platform::File&)) {
    using enum platform::SystemError;
    std::string bytes;
    if (const auto erro = platform::ErrorOf([&] { bytes = platform::ReadFile(origem); }); erro != None)
        return erro == FileNotFound || erro == PathNotFound;
    return platform::Attempt([&] {
        platform::ReplaceFileWith(AlteraExtensao(origem, extensao),
                                  [&](platform::File& destino) { transforma(platform::AsBytes(bytes), destino); });
    });
}

}  // namespace

HRESULT CCFControleArqReplicacao::GetArrayArquivos(uint32_t tabelas, std::vector<std::string>& arquivos,
                                                   bool transferencia) const {
    arquivos.clear();
    const std::string diretorio =
        transferencia ? GetPathTransferenciaEmpresa(GetEmpresa()) : GetPathEmpresa(GetEmpresa());
    if (diretorio.empty())
        return Falha(Msg::EmpresaSemDiretorio);

    for (const auto& [tabela, arquivo] : kReplicados) {
        if ((tabelas & tabela) == 0)
            continue;
        std::vector<uint32_t> periodos{0};
        if (arquivo.periodicidade != Periodicidade::Unico)
            CF_RETORNA_SE_FALHA(CCFArquivos::ListaPeriodos(diretorio, arquivo, periodos));
        for (const uint32_t periodo : periodos)
            arquivos.push_back(ConcatenaPath(diretorio, CCFArquivos::MontaNome(arquivo, periodo)));
    }
    return S_OK;
}

bool CCFControleArqReplicacao::CompactarArquivos(uint32_t tabelas, bool transferencia) const {
    std::vector<std::string> arquivos;
    return Succeeded(GetArrayArquivos(tabelas, arquivos, transferencia)) &&
           std::ranges::all_of(arquivos, CompactarArquivo);
}

bool CCFControleArqReplicacao::CompactarArquivo(const std::string& arquivo) {
    // Callers have often released their table lock by now. They take turns, or a slow one could put its older copy over
    // a newer one. Where a folder cannot be locked, the copy is still whole.
    platform::File vez;
    platform::Attempt([&] {
        vez = platform::File::OpenFolder(platform::ParentFolder(arquivo));
        vez.Lock();
    });
    return Transforma(arquivo, GetExtencaoCompressao(), Comprime);
}

bool CCFControleArqReplicacao::DescompactarArquivo(const std::string& copia) {
    return Transforma(copia, GetExtencaoBase(), Expande);
}
