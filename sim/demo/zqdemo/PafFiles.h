#pragma once

#include <string>
#include <vector>

#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "fiscal/paf/Leituras.h"

// The files of the fiscal menu, as a manager would ask for them; the PAF-ECF ones are signed. Each gives the path of
// what it wrote, or throws std::runtime_error.
namespace sim::demo {

std::string WriteIdentificationFile();

// These read the server, so whatever is pending must have been sent.
std::string WriteRegistersFile(CCFBufferDados& server, const CCFDadosEmissorECF& printer, Periodo period);
std::string WriteDavsFile(CCFBufferDados& server, const CCFDadosEmissorECF& printer, Periodo period);
// One for each month of the period.
std::vector<std::string> WriteIdentifiedSalesFiles(CCFBufferDados& server, uint32_t branch, Periodo period);

// The branch's tax books of the period (LFPD), which are not signed.
std::string WriteLfpdFile(CCFBufferDados& server, uint32_t branch, Periodo period);

}  // namespace sim::demo
