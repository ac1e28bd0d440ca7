/*
 * Adds up a branch's coupons and invoices of one month per buyer document and writes the totals
 * between identification lines and a closing count. GerarArquivo first sets the period and the
 * chosen buyer in members, because SomaCupons and SomaNotas read them from there. Both hand each
 * sale to Soma, the one place that decides whether it counts. The resulting map gives one Z4 line
 * per document, and its size goes into Z9. GetNomeArquivo depends on the same members, so its name
 * is meaningful only once they are set.
 */
#include "fiscal/paf/CFGeradorArquivoVendasIdentificadas.h"

#include "base/IdentidadePAF.h"
#include "base/settings/Paths.h"
#include "base/text/Formata.h"
#include "base/text/LimpezaTexto.h"
#include "base/text/Texto.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/notafiscal/CFDadosNotaFiscal.h"
#include "fiscal/paf/CFLinhas.h"
#include "fiscal/paf/MsgPAF.h"

namespace Leiaute {
namespace {

// Z1 identifies the branch and Z2 the developer with the same fields, so the one width check below
// covers both: 2 + 14 + 14 + 14 + 50 = 94.
constexpr Campo kEmpresa[] = {{"CNPJ", Texto, 14}, {"IE", Texto, 14}, {"IM", Texto, 14}, {"Razão social", Texto, 50}};
constexpr auto kZ1 = Fixo("Z1", kEmpresa);
constexpr auto kZ2 = Fixo("Z2", kEmpresa);
static_assert(kZ1.Largura() == 94);

constexpr auto kZ3 = Fixo("Z3", {{"Laudo", Texto, 10}, {"Nome", Texto, 50}, {"Versão", Texto, 10}});
static_assert(kZ3.Largura() == 72);

// clang-format off
constexpr auto kZ4 = Fixo("Z4", {
    {"CPF/CNPJ", TextoZeros, 14}, {"Total", Valor, 14}, {"Início", Data, 8}, {"Fim", Data, 8},
    {"Data", Data, 8}, {"Hora", Hora, 6},
});
// clang-format on
static_assert(kZ4.Largura() == 60);

constexpr auto kZ9 = Fixo("Z9", {{"CNPJ", Texto, 14}, {"IE", Texto, 14}, {"Registros Z4", Numero, 6}});
static_assert(kZ9.Largura() == 36);

}  // namespace
}  // namespace Leiaute

namespace {

// True for an empty string as well as for zeros alone, since neither has a character other than
// '0'.
bool EhCpfCnpjVazio(std::string_view digitos) {
    return digitos.find_first_not_of('0') == std::string_view::npos;
}

std::string Simplifica(std::string_view nome) {
    return Maiusculas(RemoveAcentos(nome));
}

// Steps to the next month and back one day, so month lengths and leap years need no table: 202402
// gives 20240201, then 20240301, then 20240229.
Periodo DiasDoMes(uint32_t anoMes) {
    const uint32_t primeiro = anoMes * 100 + 1;
    CCFDataEx ultimo(primeiro);
    ultimo.SomaMeses(1);
    ultimo.SomaDias(-1);
    return {primeiro, ultimo.GetData()};
}

void AdicionaIdentificacao(const CCFDadosFilial& filial, CCFLinhas& linhas) {
    using Leiaute::RemoveMascara;
    linhas.Adiciona<Leiaute::kZ1>(
        "CNPJ"_c = SomenteNumeros(filial.GetCnpjCpf()), "IE"_c = RemoveMascara(filial.GetInscricaoEstadual()),
        "IM"_c = RemoveMascara(filial.GetInscricaoMunicipal()), "Razão social"_c = Simplifica(filial.GetRazaoSocial()));
    linhas.Adiciona<Leiaute::kZ2>("CNPJ"_c = SomenteNumeros(GetCNPJDesenvolvedora()),
                                  "IE"_c = Maiusculas(GetInscricaoEstadualDesenvolvedora()),
                                  "IM"_c = Maiusculas(GetInscricaoMunicipalDesenvolvedora()),
                                  "Razão social"_c = Simplifica(GetRazaoSocialDesenvolvedora()));
    linhas.Adiciona<Leiaute::kZ3>("Laudo"_c = GetNumeroLaudoPAF(), "Nome"_c = Simplifica(GetNomeComercialPAF()),
                                  "Versão"_c = GetVersaoPAF());
}

}  // namespace

