#include "tests/fuzz/Mutator.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Values that sit on the edges of the usual widths of a count or an offset.
constexpr std::array<uint64_t, 10> kExtremes{0,      1,          0x7F,       0xFF,       0x7FFF,
                                             0xFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, UINT64_MAX};

// Texts that a number read from text may not survive.
constexpr std::array<std::string_view, 9> kNumbers{"0",
                                                   "-1",
                                                   "4294967296",
                                                   "99999999999999999999",
                                                   "-2147483648",
                                                   "9223372036854775808",
                                                   "1e308",
                                                   "",
                                                   "00000000000000000000000"};

uint64_t SplitMix(uint64_t value) {
    value += 0x9E3779B97F4A7C15;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EB;
    return value ^ (value >> 31);
}

}  // namespace

uint64_t Mutator::SeedOf(uint64_t runSeed, std::string_view target, uint64_t index) {
    uint64_t hash = 0xCBF29CE484222325;
    for (const char c : target)
        hash = (hash ^ static_cast<uint8_t>(c)) * 0x100000001B3;
    return SplitMix(SplitMix(runSeed ^ hash) + index);
}

std::string Mutator::Mutate(std::string_view input, std::span<const std::string> donors) {
    std::string bytes(input);
    const size_t damages = 1 + Below(4) * Below(2);
    for (size_t i = 0; i < damages; ++i) {
        switch (Below(8)) {
            case 0: FlipBit(bytes); break;
            case 1: SetByte(bytes); break;
            case 2: Truncate(bytes); break;
            case 3: Extend(bytes); break;
            case 4: Splice(bytes, donors); break;
            case 5: Erase(bytes); break;
            case 6: ExtremeLength(bytes); break;
            default: ExtremeNumber(bytes); break;
        }
    }
    return bytes;
}

void Mutator::FlipBit(std::string& bytes) {
    if (!bytes.empty())
        bytes[Below(bytes.size())] ^= static_cast<char>(1 << Below(8));
}

void Mutator::SetByte(std::string& bytes) {
    if (bytes.empty())
        return;
    constexpr std::array<char, 8> kBytes{'\0', '\xFF', '\x7F', '\x80', '\n', '<', '=', '\r'};
    bytes[Below(bytes.size())] = Below(2) == 0 ? kBytes[Below(kBytes.size())] : static_cast<char>(Below(256));
}

void Mutator::Truncate(std::string& bytes) {
    bytes.resize(Below(bytes.size() + 1));
}

// Noise, or a run of one byte, at the end.
void Mutator::Extend(std::string& bytes) {
    const size_t added = 1 + Below(Below(8) == 0 ? 4096 : 64);
    if (Below(2) == 0) {
        bytes.append(added, static_cast<char>(Below(256)));
    } else {
        for (size_t i = 0; i < added; ++i)
            bytes.push_back(static_cast<char>(Below(256)));
    }
}

// A piece of a donor, or of the input, written over or into the input.
void Mutator::Splice(std::string& bytes, std::span<const std::string> donors) {
    const std::string donor = donors.empty() || Below(3) == 0 ? bytes : donors[Below(donors.size())];
    if (donor.empty())
        return;
    const size_t from = Below(donor.size());
    const size_t length = 1 + Below(std::min<size_t>(donor.size() - from, 512));
    const size_t at = Below(bytes.size() + 1);
    if (Below(2) == 0)
        bytes.insert(at, donor, from, length);
    else
        bytes.replace(at, std::min(length, bytes.size() - at), donor, from, length);
}

void Mutator::Erase(std::string& bytes) {
    if (bytes.empty())
        return;
    const size_t at = Below(bytes.size());
    bytes.erase(at, 1 + Below(std::min<size_t>(bytes.size() - at, 256)));
}

// A little-endian field of 1, 2, 4 or 8 bytes, anywhere, set to an extreme or to the input's own size.
void Mutator::ExtremeLength(std::string& bytes) {
    const size_t width = size_t{1} << Below(4);
    if (bytes.size() < width)
        return;
    const uint64_t value = Below(4) == 0 ? bytes.size() + Below(3) - 1 : kExtremes[Below(kExtremes.size())];
    std::memcpy(bytes.data() + Below(bytes.size() - width + 1), &value, width);
}

// A run of digits, as texts and numbered lines hold them, replaced by one that is too big, negative or empty.
void Mutator::ExtremeNumber(std::string& bytes) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (bytes.empty())
        return;
    const size_t start = bytes.size() - Below(bytes.size()) - 1;
    const auto found = std::find_if(bytes.begin() + static_cast<ptrdiff_t>(start), bytes.end(), isDigit);
    if (found == bytes.end())
        return;
    const auto end = std::find_if_not(found, bytes.end(), isDigit);
    bytes.replace(found, end, kNumbers[Below(kNumbers.size())]);
}
