/*
 * Sets the branch box, filling in the company's single branch when a cleared box doesn't accept an
 * empty one.
 */
#include "ui/framework/controles/consulta/EditsCadastro.h"

namespace {

// Beside the numbers of the registers' own look-ups.
constexpr int32_t kLocalTodasFiliais = 349177;

}  // namespace

void CCFEditFilial::SetPosicao(uint32_t posicao) {
    if (posicao != 0 || m_aceitaFilialZero) {
        CCFEditCadastro::SetPosicao(posicao);
        return;
    }
    CCFArray<CCFDadosFilial> filiais;
    Confere(GetConexoes()->BuscaFiliais({}, &filiais), kLocalTodasFiliais);
    // With no branch, or two or more, the box is enabled and empty.
    m_filialUnica = filiais.GetSize() == 1;
    setEnabled(!m_filialUnica);
    CCFEditCadastro::SetPosicao(m_filialUnica ? filiais.GetAt(0).GetPonteiroFilial() : 0);
}
