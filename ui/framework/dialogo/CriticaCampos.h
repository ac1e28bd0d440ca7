#pragma once

#include <QWidget>
#include <string>

#include "base/Tipos.h"

class CCFEditData;
class CCFEditValor;

// The checks that a dialog makes of its dates and ranges when OK is pressed, before anything reaches a device or a
// file. Each refusal shows a warning that names the field as its label does, puts the focus on that field and answers
// false. For the user-interface thread only.

// Every enabled date box of the window holds a day or a month of the calendar, or nothing. A box checks that as the
// focus leaves it, but OK pressed by its mnemonic leaves no box, so the dialog base makes this check before its OK.
bool CriticaDatas(QWidget& janela);

// The box that has the focus of the window accepts to be left for `destino`, as it would if the user went there: a
// button pressed by its mnemonic leaves no box. A refusal is told in the box's own words and keeps the focus there.
// Date boxes are left to CriticaDatas, which names the field.
bool CriticaCampoEmFoco(QWidget& janela, QWidget& destino);

// Both dates given, each of the calendar, and the final one not before the initial one.
bool CriticaPeriodo(CCFEditData& inicial, CCFEditData& final);

// The final number not below the initial one; `invertido` is the message that says so for these numbers.
bool CriticaIntervalo(CCFEditValor& inicial, CCFEditValor& final, NumeroMensagem invertido);

// How the user knows a field: its label without the mnemonic and the colon, and the title of its group, when it has
// one, in brackets.
std::string GetNomeCampo(const QWidget& campo);
