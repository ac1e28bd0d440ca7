/*
 * Shows rows whose texts and colours the model asks the grid for when Qt needs them, and keeps one
 * idea of the selected row across mouse, keyboard and typed search. SetQuantidadeLinhas fills the
 * grid, running OnInitialUpdate first if the columns are not set up yet. Rows count from 1 in the
 * selection methods and from 0 in the model, GetTextoCelula and GetCorTexto. The grid's own
 * changes to the selection are made with m_selecionando set, so that currentChanged and
 * selectionChanged react only to those that come from Qt. The owner is then told through
 * ChamaOnLinhaSelecionada.
 */
#include "ui/framework/grades/CFGrid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTextDocument>

#include "base/text/LimpezaTexto.h"
#include "platform/Clock.h"
#include "platform/Cp1252.h"
#include "ui/framework/dialogo/Layout.h"
#include "ui/framework/dialogo/TextoQt.h"
#include "ui/framework/grades/CFCelulas.h"
#include "ui/framework/util/Espera.h"

namespace {

// A letter typed this long after the previous key starts a new search.
constexpr std::chrono::milliseconds kPausaEntreBuscas{1700};
constexpr int kFolgaDaLinha = 6;

constexpr std::pair<uint32_t, MovimentoGrid> kMovimentos[] = {
    {Tecla::Cima, MovimentoGrid::Acima},         {Tecla::Baixo, MovimentoGrid::Abaixo},
    {Tecla::PageUp, MovimentoGrid::PaginaAcima}, {Tecla::PageDown, MovimentoGrid::PaginaAbaixo},
    {Tecla::Home, MovimentoGrid::Primeira},      {Tecla::End, MovimentoGrid::Ultima},
};

Qt::Alignment GetAlinhamento(const CCFInformacaoColuna& coluna) {
    // Indexed by the column's alignment, so the order must match that enumeration.
    constexpr Qt::AlignmentFlag kHorizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    return kHorizontal[static_cast<int>(coluna.alinhamento)] | Qt::AlignVCenter;
}

// Typed letters and cell texts both pass through here before they are compared, so case and
// accents make no difference to the search.
std::string Dobra(std::string_view texto) {
    return Cp1252::ToUpper(RemoveAcentos(texto));
}

}  // namespace

// Holds only the two counts. Everything else is fetched from the grid at each call, so a change in
// the owner's data needs no copy here.
class CCFGrid::Modelo : public QAbstractTableModel {
public:
    explicit Modelo(CCFGrid& grade) : m_grade(grade) {}

    // The reset also drops the rows, so the columns must be defined before the rows are.
    void DefineColunas() {
        beginResetModel();
        m_colunas = m_grade.GetNumeroColunas();
        m_linhas = 0;
        endResetModel();
    }

    // Not a reset, which would also undo the layout of the columns.
    void DefineLinhas(int linhas) {
        // Old rows are all removed before new ones are inserted, even if the number is the same.
        // The tests for zero matter: Qt does not accept a range that ends before it begins.
        if (m_linhas > 0) {
            beginRemoveRows({}, 0, m_linhas - 1);
            m_linhas = 0;
            endRemoveRows();
        }
        if (linhas > 0) {
            beginInsertRows({}, 0, linhas - 1);
            m_linhas = linhas;
            endInsertRows();
        }
    }

    int rowCount(const QModelIndex& = {}) const override { return m_linhas; }
    int columnCount(const QModelIndex& = {}) const override { return m_colunas; }

    QVariant headerData(int indice, Qt::Orientation orientacao, int papel) const override {
        if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole)
            return ParaQt(m_grade.GetInformacaoColuna(indice).titulo);
        if (orientacao == Qt::Horizontal && papel == Qt::TextAlignmentRole)
            return GetAlinhamento(m_grade.GetInformacaoColuna(indice)).toInt();
        return {};
    }

    QVariant data(const QModelIndex& celula, int papel) const override {
        switch (papel) {
            case Qt::DisplayRole: return GetTexto(celula);
            case Qt::TextAlignmentRole: return GetAlinhamento(m_grade.GetInformacaoColuna(celula.column())).toInt();
            case Qt::ForegroundRole:
                if (const QColor cor = m_grade.GetCorTexto(celula.row()); cor.isValid())
                    return cor;
                return {};
            case Qt::ToolTipRole:
                // The tip appears only where the width the cell asks for exceeds the column's. The
                // text is converted because Qt would take a plain one that looks like markup for
                // rich text.
                if (m_grade.m_usaCellTips &&
                    m_grade.sizeHintForIndex(celula).width() > m_grade.columnWidth(celula.column()))
                    return Qt::convertFromPlainText(GetTexto(celula), Qt::WhiteSpaceNormal);
                return {};
            default: return {};
        }
    }

