/*
 * Counts the nested scopes of each thread and gives the outermost one a number, which Atual
 * returns until that scope ends.
 */
#include "base/EscopoChamada.h"

namespace {

thread_local uint32_t t_profundidade = 0;
thread_local uint64_t t_atual = 0;
// Not reset between calls, so numbers don't repeat; the first call gets 1, leaving 0 for none.
thread_local uint64_t t_ultima = 0;

}  // namespace

CCFEscopoChamada::CCFEscopoChamada() {
    if (t_profundidade++ == 0)
        t_atual = ++t_ultima;
}

CCFEscopoChamada::~CCFEscopoChamada() {
    if (--t_profundidade == 0)
        t_atual = 0;
}

uint64_t CCFEscopoChamada::Atual() {
    return t_atual;
}
