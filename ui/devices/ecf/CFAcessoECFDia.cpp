/*
 * Works out which business day the printer is in, and from that decides whether the day may be
 * opened, sold on or reduced. DataMovimentacao combines the printer's clock, last Z reduction and
 * last movement with the log, and keeps the result in m_datas, which callers reuse unless they
 * force a new reading. Before that come the checks of the printer's identity and grand total.
 * Opening and closing the day run these checks or rely on the caller for them, then command the
 * printer and write the log; closing also empties m_datas. Summer time is switched here too.
 */
#include "base/Codigos.h"
#include "base/text/Texto.h"
#include "data/records/estoque/CFDadosAtualizaCtrlEstoque.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "printer/MsgImpressora.h"
#include "ui/devices/ecf/CFAcessoECF.h"
#include "ui/devices/ecf/MsgAcessoECF.h"
#include "ui/framework/util/Espera.h"

namespace {

// A day may still be sold on until this hour of the next.
constexpr int kHoraLimiteReducaoZ = 2;
// The printer leaves summer time only an hour after a Z reduction, so that its clock never goes back past it.
constexpr int kMinutosAposReducaoZ = 60;

// One hook for the whole program, empty until it is set; VerificaGrandeTotal does without it then.
ExibidorDivergenciaECF exibidorDivergencia;

// One that CCFDataEx can count with.
bool EhDataReal(CCFDataEx data) {
    // The time is checked as well as the date: hour 24, minute 60 or second 60 make the value
    // unusable.
    return data.GetAno() >= 1900 && data.GetDia() != 0 && data.EhDataValida() && data.GetHoras() < 24 &&
           data.GetMinutos() < 60 && data.GetSegundos() < 60;
}

// Dates are compared with their time, so it has to go before two days can be compared.
CCFDataEx SemHora(CCFDataEx dataHora) {
    return CCFDataEx(dataHora.GetData());
}

CCFDataEx Vespera(CCFDataEx data) {
    data.SomaDias(-1);
    return SemHora(data);
}

}  // namespace

ExibidorDivergenciaECF SetExibidorDivergenciaECF(ExibidorDivergenciaECF exibidor) {
    // The previous hook is moved out, not lost, so a caller can put it back later.
    return std::exchange(exibidorDivergencia, std::move(exibidor));
}

bool CCFAcessoECF::LeRelogio(CCFDataEx& agora) {
    // A printer that does not answer and one that answers nonsense leave different reasons: its
    // own error, or ImpressoraRespostaInvalida.
    return Impressora(m_impressora.DataHoraAtualImpressora(agora)) &&
           (EhDataReal(agora) || SetAviso(Msg::ImpressoraRespostaInvalida));
}

// The day of the printer's open movement when that is later than its last Z reduction; else the printer's own date.
bool CCFAcessoECF::DataMovimentacao(REG_CF_DATAS_ECF* datas, bool forcar) {
    // A printer's date other than 0 marks the kept dates as filled in. ExecutaFechamentoDoDia
    // resets them to force a new reading.
    if (!forcar && m_datas.DataHoraImpressora.GetData() != 0) {
        *datas = m_datas;
        return true;
    }
    *datas = {};
    CCFDadosControleEmissorECF controle;
    CCFDataEx agora, reducao, ultimoMovimento;
    // If a reading fails, the caller gets empty dates, and m_datas keeps what it had.
    if (!GetDadosUltimoControle(&controle) || !LeRelogio(agora) ||
        !Impressora(m_impressora.DataMovimentoUltimaRDZ(reducao) && m_impressora.DataUltimoMovimento(ultimoMovimento)))
        return false;
    // An emulator without history is treated as if it had moved and been reduced yesterday. The
    // day then becomes today, and as the last movement is not 0, the strict check lets it be
    // reduced.
    if (EhNumeroSerieEmulador(m_emissor.GetNumeroSerial()) && ultimoMovimento.GetData() == 0 && reducao.GetData() == 0)
        ultimoMovimento = reducao = Vespera(agora);

    // When the printer names no last movement, the day of the last log entry stands in.
    CCFDataEx movimento(ultimoMovimento.GetData() != 0 ? ultimoMovimento.GetData() : controle.GetDataMovimentacao());
    // 0 means that there is no movement and is accepted; anything else must be a date that can be
    // calculated with.
    if (movimento.GetData() != 0 && !EhDataReal(movimento))
        return SetAviso(Msg::ImpressoraRespostaInvalida);
    // A printer that was never reduced gets the eve of its movement as the last reduction, so that
    // the movement still counts as open.
    if (reducao.GetData() == 0 && movimento.GetData() != 0)
        reducao = Vespera(movimento);
    // A movement up to the last reduction is closed, so the day is today's. Reduced on the 10th,
    // last movement on the 10th, clock on the 11th: the day is the 11th. With a movement on the
    // 11th and the clock at 01:00 on the 12th, it stays the 11th.
    if (movimento.GetData() <= reducao.GetData())
        movimento = SemHora(agora);

    *datas = m_datas = {movimento, agora, SemHora(reducao), SemHora(ultimoMovimento)};
    return true;
}

