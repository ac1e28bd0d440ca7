#pragma once

#include <cstdint>
#include <memory>

class CCFAcessoECF;
class CCFBaseParaRotinas;

// What the fiscal menu's screens share about the printer access.

// Shows, as a warning, the reason that `rotina` left in its connection. Always false, for `return`.
bool ExibeUltimoErro(CCFBaseParaRotinas& rotina);

// A printer access of its own for a screen, on the screen's connection, for its company, user and session, with the
// printer open and, unless `somenteSerial`, checked as this installation's. Null, after a message, when the printer
// can't be used; a failure to start the object is fatal at `local`.
std::unique_ptr<CCFAcessoECF> InstanciaAcessoECF(CCFBaseParaRotinas& tela, bool somenteSerial, int32_t local);
