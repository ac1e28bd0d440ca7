#pragma once

// What the conversion of every family of files shares: where the files of the run are, and the one loop that rewrites
// a file record by record.
//
// A step writes the new files of its family into the work folder under their final names. Then the folder is marked
// as finished, the files are copied over the data root and the family's new version is written; only after that is
// the mark removed. A run that stops anywhere leaves the family whole: at the old version with the old files, or with
// a marked folder that the next run copies back first, since nothing empties a marked folder.

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/ZQInicializador.h"
#include "data/files/ArquivoVersao.h"
#include "data/files/CFArqRegistros.h"
#include "data/files/CFArquivos.h"

// The work that a marked folder holds.
struct REG_CF_TRABALHO_CONCLUIDO {
    uint16_t usFamilia;  // FamiliaVersao, or kFamiliaExpurgo
    uint16_t usVersao;   // the version that the copy back completes
    uint8_t cReservado[12];
};
static_assert(sizeof(REG_CF_TRABALHO_CONCLUIDO) == 16);

// The clean-up of the branches' discount limits, which ends a run and writes no version.
inline constexpr uint16_t kFamiliaExpurgo = 0xFFFF;

// The mark of a work folder. It is written after the files that it covers are on the disk.
[[nodiscard]] HRESULT MarcaTrabalhoConcluido(const std::string& trabalho, uint16_t familia, uint16_t versao);
// False when the folder is not marked. A mark that cannot be read counts as one of no known work.
bool LeTrabalhoConcluido(const std::string& trabalho, REG_CF_TRABALHO_CONCLUIDO& marca);
[[nodiscard]] HRESULT DesmarcaTrabalhoConcluido(const std::string& trabalho);

class CCFConversaoBase : public CZQInicializador {
public:
    ~CCFConversaoBase() override { Finaliza(); }

    // The terminal's replica in place of the company's data folder. Set before Inicializa.
    void SetLocal(bool local) { m_local = local; }
    bool GetLocal() const { return m_local; }
    void SetAtalhosPadrao(std::vector<REG_CF_ATALHO> atalhos) { m_atalhosPadrao = std::move(atalhos); }
    const std::vector<REG_CF_ATALHO>& GetAtalhosPadrao() const { return m_atalhosPadrao; }
    const CCFArquivos& GetArquivos() const { return m_arquivos; }

    // The full name of a table's file, or the stem of a split one, in the data root or in its work folder.
    std::string GetArq(const DescricaoArquivo& arquivo, bool trabalho = false) const {
        return m_arquivos.GetArq(arquivo, m_local, trabalho);
    }
    std::string GetDiretorio(bool trabalho = false) const { return m_arquivos.GetDiretorio(m_local, trabalho); }
    // The same name in the other folder.
    std::string NoTrabalho(std::string_view arquivo) const;

    // The files of the data root named by the stem, anything and ".DAT", in the order of the folder.
    std::vector<std::string> ListaArquivos(std::string_view raiz) const;
    // Those of them whose name ends in a number that is not 0:
    // its last `caracteres` characters read as a decimal number after any blanks, as far as its digits go. In the
    // order of the folder.
    std::vector<std::string> ListaArquivosPeriodo(std::string_view raiz, size_t caracteres) const;
    static uint32_t NumeroNoFim(std::string_view nome, size_t caracteres);

    // Fails with Msg::ErroDeArquivo, and deletes nothing, when the folder is marked.
    [[nodiscard]] HRESULT LimpaTrabalho() const;
    [[nodiscard]] HRESULT CopiaArquivosConvertidos() const;
    [[nodiscard]] HRESULT GravaVersao(FamiliaVersao familia, uint16_t versao);

    [[nodiscard]] HRESULT MarcaTrabalho(uint16_t familia, uint16_t versao) const {
        return MarcaTrabalhoConcluido(GetDiretorio(/*trabalho=*/true), familia, versao);
    }
    bool LeMarcaTrabalho(REG_CF_TRABALHO_CONCLUIDO& marca) const {
        return LeTrabalhoConcluido(GetDiretorio(/*trabalho=*/true), marca);
    }
    [[nodiscard]] HRESULT DesmarcaTrabalho() const { return DesmarcaTrabalhoConcluido(GetDiretorio(true)); }

protected:
    HRESULT OnInicializa() override;
    // Keeps a marked folder.
    HRESULT OnFinaliza() override;

private:
    CCFArquivos m_arquivos;
    bool m_local = false;
    std::vector<REG_CF_ATALHO> m_atalhosPadrao;
};

