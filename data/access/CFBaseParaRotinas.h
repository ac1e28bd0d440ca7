#pragma once

#include <memory>

#include "base/ZQInicializador.h"

class CCFBufferDados;

// Base of the services, rules, generators and controllers: a component with a connection to the data.
class CCFBaseParaRotinas : public CZQInicializador {
public:
    CCFBaseParaRotinas();
    // A copy borrows what the source borrowed, and makes its own connection where the source owned one.
    CCFBaseParaRotinas(const CCFBaseParaRotinas& origem);
    CCFBaseParaRotinas& operator=(const CCFBaseParaRotinas& origem);
    ~CCFBaseParaRotinas() override;

    // Never null. Unless one was lent, the first call makes a connection for this routine's company, user and session,
    // which lasts until the routine is ended.
    CCFBufferDados* GetConexoes();
    // Uses another routine's connection, which must outlive the loan. Null ends the loan.
    void SetConexoes(CCFBufferDados* conexoes);

    // Whether the routine's own connection works on the replica instead of through the host. False at first; a
    // connection that has been made keeps its kind.
    bool GetBaseLocal() const { return m_baseLocal; }
    void SetBaseLocal(bool baseLocal) { m_baseLocal = baseLocal; }

protected:
    HRESULT OnInicializa() override { return S_OK; }
    HRESULT OnFinaliza() override;

private:
    void CriarConexoes();
    void RemoverConexoes();

    std::unique_ptr<CCFBufferDados> m_conexoesProprias;
    CCFBufferDados* m_conexoesEmprestadas = nullptr;
    bool m_baseLocal = false;
};
