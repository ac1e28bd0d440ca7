/*
 * Writes the sales of a branch and period in one of two layouts, Cotepe 09/08 or Convênio 57/95.
 * OK checks the fields and calls the method of the chosen layout, which returns the name of the
 * file, or an empty string when there is none. The reason for an empty name travels in m_cancelado
 * and m_recusado, and warnings in m_avisos; OK clears all three before the call and reads them
 * after it. The two methods open no message box themselves, since their wait cursor lasts until
 * they return. The dialog stays open after each try.
 */
#include "ui/fiscal/menu/CFMenuFiscalVendasPeriodoDlg.h"

#include "base/IdentidadePAF.h"
#include "base/text/CampoTexto.h"
#include "base/text/Mensagens.h"
#include "base/text/Texto.h"
#include "data/access/CFBufferDados.h"
#include "data/records/livros/ParametrosArquivoFiscal.h"
#include "fiscal/books/sped/CFGeradorArquivoCotepe0908.h"
#include "fiscal/paf/MsgPAF.h"
#include "rules/configuracao/MsgConfiguracao.h"
#include "ui/fiscal/menu/AcessoMenuFiscal.h"
#include "ui/fiscal/menu/MsgMenuFiscal.h"
#include "ui/framework/dialogo/CFTrabalhoLongo.h"
#include "ui/framework/dialogo/CriticaCampos.h"
#include "ui/framework/util/CFMensagemErro.h"
#include "ui/framework/util/Espera.h"

CCFMenuFiscalVendasPeriodoDlg::CCFMenuFiscalVendasPeriodoDlg()
    : CCFDialogEx("Menu Fiscal - Vendas do Período"),
      m_cotepe(u"Ato Cotepe &09/08"_qs),
      m_convenio(u"Convênio &57/95"_qs),
      m_perfil({{"A", PerfilCotepe0908::A}, {"B", PerfilCotepe0908::B}}),
      m_finalidade({{"0 - Remessa do arquivo original", FinalidadeCotepe0908::Original},
                    {"1 - Remessa do arquivo substituto", FinalidadeCotepe0908::Substituto}}) {
    const auto cotepe = [this] { return m_cotepe.isChecked(); };
    Monta(Coluna(
        {Formulario({{"&Filial:", m_filial.ComDescricao("filial")}}),
         Linha({Grupo("Período", Formulario({{"&Inicial:", Fixo(Controle(m_dataInicial, "dataInicial"))},
                                             {"Fin&al:", Fixo(Controle(m_dataFinal, "dataFinal"))}})),
                Grupo("Leiaute do Arquivo", Coluna({Controle(m_cotepe, "cotepe"), Controle(m_convenio, "convenio")}))}),
         Grupo("Parâmetros Cotepe 09/08",
               Formulario({{"&Perfil:", Fixo(HabilitaQuando(Controle(m_perfil, "perfil"), cotepe))},
                           {"Fi&nalidade:", Fixo(HabilitaQuando(Controle(m_finalidade, "finalidade"), cotepe))}})),
         BotoesOkCancelar()}));
    SetTamanhoInicial(64, 0);
}

bool CCFMenuFiscalVendasPeriodoDlg::OnInitDialog() {
    CCFDialogEx::OnInitDialog();
    m_filial.InicializaCom(*this);
    m_filial.SetPosicao(0);
    m_dataInicial.SetHoje();
    m_dataFinal.SetHoje();
    m_cotepe.setChecked(true);
    // Index -1 leaves both boxes without a choice, so the user has to pick a profile and a
    // purpose; OnOK refuses the Cotepe layout until then.
    m_perfil.setCurrentIndex(-1);
    m_finalidade.setCurrentIndex(-1);
    return true;
}

void CCFMenuFiscalVendasPeriodoDlg::OnOK() {
    const uint32_t filial = m_filial.GetPosicao();
    const uint32_t inicio = m_dataInicial.GetDataComoNumero();
    const uint32_t fim = m_dataFinal.GetDataComoNumero();
    if (filial == 0) {
        ExibeMensagem(Msg::FilialNaoInformada, kCaixaAviso);
        m_filial.setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!CriticaPeriodo(m_dataInicial, m_dataFinal))
        return;
    std::string arquivo;
    // The dialog outlives each try, so what the last one left must go. An old m_recusado, for
    // instance, would make a later failure show the connection's error in place of the general
    // message.
    m_recusado = false;
    m_cancelado = false;
    m_avisos.clear();
    // Profile and purpose belong to this layout alone, so the other one is not held back by them.
    if (m_cotepe.isChecked()) {
        if (m_perfil.currentIndex() < 0) {
            ExibeMensagem(Msg::PerfilNaoEscolhido, kCaixaAviso);
            return;
        }
        if (m_finalidade.currentIndex() < 0) {
            ExibeMensagem(Msg::FinalidadeNaoEscolhida, kCaixaAviso);
            return;
        }
        arquivo = GeraCotepe0908(filial, inicio, fim);
    } else if (m_convenio.isChecked()) {
        arquivo = GeraConvenio5795(filial, inicio, fim);
    } else {
        return;
    }
    // Only a name means success. Without one the order matters: a stop ends in silence, a refusal
    // shows the connection's own reason, and what remains gets the general message that the file
    // was not written.
    if (!arquivo.empty()) {
        // This layout reports through another routine, which takes finished text, so the message
        // is read and filled in with the file name here.
        if (m_convenio.isChecked())
            ExibeArquivoGravadoPeloTalvo(PreencheMensagem(LeTextoMensagem(Msg::ArquivoGeradoEm), arquivo));
        else
            ExibeMensagemFormatada(Msg::ArquivoGeradoEm, kCaixaInformacao, arquivo);
        // Only GeraCotepe0908 fills the warnings. They appear in one box, with a blank line
        // between one and the next.
        if (!m_avisos.empty())
            ExibeMensagemTexto(kCaixaAviso, Junta(m_avisos, "\n\n"));
    } else if (m_cancelado) {
        return;
    } else if (m_recusado)
        ExibeUltimoErro(*this);
    else
        ExibeMensagem(Msg::ArquivoEletronicoNaoGravado, kCaixaAviso);
}

