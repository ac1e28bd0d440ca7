#pragma once

#include <unordered_set>

#include "data/services/Servidor.h"

// Base of the coupon, daily-summary and pre-sale services, whose searches show a user only the documents of that user's
// branches. The branches are those of the moment when the service started.
class CServidorDocumentos : public CServidor {
protected:
    HRESULT OnInicializa() override;
    bool EhFilialDoUsuario(uint32_t filial) const { return m_filiais.contains(filial); }

private:
    std::unordered_set<uint32_t> m_filiais;
};
