/*
 * Picks the driver for a printer maker, opens its port and holds the operations that need more
 * than one plain call to the driver. InstanciarImpressora must succeed before the rest is of use,
 * because the work goes through m_driver. Starting a coupon or selling an item first reads the
 * printer's status, which Impedimento turns into one error; the driver keeps that error and
 * GetCodigoUltimoErro reports it. Opening and closing the day also program the rounding, and
 * opening adds the reports that the printer lacks.
 */
#include "printer/CFConexaoImpressora.h"

#include <algorithm>

#include "base/text/CampoTexto.h"
#include "base/text/Texto.h"
#include "printer/MsgImpressora.h"
#include "printer/drivers/CFImpressoraBematechCV0909.h"
#include "printer/drivers/CFImpressoraDaruma.h"
#include "printer/drivers/CFImpressoraElgin.h"
#include "printer/drivers/CFImpressoraEpson.h"
#include "printer/drivers/CFImpressoraSweda.h"

namespace {

using Fabricante = CCFConexaoImpressora::CFFabricanteImpressora;
using Convenio = CCFConexaoImpressora::CFConvenioImpressora;

// The management reports that the PAF rules require, and the numbers that they may take.
constexpr std::string_view kRelatoriosPAF[] = {
    "DAV EMITIDOS", "MEIOS DE PAGTO", "IDENT. PAF-ECF", "PROMISSÓRIA", "PARAM. CONFIG.", "DAV", "DAV-OS", "TEF"};
// Both ends are included, so there are 28 numbers to give out.
constexpr uint16_t kPrimeiroRelatorio = 2;
constexpr uint16_t kUltimoRelatorio = 29;

// Bematech printers have two drivers, chosen by the agreement in the settings file. With no
// agreement stored the setting reads as NaoConfigurado, which gives no driver.
std::unique_ptr<CCFImpressora> CriaBematech() {
    switch (CCFConexaoImpressora::GetRegistryConvenioImpressora()) {
        case Convenio::Padrao: return std::make_unique<CCFImpressoraBematech>();
        case Convenio::Convenio0909: return std::make_unique<CCFImpressoraBematechCV0909>();
        default: return nullptr;
    }
}

// Configurado has no case here: it arrives only when the settings name no maker, and it ends in a
// null driver, as does a number that is no maker.
std::unique_ptr<CCFImpressora> CriaDriver(Fabricante fabricante) {
    switch (fabricante) {
        case Fabricante::Bematech: return CriaBematech();
        case Fabricante::Daruma: return std::make_unique<CCFImpressoraDaruma>();
        case Fabricante::Elgin: return std::make_unique<CCFImpressoraElgin>();
        case Fabricante::Epson: return std::make_unique<CCFImpressoraEpson>();
        case Fabricante::Sweda: return std::make_unique<CCFImpressoraSweda>();
        default: return nullptr;
    }
}

// The order of the list is the order of importance, since the first condition that holds is the
// one reported. With the paper out and the coupon closed, a caller that needs an open coupon gets
// FimPapel, not CupomFechado.
ErroImpressora Impedimento(const REG_PXPRINT_STATUS_IMPRESSORA& estado, bool testaMemoriaFiscal, bool comCupomAberto) {
    const std::pair<bool, ErroImpressora> condicoes[] = {
        {estado.cFimPapel, ErroImpressora::FimPapel},
        {estado.cErroRelogio, ErroImpressora::Relogio},
        {estado.cImpressoraEmErro, ErroImpressora::EmErro},
        {testaMemoriaFiscal && estado.cMemoriaFiscalCheia, ErroImpressora::MemoriaFiscalCheia},
        {estado.cErroMemoriaTrabalho, ErroImpressora::MemoriaTrabalho},
        {comCupomAberto && !estado.cCupomFiscalAberto, ErroImpressora::CupomFechado},
        {!comCupomAberto && estado.cCupomFiscalAberto, ErroImpressora::CupomAberto},
    };
    for (const auto& [vale, erro] : condicoes) {
        if (vale)
            return erro;
    }
    return ErroImpressora::Nenhum;
}

}  // namespace

