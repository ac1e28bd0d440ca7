#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Tipos.h"
#include "data/files/CFArqMarca.h"
#include "platform/File.h"

class CCFArqBuffer;
class CCFArqMarca;

// One operation over the record files, whole or not at all, also when its process is killed between two of its writes
// or the disk stays full. While an operation is open on a thread, every write of that thread's record files
// (CCFArqBase) first notes in the operation's intent record what it changes: the size that a file had before the
// operation first wrote to it, and the bytes that a write puts something else over. The files of the operation are
// synced at its end, in the order of their first writes and after the record; then the record is emptied. Until then
// the operation can be undone, so the order of the writes of an operation no longer matters to a crash.
//
//     CCFArqIntencao operacao;
//     CF_RETORNA_SE_FALHA(operacao.Inicia(tabela, CF_MARCA_PVDAV));  // under the group's lock
//     CF_RETORNA_SE_FALHA(...the writes, in whatever files and services...);  // an early return undoes them all
//     CF_RETORNA_SE_FALHA(operacao.Conclui());  // before the answer, and before the group's lock goes
//
// The intent record lives beside the group's lock file ("XXINTENCAOn.DAT" for group n). A lock that the thread
// releases while the operation is open is kept until it ends, so that no other writer changes a file that an undo
// would put back, and taking it again within the operation borrows it. Since each is held to the end, the locks of an
// operation must be taken in the one order of the groups: the coupons', the pre-sales', then the stock's.
//
// An operation opened within another on the same thread joins it: its Conclui leaves the outcome to the outer one, and
// its Desfaz puts back only what was written since it started.
//
// An operation left open by a process that ended is undone by the next writer or reader of the folder, whatever its
// group: taking any lock there (CCFArqMarca), and opening a table without one (CCFArqBuffer), first puts back every
// operation whose owner is gone, so that no decision is made from its half. When that cannot be done (a disk that stays
// full, a damaged record), the lock or the opening is refused with the cause, and so is every other until it can. A
// reader takes no group's lock, and cannot stop an operation at work (at most it keeps new ones from opening for a
// moment, at its turn); instead it reads a file that an open operation of another thread or process has appended to
// only as far as the file reached before that operation (TamanhoParaLeitor), so that what it
// reads never goes with an undo. What such an operation writes over in place it reads as it was before the operation
// (ComoAntesDasOperacoes), so that it never meets a record rewritten by the operation that names one appended by it.
//
// Only the record files are covered; a file replaced whole (the compressed copies, the settings) is written after the
// operation ends, from what it stored. An object serves one thread.
class CCFArqIntencao {
public:
    CCFArqIntencao();
    CCFArqIntencao(const CCFArqIntencao&) = delete;
    CCFArqIntencao& operator=(const CCFArqIntencao&) = delete;
    // An operation neither concluded nor undone is undone.
    ~CCFArqIntencao();

    // Opens the operation in the lock folder of the table's group, whose lock the caller holds. Nothing is written yet.
    [[nodiscard]] HRESULT Inicia(const CCFArqBuffer& tabela, GrupoMarca grupo);
    [[nodiscard]] HRESULT Inicia(std::string_view diretorioMarca, GrupoMarca grupo);

    // Syncs every file that the operation wrote, then empties the intent record: from then on the operation stands. A
    // failure undoes it, and is returned.
    [[nodiscard]] HRESULT Conclui();
    // Puts back what the operation wrote, from its own record. When even that fails, the record stays for the next
    // writer of the folder to finish, and the failure is returned.
    [[nodiscard]] HRESULT Desfaz();

    bool EstaAberta() const { return m_estado != Estado::Fechada; }

    // Inicia, the body, and Conclui when it succeeds; a failure of the body undoes it and is returned.
    [[nodiscard]] static HRESULT Executa(std::string_view diretorioMarca, GrupoMarca grupo,
                                         const std::function<HRESULT()>& corpo);

    // Undoes every operation left open in the folder by a process that ended, taking turns with the others that undo
    // one; an operation whose owner is at work, the thread's own too, is left to it. A record that the thread found
    // ended with nobody at it is looked at again only once an operation has opened it since, which costs one read of
    // the folder's numbers to tell. A record whose notes are damaged is left as it is, and gives
    // Msg::RegistroIntencaoDanificado with its name (ArquivoDaFalha); a record or a file of the undo that cannot be
    // reached gives its cause (FalhaDaCausa), with its name.
    [[nodiscard]] static HRESULT Recupera(std::string_view diretorioMarca);
    // Recupera, for a reader that opens a table without a lock. Within one call (CCFEscopoChamada) each folder is
    // looked at once, until a look fails or an operation of this process, on any thread, ends without the undo that it
    // needed: an operation that another process leaves as it ends meanwhile is to the call's readers as one whose
    // owner is still at work (TamanhoParaLeitor), and the next call puts it back.
    [[nodiscard]] static HRESULT RecuperaParaLeitor(std::string_view diretorioMarca);

    // Runs `acao` once the thread's operation (the outer one) has ended, whether it stands or was undone; outside an
    // operation, at once. For what must not count a change while an undo may still take it back, nor miss the undo.
    static void AoTerminar(std::function<void()> acao);

