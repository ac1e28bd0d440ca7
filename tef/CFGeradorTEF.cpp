/*
 * Runs card, cheque and administrative exchanges with the TEF manager through request, status and
 * response files. A new operation checks that the manager is running, then sends its request under
 * a fresh number; a later call reads the response and cleans up if it was a refusal. Send and wait
 * share m_modulo, m_numeroIdentificacao and m_sucesso, so they belong on one object with no other
 * exchange between them. Confirming, undoing and recovery start from a saved record instead. The
 * check overwrites all three members, which is why several flows reset or reassign m_sucesso after
 * it.
 */
#include "tef/CFGeradorTEF.h"

#include <random>

#include "base/Codigos.h"
#include "base/Trace.h"
#include "base/money/Moeda.h"
#include "base/settings/Paths.h"
#include "base/text/Mensagens.h"
#include "base/text/Texto.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/ModuloTEF.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "platform/FileSystem.h"
#include "tef/ArquivosTEF.h"
#include "tef/LeiauteTEF.h"
#include "tef/MsgTEF.h"

namespace {

// The value of cStatusConfirmacao for a transaction that is final as it stands.
constexpr uint8_t kDispensaConfirmacao = 1;

}  // namespace

// The same number twice in a row would make the last exchange's files pass for this one's.
void CCFGeradorTEF::GerarNumeroIdentificacao() {
    // The generator and the last draw belong to the thread, not to the object, so two objects used
    // in turn on one thread do not repeat a number either.
    thread_local std::mt19937 gerador(std::random_device{}());
    thread_local int64_t ultimo = 0;
    // ultimo starts at 0, which the range cannot give, so the first draw is taken at once. After
    // that the loop draws again for as long as the result equals the previous one.
    for (const int64_t anterior = ultimo; ultimo == anterior;)
        ultimo = std::uniform_int_distribution<int64_t>(1, 32767)(gerador);
    // Spreads the draw over the positive int32_t range: 1 gives 65535 and 32767 gives 2147418111.
    // The product needs the 64 bits of ultimo. Different draws stay different, and 0 never comes
    // out.
    m_numeroIdentificacao = static_cast<int32_t>(ultimo * INT32_MAX / 32768);
    GravaTrace("Gerar número identificação: %i\n", m_numeroIdentificacao);
}

uint8_t CCFGeradorTEF::GetFlagModuloTef() const {
    return m_modulo == ModuloTEF::Nenhum ? uint8_t{ModuloTEF::PayGo} : m_modulo;
}

// Called again after VerificaGerenciadorAtivo where a flow goes on to a request, because the check
// leaves m_sucesso true and that would pass for an approval. It does not touch
// m_aprovacaoInconsistente.
void CCFGeradorTEF::IniciaOperacao() {
    m_mensagemOperador.clear();
    m_sucesso = false;
}

bool CCFGeradorTEF::Avisa(NumeroMensagem mensagem) {
    GetConexoes()->GetUltimoErro()->SetAviso(mensagem, 0);
    return false;
}

bool CCFGeradorTEF::AvisaTexto(std::string_view texto) {
    GetConexoes()->GetUltimoErro()->SetAvisoPersonalizado(texto, 0);
    return false;
}

// Sends a request under a new number. The manager has just answered the check, so it is waited for until it takes it.
bool CCFGeradorTEF::Solicita(const LeiauteTEF& leiaute, const Valores& valores) {
    // The number stays in m_numeroIdentificacao after the return, for Pendente to record and for
    // the wait to match.
    GerarNumeroIdentificacao();
    if (!MontarArquivo(leiaute, valores))
        return false;
    // False here means that the request is not accepted yet, not that it failed, so this loop has
    // no limit. Only a request that could not be written makes Solicita return false.
    while (!ValidarArquivoStatus(leiaute))
        platform::Sleep(kPausaTEF);
    return true;
}

