#include "ui/framework/util/Espera.h"

namespace {

GanchosEspera ganchosAtuais;

}  // namespace

GanchosEspera SetGanchosEspera(GanchosEspera ganchos) {
    return std::exchange(ganchosAtuais, std::move(ganchos));
}

void BloqueiaEntrada(bool bloquear) {
    if (ganchosAtuais.entrada)
        ganchosAtuais.entrada(bloquear);
}

CCFCursorEspera::CCFCursorEspera() {
    if (ganchosAtuais.cursor)
        ganchosAtuais.cursor(true);
}

CCFCursorEspera::~CCFCursorEspera() {
    if (ganchosAtuais.cursor)
        ganchosAtuais.cursor(false);
}
