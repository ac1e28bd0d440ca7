/*
 * Turns the command line into Options and maps printer names to ecf::Model and back through a
 * single table. ParseOptions reads the arguments in pairs and hands each value to the parser for
 * its kind; whatever they refuse ends in std::invalid_argument with a message for the user. The
 * help lists --help and --version, but ParseOptions refuses both as unknown, so they have to be
 * dealt with before it is called.
 */
#include "sim/demo/zqdemo/Options.h"

#include <charconv>

#include "base/dates/CFDataEx.h"
#include "base/text/Formata.h"
#include "base/text/Texto.h"
#include "platform/Cp1252.h"

namespace sim::demo {
namespace {

using NamedPrinter = std::pair<std::string_view, ecf::Model>;
// Read in both directions, so names and models must each be unique. A model without a row here can
// be neither chosen nor passed to NameOf.
constexpr NamedPrinter kPrinters[] = {
    {"bematech", ecf::Model::Bematech}, {"bematech0909", ecf::Model::Bematech0909},
    {"daruma", ecf::Model::Daruma},     {"elgin", ecf::Model::Elgin},
    {"epson", ecf::Model::Epson},       {"sweda", ecf::Model::Sweda},
};

// The data files begin in 2012, and a printer writes the year with two digits.
constexpr int kFirstYear = 2012;
constexpr int kLastYear = 2039;
constexpr uint32_t kMostDays = 3650;
constexpr uint32_t kMostCoupons = 9999;
constexpr uint32_t kMostProducts = 1'000'000;

// Digits only: from_chars accepts no blank, plus or minus sign, and reports an empty text or an
// overflow as an error. The check on end refuses leftovers, as in "12x".
uint32_t ParseNumber(std::string_view option, std::string_view text, uint32_t largest) {
    uint32_t number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end() || number > largest)
        throw std::invalid_argument(Formata("%s takes a number from 0 to %u", option, largest));
    return number;
}

uint32_t ParseDate(std::string_view text) {
    const CCFDataEx date(static_cast<uint32_t>(InteiroInicial(MantemDigitos(text))));
    // A CCFDataEx can also hold just a year and month, so day 0 is refused separately. Writing the
    // date back catches what dropping the non-digits let through: "2024/03/05" becomes 20240305,
    // but prints as 2024-03-05 and so differs from the text.
    if (date.GetAno() < kFirstYear || date.GetAno() > kLastYear || date.GetDia() == 0 || !date.EhDataValida() ||
        date.GetDataAMD("-") != text)
        throw std::invalid_argument(Formata("--from takes a date as YYYY-MM-DD, from %d to %d", kFirstYear, kLastYear));
    return date.GetData();
}

}  // namespace

// The defaults in parentheses are typed by hand and must follow the initialisers in Options.
const std::string_view kHelp = R"(Usage: zqdemo --root DIR [options]

Sets up a shop in DIR with simulated devices, lets a scripted cashier trade in it, closes each day, writes the signed
PAF-ECF files and the tax books, and checks that all the totals agree. Run again on the same DIR, it goes on from the
next day.

  --root DIR         the installation root, which the other programs take in ZQECF_ROOT
  --printer NAME     bematech (the default), bematech0909, daruma, elgin, epson or sweda
  --from YYYY-MM-DD  the first day; by default the last one is yesterday
  --days N           days to trade (3); 0 only sets the shop up
  --coupons N        coupons a day (20)
  --products N       generated products, besides the shop's dozen (0)
  --seed N           another number gives other baskets (1)
  --help             shows this help
  --version          shows the version)";

ecf::Model PrinterNamed(std::string_view name) {
    const auto found = std::ranges::find(kPrinters, name, &NamedPrinter::first);
    if (found == std::end(kPrinters))
        throw std::invalid_argument(Formata("unknown printer: %s", name));
    return found->second;
}

// The model must be in kPrinters, as the search result is used without a check.
std::string_view NameOf(ecf::Model printer) {
    return std::ranges::find(kPrinters, printer, &NamedPrinter::second)->first;
}

// An absent --printer or --products stays empty, which the caller can tell from an explicit choice
// such as --products 0. When an option is repeated, the last value wins.
Options ParseOptions(std::span<char* const> arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); i += 2) {
        const std::string option = Cp1252::FromUtf8(arguments[i]);
        // Called only by options that are known, so a lone unknown option is reported as unknown
        // and not as lacking a value.
        const auto value = [&] {
            if (i + 1 == arguments.size())
                throw std::invalid_argument(option + " needs a value");
            return std::string_view(arguments[i + 1]);
        };
        if (option == "--root")
            options.root = value();
        else if (option == "--printer")
            options.printer = PrinterNamed(Cp1252::FromUtf8(value()));
        else if (option == "--from")
            options.from = ParseDate(value());
        else if (option == "--days")
            options.days = ParseNumber(option, value(), kMostDays);
        else if (option == "--coupons")
            options.coupons = ParseNumber(option, value(), kMostCoupons);
        else if (option == "--products")
            options.products = ParseNumber(option, value(), kMostProducts);
        else if (option == "--seed")
            options.seed = ParseNumber(option, value(), UINT32_MAX);
        else
            throw std::invalid_argument("unknown option: " + option);
    }
    // An empty value after --root counts as missing too.
    if (options.root.empty())
        throw std::invalid_argument("--root is missing");
    return options;
}

}  // namespace sim::demo
