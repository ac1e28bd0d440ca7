#pragma once

#include <string>

#include "base/CFDadosInicializa.h"

namespace sim::demo {

// What a shop needs to sign its documents and send them: the signer, the tax office's service, a new certificate for
// each branch and the program's accreditation in the demo's state. Gives the path of the certificate, in PEM, by which
// the signatures can be checked. Throws on failure.
std::string SetUpTaxOffice(const CCFDadosInicializa& company);

}  // namespace sim::demo
