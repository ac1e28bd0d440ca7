#pragma once

#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>

class QBoxLayout;
class QLayout;

// A screen is described by nesting these, and the description is handed to CCFDialog::Monta or to MontaEm:
//
//   Monta(Coluna({Formulario({{"&Nome:", Controle(m_nome, "nome")}, {"&Data:", Fixo(Controle(m_data, "data"))}}),
//                 Estica(Controle(m_grade, "grade")),
//                 BotoesOkCancelar()}));
//
// The controls are members of the screen, constructed without a parent. The keyboard visits them in the order in which
// they are written. Each item must be placed exactly once, and its place then owns whatever was made for it.
struct ItemLayout {
    QWidget* controle = nullptr;
    QLayout* layout = nullptr;  // with neither, it is empty room
    int peso = 0;               // its share of the spare room in a column or a row
};

using ItensLayout = std::initializer_list<ItemLayout>;

// For what Qt is to own: a QObject with a parent, or about to be given one.
template <class T, class... Argumentos>
T* CriaParaQt(Argumentos&&... argumentos) {
    return std::make_unique<T>(std::forward<Argumentos>(argumentos)...).release();
}

// The name is the control's objectName. The number is its entry in the context-help map.
ItemLayout Controle(QWidget& controle, std::string_view nome, uint32_t idAjuda = 0);
ItemLayout Rotulo(std::string_view texto);
// A label that wraps.
ItemLayout Paragrafo(std::string_view texto);
ItemLayout Botao(std::string_view legenda, std::string_view nome, std::function<void()> comando);
ItemLayout Espaco();

ItemLayout Coluna(ItensLayout itens);
ItemLayout Linha(ItensLayout itens);
ItemLayout Grupo(std::string_view titulo, ItemLayout conteudo);

// The label's mnemonic leads to the first control of its field.
struct CampoFormulario {
    std::string_view rotulo;
    ItemLayout campo;
};
ItemLayout Formulario(std::initializer_list<CampoFormulario> campos);
// The same for one field inside a row.
ItemLayout Rotulado(std::string_view rotulo, ItemLayout campo);

// It takes the spare room.
ItemLayout Estica(ItemLayout item, int peso = 1);
// It keeps its own width, at the left of its place.
ItemLayout Fixo(ItemLayout item);
// A control as wide as so many digits, for a field of a known length.
ItemLayout Largura(ItemLayout item, int digitos);

// For a container that is no dialog. It gets no margins.
void MontaEm(QWidget& recipiente, ItemLayout conteudo);
