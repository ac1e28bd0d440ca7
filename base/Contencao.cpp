/*
 * Turns whatever ends a piece of work, be it a returned result, a C++ exception or a processor
 * fault, into an HRESULT. Work runs either directly under ChamadaProtegida or on a thread whose
 * body gets the same treatment. Both paths send what they catch to ConverteExcecaoParaHRESULT,
 * which sorts it by type, and faults then get their code from one table.
 */
#include "base/Contencao.h"

#include <new>

#include "base/ErroResultado.h"
#include "base/MsgContencao.h"
#include "base/Trace.h"
#include "platform/SystemError.h"
#include "platform/Thread.h"

namespace {

using platform::FaultCode;

// EhCodigoFalhaGrave tests a range that runs from the message of the first entry to that of the
// last. A message added here must be numbered between those two, or its fault won't be recognized
// as grave.
constexpr std::pair<FaultCode, NumeroMensagem> kFalhasGraves[] = {
    {FaultCode::AccessViolation, Msg::FalhaGraveAcessoInvalido},
    {FaultCode::ArrayBounds, Msg::FalhaGraveLimiteDeVetor},
    {FaultCode::Breakpoint, Msg::FalhaGravePontoDeParada},
    {FaultCode::Misalignment, Msg::FalhaGraveDesalinhamento},
    {FaultCode::FloatDenormal, Msg::FalhaGraveRealDenormal},
    {FaultCode::FloatDivideByZero, Msg::FalhaGraveRealDivisaoPorZero},
    {FaultCode::FloatInexact, Msg::FalhaGraveRealInexato},
    {FaultCode::FloatInvalid, Msg::FalhaGraveRealInvalido},
    {FaultCode::FloatOverflow, Msg::FalhaGraveRealGrandeDemais},
    {FaultCode::FloatStackCheck, Msg::FalhaGraveRealPilha},
    {FaultCode::FloatUnderflow, Msg::FalhaGraveRealPequenoDemais},
    {FaultCode::GuardPage, Msg::FalhaGravePaginaProtegida},
    {FaultCode::IllegalInstruction, Msg::FalhaGraveInstrucaoInvalida},
    {FaultCode::InPageError, Msg::FalhaGravePaginaIlegivel},
    {FaultCode::IntegerDivideByZero, Msg::FalhaGraveDivisaoPorZero},
    {FaultCode::IntegerOverflow, Msg::FalhaGraveInteiroGrandeDemais},
    {FaultCode::InvalidDisposition, Msg::FalhaGraveTratamentoInvalido},
    {FaultCode::InvalidHandle, Msg::FalhaGraveRecursoInvalido},
    {FaultCode::Noncontinuable, Msg::FalhaGraveSemContinuacao},
    {FaultCode::PrivilegedInstruction, Msg::FalhaGraveInstrucaoPrivilegiada},
    {FaultCode::SingleStep, Msg::FalhaGravePassoAPasso},
    {FaultCode::StackOverflow, Msg::FalhaGraveEstouroDePilha},
    {FaultCode::UnwindConsolidate, Msg::FalhaGraveDesempilhamento},
};

// An exception never reads as a success, whatever code it carries.
HRESULT ComoFalha(HRESULT hr, NumeroMensagem semCodigo) {
    // An ErroResultado built with S_OK, for example, comes out as Falha(semCodigo).
    return Failed(hr) ? hr : Falha(semCodigo);
}

}  // namespace

HRESULT ConverteCodigoExcecaoParaHRESULT(FaultCode codigo) {
    for (const auto& [falha, mensagem] : kFalhasGraves) {
        if (falha == codigo)
            return Falha(mensagem);
    }
    return Falha(Msg::FalhaGraveDesconhecida);
}

bool EhCodigoFalhaGrave(HRESULT hr) {
    // The unknown fault is compared apart, so its number need not lie inside the range.
    return (hr >= Falha(Msg::FalhaGraveAcessoInvalido) && hr <= Falha(Msg::FalhaGraveDesempilhamento)) ||
           hr == Falha(Msg::FalhaGraveDesconhecida);
}

HRESULT ConverteExcecaoParaHRESULT() {
    try {
        // Throws the exception being handled once more, so that its type can select a handler.
        // With none being handled, this would end the process.
        throw;
    } catch (const platform::ProcessorFault& falha) {
        return ConverteCodigoExcecaoParaHRESULT(falha.code);
    } catch (const ErroResultado& erro) {
        // This handler and that of std::bad_alloc must stay above std::exception, the base of
        // both: the first match wins, and the specific code would be lost.
        return ComoFalha(erro.GetResultado(), Msg::ExcecaoSemCodigo);
    } catch (const platform::FileError& erro) {
        return ComoFalha(erro.Result(), Msg::ExcecaoDeArquivo);
    } catch (HRESULT hr) {
        return ComoFalha(hr, Msg::ExcecaoSemCodigo);
    } catch (const std::bad_alloc&) {
        return Falha(Msg::ExcecaoSemMemoria);
    } catch (const std::exception& erro) {
        // The exception's text survives only in the trace; the caller gets a general code.
        GravaTrace("Exceção no serviço: %s", erro.what());
        return Falha(Msg::ExcecaoPadrao);
    } catch (...) {
        return Falha(Msg::ExcecaoDesconhecida);
    }
}

HRESULT ChamadaProtegida(const std::function<HRESULT()>& chamada) {
    try {
        // Lives inside the try block, so it's already destroyed when the handler below runs.
        const platform::FaultGuard guarda;
        return chamada();
    } catch (...) {
        return ConverteExcecaoParaHRESULT();
    }
}

std::thread IniciaThreadProtegida(std::function<HRESULT()> corpo, HRESULT& resultado) {
    // Read here, on the starting thread, because the new thread has to follow its starter's guard.
    const bool comGuarda = platform::FaultGuard::Active();
    // The body is moved into the new thread, but the result is written through a reference, so the
    // starter may read it only after joining.
    return platform::StartThread([corpo = std::move(corpo), &resultado, comGuarda] {
        if (comGuarda) {
            resultado = ChamadaProtegida(corpo);
            return;
        }
        // An exception that left a thread's function would end the process, so it's caught even
        // without the fault guard.
        try {
            resultado = corpo();
        } catch (...) {
            resultado = ConverteExcecaoParaHRESULT();
        }
    });
}
