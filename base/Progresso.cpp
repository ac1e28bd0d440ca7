#include "base/Progresso.h"

#include <utility>

CCFProgresso& ProgressoNenhum() {
    // Nobody can cancel it, so sharing it across threads changes nothing.
    static CCFProgresso nenhum;
    return nenhum;
}

namespace {

thread_local CCFProgresso* t_progresso = nullptr;

}  // namespace

CCFProgresso& ProgressoDaThread() {
    return t_progresso != nullptr ? *t_progresso : ProgressoNenhum();
}

CCFEsperaDaThread::CCFEsperaDaThread(CCFProgresso& progresso) : m_anterior(std::exchange(t_progresso, &progresso)) {}

CCFEsperaDaThread::~CCFEsperaDaThread() {
    t_progresso = m_anterior;
}
