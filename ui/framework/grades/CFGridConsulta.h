#pragma once

#include <functional>

#include "data/access/CFBaseParaRotinas.h"
#include "data/records/CFArray.h"
#include "ui/framework/grades/CFBrowserWnd.h"

class CCFFormParaGrid;

// The grid of a dialog. It tells the dialog of selections and double clicks, may read data through the dialog's
// connection, and saves its column layout when it is destroyed.
class CCFGridConsulta : public CCFBrowserWnd, public CCFBaseParaRotinas {
public:
    ~CCFGridConsulta() override;

    // Who hears of selections, when that is not the nearest dialog; and the number by which it knows this grid.
    void SetFormParaGrid(CCFFormParaGrid* form) { m_formParaGrid = form; }
    CCFFormParaGrid* GetFormParaGrid() const { return m_formParaGrid; }
    void SetIdentificador(uint32_t identificador) { m_identificador = identificador; }

    void PermitirDblClk() { m_permiteDblClk = true; }
    void SetSelecionarAoDigitar(bool selecionar) { m_selecionarAoDigitar = selecionar; }

    // The index of the selected row's record; negative without one.
    int32_t GetPosicaoRegistroSelecionado() const { return GetLinhaSelecionada() - 1; }

protected:
    void OnLinhaSelecionada(int32_t id) override;
    void OnLinhaSelecionada(int32_t id, bool selecionada, const std::vector<uint32_t>& linhas) override;
    void OnGridChar(char caractere) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;

private:
    CCFFormParaGrid* GetForm() const;

    CCFFormParaGrid* m_formParaGrid = nullptr;
    uint32_t m_identificador = 0;
    bool m_permiteDblClk = false;
    bool m_selecionarAoDigitar = true;
};

template <class T>
struct ColunaGrid {
    CCFInformacaoColuna informacao;
    std::function<std::string(const T&)> texto;
};

// A grid with one row for each element of a list, and a table that says what its columns show.
template <class T>
class CCFGridLista : public CCFGridConsulta {
public:
    CCFGridLista(std::string_view gridID, const std::vector<ColunaGrid<T>>& colunas) {
        std::vector<CCFInformacaoColuna> informacoes;
        for (const auto& [informacao, texto] : colunas) {
            informacoes.push_back(informacao);
            m_textos.push_back(texto);
        }
        SetGridID(gridID);
        SetColunas(std::move(informacoes));
    }

    // The list stays its owner's, and must outlive the grid. Any change of it is followed by OnCarregarArray.
    void SetListaRegistros(const CCFArray<T>* lista) { m_listaRegistros = lista; }
    void OnCarregarArray() { SetQuantidadeLinhas(m_listaRegistros ? m_listaRegistros->GetSize() : 0); }

    // Null without one.
    const T* GetRegistroSelecionado() const { return GetRegistro(GetPosicaoRegistroSelecionado()); }

    std::string GetTextoCelula(int32_t registro, int coluna) override {
        const T* const elemento = GetRegistro(registro);
        return elemento ? m_textos.at(coluna)(*elemento) : std::string();
    }

protected:
    // A message box may repaint the grid between a change of the list and its reloading.
    const T* GetRegistro(int32_t indice) const {
        const bool existe = m_listaRegistros && indice >= 0 && indice < m_listaRegistros->GetSize();
        return existe ? &m_listaRegistros->GetAt(indice) : nullptr;
    }

private:
    const CCFArray<T>* m_listaRegistros = nullptr;
    std::vector<std::function<std::string(const T&)>> m_textos;
};
