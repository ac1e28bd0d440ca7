/*
 * Tracks which method call is running on each thread and decides, by that call's nature, whether a
 * record file may be written and which operation the write belongs to. Constructing a scope puts
 * it on top of a per-thread chain and Termina takes it off, so nested scopes have to end in the
 * reverse order of their making. The static hooks consult the innermost scope, except
 * ChamadaEmPassos, which walks out to the outermost. A lock reported to AoMarcar has to come
 * before the write reported to AntesDeGravar, since the lock supplies the folder and group that an
 * operation opens with.
 */
#include "data/files/CFEscopoMetodo.h"

#include "base/Trace.h"

namespace {

thread_local CCFEscopoMetodo* t_escopo = nullptr;

}  // namespace

std::string_view NomeNatureza(Natureza natureza) {
    switch (natureza) {
        case Natureza::Leitura: return "leitura";
        case Natureza::Operacao: return "operação";
        case Natureza::EmPassos: return "em passos";
        case Natureza::Propria: return "própria";
    }
    return "?";
}

CCFEscopoMetodo::CCFEscopoMetodo(Natureza natureza, std::string_view nome)
    : m_natureza(natureza), m_nome(nome), m_externo(t_escopo) {
    t_escopo = this;
}

// Reached without an answer, as when an exception leaves the method, the call ends as a failure
// with E_ABORT.
CCFEscopoMetodo::~CCFEscopoMetodo() {
    if (!m_terminado)
        std::ignore = Termina(E_ABORT);
}

HRESULT CCFEscopoMetodo::Termina(HRESULT hr) {
    // A repeated call only hands its argument back, since undoing or unlinking again would disturb
    // whichever scope is on top by then.
    if (std::exchange(m_terminado, true))
        return hr;
    if (m_natureza == Natureza::EmPassos) {
        // A step still open at the answer ends with it: it did not stand before a failure.
        if (m_operacao.EstaAberta())
            EncerraPasso(Failed(hr));
        t_escopo = m_externo;
        return Failed(hr) ? hr : m_falhaDosPassos;
    }
    t_escopo = m_externo;
    // Nothing is open here when, for example, an operation was already running on the thread as
    // the lock was taken; its owner then decides whether these writes stand.
    if (!m_operacao.EstaAberta())
        return hr;
    if (Failed(hr)) {
        std::ignore = m_operacao.Desfaz();
        return hr;
    }
    const HRESULT concluida = m_operacao.Conclui();
    return Failed(concluida) ? concluida : hr;
}

HRESULT CCFEscopoMetodo::AoMarcar(std::string_view diretorio, GrupoMarca grupo, std::string_view nomeMarca) {
    CCFEscopoMetodo* escopo = t_escopo;
    if (!escopo)
        return S_OK;
    switch (escopo->m_natureza) {
        case Natureza::Operacao:
            return CCFArqIntencao::EmOperacao() ? S_OK : escopo->m_operacao.Inicia(diretorio, grupo);
        case Natureza::EmPassos:
            escopo->m_marcas.push_back({std::string(diretorio), grupo, std::string(nomeMarca)});
            return S_OK;
        case Natureza::Leitura:
        case Natureza::Propria: return S_OK;
    }
    return S_OK;
}

void CCFEscopoMetodo::AoDesmarcar(std::string_view nomeMarca) {
    CCFEscopoMetodo* escopo = t_escopo;
    if (!escopo || escopo->m_natureza != Natureza::EmPassos)
        return;
    // With locks A and B taken in that order, a step opens under A: letting go of B only forgets
    // B, while letting go of A ends the step, and the next write opens another under B.
    if (escopo->m_operacao.EstaAberta() && escopo->m_marcaAberto == nomeMarca)
        escopo->EncerraPasso(false);
    std::erase_if(escopo->m_marcas, [&](const Marca& marca) { return marca.nome == nomeMarca; });
}