bool CCFGeradorArquivoVendasIdentificadas::GerarArquivo(uint32_t filial, std::string_view cpfCnpj, CCFDataEx mes) {
    const uint32_t anoMes = mes.GetData();
    // The month arrives as yyyymm, so the remainder by 100 is the month number: 202413 leaves 13
    // and is refused. This must come before DiasDoMes, which builds a date from the number
    // unchecked.
    if (anoMes < 190001 || anoMes > 999812 || anoMes % 100 < 1 || anoMes % 100 > 12)
        return FalhaCom(*GetConexoes(), Msg::ArquivoFiscalNaoGerado);
    m_periodo = DiasDoMes(anoMes);
    m_escolhido = SomenteNumeros(cpfCnpj);
    // A mask filled with zeros, such as 000.000.000-00, also ends as no choice, which selects
    // every buyer.
    if (EhCpfCnpjVazio(m_escolhido))
        m_escolhido.clear();
    // Without this, a second call on the same object would add its sales to those of the previous
    // one.
    m_totais.clear();

    // Taken once, so that all Z4 lines carry the same date and time.
    const CCFDataEx agora = CCFDataEx::Agora();
    CCFDadosFilial estabelecimento;
    if (!LeFilialDoArquivo(*GetConexoes(), filial, &estabelecimento) || !SomaCupons(filial) || !SomaNotas(filial))
        return false;
    m_codigoFilial = estabelecimento.GetCodigo();
    // A file of one buyer without sales would say nothing, and the box tells why none is written.
    if (!m_escolhido.empty() && m_totais.empty())
        return FalhaCom(*GetConexoes(), Msg::CompradorSemVendas);

    CCFLinhas linhas;
    AdicionaIdentificacao(estabelecimento, linhas);
    // When no buyer was chosen the map may be empty; the file is then still written, without Z4
    // lines and with a count of 0 in Z9.
    for (const auto& [documento, total] : m_totais) {
        linhas.Adiciona<Leiaute::kZ4>("CPF/CNPJ"_c = documento, "Total"_c = total, "Início"_c = m_periodo.inicio,
                                      "Fim"_c = m_periodo.fim, "Data"_c = agora.GetData(), "Hora"_c = agora.GetHora());
    }
    linhas.Adiciona<Leiaute::kZ9>("CNPJ"_c = SomenteNumeros(GetCNPJDesenvolvedora()),
                                  "IE"_c = GetInscricaoEstadualDesenvolvedora(), "Registros Z4"_c = m_totais.size());
    return GravaArquivo(linhas, Assinatura::EAD);
}

// The file of one buyer carries the buyer's digits, so that it never takes the place of the month's file of every
// buyer, which keeps its name.
std::string CCFGeradorArquivoVendasIdentificadas::GetNomeArquivo() {
    const std::string comprador = m_escolhido.empty() ? "" : "_" + m_escolhido;
    return ConcatenaPath(GetDiretorioDestino(),
                         Formata("VENDAS_CPF_CNPJ_F%s_%s%s.txt", ParteDeNome(m_codigoFilial),
                                 CCFDataEx(m_periodo.inicio).GetAnoMes(), comprador));
}

bool CCFGeradorArquivoVendasIdentificadas::SomaCupons(uint32_t filial) {
    const _REG_CF_FILTRO_CUPOMPS filtro{.ulDataEmissaoInicial = m_periodo.inicio,
                                        .ulDataEmissaoFinal = m_periodo.fim,
                                        .ulPonteiroFilial = filial,
                                        .cSituacao = SituacaoCupom::Emitido | SituacaoCupom::NotaFiscal,
                                        .cTipoOrigem = kOrigensCupomFiscal | OrigemVenda::TelaRVM};
    // The customer part is requested along with the header because LeComprador works from the
    // coupon it is given.
    const uint32_t partes = LeituraCupom::Cabecalho | LeituraCupom::DadosCliente;
    return ParaCadaCupom(*GetConexoes(), filtro, partes, [&](const CCFDadosCupom& cupom) {
        Comprador comprador;
        if (!LeComprador(*GetConexoes(), cupom, &comprador))
            return false;
        Soma(comprador, cupom.GetVlrTotalAPagar());
        return true;
    });
}

// Unlike a coupon, an invoice leads to its buyer through the customer pointer, so LeComprador is
// called with that alone.
bool CCFGeradorArquivoVendasIdentificadas::SomaNotas(uint32_t filial) {
    CCFArray<CCFDadosNotaFiscal> notas;
    if (!BuscaNotasNormais(*GetConexoes(), filial, m_periodo, &notas))
        return false;
    for (const CCFDadosNotaFiscal& nota : notas) {
        Comprador comprador;
        if (!LeComprador(*GetConexoes(), nota.GetDados().ulPonteiroCliente, &comprador))
            return false;
        Soma(comprador, nota.GetDados().vValorTotalAPagar);
    }
    return true;
}

void CCFGeradorArquivoVendasIdentificadas::Soma(const Comprador& comprador, CURRENCY valor) {
    // Sales without a usable document are dropped here. The choice is compared as plain digits, so
    // both sides must have the same form: an 11-digit CPF would not match itself padded to 14.
    // Sales of 50.00 and 30.00 to one document end as a single 80.00.
    if (!EhCpfCnpjVazio(comprador.cpfCnpj) && (m_escolhido.empty() || m_escolhido == comprador.cpfCnpj))
        m_totais[comprador.cpfCnpj] += valor;
}
