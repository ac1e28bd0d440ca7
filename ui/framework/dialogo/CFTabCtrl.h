#pragma once

#include <QTabWidget>
#include <string_view>

enum class CFTabCtrl_OrdemPasta { Primeira = 1, Ultima = 2, Proxima = 3, Anterior = 4 };

// Shows one page at a time. A disabled page can be neither clicked nor reached with the keyboard, but stays on show if
// it is the selected one. Pages are members of the dialog that has this control, and are declared after it.
class CCFTabCtrl : public QTabWidget {
public:
    CCFTabCtrl();

    // A page that is a dialog gets its OnInitDialog here, if it has not had it. -1 is the end.
    void IncluiPasta(QWidget& pagina, std::string_view nome, int posicao = -1);
    // The selection then moves to the next enabled page, else to the previous one, never to a disabled neighbour.
    void RemovePasta(int posicao);
    void RemoveTodasPastas() { clear(); }

    bool TaHabilitado(int posicao) const;
    void HabilitaPasta(int posicao, bool habilita);
    // The same; disabling the selected page selects the page of that order.
    void HabilitaPasta(int posicao, bool habilita, CFTabCtrl_OrdemPasta ordem);

    QWidget* PegaWndPasta(int posicao) const { return widget(posicao); }
    int PegaPastaSelecionada() const { return currentIndex(); }
    bool PegaIndexPastaNome(std::string_view nome, int& indice) const;

    // For a disabled page, selects the enabled one that comes next from the selected page in that direction.
    bool SelecionaPasta(int posicao);
    bool SelecionaPastaNome(std::string_view nome);
    bool SelecionaPastaWnd(const QWidget* pagina) { return SelecionaPasta(indexOf(pagina)); }
    // These don't wrap around, and are false when there is no such enabled page.
    bool SelecionaPastaOrdem(CFTabCtrl_OrdemPasta ordem);
    bool SelecionaPrimeiraPastaHabilitada() { return SelecionaPastaOrdem(CFTabCtrl_OrdemPasta::Primeira); }
    bool SelecionaPastaSequencia(bool proxima);

    // The next or the previous enabled page; with `circular`, the one at the other end when there is none.
    bool MudaPasta(bool anterior, bool circular);
    // Puts the focus on the page's first stop, or on its last. A page without any leaves it on this control.
    void FocaPastaSelecionada(bool ultimaParada);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
};
