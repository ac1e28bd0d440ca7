#pragma once

#include <cstdint>
#include <optional>
#include <string>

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

    // The months of stock that the last EnviaArquivosEstoquePendentes sent, and where their files were left.
    struct EstoqueEnviado {
        uint32_t primeiroMes = 0;  // yyyymm01
        uint32_t ultimoMes = 0;
        std::string local;  // the file of a single month, or the folder of several
    };
    const std::optional<EstoqueEnviado>& GetEstoqueEnviado() const { return m_estoqueEnviado; }

    // The reductions that the last EnviaArquivosRDZPendentes sent, and where their files were left.
    struct ReducoesEnviadas {
        std::string numeroSerial;
        uint32_t primeiroCRZ = 0;
        uint32_t ultimoCRZ = 0;
        std::string local;  // the file of a single reduction, or the folder of several
    };
    const std::optional<ReducoesEnviadas>& GetReducoesEnviadas() const { return m_reducoesEnviadas; }

private:
    // A call that the connection refused leaves its reason and S_OK: that is no success here.
    HRESULT Resultado(HRESULT hr);
    void Avisa(NumeroMensagem mensagem, bool silencioso, bool informacao = false) const;

    std::optional<EstoqueEnviado> m_estoqueEnviado;
    std::optional<ReducoesEnviadas> m_reducoesEnviadas;
};
