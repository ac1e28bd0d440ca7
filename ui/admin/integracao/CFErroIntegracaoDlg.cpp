/*
 * Shows the messages of a borrowed error list and saves the lines on show to a text file. The list
 * must be set before the dialog starts, because OnInitDialog is what loads it into m_erros. Gravar
 * then reads m_erros and not the borrowed list, so the file has the same lines in the same order
 * as the screen.
 */
#include "ui/admin/integracao/CFErroIntegracaoDlg.h"

#include <algorithm>
#include <vector>

#include "base/dates/CFDataEx.h"
#include "base/settings/Paths.h"
#include "base/text/Formata.h"
#include "base/text/Texto.h"
#include "fiscal/paf/MsgPAF.h"
#include "platform/FileSystem.h"
#include "platform/SystemError.h"
#include "ui/admin/exportacao/MsgExportacao.h"
#include "ui/framework/dialogo/CFDlgAnchors.h"
#include "ui/framework/util/CFMensagemErro.h"
#include "ui/framework/util/Espera.h"

namespace {

constexpr int kColunas = 80;
constexpr int kLinhas = 20;

}  // namespace

CCFErroIntegracaoDlg::CCFErroIntegracaoDlg() : CCFDialogEx("Erros de Integração") {
    Monta(Coluna({
        Estica(Controle(m_erros, "erros")),
        Linha({Espaco(), Botao("Gravar", "gravar", [this] { OnGravar(); }), BotaoCancelar()}),
    }));
    SetTamanhoInicial(kColunas, kLinhas);
}

bool CCFErroIntegracaoDlg::OnInitDialog() {
    const CCFCursorEspera espera;
    CCFDialogEx::OnInitDialog();
    // The list grows with the dialog; the buttons keep to its lower right corner.
    const CCFDlgAnchors ancoras(this);
    ancoras.SetAnchor(m_erros, Ancora::Todas);
    for (const QString& nome : {u"gravar"_qs, u"cancelar"_qs})
        if (QWidget* botao = findChild<QWidget*>(nome))
            ancoras.SetAnchor(*botao, Ancora::Base | Ancora::Direita);
    CarregarListaErros();
    return true;
}

void CCFErroIntegracaoDlg::CarregarListaErros() {
    m_erros.clear();
    // With no list set the dialog opens empty.
    if (!m_lista)
        return;
    // In alphabetical order of the messages, whatever the order of the run, as in the saved file.
    std::vector<std::string> linhas;
    // A null message becomes an empty line, since a std::string can't be built from a null
    // pointer.
    for (uint32_t i = 0; i < m_lista->ulQuantidade; ++i)
        linhas.emplace_back(m_lista->pLista[i].pMensagem ? m_lista->pLista[i].pMensagem : "");
    // The sort ignores case and is stable, so "Erro" and "erro" count as equal and keep the order
    // of the run.
    std::ranges::stable_sort(linhas,
                             [](const std::string& a, const std::string& b) { return ComparaSemCaixa(a, b) < 0; });
    for (const std::string& linha : linhas)
        m_erros.addItem(ParaQt(linha));
}

bool CCFErroIntegracaoDlg::Gravar(std::string& path) {
    const CCFDataEx agora = CCFDataEx::Agora();
    const uint32_t data = agora.GetData();
    const std::string pasta = GetPathArquivosEletronicos(GetEmpresa());
    // The date is a number in the order year, month, day, and the name turns it round: 20240305
    // with the time number 91507 gives LogErrosIntegracao_05032024091507.txt.
    const std::string arquivo = ConcatenaPath(pasta, Formata("LogErrosIntegracao_%02u%02u%04u%06u.txt", data % 100,
                                                             data / 100 % 100, data / 10000, agora.GetHora()));
    std::string conteudo;
    for (int i = 0; i < m_erros.count(); ++i)
        conteudo += DeQt(m_erros.item(i)->text()) + "\r\n";
    // Every failure, to make the folders, to open, to write or to close, leaves the caller told that nothing was saved.
    try {
        platform::CreateFolders(pasta);
        platform::ReplaceFile(arquivo, conteudo);
    } catch (const platform::FileError&) {
        return false;
    }
    // Set only after the write succeeded, so the caller has a path to show only for a file that
    // exists.
    path = arquivo;
    return true;
}

void CCFErroIntegracaoDlg::OnGravar() {
    std::string path;
    if (Gravar(path))
        ExibeMensagemFormatada(Msg::ArquivoGeradoEm, kCaixaInformacao, path);
    else
        ExibeMensagem(Msg::ArquivoEletronicoNaoGravado, kCaixaAviso);
}
