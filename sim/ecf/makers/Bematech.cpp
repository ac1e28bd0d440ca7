// BemaFI32.so, for both generations of the firmware.
#include <algorithm>

#include "sim/ecf/core/Storage.h"
#include "sim/ecf/makers/Classic.h"

#define ENTRY(name) Bematech_FI_##name

namespace sim::ecf {
namespace {

constexpr ReturnCodes kCodes{1, classic::CodeOf};
constexpr size_t kMaxDocument = 29;
constexpr size_t kMaxBlock = 618;
constexpr size_t kMaxBlock0909 = 1024;
constexpr size_t kMaxReportName = 15;
constexpr char kDownloadDates[] = "ddmmyyyy";

std::string Plain(std::string text) {
    return Without(std::move(text), {"\033E", "\033F"});
}

std::string ReplyFile() {
    return classic::ReplyFile("BemaFI32.ini", "RETORNO.TXT");
}

// The printers of one series report it with four decimals.
std::string GrossSales(const State& state) {
    return Digits(state.day.gross * (SameName(state.identity.serial.substr(0, 4), "BE09") ? 100 : 1), 18);
}

// Convênio 09/09 numbers the ICMS rates and the ISSQN rates each from 1.
Tax TaxArg0909(const Printer& printer, std::string_view text) {
    for (const char* fixed : {"F1", "I1", "N1", "FS1", "IS1", "NS1"}) {
        if (text == fixed)
            return fixed;
    }
    const bool service = ChoiceArg(text.substr(0, 1), "TS") == 'S';
    return printer.NthTax(service, DigitsArg(text.substr(1), 2, 2));
}

std::string Rates0909(const State& state) {
    constexpr size_t kOfEachKind = 30;
    Lines pieces[2];
    for (const Rate& rate : state.rates) {
        if (rate.hundredths != 0)
            pieces[rate.service].push_back(Digits(rate.hundredths, 4));
    }
    for (Lines& kind : pieces)
        kind.resize(kOfEachKind, "0000");
    return Join(pieces[0], ",") + "," + Join(pieces[1], ",");
}

std::string LastReduction0909(const Printer& printer) {
    const Reduction z = printer.LastReduction();
    const Day& day = z.day;
    Lines pieces{Digits(z.counters.crz, 4),
                 DateText(day.movementDate, "ddmmyyyy"),
                 Stamp(z.issued),
                 Digits(z.counters.cro, 4),
                 Digits(day.firstCoo, 9),
                 Digits(z.counters.coo, 9),
                 "01"};
    for (const Cents amount : {day.gross, day.discounts.goods, day.surcharges.goods, day.cancellations.goods,
                               day.discounts.services, day.surcharges.services, day.cancellations.services,
                               At(day.nonFiscal, kWithdrawal).amount, At(day.nonFiscal, kSupply).amount})
        pieces.push_back(Digits(amount, 14));
    const auto add = [&](const std::string& code, int hundredths, const Tax& tax) {
        pieces.insert(pieces.end(), {code, Digits(hundredths, 4), Digits(At(day.taxes, tax), 14)});
    };
    int ordinals[2] = {};
    for (size_t i = 0; i < z.rates.size(); ++i) {
        const Rate& rate = z.rates[i];
        if (rate.hundredths != 0)
            add((rate.service ? "S" : "T") + Digits(++ordinals[rate.service], 2), rate.hundredths,
                TaxOfSlot(z.rates, i));
    }
    for (const char* tax : {"F1", "I1", "N1", "FS1", "IS1", "NS1"})
        add(tax, 0, tax);
    pieces.insert(pieces.end(), {Digits(z.counters.gnf, 6), Digits(z.counters.ccf, 6), Digits(z.counters.grg, 6)});
    return Join(pieces, ",");
}

}  // namespace

#include "sim/ecf/makers/ClassicEntryPoints.h"
// These need the one above.
#include "sim/ecf/makers/BematechElginEntryPoints.h"
#include "sim/ecf/makers/BematechSwedaEntryPoints.h"

COMMAND(RelatorioTipo60AnaliticoMFD, WriteLines(ReplyFile(), classic::Type60(c, true)))

READING(VendaBruta, 19, GrossSales(c.state))
READING(Descontos, 15, Digits(c.state.day.discounts.Sum(), 14))
READING(Cancelamentos, 15, Digits(c.state.day.cancellations.Sum(), 14))
READING(VerificaIndiceAliquotasIss, 49, classic::RatePositions(c.state, true, 1))

SIM_EXPORT Bematech_FI_VendeItemDepartamento(const char* code, const char* description, const char* tax,
                                             const char* price, const char* quantity, const char* surcharge,
                                             const char* discount, const char* department, const char* unit) {
    const Inputs inputs{code, description, tax, price, quantity, surcharge, discount, department, unit};
    return Run(kCodes, __func__, inputs, [&](Call& c) {
        DigitsArg(department, 2, 2);
        c.Sell({.code = TextArg(code, 49),
                .description = TextArg(description, 200),
                .unit = TextArg(unit, 2, *unit ? 2 : 0),
                .quantity = DecimalArg(quantity, 3),
                .unitPrice = DecimalArg(price, 3),
                .tax = classic::TaxArg(c, tax),
                .discount = DigitsArg(discount, 1, 10),
                .surcharge = DigitsArg(surcharge, 1, 10)});
    });
}

SIM_EXPORT Bematech_FI_AutenticacaoMFD(const char* lines, const char* text) {
    return Run(kCodes, __func__, {lines, text}, [&](Call& c) {
        DigitsArg(lines, 1, 3);
        c.PrintSlip("AUTENTICAÇÃO COO:" + Digits(c.state.counters.coo, 6) + "\n" + TextArg(text, 47));
    });
}

SIM_EXPORT Bematech_FI_ProgramaIdAplicativoMFD(const char* text) {
    return Run(kCodes, __func__, {text}, [&](Call& c) { c.state.application = TextArg(text, 84); });
}

SIM_EXPORT Bematech_FI_HabilitaDesabilitaRetornoEstendidoMFD(const char* on) {
    return RunInLibrary(kCodes, __func__, {on}, [&](Call&) { ChoiceArg(on, "01"); });
}

// The keys stay out of the log.
SIM_EXPORT Bematech_FI_ArquivoMFDPath(const char* image, const char* file, const char* first, const char* last,
                                      const char* by, const char* user, int32_t kind, const char* publicKey,
                                      const char* privateKey, int32_t oneFile) {
    return Run(kCodes, __func__, {image, file, first, last, by, user, kind, oneFile}, [&](Call& c) {
        constexpr Memory kKinds[] = {Memory::Fiscal, Memory::Detail, Memory::Both};
        const std::string key = TextArg(publicKey, 256, 256);
        Require(std::string(key.rbegin(), key.rend()) == privateKey && kind >= 0 && kind < std::ssize(kKinds));
        DigitsArg(user, 1, 2);
        if (*image)
            RequireImage(c.state, image);
        const Range::By counter = kKinds[kind] == Memory::Fiscal ? Range::By::Reduction : Range::By::Coo;
        const Range range =
            ChoiceArg(by, "DC") == 'D' ? Dates(first, last) : classic::CounterRange(counter, first, last, 6, 6);
        Lines records = TaxOfficeRecords(c.state, Storage::Journal(), kKinds[kind], range);
        records.push_back("EAD" + key);
        WriteLines(file, records);
    });
}

// Convênio 09/09.

READING(NumeroSerieCV0909, 21, Left(c.state.identity.serial, 20))
READING(NumeroCupomCV0909, 10, Digits(c.state.counters.coo, 9))
READING(NumeroOperacoesNaoFiscaisCV0909, 10, Digits(c.state.counters.gnf, 9))
READING(RetornoAliquotasCV0909, 301, Rates0909(c.state))
READING(DadosUltimaReducaoCV0909, 1096, LastReduction0909(c))

SIM_EXPORT Bematech_FI_AbreCupomCV0909(const char* document, const char* name, const char* address) {
    return Run(kCodes, __func__, {document, name, address}, [&](Call& c) {
        DigitsArg(document, 0, 14);
        c.OpenCoupon({document, TextArg(name, 30), TextArg(address, 79)});
    });
}

SIM_EXPORT Bematech_FI_VendeItemCV0909(const char* code, const char* description, const char* tax, const char* quantity,
                                       int32_t quantityDecimals, const char* price, const char* unit,
                                       const char* priceDecimals, const char* arithmetic) {
    const Inputs inputs{code, description, tax, quantity, quantityDecimals, price, unit, priceDecimals, arithmetic};
    return Run(kCodes, __func__, inputs, [&](Call& c) {
        Require(quantityDecimals == 3);
        // This firmware is told with each item whether to truncate.
        const bool programmed = std::exchange(c.state.truncates, ChoiceArg(arithmetic, "AT") == 'T');
        c.Sell({.code = TextArg(code, 49, 3),
                .description = TextArg(description, 200),
                .unit = TextArg(unit, 2, 2),
                .quantity = DecimalArg(quantity, 3),
                .unitPrice = ChoiceArg(priceDecimals, "23") == '2' ? MoneyArg(price) * 10 : DecimalArg(price, 3),
                .tax = TaxArg0909(c, tax)});
        c.state.truncates = programmed;
    });
}

SIM_EXPORT Bematech_FI_AcrescimoDescontoItemCV0909(const char* item, const char* kind, const char* unit,
                                                   const char* cents) {
    return Run(kCodes, __func__, {item, kind, unit, cents},
               [&](Call& c) { classic::AdjustItem(c, item, kind, unit, DigitsArg(cents, 1, 13)); });
}

SIM_EXPORT Bematech_FI_AbreComprovanteNaoFiscalVinculado(const char* form, const char* amount, const char* coo) {
    return Run(kCodes, __func__, {form, amount, coo},
               [&](Call& c) { c.OpenBoundReceipt(TextArg(form, 16), MoneyArg(amount), DigitsArg(coo, 6, 6)); });
}

SIM_EXPORT Bematech_FI_AbreRelatorioGerencialCV0909(const char* number) {
    return Run(kCodes, __func__, {number}, [&](Call& c) { c.OpenReport(DigitsArg(number, 2, 2)); });
}

SIM_EXPORT Bematech_FI_UsaRelatorioGerencialCV0909(const char* text) {
    return Run(kCodes, __func__, {text},
               [&](Call& c) { c.PrintText(Document::Report, Plain(TextArg(text, kMaxBlock0909))); });
}

SIM_EXPORT Bematech_FI_FechaRelatorioGerencialCV0909(int32_t cut) {
    return Run(kCodes, __func__, {cut}, [&](Call& c) { c.CloseDocument(c.state.open); });
}

SIM_EXPORT Bematech_FI_NomeiaRelatorioGerencialCV0909(const char* number, const char* name) {
    return Run(kCodes, __func__, {number, name},
               [&](Call& c) { c.NameReport(DigitsArg(number, 2, 2), TextArg(name, 15)); });
}

SIM_EXPORT Bematech_FI_ProgramaAliquotaCV0909(const char* rate, int32_t service, const char* code) {
    return Run(kCodes, __func__, {rate, service, code}, [&](Call& c) {
        Require(service == 0 || service == 1);
        const int64_t ordinal = DigitsArg(code, 2, 2);
        const Rate wanted{static_cast<int>(DigitsArg(rate, 4, 4)), service == 1};
        c.AddRate(wanted);
        Require(c.NthTax(wanted.service, ordinal) == c.TaxAtRate(wanted.service, wanted.hundredths), Reason::NoRoom);
    });
}

SIM_EXPORT Bematech_FI_ProgramaIdAplicativoCV0909(const char* text) {
    return Run(kCodes, __func__, {text}, [&](Call& c) { c.state.application = TextArg(text, 84); });
}

SIM_EXPORT Bematech_FI_VerificaEstadoImpressora(int32_t* ack, int32_t* first, int32_t* second) {
    return Run(kCodes, __func__, {}, [&](Call& c) {
        *ack = '\x06';
        *first = classic::Status1(c);
        *second = classic::Status2(c);
    });
}

}  // namespace sim::ecf
