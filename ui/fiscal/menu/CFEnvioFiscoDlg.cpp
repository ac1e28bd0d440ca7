/*
 * Runs the sending of pending tax-office files from one form that serves two modes. Opening sets
 * the title and fills the branch and printer from the positions given beforehand. OK checks the
 * one field that the mode goes by, runs the sending and keeps its results in members, to be read
 * after the dialog closes.
 */
#include "ui/fiscal/menu/CFEnvioFiscoDlg.h"

#include <QLabel>

#include "base/text/Mensagens.h"
#include "rules/MsgVenda.h"
#include "ui/devices/ecf/CFControleEnvioArquivosFISCO.h"
#include "ui/framework/util/Espera.h"

CCFEnvioFiscoDlg::CCFEnvioFiscoDlg() : CCFDialogEx("Envio ao FISCO") {
    Monta(Coluna({Formulario({{"&Filial:", m_filial.ComDescricao("filial")}, {"&ECF:", m_ecf.ComDescricao("ecf")}}),
                  BotoesOkCancelar()}));
    // findChild sees only what already belongs to the dialog, so the lookup follows Monta; the
    // pointer is null if no such label exists, which OnInitDialog allows for.
    m_descricaoECF = findChild<QLabel*>(u"ecfDescricao"_qs);
    // The printers offered are those of the branch typed.
    QObject::connect(&m_filial, &QLineEdit::editingFinished, this,
                     [this] { m_ecf.SetPonteiroFilial(m_filial.GetPosicao()); });
    SetTamanhoInicial(64, 0);
}

bool CCFEnvioFiscoDlg::OnInitDialog() {
    CCFDialogEx::OnInitDialog();
    const bool reducaoZ = m_modo == Modo::ReducaoZ;
    SetTitulo(GetTitulo() + (reducaoZ ? " - REDUÇÃO Z" : " - ESTOQUE"));
    AtualizarTitulo();
    m_filial.InicializaCom(*this);
    m_ecf.InicializaCom(*this);
    m_filial.SetPosicao(m_ponteiroFilial);
    if (reducaoZ) {
        m_ecf.SetPonteiroFilial(m_ponteiroFilial);
        m_ecf.SetPosicao(m_ponteiroECF);
    } else {
        // Stock is sent by branch alone, so the printer field is emptied and locked, and its
        // description is replaced by a fixed text.
        m_ecf.SetPosicao(0);
        m_ecf.setEnabled(false);
        m_ecf.SetStatic(nullptr);
        if (m_descricaoECF)
            m_descricaoECF->setText(u"Todos"_qs);
    }
    return true;
}

void CCFEnvioFiscoDlg::OnOK() {
    CCFControleEnvioArquivosFISCO envio;
    if (Failed(envio.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao())))
        return;
    int32_t resultado = 0;
    if (m_modo == Modo::ReducaoZ) {
        const uint32_t ecf = m_ecf.GetPosicao();
        if (ecf == 0) {
            ExibeMensagem(Msg::CupomSemEmissorECF, kCaixaAviso);
            m_ecf.setFocus(Qt::OtherFocusReason);
            return;
        }
        const CCFCursorEspera espera;
        resultado = envio.EnviaArquivosRDZPendentes(ecf, false);
        // Kept whatever the result, since envio ends with this method and a sending that stopped
        // half way may still have sent some files.
        m_reducoesEnviadas = envio.GetReducoesEnviadas();
    } else {
        const uint32_t filial = m_filial.GetPosicao();
        if (filial == 0) {
            ExibeMensagem(Msg::VendaSemFilial, kCaixaAviso);
            m_filial.setFocus(Qt::OtherFocusReason);
            return;
        }
        const CCFCursorEspera espera;
        resultado = envio.EnviaArquivosEstoquePendentes(filial, false);
        m_estoqueEnviado = envio.GetEstoqueEnviado();
    }
    // Nothing pending counts as concluded but not as sent. Any other result also closes with IDOK,
    // with both flags false, so an OK alone doesn't tell that the sending succeeded.
    m_concluido = resultado == CCFControleEnvioArquivosFISCO::kEnviados ||
                  resultado == CCFControleEnvioArquivosFISCO::kNadaPendente;
    m_enviado = resultado == CCFControleEnvioArquivosFISCO::kEnviados;
    EndDialog(IDOK);
}
