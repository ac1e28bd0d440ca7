#pragma once

#include <string>
#include <vector>

#include "data/access/CFBufferDados.h"
#include "fiscal/paf/Leituras.h"

// The tax books of a branch's period, as the fiscal menu would ask for them: SPED Fiscal in both profiles, the two
// record-1600 files and SEF II. Gives their paths, or throws std::runtime_error. They read the server, so whatever is
// pending must have been sent.
namespace sim::demo {

std::vector<std::string> WriteTaxBooks(CCFBufferDados& server, uint32_t branch, Periodo period);

}  // namespace sim::demo