// Must follow Solicita before any other number is generated: the record takes the number of the
// request just sent, and recovery uses that number to find the response and the command to choose
// the layout.
CCFDadosCupomTEF CCFGeradorTEF::Pendente(const LeiauteTEF& leiaute) const {
    CCFDadosCupomTEF transacao;
    transacao.SetComando(leiaute.comandoRegistro);
    transacao.SetNumeroIdentificacao(m_numeroIdentificacao);
    transacao.SetFlagModuloTef(GetFlagModuloTef());
    return transacao;
}

// Confirms or undoes a transaction, unless the manager said that it takes neither.
bool CCFGeradorTEF::Resolve(const LeiauteTEF& leiaute, const CCFDadosCupom* cupom, const CCFDadosCupomTEF& transacao) {
    if (transacao.GetStatusConfirmacao() == kDispensaConfirmacao) {
        // Nothing is sent, but the number still changes as it would after a request, since
        // CancelarUltimaTransacaoTEF stores it in the record of the undo.
        GerarNumeroIdentificacao();
        return true;
    }
    // An administrative transaction has no coupon; its request then goes without the coupon
    // number.
    Valores valores;
    if (cupom != nullptr)
        valores[CampoTEF::NumeroCupom] = FormataNumeroCupom(cupom->GetNumeroCOO());
    IncluiTransacao(transacao, valores);
    return Solicita(leiaute, valores);
}

// Takes the module from the record, so it also works on an object that did not send the payment.
// The response goes before the confirmation is sent, but the callers remove the backup only once
// this has returned true.
bool CCFGeradorTEF::Confirma(const CCFDadosCupom* cupom, const CCFDadosCupomTEF& transacao) {
    m_modulo = transacao.GetFlagModuloTef();
    IniciaOperacao();
    return RemoveArquivoStatus() && RemoveArquivoResposta() && VerificaGerenciadorAtivo(GetFlagModuloTef()) &&
           Resolve(kLeiauteCNF, cupom, transacao) && RemoveArquivoStatus();
}

// The files of an approved transaction stay until it is confirmed or undone; those of any other go at once.
bool CCFGeradorTEF::LimpaSeRecusada(std::optional<int64_t> numeroBackup) {
    return m_sucesso || (RemoveArquivoStatus() && RemoveArquivoResposta() && RemoveArquivoBackup(numeroBackup));
}

// What was refused or undone here awaits no confirmation, as recovery would also find; left at 0, it would be confirmed
// and counted with the coupon.
void CCFGeradorTEF::MarcaSeRecusada(CCFDadosCupomTEF& transacao) const {
    if (!m_sucesso)
        transacao.SetSituacaoTEF(SituacaoTransacaoTEF::Cancelada);
}

// The sale will not count this payment, so the card must not stay charged.
bool CCFGeradorTEF::DesfazAprovacaoInconsistente(const CCFDadosCupom& cupom, const CCFDadosCupomTEF& transacao) {
    // True when there was nothing to undo. Otherwise Resolve changes m_numeroIdentificacao, so
    // callers must take the number of the transaction from its record afterwards.
    return !m_aprovacaoInconsistente || (RemoveArquivoStatus() && Resolve(kLeiauteNCN, &cupom, transacao));
}

std::string CCFGeradorTEF::GetMensagemTransacao(const CCFDadosCupomTEF& transacao) {
    return GetMensagemTransacao("Última transação TEF Cancelada.", transacao);
}

std::string CCFGeradorTEF::GetMensagemTransacao(std::string mensagem, const CCFDadosCupomTEF& transacao) {
    if (!transacao.GetRedeAdquirente().empty())
        mensagem += Formata("\nRede: %s.", transacao.GetRedeAdquirente());
    if (!transacao.GetNSU().empty())
        mensagem += Formata("\nNSU: %s.", transacao.GetNSU());
    if (transacao.GetValorTotal() != 0)
        mensagem += Formata("\nValor: %s.", FormataValorDecimais(transacao.GetValorTotal(), 2));
    return mensagem;
}

