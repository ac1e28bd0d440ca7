// The invoices that the ERP has issued.

#include "erp/records/CFDFDadosNotaFiscal.h"
#include "sim/erp/entry/Call.h"

using namespace sim::erp;

namespace {

using Invoice = REG_DFCF_FT_NOTA_FISCAL_V10;
using Filter = REG_DFCF_FILTRO_FT_NOTA_FISCAL_V09;

bool IsFor(const Filter& filter, const Json& document) {
    return Section(document, "position") == filter.PosicaoTalvo && Section(document, "month") == filter.MesAnoTalvo &&
           Section(document, "operation") == filter.OperacaoTalvo;
}

bool Passes(const Filter& filter, const Json& element, const Invoice& invoice) {
    return (filter.PosicaoTalvo == 0 || IsFor(filter, Section(element, "document"))) &&
           (filter.PonteiroFilial == 0 || filter.PonteiroFilial == invoice.PonteiroFilial) &&
           filter.DataInicial <= invoice.DataEmissao &&
           (filter.DataFinal == 0 || invoice.DataEmissao <= filter.DataFinal) &&
           (!filter.ApenasNFsComProduto || invoice.QuantidadeProduto != 0) &&
           (!filter.ApenasNFsComServico || invoice.QuantidadeServico != 0) &&
           (filter.BuscarNFDiferenteVenda || element.value("sale", true));
}

}  // namespace

int32_t DFCF_INTEGRACAO_GetListaNotasFiscais_V10(SessaoERP* session, const Filter* filter,
                                                 REG_DFCF_LISTA<Invoice>* list, REG_DFCF_ERRO* error) {
    return Serve(__func__, session, error, [&](Call& call) {
        Answer answer(list, call.List("invoices").size());
        for (const Json& stored : call.List("invoices")) {
            Json element = WithTemplate(call.Company(), stored);
            if (!filter->BuscarMensagensNFe)
                element.erase("ListaMensagemNFe");
            if (!filter->BuscarDANFE)
                element.erase("ListaBytesDANFE");
            if (Own<Invoice> invoice(element); Passes(*filter, element, *invoice.Get()))
                answer.Add() = std::exchange(*invoice.Get(), {});
        }
    });
}

int32_t DFCF_INTEGRACAO_ImprimeNFCe_V09(SessaoERP* session, uint32_t key, REG_DFCF_ERRO* error) {
    return Serve(__func__, session, error, [&](Call& call) {
        const Json& stored = call.Require("invoices", "PonteiroNotaFiscal", key, "A nota fiscal");
        if (!Own<Invoice>(WithTemplate(call.Company(), stored))->EhNFCe)
            Refuse("A nota fiscal não é uma NFC-e.");
        call.Change(
            [&](Json& company) { Get(company["invoices"], "PonteiroNotaFiscal", key)["NotaFiscalImpressa"] = true; });
    });
}
