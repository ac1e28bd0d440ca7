#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Tipos.h"

// The identities of the calls that changed data, kept with the data that they changed, so that a host started again
// answers a call sent again after its answer was lost as the host that applied it would have.
//
// The host serves each identified call of a remote client through Atende, and so does the facade for a call that a
// program makes in its own process with an identity of its own making (CCFAcesso::IdentificaProximaOperacao): one
// mechanism, one file and one set of answers for both.
//
// While a thread serves a call under an Escopo, each operation (CCFArqIntencao) that ends on it writes the call's
// identity into its group's identity file ("XXCHAMADASn.DAT", beside the group's lock) as one more write of the
// operation: after a kill the data and the identity are both there or both gone. Once the call has its answer,
// GuardaResposta puts the answer beside the identity, without a sync of its own: it outlives a kill of the process, and
// a power cut may leave the identity without it. A call that answers a failure keeps no identity once it has its
// answer, whatever steps of it stood (a failed call of several steps keeps those that ended): sent again, it is
// applied again, as its sender would make it anew.
//
// A call sent again that the host does not remember is served under an Escopo that looks for it: the first lock that
// the call takes in a folder, once the operations that ended with their processes there are undone, looks for its
// identity in every identity file of the folder. When it is there the lock fails with ChamadaJaFeita and the Escopo
// holds what was found; when it is not, nothing of the call that an operation wrote stands, and the call is applied as
// a new one, but for a write outside an operation, which is refused (ForaDeOperacao). Once an operation of the call
// applied anew has kept its identity, its later locks look no more: what they would find is its own.
//
// A call of several steps (Natureza::EmPassos) keeps its identity with each step that stands. Found without its answer,
// its process ended after some of its steps, or after all of them and before its answer was kept, or the answer was
// too long to keep: the lock does not fail, and the call is made again under the identity found, whose answer is then
// that run's. Each step of such a method knows a step that stood by its contents (a coupon, a summary, an operator
// change sent again) and stores nothing anew for it, so the steps that stood stand once and the others are made. A
// call of one operation found without its answer is refused with ChamadaFeitaSemResposta (RespostaNaoGuardada)
// instead: its outputs went with its process, and made again it could be applied twice.
//
// A file holds kBaldes buckets of kPorBalde slots of kTamanhoSlot bytes. A client key takes the slot of its own last
// call (a client sends again only its last call), else the oldest slot of its own bucket, unless every slot there was
// written within kRecente, when the calls that they keep may still be sent again: then the oldest of the first of the
// kVizinhos - 1 buckets after it that has one free or older. Only when all of those are recent is a recent one
// forgotten. A host of an older build looks in the key's own bucket alone, and takes the oldest slot there. An answer
// longer than kMaiorResposta is not kept, its identity is. The slots are written where they lie, so the file grows to
// at most kBaldes * kPorBalde * kTamanhoSlot bytes, with holes where no key went.
struct IdentidadeChamada {
    std::array<uint8_t, 16> chave{};
    uint64_t sequencia = 0;
};

// A call's identity as its caller gives it: `reenviada` for the call made again, whose answer the caller never heard.
struct ChamadaIdentificada {
    IdentidadeChamada identidade;
    bool reenviada = false;
};

namespace Msg {
// A call sent again after its answer was lost, which the host cannot tell applied or not: its data files could not be
// read, or it writes outside an operation, which keeps no identity.
inline constexpr NumeroMensagem ChamadaSemRespostaAntesDoReinicio = 1190;
// A call of one operation sent again whose first answer was too large to keep.
inline constexpr NumeroMensagem RespostaNaoGuardada = 1191;
// A lock that a call sent again takes, where the call was applied before: what it did then stands.
inline constexpr NumeroMensagem ChamadaJaFeita = 1192;
// A call of one operation sent again that was applied before its process ended, and whose answer was never kept.
inline constexpr NumeroMensagem ChamadaFeitaSemResposta = 1193;
}  // namespace Msg

