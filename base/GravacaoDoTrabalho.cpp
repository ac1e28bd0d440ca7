/*
 * Asks the thread's progress object whether the writing stage may begin.
 */
#include "base/GravacaoDoTrabalho.h"

#include "base/Progresso.h"

bool GravacaoPermitida() {
    return ProgressoDaThread().Avanca(kEtapaGravacao, 0, 0);
}
