/*
 * Takes a branch, a period, a nature and a purpose, and has the data services of the connection
 * build the file. No generator object is started here, unlike in dialogs that run one of their
 * own; a single call returns both the result and the file name. That result and the connection's
 * last error together decide whether the dialog closes or shows a failure.
 */
#include "ui/fiscal/livros/CFSintegraDlg.h"

#include "base/IdentidadePAF.h"
#include "base/text/CampoTexto.h"
#include "base/text/Mensagens.h"
#include "data/access/CFBufferDados.h"
#include "data/records/livros/ParametrosArquivoFiscal.h"
#include "fiscal/paf/MsgPAF.h"
#include "rules/MsgVenda.h"
#include "ui/fiscal/menu/AcessoMenuFiscal.h"
#include "ui/fiscal/menu/MsgMenuFiscal.h"
#include "ui/framework/dialogo/CFTrabalhoLongo.h"
#include "ui/framework/util/CFMensagemErro.h"
#include "ui/framework/util/Espera.h"

// Each entry pairs its label with the value that goes into the file parameters. The position in
// the list can't replace that value: the purposes skip from 3 to 5, so the fourth entry, at index
// 3, is labelled 5.
CCFSintegraDlg::CCFSintegraDlg()
    : CCFDialogoLivroFiscal("Arquivo Sintegra"),
      m_natureza(
          {{"1 - Interestaduais somente com Subst. Tributária", NaturezaConvenio5795::InterestaduaisComSubstituicao},
           {"2 - Interestaduais com ou sem Subst. Tributária", NaturezaConvenio5795::Interestaduais},
           {"3 - Totalidade das operações do informante", NaturezaConvenio5795::Todas}}),
      m_finalidade({{"1 - Normal", FinalidadeConvenio5795::Normal},
                    {"2 - Retificação total de arquivo", FinalidadeConvenio5795::RetificacaoTotal},
                    {"3 - Retificação aditiva de arquivo", FinalidadeConvenio5795::RetificacaoAditiva},
                    {"5 - Desfazimento", FinalidadeConvenio5795::Desfazimento}}) {
    Monta(Coluna({CamposFilialPeriodo(),
                  Formulario({{"&Natureza:", Fixo(Controle(m_natureza, "natureza"))},
                              {"Finalida&de:", Fixo(Controle(m_finalidade, "finalidade"))}}),
                  BotoesOkCancelar()}));
    SetTamanhoInicial(64, 0);
}

// The base sets the branch and the dates. Both lists then start with a choice, so OnOK reads a
// selected value without a check of its own.
bool CCFSintegraDlg::OnInitDialog() {
    CCFDialogoLivroFiscal::OnInitDialog();
    m_natureza.SelecionaDado(NaturezaConvenio5795::Todas);
    m_finalidade.SelecionaDado(FinalidadeConvenio5795::Normal);
    return true;
}

void CCFSintegraDlg::OnOK() {
    // The file is of one branch and period: without a branch the data services find nothing to write, which would
    // be told as a failure to write, and a reversed period writes a file of nothing.
    if (!ValidaFilial() || !ValidaPeriodo())
        return;
    const CCFCursorEspera espera;
    _REG_CF_PARAMETROS_CONVENIO_5795PS parametros{
        .ulDataInicial = m_dataInicial.GetDataComoNumero(),
        .ulDataFinal = m_dataFinal.GetDataComoNumero(),
        .ulPonteiroFilial = m_filial.GetPosicao(),
        .usCodigoConvenio = kCodigoConvenio5795,
        .usCodigoNatureza = static_cast<uint16_t>(m_natureza.GetDadoSelecionado()),
        .usCodigoFinalidade = static_cast<uint16_t>(m_finalidade.GetDadoSelecionado())};
    // The report number is text for a fixed-size field, so it is copied in after the initialiser,
    // which zeroes the fields it does not name.
    GravaCampo(parametros.szLaudo, GetNumeroLaudoPAF());
    CCFBufferDados& dados = *GetConexoes();
    std::string arquivo;
    PreparaGeracao();
    // The result and the stop flag are declared outside the block because they are read after
    // trabalho has ended.
    HRESULT hr = S_OK;
    bool parou = false;
    {
        // Ended before any box, which must take the keys.
        const CCFTrabalhoLongo trabalho(*this, dados);
        hr = dados.GerarArquivoConvenio5795(&parametros, &arquivo, false);
        // A stop counts only together with a failure. If the file was finished in spite of a
        // request to stop, the success is still shown and the dialog closes.
        parou = Failed(hr) && trabalho.Parou();
    }
    if (parou)
        return;
    // A connection that can't build it refuses with a reason and no failure.
    if (Failed(hr) || dados.GetUltimoErro()->GetCodigoErro() != 0) {
        ExibeFalhaGeracao(Msg::ArquivoEletronicoNaoGravado);
        return;
    }
    ExibeArquivoGravadoPeloTalvo(PreencheMensagem(LeTextoMensagem(Msg::ArquivoGeradoEm), arquivo));
    EndDialog(IDOK);
}
