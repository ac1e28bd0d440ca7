#include "sim/demo/Shop.h"

#include <stdexcept>

#include "base/Codigos.h"
#include "base/settings/Paths.h"
#include "base/settings/Registro.h"
#include "base/text/Formata.h"
#include "base/text/Mensagens.h"
#include "data/files/CFArqBase.h"
#include "data/records/cadastro/CFDadosCliente.h"
#include "data/records/cadastro/CFDadosCondicaoPagto.h"
#include "data/records/cadastro/CFDadosFormaPagto.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/empresa/CFDadosUsuario.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/mestre/CFDadosMestreFilial.h"
#include "data/records/mestre/LeituraMestre.h"
#include "data/records/produto/CFDadosTabelaPreco.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "sim/erp/Simulator.h"

namespace sim::demo {
namespace {

uint32_t FindPriceTable(CCFAcesso& server, uint8_t kind, const Entry& entry) {
    CCFDadosTabelaPreco table;
    Check(server, server.ExisteTabelaPreco(kind, entry.code, &table, LeituraCadastro::Cabecalho), "ExisteTabelaPreco");
    return table.GetPonteiroTabelaPreco();
}

}  // namespace

void Check(CCFAcesso& server, HRESULT result, std::string_view step) {
    if (result != S_OK)
        throw std::runtime_error(Formata("%s failed: %s", step, Why(result, *server.GetUltimoErro())));
}

std::string Why(HRESULT result, const CCFDadosErro& error) {
    const HRESULT code = Failed(result) ? result : error.GetHr();
    std::string cause = TextoDoErro(error);
    if (cause.empty() && Failed(code))
        cause = ComArquivo(error.GetArquivoErro(), TextoDaFalhaDeArquivo(code));
    if (cause.empty())
        cause = "no cause was given";
    return Failed(code) ? Formata("%s (0x%08X)", cause, static_cast<uint32_t>(code)) : cause;
}

void CheckSettings() {
    if (GetPathInstalacao().empty()) {
        const std::string settings = GetPathArquivoRegistro();
        const bool unreadable = platform::FileExists(settings) && platform::IniFile(settings).Sections().empty();
        throw std::runtime_error(settings + (unreadable ? ": is not a settings file that the system can read"
                                                        : ": names no folder of the system's installation"));
    }
    platform::ClockOffset();
}

uint32_t LogIn(CCFAcesso& server, std::string_view company, const User& user) {
    CCFDadosInicializa session;
    session.SetEmpresa(company);
    CCFDadosUsuario login;
    login.SetApelido(user.login);
    login.SetSenha(user.password);
    Check(server, server.FazLogin(session, &login), "FazLogin");
    return login.GetPonteiroUsuario();
}

uint32_t FindCustomer(CCFAcesso& base, const Party& customer) {
    CCFDadosCliente found;
    Check(base, base.ExisteCliente(customer.code, &found), "ExisteCliente");
    return found.GetPonteiroCliente();
}

uint32_t FindCondition(CCFAcesso& base, const Entry& condition) {
    CCFDadosCondicaoPagto found;
    Check(base, base.ExisteCondicaoPagto(condition.code, &found, LeituraCadastro::Cabecalho), "ExisteCondicaoPagto");
    return found.GetPonteiroCondicaoPagto();
}

uint32_t FindPaymentForm(CCFAcesso& base, const Entry& form) {
    CCFDadosFormaPagto found;
    Check(base, base.ExisteFormaPagto(form.code, &found), "ExisteFormaPagto");
    return found.GetPonteiroFormaPagto();
}

void ChooseDefaultPrices(CCFAcesso& server) {
    CCFDadosMestre settings;
    Check(server, server.LeMestre(&settings), "LeMestre");
    settings.SetPonteiroTabPrecoProduto(FindPriceTable(server, TipoProdutoServico::Produto, kRetailPrices));
    settings.SetPonteiroTabPrecoServico(FindPriceTable(server, TipoProdutoServico::Servico, kServicePrices));
    Check(server, server.GravaMestre(&settings), "GravaMestre");
}

void CreateBranchSettings(CCFAcesso& server) {
    CCFArray<CCFDadosFilial> branches;
    Check(server, server.BuscaFiliais({}, &branches), "BuscaFiliais");
    for (const CCFDadosFilial& branch : branches) {
        // A read gives the defaults of the branch's state, which the save stores, as the branch's form does.
        CCFDadosMestreFilial settings;
        Check(server, server.LeMestreFilial(branch.GetPonteiroFilial(), &settings, LeituraMestreFilial::Basica),
              "LeMestreFilial");
        Check(server, server.GravaMestreFilial(branch.GetPonteiroFilial(), &settings), "GravaMestreFilial");
    }
}

void OpenShop(CCFAcesso& server, std::string_view company) {
    sim::erp::Install(company);
    LogIn(server, company, kSupervisor);
    Check(server, server.AtualizarBaseDados(kAllTables), "AtualizarBaseDados");
    ChooseDefaultPrices(server);
    CreateBranchSettings(server);
}

}  // namespace sim::demo