bool CCFAcessoECF::GetDataReferenteReducaoZ(uint32_t& data) {
    REG_CF_DATAS_ECF datas;
    const bool leu = DataMovimentacao(&datas, /*forcar=*/true);
    // With the last movement on the 11th and the last reduction on the 10th, the day is the 11th,
    // whatever the clock says. Without such a movement it is the clock's day, and after a failed
    // reading 0, as the dates are empty.
    const bool haMovimento = datas.DataUltimoMovimento > datas.DataUltimaReducaoZ;
    data = (haMovimento ? datas.DataUltimoMovimento : datas.DataHoraImpressora).GetData();
    return leu;
}

uint32_t CCFAcessoECF::GetDataMovimento() {
    CCFDataEx data;
    // This and the next two ask the printer each time, past m_datas, and do not store the reason
    // of a failure.
    return m_impressora.DataUltimoMovimento(data) ? data.GetData() : 0;
}

uint32_t CCFAcessoECF::GetDataMovimentoUltimaReducaoZ() {
    CCFDataEx data;
    return m_impressora.DataMovimentoUltimaRDZ(data) ? data.GetData() : 0;
}

uint32_t CCFAcessoECF::GetDataAtualImpressora() {
    CCFDataEx data;
    return m_impressora.DataHoraAtualImpressora(data) ? data.GetData() : 0;
}

bool CCFAcessoECF::VerificaRDZPendente(const REG_CF_DATAS_ECF& datas, bool estrito) {
    // Nothing is pending when the day is the one last reduced, or when the printer recorded no
    // movement.
    if (datas.DataMovimento == datas.DataUltimaReducaoZ || datas.DataUltimoMovimento.GetData() == 0)
        return false;
    const CCFDataEx agora = datas.DataHoraImpressora;
    // A day's sales may run past midnight: for a movement on the 10th, 01:30 on the 11th is still
    // in time, and from 02:00 the reduction is overdue.
    const bool atrasada = datas.DataMovimento < SemHora(agora) &&
                          (datas.DataMovimento.DiferencaDias(agora) > 1 || agora.GetHoras() >= kHoraLimiteReducaoZ);
    return atrasada || estrito;
}

bool CCFAcessoECF::VerificaMovimentoSemReducao() {
    REG_CF_DATAS_ECF datas;
    // The strict check accepts today's movement too, not just an overdue one. As a side effect
    // m_datas is filled, which AplicaConsistenciaReducaoZ relies on.
    return DataMovimentacao(&datas, /*forcar=*/false) &&
           (VerificaRDZPendente(datas, /*estrito=*/true) || SetAviso(Msg::DiaSemMovimentoOuReduzido));
}

bool CCFAcessoECF::VerificaAberturaDia(bool& faltaAbertura, const REG_CF_DATAS_ECF& datas) {
    // The result tells whether the check could be made, and the flag whether the opening is
    // missing. It starts as true, so the early returns count as not opened.
    faltaAbertura = true;
    if (VerificaRDZPendente(datas, /*estrito=*/false))
        return SetAviso(Msg::ReducaoZPendente);
    // The day equals the last reduction when the printer was already reduced today; it cannot be
    // opened again.
    if (datas.DataMovimento == datas.DataUltimaReducaoZ)
        return SetAviso(Msg::DiaSemMovimentoOuReduzido);
    bool aberto = false;
    const bool leu = BuscaAberturaDia(datas.DataMovimento.GetData(), datas.DataMovimento.GetData(), aberto);
    faltaAbertura = !aberto;
    return leu;
}