    // Whether this thread is within an operation.
    static bool EmOperacao();

    // How much of a file a reader may read: its size as `mede` gives it, or the size that it had before the first write
    // of an operation still open in its folder, whether its owner is at work or gone and not yet undone, when that is
    // less. The thread's own operation is none of them. Costs a size and a read of the folder's numbers when every
    // group's record is one that the thread found ended with nobody at it and no operation has opened since; else a
    // look at each of the others and a read of the open ones, between two sizes. `mede` may throw FileError; so does a
    // record, or the folder's numbers, that cannot be read, with that file's name and cause: what its failure leaves
    // unknown is no state of the file measured.
    [[nodiscard]] static uint64_t TamanhoParaLeitor(const std::string& arquivo, const std::function<uint64_t()>& mede);
    // The same for several files of one folder with one look, between the sizes of them all: what a table does for the
    // files that a reader opens. `mede(i)` measures `arquivos[i]`.
    [[nodiscard]] static std::vector<uint64_t> TamanhosParaLeitor(std::span<const std::string> arquivos,
                                                                  const std::function<uint64_t(size_t)>& mede);

    // A reader's file as a look found it with nothing in it that an open operation wrote over, at rest for long enough
    // that any later write gives it another stamp.
    struct ArquivoSemOperacao {
        uint64_t tamanho = 0;
        std::chrono::system_clock::time_point alterado;
    };
    // A reader's file just after a read: its size and stamp, the machine's time from before they were taken, and how
    // far the thread's memory of the intent records that it found ended had come.
    struct AposLeitura {
        platform::Time quando;
        platform::File::Status estado;
        uint64_t lembrados = 0;

        // Throws FileError.
        static AposLeitura De(const platform::File& aberto);
    };
    // What a reader reads of a file: `lidos`, which `aberto` has just read from `inicio` on, with each byte that an
    // operation still open in the file's folder (of another thread or process, at work or gone and not yet undone)
    // wrote over put back as it was before that operation. So a record that it rewrote in place reads as it was, and
    // names none of the records that it appended, which the reader does not see yet either (TamanhoParaLeitor).
    // Returns how many of the bytes stand, fewer when an undo has cut the file since. `apos` is the file as it was just
    // after those bytes were read. A file that has not changed since a look found it at rest (`semOperacao`, which the
    // caller keeps) costs nothing more; one in a folder where no operation has opened since the thread last looked
    // costs a read of the folder's numbers; any other read is made again between two looks at the intent records,
    // until two agree. While operations keep opening and ending around it, the reader waits, and soon takes a turn at
    // which no operation opens in the folder (those open end), so that it never starves; it gives up, with
    // SharingViolation, only when no writer has moved on for as long as CCFArqMarca waits for a lock while a record
    // is held with no mark, as by a writer that is stuck between the two. Throws FileError: a record or the folder's
    // numbers that cannot be read throw theirs at once.
    [[nodiscard]] static size_t ComoAntesDasOperacoes(const std::string& arquivo, const platform::File& aberto,
                                                      uint64_t inicio, std::span<uint8_t> lidos,
                                                      const AposLeitura& apos,
                                                      std::optional<ArquivoSemOperacao>& semOperacao);

    // The hooks of the record files and of the locks; they do nothing outside an operation.
    // Before bytes from `inicio` on are written over or cut off in a file whose size is now `tamanhoAtual`. `atuais`,
    // when given, are the bytes that the file holds from `inicio` on, just read by the caller: what they cover is not
    // read again. The second form throws FileError.
    // The first form is a record file's writer's, whose descriptor then serves the operation's end: the file is synced
    // through it while it stays open, and through the one that GuardaDescritor keeps once it is closed, so that the end
    // opens none of the files again.
    [[nodiscard]] static HRESULT AntesDeAlterar(const std::string& arquivo, platform::File& aberto, uint64_t inicio,
                                                uint64_t quantidade, uint64_t tamanhoAtual,
                                                std::span<const uint8_t> atuais = {});
    static void PreparaAlteracao(const std::string& arquivo, const platform::File& aberto, uint64_t inicio,
                                 uint64_t quantidade, uint64_t tamanhoAtual, std::span<const uint8_t> atuais = {});
    // As that writer closes the file: true when the operation takes its descriptor, with the file's lock let go, and
    // keeps it to its end; `aberto` is closed then. False when the writer is to close it itself.
    static bool GuardaDescritor(const std::string& arquivo, platform::File& aberto);
    // Whether a file's sync is left to the end of the thread's operation, which wrote to it: there the intent record
    // reaches the disk first, and then every file of the operation once.
    static bool AdiaSincronizacao(const std::string& arquivo);
    // Takes a lock that the thread releases within an operation; false outside one.
    static bool GuardaMarca(platform::File& marca);
    // Whether the thread's operation holds that lock file.
    static bool TemMarca(const std::string& nomeMarca);

    struct Registro;

private:
    enum class Estado { Fechada, Aberta, Unida };

    HRESULT Encerra(bool desfazer);

    Estado m_estado = Estado::Fechada;
    size_t m_marco = 0;  // where a joined operation's notes start
    std::unique_ptr<Registro> m_registro;
};
