#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Tipos.h"
#include "data/files/CFArqIntencao.h"

// What a call of a service's method may do to the record files. Each method of an interface states it
// (data/access/Interface.h), and its call's scope (CCFEscopoMetodo) holds it to it whichever road the call comes by.
enum class Natureza : uint8_t {
    // Changes nothing: a write or a creation of a record file within its call is refused, and traced with the name of
    // the method.
    Leitura,
    // A change that is one operation: its call's scope opens the operation at the first lock that the method takes
    // and ends it after the method, so that all of its writes stand when it answers success and none of them when it
    // answers a failure. A write outside that operation is refused.
    Operacao,
    // A change of several steps, each of them one operation that stands when it ends (a record of a list, a batch
    // between two renewals of its lock): a failed answer keeps the steps that ended before it, as its outputs say. A
    // write made outside an operation of the method's own opens one, its call's scope's, under the lock last taken;
    // that step ends as that lock is let go (stood, or undone when one of its writes failed), or with the answer
    // (undone when it is a failure). A write with no lock taken is refused, and so is every write after a step that
    // could not stand, whose failure is the answer.
    EmPassos,
    // A change whose scope is its own, and which the call's scope leaves to it: a long work that commits as it goes
    // (an import, a conversion, a maintenance run), whole files that it replaces (a transfer, a generated file), or
    // the work of an outside program or library that an undo could not take back.
    Propria,
};

namespace Msg {
// A method that only reads would have written to a record file, or made one.
inline constexpr NumeroMensagem LeituraGravaria = 1171;
// A method that changes would have written to a record file outside an operation.
inline constexpr NumeroMensagem GravacaoForaDeOperacao = 1172;
}  // namespace Msg

std::string_view NomeNatureza(Natureza natureza);

// One call of a service's method on one thread, from its start to its answer, under the method's nature. A call made
// within another (a service that calls another in its process) has a scope of its own within the outer one, which
// the outer one takes back when it ends. An object serves the thread that made it.
//
//     CCFEscopoMetodo escopo(Natureza::Operacao, "CServidorPVDAV::Grava");
//     return escopo.Termina(servidor.Grava(...));  // concludes or undoes the operation by the answer
class CCFEscopoMetodo {
public:
    CCFEscopoMetodo(Natureza natureza, std::string_view nome);
    // A scope that was not ended undoes its operation.
    ~CCFEscopoMetodo();
    CCFEscopoMetodo(const CCFEscopoMetodo&) = delete;
    CCFEscopoMetodo& operator=(const CCFEscopoMetodo&) = delete;

    // Ends the call with the method's answer: an operation that the scope opened is concluded when it succeeded and
    // undone otherwise. Returns the answer, or the failure of the conclusion, which undid the operation.
    [[nodiscard]] HRESULT Termina(HRESULT hr);

    // The hooks of the record engine, which do nothing outside a method's scope.
    // As a lock of group `grupo` in the lock folder `diretorio`, the file `nomeMarca`, has been taken: a scope of one
    // operation opens it there when none is open on the thread; a scope of steps notes it for its next step.
    [[nodiscard]] static HRESULT AoMarcar(std::string_view diretorio, GrupoMarca grupo, std::string_view nomeMarca);
    // As that lock is let go: a scope of steps ends the step that it opened under it.
    static void AoDesmarcar(std::string_view nomeMarca);
    // After a write, cut or extension of a record file that failed with `hr`: the step open in a scope of steps will be
    // undone, and its failure is the answer.
    static void AposFalhaDeGravacao(HRESULT hr);
    // Before a record file is written to, cut or made: S_OK, or the refusal of the method's nature, traced.
    [[nodiscard]] static HRESULT AntesDeGravar(std::string_view arquivo);
    // Before a record file that is missing is made, or one is made anew: the refusal of a read, traced.
    [[nodiscard]] static HRESULT AntesDeCriar(std::string_view arquivo);
    // The failure of a step of the thread's scope of steps that could not stand, else S_OK: what a table's end
    // (CCFArqBuffer::Conclui) gives its method once the step ended with its lock.
    [[nodiscard]] static HRESULT FalhaDosPassos();
    // Whether the thread is within a read's scope, where no record file is made.
    static bool EmLeitura();
    // Whether the thread's call, the outermost scope of those within one another, is of several steps.
    static bool ChamadaEmPassos();

private:
    // The operation of a step: concluded, or undone when one of its writes failed or the answer is a failure; the
    // failure of a write or of the conclusion is kept as the answer.
    void EncerraPasso(bool desfazer);
    [[nodiscard]] HRESULT AbrePasso(std::string_view arquivo);

    Natureza m_natureza;
    std::string m_nome;
    CCFEscopoMetodo* m_externo;
    CCFArqIntencao m_operacao;
    bool m_terminado = false;
    // Of a scope of steps: the locks that it holds outside its steps, in the order taken (the next step opens under the
    // first), the one of the open step, whether a write of the open step failed, and the failure of a step that could
    // not stand.
    struct Marca {
        std::string diretorio;
        GrupoMarca grupo{};
        std::string nome;
    };
    std::vector<Marca> m_marcas;
    std::string m_marcaAberto;
    HRESULT m_falhaDoPasso = S_OK;
    HRESULT m_falhaDosPassos = S_OK;
};
