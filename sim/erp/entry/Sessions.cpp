// Versions, sessions, the company and its users.

#include "erp/records/CFDFDadosConfiguracoes.h"
#include "erp/records/CFDFDadosEmpresa.h"
#include "erp/records/CFDFDadosInicializacao.h"
#include "erp/records/CFDFDadosUsuario.h"
#include "platform/Cp1252.h"
#include "sim/erp/core/Storage.h"
#include "sim/erp/entry/Call.h"

using namespace sim::erp;

namespace {

// Its own, so that it can disagree with the system.
constexpr int32_t kErpVersion = 98;
constexpr int32_t kLibraryVersion = 9;

}  // namespace

int32_t DFCF_INTEGRACAO_VerificaVersaoTalvo(int32_t version) {
    return Serve(__func__, nullptr, nullptr, [](Call&) {}) && version == kErpVersion;
}

int32_t DFCF_INTEGRACAO_VerificaVersao(int32_t version) {
    return Serve(__func__, nullptr, nullptr, [](Call&) {}) && version == kLibraryVersion;
}

int32_t DFCF_INTEGRACAO_GetVersaoDll(uint16_t* version) {
    return Serve(__func__, nullptr, nullptr, [&](Call&) { *version = kLibraryVersion; });
}

int32_t DFCF_INTEGRACAO_Inicializa(SessaoERP* session, const char* company, uint64_t user, int32_t number) {
    return Serve(__func__, nullptr, nullptr, [&](Call&) {
        // Only a code that is listed ever becomes a path.
        const std::vector<std::string> codes = CompanyCodes();
        const auto code = std::ranges::find_if(codes, [&](const auto& c) { return Cp1252::EqualNoCase(c, company); });
        if (code == codes.end())
            Refuse("Empresa desconhecida.");
        *session = new Session{*code, user, number};
    });
}

int32_t DFCF_INTEGRACAO_Finaliza(SessaoERP* session) {
    delete static_cast<Session*>(std::exchange(*session, nullptr));
    return Serve(__func__, nullptr, nullptr, [](Call&) {});
}

int32_t DFCF_INTEGRACAO_Generico(SessaoERP* session, REG_DFCF_ERRO* error) {
    return Serve(__func__, session, error, [](Call&) { Refuse("Função desconhecida."); });
}

int32_t DFCF_INTEGRACAO_GetEmpresas_V08(SessaoERP* session, REG_DFCF_LISTA<REG_DFCF_EMPRESA_V08>* list,
                                        REG_DFCF_ERRO* error) {
    return Serve(__func__, session, error, [&](Call&) {
        const std::vector<std::string> codes = CompanyCodes();
        Answer answer(list, codes.size());
        for (const std::string& code : codes)
            GravaCampo(answer.Add().Empresa, code);
    });
}

int32_t DFCF_INTEGRACAO_FazLogin_V08(SessaoERP* session, REG_DFCF_USUARIO_V08* user, REG_DFCF_ERRO* error) {
    return Serve(__func__, session, error, [&](Call& call) {
        for (const Json& element : call.List("users")) {
            Own<REG_DFCF_USUARIO_V08> known(WithTemplate(call.Company(), element));
            if (!known->Excluido && Cp1252::EqualNoCase(VeCampo(known->Apelido), VeCampo(user->Apelido)) &&
                VeCampo(known->Senha) == VeCampo(user->Senha))
                return Clone(*known.Get(), user);
        }
        Complain({.result = E_ACCESSDENIED, .text = "Usuário ou senha inválidos."});
    });
}

int32_t DFCF_INTEGRACAO_GetRazaoSocial_V09(SessaoERP* session, const REG_DFCF_INICIALIZACAO_IN_V08* request,
                                           REG_DFCF_INICIALIZACAO_OUT_V09* answer, REG_DFCF_ERRO* error) {
    return Serve(__func__, session, error, [&](Call& call) {
        if (!Cp1252::EqualNoCase(VeCampo(request->Empresa), call.GetSession().company))
            Refuse("A sessão foi aberta para outra empresa.");
        GravaCampo(answer->RazaoSocial, call.Company().at("name").get<std::string>());
        answer->VersaoAtual = kErpVersion;
        answer->NumeroSessao = request->NumeroSessao != 0 ? request->NumeroSessao : 1;
        if (request->PonteiroUsuario == 0)
            return;
        Own<REG_DFCF_USUARIO_V08> user(WithTemplate(
            call.Company(), call.Require("users", "PonteiroUsuario", request->PonteiroUsuario, "O usuário")));
        CopiaCampo(answer->NomeUsuario, user->Apelido);
        answer->Supervisor = user->UsuarioSupervisor;
        answer->TestarEnter = user->TestarEnter;
    });
}

// This ERP counts no licences, so there is nothing to give back.
int32_t DFCF_INTEGRACAO_EncerraSessao_V08(SessaoERP* session, REG_DFCF_ERRO* error) {
    return Serve(__func__, session, error, [](Call& call) { call.GetSession(); });
}

int32_t DFCF_INTEGRACAO_GetListaUsuarios_V08(SessaoERP* session, REG_DFCF_LISTA<REG_DFCF_USUARIO_V08>* list,
                                             REG_DFCF_ERRO* error) {
    return ServeList(__func__, session, "users", list, error);
}

int32_t DFCF_INTEGRACAO_GetConfiguracoes_V08(SessaoERP* session, REG_DFCF_CONFIGURACOES_V08* settings,
                                             REG_DFCF_ERRO* error) {
    return Serve(__func__, session, error, [&](Call& call) { Read(call.Company().at("settings"), settings); });
}
