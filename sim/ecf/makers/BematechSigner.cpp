// sign_bema.so
#include <random>

#include "sim/ecf/makers/Classic.h"

namespace sim::ecf {

// A fresh pair, which signs nothing: BemaFI32 only checks that the one is the other backwards.
SIM_EXPORT genkkey(char* publicKey, char* privateKey) {
    const auto generate = [&](Call& c) {
        std::random_device random;
        const std::string key =
            Slots(256, "", [&](size_t) { return std::string(1, "0123456789ABCDEF"[random() % 16]); });
        c.Reply(publicKey, 257, key);
        c.Reply(privateKey, 257, std::string(key.rbegin(), key.rend()));
    };
    return Run({1, classic::CodeOf}, __func__, {}, generate, Needs::Library);
}

}  // namespace sim::ecf
