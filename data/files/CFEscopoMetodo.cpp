#include "data/files/CFEscopoMetodo.h"

#include "base/Trace.h"

namespace {

thread_local CCFEscopoMetodo* t_escopo = nullptr;

}  // namespace

std::string_view NomeNatureza(Natureza natureza) {
    switch (natureza) {
        case Natureza::Leitura: return "leitura";
        case Natureza::Operacao: return "operação";
        case Natureza::EmPassos: return "em passos";
        case Natureza::Propria: return "própria";
    }
    return "?";
}

CCFEscopoMetodo::CCFEscopoMetodo(Natureza natureza, std::string_view nome)
    : m_natureza(natureza), m_nome(nome), m_externo(t_escopo) {
    t_escopo = this;
}

CCFEscopoMetodo::~CCFEscopoMetodo() {
    if (!m_terminado)
        std::ignore = Termina(E_ABORT);
}

HRESULT CCFEscopoMetodo::Termina(HRESULT hr) {
    if (std::exchange(m_terminado, true))
        return hr;
    t_escopo = m_externo;
    if (!m_operacao.EstaAberta())
        return hr;
    if (Failed(hr)) {
        std::ignore = m_operacao.Desfaz();
        return hr;
    }
    const HRESULT concluida = m_operacao.Conclui();
    return Failed(concluida) ? concluida : hr;
}

HRESULT CCFEscopoMetodo::AoMarcar(std::string_view diretorio, GrupoMarca grupo) {
    CCFEscopoMetodo* escopo = t_escopo;
    if (!escopo || escopo->m_natureza != Natureza::Operacao || CCFArqIntencao::EmOperacao())
        return S_OK;
    return escopo->m_operacao.Inicia(diretorio, grupo);
}

bool CCFEscopoMetodo::EmLeitura() {
    return t_escopo && t_escopo->m_natureza == Natureza::Leitura;
}

HRESULT CCFEscopoMetodo::AntesDeCriar(std::string_view arquivo) {
    return EmLeitura() ? AntesDeGravar(arquivo) : S_OK;
}

HRESULT CCFEscopoMetodo::AntesDeGravar(std::string_view arquivo) {
    const CCFEscopoMetodo* escopo = t_escopo;
    if (!escopo)
        return S_OK;
    switch (escopo->m_natureza) {
        case Natureza::Leitura:
            GravaTrace("A leitura %s gravaria em %s: recusada", escopo->m_nome, arquivo);
            return Falha(Msg::LeituraGravaria);
        case Natureza::Operacao:
            if (CCFArqIntencao::EmOperacao())
                return S_OK;
            GravaTrace("%s gravaria em %s fora de uma operação: recusada", escopo->m_nome, arquivo);
            return Falha(Msg::GravacaoForaDeOperacao);
        case Natureza::EmPassos:
        case Natureza::Propria: return S_OK;
    }
    return S_OK;
}