bool CCFAcessoECF::AplicarConsistenciasUtilizacao(bool verificarGrandeTotal) {
    CCFDadosControleEmissorECF ultimo;
    if (!CarregarDadosEmissorECF(/*somenteSerial=*/false) || !GetDadosUltimoControle(&ultimo))
        return false;
    // Three serial numbers must agree, capitals aside: the printer's, that of the last log entry
    // and that in the registry. Each mismatch has its own message.
    if (!IgualSemCaixa(ultimo.GetNumeroSerial(), m_emissor.GetNumeroSerial()))
        return SetAviso(Msg::ECFSemControle);
    if (!IgualSemCaixa(CCFConexaoImpressora::GetRegistryNumeroSerie(), m_emissor.GetNumeroSerial()))
        return SetAviso(Msg::ECFDiferenteDoConfigurado);
    return !verificarGrandeTotal || VerificaGrandeTotal(ultimo);
}

bool CCFAcessoECF::VerificaGrandeTotal(const CCFDadosControleEmissorECF& ultimo) {
    CURRENCY grandeTotal = 0;
    if (!m_impressora.GrandeTotal(grandeTotal))
        return SetErroImpressora();
    const bool igualAoLog = grandeTotal == ultimo.GetGrandeTotal();
    // The usual case ends here, and only if all three agree: the log's total, the total's
    // fingerprint and the fingerprint of the serial number.
    if (igualAoLog && ValidaTotalizadorGeralPAF(grandeTotal) &&
        CCFConexaoImpressora::ComparaRegistryPAF_NumeroSerie(m_emissor.GetNumeroSerial()))
        return true;

    bool reconstituido = false;
    // Next, the printer's own counters may explain the difference; in that case the user is not
    // bothered.
    if (!ReconstituiControlePAF(grandeTotal, reconstituido, &ultimo))
        return false;
    if (reconstituido)
        return true;

    // Input is released first, because the hook returns only once the user has seen the
    // divergence.
    BloqueiaEntrada(false);
    // If the total matches the log and only a fingerprint differs, there is nothing to show, and
    // the entry below is all that happens.
    if (!igualAoLog && exibidorDivergencia) {
        uint32_t coo = 0;
        const bool leu = m_impressora.NumeroOrdemOperacao(coo);
        exibidorDivergencia(*this, ultimo, grandeTotal, leu ? coo : 0);
    }
    // This entry takes the printer's present counters, so the next check compares with the new
    // total.
    return GravaLogOperacao(TipoOperacao::Suporte);
}

bool CCFAcessoECF::AplicarConsistenciaAberturaDia(bool vaiAbrirDia) {
    REG_CF_DATAS_ECF datas;
    bool faltaAbertura = true;
    if (!AplicarConsistenciasUtilizacao(/*verificarGrandeTotal=*/true) || !DataMovimentacao(&datas, /*forcar=*/true) ||
        !VerificaAberturaDia(faltaAbertura, datas))
        return false;
    // The flag must match the intent: to open the day, the opening must be missing; to sell, it
    // must exist. AbrirCupomFiscal passes false and so gets DiaNaoAberto on a day not yet opened.
    return faltaAbertura == vaiAbrirDia || SetAviso(faltaAbertura ? Msg::DiaNaoAberto : Msg::DiaJaAberto);
}

bool CCFAcessoECF::AplicaConsistenciaReducaoZ() {
    if (ExisteCupomFiscalAberto())
        return SetAviso(Msg::CupomAbertoNaReducaoZ);
    // VerificaMovimentoSemReducao has to come before the opening check below, which reads the
    // m_datas that it leaves filled.
    if (!AplicarConsistenciasUtilizacao(/*verificarGrandeTotal=*/true) || !VerificaMovimentoSemReducao())
        return false;
    // An overdue day fails this check, and must be reduced whether or not it was opened.
    bool faltaAbertura = true;
    return !VerificaAberturaDia(faltaAbertura, m_datas) || !faltaAbertura || SetAviso(Msg::DiaNaoAberto);
}

