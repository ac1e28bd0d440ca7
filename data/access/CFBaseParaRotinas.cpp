#include "data/access/CFBaseParaRotinas.h"

#include "data/access/CFBufferDados.h"

CCFBaseParaRotinas::CCFBaseParaRotinas() = default;
CCFBaseParaRotinas::~CCFBaseParaRotinas() = default;

CCFBaseParaRotinas::CCFBaseParaRotinas(const CCFBaseParaRotinas& origem)
    : CZQInicializador(origem), m_conexoesEmprestadas(origem.m_conexoesEmprestadas), m_baseLocal(origem.m_baseLocal) {}

CCFBaseParaRotinas& CCFBaseParaRotinas::operator=(const CCFBaseParaRotinas& origem) {
    if (this != &origem) {
        CZQInicializador::operator=(origem);
        SetConexoes(origem.m_conexoesEmprestadas);
        m_baseLocal = origem.m_baseLocal;
    }
    return *this;
}

CCFBufferDados* CCFBaseParaRotinas::GetConexoes() {
    if (m_conexoesEmprestadas != nullptr)
        return m_conexoesEmprestadas;
    if (m_conexoesProprias == nullptr)
        CriarConexoes();
    return m_conexoesProprias.get();
}

void CCFBaseParaRotinas::SetConexoes(CCFBufferDados* conexoes) {
    // Being lent its own connection back must not destroy it.
    if (conexoes != nullptr && conexoes == m_conexoesProprias.get())
        return;
    RemoverConexoes();
    m_conexoesEmprestadas = conexoes;
}

HRESULT CCFBaseParaRotinas::OnFinaliza() {
    RemoverConexoes();
    return S_OK;
}

// A connection that fails to start says so in each of its operations.
void CCFBaseParaRotinas::CriarConexoes() {
    m_conexoesProprias = std::make_unique<CCFBufferDados>();
    m_conexoesProprias->Inicializa(GetDadosInicializa(), m_baseLocal);
}

void CCFBaseParaRotinas::RemoverConexoes() {
    m_conexoesProprias.reset();
}
