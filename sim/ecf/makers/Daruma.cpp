// DarumaFrameWork.so
#include <sstream>

#include "base/settings/Paths.h"
#include "sim/ecf/core/Storage.h"
#include "sim/ecf/makers/Classic.h"
#include "sim/ecf/makers/EntryPoints.h"

#define ENTRY(name) name##_ECF_Daruma

namespace sim::ecf {
namespace {

constexpr size_t kSlots = 20;  // of non-fiscal totalisers, and of reports
constexpr size_t kMaxBlock = 619;
constexpr char kLastError[] = "extended error";
constexpr char kFolder[] = "START\\LocalArquivos";
constexpr char kReportsFolder[] = "START\\LocalArquivosRelatorios";

// 0 for a refusal that has a return code of its own.
int32_t ExtendedError(Reason reason) {
    switch (reason) {
        case Reason::TotaliserNotProgrammed: return 36;
        case Reason::PaperOut: return 75;
        case Reason::PaymentFormNotProgrammed: return 118;
        default: return 0;
    }
}

int32_t CodeOf(Reason reason) {
    switch (reason) {
        case Reason::NoAnswer: return -6;
        case Reason::BadArgument: return -2;
        case Reason::RateNotProgrammed: return -3;
        case Reason::FileError: return -8;
        default: return ExtendedError(reason) != 0 ? -12 : -1;
    }
}

void Remember(State& state, std::optional<Reason> reason) {
    state.settings[kLastError] = Digits(reason ? ExtendedError(*reason) : 0, 3);
}

constexpr ReturnCodes kCodes{1, CodeOf, Remember};

// Until they are set, the folders are the library's own.
std::string Setting(const State& state, const std::string& key) {
    const bool folder = key == kFolder || key == kReportsFolder;
    return folder && !state.settings.contains(key) ? GetPathInstalacao() : At(state.settings, key);
}

std::string Plain(std::string text) {
    return Without(std::move(text), {"<b>", "</b>"});
}

// With as many decimals as it shows.
int64_t AnyDecimalsArg(std::string_view text) {
    const size_t comma = text.find(',');
    const size_t decimals = comma == std::string_view::npos ? 0 : text.size() - comma - 1;
    return Thousandths(DecimalArg(text, decimals), static_cast<int64_t>(decimals));
}

// A rate is named by its place among those in use.
Tax TaxArg(const Printer& printer, std::string_view text) {
    if (text == "FF" || text == "II" || text == "NN")
        return classic::TaxArg(printer, text);
    int64_t place = DigitsArg(text, 2, 2);
    for (size_t i = 0; i < printer.state.rates.size(); ++i) {
        if (printer.state.rates[i].hundredths != 0 && --place == 0)
            return TaxOfSlot(printer.state.rates, i);
    }
    throw Refusal{Reason::RateNotProgrammed};
}

// "A$" or "D$".
bool SurchargeArg(std::string_view kind) {
    Require(kind == "A$" || kind == "D$");
    return kind == "A$";
}

void AdjustItem(Call& c, const char* item, const char* kind, const char* amount, bool surcharge) {
    Require(SurchargeArg(kind) == surcharge);
    classic::AdjustItem(c, item, surcharge ? "A" : "D", "$", MoneyArg(amount));
}

std::string Rates(const std::vector<Rate>& rates, std::string_view separator) {
    return Slots(kMaxRates, separator,
                 [&](size_t i) { return (At(rates, i).service ? "S" : "T") + Digits(At(rates, i).hundredths, 4); });
}

std::string Names(const std::vector<std::string>& names, size_t width) {
    return Slots(kSlots, ",", [&](size_t i) { return Left(At(names, i), width); });
}

std::string Information(const Printer& printer, int64_t number) {
    const State& state = printer.state;
    const Identity& identity = state.identity;
    const auto form = [&](size_t i) { return At(state.paymentForms, i).name; };
    switch (number) {
        case 1: return Digits(state.grandTotal, 18);
        case 6:
            return Slots(kMaxPaymentForms, "", [&](size_t i) { return Digits(At(state.day.payments, form(i)), 13); });
        case 11: return Digits(state.day.discounts.goods, 13);
        case 13: return Digits(state.day.cancellations.goods, 13);
        case 14: return Digits(state.day.discounts.services, 13);
        case 16: return Digits(state.day.cancellations.services, 13);
        case 23: return Digits(state.counters.cro, 3);
        case 24: return Digits(state.counters.crz, 4);
        case 26: return Digits(state.counters.coo, 6);
        case 28: return Digits(state.counters.gnf, 6);
        case 30: return Digits(state.counters.ccf, 6);
        case 33: return Digits(state.counters.grg, 6);
        case 39: return Digits(state.day.cancelledCoupons, 4);
        case 45: return Digits(state.day.cdc, 4);
        case 48: return Digits(state.coupon.Paid(), 13);
        case 58: return Digits(std::ssize(state.coupon.items), 3);
        case 70: return DateText(state.day.movementDate, "ddmmyyyy");
        case 78: return Left(identity.serial, 20) + Left(identity.additionalMemory, 1);
        case 79: return Left(identity.kind, 7);
        case 80: return Left(identity.brand, 20);
        case 81: return Left(identity.model, 20);
        case 83: return identity.firmware;
        case 85: return Stamp(identity.firmwareRecorded);
        case 107: return Digits(identity.till, 3);
        case 108: return state.summerTime ? "1" : "0";
        case 126: return Slots(kMaxPaymentForms, "", [&](size_t i) { return Left(form(i), 15); });
        case 129: return Digits(identity.store, 4);
        case 149: return Left(identity.firmware, 8) + Stamp(identity.firmwareRecorded);
        case 154: return Stamp(printer.LastReduction().issued);
        case 165: return state.truncates ? "1" : "";
        default: throw Refusal{Reason::BadArgument};
    }
}

// The buffer is as long as the true reply.
void Inform(const Call& c, const char* number, char* reply) {
    const std::string text = Information(c, DigitsArg(number, 3, 3));
    c.Reply(reply, text.size() + 1, text);
}

// Fourteen hexadecimal digits; places count from 1.
std::string Status(const Printer& printer) {
    const State& state = printer.state;
    const Faults& faults = state.faults;
    int digits[14] = {};
    const auto set = [&](int place, int bit, bool on) { digits[place - 1] |= on ? bit : 0; };
    set(2, 8, faults.fiscalMemoryFull);
    set(4, 2, faults.paperLow);
    set(4, 8, printer.DayClosed());
    set(5, 4, state.drawerOpen);
    set(7, 2, state.open == Document::Coupon);
    set(8, 8, faults.paperOut);
    set(11, 1, faults.clockError);
    set(11, 4, !faults.mechanismError && !faults.workingMemoryError);
    return Slots(std::size(digits), "", [&](size_t i) { return std::string(1, "0123456789ABCDEF"[digits[i]]); });
}

std::string LastReduction(const Printer& printer) {
    const Reduction z = printer.LastReduction();
    const Day& day = z.day;
    const State& state = printer.state;
    const auto nonFiscal = [&](size_t i) { return At(day.nonFiscal, At(state.nonFiscalTotalisers, i)); };
    Lines pieces{DateText(day.movementDate, "ddmmyyyy"), Digits(z.grandTotal, 18),
                 Digits(z.grandTotal - day.gross, 18)};
    for (const Split& total : {day.discounts, day.cancellations, day.surcharges})
        pieces.insert(pieces.end(), {Digits(total.goods, 14), Digits(total.services, 14)});
    pieces.push_back(Slots(kMaxRates, "", [&](size_t i) { return Digits(At(day.taxes, TaxOfSlot(z.rates, i)), 14); }));
    for (const char* tax : {"F1", "F2", "I1", "I2", "N1", "N2", "FS1", "FS2", "IS1", "IS2", "NS1", "NS2"})
        pieces.push_back(Digits(At(day.taxes, tax), 14));
    pieces.push_back(Slots(kSlots, "", [&](size_t i) { return Digits(nonFiscal(i).amount, 14); }));
    pieces.insert(pieces.end(), 3, Digits(0, 14));  // no command adjusts or cancels a non-fiscal operation
    // A lone "0" stands for a counter that the simulator does not keep.
    // clang-format off
    pieces.insert(pieces.end(), {
        Rates(z.rates, ""), Digits(z.counters.cro, 3), Digits(z.counters.crz, 4), "0", Digits(z.counters.coo, 6),
        Digits(z.counters.gnf, 6), Digits(z.counters.ccf, 6), "0", Digits(z.counters.grg, 6), Digits(z.counters.cfd, 6),
        "0", "0", "0", Digits(day.cancelledCoupons, 4), "0", "0", "0", Digits(day.cdc, 4),
        Slots(kSlots, "", [&](size_t i) { return Digits(nonFiscal(i).count, 4); }),
        Slots(kSlots, "", [&](size_t i) { return Digits(At(day.reports, At(state.reports, i)), 4); }),
    });
    // clang-format on
    return Join(pieces, ",");
}

void WriteRecords(const Call& c, const std::string& name, std::string_view by, const char* first, const char* last) {
    const std::map<std::string, Memory> memories{
        {"MF", Memory::Fiscal}, {"MFD", Memory::Detail}, {"TDM", Memory::Both}};
    Require(memories.contains(name) && (by == "COO" || by == "DATAM"));
    const Range range = by == "COO" ? classic::CounterRange(Range::By::Coo, first, last, 1, 6)
                                    : classic::DateRange(first, last, "ddmmyyyy");
    const std::string file = "ATO_" + name + (by == "COO" ? "_COO.TXT " : "_DATA.TXT");
    WriteLines(ConcatenaPath(Setting(c.state, kReportsFolder), file),
               TaxOfficeRecords(c.state, Storage::Journal(), memories.at(name), range));
}

void Register(Call& c, std::string_view table, const std::string& entry) {
    if (table == "RG")
        return c.NameReport(0, TextArg(entry.c_str(), 15));
    if (table == "FPGTO")
        return c.AddPaymentForm({TextArg(entry.c_str(), 15), true});
    Require(table == "ALIQUOTA");
    const bool service = entry.starts_with('S');
    c.AddRate({static_cast<int>(DigitsArg(entry.substr(service ? 1 : 0), 4, 4)), service});
}

}  // namespace

COMMAND(iLeituraX, c.ReadX())
COMMAND(iCFCancelarUltimoItem, c.CancelItem(0))
COMMAND(iCFCancelar, c.CancelCoupon())
COMMAND(iCCDFechar, c.CloseDocument(Document::BoundReceipt))
COMMAND(iRGAbrirPadrao, c.OpenReport(1))
COMMAND(iRGFechar, c.CloseDocument(Document::Report))
COMMAND(eAbrirGaveta, c.state.drawerOpen = true)
COMMAND(confHabilitarHorarioVerao, c.SetSummerTime(true))
COMMAND(confDesabilitarHorarioVerao, c.SetSummerTime(false))

READING(rCFSubTotal, 13, Digits(c.state.coupon.Total(), 12))
READING(rRetornarVendaBruta, 19, Digits(c.state.day.gross, 18))
READING(rRetornarDadosReducaoZ, 1210, LastReduction(c))
READING(rLerCNF, 360, Names(c.state.nonFiscalTotalisers, 15))
READING(rLerRG, 361, Names(c.state.reports, 17))
READING(rLerAliquotas, 152, Rates(c.state.rates, ","))
READING(rStatusImpressora, 15, Status(c))
READING(rStatusImpressoraBinario, 19, "0000" + Digits(c.DayClosed(), 1) + Digits(0, 13))
READING(rCodigoModeloFiscal, 8, c.state.identity.nationalCode)

SIM_EXPORT rVerificarImpressoraLigada_ECF_Daruma() {
    return Run({1, [](Reason) { return 0; }}, __func__, {}, [](Call&) {});
}

SIM_EXPORT rStatusUltimoCmdInt_ECF_Daruma(int32_t* error, int32_t* warning) {
    return RunInLibrary(kCodes, __func__, {}, [&](Call& c) {
        *error = static_cast<int32_t>(DigitsArg(At(c.state.settings, kLastError), 0, 3));
        *warning = 0;
    });
}

SIM_EXPORT eDefinirModoRegistro_Daruma(const char* store) {
    return RunInLibrary(kCodes, __func__, {store}, [&](Call&) { ChoiceArg(store, "012"); });
}

SIM_EXPORT regAlterarValor_Daruma(const char* path, const char* value) {
    return RunInLibrary(kCodes, __func__, {path, value}, [&](Call& c) {
        const std::string key = TextArg(path, 80);
        Require(key.starts_with("START\\") || key.starts_with("ECF\\"));
        c.state.settings[key] = TextArg(value, 511);
        if (key == "ECF\\ArredondarTruncar")
            c.state.truncates = ChoiceArg(value, "AT") == 'T';
        if (key == "ECF\\MensagemApl1")
            c.state.application = value;
    });
}

SIM_EXPORT regRetornaValorChave_DarumaFramework(const char* section, const char* key, char* value) {
    return RunInLibrary(kCodes, __func__, {section, key}, [&](Call& c) {
        c.Reply(value, 512, Setting(c.state, TextArg(section, 40, 1) + "\\" + TextArg(key, 40, 1)));
    });
}

SIM_EXPORT rRetornarInformacao_ECF_Daruma(const char* number, char* reply) {
    return Run(kCodes, __func__, {number}, [&](Call& c) { Inform(c, number, reply); });
}

SIM_EXPORT rRetornarInformacaoSeparador_ECF_Daruma(const char* number, const char* separator, char* reply) {
    return Run(kCodes, __func__, {number, separator}, [&](Call& c) { Inform(c, number, reply); });
}

SIM_EXPORT rDataHoraImpressora_ECF_Daruma(char* date, char* time) {
    return Run(kCodes, __func__, {}, [&](Call& c) {
        c.Reply(date, 9, DateText(c.Now().date, "ddmmyyyy"));
        c.Reply(time, 7, TimeText(c.Now().time, "hhmmss"));
    });
}

SIM_EXPORT rCFVerificarStatus_ECF_Daruma(char* text, int32_t* phase) {
    enum Phase { kClosed, kSelling, kTotalled, kPaying };
    return Run(kCodes, __func__, {}, [&](Call& c) {
        const Coupon& coupon = c.state.coupon;
        const Phase whenOpen = !coupon.payments.empty() ? kPaying : coupon.totalled ? kTotalled : kSelling;
        *phase = c.state.open == Document::Coupon ? whenOpen : kClosed;
        c.Reply(text, 3, Digits(*phase, 1));
    });
}

SIM_EXPORT iReducaoZ_ECF_Daruma(const char* date, const char* time) {
    return Run(kCodes, __func__, {date, time}, [&](Call& c) {
        DateArg(date, "ddmmyy");
        TimeArg(time, "hhmmss");
        c.ReduceZ();
    });
}

// The text is only a message: a supply is always in cash.
SIM_EXPORT iSuprimento_ECF_Daruma(const char* amount, const char* message) {
    return Run(kCodes, __func__, {amount, message}, [&](Call& c) { c.Supply(MoneyArg(amount), ""); });
}

SIM_EXPORT iSangria_ECF_Daruma(const char* amount, const char* message) {
    return Run(kCodes, __func__, {amount, message}, [&](Call& c) { c.Withdraw(MoneyArg(amount)); });
}

SIM_EXPORT iCFAbrir_ECF_Daruma(const char* document, const char* name, const char* address) {
    return Run(kCodes, __func__, {document, name, address},
               [&](Call& c) { c.OpenCoupon(classic::CustomerArg(document, 20, name, address)); });
}

SIM_EXPORT iCFVender_ECF_Daruma(const char* tax, const char* quantity, const char* price, const char* kind,
                                const char* discount, const char* code, const char* unit, const char* description) {
    return Run(kCodes, __func__, {tax, quantity, price, kind, discount, code, unit, description}, [&](Call& c) {
        Require(!SurchargeArg(kind));
        c.Sell({.code = TextArg(code, 14),
                .description = TextArg(description, 233),
                .unit = TextArg(unit, 3),
                .quantity = AnyDecimalsArg(quantity),
                .unitPrice = AnyDecimalsArg(price),
                .tax = TaxArg(c, tax),
                .discount = WholeCents(AnyDecimalsArg(discount))});
    });
}

SIM_EXPORT iCFCancelarItem_ECF_Daruma(const char* item) {
    return Run(kCodes, __func__, {item}, [&](Call& c) { c.CancelItem(ItemArg(item)); });
}

SIM_EXPORT iCFLancarAcrescimoItem_ECF_Daruma(const char* item, const char* kind, const char* amount) {
    return Run(kCodes, __func__, {item, kind, amount}, [&](Call& c) { AdjustItem(c, item, kind, amount, true); });
}

SIM_EXPORT iCFLancarDescontoItem_ECF_Daruma(const char* item, const char* kind, const char* amount) {
    return Run(kCodes, __func__, {item, kind, amount}, [&](Call& c) { AdjustItem(c, item, kind, amount, false); });
}

SIM_EXPORT iCFTotalizarCupom_ECF_Daruma(const char* kind, const char* amount) {
    return Run(kCodes, __func__, {kind, amount},
               [&](Call& c) { classic::Total(c, SurchargeArg(kind) ? "A" : "D", "$", amount); });
}

SIM_EXPORT iCFEfetuarPagamentoFormatado_ECF_Daruma(const char* form, const char* amount) {
    return Run(kCodes, __func__, {form, amount}, [&](Call& c) { c.Pay(TextArg(form, 20), MoneyArg(amount)); });
}

SIM_EXPORT iCFEncerrar_ECF_Daruma(const char* extraCoupon, const char* message) {
    return Run(kCodes, __func__, {extraCoupon, message}, [&](Call& c) {
        ChoiceArg(extraCoupon, "0");
        c.CloseCoupon(Plain(TextArg(message, 384)));
    });
}

SIM_EXPORT iCCDAbrir_ECF_Daruma(const char* form, const char* instalments, const char* coo, const char* amount,
                                const char* document, const char* name, const char* address) {
    return Run(kCodes, __func__, {form, instalments, coo, amount, document, name, address}, [&](Call& c) {
        DigitsArg(instalments, 2, 2);
        classic::CustomerArg(document, 20, name, address);
        c.OpenBoundReceipt(TextArg(form, 20), MoneyArg(amount), DigitsArg(coo, 6, 6));
    });
}

SIM_EXPORT iCCDImprimirTexto_ECF_Daruma(const char* text) {
    return Run(kCodes, __func__, {text},
               [&](Call& c) { c.PrintText(Document::BoundReceipt, Plain(TextArg(text, kMaxBlock))); });
}

SIM_EXPORT iRGAbrirIndice_ECF_Daruma(int32_t number) {
    return Run(kCodes, __func__, {number}, [&](Call& c) { c.OpenReport(number); });
}

SIM_EXPORT iRGImprimirTexto_ECF_Daruma(const char* text) {
    return Run(kCodes, __func__, {text},
               [&](Call& c) { c.PrintText(Document::Report, Plain(TextArg(text, kMaxBlock))); });
}

SIM_EXPORT eAcionarGuilhotina_ECF_Daruma(const char* partial) {
    return Run(kCodes, __func__, {partial}, [&](Call&) { ChoiceArg(partial, "01"); });
}

SIM_EXPORT iImprimir_CHEQUE_Daruma(const char* bank, const char* city, const char* date, const char* payee,
                                   const char* message, const char* amount) {
    return Run(kCodes, __func__, {bank, city, date, payee, message, amount}, [&](Call& c) {
        c.PrintCheque(DigitsArg(bank, 1, 3), MoneyArg(amount), TextArg(payee, 65), TextArg(city, 25),
                      DateArg(date, "ddmmyyyy"), TextArg(message, 80));
    });
}

SIM_EXPORT confCadastrar_ECF_Daruma(const char* table, const char* entries, const char* separator) {
    return Run(kCodes, __func__, {table, entries, separator}, [&](Call& c) {
        std::istringstream list(entries);
        for (std::string entry; std::getline(list, entry, TextArg(separator, 1, 1)[0]);)
            Register(c, table, entry);
    });
}

// Four digits are a reduction and eight a date.
SIM_EXPORT eMemoriaFiscal_ECF_Daruma(const char* first, const char* last, int32_t complete, const char* to) {
    return Run(kCodes, __func__, {first, last, complete, to}, [&](Call& c) {
        const Range range = TextArg(first, 8).size() == 4
                                ? classic::CounterRange(Range::By::Reduction, first, last, 4, 4)
                                : classic::DateRange(first, last, "ddmmyyyy");
        if (TextArg(to, 3) == "IMP")
            return c.PrintFiscalMemory(range, !FlagArg(complete));
        Require(TextArg(to, 3) == "ARQ");
        WriteLines(ConcatenaPath(Setting(c.state, kFolder), "Retorno.txt"),
                   FiscalMemoryReading(c.state, range, !FlagArg(complete)));
    });
}

SIM_EXPORT rGerarEspelhoMFD_ECF_Daruma(const char* by, const char* first, const char* last) {
    return Run(kCodes, __func__, {by, first, last}, [&](Call& c) {
        ChoiceArg(by, "12");
        WriteLines(ConcatenaPath(Setting(c.state, kFolder), "Espelho_MFD.txt"),
                   DetailMemoryReading(c.state, Storage::Journal(), classic::DownloadRange(by, first, last, "ddmmyy")));
    });
}

SIM_EXPORT rGerarMF_ECF_Daruma(const char* by, const char* first, const char* last) {
    return Run(kCodes, __func__, {by, first, last}, [&](Call& c) { WriteRecords(c, "MF", by, first, last); });
}

SIM_EXPORT rGerarMFD_ECF_Daruma(const char* by, const char* first, const char* last) {
    return Run(kCodes, __func__, {by, first, last}, [&](Call& c) { WriteRecords(c, "MFD", by, first, last); });
}

SIM_EXPORT rGerarRelatorio_ECF_Daruma(const char* memory, const char* by, const char* first, const char* last) {
    return Run(kCodes, __func__, {memory, by, first, last}, [&](Call& c) { WriteRecords(c, memory, by, first, last); });
}

}  // namespace sim::ecf
