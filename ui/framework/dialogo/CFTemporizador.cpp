#include "ui/framework/dialogo/CFTemporizador.h"

#include <algorithm>
#include <vector>

#include "platform/Clock.h"

using std::chrono::milliseconds;

namespace {

// A handler that starts its own timer again at once would otherwise hold the caller for ever.
constexpr int kMaximoDisparos = 10000;

// The running timers of the process, in no order.
std::vector<CCFTemporizador*>& Ativos() {
    static std::vector<CCFTemporizador*> ativos;
    return ativos;
}

}  // namespace

CCFTemporizador::CCFTemporizador(std::function<void()> aoVencer) : m_aoVencer(std::move(aoVencer)) {
    m_despertador.setSingleShot(true);
    QObject::connect(&m_despertador, &QTimer::timeout, [this] { AoDespertar(); });
}

CCFTemporizador::~CCFTemporizador() {
    Para();
}

void CCFTemporizador::Inicia(milliseconds intervalo) {
    if (!m_prazo)
        Ativos().push_back(this);
    intervalo = std::max(intervalo, milliseconds(0));
    m_prazo = platform::Uptime() + intervalo;
    m_despertador.start(intervalo);
}

void CCFTemporizador::Para() {
    m_despertador.stop();
    if (!m_prazo)
        return;
    m_prazo.reset();
    std::erase(Ativos(), this);
}

// The Qt timer runs on the machine's time, which a test's clock does not follow: it only says when to look again.
void CCFTemporizador::AoDespertar() {
    if (!m_prazo)
        return;
    const milliseconds agora = platform::Uptime();
    if (agora < *m_prazo)
        m_despertador.start(*m_prazo - agora);
    else
        Dispara();
}

void CCFTemporizador::Dispara() {
    Para();
    m_aoVencer();
}

std::optional<milliseconds> CCFTemporizador::GetProximoPrazo() {
    std::optional<milliseconds> proximo;
    for (const CCFTemporizador* ativo : Ativos())
        if (!proximo || *ativo->m_prazo < *proximo)
            proximo = ativo->m_prazo;
    return proximo;
}

int CCFTemporizador::DisparaVencidos() {
    int disparos = 0;
    while (disparos < kMaximoDisparos) {
        const std::vector<CCFTemporizador*>& ativos = Ativos();
        const auto primeiro = std::ranges::min_element(
            ativos, [](const CCFTemporizador* a, const CCFTemporizador* b) { return *a->m_prazo < *b->m_prazo; });
        if (primeiro == ativos.end() || *(*primeiro)->m_prazo > platform::Uptime())
            break;
        (*primeiro)->Dispara();
        ++disparos;
    }
    return disparos;
}
