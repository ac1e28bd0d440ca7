#include "data/files/CFControleArqReplicacao.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#define ZLIB_CONST
#include <zlib.h>

#include "base/Trace.h"
#include "base/settings/Paths.h"
#include "base/text/Formata.h"
#include "base/text/Mensagens.h"
#include "data/files/CFArqBase.h"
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

// Both ways go block by block, so that a file of any size costs the same memory. No table file reaches 4 GiB.
constexpr size_t kBloco = 256 * 1024;

// Names the file that was read, since the one written is a draft under a name of its own.
[[noreturn]] void FalhaZlib(const platform::File& origem, std::string_view falha, int codigo) {
    throw platform::FileError(platform::SystemError::GeneralFailure, origem.Path(),
                              Formata("%s (zlib: %s)", falha, zError(codigo)));
}

// Where the bytes that zlib gives go: their offset in the output, and the bytes.
using Saida = std::function<void(uint64_t, std::span<const uint8_t>)>;

// Moves the bytes of `origem` through zlib's `passo` into `destino` until zlib says anything but Z_OK, and gives that.
// `passo` is told whether the input is all there. zlib is never asked to go on without input before the end of the
// file, so a stream that is cut short ends with Z_BUF_ERROR.
template <class Passo>
int Transcreve(const platform::File& origem, z_stream& fluxo, const Saida& destino, Passo passo) {
    std::vector<uint8_t> entrada(kBloco), saida(kBloco);
    uint64_t lidos = 0;
    bool fim = false;
    int codigo = Z_OK;
    while (codigo == Z_OK) {
        if (fluxo.avail_in == 0 && !fim) {
            const size_t quantos = origem.ReadAt(lidos, entrada);
            lidos += quantos;
            fim = quantos < entrada.size();
            fluxo.next_in = entrada.data();
            fluxo.avail_in = static_cast<uInt>(quantos);
        }
        const uint64_t inicio = fluxo.total_out;
        fluxo.next_out = saida.data();
        fluxo.avail_out = static_cast<uInt>(saida.size());
        codigo = passo(fim);
        destino(inicio, {saida.data(), fluxo.total_out - inicio});
    }
    return codigo;
}

Saida NoArquivo(platform::File& destino) {
    return [&destino](uint64_t inicio, std::span<const uint8_t> bytes) { destino.WriteAt(inicio, bytes); };
}

// The same stream as zlib's one-shot compress(): its default level, fed in blocks and never flushed before the end.
void Comprime(const platform::File& original, platform::File& destino) {
    z_stream fluxo{};
    constexpr std::string_view kFalha = "could not be compressed";
    int codigo = deflateInit(&fluxo, Z_DEFAULT_COMPRESSION);
    if (codigo != Z_OK)
        FalhaZlib(original, kFalha, codigo);
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> encerra(&fluxo, deflateEnd);
    codigo = Transcreve(original, fluxo, NoArquivo(destino),
                        [&](bool fim) { return deflate(&fluxo, fim ? Z_FINISH : Z_NO_FLUSH); });
    if (codigo != Z_STREAM_END)
        FalhaZlib(original, kFalha, codigo);
}

// Gives the length of what the copy expands to.
uint64_t Expande(const platform::File& copia, const Saida& destino) {
    constexpr std::string_view kFalha = "is not a whole compressed copy";
    z_stream fluxo{};
    int codigo = inflateInit(&fluxo);
    if (codigo != Z_OK)
        FalhaZlib(copia, kFalha, codigo);
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> encerra(&fluxo, inflateEnd);
    codigo = Transcreve(copia, fluxo, destino, [&](bool) {
        return fluxo.total_out > UINT32_MAX ? Z_DATA_ERROR : inflate(&fluxo, Z_NO_FLUSH);
    });
    if (codigo != Z_STREAM_END)
        FalhaZlib(copia, kFalha, codigo == Z_BUF_ERROR ? Z_DATA_ERROR : codigo);
    // A copy is one stream and nothing after it; what follows its end is damage that the stream's own check misses.
    std::array<uint8_t, 1> depois{};
    if (fluxo.avail_in != 0 || copia.ReadAt(fluxo.total_in, depois) != 0)
        throw platform::FileError(platform::SystemError::GeneralFailure, copia.Path(),
                                  "has bytes after its compressed stream");
    return fluxo.total_out;
}

void Expande(const platform::File& copia, platform::File& destino) {
    (void)Expande(copia, NoArquivo(destino));
}

