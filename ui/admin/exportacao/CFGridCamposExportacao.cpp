/*
 * Maps the grid's flat rows onto sections, each a header row followed by its fields, and edits
 * those fields. GetLocalizacaoRegistro turns a row position into a section and field index;
 * drawing, editing and moving all rest on it, and GetQtdTotal must count rows the same way. The
 * derived grids supply the sections, the rule that assigns a field to one, the names and the
 * widths. Edits of a single field change m_sessoes first and then call Recarrega, which sets the
 * row count again and restores the scroll position.
 */
#include "ui/admin/exportacao/CFGridCamposExportacao.h"

#include <QScrollBar>
#include <QStyledItemDelegate>
#include <functional>
#include <stdexcept>

#include "rules/configuracao/CFTrataDadosExportacao.h"
#include "ui/framework/dialogo/Layout.h"

namespace {

// These are the indexes in the order in which OnInitialUpdate builds the columns, so a new column
// needs its value here and a higher kColunas.
enum Coluna : unsigned { Campo = 0, Tamanho = 1 };
constexpr int kColunas = 2;
constexpr int kLarguraMinima = 10;

// Both variants share one saved column layout.
constexpr std::string_view kGridID = "GridCamposExportacaoBase";

// The sections' header rows are in bold.
class CCFCelulaSessao : public QStyledItemDelegate {
public:
    CCFCelulaSessao(QObject* pai, std::function<bool(int)> ehCabecalho)
        : QStyledItemDelegate(pai), m_ehCabecalho(std::move(ehCabecalho)) {}

protected:
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& celula) const override {
        // The base call comes first because it fills the option from the model and could replace
        // the font.
        QStyledItemDelegate::initStyleOption(opcao, celula);
        if (m_ehCabecalho(celula.row()))
            opcao->font.setBold(true);
    }

private:
    std::function<bool(int)> m_ehCabecalho;
};

}  // namespace

CCFGridCamposExportacaoBase::CCFGridCamposExportacaoBase() {
    // The test asks for the row's place at each drawing, so the bold follows headers that shift as
    // fields come and go.
    setItemDelegate(CriaParaQt<CCFCelulaSessao>(this, [this](int linha) {
        int sessao = 0, campo = 0;
        return GetLocalizacaoRegistro(linha, sessao, campo) && campo < 0;
    }));
}

void CCFGridCamposExportacaoBase::OnInitialUpdate() {
    SetGridID(kGridID);
    SetTipoSelecao(CCFSelecaoGrid::UmaLinha);
    SetMostraLinha(false);
    SetPodeMoverColunas(true);
    SetPodeMudarTamanhoColunas(true);
    std::vector<CCFInformacaoColuna> colunas;
    for (unsigned coluna = 0; coluna < kColunas; ++coluna)
        colunas.push_back(GetInformacaoColuna(coluna));
    SetColunas(std::move(colunas));
    m_inicializado = true;
    CCFGridConsulta::OnInitialUpdate();
    // The sections must exist before the rows are counted, as each brings a header row: an empty
    // coupon layout already has 3 rows.
    AdicionaSessoes();
    SetQuantidadeLinhas(GetQtdTotal());
    AtualizaColunas();
}

CCFInformacaoColuna CCFGridCamposExportacaoBase::GetInformacaoColuna(unsigned coluna) {
    CCFInformacaoColuna info;
    if (coluna == Campo)
        info = {.titulo = "Campo", .alinhamento = AlinhamentoColuna::Esquerda, .tipo = TipoColuna::Texto};
    else
        info = {.titulo = "Tamanho", .alinhamento = AlinhamentoColuna::Direita, .tipo = TipoColuna::Numero};
    info.largura = GetTamanhoInicial(coluna);
    info.larguraMinima = kLarguraMinima;
    return info;
}

void CCFGridCamposExportacaoBase::SetMostrarColunaTamanho(bool mostrar) {
    m_colunaTamanhoOculta = !mostrar;
    if (m_inicializado)
        AtualizaColunas();
}

void CCFGridCamposExportacaoBase::AtualizaColunas() {
    // A column keeps its index wherever the user dragged it.
    if (isColumnHidden(Tamanho) != m_colunaTamanhoOculta)
        setColumnHidden(Tamanho, m_colunaTamanhoOculta);
}

int CCFGridCamposExportacaoBase::AdicionaSessao(std::string nome) {
    m_sessoes.emplace_back(std::move(nome));
    return static_cast<int>(m_sessoes.size()) - 1;
}

