#pragma once

// The entry points that the libraries of Bematech, Elgin and Sweda have under one name and in one form. The maker's
// source includes this once, inside namespace sim::ecf, after it has defined:
//   ENTRY(name)       the exported name, with the maker's prefix
//   kCodes            its ReturnCodes
//   kMaxDocument      the longest CPF or CNPJ that it takes
//   kMaxBlock         the longest block of free text that it takes
//   kDownloadDates    the pattern of the dates that bound a download
//   Plain(text)       a free text without its codes for emphasis
//   ReplyFile()       where it leaves its readings

#include "sim/ecf/makers/EntryPoints.h"

// The port holds no state, so that one user who closes it takes it from nobody else.
SIM_EXPORT ENTRY(AbrePortaSerial)() {
    return RunInLibrary(kCodes, __func__, {}, [](Call&) {});
}

SIM_EXPORT ENTRY(FechaPortaSerial)() {
    return RunInLibrary(kCodes, __func__, {}, [](Call&) {});
}

COMMAND(VerificaImpressoraLigada, {})
COMMAND(FechamentoDoDia, c.ReduceZ())
COMMAND(LeituraX, c.ReadX())
COMMAND(CancelaItemAnterior, c.CancelItem(0))
// To the printer these two are one command.
COMMAND(FechaComprovanteNaoFiscalVinculado, c.CloseDocument(c.state.open))
COMMAND(FechaRelatorioGerencial, c.CloseDocument(c.state.open))
COMMAND(ImprimeConfiguracoesImpressora, c.PrintSettings())
COMMAND(AcionaGaveta, c.state.drawerOpen = true)
COMMAND(ProgramaArredondamento, c.SetTruncation(false))
COMMAND(ProgramaTruncamento, c.SetTruncation(true))
COMMAND(RelatorioTipo60Mestre, WriteLines(ReplyFile(), classic::Type60(c, false)))

READING(UltimoItemVendido, 5, Digits(std::ssize(c.state.coupon.items), 4))
READING(SubTotal, 15, Digits(c.state.coupon.Total(), 14))
READING(GrandeTotal, 19, Digits(c.state.grandTotal, 18))
READING(DataMovimento, 7, DateText(c.state.day.movementDate, "ddmmyy"))
READING(DataMovimentoUltimaReducaoMFD, 7, DateText(c.LastReduction().day.movementDate, "ddmmyy"))
READING(NumeroCaixa, 5, Digits(c.state.identity.till, 4))
READING(NumeroLoja, 5, Digits(c.state.identity.store, 4))
READING(ContadorCupomFiscalMFD, 7, Digits(c.state.counters.ccf, 6))
READING(NumeroIntervencoes, 5, Digits(c.state.counters.cro, 4))
READING(NumeroOperacoesNaoFiscais, 7, Digits(c.state.counters.gnf, 6))
READING(NumeroCuponsCancelados, 5, Digits(c.state.day.cancelledCoupons, 4))
READING(NumeroReducoes, 5, Digits(c.state.counters.crz, 4))
READING(ContadorRelatoriosGerenciaisMFD, 7, Digits(c.state.counters.grg, 6))
READING(DadosUltimaReducaoMFD, 1279, classic::LastReduction(c))
READING(VerificaTruncamento, 2, c.state.truncates ? "1" : "0")

SIM_EXPORT ENTRY(AberturaDoDia)(const char* amount, const char* form) {
    return Run(kCodes, __func__, {amount, form}, [&](Call& c) {
        Require(!c.DayClosed(), Reason::DayClosed);
        if (MoneyArg(amount) != 0)
            c.Supply(MoneyArg(amount), TextArg(form, 16));
        c.ReadX();
    });
}

SIM_EXPORT ENTRY(ReducaoZ)(const char* date, const char* time) {
    return Run(kCodes, __func__, {date, time}, [&](Call& c) {
        DateArg(date, "dd/mm/yyyy");
        TimeArg(time, "hh:mm:ss");
        c.ReduceZ();
    });
}

SIM_EXPORT ENTRY(AbreCupomMFD)(const char* document, const char* name, const char* address) {
    return Run(kCodes, __func__, {document, name, address},
               [&](Call& c) { c.OpenCoupon(classic::CustomerArg(document, kMaxDocument, name, address)); });
}

SIM_EXPORT ENTRY(CancelaCupomMFD)(const char* document, const char* name, const char* address) {
    return Run(kCodes, __func__, {document, name, address}, [&](Call& c) {
        classic::CustomerArg(document, kMaxDocument, name, address);
        c.CancelCoupon();
    });
}

SIM_EXPORT ENTRY(CancelaItemGenerico)(const char* item) {
    return Run(kCodes, __func__, {item}, [&](Call& c) { c.CancelItem(ItemArg(item)); });
}

SIM_EXPORT ENTRY(TerminaFechamentoCupom)(const char* message) {
    return Run(kCodes, __func__, {message}, [&](Call& c) { c.CloseCoupon(Plain(message)); });
}

SIM_EXPORT ENTRY(Suprimento)(const char* amount, const char* form) {
    return Run(kCodes, __func__, {amount, form}, [&](Call& c) { c.Supply(MoneyArg(amount), TextArg(form, 16)); });
}

