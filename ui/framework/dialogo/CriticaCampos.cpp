/*
 * Checks date boxes and ranges one after the other and stops at the first refusal: a warning is
 * shown, the box gets the focus and the caller gets false. CriticaDatas and CriticaPeriodo share
 * one check of a date box, which shows its own refusal. GetNomeCampo puts a field's name together
 * from the label that has it as buddy and the title of its nearest group box.
 */
#include "ui/framework/dialogo/CriticaCampos.h"

#include <QGroupBox>
#include <QLabel>

#include "base/text/Texto.h"
#include "rules/configuracao/MsgConfiguracao.h"
#include "rules/fiscal/MsgInfoFiscal.h"
#include "ui/framework/controles/edicao/CFEditData.h"
#include "ui/framework/controles/edicao/CFEditValor.h"
#include "ui/framework/dialogo/Foco.h"
#include "ui/framework/dialogo/TextoQt.h"
#include "ui/framework/util/CFMensagemErro.h"
#include "ui/framework/util/MsgTela.h"

namespace {

// A text as it reads on the screen: "&&" is an ampersand, a lone one marks the mnemonic.
std::string SemMnemonico(const QString& texto) {
    QString limpo;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        // The character after an ampersand is copied unseen, so the second one of a pair isn't
        // taken for a mark: "A && &B" becomes "A & B". An ampersand at the very end has nothing to
        // mark and stays.
        if (texto[i] == u'&' && i + 1 < texto.size())
            ++i;
        limpo += texto[i];
    }
    return Apara(DeQt(limpo));
}

bool Recusa(QWidget& campo) {
    campo.setFocus(Qt::OtherFocusReason);
    return false;
}

bool CriticaData(CCFEditData& data) {
    if (data.ValidaTexto())
        return true;
    data.ExibeRecusa();
    return Recusa(data);
}

}  // namespace

std::string GetNomeCampo(const QWidget& campo) {
    std::string nome;
    for (const QLabel* rotulo : campo.window()->findChildren<QLabel*>())
        if (rotulo->buddy() == &campo) {
            nome = SemMnemonico(rotulo->text());
            break;
        }
    // The colon goes before the group is added, while it is still last: "&Valor:" in the group
    // "Total" gives "Valor (Total)".
    if (nome.ends_with(':'))
        nome.pop_back();
    if (const auto* grupo = GetAncestral<QGroupBox>(campo))
        nome = nome.empty() ? SemMnemonico(grupo->title()) : nome + " (" + SemMnemonico(grupo->title()) + ")";
    return nome;
}

bool CriticaDatas(QWidget& janela) {
    // The boxes have no meta-object of their own, so Qt's cast would take any line edit for one.
    for (QWidget* controle : janela.findChildren<QWidget*>())
        if (auto* data = dynamic_cast<CCFEditData*>(controle); data && data->isEnabled() && !CriticaData(*data))
            return false;
    return true;
}

bool CriticaCampoEmFoco(QWidget& janela, QWidget& destino) {
    auto* campo = dynamic_cast<CCFEdit*>(janela.focusWidget());
    return !campo || !campo->isEnabled() || dynamic_cast<CCFEditData*>(campo) || campo->ConfirmaSaida(destino);
}

bool CriticaPeriodo(CCFEditData& inicial, CCFEditData& final) {
    for (const auto& [data, vazia] :
         {std::pair{&inicial, Msg::DataInicialNaoInformada}, std::pair{&final, Msg::DataFinalNaoInformada}}) {
        // An empty box reads as 0. CriticaDatas lets it pass, so a period must test for it first.
        if (data->GetDataComoNumero() == 0) {
            ExibeMensagem(vazia, kCaixaAviso);
            return Recusa(*data);
        }
        if (!CriticaData(*data))
            return false;
    }
    // The year leads the number, so the order of numbers is that of dates: 20240201 is above
    // 20240131. Equal dates pass.
    if (final.GetDataComoNumero() >= inicial.GetDataComoNumero())
        return true;
    ExibeMensagem(Msg::PeriodoInvertido, kCaixaAviso);
    return Recusa(final);
}

bool CriticaIntervalo(CCFEditValor& inicial, CCFEditValor& final, NumeroMensagem invertido) {
    if (final.GetValorComoNumero() >= inicial.GetValorComoNumero())
        return true;
    ExibeMensagem(invertido, kCaixaAviso);
    return Recusa(final);
}