// A refusal whose teller names the file, which the user must restore.
[[nodiscard]] HRESULT RecusaArquivo(NumeroMensagem mensagem, const std::string& nome);
// Fails with Msg::FimDeArquivo, naming `arquivo`, unless the run of `quantidade` records from `primeira` that a record
// of another file points to lies within the `registros` data records of `arquivo`. A count past the end is damage: it
// must never size what a step builds. An empty run lies anywhere; one that starts at 0, "none", holds nothing.
[[nodiscard]] HRESULT VerificaSequencia(const std::string& arquivo, uint32_t registros, uint32_t primeira,
                                        uint32_t quantidade);

// Fails with Msg::ArquivoIncompleto, naming the file in the trace, unless the open file holds its header and whole
// records, or only a header of zeros shorter than two records (a table created in another layout and never written). An
// empty file, or one that ends in part of a record, is what a torn write or a copy cut short leaves: a step that read
// it would drop the part or build a record from a guess, and answer success with less than the old files held. The step
// stops instead, and the family keeps its version and its files until a person restores them.
[[nodiscard]] HRESULT VerificaRegistrosInteiros(CCFArqEx& arquivo);
// The same for a file of the data root that is opened for the check alone.
[[nodiscard]] HRESULT VerificaRegistrosInteiros(const std::string& arquivo, uint32_t tamanhoRegistro);

// Fails with Msg::LeiauteMaisNovo, naming the file in the trace, when a file that a step would read as records of
// `tamanhoAntigo` bytes holds sealed records of another length: its length is whole records of that one too, and one
// of its first records at that length that are not all zeros ends in a seal that holds. No record of another length
// does by chance, nor does a run of records of the old layout read at another length. Such a file was written by this
// system in a later layout than the version file's record of its family, which is older than the data, by one step
// or by several: converting it would read every field at the wrong offset.
[[nodiscard]] HRESULT VerificaSemSelosDeOutroLeiaute(CCFArqEx& arquivo, uint32_t tamanhoAntigo);

// Records written per append while a file is rewritten.
inline constexpr size_t kRegistrosPorGravacao = 512;

// Rewrites the file `origem` of records Antigo as the file `destino` of records Novo, which must not exist: every
// record keeps its position and the new file starts with a zero header. An origin that fails VerificaRegistrosInteiros
// or VerificaSemSelosDeOutroLeiaute is refused before anything is written. converte(antigo, novo) fills a zeroed new
// record, and may return an HRESULT that stops the rewrite. Each new record is sealed as SelaComoArmazenado says of its
// old one.
template <class Antigo, class Novo, class Converte>
[[nodiscard]] HRESULT ConverteArquivo(const std::string& origem, const std::string& destino, Converte&& converte) {
    CCFArqRegistros<Antigo> antigo;
    CCFArqRegistros<Novo> novo;
    CF_RETORNA_SE_FALHA(antigo.Abrir(origem, ModoArquivo::Leitura, Criacao::Nunca));
    CF_RETORNA_SE_FALHA(VerificaRegistrosInteiros(antigo));
    CF_RETORNA_SE_FALHA(VerificaSemSelosDeOutroLeiaute(antigo, sizeof(Antigo)));
    CF_RETORNA_SE_FALHA(novo.Abrir(destino, ModoArquivo::Gravacao, Criacao::SeFaltar));
    std::vector<Novo> lote;
    lote.reserve(kRegistrosPorGravacao);
    auto grava = [&] {
        uint32_t primeira = 0;
        const HRESULT hr = novo.AcrescentaRegistros(lote.data(), lote.size(), primeira);
        lote.clear();
        return hr;
    };
    CF_RETORNA_SE_FALHA(antigo.Percorre([&](uint32_t, const Antigo& reg) -> HRESULT {
        Novo& convertido = lote.emplace_back();
        if constexpr (std::is_void_v<std::invoke_result_t<Converte&, const Antigo&, Novo&>>)
            converte(reg, convertido);
        else
            CF_RETORNA_SE_FALHA(converte(reg, convertido));
        CF_RETORNA_SE_FALHA(SelaComoArmazenado(reg, convertido));
        return lote.size() < kRegistrosPorGravacao ? S_OK : grava();
    }));
    CF_RETORNA_SE_FALHA(grava());
    CF_RETORNA_SE_FALHA(antigo.Fechar());
    return novo.Fechar();
}