bool CCFAcessoECF::PodeEmitirDocumentoNaoFiscal() {
    // Needs a day with movement that is not yet reduced, which is stricter than
    // PodeEmitirRelatorioGerencial.
    return ExisteCupomFiscalAberto() ? SetAviso(Msg::CupomAbertoImpedeOperacao) : VerificaMovimentoSemReducao();
}

bool CCFAcessoECF::PodeEmitirRelatorioGerencial() {
    if (ExisteCupomFiscalAberto())
        return SetAviso(Msg::CupomAbertoImpedeOperacao);
    REG_CF_DATAS_ECF datas;
    return DataMovimentacao(&datas, /*forcar=*/false) &&
           (!VerificaRDZPendente(datas, /*estrito=*/false) || SetAviso(Msg::ReducaoZPendente));
}

bool CCFAcessoECF::VerificaPapel(bool recusarPoucoPapel) {
    REG_PXPRINT_STATUS_IMPRESSORA estado{};
    if (!m_impressora.VerificaEstadoImpressora(&estado))
        return SetErroImpressora();
    // The end of the paper stops every caller. Low paper stops only those that ask for it, as the
    // Z reduction does, while a coupon goes ahead.
    if (estado.cFimPapel)
        return SetAviso(Msg::ImpressoraFimPapel);
    return !(recusarPoucoPapel && estado.cPoucoPapel) || SetAviso(Msg::ImpressoraPoucoPapel);
}

bool CCFAcessoECF::VerificaRVM() {
    REG_CF_DATAS_ECF datas;
    // False also covers a failed opening or reading, so it does not prove that there was movement.
    return (m_acessoInicializado || InicializaAcesso(/*somenteSerial=*/false, /*carregarFormasPagamento=*/true)) &&
           DataMovimentacao(&datas, /*forcar=*/false) && !VerificaRDZPendente(datas, /*estrito=*/false) &&
           datas.DataUltimaReducaoZ >= datas.DataUltimoMovimento;
}

// The first opening of a month prints the fiscal memory of the month before. The shop opens even if that fails.
bool CCFAcessoECF::TrataPeriodoAnterior() {
    CCFDataEx agora;
    if (!LeRelogio(agora))
        return false;
    // SomaMeses(0) brings the date to the first of its month. On March 5 the search runs from
    // March 1 to 5, and if no opening is found, the report covers February 1 to the last day of
    // February.
    CCFDataEx inicioMes = agora;
    inicioMes.SomaMeses(0);
    bool mesAberto = false;
    if (!BuscaAberturaDia(inicioMes.GetData(), agora.GetData(), mesAberto))
        return false;
    if (!mesAberto) {
        CCFDataEx mesAnterior = inicioMes;
        mesAnterior.SomaMeses(-1);
        ImprimirLMF(mesAnterior.GetData(), Vespera(inicioMes).GetData(), TipoIntervalo::Data, /*simplificada=*/false);
        GeraArquivoEstoqueFisco();
    }
    return true;
}

bool CCFAcessoECF::ExecutaAberturaDoDia(CURRENCY suprimento, std::string_view formaPagamento) {
    // A summary still missing from the last Z reduction is recorded first; if that fails, the day
    // is opened all the same.
    if (VerificaGravacaoMapaResumo())
        GravarMapaResumo();
    CCFDadosControleEmissorECF abertura;
    // The month before is handled first, since the opening logged here would make the month look
    // already opened. The entry is then read back for its date, time and COO.
    if (!TrataPeriodoAnterior() || !Impressora(m_impressora.AberturaDoDia(suprimento, formaPagamento)) ||
        !GravaLogOperacao(TipoOperacao::AberturaDia) || !GetDadosUltimoControle(&abertura))
        return false;
    AtualizaEstoqueServidor(abertura);
    return true;
}

