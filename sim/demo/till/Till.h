#pragma once

#include <string>

#include "base/CFDadosInicializa.h"
#include "data/access/CFAcesso.h"
#include "sim/ecf/Simulator.h"

class CCFAcessoECF;

// What a technician does to put a till to work in an open shop (Shop.h), in this order. A step that fails throws
// std::runtime_error.
namespace sim::demo {

// Installs that simulated printer, names it in the settings, and has the ERP authorise it for the main branch in place
// of the demo's first printer, with its rates. Gives its serial number.
std::string InstallPrinter(CCFAcesso& server, sim::ecf::Model model);

// Has each Z reduction of the main branch produce its XML file for the tax office.
void AskForTaxOfficeFiles(CCFAcesso& server);

// Copies the server's settings and registers to the terminal's replica.
void CopyReplica(const CCFDadosInicializa& user, std::string_view serial);

// Opens the printer, makes it this installation's, programs the rates and payment forms that it lacks and writes its
// first log entry, without which every check refuses it. `ecf` must be started, and is left open.
void EnrolPrinter(CCFAcessoECF& ecf);

// Throws the access object's last error, in words, unless the step succeeded.
void Require(CCFAcessoECF& ecf, bool succeeded, std::string_view step);

}  // namespace sim::demo
