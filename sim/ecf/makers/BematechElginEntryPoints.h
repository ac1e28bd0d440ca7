#pragma once

// The entry points that Bematech and Elgin share beyond ClassicEntryPoints.h, which comes first.

READING(NumeroCupom, 7, Digits(c.state.counters.coo, 6))
READING(RetornoAliquotas, 80, classic::Rates(c.state))
READING(VerificaFormasPagamentoMFD, 920, classic::PaymentForms(c.state, 14))

SIM_EXPORT ENTRY(IniciaFechamentoCupom)(const char* kind, const char* unit, const char* amount) {
    return Run(kCodes, __func__, {kind, unit, amount}, [&](Call& c) { classic::Total(c, kind, unit, amount); });
}

SIM_EXPORT ENTRY(EfetuaFormaPagamento)(const char* form, const char* amount) {
    return Run(kCodes, __func__, {form, amount}, [&](Call& c) { c.Pay(TextArg(form, 16), MoneyArg(amount)); });
}

SIM_EXPORT ENTRY(RelatorioGerencial)(const char* text) {
    return Run(kCodes, __func__, {text},
               [&](Call& c) { classic::PrintPlainReport(c, Plain(TextArg(text, kMaxBlock))); });
}

SIM_EXPORT ENTRY(ProgramaAliquota)(const char* rate, int32_t service) {
    return Run(kCodes, __func__, {rate, service}, [&](Call& c) {
        Require(service == 0 || service == 1);
        c.AddRate({static_cast<int>(DigitsArg(rate, 4, 4)), service == 1});
    });
}

SIM_EXPORT ENTRY(AcionaGuilhotinaMFD)(int32_t mode) {
    return Run(kCodes, __func__, {mode}, [&](Call&) { Require(mode == 0 || mode == 1); });
}