// Walks the sections with `inicio` at each one's header row. With sections of 2 and 3 fields, row
// 4 is past the first (4 < 0 + 2 + 1 fails), `inicio` becomes 3, and 4 < 3 + 3 + 1 gives section
// 1, field 4 - 3 - 1 = 0. Row 3 gives field -1, the header. On false the outputs are left as they
// were.
bool CCFGridCamposExportacaoBase::GetLocalizacaoRegistro(int32_t linha, int& sessao, int& campo) const {
    if (linha < 0)
        return false;
    int32_t inicio = 0;
    for (size_t s = 0; s < m_sessoes.size(); ++s) {
        const auto quantidade = static_cast<int32_t>(m_sessoes[s].GetCampos().size());
        if (linha < inicio + quantidade + 1) {
            sessao = static_cast<int>(s);
            campo = linha - inicio - 1;
            return true;
        }
        inicio += quantidade + 1;
    }
    return false;
}

int CCFGridCamposExportacaoBase::GetQtdTotal() const {
    // Starts with one header row for each section: 2 and 3 fields make 2 + 5 = 7 rows, positions 0
    // to 6.
    int total = static_cast<int>(m_sessoes.size());
    for (const CDadosSessao& sessao : m_sessoes)
        total += static_cast<int>(sessao.GetCampos().size());
    return total;
}

std::string CCFGridCamposExportacaoBase::GetTextoCelula(int32_t registro, int coluna) {
    int sessao = 0, campo = 0;
    if (!GetLocalizacaoRegistro(registro, sessao, campo))
        return {};
    if (campo < 0)
        return coluna == Campo ? m_sessoes[sessao].GetNome() : std::string();
    const CCFDadosExportacaoCampo& dados = m_sessoes[sessao].GetCampos()[campo];
    return coluna == Campo ? GetNomeCampo(dados.GetCampo()) : std::to_string(dados.GetTamanho());
}

int CCFGridCamposExportacaoBase::SessaoExistente(int sessao) const {
    // The derived grids' section numbers start at 0 and keep their values after Limpar, so a
    // number alone does not prove that its section exists. This check keeps SetDados and
    // AdicionaCampo from indexing an empty m_sessoes.
    if (sessao < 0 || sessao >= static_cast<int>(m_sessoes.size()))
        throw std::invalid_argument("o campo não pertence a nenhuma seção da grade");
    return sessao;
}

void CCFGridCamposExportacaoBase::RemoveTodosCampos() {
    for (CDadosSessao& sessao : m_sessoes)
        sessao.GetCampos().clear();
}

void CCFGridCamposExportacaoBase::SetDados(const CCFArray<CCFDadosExportacaoCampo>* campos) {
    RemoveTodosCampos();
    // A null list only empties the sections.
    for (int i = 0; campos && i < campos->GetSize(); ++i)
        m_sessoes[SessaoExistente(GetSessaoCampo(campos->GetAt(i).GetCampo()))].GetCampos().push_back(campos->GetAt(i));
}

void CCFGridCamposExportacaoBase::GetDados(CCFArray<CCFDadosExportacaoCampo>* campos) const {
    campos->RemoveAll();
    for (const CDadosSessao& sessao : m_sessoes)
        for (const CCFDadosExportacaoCampo& campo : sessao.GetCampos())
            campos->Add(campo);
}

bool CCFGridCamposExportacaoBase::GetCampo(int32_t linha, CCFDadosExportacaoCampo* campo) const {
    int s = 0, c = 0;
    if (!GetLocalizacaoRegistro(linha, s, c) || c < 0)
        return false;
    *campo = m_sessoes[s].GetCampos()[c];
    return true;
}

void CCFGridCamposExportacaoBase::AdicionaCampo(const CCFDadosExportacaoCampo& campo) {
    const int sessao = GetSessaoCampo(campo.GetCampo());
    // Tested before SessaoExistente, which would throw for -1 as it does in SetDados.
    if (sessao < 0)
        return;
    m_sessoes[SessaoExistente(sessao)].GetCampos().push_back(campo);
    Recarrega();
}

void CCFGridCamposExportacaoBase::ModificaCampo(int32_t linha, const CCFDadosExportacaoCampo* campo) {
    int s = 0, c = 0;
    if (!GetLocalizacaoRegistro(linha, s, c))
        return;
    if (c < 0 || !campo)
        throw std::invalid_argument("a linha não é de um campo");
    m_sessoes[s].GetCampos()[c] = *campo;
    Recarrega();
}

bool CCFGridCamposExportacaoBase::RemoveCampo(int32_t linha, CCFDadosExportacaoCampo* campo) {
    int s = 0, c = 0;
    if (!GetLocalizacaoRegistro(linha, s, c) || c < 0)
        return false;
    auto& campos = m_sessoes[s].GetCampos();
    // Copied out before the erase, which moves the later fields into this place.
    if (campo)
        *campo = campos[c];
    campos.erase(campos.begin() + c);
    Recarrega();
    return true;
}