CCFConexaoImpressora::CCFConexaoImpressora() = default;

CCFConexaoImpressora::~CCFConexaoImpressora() {
    LiberarImpressora();
}

// The old driver goes first, so that its port is closed before the new one opens a port.
// Configurado stands for the maker in the settings file. Without a driver for the maker the answer
// is false and GetCodigoUltimoErro gives ImpressoraNaoConfigurada.
bool CCFConexaoImpressora::InstanciarImpressora(CFFabricanteImpressora fabricante) {
    LiberarImpressora();
    m_driver = CriaDriver(fabricante == Fabricante::Configurado ? GetRegistryFabricante() : fabricante);
    // A library that did not load is reported as that, and not as the first function missing from it.
    return m_driver && m_driver->GetErro() == ErroImpressora::Nenhum && m_driver->AbrePorta() &&
           m_driver->PreparaImpressora();
}

// May be called with no driver and more than once. The result of FechaPorta is not looked at, so
// the answer is true in either case.
bool CCFConexaoImpressora::LiberarImpressora() {
    if (m_driver)
        m_driver->FechaPorta();
    m_driver.reset();
    return true;
}

NumeroMensagem CCFConexaoImpressora::GetCodigoUltimoErro() const {
    return m_driver ? CodigoExportado(m_driver->GetErro()) : Msg::ImpressoraNaoConfigurada;
}

// Relies on SetErro answering true for Nenhum and false for an error. The status read comes first
// and is false without a driver, so m_driver is not null when SetErro is reached.
bool CCFConexaoImpressora::PodeImprimirECF(bool testaMemoriaFiscal, bool comCupomAberto) {
    REG_PXPRINT_STATUS_IMPRESSORA estado{};
    return VerificaEstadoImpressora(&estado) &&
           m_driver->SetErro(Impedimento(estado, testaMemoriaFiscal, comCupomAberto));
}

// False does not prove that the coupon is closed: a failed status read, no paper or a printer
// error also give it. A full fiscal memory is not counted.
bool CCFConexaoImpressora::ExisteCupomFiscalAberto() {
    return PodeImprimirECF(/*testaMemoriaFiscal=*/false, /*comCupomAberto=*/true);
}

// A status that could not be read also answers false, with FimPapel not set here.
bool CCFConexaoImpressora::VerificaFimPapel() {
    REG_PXPRINT_STATUS_IMPRESSORA estado{};
    return VerificaEstadoImpressora(&estado) && (!estado.cFimPapel || m_driver->SetErro(ErroImpressora::FimPapel));
}

bool CCFConexaoImpressora::AberturaDoDia(CURRENCY valor, std::string_view formaPagamento) {
    if (!m_driver)
        return false;
    // A printer that refuses to be programmed can still sell.
    m_driver->SetNomeAplicativo();
    // This and the next call use m_driver without a test, so they must stay below the guard at the
    // top.
    ProgramaRelatoriosGerenciais();
    SetArredondamentoTruncamento();
    return m_driver->AberturaDoDia(valor, formaPagamento);
}

bool CCFConexaoImpressora::FechamentoDoDia() {
    if (!m_driver || !m_driver->FechamentoDoDia())
        return false;
    // The outcome of this is dropped: the day is already closed, and a false here would tell the
    // caller otherwise.
    SetArredondamentoTruncamento();
    return true;
}

// Needs a driver; both callers test for it first.
bool CCFConexaoImpressora::SetArredondamentoTruncamento() {
    return m_arredonda ? m_driver->ProgramaArredondamento() : m_driver->ProgramaTruncamento();
}

