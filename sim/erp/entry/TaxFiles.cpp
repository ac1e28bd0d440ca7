// The two tax files. The real ERP writes them in their official layouts; these stand in for them, and list what the
// ERP was handed, for a person to read. Their first line says so, and the numbers in them are named for what they are:
// the ERP's keys of the branch and the printer, and the printer's own counters.

#include "base/dates/CFDataEx.h"
#include "base/money/Moeda.h"
#include "base/settings/Paths.h"
#include "base/text/CampoTexto.h"
#include "base/text/Formata.h"
#include "erp/records/intercambio/RegistrosMapaResumo.h"
#include "platform/FileSystem.h"
#include "sim/erp/entry/Call.h"

using namespace sim::erp;

namespace {

// The result is a string of its own, so it outlives the temporary date object.
std::string Day(uint32_t date) {
    return CCFDataEx(date).GetData("/");
}

// Gives one line for each coupon, and an empty text for none. Cancelled coupons stay in the list
// and are marked.
std::string ListCoupons(std::span<const REG_DF_CUPOM_V09> coupons) {
    std::string text;
    for (const REG_DF_CUPOM_V09& coupon : coupons) {
        // The width pads but never cuts: COO 42 becomes 000042, and a longer number is written in
        // full.
        text += Formata("  Cupom de COO %06u, de %s: %u itens, %s%s\r\n", coupon.NumeroCOO, Day(coupon.DataEmissao),
                        coupon.QuantidadeItens, FormataValorMonetario(coupon.VlrTotalAPagar),
                        coupon.Cancelado ? " (cancelado)" : "");
    }
    return text;
}

// Each summary's line is followed by its own coupons, whose lines ListCoupons indents by two
// spaces to show what they belong to.
std::string ListSummaries(const REG_DFCF_LISTA_MAPA_RESUMO_V09& list) {
    std::string text;
    for (const REG_DFCF_MAPA_RESUMO_V09& summary : std::span(list.Lista, list.Quantidade)) {
        text += Formata("Redução Z de CRZ %04u do ECF de chave %u no Talvo, em %s: venda bruta %s, líquida %s\r\n",
                        summary.CRZ, summary.PonteiroECF, Day(summary.DataMovimentacao),
                        FormataValorMonetario(summary.VendaBruta), FormataValorMonetario(summary.VendaLiquida));
        text += ListCoupons({summary.ListaCupons, summary.QuantidadeCupons});
    }
    return text;
}

// Into the company's electronic files, from where the shop fetches it.
template <class Request>
void Write(Call& call, const char* name, const char* standsFor, const Request& request, const std::string& body,
           REG_DFCF_LISTA<char>* path) {
    // Request may be any record with a branch, a first and last day and a Laudo. The branch is
    // checked before anything is put on disk, so a request for an unknown one leaves no folder or
    // file behind.
    call.Require("branches", "PonteiroFilial", request.PonteiroFilial, "A filial");
    const std::string folder = PathDentroDe(GetPathEmpresa(call.GetSession().company), "Arquivos-Eletronicos");
    // An empty result means that there is no folder to write into, so this has to be settled
    // before a file name is built on it.
    if (folder.empty())
        Refuse("A empresa não tem uma pasta de dados.");
    // The name carries the kind of file, the branch and both days as raw numbers. A second request
    // for the same kind, branch and period therefore replaces the first file, while another period
    // gets its own.
    const std::string file = ConcatenaPath(
        folder, Formata("%s_%u_%u_%u.txt", name, request.PonteiroFilial, request.DataInicial, request.DataFinal));
    platform::CreateFolders(folder);
    const std::string heading =
        Formata(
            "Talvo simulado: em lugar do arquivo %s que o Talvo grava no leiaute oficial, a lista do que ele recebeu, "
            "para leitura.\r\n",
            standsFor) +
        Formata("Filial de chave %u no Talvo, de %s a %s, laudo %s\r\n", request.PonteiroFilial,
                Day(request.DataInicial), Day(request.DataFinal), LeCampo(request.Laudo));
    platform::ReplaceFile(file, heading + body);
    // The caller gets the file's path, not its contents, and only after the file has been written.
    SetText(file, &path->Quantidade, &path->Lista);
}

}  // namespace

int32_t DFCF_INTEGRACAO_GeraArquivoConvenio5795_V09(SessaoERP* session, const REG_DFCF_LISTA_MAPA_RESUMO_V09* summaries,
                                                    const REG_DF_LISTA_CUPOM_V09* coupons,
                                                    const REG_DFCF_CONVENIO_5795_V09* request,
                                                    REG_DFCF_LISTA<char>* path, REG_DFCF_ERRO* error) {
    return Serve(__func__, session, error, [&](Call& call) {
        // These three codes appear only in this layout, so they are put into the body and not into
        // the heading that Write makes for both.
        const std::string codes = Formata("Convênio %d, natureza %d, finalidade %d\r\n", request->CodigoConvenio,
                                          request->CodigoNatureza, request->CodigoFinalidade);
        // Typed sales come in a list of their own, outside any summary, so they follow under their
        // own title. The title is there even when the list is empty.
        const std::string typed = "Vendas digitadas\r\n" + ListCoupons({coupons->Lista, coupons->Quantidade});
        Write(call, "Convenio5795", "do Convênio 57/95 (Sintegra)", *request, codes + ListSummaries(*summaries) + typed,
              path);
    });
}

int32_t DFCF_INTEGRACAO_GeraArquivoCotepe0908_V09(SessaoERP* session, const REG_DFCF_LISTA_MAPA_RESUMO_V09* summaries,
                                                  const REG_DFCF_COTEPE_0908_V09* request, REG_DFCF_LISTA<char>* path,
                                                  REG_DFCF_ERRO* error) {
    return Serve(__func__, session, error, [&](Call& call) {
        // The profile is a single character, hence %c, while the purpose is a number. This request
        // has no list of typed sales.
        const std::string codes = Formata("Perfil %c, finalidade %d\r\n", request->Perfil, request->FinalidadeArquivo);
        Write(call, "Cotepe0908", "do Ato COTEPE/ICMS 09/08 (SPED Fiscal)", *request, codes + ListSummaries(*summaries),
              path);
    });
}
