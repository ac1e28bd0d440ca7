#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/ZQInicializador.h"

class CCFTrocaArquivos;

// Keeps a terminal's replica in step with the server. For one thread at a time.
class CCFControleSincronizacao : public CZQInicializador {
public:
    // Copies the settings and the registers that `cadastros` names (FlagCadastro) into the replica, and reports that to
    // the server in the name of the terminal's printer. Nothing is replaced until everything has arrived; connections
    // to the replica should then be made anew.
    //
    // With `novaBase`, the printer's control, log and coupons of its last day come too, so that it goes on where it
    // stopped. They never replace the replica's own, which may hold what was not yet sent.
    HRESULT GetBaseLocalFromServidor(std::string_view numeroSerial, uint32_t cadastros, bool novaBase);
    // Why the last GetBaseLocalFromServidor failed, in words and naming the file where one is to blame; empty after a
    // success.
    const std::string& GetFalha() const { return m_falha; }

    // Takes the Z-reduction files that this terminal made to the server, and has them signed there. The terminal keeps
    // each that arrived in a folder of its own; after a failure the rest are still waiting.
    HRESULT TransferirArquivosFISCO();
    // Tells the replica how far the server has sent the printer's reductions to the tax office.
    HRESULT TransferirCRZEnvioFISCO(std::string_view numeroSerie);

protected:
    HRESULT OnInicializa() override { return S_OK; }
    HRESULT OnFinaliza() override { return S_OK; }

private:
    HRESULT Sincroniza(std::string_view numeroSerial, uint32_t cadastros, bool novaBase);
    bool EhArquivoDeMovimento(std::string_view nome) const;
    // Whether the replica holds any of these files of the server's last day.
    bool TemMovimento(std::span<const std::string> movimento) const;
    HRESULT Baixa(CCFTrocaArquivos& servidor, std::string_view nome);
    HRESULT Instala(std::span<const std::string> movimento);
    // Keeps why, and gives `hr`.
    HRESULT Falhou(HRESULT hr, std::string falha);

    std::string m_falha;
};
