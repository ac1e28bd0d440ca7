/*
 * The `local` flag picks the access object once, at construction, and each call then builds a
 * fresh CCFOperacao over it, so calls share just the connection and `error`.
 */
#pragma once

#include "data/access/CFOperacao.h"
#include "tests/support/probe/Probe.h"

// One connection to a Probe, through the frame that every facade operation uses.
class ProbeClient {
public:
    explicit ProbeClient(bool local = false, std::string_view company = "LOJA") : local_(local) {
        if (local)
            road_ = std::make_unique<CCFAcessoLocal>();
        else
            road_ = std::make_unique<CCFAcessoServidor>();
        road_->Inicializa(company, 7, 9);
    }

    CCFOperacao Operation() { return {road_.get(), local_, &error}; }

    template <auto Method, class... A>
    HRESULT Call(A&&... arguments) {
        return Operation().Chama<Method>(arguments...);
    }

    // Both are 0 when the call fails.
    int32_t Objects() { return Census().first; }
    int32_t Process() { return Census().second; }

    CCFDadosErro error;

private:
    std::pair<int32_t, int32_t> Census() {
        // Starts as {0, 0}, and the HRESULT is dropped, so a call that fails before writing leaves
        // the zeros.
        std::pair<int32_t, int32_t> census;
        Call<&Probe::Census>(&census.first, &census.second);
        return census;
    }

    bool local_;
    // Operation hands out this raw pointer, so an operation must not outlive its client.
    std::unique_ptr<CCFAcessoBase> road_;
};
