#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QObject>
#include <QWidget>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

#include "base/money/Moeda.h"
#include "base/text/CampoTexto.h"
#include "ui/framework/controles/CFComboBox.h"
#include "ui/framework/controles/edicao/CFEdit.h"
#include "ui/framework/controles/edicao/CFEditData.h"
#include "ui/framework/controles/edicao/CFEditValor.h"

// The controls of a properties page, each bound once to the field of the record that it edits, so that showing the
// record (Carrega, the page's SetDados) and copying the controls back (Guarda, its GetDados) come from one list and
// cannot disagree. Entries run in the order in which they were bound. Fields that no entry names are never touched, so
// a record read whole is written back whole.
//
// The record belongs to the caller, the controls to the page; the binding keeps references to the controls only.
// Loading sets values without the user's signals (clicked, editingFinished), so a page's click handlers don't run.
template <class R>
class CCFVinculoPagina {
public:
    using Carregador = std::function<void(const R&)>;
    // False refuses the control's value; the field is then left as it was.
    using Guardador = std::function<bool(R&)>;

    // The general form, for what the others don't cover. `controle` is what gets the focus when its value is refused.
    void Liga(QWidget* controle, Carregador carrega, Guardador guarda) {
        m_vinculos.push_back({controle, std::move(carrega), std::move(guarda)});
    }

    // Checked when the field is not zero; stores 1 or 0.
    template <std::integral N>
    void Marca(QAbstractButton& caixa, N R::*campo) {
        Liga(
            &caixa, [&caixa, campo](const R& r) { caixa.setChecked(r.*campo != 0); },
            [&caixa, campo](R& r) {
                r.*campo = caixa.isChecked() ? 1 : 0;
                return true;
            });
    }

    // One bit of a field of flags; the other bits are the business of other entries.
    template <std::unsigned_integral N>
    void Bit(QAbstractButton& caixa, N R::*campo, N bit) {
        Liga(
            &caixa, [&caixa, campo, bit](const R& r) { caixa.setChecked((r.*campo & bit) != 0); },
            [&caixa, campo, bit](R& r) {
                r.*campo = static_cast<N>(caixa.isChecked() ? (r.*campo | bit) : (r.*campo & ~bit));
                return true;
            });
    }

    // A box of three states, stored as 0 unchecked, 1 checked and 2 indeterminate (an order that Qt's own differs
    // from). Any other value loads unchecked.
    template <std::integral N>
    void TresEstados(QCheckBox& caixa, N R::*campo) {
        caixa.setTristate(true);
        Liga(
            &caixa,
            [&caixa, campo](const R& r) {
                const auto valor = r.*campo;
                caixa.setCheckState(valor == 1 ? Qt::Checked : valor == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
            },
            [&caixa, campo](R& r) {
                const Qt::CheckState estado = caixa.checkState();
                r.*campo = static_cast<N>(estado == Qt::Checked ? 1 : estado == Qt::PartiallyChecked ? 2 : 0);
                return true;
            });
    }

    // A list whose items carry the field's values. A value that no item carries loads with none selected, and with
    // none selected the field keeps its value.
    template <std::integral N>
    void Lista(CCFComboBox& lista, N R::*campo) {
        Liga(
            &lista, [&lista, campo](const R& r) { lista.setCurrentIndex(lista.GetItemIndex(r.*campo)); },
            [&lista, campo](R& r) {
                if (lista.currentIndex() >= 0)
                    r.*campo = static_cast<N>(lista.GetDadoSelecionado());
                return true;
            });
    }

    // Buttons that stand for the values of one field, at most one checked. They are made exclusive here, among
    // themselves only, so that two sets on one page don't interfere and a set can have none checked: a value that
    // has no button loads with none checked, and with none checked the field keeps its value.
    template <std::integral N>
    void Opcoes(std::initializer_list<std::pair<QAbstractButton*, N>> botoes, N R::*campo) {
        std::vector<std::pair<QAbstractButton*, N>> lista(botoes);
        for (const auto& [botao, valor] : lista) {
            botao->setAutoExclusive(false);
            QObject::connect(botao, &QAbstractButton::clicked, botao, [lista, clicado = botao] {
                for (const auto& [outro, v] : lista)
                    outro->setChecked(outro == clicado);
            });
        }
        Liga(
            lista.front().first,
            [lista, campo](const R& r) {
                for (const auto& [botao, valor] : lista)
                    botao->setChecked(r.*campo == valor);
            },
            [lista, campo](R& r) {
                for (const auto& [botao, valor] : lista) {
                    if (botao->isChecked()) {
                        r.*campo = valor;
                        break;
                    }
                }
                return true;
            });
    }

    // An amount. The records are packed to four bytes, so an amount may lie off its natural alignment, which a
    // member pointer doesn't know: it is copied by bytes.
    void Valor(CCFEditValor& edit, CURRENCY R::*campo) {
        Liga(
            &edit,
            [&edit, campo](const R& r) {
                CURRENCY valor;
                std::memcpy(&valor, &(r.*campo), sizeof valor);
                edit.SetValor(valor);
            },
            [&edit, campo](R& r) {
                const CURRENCY valor = edit.GetValor();
                std::memcpy(&(r.*campo), &valor, sizeof valor);
                return true;
            });
    }

    // A whole number. One that the field can't hold is refused rather than cut.
    template <std::integral N>
    void Numero(CCFEditValor& edit, N R::*campo) {
        Liga(
            &edit, [&edit, campo](const R& r) { edit.SetValor(InteiroParaCY(static_cast<int64_t>(r.*campo))); },
            [&edit, campo](R& r) {
                const int64_t numero = edit.GetValorComoNumero();
                if (numero < static_cast<int64_t>(std::numeric_limits<N>::min()) ||
                    numero > static_cast<int64_t>(std::numeric_limits<N>::max()))
                    return false;
                r.*campo = static_cast<N>(numero);
                return true;
            });
    }

    // yyyymmdd, or yyyymm for a box of months; empty is 0.
    void Data(CCFEditData& edit, uint32_t R::*campo) {
        Liga(
            &edit, [&edit, campo](const R& r) { edit.SetData(r.*campo); },
            [&edit, campo](R& r) {
                r.*campo = edit.GetDataComoNumero();
                return true;
            });
    }

    // A text field; a longer text is cut to the field.
    template <size_t N>
    void Texto(CCFEdit& edit, char (R::*campo)[N]) {
        Liga(
            &edit, [&edit, campo](const R& r) { edit.SetText(VeCampo(r.*campo)); },
            [&edit, campo](R& r) {
                GravaCampo(r.*campo, edit.GetText());
                return true;
            });
    }

    // A look-up box of a register, by the record's position (0 for none). The box must have been started.
    template <class Edit>
    void Posicao(Edit& edit, uint32_t R::*campo) {
        Liga(
            &edit, [&edit, campo](const R& r) { edit.SetPosicao(r.*campo); },
            [&edit, campo](R& r) {
                r.*campo = edit.GetPosicao();
                return true;
            });
    }

    void Carrega(const R& registro) const {
        for (const Vinculo& vinculo : m_vinculos)
            vinculo.carrega(registro);
    }

    // Stops at the first value refused and returns its control; nullptr when every value was stored.
    QWidget* Guarda(R& registro) const {
        for (const Vinculo& vinculo : m_vinculos) {
            if (!vinculo.guarda(registro))
                return vinculo.controle;
        }
        return nullptr;
    }

private:
    struct Vinculo {
        QWidget* controle;
        Carregador carrega;
        Guardador guarda;
    };

    std::vector<Vinculo> m_vinculos;
};
