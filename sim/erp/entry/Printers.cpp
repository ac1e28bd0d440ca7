// The register of fiscal printers.

#include "erp/records/CFDFDadosEmissorECF.h"
#include "sim/erp/entry/Call.h"

using namespace sim::erp;

namespace {

using Printer = REG_DFCF_EMISSOR_ECF_V08;

// The key of another printer of the same branch that has this one's till number; 0 for none.
uint32_t OtherAtTill(const Json& printers, const Printer& printer) {
    const Json* own = Find(printers, "PonteiroECF", printer.PonteiroECF);
    for (const Json& other : printers) {
        const bool sameBranch = own == nullptr || other.at("PonteiroFilial") == own->at("PonteiroFilial");
        if (&other != own && sameBranch && other.at("NroCaixa") == printer.NroCaixa)
            return other.at("PonteiroECF");
    }
    return 0;
}

void Register(Json& printers, uint32_t mode, const Printer& printer) {
    const Json* own = Find(printers, "PonteiroECF", printer.PonteiroECF);
    if (own == nullptr)
        Refuse("A impressora fiscal não consta do cadastro.");
    const std::string serial = LeCampo(printer.NumeroSerial);
    if (const Json* holder = Find(printers, "NumeroSerial", serial);
        serial.empty() || (holder != nullptr && holder != own))
        Refuse("O número de série está vazio ou pertence a outra impressora fiscal.");

    Json& stored = Get(printers, "PonteiroECF", printer.PonteiroECF);
    stored["NumeroSerial"] = serial;
    stored["NrSerieCriptografado"] = printer.NrSerieCriptografado != 0;
    if (mode == ModoGravacaoECF::NumeroSerial)
        return;
    if (printer.NroCaixa == 0 || OtherAtTill(printers, printer) != 0)
        Refuse("O número do caixa é zero ou pertence a outra impressora fiscal.");
    stored["NroCaixa"] = printer.NroCaixa;
    stored["Marca"] = LeCampo(printer.Marca);
    stored["Modelo"] = LeCampo(printer.Modelo);
}

}  // namespace

int32_t DFCF_INTEGRACAO_GetListaEmissorECF_V08(SessaoERP* session, REG_DFCF_LISTA<Printer>* list,
                                               REG_DFCF_ERRO* error) {
    return ServeList(__func__, session, "printers", list, error);
}

int32_t DFCF_INTEGRACAO_GravaEmissorECF_V08(SessaoERP* session, uint32_t mode, const Printer* printer,
                                            REG_DFCF_ERRO* error) {
    return Serve(__func__, session, error, [&](Call& call) {
        if (mode != ModoGravacaoECF::NumeroSerial && mode != ModoGravacaoECF::Informacoes)
            Refuse("Modo de gravação desconhecido.");
        call.Change([&](Json& company) { Register(company["printers"], mode, *printer); });
    });
}

int32_t DFCF_INTEGRACAO_ExisteNumeroCaixaECF_V08(SessaoERP* session, const Printer* printer, uint32_t* other,
                                                 REG_DFCF_ERRO* error) {
    return Serve(__func__, session, error, [&](Call& call) { *other = OtherAtTill(call.List("printers"), *printer); });
}
