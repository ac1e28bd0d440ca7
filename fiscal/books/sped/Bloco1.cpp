// Block 1: what each card administrator paid for the period's sales.

#include "data/access/CFBufferDados.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "fiscal/books/sped/Cartoes.h"
#include "fiscal/books/sped/Escrituracao.h"
#include "fiscal/books/sped1600/VendasCartao.h"
#include "fiscal/paf/Leituras.h"

namespace Leiaute {
namespace {

// clang-format off
constexpr auto k1010 = Delimitado("1010", {
    {"IND_EXP", Letra}, {"IND_CCRF", Letra}, {"IND_COMB", Letra}, {"IND_USINA", Letra}, {"IND_VA", Letra},
    {"IND_EE", Letra}, {"IND_CART", Letra}, {"IND_FORM", Letra}, {"IND_AER", Letra},
});
// COD_PART has the width of the same field in 0150, where the administrator is declared as a
// participant.
constexpr auto k1600 = Delimitado("1600", {
    {"COD_PART", TextoAparado, 60}, {"TOT_CREDITO", ValorVirgula}, {"TOT_DEBITO", ValorVirgula},
});
// clang-format on

}  // namespace
}  // namespace Leiaute

namespace Sped {

// False means that the sales or an administrator could not be read. Lines added before the failure
// stay in `linhas`, so the caller must not use them.
bool CarregarBloco1(Escrituracao& livro, CCFLinhas& linhas) {
    // The same totals as the record-1600 files give.
    TotaisCartoes totais;
    const _REG_CF_PARAMETROS_COTEPE_0908PS periodo{.ulDataInicial = livro.parametros.ulDataInicial,
                                                   .ulDataFinal = livro.parametros.ulDataFinal,
                                                   .ulPonteiroFilial = livro.parametros.ulPonteiroFilial};
    if (!SomaVendasCartao(livro.dados, livro.filial, periodo, totais))
        return false;
    // Only IND_CART depends on the data, and it has to agree with what follows: 'S' when at least
    // one 1600 comes after it, 'N' when there is none. The record itself is written in both cases.
    linhas.Adiciona<Leiaute::k1010>("IND_EXP"_c = 'N', "IND_CCRF"_c = 'N', "IND_COMB"_c = 'N', "IND_USINA"_c = 'N',
                                    "IND_VA"_c = 'N', "IND_EE"_c = 'N', "IND_CART"_c = totais.empty() ? 'N' : 'S',
                                    "IND_FORM"_c = 'N', "IND_AER"_c = 'N');
    for (const auto& [ponteiro, total] : totais) {
        // Asked for as a citation, because the line carries the participant code, the same
        // GetCodigo that 0150 writes.
        const CCFDadosCliente* administradora = livro.cadastros.GetCliente(ponteiro, Uso::Citacao);
        if (administradora == nullptr)
            return false;
        linhas.Adiciona<Leiaute::k1600>("COD_PART"_c = administradora->GetCodigo(),
                                        "TOT_CREDITO"_c = total.vTotalCredito, "TOT_DEBITO"_c = total.vTotalDebito);
    }
    return true;
}

}  // namespace Sped
