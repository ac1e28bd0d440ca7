/*
 * Works out products and customers from a seed and an index, with nothing stored. Keys, codes and
 * check digits follow from the index alone, while names, prices and stock are drawn from Dice. The
 * draws form a sequence, so adding or reordering one changes the generated data that tests may
 * rely on.
 */
#include "sim/erp/Generated.h"

#include <span>

namespace sim::erp {
namespace {

constexpr const char* kGoods[] = {"Açúcar", "Biscoito", "Café",  "Chá",   "Farinha",
                                  "Geleia", "Macarrão", "Molho", "Sabão", "Suco"};
constexpr const char* kBrands[] = {"Boa Mesa", "da Ilha", "do Vale", "Estrela Guia", "São Bento", "Serra Alta"};
constexpr const char* kFirstNames[] = {"Ana",  "André", "Cecília", "Fábio", "Inês",
                                       "João", "Lúcia", "Otávio",  "Paula", "Tomás"};
constexpr const char* kSurnames[] = {"Araújo",    "Barbosa", "Conceição", "Dias",
                                     "Gonçalves", "Lima",    "Magalhães", "Simões"};

// SplitMix64: the same numbers on every machine, and any index without those before it.
class Dice {
public:
    // The seed fills the upper half and the index the lower, so no two pairs start from the same
    // state.
    Dice(uint32_t seed, uint32_t index) : state_(uint64_t{seed} << 32 | index) {}

    uint32_t Below(size_t limit) {
        // Moves the state on, so that the next draw differs. The limit must not be zero, as it
        // divides below.
        uint64_t z = state_ += 0x9E3779B97F4A7C15;
        z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
        z = (z ^ z >> 27) * 0x94D049BB133111EB;
        return static_cast<uint32_t>((z ^ z >> 31) % limit);
    }

    std::string OneOf(std::span<const char* const> words) { return words[Below(words.size())]; }

private:
    uint64_t state_;
};

std::string Digits(uint64_t number, size_t width) {
    const std::string text = std::to_string(number);
    // The minimum keeps the subtraction from wrapping round: a number wider than the width comes
    // back uncut.
    return std::string(width - std::min(width, text.size()), '0') + text;
}

std::string WithGtinDigit(std::string digits) {
    int sum = 0;
    // Weights alternate from the right, starting with 3. For 789123401001 the sum is 62, so the
    // digit is 8; the last % 10 below turns a 10 into 0.
    for (size_t i = 0; i < digits.size(); ++i)
        sum += (digits[i] - '0') * ((digits.size() - i) % 2 == 1 ? 3 : 1);
    return digits + std::to_string((10 - sum % 10) % 10);
}

std::string WithCpfDigit(std::string digits) {
    size_t sum = 0;
    for (size_t i = 0; i < digits.size(); ++i)
        sum += (digits[i] - '0') * (digits.size() + 1 - i);
    return digits + std::to_string(sum * 10 % 11 % 10);
}

}  // namespace

GeneratedProduct ProductAt(const Generated& generated, uint32_t index) {
    Dice dice(generated.seed, index);
    const std::string number = Digits(index + 1, 7);
    const std::string good = dice.OneOf(kGoods);
    // Initialisers run in the order written: brand, price, then stock. Prices go from 0.50 to
    // 99.99 and stock from 100 to 999.
    return {.key = kFirstGeneratedKey + index,
            .code = "G" + number,
            .barCode = "99" + number,
            .gtin = WithGtinDigit("78999" + number),
            .name = good + " " + dice.OneOf(kBrands) + " " + number,
            .price = 0.5_cy + dice.Below(9'950) * 0.01_cy,
            .stock = (100 + dice.Below(900)) * 1_cy};
}

GeneratedCustomer CustomerAt(const Generated& generated, uint32_t index) {
    Dice dice(generated.seed, index);
    // Drawn into variables first, because the operands of + have no fixed order and names could
    // differ between compilers.
    const std::string name = dice.OneOf(kFirstNames);
    const std::string middle = dice.OneOf(kSurnames);
    // Nine digits go in, and the second check digit is computed over the first as well, which
    // makes eleven.
    return {.key = kFirstGeneratedKey + index,
            .code = "G" + Digits(index + 1, 7),
            .name = name + " " + middle + " " + dice.OneOf(kSurnames),
            .cpf = WithCpfDigit(WithCpfDigit("90" + Digits(index + 1, 7)))};
}

}  // namespace sim::erp