SIM_EXPORT ENTRY(Sangria)(const char* amount) {
    return Run(kCodes, __func__, {amount}, [&](Call& c) { c.Withdraw(MoneyArg(amount)); });
}

SIM_EXPORT ENTRY(AbreComprovanteNaoFiscalVinculadoMFD)(const char* form, const char* amount, const char* coo,
                                                       const char* document, const char* name, const char* address) {
    return Run(kCodes, __func__, {form, amount, coo, document, name, address}, [&](Call& c) {
        classic::CustomerArg(document, 29, name, address);
        c.OpenBoundReceipt(TextArg(form, 20), MoneyArg(amount), DigitsArg(coo, 1, 6));
    });
}

SIM_EXPORT ENTRY(FlagsFiscais)(int32_t* flags) {
    return Run(kCodes, __func__, {}, [&](Call& c) { *flags = classic::FiscalFlags(c); });
}

SIM_EXPORT ENTRY(VerificaEstadoImpressoraMFD)(int32_t* ack, int32_t* first, int32_t* second, int32_t* third) {
    return Run(kCodes, __func__, {}, [&](Call& c) {
        *ack = '\x06';
        *first = classic::Status1(c);
        *second = classic::Status2(c);
        *third = 0;
    });
}

SIM_EXPORT ENTRY(VerificaTipoImpressora)(int32_t* kind) {
    constexpr int32_t kFiscalWithDrawerAndCutter = 2;
    return Run(kCodes, __func__, {}, [&](Call&) { *kind = kFiscalWithDrawerAndCutter; });
}

SIM_EXPORT ENTRY(VerificaEstadoGaveta)(int32_t* open) {
    return Run(kCodes, __func__, {}, [&](Call& c) { *open = c.state.drawerOpen; });
}

inline void ReplyMoment(const Call& c, Moment moment, char* date, char* time) {
    c.Reply(date, 7, DateText(moment.date, "ddmmyy"));
    c.Reply(time, 7, TimeText(moment.time, "hhmmss"));
}

SIM_EXPORT ENTRY(DataHoraImpressora)(char* date, char* time) {
    return Run(kCodes, __func__, {}, [&](Call& c) { ReplyMoment(c, c.Now(), date, time); });
}

SIM_EXPORT ENTRY(DataHoraReducao)(char* date, char* time) {
    return Run(kCodes, __func__, {}, [&](Call& c) { ReplyMoment(c, c.LastReduction().issued, date, time); });
}

SIM_EXPORT ENTRY(MarcaModeloTipoImpressoraMFD)(char* brand, char* model, char* kind) {
    return Run(kCodes, __func__, {}, [&](Call& c) {
        c.Reply(brand, 16, Left(c.state.identity.brand, 15));
        c.Reply(model, 21, Left(c.state.identity.model, 20));
        c.Reply(kind, 8, Left(c.state.identity.kind, 7));
    });
}

SIM_EXPORT ENTRY(ImprimeCheque)(const char* bank, const char* amount, const char* payee, const char* city,
                                const char* date, const char* message) {
    return Run(kCodes, __func__, {bank, amount, payee, city, date, message}, [&](Call& c) {
        c.PrintCheque(DigitsArg(bank, 1, 3), MoneyArg(amount), TextArg(payee, 45), TextArg(city, 27),
                      DateArg(date, "dd/mm/yyyy"), TextArg(message, 120));
    });
}

SIM_EXPORT ENTRY(ProgramaCaracterAutenticacao)(const char* bytes) {
    return Run(kCodes, __func__, {bytes}, [&](Call& c) {
        const std::string text = TextArg(bytes, 71);
        for (size_t at = 0; at < text.size(); at += 4)
            Require(DigitsArg(text.substr(at, 3), 3, 3) <= 255 && (at + 3 == text.size() || text[at + 3] == ','));
        c.state.settings["authentication"] = text;
    });
}

SIM_EXPORT ENTRY(ProgramaFormaPagamentoMFD)(const char* name, const char* bound) {
    return Run(kCodes, __func__, {name, bound}, [&](Call& c) {
        c.AddPaymentForm({TextArg(name, 15), ChoiceArg(bound, "01") == '1'});
    });
}

SIM_EXPORT ENTRY(DownloadMFD)(const char* file, const char* type, const char* first, const char* last,
                              const char* user) {
    return Run(kCodes, __func__, {file, type, first, last, user}, [&](Call& c) {
        DigitsArg(user, 0, 2);
        WriteImage(c.state, file, Memory::Detail, classic::DownloadRange(type, first, last, kDownloadDates));
    });
}

SIM_EXPORT ENTRY(FormatoDadosMFD)(const char* image, const char* file, const char* format, const char* type,
                                  const char* first, const char* last, const char* user) {
    return Run(kCodes, __func__, {image, file, format, type, first, last, user}, [&](Call& c) {
        ChoiceArg(format, "0");
        DigitsArg(user, 1, 2);
        RequireImage(c.state, image);
        const Range range = classic::DownloadRange(type, first, last, kDownloadDates);
        WriteLines(file, DetailMemoryReading(c.state, Storage::Journal(), range));
    });
}
