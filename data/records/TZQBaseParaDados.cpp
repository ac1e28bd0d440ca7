/*
 * Supplies do-nothing defaults for clearing and copying, which derived classes may override.
 */
#include "data/records/TZQBaseParaDados.h"

void TZQBaseParaDados::OnLimpar() {}

void TZQBaseParaDados::OnCopiar(const TZQBaseParaDados*) {}
