/*
 * Loads the shortcuts of the object's screen and puts a shortcut's text into a caption or takes it
 * out again.
 */
#include "rules/atalhos/CFControleComandosBase.h"

#include "data/access/CFBufferDados.h"
#include "rules/CFRotinasAuxiliares.h"

HRESULT CCFControleComandosBase::CarregaAtalhos() {
    m_atalhos.RemoveAll();
    return GetConexoes()->BuscaAtalhos(m_tela, &m_atalhos);
}

void CCFControleComandosBase::SetStringAtalho(std::string* legenda, const CCFDadosAtalho* atalho) {
    const std::string teclas = CCFRotinasAuxiliares::AtalhoToString(atalho);
    if (atalho->GetMostraAtalho() && !teclas.empty())
        *legenda += " (" + teclas + ")";
}

// Cuts at the last parenthesis and drops the space before it, so one that belongs to the caption
// survives: "Total (R$) (F5)" becomes "Total (R$)".
void CCFControleComandosBase::RemoveStringAtalho(std::string* legenda) {
    if (const size_t parentese = legenda->rfind('('); parentese != std::string::npos)
        legenda->resize(parentese != 0 ? parentese - 1 : 0);
}
