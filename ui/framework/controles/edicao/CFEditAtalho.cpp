#include "ui/framework/controles/edicao/CFEditAtalho.h"

#include "rules/CFRotinasAuxiliares.h"

CCFEditAtalho::CCFEditAtalho() {
    setContextMenuPolicy(Qt::NoContextMenu);
    SetLargura(std::size("Ctrl+Shift+Alt+F12"));
}

void CCFEditAtalho::SetAtalho(const CCFDadosAtalho* atalho) {
    m_atalho = *atalho;
    Escrever();
}

void CCFEditAtalho::Limpar() {
    m_atalho = CCFDadosAtalho();
    SetText("");
}

void CCFEditAtalho::Escrever() {
    SetText(CCFRotinasAuxiliares::AtalhoToString(&m_atalho));
}

bool CCFEditAtalho::PreTrataTecla(const MensagemTecla& mensagem) {
    const ClasseTecla classe = ClassificaTecla(mensagem);
    if ((mensagem.Alt() && !mensagem.Ctrl()) || (classe != ClasseTecla::Atalho && classe != ClasseTecla::Outra))
        return false;
    if (classe == ClasseTecla::Outra) {
        Limpar();
        return true;
    }
    const uint32_t tecla = mensagem.tecla;
    m_atalho.SetTecla(CCFRotinasAuxiliares::EhTeclaNumpad(tecla) ? '0' + (tecla - TeclaAtalho::Numpad0) : tecla);
    m_atalho.SetModificador(mensagem.modificadores);
    Escrever();
    return true;
}
