// Elgin.so
#include <algorithm>

#include "sim/ecf/core/Storage.h"
#include "sim/ecf/makers/Classic.h"

#define ENTRY(name) Elgin_##name

namespace sim::ecf {
namespace {

int32_t CodeOf(Reason reason) {
    const int32_t code = classic::CodeOf(reason);
    return code == classic::CodeOf(Reason::WrongState) ? -50 : code;
}

constexpr ReturnCodes kCodes{1, CodeOf};
constexpr size_t kMaxDocument = 26;
constexpr size_t kMaxBlock = 492;
constexpr char kDownloadDates[] = "ddmmyyyy";

std::string Plain(std::string text) {
    return text;
}

std::string ReplyFile() {
    return classic::ReplyFile("Elgin.ini", "IMPRESSAO.TXT");
}

// In thousandths, from a text with as many decimals as it shows.
int64_t ThousandthsArg(std::string_view text, size_t decimals) {
    return Thousandths(DecimalArg(text, decimals), static_cast<int64_t>(decimals));
}

Range Dates(const char* first, const char* last) {
    return classic::DateRange(first, last, "ddmmyyyy");
}

Range Reductions(const char* first, const char* last) {
    return classic::CounterRange(Range::By::Reduction, first, last, 1, 4);
}

// The image of the memories is made in the background: each status query finds it one step further.
constexpr char kImageSteps[] = "image steps left";

}  // namespace

#include "sim/ecf/makers/ClassicEntryPoints.h"
// Needs the one above.
#include "sim/ecf/makers/BematechElginEntryPoints.h"

COMMAND(Autenticacao, c.PrintSlip("AUTENTICAÇÃO COO:" + Digits(c.state.counters.coo, 6)))
COMMAND(AbreRelatorioGerencial, c.OpenReport(1))
COMMAND(RelatorioTipo60Analitico, WriteLines(ReplyFile(), classic::Type60(c, true)))

READING(VendaBruta, 15, Digits(c.state.day.gross, 14))
READING(NumeroSerie, 22, Left(c.state.identity.serial, 20) + c.state.identity.additionalMemory)
READING(VersaoFirmware, 9, Left(c.state.identity.firmware, 8))
READING(VerificaTotalizadoresNaoFiscaisMFD, 300, classic::NonFiscalNames(c.state, 15))
READING(VerificaIndiceAliquotasICMS, 50, classic::RatePositions(c.state, false, 0))
READING(VerificaIndiceAliquotasIss, 50, classic::RatePositions(c.state, true, 0))

SIM_EXPORT Elgin_VendeItem(const char* code, const char* description, const char* tax, const char* quantityKind,
                           const char* quantity, int32_t decimals, const char* price, const char* discountUnit,
                           const char* discount) {
    const Inputs inputs{code, description, tax, quantityKind, quantity, decimals, price, discountUnit, discount};
    return Run(kCodes, __func__, inputs, [&](Call& c) {
        ChoiceArg(discountUnit, "$");
        const std::string_view count = quantity;
        const bool whole = ChoiceArg(quantityKind, "IF") == 'I';
        c.Sell({.code = TextArg(code, 14),
                .description = TextArg(description, 200),
                .quantity = ThousandthsArg(count, whole ? 0 : count.size() - 1 - count.find(',')),
                .unitPrice = ThousandthsArg(price, decimals),
                .tax = classic::TaxArg(c, tax),
                .discount = WholeCents(ThousandthsArg(discount, decimals))});
    });
}

SIM_EXPORT Elgin_UsaComprovanteNaoFiscalVinculado(const char* text) {
    return Run(kCodes, __func__, {text},
               [&](Call& c) { c.PrintText(Document::BoundReceipt, TextArg(text, kMaxBlock)); });
}

SIM_EXPORT Elgin_DataHoraSoftwareBasico(char* date, char* time) {
    return Run(kCodes, __func__, {}, [&](Call& c) { ReplyMoment(c, c.state.identity.firmwareRecorded, date, time); });
}

// The amount that the last Z reduction recorded.
SIM_EXPORT Elgin_ValorTotalizadorNaoFiscalMFD(const char* name, char* reply) {
    return Run(kCodes, __func__, {name}, [&](Call& c) {
        Require(std::ranges::count(c.state.nonFiscalTotalisers, name) != 0, Reason::TotaliserNotProgrammed);
        c.Reply(reply, 15, Digits(At(c.LastReduction().day.nonFiscal, name).amount, 14));
    });
}

SIM_EXPORT Elgin_RetornoImpressora(int32_t* status, char* message) {
    return Run(kCodes, __func__, {}, [&](Call& c) {
        *status = c.state.faults.paperOut;
        c.Reply(message, 1024, c.state.faults.paperOut ? "Fim de papel" : "");
    });
}

SIM_EXPORT Elgin_LeituraMemoriaFiscalData(const char* first, const char* last, const char* mode) {
    return Run(kCodes, __func__, {first, last, mode},
               [&](Call& c) { c.PrintFiscalMemory(Dates(first, last), classic::SimplifiedArg(mode)); });
}

SIM_EXPORT Elgin_LeituraMemoriaFiscalReducao(const char* first, const char* last, const char* mode) {
    return Run(kCodes, __func__, {first, last, mode},
               [&](Call& c) { c.PrintFiscalMemory(Reductions(first, last), classic::SimplifiedArg(mode)); });
}

SIM_EXPORT Elgin_LeituraMemoriaFiscalSerialData(const char* first, const char* last, const char* mode) {
    return Run(kCodes, __func__, {first, last, mode}, [&](Call& c) {
        WriteLines(ReplyFile(), FiscalMemoryReading(c.state, Dates(first, last), classic::SimplifiedArg(mode)));
    });
}

SIM_EXPORT Elgin_LeituraMemoriaFiscalSerialReducao(const char* first, const char* last, const char* mode) {
    return Run(kCodes, __func__, {first, last, mode}, [&](Call& c) {
        WriteLines(ReplyFile(), FiscalMemoryReading(c.state, Reductions(first, last), classic::SimplifiedArg(mode)));
    });
}

SIM_EXPORT Elgin_LeMemoriasBinario(const char* file, const char* serial, int32_t wait) {
    return Run(kCodes, __func__, {file, serial, wait}, [&](Call& c) {
        Require(std::string_view(serial).starts_with(c.state.identity.serial));
        WriteImage(c.state, file, Memory::Both, {});
        c.state.settings[kImageSteps] = wait ? "" : "..";
    });
}

SIM_EXPORT Elgin_LeStatusGeraBinario(int32_t* stage, int32_t* error, int32_t* done, int32_t* total, char* message) {
    constexpr int32_t kReading = 1;
    constexpr int32_t kComplete = 256;
    return Run(kCodes, __func__, {}, [&](Call& c) {
        Require(c.state.settings.contains(kImageSteps), Reason::WrongState);
        std::string& steps = c.state.settings[kImageSteps];
        *stage = steps.empty() ? kComplete : kReading;
        *error = 0;
        *total = 2;
        *done = *total - static_cast<int32_t>(steps.size());
        c.Reply(message, 256, "");
        steps.erase(0, 1);
    });
}

SIM_EXPORT Elgin_GeraArquivoATO17Binario(const char* image, const char* file, const char* first, const char* last,
                                         const char* by, const char* user, const char* memory) {
    return Run(kCodes, __func__, {image, file, first, last, by, user, memory}, [&](Call& c) {
        RequireImage(c.state, image);
        DigitsArg(user, 1, 2);
        const std::string_view name = memory;
        Require(name == "MF" || name == "MFD");
        const Range range = ChoiceArg(by, "DC") == 'D' ? classic::DateRange(first, last, "yyyymmdd")
                                                       : classic::CounterRange(Range::By::Coo, first, last, 8, 8);
        WriteLines(
            file, TaxOfficeRecords(c.state, Storage::Journal(), name == "MF" ? Memory::Fiscal : Memory::Detail, range));
    });
}

}  // namespace sim::ecf