private:
    QString GetTexto(const QModelIndex& celula) const {
        return ParaQt(m_grade.GetTextoCelula(celula.row(), celula.column()));
    }

    CCFGrid& m_grade;
    int m_linhas = 0;
    int m_colunas = 0;
};

CCFGrid::CCFGrid() : m_modelo(std::make_unique<Modelo>(*this)) {
    setModel(m_modelo.get());
    setSelectionBehavior(SelectRows);
    setEditTriggers(NoEditTriggers);
    // Tab is left to move the focus out of the grid, not from cell to cell.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kFolgaDaLinha);
    QHeaderView* const cabecalho = horizontalHeader();
    cabecalho->setMinimumSectionSize(1);
    cabecalho->setHighlightSections(false);
    cabecalho->setSectionsClickable(false);
    // A width below the column's minimum is refused: the column keeps the width it had.
    connect(cabecalho, &QHeaderView::sectionResized, this, [this](int indice, int anterior, int largura) {
        const int minima = Coluna(indice).larguraMinima;
        // Hiding a column makes Qt report a width of 0, which must pass. With a minimum of 40, a
        // column dragged from 60 to 35 returns to 60, and one that stood at 30 goes to 40. Setting
        // the width raises this signal again, now with an accepted value, and it ends there.
        if (!isColumnHidden(indice) && largura != 0 && largura < minima)
            setColumnWidth(indice, std::max(anterior, minima));
    });
}

// The model and the header are destroyed after this body. A sectionResized emitted by then would
// run the constructor's lambda on a grid that is partly gone.
CCFGrid::~CCFGrid() {
    horizontalHeader()->disconnect(this);
}

void CCFGrid::OnInitialUpdate() {
    // Set before anything else, so that a SetQuantidadeLinhas reached from here does not start the
    // set-up again.
    m_iniciado = true;
    ResetGrid(false);
    m_modelo->DefineColunas();
    setShowGrid(m_mostraLinha);
    setSelectionMode(m_tipoSelecao == CCFSelecaoGrid::UmaLinha       ? SingleSelection
                     : m_tipoSelecao == CCFSelecaoGrid::VariasLinhas ? ExtendedSelection
                                                                     : NoSelection);
    horizontalHeader()->setSectionsMovable(m_podeMoverColunas);
    // Resize modes are set by column index, so this has to follow DefineColunas.
    for (int i = 0; i < GetNumeroColunas(); ++i) {
        const bool fixa = Coluna(i).fixa || !m_podeMudarTamanhoColunas;
        horizontalHeader()->setSectionResizeMode(i, fixa ? QHeaderView::Fixed : QHeaderView::Interactive);
        // The view does not take ownership of a delegate; the grid, given as its parent, deletes
        // it.
        if (Coluna(i).tipo == TipoColuna::Valor)
            setItemDelegateForColumn(i, CriaParaQt<CCFCelulaValor>(this, Coluna(i).casasDecimais));
    }
    // The default layout is applied only when LeRegistry returns false.
    if (!LeRegistry())
        ColocaColunas();
}

int CCFGrid::GetQuantidadeLinhas() const {
    return m_modelo->rowCount();
}

void CCFGrid::SetQuantidadeLinhas(int64_t linhas) {
    if (!m_iniciado)
        OnInitialUpdate();
    // Whatever was selected is forgotten, even if the new rows are the same as the old.
    ResetGrid(true);
    m_modelo->DefineLinhas(static_cast<int>(linhas));
}

void CCFGrid::ResetGrid(bool limparLinhas) {
    const QScopedValueRollback selecionando(m_selecionando, true);
    // Clears the current cell as well as the selection, and does so before the rows go: otherwise
    // Qt would pick a new current cell while removing them.
    selectionModel()->clear();
    m_linhaSelecionada = -1;
    m_digitado.clear();
    if (limparLinhas)
        m_modelo->DefineLinhas(0);
}

void CCFGrid::ApagaSelecaoDeGradePequena() {
    if (GetQuantidadeLinhas() < 2)
        ResetGrid(false);
}

