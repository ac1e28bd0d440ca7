/*
 * Keeps the log of fiscal printer operations, together with the registry values that later checks
 * compare with the printer. Unless the caller brings a ready record, GravaLogOperacao goes through
 * GravaContadores, which repeats LeContadores until one attempt succeeds and then hands the result
 * to GravaControle. GravaControle renews the registry first and writes the log record second. The
 * search methods look the log up by the serial number held in m_emissor, and
 * ReconstituiControlePAF uses the last record to decide whether the registry values may be
 * rebuilt.
 */
#include "base/Codigos.h"
#include "base/text/CampoTexto.h"
#include "base/text/Texto.h"
#include "data/files/ChavesInstalacao.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "data/records/mestre/ContadoresECF.h"
#include "ui/devices/ecf/CFAcessoECF.h"
#include "ui/devices/ecf/MsgAcessoECF.h"
#include "ui/framework/util/Espera.h"

namespace {

using Conexao = CCFConexaoImpressora;
using Controle = CCFDadosControleEmissorECF;

// Counts whole attempts, not single reads: one counter that fails sends the next attempt back to
// the dates.
constexpr int kTentativasLeitura = 5;

// In the order in which they are read.
constexpr std::pair<bool (Conexao::*)(uint32_t&), void (Controle::*)(uint32_t)> kContadores[] = {
    {&Conexao::NumeroOrdemOperacao, &Controle::SetNumeroCOO},
    {&Conexao::NumeroCupomFiscal, &Controle::SetNumeroCCF},
    {&Conexao::NumeroOperacoesNaoFiscais, &Controle::SetNumeroGNF},
    {&Conexao::NumeroComprovanteCredito, &Controle::SetNumeroCDC},
    {&Conexao::NumeroIntervencoesTecnicas, &Controle::SetNumeroCRO},
    {&Conexao::NumeroRelatoriosGerenciais, &Controle::SetNumeroGRG},
    {&Conexao::NumeroReducoesZ, &Controle::SetNumeroCRZ},
};

bool RenovaIdentidade(uint16_t operacao) {
    return operacao == TipoOperacao::Suporte || operacao == TipoOperacao::ReconstituiControlePAF;
}

// FechamentoDiaErro is not in the list, so the grand total that LeContadores may borrow for it
// reaches the log but not the registry.
bool RenovaGrandeTotal(uint16_t operacao) {
    using namespace TipoOperacao;
    constexpr uint16_t kOperacoes[] = {
        AberturaDia,    Suprimento,       Sangria,       AberturaCupom, CancelamentoCupomAnterior,
        CupomCancelado, FinalizacaoCupom, FechamentoDia, SangriaCheque};
    return RenovaIdentidade(operacao) || std::ranges::count(kOperacoes, operacao) != 0;
}

}  // namespace

// A record passed in is saved without reading the printer, and usarUltimaDataMovimento then has no
// effect.
bool CCFAcessoECF::GravaLogOperacao(uint16_t operacao, const Controle* controle, bool usarUltimaDataMovimento) {
    if (controle)
        return GravaControle(operacao, *controle);
    return GravaContadores(operacao, [&](REG_CF_DATAS_ECF& datas) {
        Controle ultimo;
        if (!DataMovimentacao(&datas, /*forcar=*/true) || (usarUltimaDataMovimento && !GetDadosUltimoControle(&ultimo)))
            return false;
        // Only the movement date is replaced. With a last movement on the 10th and a printer clock
        // at 00:30 on the 11th, the entry gets movement 10 and registration 11.
        if (usarUltimaDataMovimento)
            datas.DataMovimento.SetData(ultimo.GetDataMovimentacao());
        return true;
    });
}

// Serves callers that read the dates before opening a document, such as AbrirRelatorioGerencial.
// Every attempt starts from those same dates and reads only the totals and counters again.
bool CCFAcessoECF::GravaLogOperacao(uint16_t operacao, const REG_CF_DATAS_ECF& datas) {
    return GravaContadores(operacao, [&](REG_CF_DATAS_ECF& lidas) {
        lidas = datas;
        return true;
    });
}

// All the values of an entry come from one attempt. The last attempt's failure is the one reported.
bool CCFAcessoECF::GravaContadores(uint16_t operacao, const std::function<bool(REG_CF_DATAS_ECF&)>& leDatas) {
    Controle controle;
    bool leu = false;
    {
        // The wait cursor covers the reading alone. The write comes after this block and is not
        // repeated when it fails.
        const CCFCursorEspera espera;
        REG_CF_DATAS_ECF datas;
        for (int tentativa = 0; tentativa < kTentativasLeitura && !leu; ++tentativa)
            leu = leDatas(datas) && LeContadores(operacao, datas, controle);
    }
    return leu && GravaControle(operacao, controle);
}