class CCFArqChamadas {
public:
    static constexpr uint32_t kBaldes = 1024;
    static constexpr uint32_t kPorBalde = 4;
    static constexpr size_t kTamanhoSlot = 512;
    static constexpr size_t kCabecalhoSlot = 48;
    static constexpr size_t kMaiorResposta = kTamanhoSlot - kCabecalhoSlot;
    static constexpr uint32_t kVizinhos = 8;
    static constexpr std::chrono::seconds kRecente{3600};

    enum class Resposta : uint8_t {
        Nenhuma = 1,   // the call was applied; its answer never reached the file
        Guardada = 2,  // the answer is there
        Grande = 3,    // the answer was too long to keep
    };

    struct Achada {
        Resposta tipo = Resposta::Nenhuma;
        std::string resposta;
    };

    // One call served on this thread while it lives. Escopos nest: the inner one serves.
    class Escopo {
    public:
        // `procura` for a call sent again that the host does not remember.
        Escopo(const IdentidadeChamada& identidade, bool procura);
        Escopo(const Escopo&) = delete;
        Escopo& operator=(const Escopo&) = delete;
        ~Escopo();

        // Whether an operation wrote the call's identity with its data, or a lock found that of a call of steps made again.
        bool Gravada() const { return !m_gravadas.empty(); }
        // What a lock found of the call applied before.
        const std::optional<Achada>& GetAchada() const { return m_achada; }
        // Whether the call's identity files could not be read: it may have been applied, or not.
        bool Indeterminada() const { return m_indeterminada; }

        // Puts the answer beside each identity that the call wrote and that is still there. The answer of a failure
        // takes the identity away instead: a call that failed is applied again when it is sent again, and its failure
        // is never its answer then. A failure of the write goes to the trace and leaves the identity without its
        // answer.
        void GuardaResposta(std::string_view resposta);

    private:
        friend class CCFArqChamadas;

        IdentidadeChamada m_identidade;
        bool m_procura;
        bool m_indeterminada = false;
        std::optional<Achada> m_achada;
        std::vector<std::pair<std::string, uint64_t>> m_gravadas;  // file and slot
        Escopo* m_anterior;
    };

    enum class Desfecho : uint8_t {
        Propria,   // the call ran, and `resposta` is what it answered
        Achada,    // applied before: `resposta` is its answer then, or a refusal of RespostaNaoGuardada or
                   // ChamadaFeitaSemResposta
        Recusada,  // whether it was applied before cannot be told: ChamadaSemRespostaAntesDoReinicio
    };

    // Serves one identified call on this thread. `executa` applies it and gives its answer: its result, then its
    // outputs, as a reply goes on the wire. A call sent again is looked for in the data files at its first lock. Once
    // an operation of the call has kept its identity, the answer is put beside it. A refusal is a reply of its result
    // alone.
    static Desfecho Atende(const ChamadaIdentificada& chamada, const std::function<std::string()>& executa,
                           std::string& resposta);

    // The hook of the operations: within an Escopo, writes the identity into the operation's files, before they are
    // synced. The operation is that of this thread. Throws FileError.
    static void AoConcluir(std::string_view diretorio, int grupo);
    // The hook of the locks: within an Escopo that looks, once a folder's lock is taken and its operations undone.
    [[nodiscard]] static HRESULT AoMarcar(std::string_view diretorio);
    // The hook of a record file's write outside an operation. Within an Escopo that looked and found nothing it fails
    // with ChamadaSemRespostaAntesDoReinicio, before anything is written: such a write keeps no identity, so its
    // first sending may have made it.
    [[nodiscard]] static HRESULT ForaDeOperacao();

    static std::string NomeArquivo(std::string_view diretorio, int grupo);

    // Whether an answer, as a reply goes on the wire, tells that its call failed.
    static bool RespostaDeFalha(std::string_view resposta);
};
