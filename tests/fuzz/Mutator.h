#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>

// Damages a valid input the way storage, a wire or a careless peer would: flipped bits, bytes set, ends cut off or
// added, pieces copied from elsewhere, lengths and numbers set to their extremes. The same seed always gives the same
// damage, so an input is named by its target, the run's seed and its index.
class Mutator {
public:
    explicit Mutator(uint64_t seed) : random_(seed) {}

    // One to four damages, one on top of the other. `donors` lend the pieces of a splice; the input itself is one.
    std::string Mutate(std::string_view input, std::span<const std::string> donors);

    // A number below `bound`, which must not be 0.
    size_t Below(size_t bound) { return std::uniform_int_distribution<size_t>(0, bound - 1)(random_); }

    // The seed of input `index` of a target in a run.
    static uint64_t SeedOf(uint64_t runSeed, std::string_view target, uint64_t index);

private:
    void FlipBit(std::string& bytes);
    void SetByte(std::string& bytes);
    void Truncate(std::string& bytes);
    void Extend(std::string& bytes);
    void Splice(std::string& bytes, std::span<const std::string> donors);
    void Erase(std::string& bytes);
    void ExtremeLength(std::string& bytes);
    void ExtremeNumber(std::string& bytes);

    std::mt19937_64 random_;
};