// A till opens its day without its server too, so the result does not matter.
void CCFAcessoECF::AtualizaEstoqueServidor(const CCFDadosControleEmissorECF& abertura) {
    CCFDadosAtualizaCtrlEstoque pedido;
    pedido.SetPonteiroECF(m_emissor.GetPonteiroECF());
    pedido.SetPonteiroFilial(m_emissor.GetPonteiroFilial());
    pedido.SetDataAtualizacao(abertura.GetDataRegistro());
    pedido.SetHoraAtualizacao(abertura.GetHoraRegistro());
    pedido.SetNumeroCOO(abertura.GetNumeroCOO());
    // The server gets its own routine, which lives only for this block; if it cannot start, the
    // request is dropped.
    if (CCFBaseParaRotinas servidor; IniciaRotinaServidor(servidor))
        servidor.GetConexoes()->AtualizaSaldoEstoque(&pedido);
}

bool CCFAcessoECF::ExecutaFechamentoDoDia(bool somenteVerificar) {
    if (!AplicaConsistenciaReducaoZ() || !VerificaPapel(/*recusarPoucoPapel=*/true))
        return false;
    // A mere check ends here, before anything is logged or sent to the printer.
    if (somenteVerificar)
        return true;
    // Logged before the command, while the counters are still those of the day being closed.
    // Without this entry no reduction is made.
    if (!GravaLogOperacao(TipoOperacao::FechamentoDia))
        return false;
    // The dates worked out before describe the day that the reduction may have closed, even when its answer was lost,
    // and the checks that read them must not find that day still to reduce.
    const bool reduziu = m_impressora.FechamentoDoDia();
    m_datas = {};
    if (reduziu)
        return true;

    // Logging talks to the printer, which forgets the reason.
    const NumeroMensagem motivo = m_impressora.GetCodigoUltimoErro();
    // The closing was already logged, so a failure needs its own entry after it.
    if (!GravaLogOperacao(TipoOperacao::FechamentoDiaErro, nullptr, /*usarUltimaDataMovimento=*/true))
        return false;
    // A failed reduction on an emulator counts as done; on a real printer the reason kept above
    // becomes the warning.
    return EhNumeroSerieEmulador(m_emissor.GetNumeroSerial()) || SetAviso(motivo);
}

bool CCFAcessoECF::AdereHorarioVerao() const {
    // Both the master record and the branch must take part; if either does not, the clock is left
    // alone.
    return m_mestre.GetAdereHorarioVerao() && m_mestreFilial.GetAdereHorarioVerao();
}

bool CCFAcessoECF::EfetuaControleHorarioVerao(bool podeDesligar) {
    if (!AdereHorarioVerao())
        return true;
    CCFDataEx agora;
    REG_PXPRINT_STATUS_IMPRESSORA estado{};
    if (!LeRelogio(agora) || !Impressora(m_impressora.VerificaEstadoImpressora(&estado)))
        return false;
    // The first and the last day both belong to the season.
    const bool ehVerao = agora.GetData() >= m_mestre.GetDataInicioHorarioVerao() &&
                         agora.GetData() <= m_mestre.GetDataTerminoHorarioVerao();
    // Summer time is switched on whenever the date calls for it, but off only with the caller's
    // permission. Past the last day and with `podeDesligar` false, the printer stays in summer
    // time and the call succeeds.
    const bool muda = estado.cHorarioVerao ? !ehVerao && podeDesligar : ehVerao;
    return !muda || Impressora(m_impressora.ProgramaHorarioVerao(ehVerao));
}

bool CCFAcessoECF::PermiteFazerControleHorarioVerao() {
    if (!AdereHorarioVerao())
        return true;
    REG_PXPRINT_STATUS_IMPRESSORA estado{};
    if (!m_impressora.VerificaEstadoImpressora(&estado))
        return SetErroImpressora();
    // Only leaving summer time has to wait, so a printer that is not in it passes at once.
    if (!estado.cHorarioVerao)
        return true;
    CCFDataEx reducao, agora;
    if (!Impressora(m_impressora.DataHoraUltimaReducaoZ(reducao)) || !LeRelogio(agora))
        return false;
    // After a reduction at 22:30, 23:10 on the same day is too early (40 minutes) and 23:30 is
    // allowed. The reduction's time is checked first, as the minutes cannot be counted from an
    // unusable date.
    return reducao.GetData() != agora.GetData() ||
           (EhDataReal(reducao) && agora.DiferencaMinutos(reducao) >= kMinutosAposReducaoZ);
}
