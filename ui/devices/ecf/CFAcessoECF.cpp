/*
 * Joins the fiscal printer to its register in the database. InicializaAcesso opens the printer,
 * takes its serial number and uses it to find the register, which in turn leads to the branch's
 * records; FinalizaAcesso releases the printer and empties what was loaded.
 * AtualizaInformacoesEmissorECF goes the other way, from the printer's identification to the
 * register on the server and, where there is one, in the local replica. Nothing is shown to the
 * user here: methods return false, and the reasons they give go into the last-error object of the
 * connection.
 */
#include "ui/devices/ecf/CFAcessoECF.h"

#include "base/text/CampoTexto.h"
#include "base/text/Mensagens.h"
#include "data/files/CFArqBase.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/records/cadastro/TipoAliquota.h"
#include "data/records/mestre/LeituraMestre.h"
#include "ui/devices/ecf/MsgAcessoECF.h"

namespace {

using Fabricante = CCFConexaoImpressora::CFFabricanteImpressora;

// Copies the identification read by LeIdentificacao into a register. ucMFAdicional is not among
// the copied fields and travels in info alone.
void Identifica(CCFDadosEmissorECF& emissor, const _REG_CF_INFO_EMISSOR_ECFPS& info) {
    emissor.SetMarca(VeCampo(info.szMarca));
    emissor.SetModelo(VeCampo(info.szModelo));
    emissor.SetNumeroSerial(VeCampo(info.szNumeroSerial));
    emissor.SetTipo(VeCampo(info.szTipo));
    emissor.SetVersaoSB(VeCampo(info.szVersaoSB));
    emissor.SetDataSB(info.ulDataSB);
    emissor.SetHoraSB(info.ulHoraSB);
    emissor.SetNroCaixa(info.usNroCaixa);
}

// A taken number is kept apart from a failure because AtualizaInformacoesEmissorECF always stops
// on the former but forgives the latter on a replica.
enum class Registro { Gravado, CaixaEmUso, Falhou };

Registro RegistraNoServidor(CCFAcesso& servidor, const _REG_CF_INFO_EMISSOR_ECFPS& info, CCFDadosEmissorECF& emissor) {
    uint32_t outraImpressora = 0;
    // The number is checked before anything is written, so a conflict with another printer leaves
    // the server's register as it was.
    if (Failed(servidor.ExisteNumeroCaixaECF(emissor, &outraImpressora)))
        return Registro::Falhou;
    if (outraImpressora != 0)
        return Registro::CaixaEmUso;
    return Succeeded(servidor.GravaInformacoesECF(&emissor)) && Succeeded(servidor.AtualizaEmissorECF(&info, &emissor))
               ? Registro::Gravado
               : Registro::Falhou;
}

}  // namespace

CCFAcessoECF::~CCFAcessoECF() {
    // Called in this destructor because, once a base destructor runs, C++ no longer reaches this
    // class's override of OnFinaliza.
    Finaliza();
}

HRESULT CCFAcessoECF::OnFinaliza() {
    // Goes ahead of the base, since a printer that cannot be released is reported through
    // GetConexoes. Its result does not hold up the rest of the shutdown.
    FinalizaAcesso();
    return CCFBaseParaRotinas::OnFinaliza();
}

// Returns false so that callers can write "return SetAviso(...)".
bool CCFAcessoECF::SetAviso(NumeroMensagem mensagem) {
    GetConexoes()->GetUltimoErro()->SetAviso(mensagem, 0);
    return false;
}

bool CCFAcessoECF::SetAvisoConfiguracoes(NumeroMensagem mensagem) {
    const std::string causa = TextoDaFalhaDasConfiguracoes();
    if (causa.empty())
        return SetAviso(mensagem);
    CCFDadosErro& erro = *GetConexoes()->GetUltimoErro();
    erro.Limpar();
    // The cause goes on a second line under the standard text. The number is set as well, so code
    // that looks at the error code still finds mensagem.
    erro.SetAvisoPersonalizado(LeTextoMensagem(mensagem) + "\n" + causa, 0);
    erro.SetCodigoErro(mensagem);
    return false;
}

bool CCFAcessoECF::SetErroImpressora() {
    // An earlier error is dropped first, so that the printer's code does not mix with it.
    GetConexoes()->GetUltimoErro()->Limpar();
    return SetAviso(m_impressora.GetCodigoUltimoErro());
}

