#pragma once

#include <QTableView>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/dialogo/Teclado.h"
#include "ui/framework/grades/CFInformacaoColuna.h"

class QMenu;

enum class CCFSelecaoGrid { UmaLinha = 0, VariasLinhas = 1, Nenhuma = 2 };

enum class MovimentoGrid { Acima, Abaixo, PaginaAcima, PaginaAbaixo, Primeira, Ultima };

// A read-only list of whole rows. It stores no cell, and asks for those on show each time it draws them. Rows count
// from 1, as the user does; records and columns count from 0, and a column keeps its index wherever it is dragged.
class CCFGrid : public QTableView, public CCFPreTratadorTeclas {
public:
    CCFGrid();
    ~CCFGrid() override;

    // These take effect at OnInitialUpdate. The identifier is the profile section of the layout; empty, none is kept.
    void SetGridID(std::string_view id) { m_gridID = id; }
    void SetColunas(std::vector<CCFInformacaoColuna> colunas) { m_colunas = std::move(colunas); }
    void SetTipoSelecao(CCFSelecaoGrid tipo) { m_tipoSelecao = tipo; }
    void SetMostraLinha(bool mostra) { m_mostraLinha = mostra; }
    void SetPodeMoverColunas(bool pode) { m_podeMoverColunas = pode; }
    void SetPodeMudarTamanhoColunas(bool pode) { m_podeMudarTamanhoColunas = pode; }
    void SetUsaCellTips(bool usa) { m_usaCellTips = usa; }
    void SetSelecionaAoArrastar(bool seleciona) { m_selecionaAoArrastar = seleciona; }

    const std::string& GetGridID() const { return m_gridID; }
    CCFSelecaoGrid GetTipoSelecao() const { return m_tipoSelecao; }
    int GetNumeroColunas() const { return static_cast<int>(m_colunas.size()); }
    const CCFInformacaoColuna& GetInformacaoColuna(int indice) const { return m_colunas.at(indice); }
    // -1 without such a title. The position is where the user has put the column.
    int GetIndiceColuna(std::string_view titulo) const;
    int GetPosNaGrid(std::string_view titulo) const;

    // Places the columns as they were saved, or else as they are described. SetQuantidadeLinhas runs it if nobody has.
    virtual void OnInitialUpdate();
    void ColocaColunas();
    bool LeRegistry();
    void GravaRegistry() const;
    // Adds to a menu a sub-menu that shows and hides columns. -1 is the end.
    QMenu* CriaMenuConfiguracao(QMenu& menu, std::string_view texto = {}, int posicao = -1);

    // Forgets the selection. Disabling the grid removes its rows.
    void SetQuantidadeLinhas(int64_t linhas);
    int GetQuantidadeLinhas() const;
    void ResetGrid(bool limparLinhas);

    // -1 without one.
    int32_t GetLinhaSelecionada() const { return m_linhaSelecionada; }
    // In order. The only row of a grid always counts as selected.
    std::vector<uint32_t> GetLinhasSelecionadas() const;
    bool LinhaEstaSelecionada(uint32_t linha) const;
    // Where several rows may be selected, the others stay so.
    virtual void SelecionaLinha(uint32_t linha, bool notificar);
    void RemoveSelecaoLinha(uint32_t linha);
    void MoveLinhaSelecionada(MovimentoGrid movimento, bool estender);

    virtual std::string GetTextoCelula(int32_t registro, int coluna) = 0;

    bool PreTrataTecla(const MensagemTecla& mensagem) override;

protected:
    // An invalid colour is the desktop's.
    virtual QColor GetCorTexto(int32_t /*registro*/) { return {}; }
    virtual int32_t GetIDLinha(uint32_t linha) const { return static_cast<int32_t>(linha); }
    // The second is for a grid of several selected rows.
    // By default a grid of fewer than two rows shows no highlight: its only row counts as selected all the same.
    virtual void OnLinhaSelecionada(int32_t /*id*/) { ApagaSelecaoDeGradePequena(); }
    virtual void OnLinhaSelecionada(int32_t /*id*/, bool /*selecionada*/, const std::vector<uint32_t>& /*linhas*/) {
        ApagaSelecaoDeGradePequena();
    }
    // Selects the next row whose first column begins with what has been typed, accents and case aside.
    virtual void OnGridChar(char caractere);

    CCFInformacaoColuna& Coluna(int indice) { return m_colunas.at(indice); }
    void VaiParaLinha(int32_t linha);

    void changeEvent(QEvent* evento) override;
    void currentChanged(const QModelIndex& atual, const QModelIndex& anterior) override;
    void focusInEvent(QFocusEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void selectionChanged(const QItemSelection& marcadas, const QItemSelection& desmarcadas) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& celula,
                                                         const QEvent* evento) const override;

private:
    class Modelo;

    void ColocaColuna(int indice, int posicao, int largura);
    void ApagaSelecaoDeGradePequena();
    void MarcaLinhas(int32_t de, int32_t ate, bool somente);
    void ChamaOnLinhaSelecionada(int32_t id, bool selecionada);
    bool BuscaDigitacaoNaGrid(int32_t inicio, const std::string& texto);
    void CopiaLinhasSelecionadas();

    std::unique_ptr<Modelo> m_modelo;
    std::vector<CCFInformacaoColuna> m_colunas;
    std::string m_gridID = "Lista";
    CCFSelecaoGrid m_tipoSelecao = CCFSelecaoGrid::UmaLinha;
    int32_t m_linhaSelecionada = -1;
    std::string m_digitado;
    std::chrono::milliseconds m_ultimaDigitacao{0};
    bool m_iniciado = false;
    bool m_selecionando = false;  // the selection is being changed from here, not by the mouse
    bool m_mostraLinha = false;
    bool m_podeMoverColunas = true;
    bool m_podeMudarTamanhoColunas = true;
    bool m_usaCellTips = true;
    bool m_selecionaAoArrastar = true;
};
