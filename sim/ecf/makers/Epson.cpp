// InterfaceEpson.so. Its buffers are stated without their terminator, so each size here is the maker's plus one.
#include "sim/ecf/core/Storage.h"
#include "sim/ecf/makers/Classic.h"
#include "sim/ecf/makers/EntryPoints.h"

#define ENTRY(name) EPSON_##name

namespace sim::ecf {
namespace {

constexpr size_t kSlots = 20;  // of non-fiscal totalisers, and of reports
constexpr char kLastCode[] = "printer's return code";
constexpr int32_t kNoAnswer = 0x0217;

const char* PrintersCode(const State& state, Reason reason) {
    const Faults& faults = state.faults;
    switch (reason) {
        case Reason::NoAnswer: return "0217";
        case Reason::BadArgument: return "0205";
        case Reason::PaperOut: return "0304";
        case Reason::Hardware:
            return faults.clockError           ? "0501"
                   : faults.workingMemoryError ? "0601"
                   : faults.mechanismError     ? "0301"
                                               : "0803";
        case Reason::RateNotProgrammed: return "090F";
        case Reason::PaymentFormNotProgrammed: return "090C";
        case Reason::TotaliserNotProgrammed: return "0E15";
        case Reason::NotPaid: return "0805";
        case Reason::NothingRecorded: return "0701";
        case Reason::FileError: return "0003";
        default: return "0101";
    }
}

void Remember(State& state, std::optional<Reason> reason) {
    state.settings[kLastCode] = reason ? PrintersCode(state, *reason) : "0000";
}

constexpr ReturnCodes kCodes{0, [](Reason) { return 1; }, Remember};

std::string Plain(std::string text) {
    return Without(std::move(text), {"<AN>", "<DT>"});
}

// Digits, and apart from them how many are decimals.
Cents AmountArg(std::string_view digits, int32_t decimals, size_t maxDigits = 13) {
    return WholeCents(Thousandths(DigitsArg(digits, 1, maxDigits), decimals));
}

// "Ta" for an ICMS rate in the first slot, "Se" for an ISSQN rate in the fifth.
std::string RateName(const State& state, size_t index) {
    return {state.rates[index].service ? 'S' : 'T', static_cast<char>('a' + index)};
}

Tax TaxArg(const Printer& printer, std::string_view text) {
    if (text == "FF" || text == "II" || text == "NN")
        return classic::TaxArg(printer, text);
    size_t index = 0;
    while (index < printer.state.rates.size() && RateName(printer.state, index) != text)
        ++index;
    return printer.TaxInSlot(static_cast<int64_t>(index) + 1);
}

Range RangeArg(const char* first, const char* last, int32_t kind) {
    switch (kind) {
        case 0: return classic::DateRange(first, last, "ddmmyyyy");
        case 1: return classic::CounterRange(Range::By::Reduction, first, last, 1, 4);
        case 2: return classic::CounterRange(Range::By::Coo, first, last, 1, 6);
        default: Require(kind == 3 && !*first && !*last); return {};
    }
}

std::string AllCounters(const State& state) {
    std::string text;
    for (const int counter :
         {state.counters.coo, state.counters.crz, state.counters.cro, state.counters.gnf, state.day.cdc, 0,
          state.counters.grg, state.counters.ccf, state.day.cancelledCoupons, state.counters.cfd})
        text += Digits(counter, 6);
    return text + Digits(0, 24);
}

// Of ICMS, of ISSQN and non-fiscal; no command adjusts or cancels a non-fiscal operation.
std::string Totals(const Split& total) {
    return Digits(total.goods, 17) + Digits(total.services, 17) + Digits(0, 17);
}

std::string Identification(const Identity& identity) {
    return Left(identity.serial, 40) + Left(identity.brand, 20) + Left(identity.model, 20) + Left(identity.kind, 20) +
           Left(identity.firmware, 8);
}

std::string Rates(const State& state) {
    return Slots(state.rates.size(), "", [&](size_t i) {
        if (state.rates[i].hundredths == 0)
            return Left("", 23);
        return RateName(state, i) + Digits(state.rates[i].hundredths, 4) +
               Digits(At(state.day.taxes, TaxOfSlot(state.rates, i)), 17);
    });
}

// Each record is a number, a name and what rest(index) adds.
template <class Rest>
std::string Table(const std::vector<std::string>& names, Rest rest) {
    return Slots(kSlots, "",
                 [&](size_t i) { return Digits(static_cast<int64_t>(i) + 1, 2) + Left(At(names, i), 15) + rest(i); });
}

std::string PaymentForms(const State& state) {
    std::vector<std::string> names;
    for (const PaymentForm& form : state.paymentForms)
        names.push_back(form.name);
    return Table(names, [&](size_t i) {
        return Digits(At(state.day.payments, At(names, i)), 13) + Digits(state.coupon.PaidWith(At(names, i)), 13) +
               (At(state.paymentForms, i).bound ? "S" : "N");
    });
}

std::string NonFiscalTally(const State& state, const Day& day, size_t index) {
    const Tally tally = At(day.nonFiscal, At(state.nonFiscalTotalisers, index));
    return Digits(tally.amount, 13) + Digits(tally.count, 4);
}

// What is not in use is filled with question marks.
std::string LastReduction(const Printer& printer) {
    Require(!printer.state.reductions.empty(), Reason::NothingRecorded);
    const Reduction z = printer.LastReduction();
    const Day& day = z.day;
    std::string text = Stamp(z.issued), rates, totals;
    for (const int counter : {day.firstCoo, z.counters.coo, z.counters.crz, z.counters.cro, z.counters.gnf, day.cdc, 0,
                              z.counters.grg, z.counters.ccf, day.cancelledCoupons, z.counters.cfd, 0})
        text += Digits(counter, 6);
    for (const char* tax : {"F1", "I1", "N1", "FS1", "IS1", "NS1"}) {
        rates += Left(IsService(tax) ? tax : std::string(1, tax[0]), 5);
        totals += Digits(At(day.taxes, tax), 17);
    }
    for (size_t i = 0; i < z.rates.size(); ++i) {
        rates += (z.rates[i].service ? "S" : "T") + Digits(z.rates[i].hundredths, 4);
        totals += Digits(At(day.taxes, TaxOfSlot(z.rates, i)), 17);
    }
    rates.resize(126, '?');
    totals.resize(434, '?');
    return text + Digits(z.grandTotal, 18) + Totals(day.cancellations) + Totals(day.discounts) +
           Totals(day.surcharges) + rates + totals +
           Slots(kSlots, "", [&](size_t i) { return NonFiscalTally(printer.state, day, i); }) + "??" +
           DateText(day.movementDate, "ddmmyyyy");
}

// Sixteen characters, of which those at the given places are "1".
std::string StatusWord(std::initializer_list<std::pair<size_t, bool>> bits) {
    std::string word(16, '0');
    for (const auto& [place, on] : bits)
        word[place] = on ? '1' : '0';
    return word;
}

}  // namespace

COMMAND(RelatorioFiscal_LeituraX, c.ReadX())
COMMAND(RelatorioFiscal_Abrir_Jornada, Require(!c.DayClosed(), Reason::DayClosed); c.ReadX())
COMMAND(Fiscal_Cancelar_Ultimo_Item, c.CancelItem(0))
COMMAND(Fiscal_Cancelar_CupomEX, c.CancelCoupon())
COMMAND(Impressora_Abrir_Gaveta, c.state.drawerOpen = true)
COMMAND(Impressora_Cortar_Papel, {})
COMMAND(Config_Horario_Verao, c.SetSummerTime(!c.state.summerTime))

READING(Obter_Numero_Ultimo_Item, 4, Digits(std::ssize(c.state.coupon.items), 3))
READING(Fiscal_Obter_SubTotal, 14, Digits(c.state.coupon.Total(), 12))
READING(Obter_GT, 20, Digits(c.state.grandTotal, 18))
READING(Obter_Hora_Relogio, 16, Stamp(c.Now()))
READING(Obter_Data_Hora_Jornada, 16, Stamp({c.state.day.movementDate, 0}))
READING(Obter_Dados_Ultima_RZ, 1169, LastReduction(c))
READING(Obter_Numero_ECF_Loja, 9, Digits(c.state.identity.till, 3) + " " + Digits(c.state.identity.store, 4))
READING(Obter_Dados_Impressora, 110, Identification(c.state.identity))
READING(Obter_Contadores, 86, AllCounters(c.state))
READING(Obter_Total_Descontos, 53, Totals(c.state.day.discounts))
READING(Obter_Total_Cancelado, 53, Totals(c.state.day.cancellations))
READING(Obter_Estado_Cupom, 59,
        "01" + Digits(c.state.coupon.coo, 6) + Digits(c.state.coupon.Total(), 13) + Digits(c.state.coupon.Paid(), 13))
READING(Obter_Tabela_Aliquotas, 554, Rates(c.state))
READING(Obter_Tabela_Pagamentos, 882, PaymentForms(c.state))
READING(Obter_Tabela_NaoFiscais, 682,
        Table(c.state.nonFiscalTotalisers, [&](size_t i) { return NonFiscalTally(c.state, c.state.day, i); }))
READING(Obter_Tabela_Relatorios_Gerenciais, 422,
        Table(c.state.reports, [&](size_t i) { return Digits(At(c.state.day.reports, At(c.state.reports, i)), 4); }))

// The port holds no state, so that one user who closes it takes it from nobody else.
SIM_EXPORT EPSON_Serial_Abrir_PortaEX() {
    return RunInLibrary(kCodes, __func__, {}, [](Call&) {});
}

SIM_EXPORT EPSON_Serial_Fechar_Porta() {
    return RunInLibrary(kCodes, __func__, {}, [](Call&) {});
}

// It tells the outcome of the command before it, and leaves that as it is.
SIM_EXPORT EPSON_Obter_Estado_ImpressoraEX(char* printer, char* fiscal, char* code, char* message) {
    return Run({0, [](Reason) { return kNoAnswer; }}, __func__, {}, [&](Call& c) {
        const State& state = c.state;
        const Faults& faults = state.faults;
        c.Reply(printer, 18,
                StatusWord(
                    {{1, faults.mechanismError}, {3, state.drawerOpen}, {14, faults.paperOut}, {15, faults.paperLow}}));
        c.Reply(fiscal, 18,
                StatusWord({{4, faults.fiscalMemoryFull},
                            {8, !c.DayClosed()},
                            {13, state.open == Document::Report},
                            {14, state.open == Document::BoundReceipt},
                            {15, state.open == Document::Coupon}}));
        c.Reply(code, 6, At(state.settings, kLastCode));
        c.Reply(message, 102, "");
    });
}

SIM_EXPORT EPSON_Obter_Estado_Horario_Verao(int32_t* on) {
    return Run(kCodes, __func__, {}, [&](Call& c) { *on = c.state.summerTime; });
}

SIM_EXPORT EPSON_Obter_Venda_Bruta(char* today, char* before) {
    return Run(kCodes, __func__, {}, [&](Call& c) {
        c.Reply(today, 16, Digits(c.state.day.gross, 14));
        c.Reply(before, 16, Digits(c.LastReduction().day.gross, 14));
    });
}

SIM_EXPORT EPSON_Obter_Codigo_Nacional_ECF(char* code, char* fileName) {
    return Run(kCodes, __func__, {}, [&](Call& c) {
        c.Reply(code, 8, c.state.identity.nationalCode);
        c.Reply(fileName, 34, c.state.identity.serial);
    });
}

SIM_EXPORT EPSON_Obter_Arredonda_Trunca_Fabricacao(char* rounds, char* ownProduction) {
    return Run(kCodes, __func__, {}, [&](Call& c) {
        c.Reply(rounds, 3, c.state.truncates ? "N" : "S");
        c.Reply(ownProduction, 3, "N");
    });
}

SIM_EXPORT EPSON_Obter_Versao_SWBasicoEX(char* version, char* date, char* time) {
    return Run(kCodes, __func__, {}, [&](Call& c) {
        c.Reply(version, 10, c.state.identity.firmware);
        c.Reply(date, 10, DateText(c.state.identity.firmwareRecorded.date, "ddmmyyyy"));
        c.Reply(time, 8, TimeText(c.state.identity.firmwareRecorded.time, "hhmmss"));
    });
}

SIM_EXPORT EPSON_Config_Espaco_Entre_Linhas(const char* dots) {
    return Run(kCodes, __func__, {dots}, [&](Call&) { DigitsArg(dots, 1, 3); });
}

SIM_EXPORT EPSON_Config_Mensagem_Aplicacao_Auto(const char* first, const char* second) {
    return RunInLibrary(kCodes, __func__, {first, second},
                        [&](Call& c) { c.state.application = TextArg(first, 84) + TextArg(second, 84); });
}

SIM_EXPORT EPSON_Config_ReducaoZ_Automatica(int32_t on) {
    return RunInLibrary(kCodes, __func__, {on}, [&](Call&) { Require(on == 0); });
}

SIM_EXPORT EPSON_Config_Dados_PAFECF(const char* cnpj, const char* stateNumber, const char* cityNumber,
                                     const char* developer, const char* program, const char* version, const char* md5,
                                     const char* requirements) {
    const Inputs inputs{cnpj, stateNumber, cityNumber, developer, program, version, md5, requirements};
    return RunInLibrary(kCodes, __func__, inputs, [&](Call& c) {
        DigitsArg(cnpj, 14, 14);
        DigitsArg(requirements, 4, 4);
        c.state.settings["program"] =
            Join({cnpj, TextArg(stateNumber, 14), TextArg(cityNumber, 14), TextArg(developer, 40), TextArg(program, 40),
                  TextArg(version, 10), TextArg(md5, 32), requirements},
                 "|");
    });
}

SIM_EXPORT EPSON_Config_Relatorio_Gerencial(const char* name) {
    return Run(kCodes, __func__, {name}, [&](Call& c) { c.NameReport(0, TextArg(name, 15)); });
}

SIM_EXPORT EPSON_Config_Forma_PagamentoEX(int32_t bound, const char* name) {
    return Run(kCodes, __func__, {bound, name}, [&](Call& c) {
        c.AddPaymentForm({TextArg(name, 15), FlagArg(bound)});
    });
}

SIM_EXPORT EPSON_Config_Aliquota(const char* rate, int32_t service) {
    return Run(kCodes, __func__, {rate, service}, [&](Call& c) {
        c.AddRate({static_cast<int>(DigitsArg(rate, 1, 4)), FlagArg(service)});
    });
}

SIM_EXPORT EPSON_RelatorioFiscal_RZEX(int32_t summerTime) {
    constexpr int32_t kAsItIs = 2;
    return Run(kCodes, __func__, {summerTime}, [&](Call& c) {
        Require(summerTime == kAsItIs);
        c.ReduceZ();
    });
}

// A day may be opened with no cash, which prints nothing.
SIM_EXPORT EPSON_NaoFiscal_Fundo_Troco(const char* amount, int32_t decimals) {
    return Run(kCodes, __func__, {amount, decimals}, [&](Call& c) {
        if (const Cents cents = AmountArg(amount, decimals, 11); cents != 0)
            c.Supply(cents, "");
    });
}

SIM_EXPORT EPSON_NaoFiscal_Sangria(const char* amount, int32_t decimals) {
    return Run(kCodes, __func__, {amount, decimals}, [&](Call& c) { c.Withdraw(AmountArg(amount, decimals, 11)); });
}

SIM_EXPORT EPSON_Fiscal_Abrir_Cupom(const char* document, const char* name, const char* address,
                                    const char* moreAddress, int32_t where) {
    return Run(kCodes, __func__, {document, name, address, moreAddress, where}, [&](Call& c) {
        c.OpenCoupon({TextArg(document, 19), TextArg(name, 29), TextArg(address, 39) + TextArg(moreAddress, 39)});
    });
}

// This printer is told with each item whether to truncate.
SIM_EXPORT EPSON_Fiscal_Vender_Item_AD(const char* code, const char* description, const char* quantity,
                                       int32_t quantityDecimals, const char* unit, const char* price,
                                       int32_t priceDecimals, const char* tax, int32_t lines, int32_t truncate,
                                       int32_t producer) {
    const Inputs inputs{code,          description, quantity, quantityDecimals, unit,    price,
                        priceDecimals, tax,         lines,    truncate,         producer};
    return Run(kCodes, __func__, inputs, [&](Call& c) {
        Require(producer == 1 || producer == 2);
        const bool programmed = std::exchange(c.state.truncates, FlagArg(truncate));
        c.Sell({.code = TextArg(code, 14),
                .description = TextArg(description, 232),
                .unit = TextArg(unit, 2),
                .quantity = Thousandths(DigitsArg(quantity, 1, 7), quantityDecimals),
                .unitPrice = Thousandths(DigitsArg(price, 1, 8), priceDecimals),
                .tax = TaxArg(c, tax)});
        c.state.truncates = programmed;
    });
}

SIM_EXPORT EPSON_Fiscal_Cancelar_Item(const char* item) {
    return Run(kCodes, __func__, {item}, [&](Call& c) { c.CancelItem(ItemArg(item)); });
}

SIM_EXPORT EPSON_Fiscal_Desconto_Acrescimo_ItemEX(const char* item, const char* amount, int32_t decimals,
                                                  int32_t discount, int32_t percent) {
    return Run(kCodes, __func__, {item, amount, decimals, discount, percent}, [&](Call& c) {
        Require(percent == 0);
        classic::AdjustItem(c, item, FlagArg(discount) ? "D" : "A", "$", AmountArg(amount, decimals, 11));
    });
}

SIM_EXPORT EPSON_Fiscal_Desconto_Acrescimo_Subtotal(const char* amount, int32_t decimals, int32_t discount,
                                                    int32_t percent) {
    return Run(kCodes, __func__, {amount, decimals, discount, percent}, [&](Call& c) {
        Require(percent == 0);
        const Cents cents = AmountArg(amount, decimals);
        c.Total(FlagArg(discount) ? 0 : cents, discount ? cents : 0);
    });
}

SIM_EXPORT EPSON_Fiscal_Pagamento(const char* form, const char* amount, int32_t decimals, const char* note,
                                  const char* moreNote) {
    return Run(kCodes, __func__, {form, amount, decimals, note, moreNote},
               [&](Call& c) { c.Pay(TextArg(form, 14), AmountArg(amount, decimals)); });
}

// The message is printed when the coupon is closed.
SIM_EXPORT EPSON_Fiscal_Imprimir_MensagemEX(const char* message) {
    return Run(kCodes, __func__, {message}, [&](Call& c) {
        Require(c.state.open == Document::Coupon, Reason::WrongState);
        c.state.settings["message"] = Plain(TextArg(message, 447));
    });
}

SIM_EXPORT EPSON_Fiscal_Fechar_Cupom(int32_t cut, int32_t extraCoupon) {
    return Run(kCodes, __func__, {cut, extraCoupon}, [&](Call& c) {
        Require(extraCoupon == 0);
        c.CloseCoupon(std::exchange(c.state.settings["message"], {}));
    });
}

SIM_EXPORT EPSON_NaoFiscal_Abrir_CCD(const char* form, const char* amount, int32_t decimals, const char* instalments) {
    return Run(kCodes, __func__, {form, amount, decimals, instalments}, [&](Call& c) {
        DigitsArg(instalments, 1, 6);
        c.OpenBoundReceipt(TextArg(form, 14), AmountArg(amount, decimals), 0);
    });
}

SIM_EXPORT EPSON_NaoFiscal_Fechar_CCD(int32_t cut) {
    return Run(kCodes, __func__, {cut}, [&](Call& c) { c.CloseDocument(Document::BoundReceipt); });
}

SIM_EXPORT EPSON_NaoFiscal_Abrir_Relatorio_Gerencial(const char* number) {
    return Run(kCodes, __func__, {number}, [&](Call& c) { c.OpenReport(DigitsArg(number, 1, 2)); });
}

SIM_EXPORT EPSON_NaoFiscal_Fechar_Relatorio_Gerencial(int32_t cut) {
    return Run(kCodes, __func__, {cut}, [&](Call& c) { c.CloseDocument(Document::Report); });
}

SIM_EXPORT EPSON_NaoFiscal_Imprimir_LinhaEX(const char* text) {
    return Run(kCodes, __func__, {text}, [&](Call& c) {
        c.PrintText(c.state.open == Document::Report ? Document::Report : Document::BoundReceipt,
                    Plain(TextArg(text, 1024)));
    });
}

// No lines at all is how a program asks whether the printer is on.
SIM_EXPORT EPSON_Impressora_Avancar_Papel(int32_t lines) {
    return Run(kCodes, __func__, {lines}, [&](Call& c) {
        Require(lines >= 0 && lines <= 99);
        if (lines > 0 && c.state.open == Document::Report)
            c.PrintText(Document::Report, std::string(lines, '\n'));
        else if (lines > 0)
            c.PrintSlip(std::string(lines - 1, '\n'));
    });
}

SIM_EXPORT EPSON_Cheque_ImprimirEX(const char* bank, const char* amount, int32_t decimals, const char* payee,
                                   const char* city, const char* date, const char* message) {
    return Run(kCodes, __func__, {bank, amount, decimals, payee, city, date, message}, [&](Call& c) {
        c.PrintCheque(DigitsArg(bank, 1, 2), AmountArg(amount, decimals), TextArg(payee, 39), TextArg(city, 30),
                      DateArg(date, "ddmmyyyy"), TextArg(message, 40));
    });
}

SIM_EXPORT EPSON_RelatorioFiscal_Leitura_MF(const char* first, const char* last, int32_t options, char* /*data*/,
                                            const char* file, int32_t* received, int32_t room) {
    enum Option { kByDate = 1, kSimplified = 2, kPrinted = 4, kToFile = 16 };
    return Run(kCodes, __func__, {first, last, options, file, room}, [&](Call& c) {
        const Range range = RangeArg(first, last, options & kByDate ? 0 : 1);
        const int32_t output = options & ~(kByDate | kSimplified);
        Require(output == kPrinted || output == kToFile);
        *received = 0;
        if (output == kPrinted)
            c.PrintFiscalMemory(range, options & kSimplified);
        else
            WriteLines(file, FiscalMemoryReading(c.state, range, options & kSimplified));
    });
}

SIM_EXPORT EPSON_Obter_Arquivo_Binario_MF(const char* file) {
    return Run(kCodes, __func__, {file}, [&](Call& c) { WriteImage(c.state, file, Memory::Fiscal, {}); });
}

SIM_EXPORT EPSON_Obter_Arquivo_Binario_MFD(const char* file) {
    return Run(kCodes, __func__, {file}, [&](Call& c) { WriteImage(c.state, file, Memory::Detail, {}); });
}

SIM_EXPORT EPSON_Obter_Arquivos_Binarios(const char* first, const char* last, int32_t kind, const char* fiscal,
                                         const char* detail) {
    return Run(kCodes, __func__, {first, last, kind, fiscal, detail}, [&](Call& c) {
        Require(*fiscal || *detail);
        if (*fiscal)
            WriteImage(c.state, fiscal, Memory::Fiscal, RangeArg(first, last, kind));
        if (*detail)
            WriteImage(c.state, detail, Memory::Detail, RangeArg(first, last, kind));
    });
}

// Bit 0 of `records` asks for those of the fiscal memory and bit 1 for those of the detail memory.
SIM_EXPORT EPSON_Obter_Dados_Arquivos_MF_MFD(const char* first, const char* last, int32_t kind, int32_t mirror,
                                             int32_t records, int32_t sintegra, const char* output, const char* fiscal,
                                             const char* detail) {
    const Inputs inputs{first, last, kind, mirror, records, sintegra, output, fiscal, detail};
    return Run(kCodes, __func__, inputs, [&](Call& c) {
        constexpr Memory kMemories[] = {Memory::Fiscal, Memory::Detail, Memory::Both};
        Require(records >= 0 && records <= 3 && sintegra == 0 && *output);
        if (records & 1)
            RequireImage(c.state, fiscal);
        if (records & 2 || mirror != 0)
            RequireImage(c.state, detail);
        const Range range = RangeArg(first, last, kind);
        if (mirror != 0)
            WriteLines(output + std::string("_ESP.txt"), DetailMemoryReading(c.state, Storage::Journal(), range));
        if (records != 0) {
            WriteLines(output + std::string("_CTP.txt"),
                       TaxOfficeRecords(c.state, Storage::Journal(), kMemories[records - 1], range));
        }
    });
}

}  // namespace sim::ecf
