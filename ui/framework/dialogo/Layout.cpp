/*
 * Builds a dialog's layout from nested calls. Each function returns an ItemLayout, a small value
 * that carries a widget, a layout or just a weight, and the enclosing call places it in a box or a
 * form. Qt makes the widgets children of the group box or container on which the finished layout
 * is set, so an item belongs in one place only.
 */
#include "ui/framework/dialogo/Layout.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "ui/framework/dialogo/TextoQt.h"
#include "ui/framework/sistema/AjudaContexto.h"

namespace {

// Room for a field's frame, its caret and the arrow of a combo box.
constexpr int kDigitosDeFolga = 2;

QBoxLayout* CriaCaixa(QBoxLayout::Direction direcao, ItensLayout itens) {
    auto* caixa = CriaParaQt<QBoxLayout>(direcao);
    for (const ItemLayout& item : itens) {
        if (item.controle)
            caixa->addWidget(item.controle, item.peso);
        else if (item.layout)
            caixa->addLayout(item.layout, item.peso);
        else
            caixa->addStretch(item.peso);
    }
    return caixa;
}

// Searches depth first, in layout order. A widget that takes Tab is the answer itself; another one
// is searched through its own layout, and a stretch, which has neither widget nor layout, yields
// null and is passed over.
QWidget* GetPrimeiroCampo(QWidget* controle, QLayout* layout) {
    if (controle && (controle->focusPolicy() & Qt::TabFocus))
        return controle;
    if (controle)
        layout = controle->layout();
    for (int i = 0; layout && i < layout->count(); ++i)
        if (QWidget* campo = GetPrimeiroCampo(layout->itemAt(i)->widget(), layout->itemAt(i)->layout()))
            return campo;
    return nullptr;
}

QLabel* CriaRotulo(std::string_view texto, const ItemLayout& campo = {}) {
    auto* rotulo = CriaParaQt<QLabel>(ParaQt(texto));
    rotulo->setTextFormat(Qt::PlainText);
    // Without a buddy Qt would show the ampersand.
    if (campo.controle || campo.layout) {
        QWidget* const primeiro = GetPrimeiroCampo(campo.controle, campo.layout);
        // With no field to point at, the label is its own buddy. GetNomeCampo finds labels by
        // their buddy, so of two fields in one labelled row only the first gets the label's name.
        rotulo->setBuddy(primeiro ? primeiro : rotulo);
    }
    return rotulo;
}

}  // namespace

ItemLayout Controle(QWidget& controle, std::string_view nome, uint32_t idAjuda) {
    controle.setObjectName(ParaQt(nome));
    if (idAjuda != 0)
        SetIdAjuda(controle, idAjuda);
    return {.controle = &controle};
}

ItemLayout Rotulo(std::string_view texto) {
    return {.controle = CriaRotulo(texto)};
}

ItemLayout Paragrafo(std::string_view texto) {
    QLabel* const rotulo = CriaRotulo(texto);
    rotulo->setWordWrap(true);
    return {.controle = rotulo};
}

ItemLayout Botao(std::string_view legenda, std::string_view nome, std::function<void()> comando) {
    auto* botao = CriaParaQt<QPushButton>(ParaQt(legenda));
    // The button is also the context of the connection, so the command can't run once the button
    // is gone.
    QObject::connect(botao, &QPushButton::clicked, botao, std::move(comando));
    return Controle(*botao, nome);
}

ItemLayout Espaco() {
    return {.peso = 1};
}

ItemLayout Coluna(ItensLayout itens) {
    return {.layout = CriaCaixa(QBoxLayout::TopToBottom, itens)};
}

ItemLayout Linha(ItensLayout itens) {
    return {.layout = CriaCaixa(QBoxLayout::LeftToRight, itens)};
}

ItemLayout Grupo(std::string_view titulo, ItemLayout conteudo) {
    auto* grupo = CriaParaQt<QGroupBox>(ParaQt(titulo));
    grupo->setLayout(Coluna({conteudo}).layout);
    return {.controle = grupo};
}

ItemLayout Formulario(std::initializer_list<CampoFormulario> campos) {
    auto* formulario = CriaParaQt<QFormLayout>();
    formulario->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (const auto& [rotulo, campo] : campos) {
        if (campo.controle)
            formulario->addRow(CriaRotulo(rotulo, campo), campo.controle);
        else
            formulario->addRow(CriaRotulo(rotulo, campo), campo.layout);
    }
    return {.layout = formulario};
}

ItemLayout Rotulado(std::string_view rotulo, ItemLayout campo) {
    return Linha({{.controle = CriaRotulo(rotulo, campo)}, campo});
}

ItemLayout Estica(ItemLayout item, int peso) {
    // The weight counts in the box that takes the item directly: around Rotulado it stretches the
    // whole row, on the field passed to Rotulado only the field within the row. Formulario doesn't
    // use it.
    item.peso = peso;
    return item;
}

ItemLayout Fixo(ItemLayout item) {
    return Linha({item, Espaco()});
}

ItemLayout Largura(ItemLayout item, int digitos) {
    // Needs an item with a widget, not a layout. With a "0" 7 pixels wide, 8 digits give 7 * (8 +
    // 2) = 70 pixels. The font is measured now, so a later change of font leaves the width as it
    // is.
    item.controle->setFixedWidth(item.controle->fontMetrics().horizontalAdvance(u'0') * (digitos + kDigitosDeFolga));
    return item;
}

void MontaEm(QWidget& recipiente, ItemLayout conteudo) {
    // Qt doesn't replace a layout that a widget already has, so a container is filled once. The
    // column accepts a widget or a layout as content alike.
    recipiente.setLayout(Coluna({conteudo}).layout);
    recipiente.layout()->setContentsMargins(0, 0, 0, 0);
}
