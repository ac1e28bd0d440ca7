#pragma once

#include <QComboBox>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/access/CFBaseParaRotinas.h"

// A drop-down list whose items each carry the number of what they stand for. One that fills itself from the data does
// so in OnInicializa. Adding the first item selects it.
class CCFComboBox : public QComboBox, public CCFBaseParaRotinas {
public:
    struct Item {
        std::string_view texto;
        uint32_t dado;
    };

    CCFComboBox() { setSizeAdjustPolicy(AdjustToContents); }
    explicit CCFComboBox(std::initializer_list<Item> itens);
    ~CCFComboBox() override { Finaliza(); }

    // Returns the item's index.
    int Adiciona(std::string_view texto, uint32_t dado);
    // Of the first item with that number; -1 without any.
    int GetItemIndex(uint32_t dado) const { return findData(dado); }

    // 0 when nothing is selected.
    uint32_t GetDadoSelecionado() const { return currentData().toUInt(); }
    // False, and nothing is selected, when no item has that number.
    bool SelecionaDado(uint32_t dado);
    std::string GetText() const;
};