// Adds the missing PAF reports under free numbers and leaves those already there, whatever their
// number. With DAV at 2 and TEF at 4, DAV EMITIDOS gets 3, MEIOS DE PAGTO gets 5, and the rest go
// on from 6.
bool CCFConexaoImpressora::ProgramaRelatoriosGerenciais() {
    REG_PXPRINT_LISTA_RELATORIO_GERENCIAL programados;
    if (!m_driver->VerificaRelatoriosGerenciais(&programados))
        return false;
    uint16_t numero = kPrimeiroRelatorio;
    for (const std::string_view nome : kRelatoriosPAF) {
        if (std::ranges::any_of(programados, [&](const auto& r) { return IgualSemCaixa(VeCampo(r.szNome), nome); }))
            continue;
        while (std::ranges::count(programados, numero, &REG_PXPRINT_RELATORIO_GERENCIAL::usNumero) != 0)
            ++numero;
        // With the numbers used up, the remaining names are left out and the answer is still true.
        if (numero > kUltimoRelatorio)
            break;
        // The number moves on here because the list read at the start does not gain the new
        // report; without it the next name would take the same number.
        REG_PXPRINT_RELATORIO_GERENCIAL relatorio{.usNumero = numero++};
        GravaCampo(relatorio.szNome, nome);
        if (!m_driver->ProgramaRelatoriosGerenciais(&relatorio))
            return false;
    }
    return true;
}

bool CCFConexaoImpressora::ProgramaHorarioVerao(bool ligado) {
    if (!m_driver || !m_driver->ProgramaHorarioVerao(ligado))
        return false;
    // Some printers toggle the state whatever was asked, so it is read back; a state other than the one asked for is
    // a command that the printer did not carry out.
    REG_PXPRINT_STATUS_IMPRESSORA estado{};
    // When the status cannot be read back, the command counts as done.
    return !VerificaEstadoImpressora(&estado) || (estado.cHorarioVerao != 0) == ligado ||
           m_driver->SetErro(ErroImpressora::Execucao);
}

// A new coupon needs the printer on, room in the fiscal memory and no coupon open.
bool CCFConexaoImpressora::AbrirCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom) {
    return VerificarImpressoraLigada() && PodeImprimirECF(/*testaMemoriaFiscal=*/true, /*comCupomAberto=*/false) &&
           m_driver->AbrirCupom(cupom);
}

// The status read inside PodeImprimirECF also covers a missing driver.
bool CCFConexaoImpressora::VenderItem(const REG_PXPRINT_CUPOM_FISCAL_ITEM& item) {
    return PodeImprimirECF(/*testaMemoriaFiscal=*/true, /*comCupomAberto=*/true) && m_driver->VenderItem(item);
}

// Reads no status, so paper and coupon state are left to the driver. The message is put in the
// driver's own text format first.
bool CCFConexaoImpressora::FecharCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom,
                                       const REG_PXPRINT_LISTA_CUPOM_FORMA_PAGTO& pagamentos,
                                       std::string_view mensagem) {
    return VerificarImpressoraLigada() && m_driver->FecharCupom(cupom, pagamentos, m_driver->FormataTexto(mensagem));
}

// A driver may succeed and still give date 0; the moment of the last reduction then takes its
// place.
bool CCFConexaoImpressora::DataMovimentoUltimaRDZ(CCFDataEx& data) {
    return m_driver && m_driver->DataMovimentoUltimaRDZ(data) && (data.GetData() != 0 || DataHoraUltimaReducaoZ(data));
}

// The texts are trimmed even after a failure, so the caller's strings may change then too.
bool CCFConexaoImpressora::MarcaModeloTipoImpressora(std::string& marca, std::string& modelo, std::string& tipo) {
    const bool leu = m_driver && m_driver->MarcaModeloTipoImpressora(marca, modelo, tipo);
    for (std::string* texto : {&marca, &modelo, &tipo})
        *texto = Apara(*texto);
    return leu;
}
