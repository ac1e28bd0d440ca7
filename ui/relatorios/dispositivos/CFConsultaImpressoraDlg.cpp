#include "ui/relatorios/dispositivos/CFConsultaImpressoraDlg.h"

#include "data/access/CFBufferDados.h"
#include "data/records/mestre/CFDadosImpressora.h"
#include "rules/CFImpressoras.h"
#include "ui/relatorios/MsgRelatorios.h"

namespace {

constexpr int kLarguraColunaPx = 180;
enum ColunaLista { Impressora = 0, Caminho = 1 };

}  // namespace

CCFConsultaImpressoraDlg::CCFConsultaImpressoraDlg() : CCFDialogEx("Consulta de Impressoras") {
    m_lista.setColumnCount(2);
    m_lista.setHeaderLabels({u"Impressora"_qs, u"Caminho"_qs});
    m_lista.setRootIsDecorated(false);
    m_lista.setAllColumnsShowFocus(true);
    for (const int coluna : {Impressora, Caminho})
        m_lista.setColumnWidth(coluna, kLarguraColunaPx);
    m_lista.setMinimumWidth(2 * kLarguraColunaPx + 4);
    QObject::connect(&m_lista, &QTreeWidget::itemDoubleClicked, this, [this] { OnOK(); });
    Monta(Coluna({Estica(Controle(m_lista, "impressoras")), BotoesOkCancelar()}));
}

bool CCFConsultaImpressoraDlg::OnInitDialog() {
    CCFDialogEx::OnInitDialog();
    CCFArray<CCFDadosImpressora> impressoras;
    // A server's list that can't be read is shown empty.
    if (m_servidor) {
        if (Failed(GetConexoes()->GetListaImpressoras(&impressoras)))
            impressoras.RemoveAll();
    } else {
        CCFImpressoras::GetImpressoras(&impressoras);
    }
    QTreeWidgetItem* escolhida = nullptr;
    for (const CCFDadosImpressora& impressora : impressoras) {
        auto* linha = CriaParaQt<QTreeWidgetItem>(
            &m_lista, QStringList{ParaQt(impressora.GetDriver()), ParaQt(impressora.GetNome())});
        if (impressora.GetNome() == m_caminho)
            escolhida = linha;
    }
    if (escolhida)
        m_lista.setCurrentItem(escolhida);
    return true;
}

void CCFConsultaImpressoraDlg::OnOK() {
    // Only a row that the user chose: the list marks its first row as current when it gets the focus.
    const QList<QTreeWidgetItem*> selecionadas = m_lista.selectedItems();
    const QTreeWidgetItem* linha = selecionadas.isEmpty() ? nullptr : selecionadas.front();
    // A queue that names no driver is still a printer that the user chose.
    m_nome = linha ? DeQt(linha->text(Impressora)) : std::string();
    if (linha == nullptr) {
        ExibeMensagem(Msg::ImpressoraNaoEscolhida, kCaixaAviso);
        return;
    }
    m_caminho = DeQt(linha->text(Caminho));
    EndDialog(IDOK);
}
