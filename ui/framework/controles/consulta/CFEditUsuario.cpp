/*
 * Finds a user by nickname and keeps the record in m_usuario, which outlives a cleared box. Existe
 * accepts the held user again, or searches the nickname and lets Escolhe settle on one; GetPosicao
 * and GetStaticText then answer from the held record. That record counts only while the state is
 * Valido. OnConsulta searches by branch alone and shows the pick through SetPosicao.
 */
#include "ui/framework/controles/consulta/CFEditUsuario.h"

#include "base/text/CampoTexto.h"
#include "base/text/Mensagens.h"
#include "base/text/Texto.h"
#include "data/access/CFBufferDados.h"
#include "ui/admin/consulta/ConsultasCadastro.h"
#include "ui/framework/util/MsgTela.h"

namespace {

constexpr int kLimite = 38;
constexpr int32_t kLocalBusca = 408241;
constexpr int32_t kLocalLeitura = 408242;

}  // namespace

CCFEditUsuario::CCFEditUsuario() = default;

HRESULT CCFEditUsuario::OnInicializa() {
    CCFEditConsulta::OnInicializa();
    LimitText(kLimite);
    return S_OK;
}

void CCFEditUsuario::Confere(HRESULT hr, int32_t local, std::source_location origem) {
    if (Failed(hr))
        ErroFatal(hr, local, static_cast<int32_t>(GetConexoes()->GetUltimoErro()->GetCodigoServidor()), origem);
}

void CCFEditUsuario::SetPosicao(uint32_t posicao) {
    if (posicao == 0) {
        MostraCodigo("");
    } else if (posicao == m_usuario.GetPonteiroUsuario()) {
        // Cleared before, the box would otherwise stay empty for the user that it still holds.
        MostraCodigo(m_usuario.GetApelido());
    } else {
        // Dropped before the read, so that a failed one doesn't leave the former user held.
        m_usuario.Limpar();
        CCFDadosUsuario lido;
        if (Succeeded(GetConexoes()->LeUsuario(posicao, &lido))) {
            m_usuario = lido;
            MostraCodigo(lido.GetApelido());
        } else {
            SetEstado(EstadoConsulta::Vazio);
        }
    }
    SetStaticText();
}

HRESULT CCFEditUsuario::BuscaUsuario(CCFArray<CCFDadosUsuario>* lista, bool porApelido) {
    _REG_CF_FILTRO_USUARIOPS filtro{.ulPonteiroFilial = m_filial};
    // A nickname longer than the field is cut, leaving room for the final zero.
    if (porApelido)
        GravaCampo(filtro.szApelido, std::string_view(GetText()).substr(0, sizeof(filtro.szApelido) - 1));
    return GetConexoes()->BuscaUsuarios(filtro, lista);
}

bool CCFEditUsuario::Escolhe(CCFArray<CCFDadosUsuario>& lista) {
    // One match is taken without asking. Two or more open the dialog, where a cancel, or an OK
    // with no row, counts as none found.
    if (lista.GetSize() == 1) {
        m_usuario = lista.GetAt(0);
        return true;
    }
    if (lista.IsEmpty())
        return false;
    CCFConsultaUsuarioDlg dialogo;
    dialogo.InicializaDlgSemDoModal(GetEmpresa(), GetUsuario(), GetNumeroSessao(), true);
    dialogo.SetConexoes(GetConexoes());
    dialogo.SetLista(&lista);
    if (dialogo.InicializaDlg() != IDOK || dialogo.GetPonteiro() == 0)
        return false;
    Confere(GetConexoes()->LeUsuario(dialogo.GetPonteiro(), &m_usuario), kLocalLeitura);
    return true;
}

bool CCFEditUsuario::Existe(const std::string& texto) {
    // Without this, a new check of a shared nickname would ask again which of its users is meant.
    if (m_usuario.GetPonteiroUsuario() != 0 && IgualSemCaixa(m_usuario.GetApelido(), texto))
        return true;
    CCFArray<CCFDadosUsuario> lista;
    BuscaUsuario(&lista, true);
    return Escolhe(lista);
}

uint32_t CCFEditUsuario::GetPosicao(CCFDadosUsuario* usuario) {
    const bool valido = GetEstado() == EstadoConsulta::Valido;
    // Checked, but with no user held: the nickname is searched now, and a shared one may open the
    // dialog from here.
    if (valido && m_usuario.GetPonteiroUsuario() == 0) {
        CCFArray<CCFDadosUsuario> lista;
        Confere(BuscaUsuario(&lista, true), kLocalBusca);
        Escolhe(lista);
    }
    if (usuario)
        *usuario = valido ? m_usuario : CCFDadosUsuario();
    return valido ? m_usuario.GetPonteiroUsuario() : 0;
}

std::string CCFEditUsuario::GetStaticText() {
    CCFDadosUsuario usuario;
    return GetPosicao(&usuario) != 0 ? usuario.GetNome() : std::string();
}

void CCFEditUsuario::MandaMensagem() {
    ExibeMensagem(Msg::UsuarioNaoEncontrado, kCaixaAviso);
    // Drops the user held from before, so that the refused text isn't paired with that user.
    m_usuario.Limpar();
}

void CCFEditUsuario::OnConsulta() {
    CCFArray<CCFDadosUsuario> lista;
    Confere(BuscaUsuario(&lista, false), kLocalBusca);
    CCFConsultaUsuarioDlg dialogo;
    dialogo.InicializaDlgSemDoModal(GetEmpresa(), GetUsuario(), GetNumeroSessao(), true);
    dialogo.SetConexoes(GetConexoes());
    dialogo.SetLista(&lista);
    if (dialogo.InicializaDlg() != IDOK)
        return;
    // OK with no row clears the box. Checked but empty, it would be taken for a nickname that every user shares.
    SetPosicao(dialogo.GetPonteiro());
    if (dialogo.GetPonteiro() != 0)
        SetEstado(EstadoConsulta::Valido);
}