// May leave controle partly filled on false. The next attempt sets all these fields again, and
// GravaContadores saves the record only after a true.
bool CCFAcessoECF::LeContadores(uint16_t operacao, const REG_CF_DATAS_ECF& datas, Controle& controle) {
    CURRENCY grandeTotal = 0, vendaBruta = 0;
    if (!m_impressora.GrandeTotal(grandeTotal))
        return SetErroImpressora();
    // A printer that has just failed a Z reduction may answer zero.
    if (grandeTotal == 0 && operacao == TipoOperacao::FechamentoDiaErro) {
        Controle ultimo;
        if (!GetDadosUltimoControle(&ultimo))
            return false;
        // Only the grand total is borrowed; the gross sale and the counters of the entry still
        // come from the printer.
        grandeTotal = ultimo.GetGrandeTotal();
    }
    if (!m_impressora.VendaBruta(vendaBruta))
        return SetErroImpressora();
    for (const auto& [le, guarda] : kContadores) {
        uint32_t valor = 0;
        if (!(m_impressora.*le)(valor))
            return SetErroImpressora();
        (controle.*guarda)(valor);
    }
    controle.SetGrandeTotal(grandeTotal);
    controle.SetVendaBrutaAtual(vendaBruta);
    controle.SetPonteiroECF(m_emissor.GetPonteiroECF());
    controle.SetNumeroSerial(m_emissor.GetNumeroSerial());
    controle.SetDataMovimentacao(datas.DataMovimento.GetData());
    controle.SetDataRegistro(datas.DataHoraImpressora.GetData());
    controle.SetHoraRegistro(datas.DataHoraImpressora.GetHora());
    controle.SetOrigemBaseCentral(!GetConexoes()->EhConexaoLocal());
    return true;
}

// Works on its own copy because the operation type is overwritten. If the registry cannot be
// written, no log record is made.
bool CCFAcessoECF::GravaControle(uint16_t operacao, Controle controle) {
    controle.SetTipoOperacao(operacao);
    if (!AtualizaArquivoAuxiliarPAF(controle))
        return false;
    if (Failed(GetConexoes()->GravaControleECF(m_emissor.GetNumeroSerial(), &controle)))
        return SetAviso(Msg::ControleECFNaoGravado);
    // For an operation that renews the identity, the log record is already saved when the refresh
    // fails, so a false from here on does not mean that nothing was written.
    if (!RenovaIdentidade(operacao) || AtualizaInformacoesEmissorECF())
        return true;
    CCFDadosErro* erro = GetConexoes()->GetUltimoErro();
    // The code has to be read before SetAviso replaces it below.
    const bool caixaEmUso = erro->GetCodigoErro() == Msg::NumeroCaixaEmUso;
    erro->SetAviso(caixaEmUso ? Msg::NumeroCaixaEmUso : Msg::InformacoesECFNaoAtualizadas, ERRO_ATUALIZA_INFO_ECF);
    return false;
}

// Suporte writes both values, Suprimento only the grand total, and ComprovanteCredito neither.
bool CCFAcessoECF::AtualizaArquivoAuxiliarPAF(const Controle& controle) {
    if (RenovaIdentidade(controle.GetTipoOperacao()) && !Conexao::SetRegistyPAF_NumeroSerie(controle.GetNumeroSerial()))
        return SetAvisoConfiguracoes(Msg::NumeroSeriePAFNaoGravado);
    if (RenovaGrandeTotal(controle.GetTipoOperacao()) && !Conexao::SetRegistryPAF_GT(controle.GetGrandeTotal()))
        return SetAvisoConfiguracoes(Msg::GrandeTotalPAFNaoGravado);
    return true;
}

// Reads nothing from the printer: dates, counters and totals are those of the last record. If the
// operation renews the grand total, the registry receives that recorded value too.
bool CCFAcessoECF::CopiaLogOperacao(uint16_t operacao) {
    Controle ultimo;
    return GetDadosUltimoControle(&ultimo) && GravaControle(operacao, ultimo);
}

bool CCFAcessoECF::GetDadosUltimoControle(Controle* controle) {
    return Succeeded(GetConexoes()->LeControleECF(m_emissor.GetNumeroSerial(), controle)) ||
           SetAviso(Msg::ControleECFNaoLido);
}

// The filter is a copy, so callers leave the serial number out and it is filled in here.
bool CCFAcessoECF::BuscaLog(_REG_CF_FILTRO_LOG_COOPS filtro, CCFArray<Controle>& entradas) {
    GravaCampo(filtro.szNumeroSerial, m_emissor.GetNumeroSerial());
    return Succeeded(GetConexoes()->BuscaLogCOO(filtro, &entradas)) || SetAviso(Msg::ControleECFNaoLido);
}

