/*
 * Builds the SEF II text file of a branch in memory and writes it once, at the end. GerarArquivo
 * first has Escrituracao load the branch, its settings and the daily summaries, which the coupon
 * records look up later. One pass over the coupons then fills two line buffers, which are joined
 * behind record 0000. A failed read of the branch data or of a coupon returns false before the
 * write. The coupon loader shares the field rules in namespace Sef.
 */
#include "fiscal/books/sef/CFGeradorArquivoSEFIIPE.h"

#include "base/money/Moeda.h"
#include "base/settings/Paths.h"
#include "base/text/LimpezaTexto.h"
#include "base/text/Texto.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/maparesumo/ConsultaMapaResumo.h"
#include "fiscal/books/sef/EscrituracaoSEF.h"

namespace Leiaute {
namespace {

// clang-format off
constexpr auto k0000 = Delimitado("0000", {
    {"LEIAUTE", TextoLivre}, {"DT_INI", DataDMA}, {"DT_FIN", DataDMA}, {"NOME", TextoLivre, 60},
    {"CNPJ", TextoLivre}, {"UF", TextoLivre, 2}, {"IE", TextoLivre}, {"COD_MUN", Numero, 7}, {"IM", TextoLivre},
    {"VAZIO", TextoLivre, 0, Opcional}, {"SUFRAMA", TextoLivre, 9}, {"COD_VER", TextoLivre}, {"COD_FIN", TextoLivre},
    {"COD_CTD", TextoLivre}, {"PAIS", TextoLivre}, {"FANTASIA", TextoLivre, 60}, {"NUM", TextoLivre, 11},
    {"CPF", TextoLivre}, {"VAZIO_FIM", TextoLivre, 0, Opcional},
});
// clang-format on

}  // namespace
}  // namespace Leiaute

