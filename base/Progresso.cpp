#include "base/Progresso.h"

CCFProgresso& ProgressoNenhum() {
    // Nobody can cancel it, so sharing it across threads changes nothing.
    static CCFProgresso nenhum;
    return nenhum;
}
