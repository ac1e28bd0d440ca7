#pragma once

#include <QTreeWidget>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// Items by their text; of two with one text, the later. It must not outlive them.
using MapaItensArvore = std::map<std::string, QTreeWidgetItem*, std::less<>>;

// Fills any tree, which owns the items. `mapa` may be null.
class CCFTreeHelper {
public:
    // Under `pai`, or at the top; after `anterior`, or last.
    static QTreeWidgetItem* InsertItem(QTreeWidget& arvore, MapaItensArvore* mapa, std::string_view texto,
                                       QTreeWidgetItem* pai = nullptr, const QIcon& icone = {},
                                       QTreeWidgetItem* anterior = nullptr);

    // A calendar of months (mm/yy) under a new root, which is returned; with years above them and days (dd/mm/yy) below
    // when asked. The days begin at `inicio`, and run to the end of the last month.
    static QTreeWidgetItem* IncluiDatas(QTreeWidget& arvore, MapaItensArvore* mapa, std::string_view raiz, bool comDias,
                                        uint32_t inicio, uint32_t fim, bool comAnos);
};