void CCFGrid::changeEvent(QEvent* evento) {
    // Disabling the grid, or a parent of it, empties it. Enabling it does not bring the rows back:
    // SetQuantidadeLinhas must be called again.
    if (evento->type() == QEvent::EnabledChange && !isEnabled())
        ResetGrid(true);
    QTableView::changeEvent(evento);
}

// ---- Selection

std::vector<uint32_t> CCFGrid::GetLinhasSelecionadas() const {
    // A lone row counts as selected even when it is not marked.
    if (GetQuantidadeLinhas() == 1)
        return {1};
    // The set merges ranges and sorts the rows, which the binary search in LinhaEstaSelecionada
    // depends on. Model ranges 4 to 6 and 1 to 1 give 2, 5, 6, 7.
    std::set<uint32_t> linhas;
    for (const QItemSelectionRange& faixa : selectionModel()->selection())
        for (int linha = faixa.top(); linha <= faixa.bottom(); ++linha)
            linhas.insert(linha + 1);
    return {linhas.begin(), linhas.end()};
}

bool CCFGrid::LinhaEstaSelecionada(uint32_t linha) const {
    return std::ranges::binary_search(GetLinhasSelecionadas(), linha);
}

// Marks rows without telling the owner, which is left to the caller. The ends may come in either
// order: 5 and 3 mark model rows 2 to 4. Both rows must exist.
void CCFGrid::MarcaLinhas(int32_t de, int32_t ate, bool somente) {
    if (m_tipoSelecao == CCFSelecaoGrid::Nenhuma)
        return;
    const QScopedValueRollback selecionando(m_selecionando, true);
    const QItemSelection linhas(m_modelo->index(std::min(de, ate) - 1, 0), m_modelo->index(std::max(de, ate) - 1, 0));
    selectionModel()->select(linhas, QItemSelectionModel::Rows |
                                         (somente ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select));
}

// Through the first column on show, so that the grid does not scroll sideways.
void CCFGrid::VaiParaLinha(int32_t linha) {
    const QScopedValueRollback selecionando(m_selecionando, true);
    m_linhaSelecionada = linha;
    const QModelIndex celula = m_modelo->index(linha - 1, std::max(columnAt(0), 0));
    // NoUpdate moves the current cell and leaves the marks as MarcaLinhas set them.
    selectionModel()->setCurrentIndex(celula, QItemSelectionModel::NoUpdate);
    scrollTo(celula);
}

void CCFGrid::SelecionaLinha(uint32_t linha, bool notificar) {
    // A row outside the grid is ignored. The comparison is between unsigned and signed, hence
    // cmp_greater.
    if (m_tipoSelecao == CCFSelecaoGrid::Nenhuma || linha < 1 || std::cmp_greater(linha, GetQuantidadeLinhas()))
        return;
    m_digitado.clear();
    // With several rows allowed, the row is added to those already marked; otherwise it replaces
    // the marked one.
    MarcaLinhas(linha, linha, m_tipoSelecao == CCFSelecaoGrid::UmaLinha);
    VaiParaLinha(linha);
    if (notificar)
        ChamaOnLinhaSelecionada(GetIDLinha(linha), true);
}

