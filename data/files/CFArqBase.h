#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Tipos.h"
#include "data/files/CFArqIntencao.h"
#include "data/files/DescricaoArquivo.h"
#include "platform/File.h"
#include "platform/SystemError.h"

// A file has any number of readers and one writer: a second one, in any thread or process, gets Msg::ArquivoEmUso.
enum class ModoArquivo : char {
    Leitura = 'L',
    Gravacao = 'G',
    Recriacao = 'C',  // drops every record, then as Gravacao
};

class CCFDadosErro;

// What fixed-record and variable-record files share. Used by one thread at a time. Nothing throws: a failure is
// Falha() of a number of MsgArquivos.h. The name and the mode outlive a close, and the next operation reopens the file.
class CCFArqBase {
public:
    CCFArqBase(const CCFArqBase&) = delete;
    CCFArqBase& operator=(const CCFArqBase&) = delete;
    // Closes, but can only trace a failure: a writer calls Fechar before it reports success.
    virtual ~CCFArqBase();

    // Names the file, closing the previous one, without opening it.
    [[nodiscard]] HRESULT Aponta(const std::string& nome, ModoArquivo modo, Criacao criacao);
    // A missing file that may be created (Criacao::SeFaltar) is created with its header, even to read, except within a
    // read's scope (CCFEscopoMetodo): there it reads as a file without records and nothing is made (no file, no header,
    // no lock); each read looks for it again, and the first write made outside a read's scope creates it.
    [[nodiscard]] HRESULT AbrirArquivo();

    // Returns once all that was written is on the disk; costs nothing when nothing was. Within an operation that wrote
    // to the file (CCFArqIntencao), that is left to its end.
    [[nodiscard]] HRESULT Sincroniza();
    // Syncs and closes. The file is closed whatever the result.
    [[nodiscard]] HRESULT Fechar();

    // Also while a missing file is read as one without records (see AbrirArquivo).
    bool EstaAberto() const { return m_arquivo.IsOpen() || m_ausente; }
    const std::string& GetNome() const { return m_nome; }
    // Gravacao once a Recriacao has dropped the records.
    ModoArquivo GetModo() const { return m_modo; }
    // In bytes; -1 when the file cannot be opened.
    int64_t GetLength();

    // Looks, for these files of one folder that a reader has just opened, how far each may be read, with one look at
    // the folder's intent records for them all instead of one at each file's first read. A file that is closed or
    // open to write, or a look that fails, is left to its first read.
    static void MedeParaLeitor(std::span<CCFArqBase* const> arquivos);

protected:
    CCFArqBase() = default;

    enum class Operacao { Abrir, Ler, Gravar, Fechar };

    // All three open the file when it is closed. Fewer bytes are read than asked for only at its end. A reader's end is
    // where the file ended before an open operation of another thread or process appended to it, while there is one
    // (CCFArqIntencao::TamanhoParaLeitor): what it reads never goes with an undo. What such an operation wrote over, a
    // reader reads as it was before it (CCFArqIntencao::ComoAntesDasOperacoes).
    // With `inteiro`, a reader's end is the file's: for its first bytes, which an operation only ever appends after.
    HRESULT Mede(uint64_t& tamanho, bool inteiro = false);
    HRESULT LeBytes(uint64_t inicio, std::span<uint8_t> destino, size_t& lidos, bool inteiro = false);
    // `atuais`, when given, are what the file holds from `inicio` on, as just read.
    HRESULT GravaBytes(uint64_t inicio, std::span<const uint8_t> bytes, std::span<const uint8_t> atuais = {});
    // Writes over what the file holds there. A write that fails may have put a part of it on the disk: the bytes that
    // were there go back, and a file that ended inside the range ends there again. When even that fails (a disk that
    // stays full), the process keeps the bytes, and puts them back before any writer of it reads or writes that file
    // again, failing that writer while it cannot; unless the range no longer holds only the old bytes and those of the
    // write, since then another process has written there since. A process that ends first leaves the part on the
    // disk, where a sealed record reads as changed outside the system.
    // What goes on the disk in place of `bytes` is what SobreArmazenados gives, when it gives anything.
    HRESULT RegravaBytes(uint64_t inicio, std::span<const uint8_t> bytes);
    // Writes at or past `fim`, the end of the good data. What lay past it is dropped, and so is a write that fails.
    HRESULT Estende(uint64_t fim, uint64_t inicio, std::span<const uint8_t> bytes);

    // What a file without records holds.
    virtual std::string GetCabecalho() const = 0;
    virtual HRESULT OnAberto() { return S_OK; }
    virtual void OnGravado() {}
    virtual void OnFechado() {}
    virtual HRESULT Traduz(platform::SystemError erro, Operacao operacao) const;
    // The one place that sees every write over what the file holds, with `anteriores`, what the file held there (fewer
    // bytes where it ended first). Empty to write `bytes` as they are.
    virtual std::vector<uint8_t> SobreArmazenados([[maybe_unused]] uint64_t inicio,
                                                  [[maybe_unused]] std::span<const uint8_t> anteriores,
                                                  [[maybe_unused]] std::span<const uint8_t> bytes) const {
        return {};
    }

    // A failure of this file, kept with its name for whoever tells it (ArquivoDaFalha). The first hides the global
    // one in every file class, so that none of their failures loses the file.
    HRESULT Falha(NumeroMensagem mensagem) const { return ComNome(::Falha(mensagem)); }
    HRESULT ComNome(HRESULT hr) const;

private:
    struct Reparo;

