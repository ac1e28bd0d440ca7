/*
 * Writes a period's card sales as a small file in the SPED layout. SomaVendasCartao supplies the
 * totals, and each administrator in them yields one participant record and one card record. The
 * lines are completed in memory first, so a failed read leaves the disk untouched. The period is
 * kept in the object because GetNomeArquivo builds the name from it.
 */
#include "fiscal/books/sped1600/CFGeradorArquivoSped1600.h"

#include "base/dates/CFDataEx.h"
#include "base/settings/Paths.h"
#include "fiscal/books/sped/Escrituracao.h"
#include "fiscal/books/sped1600/VendasCartao.h"

namespace Leiaute {
namespace {

constexpr auto k1600 = Delimitado("1600", {
                                              {"COD_PART", TextoAparado, 60},
                                              {"TOT_CREDITO", ValorVirgula, 255},
                                              {"TOT_DEBITO", ValorVirgula, 255},
                                          });

}  // namespace
}  // namespace Leiaute

namespace {

constexpr int kVersaoLeiaute = 6;

}  // namespace

bool CCFGeradorArquivoSped1600::GerarArquivo(const _REG_CF_PARAMETROS_COTEPE_0908PS& parametros) {
    m_dataInicial = parametros.ulDataInicial;
    m_dataFinal = parametros.ulDataFinal;
    Sped::Escrituracao livro(*GetConexoes(), {.ulPonteiroFilial = parametros.ulPonteiroFilial,
                                              .ulDataInicial = parametros.ulDataInicial,
                                              .ulDataFinal = parametros.ulDataFinal,
                                              .ucPerfil = parametros.ucPerfil,
                                              .ucFinalidadeArquivo = parametros.ucFinalidadeArquivo});
    TotaisCartoes totais;
    // The order matters: LeEstabelecimento fills livro.filial, which the sum then uses to find the
    // invoices.
    if (!livro.LeEstabelecimento() || !SomaVendasCartao(livro.dados, livro.filial, parametros, totais))
        return false;

    // Two buffers filled in one pass, so that every 0150 precedes the first 1600. The map is
    // sorted by position, which gives both the same order. An administrator whose totals are both
    // zero still gets its two records.
    CCFLinhas participantes, cartoes;
    for (const auto& [ponteiro, total] : totais) {
        const CCFDadosCliente* administradora = livro.cadastros.GetCliente(ponteiro, Sped::Uso::Consulta);
        if (administradora == nullptr)
            return false;
        Sped::CarregarCampos0150(*administradora, participantes);
        cartoes.Adiciona<Leiaute::k1600>("COD_PART"_c = administradora->GetCodigo(),
                                         "TOT_CREDITO"_c = total.vTotalCredito, "TOT_DEBITO"_c = total.vTotalDebito);
    }
    CCFLinhas arquivo;
    Sped::CarregarCampos0000(livro, arquivo, kVersaoLeiaute);
    arquivo.Anexa(std::move(participantes));
    arquivo.Anexa(std::move(cartoes));
    return GravaArquivo(arquivo, Assinatura::Nenhuma);
}

std::string CCFGeradorArquivoSped1600::GetNomeArquivo() {
    // An initial date of 0 means that nothing has been generated yet. For 20240501 to 20240531 the
    // file is SPED_1600_052024.txt.
    const std::string periodo =
        m_dataInicial != 0 ? PeriodoDoNome(m_dataInicial, m_dataFinal) : CCFDataEx::Hoje().GetMesAno("");
    return ConcatenaPath(GetDiretorioDestino(), "SPED_1600_" + periodo + ".txt");
}