// Besides its answer, this replaces the current number and clears the operator message. Callers
// that need either must save it first or set it again.
bool CCFGeradorTEF::VerificaGerenciadorAtivo(uint8_t modulo) {
    m_modulo = modulo;
    GerarNumeroIdentificacao();
    IniciaOperacao();
    if (!RemoveArquivoSolicitacao() || !RemoveArquivoStatus() || !MontarArquivo(kLeiauteATV, {}))
        return false;
    if (!ValidarArquivoStatus(kLeiauteATV)) {
        // Without this, a manager started later would find and take a check that nobody is waiting
        // for any more.
        RemoveArquivoSolicitacao();
        return false;
    }
    m_sucesso = RemoveArquivoStatus();
    return m_sucesso;
}

// An empty set gives true without any check. With both bits set and PayGo running, the result is
// still false, with the warning for Tecban; if PayGo is not running, its own warning comes first
// and ends the call.
bool CCFGeradorTEF::VerificaTodosGerenciadoresAtivos(uint8_t modulos) {
    if ((modulos & ModuloTEF::PayGo) != 0 && !VerificaGerenciadorAtivo(ModuloTEF::PayGo))
        return Avisa(Msg::GerenciadorPayGoInativo);
    return (modulos & ModuloTEF::Tecban) == 0 || Avisa(Msg::GerenciadorTEFNaoAtendido);
}

bool CCFGeradorTEF::IniciarTransacaoAdministrativa(uint8_t modulo, CCFDadosCupomTEF* transacao) {
    transacao->Limpar();
    if (!VerificaGerenciadorAtivo(modulo))
        return false;
    IniciaOperacao();
    if (!Solicita(kLeiauteADM, {}))
        return false;
    *transacao = Pendente(kLeiauteADM);
    return true;
}

// The module argument is ignored: the wait relies on the module and number that
// IniciarTransacaoAdministrativa left in the object.
bool CCFGeradorTEF::AguardarRetornoTransacaoAdministrativa(uint8_t, CCFDadosCupomTEF* transacao) {
    return ValidarArquivo(kLeiauteADM, {}, transacao) && LimpaSeRecusada(kTodosOsBackups);
}

bool CCFGeradorTEF::ConfirmarTransacaoAdministrativa(const CCFDadosCupomTEF* transacao) {
    return Confirma(nullptr, *transacao) && RemoveArquivoBackup(kTodosOsBackups);
}

bool CCFGeradorTEF::CancelarTransacaoAdministrativa(const CCFDadosCupomTEF* transacao) {
    m_modulo = transacao->GetFlagModuloTef();
    IniciaOperacao();
    // The response and its backup go only after the manager has taken the undo, so a failure
    // before that leaves them on disk for another attempt. The final assignment also replaces the
    // true that the check put in m_sucesso.
    m_sucesso = RemoveArquivoStatus() && VerificaGerenciadorAtivo(GetFlagModuloTef()) &&
                Resolve(kLeiauteNCN, nullptr, *transacao) && RemoveArquivoResposta() &&
                RemoveArquivoBackup(transacao->GetNumeroIdentificacao()) && RemoveArquivoStatus();
    // Built last, since the check inside the chain clears the message.
    if (m_sucesso)
        m_mensagemOperador = GetMensagemTransacao(*transacao);
    return m_sucesso;
}

bool CCFGeradorTEF::SolicitaPagamento(const LeiauteTEF& leiaute, const CCFDadosCupom& cupom,
                                      CCFDadosCupomFormaPagamento* forma) {
    if (!VerificaGerenciadorAtivo(forma->GetFlagModuloTef()))
        return false;
    Valores valores = ValoresDaVenda(cupom, forma->GetVlrPago());
    // Layouts are told apart by address, so callers must pass the constant itself, not a copy of
    // it.
    if (&leiaute == &kLeiauteCHQ)
        IncluiCheque(forma->GetRefDadosCheque(0), valores);
    if (!Solicita(leiaute, valores))
        return false;
    forma->AdicionaDadosTEF(Pendente(leiaute));
    return true;
}