// The owner is not told, and m_linhaSelecionada stays, so the arrow keys still start from where
// they were.
void CCFGrid::RemoveSelecaoLinha(uint32_t linha) {
    const QScopedValueRollback selecionando(m_selecionando, true);
    selectionModel()->select(m_modelo->index(linha - 1, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
}

void CCFGrid::ChamaOnLinhaSelecionada(int32_t id, bool selecionada) {
    if (m_tipoSelecao != CCFSelecaoGrid::VariasLinhas)
        return OnLinhaSelecionada(id);
    std::vector<uint32_t> linhas = GetLinhasSelecionadas();
    // In a grid of one row, GetLinhasSelecionadas returns that row even just after it was
    // deselected, so it is taken out here.
    if (!selecionada)
        std::erase_if(linhas, [&](uint32_t linha) { return GetIDLinha(linha) == id; });
    OnLinhaSelecionada(id, selecionada, linhas);
}

void CCFGrid::MoveLinhaSelecionada(MovimentoGrid movimento, bool estender) {
    const int32_t ultima = GetQuantidadeLinhas();
    if (ultima == 0)
        return;
    // At least 1, for a viewport lower than a row. With 200 pixels and rows of 22, a page is 9
    // rows.
    const int32_t pagina = std::max(viewport()->height() / verticalHeader()->defaultSectionSize(), 1);
    const std::map<MovimentoGrid, int32_t> passos = {
        {MovimentoGrid::Acima, -1},
        {MovimentoGrid::Abaixo, 1},
        {MovimentoGrid::PaginaAcima, -pagina},
        {MovimentoGrid::PaginaAbaixo, pagina},
        {MovimentoGrid::Primeira, -ultima},
        {MovimentoGrid::Ultima, ultima},
    };
    // With no row selected the start is 0, so Down gives row 1. From row 8 of 10, a page of 4 asks
    // for 12 and is held at 10.
    const int32_t origem = std::max(m_linhaSelecionada, 0);
    const int32_t destino = std::clamp(origem + passos.at(movimento), 1, ultima);
    // At either end nothing moves and the owner is not called again. Up with no row selected would
    // be raised to row 1, so it is refused separately.
    if (destino == origem || (origem == 0 && movimento == MovimentoGrid::Acima))
        return;
    m_digitado.clear();
    // Extending adds the rows from the start to the destination and unmarks none.
    MarcaLinhas(estender ? std::max(origem, 1) : destino, destino, !estender);
    VaiParaLinha(destino);
    ChamaOnLinhaSelecionada(GetIDLinha(destino), true);
}

// ---- Mouse

void CCFGrid::currentChanged(const QModelIndex& atual, const QModelIndex& anterior) {
    QTableView::currentChanged(atual, anterior);
    // A move to another column of the same row is no change of row.
    if (m_selecionando || !atual.isValid() || atual.row() + 1 == m_linhaSelecionada)
        return;
    m_linhaSelecionada = atual.row() + 1;
    m_digitado.clear();
    // Where several rows may be selected, only the row is remembered here; selectionChanged tells
    // the owner once the marks are in place. In the other modes selectionCommand keeps Qt from
    // marking, so it is done here.
    if (m_tipoSelecao != CCFSelecaoGrid::VariasLinhas) {
        MarcaLinhas(m_linhaSelecionada, m_linhaSelecionada, true);
        ChamaOnLinhaSelecionada(GetIDLinha(m_linhaSelecionada), true);
    }
}

void CCFGrid::selectionChanged(const QItemSelection& marcadas, const QItemSelection& desmarcadas) {
    QTableView::selectionChanged(marcadas, desmarcadas);
    if (m_selecionando || m_tipoSelecao != CCFSelecaoGrid::VariasLinhas || !currentIndex().isValid())
        return;
    const int32_t linha = currentIndex().row() + 1;
    const bool selecionada = selectionModel()->isSelected(currentIndex());
    // When Ctrl+click unmarks a row there is no starting row left: the arrows begin at the top
    // again, and letters find nothing until a row is selected.
    m_linhaSelecionada = selecionada ? linha : -1;
    ChamaOnLinhaSelecionada(GetIDLinha(linha), selecionada);
}

// With one row at a time, Qt would let Ctrl or a click below the rows leave none selected.
QItemSelectionModel::SelectionFlags CCFGrid::selectionCommand(const QModelIndex& celula, const QEvent* evento) const {
    if (m_tipoSelecao == CCFSelecaoGrid::VariasLinhas && celula.isValid())
        return QTableView::selectionCommand(celula, evento);
    return QItemSelectionModel::NoUpdate;
}

void CCFGrid::mouseMoveEvent(QMouseEvent* evento) {
    // Dragging with a button down is swallowed unless the grid selects by dragging; plain hovering
    // still reaches Qt.
    if (m_selecionaAoArrastar || evento->buttons() == Qt::NoButton)
        QTableView::mouseMoveEvent(evento);
}

// The middle button picks out one row without telling the owner; a click below the rows is refused.
void CCFGrid::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::MiddleButton)
        return QTableView::mousePressEvent(evento);
    const QModelIndex celula = indexAt(evento->position().toPoint());
    if (!celula.isValid() || m_tipoSelecao == CCFSelecaoGrid::Nenhuma)
        return;
    m_digitado.clear();
    MarcaLinhas(celula.row() + 1, celula.row() + 1, true);
    VaiParaLinha(celula.row() + 1);
}

// Qt would make the first cell current without selecting it.
void CCFGrid::focusInEvent(QFocusEvent* evento) {
    QAbstractScrollArea::focusInEvent(evento);
    // The item view's own handler, skipped above, would have done this repaint.
    viewport()->update();
}

// ---- Keyboard

