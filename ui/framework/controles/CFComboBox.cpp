/*
 * Stores each item's number as Qt item data beside its text, so that selection and lookup work by
 * number and not by position.
 */
#include "ui/framework/controles/CFComboBox.h"

#include "ui/framework/dialogo/TextoQt.h"

CCFComboBox::CCFComboBox(std::initializer_list<Item> itens) : CCFComboBox() {
    for (const auto& [texto, dado] : itens)
        Adiciona(texto, dado);
}

int CCFComboBox::Adiciona(std::string_view texto, uint32_t dado) {
    addItem(ParaQt(texto), dado);
    return count() - 1;
}

bool CCFComboBox::SelecionaDado(uint32_t dado) {
    // An unknown number gives index -1, which clears the selection.
    setCurrentIndex(GetItemIndex(dado));
    return currentIndex() >= 0;
}

std::string CCFComboBox::GetText() const {
    return DeQt(currentText());
}