bool CCFAcessoECF::BuscaAberturaDia(uint32_t inicio, uint32_t fim, bool& encontrada) {
    CCFArray<Controle> aberturas;
    const bool leu =
        BuscaLog({.ulDataInicio = inicio, .ulDataFinal = fim, .usTipoOperacao = TipoOperacao::AberturaDia}, aberturas);
    // Set even after a failed search, so it has a meaning only when the method returns true.
    encontrada = !aberturas.IsEmpty();
    return leu;
}

bool CCFAcessoECF::GetDadosUltimaOperacao(uint16_t operacao, Controle* controle) {
    CCFArray<Controle> entradas;
    if (!BuscaLog({.usTipoOperacao = operacao}, entradas))
        return false;
    // Finding no entry still returns true and leaves *controle as the caller passed it.
    if (!entradas.IsEmpty())
        *controle = entradas[0];
    return true;
}

bool CCFAcessoECF::GetDadosUltimoCupomEmitido(CCFDadosCupom* cupom, uint32_t& coo, uint32_t tipoLeitura) {
    cupom->Limpar();
    CCFDataEx movimento;
    if (!m_impressora.DataUltimoMovimento(movimento) || !m_impressora.NumeroOrdemOperacao(coo))
        return SetErroImpressora();
    if (coo == 0)
        return SetAviso(Msg::ECFSemDocumentos);
    // coo takes no part in this search. It is the printer's own counter and may belong to a later
    // document than the coupon found.
    return Succeeded(GetConexoes()->LeUltimoCupomFiscal(movimento.GetData(), m_emissor.GetPonteiroECF(), cupom,
                                                        tipoLeitura)) ||
           SetAviso(Msg::UltimoCupomNaoLido);
}

bool CCFAcessoECF::ValidaNumeroSeriePAF(std::string_view numeroSerie) {
    // An installation from before the fingerprints has only the masked serial number.
    if (!Conexao::ExisteRegistryPAF_NumeroSerie()) {
        std::string anterior = Conexao::GetRegistryNumeroSerie();
        AplicaMascaraNumeroSerie(anterior);
        CURRENCY grandeTotal = 0;
        // Everything that can refuse is settled before the first write, so a refusal leaves the
        // registry as it was.
        if (anterior.empty() || !IgualSemCaixa(anterior, numeroSerie) || !m_impressora.GrandeTotal(grandeTotal))
            return false;
        Conexao::SetRegistyPAF_NumeroSerie(numeroSerie);
        Conexao::SetRegistryPAF_GT(grandeTotal);
        Conexao::SetRegistyNumeroSerie(numeroSerie);
    }
    return Conexao::ComparaRegistryPAF_NumeroSerie(numeroSerie);
}

bool CCFAcessoECF::ValidaTotalizadorGeralPAF(CURRENCY* grandeTotal) {
    CURRENCY lido = 0;
    if (!m_impressora.GrandeTotal(lido))
        return false;
    // Handed over before the comparison, so the caller has the reading even when the totals
    // differ.
    if (grandeTotal)
        *grandeTotal = lido;
    return ValidaTotalizadorGeralPAF(lido);
}

bool CCFAcessoECF::ValidaTotalizadorGeralPAF(CURRENCY grandeTotal) {
    return Conexao::ComparaRegistryPAF_GT(grandeTotal);
}

// False means that a read or the write failed. Having no ground to rebuild gives true with
// reconstituido false, so callers must look at both.
bool CCFAcessoECF::ReconstituiControlePAF(CURRENCY grandeTotal, bool& reconstituido, const Controle* controle) {
    reconstituido = false;
    Controle ultimo;
    if (controle)
        ultimo = *controle;
    else if (!GetDadosUltimoControle(&ultimo))
        return false;
    CURRENCY vendaBruta = 0;
    uint32_t cro = 0, crz = 0;
    if (!m_impressora.VendaBruta(vendaBruta) || !m_impressora.NumeroIntervencoesTecnicas(cro) ||
        !m_impressora.NumeroReducoesZ(crz))
        return SetErroImpressora();

    // With a last record at CRO 5 and CRZ 40, a printer still at 5 and 40 with the same gross sale
    // passes. At CRZ 41 it does not, and since the CRO has not moved either, nothing is rebuilt.
    const bool nadaMudou =
        vendaBruta == ultimo.GetVendaBrutaAtual() && cro == ultimo.GetNumeroCRO() && crz == ultimo.GetNumeroCRZ();
    // An intervention moves the CRO on, from 999 to 1 too.
    const bool houveIntervencao = ContadorPosterior(ContadorECF::CRO, cro, ultimo.GetNumeroCRO()) &&
                                  !ValidaTotalizadorGeralPAF(grandeTotal) &&
                                  Conexao::ComparaRegistryPAF_NumeroSerie(m_emissor.GetNumeroSerial());
    if (!nadaMudou && !houveIntervencao)
        return true;
    // Logging this operation is itself the rebuild, because it is one of those that renew both
    // registry values.
    reconstituido = GravaLogOperacao(TipoOperacao::ReconstituiControlePAF);
    return reconstituido;
}
