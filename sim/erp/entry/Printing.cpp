// The prints of the daily summary and of the DAV. Each becomes a PDF file in the temporary folder of the process that
// calls, whose name the caller gets, and a line of what was printed among the documents received.

#include <span>

#include "base/money/Moeda.h"
#include "base/settings/Paths.h"
#include "base/text/CampoTexto.h"
#include "base/text/Formata.h"
#include "erp/records/intercambio/RegistrosImpressao.h"
#include "platform/FileSystem.h"
#include "sim/erp/Received.h"
#include "sim/erp/entry/Documents.h"
#include "sim/report/Pdf.h"

using namespace sim::erp;

namespace {

// Far more than any shop has: a count beyond it is taken for garbage.
constexpr uint32_t kMaxElements = 10000;
constexpr size_t kBytesFileName = 260;

template <class T>
std::span<const T> Elements(const T* list, uint32_t count, std::string_view what) {
    if (count > kMaxElements || (count != 0 && list == nullptr))
        Refuse("A lista de " + std::string(what) + " da impressão é inválida.");
    return {list, count};
}

std::string Money(CURRENCY value) {
    return FormataValorMonetario(value);
}

// What a form shows of an amount: reais and centavos. The tax due has the four decimals of its arithmetic.
std::string Cents(CURRENCY value) {
    return FormataValorDecimais(ArredondaCentavos(value), 2);
}

// Into the caller's temporary folder, under a name of its own.
void Print(std::string_view prefix, std::string_view title, const std::vector<std::string>& lines, char* file) {
    if (file == nullptr)
        Refuse("Não há onde devolver o nome do arquivo impresso.");
    const std::string reserved = GetArquivoTemporario(prefix);
    if (reserved.empty())
        Refuse("A pasta temporária não aceita arquivos.");
    const std::string pdf = AlteraExtensao(reserved, "pdf");
    if (pdf.size() >= kBytesFileName)
        Refuse("O nome do arquivo impresso é longo demais.");
    platform::ReplaceFile(pdf, sim::report::MakePdf(title, lines));
    platform::RemoveFile(reserved);
    std::memcpy(file, pdf.c_str(), pdf.size() + 1);
}

Json RateLines(std::span<const REG_DFCF_IMPRESSAO_MAPA_RESUMO_ALIQUOTA_V08> rates) {
    Json lines = Json::array();
    for (const auto& rate : rates)
        lines.push_back({{"rate", Number(rate.Aliquota)},
                         {"value", Number(rate.Valor)},
                         {"issqn", rate.Reservado[0] == kMarcaLinhaISSQN}});
    return lines;
}

Json DescribePrinter(const REG_DFCF_IMPRESSAO_MAPA_RESUMO_ECF_V08& entry,
                     std::span<const REG_DFCF_IMPRESSAO_MAPA_RESUMO_ALIQUOTA_V08> rates) {
    return {{"till", entry.NroCaixa},
            {"firstCoo", entry.COOInicial},
            {"lastCoo", entry.COOFinal},
            {"crz", entry.CRZ},
            {"net", Number(entry.VendaLiquida)},
            {"cancelled", Number(entry.CancelamentoICMS)},
            {"discount", Number(entry.DescontoICMS)},
            {"increase", Number(entry.AcrescimoICMS)},
            {"exempt", Number(entry.IsencaoICMS)},
            {"notLevied", Number(entry.NaoIncidenciaICMS)},
            {"substituted", Number(entry.SubstituicaoICMS)},
            {"grandTotal", Number(entry.TotalizadorGeral)},
            {"icmsDue", Number(entry.ICMSDevido)},
            {"rates", RateLines(rates)}};
}

void ListPrinter(const REG_DFCF_IMPRESSAO_MAPA_RESUMO_ECF_V08& entry,
                 std::span<const REG_DFCF_IMPRESSAO_MAPA_RESUMO_ALIQUOTA_V08> rates, bool totals,
                 std::vector<std::string>& lines) {
    lines.push_back("");
    lines.push_back(totals ? std::string("TOTAL DA FILIAL")
                           : Formata("Caixa %u   COO %06u a %06u   CRZ %04u   GT %s", entry.NroCaixa, entry.COOInicial,
                                     entry.COOFinal, entry.CRZ, Cents(entry.TotalizadorGeral)));
    lines.push_back(Formata("  Venda líquida %14s   Cancelamentos %14s   Descontos %14s", Cents(entry.VendaLiquida),
                            Cents(entry.CancelamentoICMS), Cents(entry.DescontoICMS)));
    lines.push_back(Formata("  Acréscimos    %14s   Isentos       %14s   Não incid. %13s", Cents(entry.AcrescimoICMS),
                            Cents(entry.IsencaoICMS), Cents(entry.NaoIncidenciaICMS)));
    lines.push_back(
        Formata("  Subst. trib.  %14s   ICMS devido   %14s", Cents(entry.SubstituicaoICMS), Cents(entry.ICMSDevido)));
    // A line without a rate is a place that the branch's rates did not fill, and shows nothing.
    for (const auto& rate : rates) {
        if (rate.Aliquota != 0)
            lines.push_back(Formata("%s%6s%%  %14s", rate.Reservado[0] == kMarcaLinhaISSQN ? "ISS " : "    ",
                                    Money(rate.Aliquota), Cents(rate.Valor)));
    }
}

}  // namespace

