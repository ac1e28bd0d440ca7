/*
 * Shows the shortcuts of one screen at a time and changes them in place in lists that belong to
 * the rules object. Opening loads the table and fills the combo; choosing a screen hands its list
 * to the grid, and selecting a line copies the entry to the fields below. Alterar, Remover and
 * Restaurar write to the entries in memory, and only Gravar stores them. The list pointer is
 * shared by all these steps and is valid only until the table is loaded again.
 */
#include "ui/admin/atalhos/CFAtalhosDlg.h"

#include <algorithm>
#include <vector>

#include "data/access/CFBufferDados.h"
#include "rules/CFRotinasAuxiliares.h"
#include "ui/admin/atalhos/MsgAtalhos.h"
#include "ui/framework/util/CFMensagemErro.h"

namespace {

constexpr int kColunas = 70;
constexpr int kLinhas = 22;

}  // namespace

CCFAtalhosDlg::CCFAtalhosDlg() : CCFDialogEx("Configuração de Atalhos") {
    m_mostraAtalho.setText(u"Mostrar Atalho nos Botões"_qs);
    auto temAtalho = [this] { return GetAtalhoSelecionado() != nullptr; };
    Monta(Coluna({
        Formulario({{"&Atividade:", Controle(m_telas, "telas")}}),
        Estica(Grupo(
            "Atalhos",
            Coluna({
                Estica(Controle(m_grid, "grade")),
                Formulario({{"&Tecla:", Controle(m_tecla, "tecla")}}),
                Linha({Controle(m_mostraAtalho, "mostraAtalho"), Espaco(),
                       HabilitaQuando(Botao("&Restaurar", "restaurar", [this] { OnClickedBtnRestaurar(); }),
                                      [this] { return m_telas.currentIndex() >= 0; }),
                       HabilitaQuando(Botao("A&lterar", "alterar", [this] { OnClickedBtnAlterar(); }), temAtalho),
                       HabilitaQuando(Botao("Re&mover", "remover", [this] { OnClickedBtnRemover(); }), temAtalho)}),
            }))),
        Linha({Espaco(), HabilitaQuando(BotaoOk(), [this] { return m_carregado; }), BotaoCancelar(),
               HabilitaQuando(Botao("A&plicar", "aplicar", [this] { Gravar(); }), [this] { return m_carregado; })}),
    }));
    SetTamanhoInicial(kColunas, kLinhas);
    // The signal activated comes from the user's choice alone, so setting the index in code, as
    // the opening does, loads no list.
    QObject::connect(&m_telas, &QComboBox::activated, [this] { OnSelchangeTela(); });
}

bool CCFAtalhosDlg::OnInitDialog() {
    CCFDialogEx::OnInitDialog();
    m_grid.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    m_grid.SetConexoes(GetConexoes());
    m_grid.SetFormParaGrid(this);
    m_grid.OnInitialUpdate();
    m_regras.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    m_regras.SetConexoes(GetConexoes());
    // Without its stored keys the table would be stored over them.
    m_carregado = Succeeded(m_regras.CarregarTabelaAtalhos());
    if (!m_carregado)
        ExibeMensagemErroComoAviso(*GetConexoes()->GetUltimoErro());

    CCFArray<uint32_t> numeros;
    CCFRotinasAuxiliares::GetListaTelas(&numeros);
    std::vector<std::pair<std::string, uint32_t>> telas;
    for (const uint32_t tela : numeros)
        telas.emplace_back(CCFRotinasAuxiliares::GetDescricaoTela(tela), tela);
    // Sorted by description first, and by number where two descriptions are equal.
    std::ranges::sort(telas);
    for (const auto& [nome, tela] : telas)
        m_telas.Adiciona(nome, tela);
    m_telas.setCurrentIndex(-1);
    LimpaCampos();
    return true;
}

void CCFAtalhosDlg::MostraLista(CCFArray<CCFDadosAtalho>* lista) {
    m_lista = lista;
    m_grid.SetListaRegistros(lista);
    m_grid.OnCarregarArray();
}

void CCFAtalhosDlg::OnSelchangeTela() {
    if (m_telas.currentIndex() < 0)
        return;
    const uint32_t tela = m_telas.GetDadoSelecionado();
    // Must come before the list is shown, so that the grid already has the defaults given back. A
    // shortcut removed earlier can therefore return when its screen is chosen again.
    m_regras.RestaurarAtalhosSemTecla(tela);
    LimpaCampos();
    MostraLista(m_regras.GetAtalhosTela(tela));
}

