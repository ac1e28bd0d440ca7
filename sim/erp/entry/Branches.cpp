// The branches, with what the tax files and the signer ask about them.

#include "base/settings/Paths.h"
#include "erp/records/CFDFDadosAtoCotepe.h"
#include "erp/records/CFDFDadosCertificado.h"
#include "erp/records/CFDFDadosFilial.h"
#include "erp/records/CFDFDadosNaturezaOperacao.h"
#include "platform/FileSystem.h"
#include "sim/erp/core/Storage.h"
#include "sim/erp/entry/Call.h"

using namespace sim::erp;

namespace {

// Looks for the branch under "PonteiroFilial" and refuses an unknown key. The copy has its
// template worked in, so what the callers test for below may come from there.
Json Branch(Call& call, uint32_t key) {
    return WithTemplate(call.Company(), call.Require("branches", "PonteiroFilial", key, "A filial"));
}

}  // namespace

int32_t DFCF_INTEGRACAO_GetListaFiliais_V08(SessaoERP* session, REG_DFCF_LISTA<REG_DFCF_FILIAL_V08>* list,
                                            REG_DFCF_ERRO* error) {
    // __func__ gives the name by which the call is logged and faults are matched, here
    // "GetListaFiliais".
    return ServeList(__func__, session, "branches", list, error);
}

int32_t DFCF_INTEGRACAO_GetLogoFilial_V08(SessaoERP* session, uint32_t key, REG_DFCF_LISTA<uint8_t>* logo,
                                          REG_DFCF_ERRO* error) {
    return Serve(__func__, session, error, [&](Call& call) {
        // A branch that names no logo is no error: the call succeeds and `logo` stays as the
        // caller passed it.
        if (const std::string file = Branch(call, key).value("logo", ""); !file.empty())
            SetBytes(platform::ReadFile(PathInErp(file)), &logo->Quantidade, &logo->Lista);
    });
}

int32_t DFCF_INTEGRACAO_GetCertificadoFilial_V09(SessaoERP* session, uint32_t key,
                                                 REG_DFCF_CERTIFICADO_V09* certificate, REG_DFCF_ERRO* error) {
    return Serve(__func__, session, error, [&](Call& call) {
        const Json branch = Branch(call, key);
        // On a const Json, [] with a member that is missing is undefined, so it is tested first.
        if (!branch.contains("certificate"))
            Refuse("A filial não tem certificado digital.");
        Read(branch["certificate"], certificate);
        const std::string file = branch["certificate"].at("file");
        // The record gets the file name alone; the whole path serves only to read the bytes.
        GravaCampo(certificate->NomeArquivo, ExtraiNomeArquivo(file));
        SetBytes(platform::ReadFile(PathInErp(file)), &certificate->TamanhoCertificado,
                 &certificate->ListaByteCertificado);
    });
}

int32_t DFCF_INTEGRACAO_GetDadosAtoCotepe_V08(SessaoERP* session, uint32_t key, REG_DFCF_DADOS_ATO_COTEPE_V08* settings,
                                              REG_DFCF_ERRO* error) {
    return Serve(__func__, session, error, [&](Call& call) {
        const Json branch = Branch(call, key);
        if (!branch.contains("atoCotepe"))
            Refuse("Os dados do Ato COTEPE da filial não foram informados.");
        // The settings can name a template of their own, apart from the branch's.
        Read(WithTemplate(call.Company(), branch["atoCotepe"]), settings);
    });
}

// By key, or else by classification. A nature without a branch serves all of them.
int32_t DFCF_INTEGRACAO_GetNaturezaOperacao_V08(SessaoERP* session, const REG_DFCF_FILTRO_NATUREZA_OPERACAO_V08* filter,
                                                REG_DFCF_NATUREZA_OPERACAO_V08* found, REG_DFCF_ERRO* error) {
    return Serve(__func__, session, error, [&](Call& call) {
        for (const Json& element : call.List("natures")) {
            REG_DFCF_NATUREZA_OPERACAO_V08 nature{};
            Read(WithTemplate(call.Company(), element), &nature);
            // A key of 0 asks by classification; with a key, the classification is not compared.
            const bool named = filter->PonteiroNatureza != 0
                                   ? nature.PonteiroNatureza == filter->PonteiroNatureza
                                   : VeCampo(nature.Classificacao) == VeCampo(filter->Classificacao);
            // Done before the branches are compared: asked for branch 3, a nature with 0 becomes
            // 3, matches and is answered with 3, while one with 5 is passed over. Asked for 0, the
            // first nature that fits in the file's order is taken, whatever its branch.
            if (nature.Filial == 0)
                nature.Filial = filter->PonteiroFilial;
            if (named && (filter->PonteiroFilial == 0 || filter->PonteiroFilial == nature.Filial)) {
                *found = nature;
                return;
            }
        }
        Refuse("A natureza de operação não consta do cadastro.");
    });
}
