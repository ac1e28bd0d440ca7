#pragma once

#include "data/access/CFAcesso.h"

namespace sim::demo {

// Sends the server the log entries, coupons, cash movements and daily summaries that only the replica has, and marks
// them there as sent. Repeating it after a failure stores nothing twice. Throws std::runtime_error.
void SendPending(CCFAcesso& replica, CCFAcesso& server);

}  // namespace sim::demo
