/*
 * Walks the files of a table split by day or month, checking each as a table of its own, and finds
 * the periods from the file names. Periodos takes the names that ListaArquivos kept, or lists the
 * folder itself when there are none; ListaArquivos in turn filters the run's shared listing where
 * one was given. The walk sets m_PeriodoArquivo before any rule runs, since TabelaDoPeriodo opens
 * the child files by it.
 */
#include "check/CFCheckValoresPeriodo.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "base/text/Texto.h"
#include "check/TextosVerificacao.h"
#include "data/files/CFArqBase.h"
#include "data/files/CFArqEx.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"

namespace T = TextoVerificacao;

bool CCFCheckValoresPeriodo::VerificaArquivosPeriodo(const DescricaoArquivo& arquivo,
                                                     const Verificacao::TabelaRegras& regras, uint32_t mes) {
    const bool diario = arquivo.periodicidade == Periodicidade::Diario;
    const std::string raiz = m_Arquivos.GetArq(arquivo, GetBaseLocal());
    for (const uint32_t periodo : Periodos(arquivo)) {
        // A daily period is reduced to its month first: 20240315 / 100 = 202403. Period 0 is
        // skipped because TabelaDoPeriodo takes it to mean that no period is being walked.
        if (periodo == 0 || (mes != 0 && (diario ? periodo / 100 : periodo) != mes))
            continue;
        m_PeriodoArquivo = periodo;
        // Emptied for each file, so that a child table that does not open is reported once per
        // file walked.
        m_tabelasSemPeriodo.clear();
        CCFArqEx registros(regras.tamanhoRegistro);
        const std::string nome =
            diario ? CCFArquivos::MontaArquivoDMA(raiz, periodo) : CCFArquivos::MontaArquivoMA(raiz, periodo);
        if (!AbreArquivo(registros, nome, regras.tamanhoRegistro))
            return false;
        const ArquivoEmVerificacao emVerificacao(*this, nome);
        m_nomeArquivoPeriodo = nome;
        AdicionaMensagem(TipoMensagem::Informacao,
                         FormataMensagem(diario ? T::MovimentosDia : T::MovimentosMes, periodo));
        VerificaRegistroZero(registros);
        const bool todos = VerificaRegistros(registros, regras);
        // Comes before the file is closed, and is not reached for a file that did not open.
        PeriodoPercorrido(arquivo, periodo, todos);
        (void)registros.Fechar();
    }
    return true;
}

void CCFCheckValoresPeriodo::ListaArquivos(std::string_view padrao) {
    // A folder that cannot be listed now leaves each walk to list it, and to find nothing, by itself.
    m_nomes.reset();
    std::vector<std::string> nomes;
    if (m_nomesDaPasta) {
        for (const auto* lista : {&m_nomesDaPasta->arquivos, &m_nomesDaPasta->pastas})
            std::ranges::copy_if(*lista, std::back_inserter(nomes),
                                 [&](const std::string& nome) { return platform::MatchesWildcard(nome, padrao); });
        m_nomes = std::move(nomes);
        return;
    }
    // A folder in a period file's place is listed too, so that the walk reports the period that it cannot read.
    const std::string pasta = m_Arquivos.GetDiretorio(GetBaseLocal());
    const platform::SystemError erro = platform::ErrorOf([&] {
        nomes = platform::ListFiles(pasta, padrao);
        std::ranges::move(platform::ListFolders(pasta, padrao), std::back_inserter(nomes));
    });
    if (erro == platform::SystemError::None)
        m_nomes = std::move(nomes);
    else  // a folder that could not be read fails the run (CCFVigiaAcesso), unless it is missing
        GuardaArquivoDaFalha(FalhaDaCausa(erro), pasta);
}

std::optional<uint32_t> PeriodoDoNome(const DescricaoArquivo& arquivo, std::string_view nome) {
    if (!nome.starts_with(arquivo.nome))
        return std::nullopt;
    const int32_t periodo = InteiroInicial(nome.substr(arquivo.nome.size()));
    // Digits followed by a foreign ending still read as a number, so the name is rebuilt from the
    // period and has to match exactly.
    if (periodo < 0 || nome != CCFArquivos::MontaNome(arquivo, static_cast<uint32_t>(periodo)))
        return std::nullopt;
    return static_cast<uint32_t>(periodo);
}

bool CCFCheckValoresPeriodo::PodeTerArquivoNoMes(const DescricaoArquivo& arquivo, uint32_t anoMes) const {
    if (!m_nomesDaPasta)
        return true;
    // Only files count here, not folders.
    return std::ranges::any_of(m_nomesDaPasta->arquivos, [&](const std::string& nome) {
        const std::optional<uint32_t> dia = PeriodoDoNome(arquivo, nome);
        return dia && *dia / 100 == anoMes;
    });
}

// Those of the table's files, as CCFArquivos::ListaPeriodos gives them.
std::vector<uint32_t> CCFCheckValoresPeriodo::Periodos(const DescricaoArquivo& arquivo) {
    std::vector<uint32_t> periodos;
    if (!m_nomes) {
        (void)CCFArquivos::ListaPeriodos(m_Arquivos.GetDiretorio(GetBaseLocal()), arquivo, periodos,
                                         /*comPastas=*/true);
        return periodos;
    }
    for (const std::string& nome : *m_nomes)
        if (const std::optional<uint32_t> periodo = PeriodoDoNome(arquivo, nome))
            periodos.push_back(*periodo);
    // A listing promises no order, but the walk has to follow the periods.
    std::ranges::sort(periodos);
    return periodos;
}