// Gives null without a list, without a selection or with a position outside the list. The pointer
// leads into the list itself, so writing through it changes what will be stored.
CCFDadosAtalho* CCFAtalhosDlg::GetAtalhoSelecionado() const {
    const int32_t indice = m_grid.GetPosicaoRegistroSelecionado();
    return m_lista && indice >= 0 && indice < m_lista->GetSize() ? &m_lista->GetAt(indice) : nullptr;
}

void CCFAtalhosDlg::OnLinhaSelecionadaGrid(uint32_t /*grade*/, int32_t /*linha*/) {
    const CCFDadosAtalho* atalho = GetAtalhoSelecionado();
    if (!atalho) {
        LimpaCampos();
        return;
    }
    m_tecla.SetAtalho(atalho);
    m_mostraAtalho.setChecked(atalho->GetMostraAtalho() != 0);
}

void CCFAtalhosDlg::LimpaCampos() {
    m_tecla.Limpar();
    m_mostraAtalho.setChecked(false);
}

void CCFAtalhosDlg::OnClickedBtnAlterar() {
    CCFDadosAtalho novo;
    m_tecla.GetAtalho(&novo);
    novo.SetMostraAtalho(m_mostraAtalho.isChecked() ? 1 : 0);
    AlterarAtalho(novo);
    // The fields are cleared even when the change was refused.
    LimpaCampos();
}

// All the checks come before the first write, so a refused key leaves the entry as it was. F1 is
// refused with any modifier, and Ctrl with M or minus also when further modifiers are held.
void CCFAtalhosDlg::AlterarAtalho(const CCFDadosAtalho& novo) {
    CCFDadosAtalho* const atual = GetAtalhoSelecionado();
    if (!atual)
        return;
    if (novo.GetTecla() == TeclaAtalho::Nenhuma || novo.GetTecla() == TeclaAtalho::F1) {
        ExibeMensagem(Msg::AtalhoInvalido, kCaixaAviso);
        return;
    }
    // Every screen opens the fiscal menu with these, before any command of its own could run.
    if ((novo.GetModificador() & ModificadorAtalho::Ctrl) &&
        (novo.GetTecla() == 'M' || novo.GetTecla() == Tecla::Menos)) {
        ExibeMensagem(Msg::AtalhoDoMenuFiscal, kCaixaAviso);
        return;
    }
    for (int32_t i = 0; i < m_lista->GetSize(); ++i) {
        const CCFDadosAtalho& outro = m_lista->GetAt(i);
        // The entry is told apart by its address, so keeping its key and changing only whether it
        // is shown isn't taken for a clash.
        if (&outro != atual && outro.GetModificador() == novo.GetModificador() && outro.GetTecla() == novo.GetTecla()) {
            ExibeMensagem(Msg::AtalhoJaUsado, kCaixaAviso);
            m_grid.SelecionaLinha(static_cast<uint32_t>(i + 1), false);
            return;
        }
    }
    atual->SetModificador(novo.GetModificador());
    atual->SetTecla(novo.GetTecla());
    atual->SetMostraAtalho(novo.GetMostraAtalho());
    m_grid.OnCarregarArray();
}

void CCFAtalhosDlg::OnClickedBtnRemover() {
    RemoverAtalho();
    LimpaCampos();
}

void CCFAtalhosDlg::RemoverAtalho() {
    CCFDadosAtalho* const atual = GetAtalhoSelecionado();
    if (!atual)
        return;
    // The entry stays in the list as a command without a key, so it can be given one again.
    atual->SetModificador(0);
    atual->SetTecla(TeclaAtalho::Nenhuma);
    atual->SetMostraAtalho(0);
    m_grid.OnCarregarArray();
}

void CCFAtalhosDlg::OnClickedBtnRestaurar() {
    if (m_telas.currentIndex() < 0 || !m_lista)
        return;
    // Goes through the whole screen, not just the selected line.
    for (CCFDadosAtalho& atalho : *m_lista)
        CCFRotinasAuxiliares::RestaurarAtalho(&atalho);
    LimpaCampos();
    m_grid.OnCarregarArray();
}

bool CCFAtalhosDlg::Gravar() {
    if (!m_carregado)
        return false;
    if (Failed(m_regras.GravarTabelaAtalhos())) {
        ExibeMensagemErroComoAviso(*GetConexoes()->GetUltimoErro());
        return false;
    }
    // The store loaded the table again, which replaced every list.
    MostraLista(nullptr);
    // Fetches the list of the chosen screen anew; with none chosen it returns at once and the grid
    // stays without a list.
    OnSelchangeTela();
    return true;
}

void CCFAtalhosDlg::OnOK() {
    // A failed store keeps the dialog open, with the changes still in it.
    if (Gravar())
        CCFDialogEx::OnOK();
}