int32_t DFCF_INTEGRACAO_ImprimeMapaResumo_V08(SessaoERP* session, const REG_DFCF_IMPRESSAO_MAPA_RESUMO_V08* summary,
                                              char* file, REG_DFCF_ERRO* error) {
    return Serve(__func__, session, error, [&](Call& call) {
        const auto entries = Elements(summary->ListaECFs, summary->QuantidadeECFs, "ECFs");
        if (entries.empty())
            Refuse("O mapa resumo não tem a linha dos totais.");
        std::vector<std::string> lines{
            Formata("MAPA RESUMO Nº %u - movimento de %s", summary->NrMapa, summary->DataMovimento),
            Formata("%s   IE %s   CNPJ %s", summary->RazaoSocial, summary->InscricaoEstadual, summary->CnpjCpf),
            Formata("%s - %s/%s", summary->Endereco, summary->Cidade, summary->Estado),
            Formata("%s   Impressora: %s", summary->DataImpressao,
                    summary->NomeImpressora[0] != '\0' ? LeCampo(summary->NomeImpressora)
                                                       : std::string("nenhuma informada, só este arquivo"))};
        Json printers = Json::array();
        for (size_t i = 0; i < entries.size(); ++i) {
            const auto rates = Elements(entries[i].ListaAliquotas, entries[i].QuantidadeAliquotas, "alíquotas");
            ListPrinter(entries[i], rates, i + 1 == entries.size(), lines);
            printers.push_back(DescribePrinter(entries[i], rates));
        }
        Json totals = printers.back();
        printers.erase(printers.size() - 1);
        Print("MAP", Formata("Mapa Resumo %u", summary->NrMapa), lines, file);
        AddReceived(call.GetSession().company, {{{"kind", "summaryPrint"},
                                                 {"number", summary->NrMapa},
                                                 {"day", LeCampo(summary->DataMovimento)},
                                                 {"name", LeCampo(summary->RazaoSocial)},
                                                 {"stateRegistration", LeCampo(summary->InscricaoEstadual)},
                                                 {"address", LeCampo(summary->Endereco)},
                                                 {"city", LeCampo(summary->Cidade)},
                                                 {"state", LeCampo(summary->Estado)},
                                                 {"taxNumber", LeCampo(summary->CnpjCpf)},
                                                 {"printedOn", LeCampo(summary->DataImpressao)},
                                                 {"printer", LeCampo(summary->NomeImpressora)},
                                                 {"printers", printers},
                                                 {"totals", totals},
                                                 {"file", std::string(file)}}});
    });
}