// Most callers can pass on only a code, so the trace keeps the file and the cause.
bool Falhou(const platform::FileError& erro, std::string* falha) {
    GravaTrace("Falha na cópia compactada: %s", erro.what());
    if (falha != nullptr)
        *falha = erro.what();
    return false;
}

bool Transforma(const std::string& origem, const std::string& extensao,
                void (*transforma)(const platform::File&, platform::File&), std::string* falha) {
    using enum platform::SystemError;
    platform::File aberta;
    try {
        aberta = platform::File(origem, platform::OpenMode::Read);
    } catch (const platform::FileError& erro) {
        return erro.Code() == FileNotFound || erro.Code() == PathNotFound || Falhou(erro, falha);
    }
    const std::string alvo = AlteraExtensao(origem, extensao);
    try {
        platform::ReplaceFileWith(alvo, [&](platform::File& destino) { transforma(aberta, destino); });
        return true;
    } catch (const platform::FileError& erro) {
        // The target is written as a draft under another name, which would tell the reader nothing.
        const std::string_view texto = erro.what();
        if (erro.Path() == aberta.Path() || !texto.starts_with(erro.Path() + ": "))
            return Falhou(erro, falha);
        return Falhou(platform::FileError(erro.Code(), alvo, std::string(texto.substr(erro.Path().size() + 2))), falha);
    }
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

bool CCFControleArqReplicacao::CompactarArquivos(uint32_t tabelas, bool transferencia, std::string* falha) const {
    std::vector<std::string> arquivos;
    if (const HRESULT hr = GetArrayArquivos(tabelas, arquivos, transferencia); Failed(hr)) {
        if (falha != nullptr)
            *falha = TextoDaFalha(hr);
        return false;
    }
    return std::ranges::all_of(arquivos, [&](const std::string& arquivo) { return CompactarArquivo(arquivo, falha); });
}

bool CCFControleArqReplicacao::CompactarArquivo(const std::string& arquivo, std::string* falha) {
    // Callers have often released their table lock by now. They take turns, or a slow one could put its older copy over
    // a newer one. Where a folder cannot be locked, the copy is still whole.
    platform::File vez;
    platform::Attempt([&] {
        vez = platform::File::OpenFolder(platform::ParentFolder(arquivo));
        vez.Lock();
    });
    return Transforma(arquivo, GetExtencaoCompressao(), Comprime, falha);
}

bool CCFControleArqReplicacao::DescompactarArquivo(const std::string& copia, std::string* falha) {
    return Transforma(copia, GetExtencaoBase(), Expande, falha);
}

CCFControleArqReplicacao::Conferencia CCFControleArqReplicacao::ConfereCopia(const std::string& copia,
                                                                             std::string* falha) {
    // Kept with the file, so that a failure to reach it, which says nothing of either, is told as that
    // (CCFVigiaAcesso) by whoever watches. A general failure is a copy that does not expand.
    const auto guarda = [](const platform::FileError& erro) {
        if (erro.Code() != platform::SystemError::GeneralFailure)
            GuardaArquivoDaFalha(FalhaDaCausa(erro.Code()), erro.Path());
    };
    platform::File lida, tabela;
    try {
        lida = platform::File(copia, platform::OpenMode::Read);
    } catch (const platform::FileError& erro) {
        guarda(erro);
        if (falha != nullptr)
            *falha = erro.what();
        return Conferencia::Danificada;
    }
    try {
        tabela = platform::File(AlteraExtensao(copia, GetExtencaoBase()), platform::OpenMode::Read);
    } catch (const platform::FileError& erro) {
        guarda(erro);
        return Conferencia::Diferente;
    }
    bool igual = true;
    std::vector<uint8_t> daTabela;
    try {
        const uint64_t tamanho = Expande(lida, [&](uint64_t inicio, std::span<const uint8_t> bytes) {
            daTabela.resize(bytes.size());
            igual = igual && tabela.ReadAt(inicio, daTabela) == bytes.size() && std::ranges::equal(daTabela, bytes);
        });
        return igual && tamanho == tabela.Size() ? Conferencia::Igual : Conferencia::Diferente;
    } catch (const platform::FileError& erro) {
        guarda(erro);
        // The table's own read failing says nothing of the copy; the check of the table tells it.
        if (erro.Path() == tabela.Path())
            return Conferencia::Diferente;
        if (falha != nullptr)
            *falha = erro.what();
        return Conferencia::Danificada;
    }
}