void CCFGridCamposExportacaoBase::MoverLinhaSelecionada(int operacao) {
    const int32_t selecionada = GetLinhaSelecionada();
    int s = 0, f = 0;
    // The selected row counts from 1, with less than 1 for none, while positions count from 0. A
    // header row gives f = -1 and can't be moved.
    if (selecionada < 1 || !GetLocalizacaoRegistro(selecionada - 1, s, f) || f < 0)
        return;
    auto& campos = m_sessoes[s].GetCampos();
    const int n = static_cast<int>(campos.size());
    int t = 0;
    switch (operacao) {
        case Subir: t = std::max(f - 1, 0); break;
        case Descer: t = std::min(f + 1, n - 1); break;
        case UltimoSessao: t = n - 1; break;
        default: t = 0; break;
    }
    // A copy, since the erase ends the element's life. After it n - 1 fields remain, so inserting
    // at t puts the field at final index t, and t = n - 1 is the end. From f = 1 of 4 fields,
    // UltimoSessao gives t = 3 and a shift of 2 for both the view and the selection.
    const CCFDadosExportacaoCampo campo = campos[f];
    campos.erase(campos.begin() + f);
    campos.insert(campos.begin() + t, campo);
    Recarrega(t - f);
    SelecionaLinha(static_cast<uint32_t>(selecionada + t - f), true);
}

bool CCFGridCamposExportacaoBase::PodeSubir(int32_t linha) const {
    int s = 0, c = 0;
    // Above 0 leaves out both the header row, at -1, and the section's first field.
    return GetLocalizacaoRegistro(linha, s, c) && c > 0;
}

bool CCFGridCamposExportacaoBase::PodeDescer(int32_t linha) const {
    int s = 0, c = 0;
    // The header needs its own test, as -1 would pass the upper bound in a section with fields.
    return GetLocalizacaoRegistro(linha, s, c) && c >= 0 && c < static_cast<int>(m_sessoes[s].GetCampos().size()) - 1;
}

int CCFGridCamposExportacaoBase::OnCarregarArray() {
    Recarrega();
    return 1;
}

void CCFGridCamposExportacaoBase::Recarrega(int deslocamento) {
    const int primeira = verticalScrollBar()->value();
    const int esquerda = horizontalScrollBar()->value();
    ResetGrid(true);
    SetQuantidadeLinhas(GetQtdTotal());
    // Set only after the row count, because Qt limits a scroll bar's value to its current range.
    verticalScrollBar()->setValue(std::max(primeira + deslocamento, 0));
    horizontalScrollBar()->setValue(esquerda);
    viewport()->update();
}

void CCFGridCamposExportacaoBase::Limpar() {
    // Drops the sections themselves, where RemoveTodosCampos keeps them and their headers;
    // AdicionaSessoes has to run again before fields can be loaded.
    m_sessoes.clear();
    ResetGrid(true);
}

int CCFGridCamposExportacaoCupom::GetSessaoCampo(uint32_t campo) const {
    constexpr uint32_t kUltimoCupom = 30, kUltimoItem = 60, kUltimoPagamento = 67;
    // The limits are inclusive: 30 is still the coupon's, 31 to 60 the item's, 61 to 67 the
    // payment's, and 68 or more belongs to no section.
    if (campo <= kUltimoCupom)
        return m_sessaoCupom;
    if (campo <= kUltimoItem)
        return m_sessaoItem;
    return campo <= kUltimoPagamento ? m_sessaoPagamento : -1;
}

std::string CCFGridCamposExportacaoCupom::GetNomeCampo(uint32_t campo) const {
    // Without a source of names the cell is blank, not an error.
    return m_trata ? m_trata->GetNomeCampo(static_cast<CampoExportacaoCupom::CamposCupom>(campo)) : std::string();
}

void CCFGridCamposExportacaoCupom::AdicionaSessoes() {
    // The order of these calls is the order of the sections on the screen and in what GetDados
    // returns.
    m_sessaoCupom = AdicionaSessao("Cupom");
    m_sessaoItem = AdicionaSessao("Item");
    m_sessaoPagamento = AdicionaSessao("Pagamento");
}

int CCFGridCamposExportacaoCupom::GetTamanhoInicial(unsigned coluna) const {
    if (coluna == Campo)
        return GetColunaTamanhoOculta() ? 270 : 230;
    return coluna == Tamanho ? 60 : 0;
}

int CCFGridCamposExportacaoProduto::GetSessaoCampo(uint32_t /*campo*/) const {
    // No identifier gives -1 here, so AdicionaCampo skips none and throws only when the section
    // does not exist.
    return m_sessaoProduto;
}

std::string CCFGridCamposExportacaoProduto::GetNomeCampo(uint32_t campo) const {
    return m_trata ? m_trata->GetNomeCampo(static_cast<CampoExportacaoProduto::CamposProduto>(campo)) : std::string();
}

void CCFGridCamposExportacaoProduto::AdicionaSessoes() {
    m_sessaoProduto = AdicionaSessao("Produto");
}

int CCFGridCamposExportacaoProduto::GetTamanhoInicial(unsigned coluna) const {
    if (coluna == Campo)
        return GetColunaTamanhoOculta() ? 170 : 130;
    return coluna == Tamanho ? 60 : 0;
}
