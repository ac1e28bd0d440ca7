/*
 * Finds the stock balance behind a typed location code and keeps it in m_escolhido. The balances
 * of the product and branch are read into m_saldos for one check or look-up and dropped
 * afterwards. With several matches, Existe narrows that list to them and calls OnConsulta, which
 * shows the list as it stands and reads it only when empty. A change of product or branch clears
 * the box, so both have to be set before a code is.
 */
#include "ui/framework/controles/consulta/CFEditLocalES.h"

#include "base/text/Mensagens.h"
#include "data/access/CFBufferDados.h"
#include "ui/admin/consulta/CFConsultaLocalESDlg.h"
#include "ui/framework/util/MsgTela.h"

namespace {

constexpr int32_t kLocalSaldos = 408251;

}  // namespace

void CCFEditLocalES::Limpa() {
    m_escolhido.Limpar();
    m_saldos.RemoveAll();
}

void CCFEditLocalES::SetPonteiroFilial(uint32_t filial) {
    if (filial == m_filial)
        return;
    Limpa();
    MostraCodigo("");
    m_filial = filial;
}

void CCFEditLocalES::SetPonteiroProduto(uint32_t produto) {
    if (produto == m_produto)
        return;
    Limpa();
    MostraCodigo("");
    m_produto = produto;
}

void CCFEditLocalES::SetPosicao(const CCFDadosSaldoLoteEstoque* saldo) {
    if (!saldo) {
        Limpa();
        MostraCodigo("");
    } else if (saldo->GetPonteiroTalvoLocal() != 0) {
        m_escolhido = *saldo;
        MostraCodigo(saldo->GetCodigoTalvoLocal());
    } else {
        SetEstado(EstadoConsulta::Vazio);
    }
    SetStaticText();
}

// A box that was cleared, or holds a code not yet checked, names no balance, whatever was chosen before.
bool CCFEditLocalES::GetPosicao(CCFDadosSaldoLoteEstoque* saldo) const {
    *saldo = GetEstado() == EstadoConsulta::Valido ? m_escolhido : CCFDadosSaldoLoteEstoque();
    return saldo->GetPonteiroTalvoLocal() != 0;
}

void CCFEditLocalES::OnCancel() {
    Limpa();
    MostraCodigo("");
}

void CCFEditLocalES::CarregaLista() {
    m_saldos.RemoveAll();
    const _REG_CF_FILTRO_SALDO_LOTE_ESTOQUEPS filtro{.ulPonteiroProduto = m_produto, .ulPonteiroFilial = m_filial};
    if (const HRESULT hr = GetConexoes()->BuscaSaldoLoteEstoque(filtro, &m_saldos); Failed(hr))
        ErroFatal(hr, kLocalSaldos, static_cast<int32_t>(GetConexoes()->GetUltimoErro()->GetCodigoServidor()));
}

// The code is compared as it was typed, case and all.
bool CCFEditLocalES::Existe(const std::string& texto) {
    CarregaLista();
    CCFArray<CCFDadosSaldoLoteEstoque> achados;
    for (const CCFDadosSaldoLoteEstoque& saldo : m_saldos) {
        // OnConsulta turns m_selecionarAoAchar off while its dialog is open, so a check that runs
        // then matches nothing.
        if (saldo.GetCodigoTalvoLocal() != texto || !m_selecionarAoAchar)
            continue;
        m_escolhido = saldo;
        achados.Add(saldo);
    }
    // Of five balances with two at the typed location, the dialog lists those two. With a single
    // match the choice is already made and no dialog opens.
    if (achados.GetSize() > 1) {
        m_saldos = achados;
        OnConsulta();
    } else {
        m_saldos.RemoveAll();
    }
    return !achados.IsEmpty();
}

void CCFEditLocalES::OnConsulta() {
    m_selecionarAoAchar = false;
    // Already filled when Existe calls; for a look-up that the user opens, the list is empty and
    // is read whole.
    if (m_saldos.IsEmpty())
        CarregaLista();
    CCFConsultaLocalESDlg dialogo;
    dialogo.InicializaDlgSemDoModal(GetEmpresa(), GetUsuario(), GetNumeroSessao(), true);
    dialogo.SetConexoes(GetConexoes());
    dialogo.SetPonteiroProduto(m_produto);
    dialogo.SetLista(&m_saldos);
    // OK with no row is a cancel.
    if (dialogo.InicializaDlg() == IDOK && dialogo.GetSaldoLote().GetPonteiroTalvoLocal() != 0) {
        const CCFDadosSaldoLoteEstoque escolhido = dialogo.GetSaldoLote();
        SetPosicao(&escolhido);
        SetEstado(EstadoConsulta::Valido);
    } else {
        OnCancel();
    }
    // Emptied so that the next look-up reads the balances anew.
    m_saldos.RemoveAll();
    m_selecionarAoAchar = true;
}

std::string CCFEditLocalES::GetStaticText() {
    if (GetEstado() != EstadoConsulta::Valido || m_escolhido.GetPonteiroTalvoLocal() == 0)
        return {};
    return m_escolhido.GetNomeLocal();
}

void CCFEditLocalES::MandaMensagem() {
    ExibeMensagem(Msg::LocalSemSaldo, kCaixaAviso);
}
