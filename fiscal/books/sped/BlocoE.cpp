// Block E: the ICMS assessment. The file declares only sales, so there are no credits or adjustments.

#include "base/dates/CFDataEx.h"
#include "fiscal/books/sped/Escrituracao.h"

namespace Leiaute {
namespace {

// clang-format off
constexpr auto kE100 = Delimitado("E100", {{"DT_INI", DataDMA}, {"DT_FIN", DataDMA}});
// None of these fields is optional, which is why CarregarBlocoE writes an explicit zero for each
// amount that does not apply.
constexpr auto kE110 = Delimitado("E110", {
    {"VL_TOT_DEBITOS", ValorVirgula}, {"VL_AJ_DEBITOS", ValorVirgula}, {"VL_TOT_AJ_DEBITOS", ValorVirgula},
    {"VL_ESTORNOS_CRED", ValorVirgula}, {"VL_TOT_CREDITOS", ValorVirgula}, {"VL_AJ_CREDITOS", ValorVirgula},
    {"VL_TOT_AJ_CREDITOS", ValorVirgula}, {"VL_ESTORNOS_DEB", ValorVirgula}, {"VL_SLD_CREDOR_ANT", ValorVirgula},
    {"VL_SLD_APURADO", ValorVirgula}, {"VL_TOT_DED", ValorVirgula}, {"VL_ICMS_RECOLHER", ValorVirgula},
    {"VL_SLD_CREDOR_TRANSPORTAR", ValorVirgula}, {"DEB_ESP", ValorVirgula},
});
constexpr auto kE116 = Delimitado("E116", {
    {"COD_OR", Texto, 3}, {"VL_OR", ValorVirgula}, {"DT_VCTO", DataDMA}, {"COD_REC", TextoAparado, 255},
    {"NUM_PROC", TextoAparado, 15, Opcional}, {"IND_PROC", Numero, 1, Opcional}, {"PROC", TextoAparado, 255, Opcional},
    {"TXT_COMPL", TextoAparado, 255, Opcional}, {"MES_REF", TextoLivre},
});
// clang-format on

}  // namespace
}  // namespace Leiaute

namespace Sped {
namespace {

constexpr std::string_view kObrigacaoICMSARecolher = "000";
constexpr std::string_view kCodigoReceita = "144910014";
constexpr uint32_t kDiaVencimento = 10;

uint32_t Vencimento(CCFDataEx fimDoPeriodo) {
    // The sum below relies on the date now being the first of the next month: 1 + 10 - 1 gives the
    // 10th. From another day the due date would shift by the difference.
    fimDoPeriodo.SomaMeses(1);  // day 1
    return fimDoPeriodo.GetData() + kDiaVencimento - 1;
}

}  // namespace

void CarregarBlocoE(const Escrituracao& livro, CCFLinhas& linhas) {
    const CCFDataEx fim(livro.parametros.ulDataFinal);
    // CarregarSubBlocoC1 and CarregarSubBlocoC3 add to this total as they write their groups, so
    // both must have run before this block. Called earlier, it would declare too little tax.
    const CURRENCY debito = livro.debitoICMS;
    linhas.Adiciona<Leiaute::kE100>("DT_INI"_c = livro.parametros.ulDataInicial, "DT_FIN"_c = fim.GetData());
    // With no credits, deductions or earlier balance, the debit is also the assessed balance and
    // the amount due. A debit of 150.00 appears in all three fields and again as VL_OR in E116.
    linhas.Adiciona<Leiaute::kE110>("VL_TOT_DEBITOS"_c = debito, "VL_AJ_DEBITOS"_c = 0_cy, "VL_TOT_AJ_DEBITOS"_c = 0_cy,
                                    "VL_ESTORNOS_CRED"_c = 0_cy, "VL_TOT_CREDITOS"_c = 0_cy, "VL_AJ_CREDITOS"_c = 0_cy,
                                    "VL_TOT_AJ_CREDITOS"_c = 0_cy, "VL_ESTORNOS_DEB"_c = 0_cy,
                                    "VL_SLD_CREDOR_ANT"_c = 0_cy, "VL_SLD_APURADO"_c = debito, "VL_TOT_DED"_c = 0_cy,
                                    "VL_ICMS_RECOLHER"_c = debito, "VL_SLD_CREDOR_TRANSPORTAR"_c = 0_cy,
                                    "DEB_ESP"_c = 0_cy);
    // The due date and the reference month both derive from the end of the period, not from its
    // start.
    linhas.Adiciona<Leiaute::kE116>("COD_OR"_c = kObrigacaoICMSARecolher, "VL_OR"_c = debito,
                                    "DT_VCTO"_c = Vencimento(fim), "COD_REC"_c = kCodigoReceita,
                                    "MES_REF"_c = fim.GetMesAno(""));
}

}  // namespace Sped
