#pragma once

#include <string>
#include <string_view>

#include "base/CFDadosInicializa.h"
#include "base/TZQBase.h"
#include "base/Tipos.h"

// Base of every component that works for one company, user and session. Used by one thread at a time.
//
// Any non-zero result of a hook stops the operation and is returned as it is. This destructor calls no hook: a class
// whose OnFinaliza releases something calls Finaliza in its own destructor. A copy of a started component counts as
// started, without its OnInicializa having run.
class CZQInicializador : public TZQBase {
public:
    // Starts the component, ending it first if it runs for someone else. An empty company only ends it.
    HRESULT Inicializa(std::string_view empresa, uint32_t usuario, int32_t numeroSessao);
    // The same, for whomever another component works for.
    HRESULT Inicializa(const CCFDadosInicializa& dados);
    // Starts a component that works before a company is chosen. OnInicializa is not called.
    HRESULT InicializaSemEmpresa();
    HRESULT Finaliza();

    bool EstaInicializado() const { return m_inicializado; }
    std::string GetEmpresa() const { return m_dadosInicializa.GetEmpresa(); }
    uint32_t GetUsuario() const { return m_dadosInicializa.GetUsuario(); }
    int32_t GetNumeroSessao() const { return m_dadosInicializa.GetNumeroSessao(); }
    CCFDadosInicializa GetDadosInicializa() const { return m_dadosInicializa; }

    void SetMostrarMensagens(bool mostrar);
    bool GetPodeMostrarMensagens() const { return m_mostrarMensagens; }
    // While set, Inicializa restarts the component even for the same company, user and session.
    void SetForcarInicializacao(bool forcar) { m_forcarInicializacao = forcar; }

protected:
    virtual HRESULT OnInicializa() = 0;
    virtual HRESULT OnFinaliza() = 0;
    virtual void OnSetMostrarMensagens(bool /*mostrar*/) {}

private:
    CCFDadosInicializa m_dadosInicializa;
    bool m_inicializado = false;
    bool m_mostrarMensagens = false;
    bool m_forcarInicializacao = false;
};