bool CCFAcessoECF::IniciaRotinaServidor(CCFBaseParaRotinas& rotina) const {
    // The choice of the server instead of the local base has to be made before Inicializa.
    rotina.SetBaseLocal(false);
    return Succeeded(rotina.Inicializa(GetDadosInicializa()));
}

bool CCFAcessoECF::VerificaImpressoraConfigurada() {
    // Configurado as the stored value means that no maker is chosen; the settings dialog stores it
    // on "Limpar".
    return CCFConexaoImpressora::GetRegistryFabricante() != Fabricante::Configurado;
}

bool CCFAcessoECF::InicializaAcesso(bool somenteSerial, bool carregarFormasPagamento) {
    // Starts by releasing the printer, so a repeated call works on emptied records. The first
    // failing step skips the rest; the payment forms are read only on request, and without the
    // request they do not count as a failure.
    m_acessoInicializado = FinalizaAcesso() && Impressora(m_impressora.InstanciarImpressora(Fabricante::Configurado)) &&
                           CarregarDadosEmissorECF(somenteSerial) &&
                           (!carregarFormasPagamento || CarregarFormasPagamentoProgamadas());
    return m_acessoInicializado;
}

bool CCFAcessoECF::FinalizaAcesso() {
    // If the printer cannot be released, the records are kept as they were.
    if (!m_impressora.LiberarImpressora())
        return SetErroImpressora();
    m_mestre.Limpar();
    m_mestreFilial.Limpar();
    m_emissor.Limpar();
    m_filial.Limpar();
    m_formasPagamento.clear();
    m_indicesRelatorio.clear();
    m_datas = {};
    m_acessoInicializado = false;
    return true;
}

bool CCFAcessoECF::CarregarDadosEmissorECF(bool somenteSerial) {
    std::string serial;
    if (!m_impressora.VerificarImpressoraLigada() || !m_impressora.NumeroSerie(serial))
        return SetErroImpressora();
    // In this mode the database is not asked: the register holds the serial number alone, and the
    // master and branch records stay blank.
    if (somenteSerial) {
        m_emissor.SetNumeroSerial(serial);
        return true;
    }

    CCFBufferDados* dados = GetConexoes();
    if (Failed(dados->LeEmissorECFFromSerial(serial, &m_emissor, LeituraCadastro::Completa)))
        return false;
    // An unknown printer reads as a blank register, which a blank serial number would match.
    if (serial.empty() || serial != m_emissor.GetNumeroSerial())
        return SetAviso(Msg::ECFNaoCadastrado);
    // The branch is known only from the matched register, so these reads cannot come earlier.
    const uint32_t filial = m_emissor.GetPonteiroFilial();
    return Succeeded(dados->LeBufferMestre(&m_mestre)) &&
           Succeeded(dados->LeMestreFilial(filial, &m_mestreFilial, LeituraMestreFilial::Basica)) &&
           Succeeded(dados->LeFilial(filial, &m_filial));
}

bool CCFAcessoECF::CarregarFormasPagamentoProgamadas() {
    // Emptied first, so a failed query leaves no forms from an earlier one.
    m_formasPagamento.clear();
    REG_PXPRINT_LISTA_FORMA_PAGAMENTO formas;
    if (!m_impressora.VerificarFormasPagamentoMFD(&formas))
        return SetErroImpressora();
    for (const REG_PXPRINT_FORMA_PAGAMENTO& forma : formas)
        m_formasPagamento.push_back(LeCampo(forma.szNome));
    return true;
}

bool CCFAcessoECF::VerificaAliquotas(CCFArray<CCFDadosEmissorECFAliquota>* aliquotas) {
    aliquotas->RemoveAll();
    REG_PXPRINT_LISTA_ALIQUOTAS programadas;
    if (!m_impressora.VerificaAliquotas(&programadas))
        return SetErroImpressora();
    for (const REG_PXPRINT_ALIQUOTA& reg : programadas) {
        CCFDadosEmissorECFAliquota aliquota;
        aliquota.SetAliquota(reg.vAliquota);
        // ProgramaAliquotas makes the opposite conversion; there, whatever is not ICMS goes out as
        // ISSQN.
        aliquota.SetTipoAliquota(reg.cISSQN ? TipoAliquota::ISS : TipoAliquota::ICMS);
        aliquota.SetCodigoAliquota(VeCampo(reg.szCodigo));
        aliquotas->Adiciona(aliquota);
    }
    return true;
}

