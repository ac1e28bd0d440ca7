#include "base/MemoriaRespostas.h"

namespace {

thread_local CCFMemoriaRespostas* t_memoria = nullptr;

}  // namespace

void CCFMemoriaRespostas::Define(CCFMemoriaRespostas* memoria) {
    t_memoria = memoria;
}

bool CCFMemoriaRespostas::ReservaParaResposta(size_t bytes) {
    return t_memoria == nullptr || t_memoria->Reserva(bytes);
}
