/*
 * Makes a demo till ready to sell: installs a simulated printer and registers it with the company,
 * switches on the tax office's files for the main branch, copies the server's data into the
 * replica and programs the printer with the rates and payment forms that it lacks. InstallPrinter
 * gives the serial number that CopyReplica needs, and a setting changed on the server has to be
 * written before the copy to be part of it.
 */
#include "sim/demo/till/Till.h"

#include <stdexcept>

#include "base/Codigos.h"
#include "base/money/Moeda.h"
#include "base/text/CampoTexto.h"
#include "base/text/Formata.h"
#include "base/text/Mensagens.h"
#include "data/records/mestre/FlagCadastro.h"
#include "data/records/mestre/LeituraMestre.h"
#include "sim/demo/Shop.h"
#include "sim/erp/Company.h"
#include "sim/erp/Simulator.h"
#include "ui/devices/ecf/CFAcessoECF.h"
#include "ui/devices/ecf/ProgramacaoECF.h"
#include "ui/sale/util/CFControleSincronizacao.h"

namespace sim::demo {
namespace {

// Some printers are told an item's rate by its code, and each has codes of its own.
void RegisterRateCodes() {
    CCFConexaoImpressora printer;
    REG_PXPRINT_LISTA_ALIQUOTAS rates;
    if (!printer.InstanciarImpressora(CCFConexaoImpressora::CFFabricanteImpressora::Configurado) ||
        !printer.VerificaAliquotas(&rates))
        throw std::runtime_error(LeTextoMensagem(printer.GetCodigoUltimoErro()));
    sim::erp::Change([&](sim::erp::Json& company) {
        // The list is emptied before it is filled, so codes from a printer installed earlier do
        // not stay among the new ones.
        auto& registered = sim::erp::Get(company["printers"], "PonteiroECF", kPrinter.key)["ListaAliquota"];
        registered = sim::erp::Json::array();
        for (const REG_PXPRINT_ALIQUOTA& rate : rates)
            registered.push_back({{"Aliquota", CYParaDouble(rate.vAliquota)},
                                  {"CodigoAliquota", LeCampo(rate.szCodigo)},
                                  {"TipoAliquota", rate.cISSQN ? 1 : 0}});
    });
}

void ProgramRates(CCFAcessoECF& ecf) {
    CCFArray<CCFDadosEmissorECFAliquota> programmed;
    Require(ecf, ecf.VerificaAliquotas(&programmed), "VerificaAliquotas");
    // Only rates that are registered but not yet on the printer are sent, so those already
    // programmed are not programmed twice.
    const auto missing = GetAliquotasNaoProgramadas(ecf.GetDadosEmissorECF()->GetRefListaAliquota(), programmed);
    Require(ecf, ecf.ProgramaAliquotas(&missing), "ProgramaAliquotas");
}

void ProgramPaymentForms(CCFAcessoECF& ecf) {
    CCFArray<CCFDadosFormaPagto> registered;
    Check(*ecf.GetConexoes(), ecf.GetConexoes()->BuscaFormasPagto({}, &registered), "BuscaFormasPagto");
    CCFConexaoImpressora& printer = *ecf.GetConexaoImpressora();
    REG_PXPRINT_LISTA_FORMA_PAGAMENTO programmed;
    if (!printer.VerificarFormasPagamentoMFD(&programmed))
        throw std::runtime_error(LeTextoMensagem(printer.GetCodigoUltimoErro()));
    // The printer's limit goes into the comparison because a registered name may be longer than
    // the printer can hold.
    const uint32_t longestName = printer.GetTamanhoInformacaoImpressora(InformacaoImpressora::DescricaoFormaPagamento);
    for (const CCFDadosFormaPagto& form : GetFormasNaoProgramadas(registered, programmed, longestName))
        Require(ecf, ecf.ProgramaFormaPagamento(GetNomeNaImpressora(form), EhFormaVinculada(form)),
                "ProgramaFormaPagamento");
}

}  // namespace

void Require(CCFAcessoECF& ecf, bool succeeded, std::string_view step) {
    if (succeeded)
        return;
    // The error is taken from the connection right after the failed step, before another call can
    // replace it. A bool carries no HRESULT, so Why gets S_OK and has only this error to go by.
    const CCFDadosErro& error = *ecf.GetConexoes()->GetUltimoErro();
    throw std::runtime_error(Formata("%s failed: %s", step, Why(S_OK, error)));
}

std::string InstallPrinter(CCFAcesso& server, sim::ecf::Model model) {
    sim::ecf::Install(model);
    const std::string serial = sim::ecf::Inspect().identity.serial;
    sim::erp::AuthorisePrinter(serial);
    // This needs the printer installed above, whose codes it reads, and must precede the update
    // below, by which the server takes over the company's changed data.
    RegisterRateCodes();
    Check(server, server.AtualizarBaseDados(FlagCadastro::EmissoresECF), "AtualizarBaseDados");
    return serial;
}

void AskForTaxOfficeFiles(CCFAcesso& server) {
    CCFDadosFilial branch;
    Check(server, server.ExisteFilial(kMainBranch.code, &branch), "ExisteFilial");
    CCFDadosMestreFilial settings;
    // The settings are read first so that writing them back changes this one option and keeps the
    // others that were read.
    Check(server, server.LeMestreFilial(branch.GetPonteiroFilial(), &settings, LeituraMestreFilial::LimitesDesconto),
          "LeMestreFilial");
    settings.SetConfiguracaoPAF_GerarArquivosFISCO(OpcaoPAF::Sim);
    Check(server, server.GravaMestreFilial(branch.GetPonteiroFilial(), &settings), "GravaMestreFilial");
}

void CopyReplica(const CCFDadosInicializa& user, std::string_view serial) {
    CCFControleSincronizacao synchronisation;
    synchronisation.Inicializa(user);
    // The result is shown as eight hexadecimal digits, the usual form of an HRESULT: E_FAIL
    // appears as 0x80004005. The cast is there because HRESULT is signed.
    if (const HRESULT result = synchronisation.GetBaseLocalFromServidor(serial, kAllTables, true); Failed(result))
        throw std::runtime_error(Formata("GetBaseLocalFromServidor failed: %s (0x%08X)", synchronisation.GetFalha(),
                                         static_cast<uint32_t>(result)));
}

void EnrolPrinter(CCFAcessoECF& ecf) {
    Require(ecf, ecf.InicializaAcesso(false, false), "InicializaAcesso");
    if (!CCFConexaoImpressora::SetRegistyNumeroSerie(ecf.GetDadosEmissorECF()->GetNumeroSerial()))
        throw std::runtime_error("the settings file could not be written");
    // Both steps compare the printer with the registered data, so they come after the first
    // InicializaAcesso.
    ProgramRates(ecf);
    ProgramPaymentForms(ecf);
    // As at the intervention that puts a printer to work: its first document, so that the printer taken as it is
    // has an operation counter, which every entry of the COO log must have.
    Require(ecf, ecf.LeituraX(), "LeituraX");
    Require(ecf, ecf.GravaLogOperacao(TipoOperacao::Suporte), "GravaLogOperacao");
    // Again, to learn the new payment forms.
    Require(ecf, ecf.InicializaAcesso(false, true), "InicializaAcesso");
}

}  // namespace sim::demo
