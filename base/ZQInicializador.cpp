#include "base/ZQInicializador.h"

HRESULT CZQInicializador::Inicializa(std::string_view empresa, uint32_t usuario, int32_t numeroSessao) {
    if (m_inicializado && !m_forcarInicializacao && empresa == GetEmpresa() && usuario == GetUsuario() &&
        numeroSessao == GetNumeroSessao())
        return S_OK;

    if (const HRESULT hr = Finaliza(); hr != S_OK)
        return hr;
    if (empresa.empty())
        return S_OK;

    m_dadosInicializa.SetEmpresa(empresa);
    m_dadosInicializa.SetUsuario(usuario);
    m_dadosInicializa.SetNumeroSessao(numeroSessao);
    if (const HRESULT hr = OnInicializa(); hr != S_OK)
        return hr;
    m_inicializado = true;
    return S_OK;
}

HRESULT CZQInicializador::Inicializa(const CCFDadosInicializa& dados) {
    return Inicializa(dados.GetEmpresa(), dados.GetUsuario(), dados.GetNumeroSessao());
}

HRESULT CZQInicializador::InicializaSemEmpresa() {
    if (const HRESULT hr = Finaliza(); hr != S_OK)
        return hr;
    m_dadosInicializa.Limpar();
    m_inicializado = true;
    return S_OK;
}

HRESULT CZQInicializador::Finaliza() {
    if (!m_inicializado)
        return S_OK;
    if (const HRESULT hr = OnFinaliza(); hr != S_OK)
        return hr;
    m_inicializado = false;
    return S_OK;
}

void CZQInicializador::SetMostrarMensagens(bool mostrar) {
    m_mostrarMensagens = mostrar;
    OnSetMostrarMensagens(mostrar);
}
