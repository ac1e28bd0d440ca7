// CONVECF.so
#include <algorithm>

#include "base/settings/Paths.h"
#include "sim/ecf/core/Storage.h"
#include "sim/ecf/makers/Classic.h"

// Pastes the prefix onto an entry point's name: ENTRY(VendaBruta) becomes ECF_VendaBruta, the same
// form as the functions written out below.
#define ENTRY(name) ECF_##name

namespace sim::ecf {
namespace {

constexpr ReturnCodes kCodes{1, classic::CodeOf};
constexpr size_t kMaxDocument = 20;
constexpr size_t kMaxBlock = 1024;
constexpr size_t kMaxReportName = 13;
constexpr char kDownloadDates[] = "dd/mm/yyyy";

// An octal escape ends after three digits, so each sequence is byte 0x10 followed by the letter B
// or N. Written in hexadecimal, \x10B would swallow the B.
std::string Plain(std::string text) {
    return Without(std::move(text), {"\020B", "\020N"});
}

std::string ReplyFile() {
    return ConcatenaPath(GetPathInstalacao(), "RETORNO.TXT");
}

// Dates, COOs of seven digits, or else reductions.
Range RangeArg(std::string_view first, std::string_view last) {
    // The first bound alone decides how both are read. A slash, as in "01/03/2026", means dates,
    // and this test must come before the one on length.
    if (first.find('/') != std::string_view::npos)
        return classic::DateRange(first, last, "dd/mm/yyyy");
    // "0000123" has seven characters and is taken as a COO, while "123" goes to the reductions. A
    // COO must therefore keep its leading zeros.
    return first.size() == 7 ? classic::CounterRange(Range::By::Coo, first, last, 7, 7)
                             : classic::CounterRange(Range::By::Reduction, first, last, 1, 4);
}

void ReplySplit(const Call& c, const Split& total, char* goods, char* services) {
    // The size is one more than the fourteen digits, which leaves room for the terminating null.
    c.Reply(goods, 15, Digits(total.goods, 14));
    c.Reply(services, 15, Digits(total.services, 14));
}

}  // namespace

#include "sim/ecf/makers/ClassicEntryPoints.h"
// Needs the one above.
#include "sim/ecf/makers/BematechSwedaEntryPoints.h"

COMMAND(Autenticacao, c.PrintSlip("AUTENTICAÇÃO COO:" + Digits(c.state.counters.coo, 6)))
COMMAND(RelatorioTipo60Analitico, WriteLines(ReplyFile(), classic::Type60(c, true)))

READING(VendaBruta, 19, Digits(c.state.day.gross, 18))
READING(RetornaCOO, 7, Digits(c.state.counters.coo, 6))
READING(StatusRelatorioGerencial, 3, c.state.open == Document::Report ? "1" : "0")
READING(VerificaFormasPagamento, 3017, classic::PaymentForms(c.state, 20))

SIM_EXPORT ECF_RetornaPath(char* folder) {
    // The reply needs only the installation path and nothing from the printer's state.
    return RunInLibrary(kCodes, __func__, {}, [&](Call& c) { c.Reply(folder, 512, GetPathInstalacao()); });
}

SIM_EXPORT ECF_LigaDesligaJanelas(const char* paper, const char* others) {
    return RunInLibrary(kCodes, __func__, {paper, others}, [&](Call&) {
        // Both choices must be "0" or "1". They are checked and then dropped, so a valid call
        // changes nothing.
        ChoiceArg(paper, "01");
        ChoiceArg(others, "01");
    });
}

SIM_EXPORT ECF_VendeItemDepartamento(const char* code, const char* description, const char* tax, const char* price,
                                     const char* quantity, const char* surcharge, const char* discount,
                                     const char* department, const char* unit) {
    const Inputs inputs{code, description, tax, price, quantity, surcharge, discount, department, unit};
    return Run(kCodes, __func__, inputs, [&](Call& c) {
        // The department is checked for its two digits but is not part of the sale that follows.
        DigitsArg(department, 2, 2);
        // These values go by position, and their order is not that of the parameters: the unit
        // moves up to third, quantity comes before price, and discount before surcharge. Braces
        // evaluate from left to right, so of several bad arguments the leftmost here is met first.
        c.Sell({TextArg(code, 49), TextArg(description, 201), TextArg(unit, 2), DigitsArg(quantity, 1, 7),
                DigitsArg(price, 1, 9), classic::TaxArg(c, tax), DigitsArg(discount, 1, 10),
                DigitsArg(surcharge, 1, 10)});
    });
}

SIM_EXPORT ECF_DescontosICMSISS(char* goods, char* services) {
    return Run(kCodes, __func__, {}, [&](Call& c) { ReplySplit(c, c.state.day.discounts, goods, services); });
}

SIM_EXPORT ECF_CancelamentosICMSISS(char* goods, char* services) {
    return Run(kCodes, __func__, {}, [&](Call& c) { ReplySplit(c, c.state.day.cancellations, goods, services); });
}

SIM_EXPORT ECF_InicioFimCOOsMFD(char* first, char* last) {
    return Run(kCodes, __func__, {}, [&](Call& c) {
        // Both ends come from the last reduction and not from the running state, so documents
        // issued since then do not move them.
        c.Reply(first, 8, Digits(c.LastReduction().day.firstCoo, 6));
        c.Reply(last, 8, Digits(c.LastReduction().counters.coo, 6));
    });
}

SIM_EXPORT ECF_CodigoModeloFiscal(char* code, int32_t complement) {
    // The complement is passed along with the inputs but has no influence on the reply.
    return Run(kCodes, __func__, {complement}, [&](Call& c) { c.Reply(code, 7, c.state.identity.nationalCode); });
}

// The buffer comes with the kind of index that is wanted.
SIM_EXPORT ECF_LerAliquotasComIndice(char* rates) {
    return Run(kCodes, __func__, {}, [&](Call& c) {
        // One buffer carries both request and reply, so the request has to be read before Reply
        // overwrites it.
        Require(TextArg(rates, 300) == "INDICE NUMÉRICO");
        c.Reply(rates, 301, Slots(kMaxRates, ",", [&](size_t i) {
                    // An entry is the slot's index followed by the rate in hundredths: 18% ends in
                    // "1800". Commas part the entries.
                    return TaxOfSlot(c.state.rates, i) + Digits(At(c.state.rates, i).hundredths, 4);
                }));
    });
}

// "[01]1800"
SIM_EXPORT ECF_ProgramaAliquota(const char* rate, int32_t service) {
    return Run(kCodes, __func__, {rate, service}, [&](Call& c) {
        // The fixed length of eight is what allows the indexes and substrings below without
        // further checks.
        const std::string text = TextArg(rate, 8, 8);
        Require(text[0] == '[' && text[3] == ']');
        // "[01]1800" gives 1800 from position 4 and slot 1 from positions 1 and 2.
        c.AddRate({static_cast<int>(DigitsArg(text.substr(4), 4, 4)), FlagArg(service)},
                  DigitsArg(text.substr(1, 2), 2, 2));
    });
}

SIM_EXPORT ECF_AtivaDesativaCorteProximoMFD(int32_t on) {
    return Run(kCodes, __func__, {on}, [&](Call&) { FlagArg(on); });
}

// Kind "2" reads the image of the fiscal memory, or without one the detail memory; kind "3" reads both.
SIM_EXPORT ECF_ReproduzirMemoriaFiscalMFD(const char* kind, const char* first, const char* last, const char* file,
                                          const char* image) {
    return Run(kCodes, __func__, {kind, first, last, file, image}, [&](Call& c) {
        const Memory memory = ChoiceArg(kind, "23") == '3' ? Memory::Both : *image ? Memory::Fiscal : Memory::Detail;
        // Kind "3" comes here even with an empty image path, so it cannot do without an image as
        // kind "2" can.
        if (memory != Memory::Detail)
            RequireImage(c.state, image);
        // The range and the records are worked out before WriteLines is entered, so a range that
        // is refused leaves the file unwritten.
        WriteLines(file, TaxOfficeRecords(c.state, Storage::Journal(), memory, RangeArg(first, last)));
    });
}

}  // namespace sim::ecf
