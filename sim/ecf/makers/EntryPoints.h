#pragma once

// The simplest entry points. The maker's source defines ENTRY(name), the exported name, and kCodes, its ReturnCodes.

// An entry point whose only argument is a buffer of that size for a text; `c` is the Call.
#define READING(name, size, text)                                                       \
    SIM_EXPORT ENTRY(name)(char* reply) {                                               \
        return Run(kCodes, __func__, {}, [&](Call& c) { c.Reply(reply, size, text); }); \
    }

// An entry point without arguments.
#define COMMAND(name, action)                                                        \
    SIM_EXPORT ENTRY(name)() {                                                       \
        return Run(kCodes, __func__, {}, [&]([[maybe_unused]] Call& c) { action; }); \
    }