    void AbreDescritor();
    HRESULT AbreParaGravar();
    // A reader's read, which looks at the operations of the file's folder: a failure of this file as Traduz tells it;
    // one of a file of the operations (an intent record, the folder's numbers) is a failure to reach that file, told
    // with its cause and its name, never as a state of this one.
    HRESULT TraduzLeitura(const std::function<void()>& leitura) const;
    // AbrirArquivo, and for a writer the repair of a failed write of the process that could not be undone at once.
    HRESULT Prepara();
    HRESULT Repara();
    // Within an operation, notes what a write or a cut from `inicio` on changes, before it does.
    HRESULT AntesDeAlterar(uint64_t inicio, uint64_t quantidade, std::span<const uint8_t> atuais = {});
    // Closes the descriptor, or leaves it to the operation that wrote through it, which syncs the file at its end.
    void FechaDescritor();
    void GuardaReparo(uint64_t inicio, std::span<const uint8_t> anteriores, std::span<const uint8_t> tentados,
                      std::optional<uint64_t> corte) const;
    // A reader's end, which is looked for again unless the file still has the size that `tamanho` gives, once an end
    // has been found, and that end is the size. Throws FileError.
    uint64_t FimParaLeitor(std::optional<uint64_t> tamanho);
    // A reader's read, as far as the file reaches, and the file's state just after it when any byte was read. Throws
    // FileError.
    size_t LeParaLeitor(uint64_t inicio, std::span<uint8_t> destino, std::optional<CCFArqIntencao::AposLeitura>& apos);

    platform::File m_arquivo;
    std::string m_nome;
    ModoArquivo m_modo = ModoArquivo::Leitura;
    Criacao m_criacao = Criacao::Nunca;
    bool m_gravado = false;
    HRESULT m_falhaSincronizacao = S_OK;
    // A writer's, which only the holder of the lock changes: it follows this object's writes, and is measured again
    // after a failure.
    std::optional<uint64_t> m_tamanho;
    // A reader's: the size that the file had when its end was last looked for, and that end. It is looked for again
    // once the size differs or a read goes past it, and while the end is short of the size, by each measure, since an
    // operation that holds it back may have ended.
    struct FimLido {
        uint64_t tamanho;
        uint64_t fim;
    };
    std::optional<FimLido> m_fimLido;
    // A reader's, while the file stays as a look found it with nothing of an open operation in it.
    std::optional<CCFArqIntencao::ArquivoSemOperacao> m_semOperacao;
    // The file is missing and read as holding its header alone, with no descriptor.
    bool m_ausente = false;
    // While OnAberto runs, whose reads are of the file just opened.
    bool m_abrindo = false;
};

// The file that a failure met, for whoever tells that failure. Each thread keeps the last one, with its code, and a
// report takes the name only for the same code: a failure that arose elsewhere is never put on that file. An operation
// of the facade or of the host forgets it as it starts, and so does a failure kept with no name.
void GuardaArquivoDaFalha(HRESULT hr, std::string_view nome);
// Empty unless this thread's last failure kept had that code.
std::string ArquivoDaFalha(HRESULT hr);
void EsqueceArquivoDaFalha();

// Whether a failure says nothing of what a file holds: the system could not open, read or create it (no descriptor
// left, a disk that fails, access refused, memory short). Such a file may be sound; a reader that would take the
// failure for a finding about the data (a record missing, a field that points nowhere) has instead failed to read.
bool EhFalhaDeAcesso(HRESULT hr);
// Whether a read that failed so failed the run, rather than found the record damaged: a failure of access, or one that
// carries no message number and is no cause of the file's own, as the road to a host that is gone or that cannot be
// started. A record read past the end of its file, or with a seal that does not hold, is a finding.
bool EhFalhaDaExecucao(HRESULT hr);

// While one lives on a thread, it keeps the first failure of access (EhFalhaDeAcesso) that a file met on that thread,
// with the file's name. Every failure of a file is kept with its name (GuardaArquivoDaFalha), so that none escapes it,
// whichever reader or service met it and whatever that one made of it. A reader that turns what it reads into
// findings asks it before it trusts them. They nest: the inner one alone sees the failures of its life.
class CCFVigiaAcesso {
public:
    CCFVigiaAcesso();
    CCFVigiaAcesso(const CCFVigiaAcesso&) = delete;
    CCFVigiaAcesso& operator=(const CCFVigiaAcesso&) = delete;
    ~CCFVigiaAcesso();

    HRESULT GetFalha() const { return m_falha; }
    const std::string& GetArquivo() const { return m_arquivo; }
    // The innermost of this thread, or null.
    static const CCFVigiaAcesso* DaThread();

private:
    friend void GuardaArquivoDaFalha(HRESULT hr, std::string_view nome);

    CCFVigiaAcesso* m_anterior;
    HRESULT m_falha = S_OK;
    std::string m_arquivo;
};

// A cause as a result, whatever was being done: S_OK for none.
HRESULT FalhaDaCausa(platform::SystemError erro);

// Why a failure happened, in words. A system's code that the file layer knows is told by its cause's message, as a
// peer that answers only with the code leaves it; anything else as TextoDaFalha tells it.
std::string TextoDaFalhaDeArquivo(HRESULT hr);

// What an error object says, in words: its own text, else its message's, else its failure's as TextoDaFalhaDeArquivo
// tells it; with the file that the failure met named in front, when the object knows it. Empty when it says nothing.
std::string TextoDoErro(const CCFDadosErro& erro);
// A text about a file, naming it in front; the text alone for no file.
std::string ComArquivo(std::string_view arquivo, std::string_view texto);

// That a file was not written, naming it, and why in words.
std::string TextoDaFalhaDeGravacao(std::string_view nome, const platform::FileError& erro);

// Why this thread's last write of a settings file failed, in words and naming the file: a damaged file says so. Empty
// when none failed.
std::string TextoDaFalhaDasConfiguracoes();