bool CCFGeradorTEF::EfetivarPagamentoTEF(const CCFDadosCupom* cupom, CCFDadosCupomFormaPagamento* forma) {
    return SolicitaPagamento(kLeiauteCRT, *cupom, forma);
}

bool CCFGeradorTEF::AguardaRetornoPagamentoTEF(const CCFDadosCupom* cupom, CCFDadosCupomFormaPagamento* forma) {
    // The check made by EfetivarPagamentoTEF left this true.
    m_sucesso = false;
    CCFDadosCupomTEF transacao;
    if (!ValidarArquivo(kLeiauteCRT, {}, &transacao))
        return false;
    MarcaSeRecusada(transacao);
    // The record joins the form even when refused, and before the undo, so it is there even if the
    // undo fails and the call returns false.
    forma->AdicionaDadosTEF(transacao);
    return DesfazAprovacaoInconsistente(*cupom, transacao) && LimpaSeRecusada(transacao.GetNumeroIdentificacao());
}

bool CCFGeradorTEF::ConfirmarPagamentoTEF(const CCFDadosCupom* cupom, const CCFDadosCupomTEF* transacao) {
    m_sucesso = Confirma(cupom, *transacao) && RemoveArquivoBackup(transacao->GetNumeroIdentificacao());
    return m_sucesso;
}

bool CCFGeradorTEF::CancelarUltimaTransacaoTEF(const CCFDadosCupom* cupom, const CCFDadosCupomTEF* transacao,
                                               CCFDadosCupomTEF* nova) {
    const CCFDadosCupomTEF desfeita = *transacao;  // the two may be one object
    nova->Limpar();
    if (!VerificaGerenciadorAtivo(desfeita.GetFlagModuloTef()))
        return false;
    IniciaOperacao();
    if (!RemoveArquivoStatus() || !RemoveArquivoResposta() || !Resolve(kLeiauteNCN, cupom, desfeita))
        return false;

    *nova = desfeita;
    // The undo gets a record of its own, under the number that Resolve generated. It is Confirmada
    // from the start because no later call has to confirm it.
    nova->SetNumeroIdentificacao(m_numeroIdentificacao);
    nova->SetComando(ComandoTEF::CancelamentoUltimaTransacao);
    nova->SetSituacaoTEF(SituacaoTransacaoTEF::Confirmada);
    // If this fails, the undo has already been taken and *nova is already filled, though the call
    // returns false.
    if (!RemoveArquivoStatus())
        return false;
    m_mensagemOperador = GetMensagemTransacao(desfeita);
    m_sucesso = true;
    return true;
}

bool CCFGeradorTEF::CancelarPagamentoTEF(const CCFDadosCupom* cupom, const CCFDadosCupomTEF* transacao,
                                         CCFDadosCupomTEF* nova) {
    const CCFDadosCupomTEF cancelada = *transacao;  // the two may be one object
    nova->Limpar();
    if (!VerificaGerenciadorAtivo(cancelada.GetFlagModuloTef()) || !RemoveArquivoStatus() || !RemoveArquivoResposta())
        return false;
    Valores valores = ValoresDaVenda(*cupom, cancelada.GetValorTotal());
    IncluiTransacao(cancelada, valores);
    if (!Solicita(kLeiauteCNC, valores))
        return false;
    *nova = Pendente(kLeiauteCNC);
    // Pendente sets only command, number and module, so the network is copied for the pending
    // record to name it before the answer arrives.
    nova->SetRedeAdquirente(cancelada.GetRedeAdquirente());
    return true;
}