// The first failure of a step is the one kept. EncerraPasso then undoes the step even if the
// method goes on to answer success.
void CCFEscopoMetodo::AposFalhaDeGravacao(HRESULT hr) {
    CCFEscopoMetodo* escopo = t_escopo;
    if (escopo && escopo->m_natureza == Natureza::EmPassos && escopo->m_operacao.EstaAberta() &&
        Succeeded(escopo->m_falhaDoPasso))
        escopo->m_falhaDoPasso = hr;
}

HRESULT CCFEscopoMetodo::AbrePasso(std::string_view arquivo) {
    if (Failed(m_falhaDosPassos)) {
        GravaTrace("%s gravaria em %s depois de um passo que não se manteve: recusada", m_nome, arquivo);
        return m_falhaDosPassos;
    }
    if (m_marcas.empty()) {
        GravaTrace("%s gravaria em %s sem marca, fora de uma operação: recusada", m_nome, arquivo);
        return Falha(Msg::GravacaoForaDeOperacao);
    }
    const Marca& primeira = m_marcas.front();
    CF_RETORNA_SE_FALHA(m_operacao.Inicia(primeira.diretorio, primeira.grupo));
    m_marcaAberto = primeira.nome;
    m_falhaDoPasso = S_OK;
    return S_OK;
}

void CCFEscopoMetodo::EncerraPasso(bool desfazer) {
    m_marcaAberto.clear();
    const HRESULT falha = std::exchange(m_falhaDoPasso, S_OK);
    if (desfazer || Failed(falha)) {
        std::ignore = m_operacao.Desfaz();
        // An undo that comes only from a failed answer records nothing here, because Termina
        // returns that answer itself.
        if (Failed(falha) && Succeeded(m_falhaDosPassos))
            m_falhaDosPassos = falha;
        return;
    }
    if (const HRESULT hr = m_operacao.Conclui(); Failed(hr)) {
        GravaTrace("Um passo de %s não se manteve (0x%08X): os seguintes são recusados", m_nome, hr);
        m_falhaDosPassos = hr;
    }
}

HRESULT CCFEscopoMetodo::FalhaDosPassos() {
    const CCFEscopoMetodo* escopo = t_escopo;
    return escopo && escopo->m_natureza == Natureza::EmPassos ? escopo->m_falhaDosPassos : S_OK;
}

bool CCFEscopoMetodo::EmLeitura() {
    return t_escopo && t_escopo->m_natureza == Natureza::Leitura;
}

bool CCFEscopoMetodo::ChamadaEmPassos() {
    const CCFEscopoMetodo* escopo = t_escopo;
    while (escopo && escopo->m_externo)
        escopo = escopo->m_externo;
    return escopo && escopo->m_natureza == Natureza::EmPassos;
}

HRESULT CCFEscopoMetodo::AntesDeCriar(std::string_view arquivo) {
    // Creation is refused to a reader alone; under the other natures a file may be made before an
    // operation is open.
    return EmLeitura() ? AntesDeGravar(arquivo) : S_OK;
}

HRESULT CCFEscopoMetodo::AntesDeGravar(std::string_view arquivo) {
    CCFEscopoMetodo* escopo = t_escopo;
    if (!escopo)
        return S_OK;
    switch (escopo->m_natureza) {
        case Natureza::Leitura:
            GravaTrace("A leitura %s gravaria em %s: recusada", escopo->m_nome, arquivo);
            return Falha(Msg::LeituraGravaria);
        case Natureza::Operacao:
            // The operation is expected from AoMarcar, so a write that comes before any lock, with
            // no enclosing operation, is refused.
            if (CCFArqIntencao::EmOperacao())
                return S_OK;
            GravaTrace("%s gravaria em %s fora de uma operação: recusada", escopo->m_nome, arquivo);
            return Falha(Msg::GravacaoForaDeOperacao);
        case Natureza::EmPassos:
            if (CCFArqIntencao::EmOperacao())
                return S_OK;
            // Steps open lazily, at the first write and not at the lock, so a lock under which
            // nothing is written costs no operation.
            return escopo->AbrePasso(arquivo);
        case Natureza::Propria: return S_OK;
    }
    return S_OK;
}
