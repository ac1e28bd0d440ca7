#pragma once

#include <cstdint>

#include "data/access/CFBaseParaRotinas.h"

// Sends to the tax office what is pending for a printer or a branch: the files of its Z reductions, or last month's
// stock. The data services build, sign and send them; this decides whether anything is due. Without `silencioso`
// every outcome is shown to the user. For one thread at a time.
class CCFControleEnvioArquivosFISCO : public CCFBaseParaRotinas {
public:
    // What the two sendings answer besides a failure's negative HRESULT.
    static constexpr int32_t kEnviados = 0;
    static constexpr int32_t kNadaPendente = 1;

    int32_t EnviaArquivosRDZPendentes(uint32_t ponteiroECF, bool silencioso);
    int32_t EnviaArquivosEstoquePendentes(uint32_t ponteiroFilial, bool silencioso);

private:
    // A call that the connection refused leaves its reason and S_OK: that is no success here.
    HRESULT Resultado(HRESULT hr);
    void Avisa(NumeroMensagem mensagem, bool silencioso, bool informacao = false) const;
};
