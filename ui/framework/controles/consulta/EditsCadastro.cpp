#include "ui/framework/controles/consulta/EditsCadastro.h"

void CCFEditFilial::SetPosicao(uint32_t posicao) {
    if (posicao != 0 || m_aceitaFilialZero) {
        CCFEditCadastro::SetPosicao(posicao);
        return;
    }
    CCFArray<CCFDadosFilial> filiais;
    Confere(GetConexoes()->BuscaFiliais({}, &filiais));
    m_filialUnica = filiais.GetSize() == 1;
    setEnabled(!m_filialUnica);
    CCFEditCadastro::SetPosicao(m_filialUnica ? filiais.GetAt(0).GetPonteiroFilial() : 0);
}
