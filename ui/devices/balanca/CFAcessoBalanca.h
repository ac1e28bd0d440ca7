#pragma once

#include <cstdint>
#include <memory>

#include "base/Tipos.h"
#include "data/access/CFBaseParaRotinas.h"

class CCFConexaoBalanca;

// How the sale reads a weight. The sale lends it its connection, so that the message numbers of the scale's failures
// land in that connection's last error. It holds the scale open from InicializaAcesso until it is ended.
class CCFAcessoBalanca : public CCFBaseParaRotinas {
public:
    CCFAcessoBalanca();
    ~CCFAcessoBalanca() override;

    // Releases the scale that it holds, if any, and opens the configured one. A refused release keeps the old
    // connection.
    bool InicializaAcesso();
    // The quantity on the scale. When the scale priced the item, the amount is divided by the product's price in that
    // table. Nothing is written on failure.
    bool GetMedida(uint32_t filial, uint32_t produto, uint32_t tabelaPreco, CURRENCY* medida);

protected:
    HRESULT OnFinaliza() override;

private:
    bool Falhou(uint32_t mensagem);

    std::unique_ptr<CCFConexaoBalanca> m_conexao;
};
