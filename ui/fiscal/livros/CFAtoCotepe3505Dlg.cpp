/*
 * Asks for a branch and a period and has a generator write the file for them. OnOK closes the
 * dialog after a success; a refused field, a stopped run or a failed generation leaves it open.
 */
#include "ui/fiscal/livros/CFAtoCotepe3505Dlg.h"

#include "base/text/Mensagens.h"
#include "data/access/CFBufferDados.h"
#include "fiscal/books/lfpd/CFGeradorArquivoCotepe3505.h"
#include "ui/fiscal/livros/MsgLivrosFiscais.h"
#include "ui/framework/dialogo/CFTrabalhoLongo.h"
#include "ui/framework/util/Espera.h"

namespace {

constexpr int32_t kLocalGeradorNaoIniciado = 382272;

}  // namespace

CCFAtoCotepe3505Dlg::CCFAtoCotepe3505Dlg() : CCFDialogoLivroFiscal("Ato COTEPE/ICMS 35/2005") {
    Monta(Coluna({CamposFilialPeriodo(), BotoesOkCancelar()}));
    SetTamanhoInicial(64, 0);
}

void CCFAtoCotepe3505Dlg::OnOK() {
    if (!ValidaPeriodo() || !ValidaFilial())
        return;
    const CCFCursorEspera espera;
    CCFGeradorArquivoCotepe3505 gerador;
    gerador.SetConexoes(GetConexoes());
    if (const HRESULT hr = gerador.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()); Failed(hr))
        ErroFatal(hr, kLocalGeradorNaoIniciado,
                  static_cast<int32_t>(GetConexoes()->GetUltimoErro()->GetCodigoServidor()));
    // The last error is emptied after the generator has started, because a failed start still
    // needs the server code kept there.
    PreparaGeracao();
    bool gerado = false;
    {
        // Ended before any box, which must take the keys.
        const CCFTrabalhoLongo trabalho(*this, *GetConexoes());
        gerado = gerador.GerarArquivo(m_filial.GetPosicao(), m_dataInicial.GetDataComoNumero(),
                                      m_dataFinal.GetDataComoNumero());
        // A stopped run ends without a box, whatever the generator answered, so this test comes
        // before the one on gerado.
        if (trabalho.Parou())
            return;
    }
    if (!gerado) {
        ExibeFalhaGeracao(Msg::ArquivoLFPDNaoGerado);
        return;
    }
    ExibeArquivoGerado(gerador.GetNomeArquivo());
    EndDialog(IDOK);
}
