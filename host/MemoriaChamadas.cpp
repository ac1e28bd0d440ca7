#include "host/MemoriaChamadas.h"

#include <random>

#include "data/files/CFArqChamadas.h"
#include "host/CFObjetoHost.h"

namespace {

uint64_t SorteiaEncarnacao() {
    std::random_device aleatorio;
    uint64_t encarnacao = 0;
    while (encarnacao == 0)
        encarnacao = (uint64_t{aleatorio()} << 32) | aleatorio();
    return encarnacao;
}

}  // namespace

CCFMemoriaChamadas::CCFMemoriaChamadas() : m_encarnacao(SorteiaEncarnacao()) {}

std::string CCFMemoriaChamadas::Atende(const CabecalhoIdentificado& cabecalho,
                                       const std::function<std::string(Envio)>& executa) {
    std::unique_lock trava(m_mutex);
    // A client's last call may still be running on the thread of a stream that the client has left: the same call sent
    // again waits for its answer, and another call of that client for its end.
    auto cliente = m_porCliente.end();
    m_fim.wait(trava, [&] {
        cliente = m_porCliente.find(cabecalho.chave);
        return cliente == m_porCliente.end() || !cliente->second->emCurso;
    });
    if (cliente != m_porCliente.end() && cliente->second->sequencia == cabecalho.sequencia &&
        !cliente->second->falhou) {
        m_chamadas.splice(m_chamadas.begin(), m_chamadas, cliente->second);
        const Chamada& chamada = *cliente->second;
        return chamada.guardada ? chamada.resposta : RespostaSemSaidas(Falha(Msg::RespostaNaoGuardada));
    }
    // An older call of the client than the one kept: one that it no longer waits for. It runs as it would unidentified.
    if (cliente != m_porCliente.end() && cliente->second->sequencia > cabecalho.sequencia) {
        trava.unlock();
        return executa(Envio::Avulso);
    }
    // A first sending names no host; a call that this memory saw fail left no identity to look for.
    const bool falhou = cliente != m_porCliente.end() && cliente->second->falhou;
    const Envio envio = cabecalho.encarnacao != 0 && !falhou ? Envio::Reenviado : Envio::Novo;

    if (cliente != m_porCliente.end()) {
        m_bytes -= cliente->second->resposta.size();
        m_chamadas.erase(cliente->second);
        m_porCliente.erase(cliente);
    }
    m_chamadas.push_front({.chave = cabecalho.chave, .sequencia = cabecalho.sequencia});
    m_porCliente[cabecalho.chave] = m_chamadas.begin();
    const auto chamada = m_chamadas.begin();
    trava.unlock();
    return Executa(chamada, envio, executa);
}

std::string CCFMemoriaChamadas::Executa(Lista::iterator chamada, Envio envio,
                                        const std::function<std::string(Envio)>& executa) {
    std::string resposta;
    try {
        resposta = executa(envio);
    } catch (...) {
        {
            const std::lock_guard guarda(m_mutex);
            m_porCliente.erase(chamada->chave);
            m_chamadas.erase(chamada);
        }
        m_fim.notify_all();
        throw;
    }
    {
        const std::lock_guard guarda(m_mutex);
        chamada->emCurso = false;
        chamada->falhou = CCFArqChamadas::RespostaDeFalha(resposta);
        chamada->guardada = !chamada->falhou && resposta.size() <= kMaiorGuardada;
        if (chamada->guardada) {
            chamada->resposta = resposta;
            m_bytes += resposta.size();
        }
        Esquece();
    }
    m_fim.notify_all();
    return resposta;
}

// Under the lock. A call that still runs is kept whatever the bounds say: its client may be waiting to send it again.
void CCFMemoriaChamadas::Esquece() {
    for (auto chamada = m_chamadas.end();
         chamada != m_chamadas.begin() && (m_chamadas.size() > kClientes || m_bytes > kBytes);) {
        --chamada;
        if (chamada->emCurso)
            continue;
        m_bytes -= chamada->resposta.size();
        m_porCliente.erase(chamada->chave);
        chamada = m_chamadas.erase(chamada);
    }
}
