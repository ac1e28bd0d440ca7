#pragma once

#include <cstdint>

#include "ui/framework/controles/consulta/CFEditConsulta.h"

enum class TipoEditArquivo : int32_t { Abrir = 0, Salvar = 1 };

// A box for the path of a file or a folder, which is typed, dropped on it or chosen in the file dialog. What is to be
// read must exist. It needs no company.
class CCFEditArquivo : public CCFEditConsulta {
public:
    CCFEditArquivo();
    using CCFEdit::operator=;

    void SetTipo(TipoEditArquivo tipo) { m_tipo = tipo; }
    // Pairs of a description and its patterns: "Textos (*.txt)|*.txt;*.log||".
    void SetFiltro(std::string_view filtro) { m_filtro = filtro; }
    void SetSelecionarDiretorio(bool selecionar) { m_selecionarDiretorio = selecionar; }
    void SetConsistirSeExiste(bool consistir) { m_consistirSeExiste = consistir; }
    // Only kept for the screen.
    void SetAutoCompletarDiretorio(bool completar) { m_autoCompletar = completar; }
    bool GetAutoCompletarDiretorio() const { return m_autoCompletar; }
    // Where the dialog opens; at first the installation folder. It is given a final slash.
    void SetDiretorioPadrao(std::string_view diretorio);
    std::string GetDiretorioPadrao() const { return m_diretorioPadrao; }

    static bool DiretorioExiste(std::string_view path);

    // Also on a read-only box, whose path can then only be chosen.
    void FazConsulta() override;
    bool PreTrataTecla(const MensagemTecla& mensagem) override;

protected:
    void OnConsulta() override;
    bool Existe(const std::string& texto) override;
    std::string GetStaticText() override { return GetText(); }
    void MandaMensagem() override;

    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dragMoveEvent(QDragMoveEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

private:
    void LigaAutoCompletar();

    std::string m_filtro = "Todos os Arquivos (*.*)|*.*||";
    std::string m_diretorioPadrao;
    TipoEditArquivo m_tipo = TipoEditArquivo::Abrir;
    bool m_consistirSeExiste = true;
    bool m_selecionarDiretorio = false;
    bool m_autoCompletar = true;
};
