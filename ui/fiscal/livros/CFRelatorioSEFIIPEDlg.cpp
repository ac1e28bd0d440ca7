/*
 * Collects a branch and a period into a filter and passes it to the generator that writes the
 * file. The generator lives for one press of OK and works on the dialog's own connection, where
 * its failures are looked up afterwards. The dialog closes only after a file has been generated.
 */
#include "ui/fiscal/livros/CFRelatorioSEFIIPEDlg.h"

#include "base/text/Mensagens.h"
#include "data/access/CFBufferDados.h"
#include "fiscal/books/sef/CFGeradorArquivoSEFIIPE.h"
#include "fiscal/paf/MsgPAF.h"
#include "ui/fiscal/menu/MsgMenuFiscal.h"
#include "ui/framework/dialogo/CFTrabalhoLongo.h"
#include "ui/framework/util/CFMensagemErro.h"
#include "ui/framework/util/Espera.h"

namespace {

constexpr int32_t kLocalGeradorNaoIniciado = 408221;

}  // namespace

CCFRelatorioSEFIIPEDlg::CCFRelatorioSEFIIPEDlg() : CCFDialogoLivroFiscal("Relatório - SEF II PE") {
    Monta(Coluna({CamposFilialPeriodo(), BotoesOkCancelar()}));
    SetTamanhoInicial(64, 0);
}

void CCFRelatorioSEFIIPEDlg::OnOK() {
    // The checks stop at the first refusal, so with both fields wrong the branch is the one
    // reported.
    if (!ValidaFilial() || !ValidaPeriodo())
        return;
    const CCFCursorEspera espera;
    CCFGeradorArquivoSEFIIPE gerador;
    gerador.SetConexoes(GetConexoes());
    if (const HRESULT hr = gerador.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()); Failed(hr))
        ErroFatal(hr, kLocalGeradorNaoIniciado,
                  static_cast<int32_t>(GetConexoes()->GetUltimoErro()->GetCodigoServidor()));
    const REG_CF_FILTRO_SEF filtro{.ulPonteiroFilial = m_filial.GetPosicao(),
                                   .ulDataInicial = m_dataInicial.GetDataComoNumero(),
                                   .ulDataFinal = m_dataFinal.GetDataComoNumero()};
    // Emptied after the start of the generator and before its run, so that a reason shown below
    // belongs to this run.
    PreparaGeracao();
    bool gerado = false;
    {
        // Ended before any box, which must take the keys.
        const CCFTrabalhoLongo trabalho(*this, *GetConexoes());
        gerado = gerador.GerarArquivo(filtro);
        // Asked while trabalho still exists, and before gerado is looked at: a stopped run shows
        // neither a success nor a failure box.
        if (trabalho.Parou())
            return;
    }
    if (!gerado) {
        ExibeFalhaGeracao(Msg::ArquivoEletronicoNaoGravado);
        return;
    }
    ExibeMensagemFormatada(Msg::ArquivoGeradoEm, kCaixaInformacao, gerador.GetNomeArquivo());
    EndDialog(IDOK);
}
