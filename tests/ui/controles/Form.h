#pragma once

#include <QApplication>
#include <QClipboard>

#include <gmock/gmock.h>

#include "tests/support/MessageRecorder.h"
#include "tests/support/ui/Screen.h"
#include "ui/framework/controles/edicao/CFEdit.h"
#include "ui/framework/dialogo/CFDialog.h"

// A dialog with the control under test, named "edit", then a plain box named "next", then OK and Cancel.
template <class Edit>
class Form : public CCFDialog {
public:
    template <class... Arguments>
    explicit Form(Screen& screen, Arguments... arguments) : edit(arguments...) {
        if constexpr (requires { edit.ComDescricao(""); })
            Monta(Coluna({edit.ComDescricao("edit"), Controle(next, "next"), BotoesOkCancelar()}));
        else
            Monta(Coluna({Controle(edit, "edit"), Controle(next, "next"), BotoesOkCancelar()}));
        screen.Show(*this);
    }

    Edit edit;
    CCFEdit next;
};

// Types a text in which < and > are the arrows, ^ is Home, ~ is Backspace and ! is Delete.
inline void Keys(Screen& screen, std::string_view keys) {
    const std::map<char, Qt::Key> named = {{'<', Qt::Key_Left},
                                           {'>', Qt::Key_Right},
                                           {'^', Qt::Key_Home},
                                           {'~', Qt::Key_Backspace},
                                           {'!', Qt::Key_Delete}};
    for (const char key : keys) {
        if (named.contains(key))
            screen.Press(named.at(key));
        else
            screen.Type({&key, 1});
    }
}

inline void Paste(Screen& screen, std::string_view text) {
    QApplication::clipboard()->setText(ParaQt(text));
    screen.Press(Qt::Key_V, Qt::ControlModifier);
}

// The text with a bar where the caret is.
inline std::string WithCaret(const CCFEdit& edit) {
    return edit.GetText().insert(edit.cursorPosition(), "|");
}