int32_t DFCF_INTEGRACAO_ImprimeDAV_V09(SessaoERP* session, const REG_DFCF_IMPRESSAO_DAV_V09* dav, char* file,
                                       REG_DFCF_ERRO* error) {
    return Serve(__func__, session, error, [&](Call& call) {
        const auto items = Elements(dav->ListaItens, dav->QuantidadeItens, "itens");
        const auto replaced = Elements(dav->ListaSubstituidos, dav->QuantidadeSubstituidos, "DAV substituídos");
        if (dav->TipoDAV < 1 || dav->TipoDAV > 3)
            Refuse("O tipo do DAV a imprimir é inválido.");
        const std::string title = dav->Titulo[0] != '\0' ? LeCampo(dav->Titulo) : dav->TipoDAV == 1 ? "DAV" : "DAV-OS";
        std::vector<std::string> lines{Formata("%s Nº %010I64d", title, dav->NumeroDAV),
                                       Formata("%s   CNPJ %s", dav->RazaoSocial, dav->CnpjCpf),
                                       Formata("Cliente: %s   CPF/CNPJ %s", dav->NomeCliente, dav->CnpjCpfCliente), ""};
        Json described = Json::array();
        for (const auto& item : items) {
            lines.push_back(Formata("%-52s %14s x %14s - %12s = %14s%s", item.NomeProduto, Money(item.Quantidade),
                                    Money(item.VlrUnitario), Money(item.VlrDescontoUnitario), Cents(item.VlrFinalItem),
                                    item.Cancelado ? " (cancelado)" : ""));
            described.push_back({{"product", LeCampo(item.NomeProduto)},
                                 {"quantity", Number(item.Quantidade)},
                                 {"price", Number(item.VlrUnitario)},
                                 {"discount", Number(item.VlrDescontoUnitario)},
                                 {"total", Number(item.VlrFinalItem)},
                                 {"quantityDecimals", item.CasasDecimaisQuantidade},
                                 {"priceDecimals", item.CasasDecimaisValorUnitario},
                                 {"cancelled", item.Cancelado != 0}});
        }
        lines.push_back("");
        lines.push_back(
            Formata("Desconto %s   Total a pagar %s", Cents(dav->VlrTotalDesconto), Cents(dav->VlrTotalAPagar)));
        if (dav->TipoDAV != 1) {
            lines.push_back(
                Formata("Objeto: %s   Marca: %s   Modelo: %s", dav->DescricaoObjeto, dav->Marca, dav->Modelo));
            lines.push_back(Formata("Série: %s   Ano: %u   Renavam: %s   Placa: %s", dav->NumeroSerie, dav->AnoModelo,
                                    dav->Renavam, dav->Placa));
        }
        Json numbers = Json::array();
        for (const int64_t number : replaced) {
            lines.push_back(Formata("Substitui o DAV-OS Nº %010I64d", number));
            numbers.push_back(number);
        }
        Print("DAV", Formata("%s %I64d", title, dav->NumeroDAV), lines, file);
        AddReceived(call.GetSession().company, {{{"kind", "davPrint"},
                                                 {"number", dav->NumeroDAV},
                                                 {"type", dav->TipoDAV},
                                                 {"title", LeCampo(dav->Titulo)},
                                                 {"name", LeCampo(dav->RazaoSocial)},
                                                 {"taxNumber", LeCampo(dav->CnpjCpf)},
                                                 {"customer", LeCampo(dav->NomeCliente)},
                                                 {"customerTaxNumber", LeCampo(dav->CnpjCpfCliente)},
                                                 {"object", LeCampo(dav->DescricaoObjeto)},
                                                 {"brand", LeCampo(dav->Marca)},
                                                 {"model", LeCampo(dav->Modelo)},
                                                 {"serial", LeCampo(dav->NumeroSerie)},
                                                 {"year", dav->AnoModelo},
                                                 {"renavam", LeCampo(dav->Renavam)},
                                                 {"plate", LeCampo(dav->Placa)},
                                                 {"printer", LeCampo(dav->NomeImpressora)},
                                                 {"toPay", Number(dav->VlrTotalAPagar)},
                                                 {"discount", Number(dav->VlrTotalDesconto)},
                                                 {"items", described},
                                                 {"replaces", numbers},
                                                 {"file", std::string(file)}}});
    });
}
