/*
 * Finds, places, saves and restores the columns of a grid. Both ColocaColunas, with the described
 * order, and LeRegistry, with the saved one, arrange the header through ColocaColuna. LeRegistry
 * checks a whole layout before it moves anything, so when it answers false the columns are as they
 * were and the described order can still be applied. GravaRegistry reads the live header, so what
 * it stores is where the user has left things.
 */
#include <QHeaderView>
#include <QMenu>
#include <cstdio>

#include "base/settings/Registro.h"
#include "ui/framework/dialogo/TextoQt.h"
#include "ui/framework/grades/CFGrid.h"

namespace {

constexpr std::string_view kChaveQuantidade = "Quantidade Colunas";
constexpr int kMaiorLargura = 10'000;

std::string GetChaveColuna(int indice) {
    return "Coluna " + std::to_string(indice);
}

}  // namespace

int CCFGrid::GetIndiceColuna(std::string_view titulo) const {
    const auto achada = std::ranges::find(m_colunas, titulo, &CCFInformacaoColuna::titulo);
    return achada == m_colunas.end() ? -1 : static_cast<int>(achada - m_colunas.begin());
}

int CCFGrid::GetPosNaGrid(std::string_view titulo) const {
    return horizontalHeader()->visualIndex(GetIndiceColuna(titulo));
}

// Width 0 is the column's own, which is widened to its title: the desktop chooses the font.
void CCFGrid::ColocaColuna(int indice, int posicao, int largura) {
    const CCFInformacaoColuna& coluna = Coluna(indice);
    QHeaderView* const cabecalho = horizontalHeader();
    cabecalho->moveSection(cabecalho->visualIndex(indice), posicao);
    // Shown before it is measured: a hidden section has a size hint of 0, and its title would then
    // not count in the widening below.
    setColumnHidden(indice, false);
    if (largura == 0)
        largura = coluna.titulo.empty() ? coluna.largura : std::max(coluna.largura, cabecalho->sectionSizeHint(indice));
    setColumnWidth(indice, largura);
    setColumnHidden(indice, !coluna.visivel || coluna.oculta);
}

void CCFGrid::ColocaColunas() {
    for (int i = 0; i < GetNumeroColunas(); ++i)
        ColocaColuna(i, i, 0);
}

bool CCFGrid::LeRegistry() {
    const int quantidade = GetNumeroColunas();
    if (m_gridID.empty() || LePerfil(m_gridID, kChaveQuantidade) != std::to_string(quantidade))
        return false;
    struct Gravada {
        int indice;
        int largura;
    };
    std::map<int, Gravada> porPosicao;
    for (int i = 0; i < quantidade; ++i) {
        int posicao = 0;
        int largura = 0;
        // Nine digits always fit an int. "2, 120" gives position 2 and width 120; a second column
        // that also claims position 2 makes try_emplace fail, and the whole layout is refused.
        if (std::sscanf(LePerfil(m_gridID, GetChaveColuna(i)).c_str(), "%9d,%9d", &posicao, &largura) != 2 ||
            posicao < 0 || posicao >= quantidade || largura < 0 || largura > kMaiorLargura ||
            !porPosicao.try_emplace(posicao, Gravada{i, largura}).second)
            return false;
    }
    // The ascending order matters: a section moved back to position p shifts only those from p on,
    // so the columns already placed stay put.
    for (const auto& [posicao, gravada] : porPosicao)
        ColocaColuna(gravada.indice, posicao, gravada.largura);
    return true;
}

void CCFGrid::GravaRegistry() const {
    if (m_gridID.empty() || !m_iniciado)
        return;
    const auto grava = [this](std::string_view chave, const std::string& valor) {
        if (LePerfil(m_gridID, chave) != valor)
            GravaPerfil(m_gridID, chave, valor);
    };
    // A hidden column reports width 0, which ColocaColuna later reads as the column's own width.
    // Which columns were hidden is not stored.
    for (int i = 0; i < GetNumeroColunas(); ++i)
        grava(GetChaveColuna(i),
              std::to_string(horizontalHeader()->visualIndex(i)) + ", " + std::to_string(columnWidth(i)));
    grava(kChaveQuantidade, std::to_string(GetNumeroColunas()));
}

QMenu* CCFGrid::CriaMenuConfiguracao(QMenu& menu, std::string_view texto, int posicao) {
    QMenu* const lista = menu.addMenu(ParaQt(texto.empty() ? "&Configurar Lista" : texto));
    // addMenu has put it at the end; this moves it before the action at posicao. For -1, or a
    // position past the end, value gives null and it stays last.
    menu.insertMenu(menu.actions().value(posicao), lista);
    connect(this, &QObject::destroyed, lista, &QObject::deleteLater);

    std::vector<int> oferecidas;
    for (int i = 0; i < GetNumeroColunas(); ++i) {
        if (Coluna(i).oculta || Coluna(i).fixa)
            continue;
        oferecidas.push_back(i);
        QAction* const item = lista->addAction(ParaQt(Coluna(i).titulo));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, i] { setColumnHidden(i, !isColumnHidden(i)); });
        // Read again at each opening, since Exibir Tudo also changes what is hidden.
        connect(lista, &QMenu::aboutToShow, this, [this, i, item] { item->setChecked(!isColumnHidden(i)); });
    }
    lista->addSeparator();
    connect(lista->addAction(ParaQt("Exibir Tudo")), &QAction::triggered, this, [this, oferecidas] {
        for (const int i : oferecidas)
            showColumn(i);
    });
    return lista;
}