// Before the dialog, which would take the page keys for a move of the focus. With Ctrl they are still its, to turn
// pages, unless Ctrl extends the selection here.
bool CCFGrid::PreTrataTecla(const MensagemTecla& mensagem) {
    const bool varias = m_tipoSelecao == CCFSelecaoGrid::VariasLinhas;
    const ClasseTecla classe = ClassificaTecla(mensagem);
    if (!varias && (classe == ClasseTecla::ProximaPasta || classe == ClasseTecla::PastaAnterior))
        return false;
    for (const auto& [tecla, movimento] : kMovimentos) {
        if (tecla == mensagem.tecla) {
            MoveLinhaSelecionada(movimento, varias && (mensagem.Shift() || mensagem.Ctrl()));
            return true;
        }
    }
    // Consumed without effect. Left and Right would otherwise move Qt's current cell between
    // columns.
    return mensagem.tecla == Tecla::Esquerda || mensagem.tecla == Tecla::Direita || mensagem.tecla == Tecla::Delete;
}

void CCFGrid::keyPressEvent(QKeyEvent* evento) {
    const std::string texto = DeQt(evento->text());
    // Cut only copies; no row is removed.
    if (evento->matches(QKeySequence::Copy) || evento->matches(QKeySequence::Cut))
        CopiaLinhasSelecionadas();
    else if (evento->key() == Qt::Key_Backspace)
        OnGridChar('\b');
    else if (texto.size() == 1 && evento->text()[0].isPrint() && !(evento->modifiers() & Qt::AltModifier))
        OnGridChar(texto[0]);
    else
        evento->ignore();
}

void CCFGrid::OnGridChar(char caractere) {
    const std::chrono::milliseconds agora = platform::Uptime();
    // The time is renewed by each key, Backspace included, so the pause is measured from the last
    // one and not from the start of the word.
    if (agora - std::exchange(m_ultimaDigitacao, agora) >= kPausaEntreBuscas)
        m_digitado.clear();
    if (caractere == '\b') {
        if (!m_digitado.empty())
            m_digitado.pop_back();
        return;
    }
    // The search starts from the selected row, so without one there is nothing to do.
    if (m_linhaSelecionada < 1)
        return;
    const std::string digitado = m_digitado;
    const std::string letra = Dobra({&caractere, 1});
    // The same letter again steps to the next row that begins with it: A, A goes through the rows
    // in A and does not look for AA.
    if (digitado == letra && BuscaDigitacaoNaGrid(m_linhaSelecionada + 1, letra))
        return;
    // A first letter searches from the row below. Further letters start at the current row, which
    // may still match: after B finds BARCO, A stays on it. If nothing matches, m_digitado keeps
    // its old text and the new letter is dropped.
    BuscaDigitacaoNaGrid(m_linhaSelecionada + digitado.empty(), digitado + letra);
}

bool CCFGrid::BuscaDigitacaoNaGrid(int32_t inicio, const std::string& texto) {
    const CCFCursorEspera espera;
    // The column shown first, which changes when the user moves columns.
    const int coluna = horizontalHeader()->logicalIndex(0);
    const int32_t linhas = GetQuantidadeLinhas();
    for (int32_t passo = 0; passo < linhas; ++passo) {
        // Wraps past the last row and tries each row once. With 5 rows and a start of 6, the first
        // one tried is row 1.
        const int32_t linha = (inicio - 1 + passo) % linhas + 1;
        if (Dobra(GetTextoCelula(linha - 1, coluna)).starts_with(texto)) {
            MarcaLinhas(linha, linha, true);
            VaiParaLinha(linha);
            m_digitado = texto;
            ChamaOnLinhaSelecionada(GetIDLinha(linha), true);
            return true;
        }
    }
    return false;
}

// Copies the rows in grid order, with the columns as shown and hidden ones left out, split by
// tabs. With no row selected the clipboard keeps what it had.
void CCFGrid::CopiaLinhasSelecionadas() {
    QString copia;
    for (const uint32_t linha : GetLinhasSelecionadas()) {
        QStringList celulas;
        for (int posicao = 0; posicao < GetNumeroColunas(); ++posicao)
            if (const int coluna = horizontalHeader()->logicalIndex(posicao); !isColumnHidden(coluna))
                celulas << ParaQt(GetTextoCelula(linha - 1, coluna));
        copia += celulas.join(u'\t') + u'\n';
    }
    if (!copia.isEmpty())
        QGuiApplication::clipboard()->setText(copia);
}
