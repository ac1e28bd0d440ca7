/*
 * Throws for the list templates, whose header thus needs no stdexcept.
 */
#include "data/records/CFArray.h"

#include <stdexcept>

void LancaArgumentoInvalido(const char* motivo) {
    throw std::invalid_argument(motivo);
}