namespace Sef {
namespace {

// Only the length is tested once the marks are gone: "11.222.333/0001-81" leaves 14 characters, so
// Cnpj gives "11222333000181" and Cpf gives "0". A field that may hold either number can therefore
// be passed to both.
std::string SemMascara(std::string_view texto, size_t digitos) {
    std::string numero = RemoveCaracteres(Apara(texto), "./-");
    return numero.size() == digitos ? numero : "0";
}

}  // namespace

Escrituracao::Escrituracao(CCFBufferDados& dados, const REG_CF_FILTRO_SEF& filtro)
    : dados(dados),
      filtro(filtro),
      cadastros(dados, filtro.ulPonteiroFilial, filtro.ulDataFinal),
      produtos(dados, filtro.ulDataFinal) {}

bool Escrituracao::LeEstabelecimento() {
    if (!LeFilialDoArquivo(dados, filtro.ulPonteiroFilial, &filial) ||
        !FoiAtendida(dados, dados.GetDadosAtoCotepe(filtro.ulPonteiroFilial, &atoCotepe)))
        return false;
    // Searched once for the whole period: a printer's day without a summary is then known to have none.
    const _REG_CF_FILTRO_MAPA_RESUMOPS porPeriodo{.ulPonteiroFilial = filtro.ulPonteiroFilial,
                                                  .ulDataInicial = filtro.ulDataInicial,
                                                  .ulDataFinal = filtro.ulDataFinal};
    if (!BuscaMapasResumo(dados, porPeriodo, &m_mapas))
        return false;
    // The day index keeps pointers to the elements of m_mapas, so it is filled only after the
    // search is complete, and m_mapas must not change while the index is in use.
    for (const CCFDadosMapaResumo& mapa : m_mapas)
        m_mapasPorDia[{mapa.GetPonteiroECF(), mapa.GetDataMovimentacao()}].Adiciona(&mapa);
    return true;
}

const CCFDadosCliente* Escrituracao::GetConsumidor(const CCFDadosCupom& cupom) {
    const uint32_t cliente = cupom.GetPonteiroCliente();
    return cadastros.GetCliente(cliente != 0 ? cliente : filial.GetPonteiroClienteIntegracao(),
                                CCFCadastrosLivro::Uso::Consulta);
}

const CCFDadosMapaResumo* Escrituracao::GetMapaResumo(uint32_t emissor, uint32_t data, uint32_t coo) const {
    // Uses find because operator[] would insert an empty entry for a day without summaries, and a
    // const method cannot call it.
    const auto dia = m_mapasPorDia.find({emissor, data});
    return dia == m_mapasPorDia.end() ? nullptr : dia->second.DoCOO(coo);
}

std::string Cnpj(std::string_view texto) {
    return SemMascara(texto, 14);
}

std::string Cpf(std::string_view texto) {
    return SemMascara(texto, 11);
}

std::string Cst(std::string_view codigo) {
    constexpr std::pair<std::string_view, std::string_view> kTrocas[] = {{"10", "00"}, {"30", "40"}, {"70", "20"}};
    std::string cst(codigo);
    if (cst.size() == 3) {
        // No replacement is itself a code to be replaced, so a code changes at most once: "010"
        // becomes "000" and "270" becomes "220". Codes of another length skip the exchange.
        for (const auto& [de, para] : kTrocas) {
            if (cst.substr(1) == de)
                cst.replace(1, 2, para);
        }
    }
    return Esquerda(cst, 4);
}

// The result may hold fractions of a cent: 10.55 at 7 gives 73.85, then 0.7385. Callers that total
// line amounts cut each one themselves.
CURRENCY ImpostoDoValor(CURRENCY valor, CURRENCY aliquota) {
    return DoubleParaCY(CYParaDouble(MultiplicaCY(valor, aliquota)) / 100);
}

// Needs LeEstabelecimento to have run, as it reads both branch and settings. CNPJ and CPF come
// from the same branch field, so at least one of them is "0".
void CarregarRegistro0000(const Escrituracao& livro, CCFLinhas& linhas) {
    const CCFDadosFilial& filial = livro.filial;
    linhas.Adiciona<Leiaute::k0000>(
        "LEIAUTE"_c = "LFPD", "DT_INI"_c = livro.filtro.ulDataInicial, "DT_FIN"_c = livro.filtro.ulDataFinal,
        "NOME"_c = filial.GetRazaoSocial(), "CNPJ"_c = Cnpj(filial.GetCnpjCpf()), "UF"_c = filial.GetEstado(),
        "IE"_c = SomenteNumeros(filial.GetInscricaoEstadual()), "COD_MUN"_c = filial.GetCodigoMunicipioIBGE(),
        "IM"_c = SomenteNumeros(filial.GetInscricaoMunicipal()),
        "SUFRAMA"_c = SomenteNumeros(livro.atoCotepe.GetInscricaoSuframa()), "COD_VER"_c = "2000", "COD_FIN"_c = "0",
        "COD_CTD"_c = "91", "PAIS"_c = "Brasil", "FANTASIA"_c = filial.GetNomeFantasia(), "NUM"_c = filial.GetNumero(),
        "CPF"_c = Cpf(filial.GetCnpjCpf()));
}

}  // namespace Sef

bool CCFGeradorArquivoSEFIIPE::GerarArquivo(const REG_CF_FILTRO_SEF& filtro) {
    Sef::Escrituracao livro(*GetConexoes(), filtro);
    if (!livro.LeEstabelecimento())
        return false;
    // Every state and every origin: each coupon but a stand-alone invoice is declared in one of the two blocks.
    const _REG_CF_FILTRO_CUPOMPS doPeriodo{.ulDataMovimentacaoInicial = filtro.ulDataInicial,
                                           .ulDataMovimentacaoFinal = filtro.ulDataFinal,
                                           .ulPonteiroFilial = filtro.ulPonteiroFilial};
    // The single pass may deliver notes and coupons mixed, while the file has all notes first;
    // hence the loader's two buffers.
    Sef::CarregadorDocumentos documentos(livro);
    if (!ParaCadaCupom(livro.dados, doPeriodo, LeituraCupom::Itens,
                       [&](const CCFDadosCupom& cupom) { return documentos.Carrega(cupom); }))
        return false;

    CCFLinhas arquivo;
    Sef::CarregarRegistro0000(livro, arquivo);
    arquivo.Anexa(std::move(documentos.notas));
    arquivo.Anexa(std::move(documentos.cupons));
    return GravaArquivo(arquivo, Assinatura::Nenhuma);
}

// The name holds neither branch nor period, so runs with the same target folder share one path.
std::string CCFGeradorArquivoSEFIIPE::GetNomeArquivo() {
    return ConcatenaPath(GetDiretorioDestino(), "SEFIIPE.txt");
}
