/*
 * Lists the companies and logs a user into the chosen one, all over a single connection.
 * OnInitDialog opens it to read the list; OnOK opens it again for the chosen company and lends it
 * to the login. The user is stored and the dialog ends with IDOK only after that login succeeds,
 * so a refused company or a cancelled login returns to the list.
 */
#include "ui/admin/empresa/CFEmpresaDlg.h"

#include "base/Trace.h"
#include "base/settings/Registro.h"
#include "base/text/Mensagens.h"
#include "base/text/Texto.h"
#include "data/records/empresa/CFDadosBaseDados.h"
#include "ui/framework/util/Espera.h"
#include "ui/framework/util/MsgTela.h"
#include "ui/framework/util/UtilTela.h"
#include "ui/sale/usuario/CFUsuarioDlg.h"

namespace {

// Tell ErroFatal which opening failed: the one for the list or the one for the chosen company.
constexpr int32_t kLocalSemEmpresa = 366781;
constexpr int32_t kLocalEmpresaEscolhida = 366838;

}  // namespace

CCFEmpresaDlg::CCFEmpresaDlg() : CCFDialogEx("Empresa") {
    SetPodeAcessarMenuFiscal(false);
    QObject::connect(&m_lista, &QListWidget::itemDoubleClicked, this, [this] { OnOK(); });
    Monta(Coluna({Estica(Controle(m_lista, "empresas", 13001)), BotoesOkCancelar()}));
    SetTamanhoInicial(40, 14);
}

bool CCFEmpresaDlg::OnInitDialog() {
    CCFDialogEx::OnInitDialog();
    {
        // The block ends the wait cursor before OnOK may open the login.
        const CCFCursorEspera espera;
        const HRESULT hr = m_conexao.Inicializa(GetDadosInicializa(), false);
        GravaTrace("Tela de Empresas - Retorno Inicializa: %d", hr);
        if (Failed(hr))
            ErroFatal(hr, kLocalSemEmpresa, static_cast<int32_t>(m_conexao.GetUltimoErro()->GetCodigoServidor()));
        CarregaLista();
    }
    // The login follows at once, before the list is seen; cancelling it leaves the list open.
    if (m_lista.count() == 1)
        OnOK();
    return true;
}

void CCFEmpresaDlg::CarregaLista() {
    CCFArray<CCFDadosBaseDados> empresas;
    const HRESULT hr = m_conexao.GetListaEmpresas(&empresas);
    GravaTrace("Tela de Empresas - Retorno GetListaEmpresas: %d", hr);
    if (Failed(hr)) {
        // A message named by the connection's last error comes before the general one.
        const NumeroMensagem codigo = m_conexao.GetUltimoErro()->GetCodigoErro();
        ExibeMensagem(codigo != 0 ? codigo : Msg::ListaEmpresasIndisponivel, kCaixaAviso);
        EndDialog(IDCANCEL);
    }
    std::vector<std::string> nomes;
    for (const CCFDadosBaseDados& empresa : empresas)
        nomes.push_back(empresa.GetEmpresa());
    // The list rows follow this order, which lets an index into nomes serve as a row below. Names
    // that differ only in case keep the order they arrived in.
    std::ranges::stable_sort(nomes, [](const auto& a, const auto& b) { return ComparaSemCaixa(a, b) < 0; });
    m_lista.clear();
    for (const std::string& nome : nomes)
        m_lista.addItem(ParaQt(nome));
    if (m_lista.count() == 0)
        return;

    const std::string anterior = LeEmpresaAnterior(kChaveFabricante);
    // A single company must be selected here, whatever was remembered, because OnInitDialog then
    // calls OnOK, which needs a selected row.
    if (m_lista.count() == 1 || anterior.empty()) {
        m_lista.setCurrentRow(0);
        return;
    }
    // A remembered company that is no longer there leaves nothing chosen.
    const auto achada =
        std::ranges::find_if(nomes, [&](const std::string& nome) { return IgualSemCaixa(nome, anterior); });
    // The distance from the start is the row: the third name gives 2. Row -1 leaves no current
    // item, so OnOK asks for a choice.
    m_lista.setCurrentRow(achada == nomes.end() ? -1 : static_cast<int>(achada - nomes.begin()));
}

void CCFEmpresaDlg::OnOK() {
    const QListWidgetItem* const escolhida = m_lista.currentItem();
    // In a QListWidget an item can be current without being selected, so both are checked.
    if (!escolhida || !escolhida->isSelected()) {
        ExibeMensagemTexto(kCaixaAviso, "Escolha uma empresa da lista.");
        m_lista.setFocus(Qt::OtherFocusReason);
        return;
    }
    m_empresa = DeQt(escolhida->text());
    // Drops the user of an earlier attempt, so a failure below leaves none behind.
    m_usuario.Limpar();

    CCFDadosInicializa inicializa = GetDadosInicializa();
    inicializa.SetEmpresa(m_empresa);
    if (const HRESULT hr = m_conexao.Inicializa(inicializa, false); Failed(hr)) {
        // A failure without an error code goes to ErroFatal. One with a code gets a notice, and
        // the list stays open for another choice.
        if (m_conexao.GetUltimoErro()->GetCodigoErro() == 0)
            ErroFatal(hr, kLocalEmpresaEscolhida, static_cast<int32_t>(m_conexao.GetUltimoErro()->GetCodigoServidor()));
        ExibeMensagem(Msg::EmpresaNaoAberta, kCaixaAviso);
        return;
    }
    // Stored before the login, so the company is remembered even if the login is cancelled.
    GravaEmpresaAnterior(kChaveFabricante, m_empresa);

    CCFUsuarioDlg login;
    login.SetConexoes(&m_conexao);
    login.InicializaDlgSemDoModal(m_empresa, 0, 0, false);
    if (login.DoModal() != IDOK)
        return;
    m_usuario = login.GetUsuario();
    EndDialog(IDOK);
}