bool CCFAcessoECF::ProgramaAliquotas(const CCFArray<CCFDadosEmissorECFAliquota>* aliquotas) {
    REG_PXPRINT_LISTA_ALIQUOTAS lista;
    for (const CCFDadosEmissorECFAliquota& aliquota : *aliquotas) {
        lista.push_back(
            {.vAliquota = aliquota.GetAliquota(), .cISSQN = aliquota.GetTipoAliquota() != TipoAliquota::ICMS});
        GravaCampo(lista.back().szCodigo, aliquota.GetCodigoAliquota());
    }
    // An empty list counts as done, without a call to the printer.
    return lista.empty() || Impressora(m_impressora.ProgramaAliquotas(&lista));
}

bool CCFAcessoECF::ProgramaFormaPagamento(std::string_view nome, bool vinculada) {
    return Impressora(m_impressora.ProgramaFormaPagamento(nome, vinculada));
}

bool CCFAcessoECF::LeIdentificacao(_REG_CF_INFO_EMISSOR_ECFPS& info) {
    std::string serial, marca, modelo, tipo, versao, caixa;
    // These values are required. info is filled only after the last of them has been read, so a
    // failure leaves it untouched.
    if (!m_impressora.NumeroSerie(serial) || !m_impressora.MarcaModeloTipoImpressora(marca, modelo, tipo) ||
        !m_impressora.VersaoFirmware(versao) || !m_impressora.NumeroCaixa(caixa))
        return SetErroImpressora();
    GravaCampo(info.szNumeroSerial, serial);
    GravaCampo(info.szMarca, marca);
    GravaCampo(info.szModelo, modelo);
    GravaCampo(info.szTipo, tipo);
    GravaCampo(info.szVersaoSB, versao);
    info.usNroCaixa = ConverteTextoParaWord(caixa);

    // Not every printer tells these.
    if (CCFDataEx gravacao; m_impressora.DataHoraSoftwareBasico(&gravacao)) {
        info.ulDataSB = gravacao.GetData();
        info.ulHoraSB = gravacao.GetHora();
    }
    if (uint8_t indicador = 0; m_impressora.IndicadorMFAdicional(indicador))
        info.ucMFAdicional = indicador;
    return true;
}

bool CCFAcessoECF::AtualizaInformacoesEmissorECF() {
    _REG_CF_INFO_EMISSOR_ECFPS info{};
    if (!LeIdentificacao(info))
        return false;
    // The changes are made on a copy, so m_emissor keeps its old content until the writes have
    // succeeded.
    CCFDadosEmissorECF emissor = m_emissor;
    Identifica(emissor, info);

    const bool naReplica = GetConexoes()->EhConexaoLocal();
    CCFBaseParaRotinas servidor;
    // On a replica without a reachable server nothing is written, not even locally, and the call
    // still counts as successful.
    if (naReplica && !IniciaRotinaServidor(servidor))
        return true;
    switch (RegistraNoServidor(naReplica ? *servidor.GetConexoes() : *GetConexoes(), info, emissor)) {
        case Registro::Gravado: break;
        case Registro::CaixaEmUso: return SetAviso(Msg::NumeroCaixaEmUso);
        case Registro::Falhou: return naReplica;  // a till goes on selling without its server
    }
    // The replica follows only after the server has accepted the data.
    if (naReplica && Failed(GetConexoes()->AtualizaEmissorECF(&info, &emissor)))
        return false;

    // The register comes back without its rates.
    emissor.SetListaAliquota(m_emissor.GetRefListaAliquota());
    m_emissor = emissor;
    return true;
}

bool CCFAcessoECF::AbrirGaveta() {
    // A register that does not open a drawer counts as success, and the printer is not asked.
    return !m_emissor.GetAbreGaveta() || Impressora(m_impressora.AcionaGaveta());
}

// False covers a closed drawer, a register without one and a failed query alike, and no error is
// recorded here.
bool CCFAcessoECF::VerificaGavetaAberta() {
    uint8_t aberta = 0;
    return m_emissor.GetAbreGaveta() && m_impressora.VerificaEstadoGaveta(&aberta) && aberta != 0;
}