std::string CCFMenuFiscalVendasPeriodoDlg::GeraCotepe0908(uint32_t filial, uint32_t inicio, uint32_t fim) {
    const CCFCursorEspera espera;
    CCFGeradorArquivoCotepe0908 gerador;
    gerador.SetConexoes(GetConexoes());
    // A generator that does not start leaves both flags false, so OnOK shows the general message.
    if (Failed(gerador.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao())))
        return {};
    // The casts rely on OnOK having made sure that both boxes have a choice.
    const CCFGeradorArquivoCotepe0908::REG_PARAMETROS parametros{
        .ulPonteiroFilial = filial,
        .ulDataInicial = inicio,
        .ulDataFinal = fim,
        .ucPerfil = static_cast<uint8_t>(m_perfil.GetDadoSelecionado()),
        .ucFinalidadeArquivo = static_cast<uint8_t>(m_finalidade.GetDadoSelecionado())};
    bool gerado = false;
    {
        // Ended before any box, which must take the keys.
        const CCFTrabalhoLongo trabalho(*this, *GetConexoes());
        gerado = gerador.GerarArquivo(parametros);
        // The row under the controls tells a stopped work, and nothing else is to be told.
        m_cancelado = trabalho.Parou();
    }
    // A stop counts here whatever the generator returned: even a finished file is then not
    // announced.
    if (m_cancelado)
        return {};
    if (!gerado) {
        // A till's replica lacks what the file needs and says so; that reason, not the folder or the disk, is what
        // the user needs to hear. A file that could not be built or written is told as such.
        CCFBufferDados& dados = *GetConexoes();
        // The last error is read only after a refusal. A refusal with any other code sets the flag
        // and its text is shown; one with ArquivoFiscalNaoGerado leaves it false and ends in the
        // general message.
        m_recusado = dados.FoiRecusada() && dados.GetUltimoErro()->GetCodigoErro() != Msg::ArquivoFiscalNaoGerado;
        return {};
    }
    // Warnings and name are both taken from the generator here, as it is destroyed when the method
    // returns.
    m_avisos = gerador.GetAvisos();
    return gerador.GetNomeArquivo();
}

std::string CCFMenuFiscalVendasPeriodoDlg::GeraConvenio5795(uint32_t filial, uint32_t inicio, uint32_t fim) {
    // This lasts to the end of the method, so the cursor is normal again when OnOK opens its
    // boxes.
    const CCFCursorEspera espera;
    _REG_CF_PARAMETROS_CONVENIO_5795PS parametros{.ulDataInicial = inicio,
                                                  .ulDataFinal = fim,
                                                  .ulPonteiroFilial = filial,
                                                  .usCodigoConvenio = kCodigoConvenio5795,
                                                  .usCodigoNatureza = NaturezaConvenio5795::Todas,
                                                  .usCodigoFinalidade = FinalidadeConvenio5795::Normal};
    // The report number is text for a field inside the structure, so it is written after the other
    // members are initialised.
    GravaCampo(parametros.szLaudo, GetNumeroLaudoPAF());
    CCFBufferDados& dados = *GetConexoes();
    std::string arquivo;
    HRESULT hr = S_OK;
    {
        // Ended before any box, which must take the keys.
        const CCFTrabalhoLongo trabalho(*this, dados);
        hr = dados.GerarArquivoConvenio5795(&parametros, &arquivo, true);
        // Unlike in GeraCotepe0908, a stop counts only when the call failed: one asked for too
        // late, after the file was made, does not hide the success. A failure without a stop
        // leaves both flags false and gets the general message.
        m_cancelado = Failed(hr) && trabalho.Parou();
    }
    // The replica refuses it with a reason and no failure; nothing was written then, and the reason is what the
    // user needs to hear.
    if (Failed(hr))
        return {};
    // Success in hr is therefore not enough, and the connection's error code must be 0 as well.
    // With any other code the name is dropped, even if the call filled it in, and OnOK shows that
    // error.
    if (dados.GetUltimoErro()->GetCodigoErro() != 0) {
        m_recusado = true;
        return {};
    }
    return arquivo;
}
