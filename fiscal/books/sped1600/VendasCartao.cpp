/*
 * Collects a period's card payments into one map per administrator and makes the period part of
 * the file names. SomaVendasCartao reads the coupons in two searches, one by movement date and one
 * by emission date, and then adds the instalments of the invoices. The first failure ends the sum
 * with false, and the totals gathered until then must not be used.
 */
#include "fiscal/books/sped1600/VendasCartao.h"

#include "base/dates/CFDataEx.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/notafiscal/CFDadosNotaFiscal.h"
#include "fiscal/books/RegrasLivros.h"
#include "fiscal/paf/Leituras.h"

namespace {

// Issued, or turned into an invoice; never cancelled.
constexpr uint8_t kSituacoesPagas = SituacaoCupom::Emitido | SituacaoCupom::NotaFiscal;

}  // namespace

bool SomaVendasCartao(CCFBufferDados& dados, const CCFDadosFilial& filial,
                      const _REG_CF_PARAMETROS_COTEPE_0908PS& parametros, TotaisCartoes& totais) {
    const _REG_CF_FILTRO_CUPOMPS filtro{.ulDataMovimentacaoInicial = parametros.ulDataInicial,
                                        .ulDataMovimentacaoFinal = parametros.ulDataFinal,
                                        .ulPonteiroFilial = parametros.ulPonteiroFilial,
                                        .cTipoOrigem = kOrigensCupomFiscal};
    // The consumer notes of the manual-sale and coupon screens, by emission date, as the SPED file declares them.
    const _REG_CF_FILTRO_CUPOMPS notasConsumidor{.ulDataEmissaoInicial = parametros.ulDataInicial,
                                                 .ulDataEmissaoFinal = parametros.ulDataFinal,
                                                 .ulPonteiroFilial = parametros.ulPonteiroFilial,
                                                 .cSituacao = kSituacoesPagas,
                                                 .cTipoOrigem = kOrigensNotaConsumidor};
    // The two nested lists that AcumulaPagamentos walks.
    const uint32_t partes = LeituraCupom::Pagamentos | LeituraCupom::FormasPagamento;
    // The cancelled coupons are read too and passed over here, so that the days are held whole against their printers.
    for (const _REG_CF_FILTRO_CUPOMPS& busca : {filtro, notasConsumidor}) {
        if (!ParaCadaCupom(dados, busca, partes, [&](const CCFDadosCupom& cupom) {
                // Any situation bit other than the two paid ones makes the first test true, so the
                // coupon is passed over and the reading goes on. Only a false, from a form that
                // could not be read, stops it.
                return (cupom.GetDados().cSituacao & ~kSituacoesPagas) != 0 || AcumulaPagamentos(dados, cupom, totais);
            }))
            return false;
    }

    CCFArray<CCFDadosNotaFiscal> notas;
    // The branch's position comes from its record here, not from the parameters, so the caller
    // must have read the branch.
    if (!BuscaNotasNormais(dados, filial.GetDados().ulPonteiroFilial,
                           {parametros.ulDataInicial, parametros.ulDataFinal}, &notas))
        return false;
    // One object for all invoices, so that the forms it has found are reused from one invoice to
    // the next.
    CCFCartoesNotas parcelas(dados);
    for (const CCFDadosNotaFiscal& nota : notas) {
        if (!parcelas.Acumula(nota, totais))
            return false;
    }
    return true;
}

std::string PeriodoDoNome(uint32_t dataInicial, uint32_t dataFinal) {
    const CCFDataEx inicio(dataInicial), fim(dataFinal);
    // The period ends with a month when the following day is a 1st, which needs no table of month
    // lengths. 01/02/2024 to 29/02/2024 gives "022024"; ending on the 28th, the next day is the
    // 29th and the name is "01022024_28022024".
    CCFDataEx seguinte = fim;
    seguinte.SomaDias(1);
    if (inicio.GetDia() != 1 || seguinte.GetDia() != 1)
        return inicio.GetData("") + "_" + fim.GetData("");
    // The year is part of the comparison, so January 2023 to January 2024 gives "012023_012024".
    return inicio.GetMesAno("") == fim.GetMesAno("") ? inicio.GetMesAno("")
                                                     : inicio.GetMesAno("") + "_" + fim.GetMesAno("");
}
