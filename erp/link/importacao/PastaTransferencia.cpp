/*
 * Brings a company's tables into the work folder, and the finished ones back over the live files.
 * An import starts with Esvaziar and CopiarCFparaTransferencia, changes the copies, and ends with
 * GerarArquivosCompactados and CopiarTransferenciaParaCF. A marker file in the folder ties both
 * ends together: while it exists, the folder holds a finished import that has still to be moved,
 * so Esvaziar completes the move before it deletes anything. Inicializa has to come first, since
 * the other methods work for the company that it stores.
 */
#include "erp/link/importacao/PastaTransferencia.h"

#include <map>

#include "base/Trace.h"
#include "base/settings/Paths.h"
#include "base/text/Formata.h"
#include "data/files/CFArquivos.h"
#include "data/files/MsgArquivos.h"
#include "platform/FileSystem.h"

namespace {

constexpr int kTentativasDeMover = 25;

template <class Passo>
HRESULT Tenta(Passo&& passo) {
    return platform::Attempt(passo) ? S_OK : Falha(Msg::ErroDeArquivo);
}

}  // namespace

HRESULT CPastaTransferencia::Inicializa(const CCFDadosInicializa& dados) {
    m_empresa = dados.GetEmpresa();
    return GetPathEmpresa(m_empresa).empty() ? Falha(Msg::EmpresaSemDiretorio) : m_replicacao.Inicializa(dados);
}

std::string CPastaTransferencia::GetPasta() const {
    return GetPathTransferenciaEmpresa(m_empresa);
}

std::string CPastaTransferencia::GetMarcador() const {
    return PathDentroDe(GetPasta(), kArquivoImportacaoListada);
}

HRESULT CPastaTransferencia::Esvaziar() const {
    // The listed files are what is left to move of a finished import. If they cannot be moved,
    // this returns before the deletion, and the folder stays as it is for the next call.
    if (platform::FileExists(GetMarcador()))
        CF_RETORNA_SE_FALHA(MoveListados());
    GravaTrace("Excluir diretório de transferência.");
    if (!LimpaDiretorioTransferencia(m_empresa, false, true))
        return Falha(Msg::ErroDeArquivo);
    GravaTrace("Excluiu diretório de transferência.");
    return S_OK;
}

HRESULT CPastaTransferencia::CopiarCFparaTransferencia(uint32_t tabelas, CCFDadosErro* erro) const {
    std::vector<std::string> arquivos;
    CF_RETORNA_SE_FALHA(m_replicacao.GetArrayArquivos(tabelas, arquivos));
    // These two have no compressed copy, and so belong to no table's list.
    if (tabelas & FlagCadastro::Usuarios)
        arquivos.push_back(MontaPathDados(Catalogo::UsuarioPermissao.nome, m_empresa, false));
    if (tabelas & FlagCadastro::ProdutosServicos)
        arquivos.push_back(MontaPathDados(Catalogo::Categoria.nome, m_empresa, false));

    for (const std::string& arquivo : arquivos) {
        // A table that has no file yet is passed over: its first import starts from nothing.
        if (!platform::FileExists(arquivo))
            continue;
        const std::string copia = MontaPathTransferencia(arquivo, m_empresa, false);
        CF_RETORNA_SE_FALHA(Tenta([&] { platform::CopyFile(arquivo, copia, platform::IfExists::Replace); }));
        // The imports merge over this copy and it later replaces the live file, so a difference
        // here would reach the live data.
        if (CCFArquivos::ComparaArquivos(arquivo, copia) != 0) {
            GravaTrace("CopiarCFparaTransferencia Falhou, arquivos são diferentes: CF %s Trans %s", arquivo, copia);
            erro->SetMensagemErro("Falha na cópia de arquivos");
            return Falha(Msg::ErroDeArquivo);
        }
    }
    return S_OK;
}

HRESULT CPastaTransferencia::GerarArquivosCompactados(uint32_t tabelas) const {
    return m_replicacao.CompactarArquivos(tabelas, true) ? S_OK : Falha(Msg::FalhaNaCompactacao);
}

HRESULT CPastaTransferencia::CopiarTransferenciaParaCF() const {
    std::map<std::string, std::string> conjuntos;
    CF_RETORNA_SE_FALHA(MontaConjuntos(conjuntos));
    // Every file was synced when it was closed, so the list cannot reach the disk before them.
    if (!ListaImportacao(m_empresa, [&](const std::string& nome) {
            // A file that belongs to no table forms a set of its own, under its own name.
            const auto achado = conjuntos.find(nome);
            return achado == conjuntos.end() ? nome : achado->second;
        }))
        return Falha(Msg::ErroDeArquivo);
    return MoveListados();
}

// The files of one table point into each other, and a compressed copy goes with the file that it copies: each such set
// goes back whole or not at all.
HRESULT CPastaTransferencia::MontaConjuntos(std::map<std::string, std::string>& conjuntos) const {
    // Takes the flags one bit at a time, so Configuracoes has to stay the highest: a table with a
    // higher bit would get no set. The bit 0x0004 gives the set "0x0004".
    for (uint32_t tabela = 1; tabela <= FlagCadastro::Configuracoes; tabela <<= 1) {
        std::vector<std::string> arquivos;
        CF_RETORNA_SE_FALHA(m_replicacao.GetArrayArquivos(tabela, arquivos, true));
        if (tabela == FlagCadastro::Usuarios)
            arquivos.emplace_back(Catalogo::UsuarioPermissao.nome);
        if (tabela == FlagCadastro::ProdutosServicos)
            arquivos.emplace_back(Catalogo::Categoria.nome);
        const std::string conjunto = Formata("0x%04X", tabela);
        for (const std::string& arquivo : arquivos) {
            const std::string nome = ExtraiNomeArquivo(arquivo);
            // emplace keeps the first set for a name that two tables list, the one of the lower
            // bit.
            conjuntos.emplace(nome, conjunto);
            conjuntos.emplace(AlteraExtensao(nome, CCFControleArqReplicacao::GetExtencaoCompressao()), conjunto);
        }
    }
    return S_OK;
}

HRESULT CPastaTransferencia::MoveListados() const {
    for (int tentativa = 0; tentativa < kTentativasDeMover; ++tentativa) {
        GravaTrace("Copiar transferência para base de dados (Tentativa nro %d).", tentativa);
        if (ConcluiImportacaoListada(m_empresa)) {
            GravaTrace("Copiou transferência para base de dados.");
            return S_OK;
        }
    }
    return Falha(Msg::ErroDeArquivo);
}
