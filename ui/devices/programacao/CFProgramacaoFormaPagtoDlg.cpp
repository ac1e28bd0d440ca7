/*
 * Lists the registered payment forms that are missing on the printer, beside those it has, and
 * programs one or all of them. m_nomesECF holds the printer's names and m_formasBase the forms
 * still missing; the second is worked out against the first, so the printer's list has to be
 * loaded before the other. Each row on the left carries its index into m_formasBase, which leads
 * from the selected row back to its record.
 */
#include "ui/devices/programacao/CFProgramacaoFormaPagtoDlg.h"

#include <algorithm>

#include "base/text/CampoTexto.h"
#include "base/text/Mensagens.h"
#include "base/text/Texto.h"
#include "data/access/CFBufferDados.h"
#include "ui/devices/ecf/ProgramacaoECF.h"
#include "ui/devices/programacao/MsgProgramacao.h"
#include "ui/framework/util/Espera.h"

namespace {

constexpr int kPapelIndice = Qt::UserRole;  // the index of the form in the dialog's array

}  // namespace

CCFProgramacaoFormaPagtoDlg::CCFProgramacaoFormaPagtoDlg(QWidget* pai)
    : CCFDialogEx("Programação de Formas de Pagamento", pai) {
    // The rows are sorted by name and so do not follow the order of m_formasBase, hence the index
    // kept in each item.
    m_listaBase.setSortingEnabled(true);
    const auto aberta = [this] { return m_impressoraAberta; };
    Monta(Coluna(
        {Linha({Estica(Grupo("Base de Dados Cadastrada", Controle(m_listaBase, "base"))),
                Coluna({Espaco(), HabilitaQuando(Botao(">", "programarUm", [this] { OnClickedBtnPgrmUm(); }), aberta),
                        HabilitaQuando(Botao(">>", "programarTodos", [this] { OnClickedPrgmTodos(); }), aberta),
                        Espaco()}),
                Estica(Grupo("Memória ECF", Controle(m_listaECF, "impressora")))}),
         Linha({Espaco(), BotaoCancelar("Fechar")})}));
}

CCFProgramacaoFormaPagtoDlg::~CCFProgramacaoFormaPagtoDlg() {
    Finaliza();
}

HRESULT CCFProgramacaoFormaPagtoDlg::OnInicializa() {
    if (const HRESULT hr = CCFDialogEx::OnInicializa(); Failed(hr))
        return hr;
    m_ecf.SetConexoes(GetConexoes());
    return m_ecf.Inicializa(GetDadosInicializa());
}

HRESULT CCFProgramacaoFormaPagtoDlg::OnFinaliza() {
    m_ecf.Finaliza();
    return CCFDialogEx::OnFinaliza();
}

bool CCFProgramacaoFormaPagtoDlg::OnInitDialog() {
    CCFDialogEx::OnInitDialog();
    m_impressoraAberta = m_ecf.InicializaAcesso(false, true);
    if (m_impressoraAberta) {
        CarregarListaFormaPagtoECF();
        // Names are cut to this length before they are compared. Without the printer it stays 0,
        // but then there are no printer names to match either.
        m_tamanhoNome =
            m_ecf.GetConexaoImpressora()->GetTamanhoInformacaoImpressora(InformacaoImpressora::DescricaoFormaPagamento);
    }
    CarregarListaFormaPagtoBase();
    return true;
}

void CCFProgramacaoFormaPagtoDlg::CarregarListaFormaPagtoECF() {
    CCFCursorEspera espera;
    m_listaECF.clear();
    m_nomesECF.clear();
    if (!m_impressoraAberta)
        return;
    REG_PXPRINT_LISTA_FORMA_PAGAMENTO formas;
    // A failed reading shuts the printer off for the rest of the dialog: with no names to compare,
    // every form would look missing.
    if (!m_ecf.GetConexaoImpressora()->VerificarFormasPagamentoMFD(&formas)) {
        m_impressoraAberta = false;
        return;
    }
    for (const REG_PXPRINT_FORMA_PAGAMENTO& forma : formas) {
        m_nomesECF.push_back(LeCampo(forma.szNome));
        m_listaECF.addItem(ParaQt(m_nomesECF.back()));
    }
}

// True for a form to leave out: its cut name is already on the printer, or its full name is
// already in m_formasBase. With a length of 8, "Vale Alimento" is looked for as "Vale Ali", and
// case counts. The second test keeps only the first of several registered forms with one name.
bool CCFProgramacaoFormaPagtoDlg::ExisteFormaPagto(const std::string& nomeCortado,
                                                   const std::string& nomeCompleto) const {
    return std::ranges::find(m_nomesECF, nomeCortado) != m_nomesECF.end() ||
           std::ranges::any_of(m_formasBase, [&](const CCFDadosFormaPagto& forma) {
               return GetNomeNaImpressora(forma) == nomeCompleto;
           });
}

void CCFProgramacaoFormaPagtoDlg::CarregarListaFormaPagtoBase() {
    CCFCursorEspera espera;
    m_listaBase.clear();
    m_formasBase.RemoveAll();
    CCFArray<CCFDadosFormaPagto> formas;
    if (Failed(GetConexoes()->BuscaFormasPagto({}, &formas)))
        return;
    for (const CCFDadosFormaPagto& forma : formas) {
        const std::string nome = GetNomeNaImpressora(forma);
        if (ExisteFormaPagto(Esquerda(nome, m_tamanhoNome), nome))
            continue;
        auto* item = CriaParaQt<QListWidgetItem>(ParaQt(nome));
        // Taken before the form is added, when the size equals the position it is about to get.
        item->setData(kPapelIndice, static_cast<int>(m_formasBase.GetSize()));
        m_formasBase.Adiciona(forma);
        m_listaBase.addItem(item);
    }
}

bool CCFProgramacaoFormaPagtoDlg::ProgramaFormaPagto(const CCFDadosFormaPagto& forma) {
    if (m_ecf.ProgramaFormaPagamento(GetNomeNaImpressora(forma), EhFormaVinculada(forma)))
        return true;
    // The reason comes from the connection's last error, so it has to be read before another call
    // can replace it.
    ExibeMensagem(GetConexoes()->GetUltimoErro()->GetCodigoErro(), kCaixaAviso);
    return false;
}

void CCFProgramacaoFormaPagtoDlg::OnClickedBtnPgrmUm() {
    if (!m_impressoraAberta)
        return;
    CCFCursorEspera espera;
    const QListWidgetItem* item = m_listaBase.currentItem();
    // A list can have a current row that is not selected, so both are tested.
    if (item == nullptr || !item->isSelected()) {
        ExibeMensagem(Msg::FormaPagtoParaProgramar, kCaixaAviso);
        return;
    }
    if (ProgramaFormaPagto(m_formasBase.GetAt(item->data(kPapelIndice).toInt()))) {
        CarregarListaFormaPagtoECF();
        CarregarListaFormaPagtoBase();
    }
}

// The lists are read again also after a refusal, since the forms before it are on the printer by then.
void CCFProgramacaoFormaPagtoDlg::OnClickedPrgmTodos() {
    if (!m_impressoraAberta)
        return;
    CCFCursorEspera espera;
    const CCFArray<CCFDadosFormaPagto> formas = m_formasBase;
    for (const CCFDadosFormaPagto& forma : formas) {
        // Stops at the first refusal, so that one message is shown and not one for each remaining
        // form.
        if (!ProgramaFormaPagto(forma))
            break;
    }
    CarregarListaFormaPagtoECF();
    CarregarListaFormaPagtoBase();
}
