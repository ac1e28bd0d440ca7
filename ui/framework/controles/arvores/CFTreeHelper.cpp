/*
 * Adds items to a tree by their text, and builds a calendar out of such items. IncluiDatas adds
 * its root, years, months and days through InsertItem, so a given map gets them all.
 */
#include "ui/framework/controles/arvores/CFTreeHelper.h"

#include "base/dates/CFDataEx.h"
#include "base/text/Formata.h"
#include "ui/framework/dialogo/Layout.h"
#include "ui/framework/dialogo/TextoQt.h"

QTreeWidgetItem* CCFTreeHelper::InsertItem(QTreeWidget& arvore, MapaItensArvore* mapa, std::string_view texto,
                                           QTreeWidgetItem* pai, const QIcon& icone, QTreeWidgetItem* anterior) {
    auto* item = CriaParaQt<QTreeWidgetItem>(QStringList(ParaQt(texto)));
    if (!icone.isNull())
        item->setIcon(0, icone);
    if (!pai)
        pai = arvore.invisibleRootItem();
    // An `anterior` that is not a child of `pai` has index -1, so the new item becomes the first.
    pai->insertChild(anterior ? pai->indexOfChild(anterior) + 1 : pai->childCount(), item);
    if (mapa)
        (*mapa)[std::string(texto)] = item;
    return item;
}

QTreeWidgetItem* CCFTreeHelper::IncluiDatas(QTreeWidget& arvore, MapaItensArvore* mapa, std::string_view raiz,
                                            bool comDias, uint32_t inicio, uint32_t fim, bool comAnos) {
    QTreeWidgetItem* const itemRaiz = InsertItem(arvore, mapa, raiz);
    QTreeWidgetItem* itemAno = itemRaiz;
    for (CCFDataEx mes(inicio); mes.GetDia() != 0 && mes.EhDataValida() && mes.GetData() <= fim; mes.SomaMeses(1)) {
        // The first month opens a year, and so does each January: 11/23 to 02/24 gives 2023 and
        // 2024. Without years the months stay under the root.
        if (comAnos && (itemAno == itemRaiz || mes.GetMes() == 1))
            itemAno = InsertItem(arvore, mapa, Formata("%04i", mes.GetAno()), itemRaiz);
        QTreeWidgetItem* const itemMes =
            InsertItem(arvore, mapa, Formata("%02i/%02i", mes.GetMes(), mes.GetAno() % 100), itemAno);
        // Counting up runs past the month's last day into an invalid date, which ends the loop;
        // `fim` does not cut the days.
        for (CCFDataEx dia = mes; comDias && dia.EhDataValida(); dia.SetData(dia.GetData() + 1))
            InsertItem(arvore, mapa, dia.GetDataAnoCurto("/"), itemMes);
    }
    return itemRaiz;
}
