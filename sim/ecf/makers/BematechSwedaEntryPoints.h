#pragma once

// The entry points that Bematech and Sweda share beyond ClassicEntryPoints.h, which comes first. The maker's source
// also defines kMaxReportName.

COMMAND(ProgramaHorarioVerao, c.SetSummerTime(!c.state.summerTime))

READING(ValorPagoUltimoCupom, 15, Digits(c.state.coupon.Paid(), 14))
READING(NumeroSerieMFD, 21, Left(c.state.identity.serial, 20))
READING(VersaoFirmwareMFD, 7, c.state.identity.firmware)
READING(ContadorComprovantesCreditoMFD, 5, Digits(c.state.day.cdc, 4))
READING(VerificaTotalizadoresNaoFiscaisMFD, 600, classic::NonFiscalNames(c.state, 30))
READING(VerificaRelatorioGerencialMFD, 660, classic::Reports(c.state))

inline Range Dates(const char* first, const char* last) {
    return classic::DateRange(first, last, "dd/mm/yyyy");
}

SIM_EXPORT ENTRY(AcrescimoDescontoItemMFD)(const char* item, const char* kind, const char* unit, const char* amount) {
    return Run(kCodes, __func__, {item, kind, unit, amount},
               [&](Call& c) { classic::AdjustItem(c, item, kind, unit, MoneyArg(amount)); });
}

SIM_EXPORT ENTRY(IniciaFechamentoCupomMFD)(const char* kind, const char* unit, const char* surcharge,
                                           const char* discount) {
    return Run(kCodes, __func__, {kind, unit, surcharge, discount},
               [&](Call& c) { classic::Total(c, kind, unit, surcharge, discount); });
}

SIM_EXPORT ENTRY(EfetuaFormaPagamentoMFD)(const char* form, const char* amount, const char* instalments,
                                          const char* note) {
    return Run(kCodes, __func__, {form, amount, instalments, note}, [&](Call& c) {
        TextArg(note, 80);
        c.Pay(TextArg(form, 16), MoneyArg(amount), static_cast<int>(DigitsArg(instalments, 1, 2)));
    });
}

SIM_EXPORT ENTRY(UsaComprovanteNaoFiscalVinculadoTEF)(const char* text) {
    return Run(kCodes, __func__, {text},
               [&](Call& c) { c.PrintText(Document::BoundReceipt, Plain(TextArg(text, 1024))); });
}

// Number 0 is the plain report.
SIM_EXPORT ENTRY(AbreRelatorioGerencialMFD)(const char* number) {
    return Run(kCodes, __func__, {number},
               [&](Call& c) { c.OpenReport(std::max<int64_t>(1, DigitsArg(number, 2, 2))); });
}

SIM_EXPORT ENTRY(UsaRelatorioGerencialMFD)(const char* text) {
    return Run(kCodes, __func__, {text},
               [&](Call& c) { c.PrintText(Document::Report, Plain(TextArg(text, kMaxBlock))); });
}

SIM_EXPORT ENTRY(NomeiaRelatorioGerencialMFD)(const char* number, const char* name) {
    return Run(kCodes, __func__, {number, name},
               [&](Call& c) { c.NameReport(DigitsArg(number, 2, 2), TextArg(name, kMaxReportName)); });
}

SIM_EXPORT ENTRY(DataHoraGravacaoUsuarioSWBasicoMFAdicional)(char* owner, char* firmware, char* additional) {
    return Run(kCodes, __func__, {}, [&](Call& c) {
        const Moment recorded = c.state.identity.firmwareRecorded;
        for (char* reply : {owner, firmware})
            c.Reply(reply, 21, DateText(recorded.date) + " " + TimeText(recorded.time));
        c.Reply(additional, 3, Left(c.state.identity.additionalMemory, 2));
    });
}

SIM_EXPORT ENTRY(LeituraMemoriaFiscalDataMFD)(const char* first, const char* last, const char* mode) {
    return Run(kCodes, __func__, {first, last, mode},
               [&](Call& c) { c.PrintFiscalMemory(Dates(first, last), classic::SimplifiedArg(mode)); });
}

SIM_EXPORT ENTRY(LeituraMemoriaFiscalReducaoMFD)(const char* first, const char* last, const char* mode) {
    return Run(kCodes, __func__, {first, last, mode}, [&](Call& c) {
        c.PrintFiscalMemory(classic::CounterRange(Range::By::Reduction, first, last, 4, 4),
                            classic::SimplifiedArg(mode));
    });
}

SIM_EXPORT ENTRY(LeituraMemoriaFiscalSerialDataMFD)(const char* first, const char* last, const char* mode) {
    return Run(kCodes, __func__, {first, last, mode}, [&](Call& c) {
        WriteLines(ReplyFile(), FiscalMemoryReading(c.state, Dates(first, last), classic::SimplifiedArg(mode)));
    });
}

SIM_EXPORT ENTRY(LeituraMemoriaFiscalSerialReducaoMFD)(const char* first, const char* last, const char* mode) {
    return Run(kCodes, __func__, {first, last, mode}, [&](Call& c) {
        const Range range = classic::CounterRange(Range::By::Reduction, first, last, 1, 4);
        WriteLines(ReplyFile(), FiscalMemoryReading(c.state, range, classic::SimplifiedArg(mode)));
    });
}

SIM_EXPORT ENTRY(DownloadMF)(const char* file) {
    return Run(kCodes, __func__, {file}, [&](Call& c) { WriteImage(c.state, file, Memory::Fiscal, {}); });
}