bool CCFGeradorTEF::AguardaRetornoCancelamentoTEF(const CCFDadosCupom*, CCFDadosCupomTEF* transacao) {
    m_sucesso = false;
    // Only the module comes from the record; the number awaited is still the one that
    // CancelarPagamentoTEF left in the object.
    m_modulo = transacao->GetFlagModuloTef();
    if (!ValidarArquivo(kLeiauteCNC, {}, transacao))
        return false;
    MarcaSeRecusada(*transacao);
    // The status file goes even after an approval, while the response and backup stay for the
    // confirmation. After a refusal the status is removed twice, so its removal must accept a file
    // that is already gone.
    return RemoveArquivoStatus() && LimpaSeRecusada(transacao->GetNumeroIdentificacao());
}

bool CCFGeradorTEF::EfetuaConsultaCheque(const CCFDadosCupom* cupom, CCFDadosCupomFormaPagamento* forma) {
    return SolicitaPagamento(kLeiauteCHQ, *cupom, forma);
}

bool CCFGeradorTEF::AguardaConsultaCheque(const CCFDadosCupom*, CCFDadosCupomFormaPagamento* forma) {
    m_sucesso = false;
    // The response is read into copies, so the form stays as it was when the call returns false.
    CCFDadosCupomCheque cheque = forma->GetDadosCheque(0);
    // The response fills a cleared record; the form may not even hold the pending one, if that went into a copy.
    CCFDadosCupomTEF transacao;
    if (!ValidarArquivo(kLeiauteCHQ, {}, &transacao, &cheque) || !LimpaSeRecusada(transacao.GetNumeroIdentificacao()))
        return false;
    MarcaSeRecusada(transacao);
    // Both lists are replaced, not extended as for a card payment: the form ends with this one
    // cheque and one record, and a pending record is dropped.
    forma->SetListaDadosCheque({cheque});
    forma->SetListaDadosTEF({transacao});
    return true;
}

// Only the first administrative record is handled. False also covers a coupon with none and a
// record whose response is not found, and the coupon is then left unchanged.
bool CCFGeradorTEF::RecuperacaoTransacaoAdministrativa(CCFDadosCupom* cupom) {
    if (cupom->GetQuantidadeTransacaoAdministrativaTEF() == 0)
        return false;
    CCFDadosCupomTEF transacao = cupom->GetTransacaoAdministrativaTEF(0);
    if (!AtualizaDadosTransacoesTEF(&transacao))
        return false;
    cupom->SetTransacaoAdministrativaTEF(0, transacao);
    return true;
}

bool CCFGeradorTEF::AtualizaDadosTransacoesTEF(CCFDadosCupomTEF* transacao) {
    const std::string path = GetNomeArquivoFromIdentificacao(*transacao);
    if (path.empty())
        return false;
    // The response is checked against the current number, which after a restart has to come from
    // the saved record.
    m_numeroIdentificacao = static_cast<int32_t>(transacao->GetNumeroIdentificacao());
    return ValidarArquivo(kLeiauteADM, path, transacao) && LimpaSeRecusada(kTodosOsBackups);
}

// A failure stops at once: payments already written back keep their update, and the one in hand is
// not written back.
bool CCFGeradorTEF::RecuperacaoPagamentoTEF(CCFDadosCupom* cupom) {
    for (int64_t i = 0; i < cupom->GetQuantidadePagamento(); ++i) {
        CCFDadosCupomPagamento pagamento = cupom->GetPagamento(i);
        for (CCFDadosCupomFormaPagamento& forma : *pagamento.GetPtrListaFormaPagamento()) {
            for (CCFDadosCupomTEF& transacao : *forma.GetPtrListaDadosTEF()) {
                if (!RecuperaTransacao(*cupom, &forma, &transacao))
                    return false;
            }
        }
        cupom->SetPagamento(i, pagamento);
    }
    return true;
}

