#include "ui/framework/controles/edicao/CFTecladoEdit.h"

#include <QKeyEvent>

namespace {

// Qt has further keys that undo, or that delete a word or a line, which no rule would see.
bool EhTeclaInofensiva(const MensagemTecla& mensagem) {
    constexpr uint32_t kMovimentos[] = {Tecla::Esquerda, Tecla::Direita, Tecla::Home, Tecla::End};
    return std::ranges::count(kMovimentos, mensagem.tecla) != 0 ||
           (mensagem.Ctrl() && (mensagem.tecla == 'A' || mensagem.tecla == 'U'));
}

}  // namespace

void CCFTecladoEdit::Digita(char caractere) {
    const bool segue = ProcessKeys(caractere);
    NotificaMudanca();
    if (segue && caractere == '\b')
        backspace();
    else if (segue)
        CCFEdit::Digita(caractere);
}

void CCFTecladoEdit::keyPressEvent(QKeyEvent* evento) {
    if (isReadOnly())
        return CCFEdit::keyPressEvent(evento);
    const MensagemTecla mensagem(*this, *evento);
    const bool segue = ProcessKeys(mensagem);
    NotificaMudanca();
    if (!segue)
        return;
    if (mensagem.tecla == Tecla::Backspace)
        Digita('\b');
    else if (mensagem.tecla == Tecla::Delete)
        del();
    else if (EhTeclaInofensiva(mensagem) || !GetCaracteres(*evento).empty())
        CCFEdit::keyPressEvent(evento);
    else
        evento->ignore();
}
