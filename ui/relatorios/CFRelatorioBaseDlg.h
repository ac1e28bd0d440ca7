#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/text/Mensagens.h"
#include "ui/framework/dialogo/CFDialogEx.h"

// What the management reports' dialogs share: the reference that the ERP's report generator gave for the report, the
// company name of its header, the keep-filter setting, and the end of a run, which starts the report program on the
// run's file. The dialogs are made and shown by CCFRelatoriosStrategy, which writes the reference and the print flag.
class CCFRelatorioBaseDlg : public CCFDialogEx {
public:
    using CCFDialogEx::CCFDialogEx;
    ~CCFRelatorioBaseDlg() override;

    // The three-letter code of the report in the ERP's report tools.
    virtual std::string GetComponente() = 0;
    virtual std::string GetTituloRelatorio() = 0;
    // The kind of subordinate line that the report generator is given.
    virtual int32_t GetTipoLinhaSubordinada() = 0;
    // The branch chosen in the dialog; 0 for none.
    virtual uint32_t GetPonteiroFilial() = 0;
    // Checks the filter that OnOK has just filled, telling the user what is wrong; false keeps the dialog open.
    virtual bool ValidaFiltro() = 0;
    virtual void EmiteRelatorio() = 0;

    std::string GetRelatorio() const { return m_relatorio; }
    void SetRelatorio(std::string_view relatorio) { m_relatorio = relatorio; }
    bool GetImprimir() const { return m_imprimir; }
    void SetImprimir(bool imprimir) { m_imprimir = imprimir; }

    // The end of a run: 0 starts the report program on the file; 99 (no rows) and any other value show a box.
    void ExibeRelatorio(int32_t resultado, std::string_view arquivo);
    // Whether the last run found no rows, after which the filter stays open.
    bool GetSemDados() const { return m_semDados; }
    // The chosen branch's company name, or else the company's. A failed read is fatal.
    std::string GetRazaoSocialRelatorio();
    std::string GetChaveManterFiltro();
    // The stored keep-filter setting of this report, 0 when there is none.
    int GetManterFiltroAtivado();

protected:
    // A report's own facade operation, given the run's file and the header's company name.
    using Emissao = std::function<HRESULT(const std::string& arquivo, const std::string& razaoSocial)>;
    // The run of a report: a new temporary file, the company name, the operation, and ExibeRelatorio. With a local, a
    // failed operation is fatal, and the fatal report names that unit.
    void ExecutaRelatorio(const Emissao& emissao, int32_t localFatal = 0, std::string_view unidade = {});
    // Stores the keep-filter setting at once, as its box is clicked.
    void GravaManterFiltro(bool ativado);

private:
    std::string m_relatorio;
    bool m_imprimir = false;
    bool m_semDados = false;
};