bool CCFGeradorTEF::RecuperaTransacao(const CCFDadosCupom& cupom, CCFDadosCupomFormaPagamento* forma,
                                      CCFDadosCupomTEF* transacao) {
    const LeiauteTEF* leiaute = GetLeiauteTEF(transacao->GetComando());
    const bool ehCheque = leiaute == &kLeiauteCHQ;
    // True here means leave the record as it is and go on. Administrative records have their own
    // recovery, and a cheque query needs a cheque to receive the answer.
    if (leiaute == nullptr || leiaute == &kLeiauteADM || (ehCheque && forma->GetQuantidadeDadosCheque() == 0))
        return true;
    const std::string path = GetNomeArquivoFromIdentificacao(*transacao);
    // No response on disk is not a failure here, unlike in AtualizaDadosTransacoesTEF: one such
    // record must not stop the recovery of the others.
    if (path.empty())
        return true;

    m_numeroIdentificacao = static_cast<int32_t>(transacao->GetNumeroIdentificacao());
    CCFDadosCupomTEF nova;
    if (!ValidarArquivo(*leiaute, path, &nova, ehCheque ? &forma->GetPtrListaDadosCheque()->GetAt(0) : nullptr))
        return false;
    // Carries over the saved state, so that a payment already confirmed before the crash does not
    // become pending again.
    nova.SetSituacaoTEF(transacao->GetSituacaoTEF());
    if (!m_sucesso) {
        // A record already marked Cancelada was refused or undone before the restart, so no second
        // undo is sent.
        const bool jaTratada = transacao->GetSituacaoTEF() == SituacaoTransacaoTEF::Cancelada;
        if (!jaTratada && m_aprovacaoInconsistente && !DesfazNaRecuperacao(cupom, nova))
            return false;
        // When this one came from a backup, the response folder may hold the only copy of a later transaction.
        if (!RemoveArquivoStatus() || (path == GetPathResposta() && !RemoveArquivoResposta()))
            return false;
        nova.SetSituacaoTEF(SituacaoTransacaoTEF::Cancelada);
    }
    *transacao = nova;
    return true;
}

// After a restart nothing says that the manager is running, so it is checked first.
bool CCFGeradorTEF::DesfazNaRecuperacao(const CCFDadosCupom& cupom, const CCFDadosCupomTEF& transacao) {
    // The check clears the message and sets m_sucesso to true. Both are put back to what the
    // response gave, since the recovered transaction is not an approval.
    const std::string mensagem = m_mensagemOperador;
    const bool desfeita = VerificaGerenciadorAtivo(m_modulo) && DesfazAprovacaoInconsistente(cupom, transacao);
    m_mensagemOperador = mensagem;
    m_sucesso = false;
    return desfeita;
}

// Always returns true, even when there is nothing to undo. Without a response file it falls back
// on the first backup, and only if that is named intpos.001; others are left alone.
bool CCFGeradorTEF::TrataCancelamentoSemECF() {
    std::string path = GetPathResposta();
    if (!platform::FileExists(path)) {
        const std::vector<std::string> backups = GetPathsBackup();
        if (backups.empty() || !IgualSemCaixa(ExtraiNomeArquivo(backups.front()), kNomeArquivoResposta))
            return true;
        path = backups.front();
    }

    CCFDadosCupomTEF transacao;
    if (GetIdentificacaoFromArquivoResposta(path, &transacao)) {
        // Repeats the warning until the undo succeeds, so the call does not return while the
        // manager is away.
        while (!CancelarTransacaoAdministrativa(&transacao))
            ExibeMensagem(Msg::GerenciadorTEFNaoResponde, kCaixaAviso);
        // One that the manager gave as final stands: nothing undoes it, and the operator must know that the card was
        // charged, or it would be charged again.
        if (transacao.GetStatusConfirmacao() == kDispensaConfirmacao)
            m_mensagemOperador = GetMensagemTransacao(
                "Última transação TEF não pôde ser desfeita: o gerenciador já a concluiu e ela continua valendo.",
                transacao);
        ExibeMensagemTexto(TipoCaixa::Aviso, m_mensagemOperador);
    }
    return true;
}

bool CCFGeradorTEF::RemoveTodosArquivosBackup() {
    return RemoveArquivoBackup(kTodosOsBackups);
}
