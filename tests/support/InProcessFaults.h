#pragma once

// Whether a test may fault a thread of its own process under the guards. The thread sanitizer cannot follow a fault
// that is thrown out of its signal handler: it takes every later allocation of that thread for one made inside the
// handler. Under it such faults are tried only in a host of their own (tests/host).
#if defined(__SANITIZE_THREAD__)
inline constexpr bool kFaultsInThisProcess = false;
#else
inline constexpr bool kFaultsInThisProcess = true;
#endif
