// A shop's folder of every family in an older layout, once converted, passes the integrity check: its value checks find
// nothing but what the old layouts could not hold, and its relationship check finds the discount of the old coupons'
// payment condition, which the conversion books as a special discount of their items.

#include <regex>

#include "base/Codigos.h"
#include "base/text/Formata.h"
#include "data/files/CFArqRegistros.h"
#include "data/files/records/RegCupom.h"
#include "data/files/CFGeradorMD5.h"
#include "data/files/records/RegMapaResumo.h"
#include "data/records/CFDadosTipoMensagem.h"
#include "data/records/maparesumo/CFDadosMapaResumo.h"
#include "data/records/maparesumo/ConsultaMapaResumo.h"
#include "data/records/mestre/RegistrosManutencao.h"
#include "platform/FileSystem.h"
#include "tests/data/conversion/ConversionFixture.h"
#include "tests/support/data/OldCoupons.h"

namespace {

constexpr uint32_t kDay = 20240105;

template <class T>
std::string Bytes(const T& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

// The printer's Z reduction of the day, as layout 1 stored it: without the range of its COOs. Its totals are those of
// the two coupons of WriteOldCoupons (105.00 each, less a discount of 5.00 on their ICMS item) and its counters those
// of the log of WriteOldMasterFiles.
void WriteOldDailySummary(const std::string& folder, uint32_t branch) {
    REG_CF_MAPA_RESUMO summary{};
    summary.vVendaBruta = 210.0_cy;
    summary.vVendaLiquida = 200.0_cy;
    summary.vTotalizadorGeral = 10'210.0_cy;
    summary.vTotalizadorDescontoICMS = 10.0_cy;
    summary.ulPosicaoTotalizadoresICMS = 1;
    summary.usQtdTotalizadoresICMS = 1;
    summary.ulPosicaoTotalizadoresISSQN = 2;
    summary.usQtdTotalizadoresISSQN = 1;
    summary.ulPosicaoContadores = 1;
    summary.usQtdContadores = 2;
    summary.ulPonteiroECF = 1;
    summary.ulPonteiroFilial = branch;
    summary.ulDataMovimentacao = kDay;
    summary.ulDataEmissao = kDay;
    summary.ulHoraEmissao = 180000;
    summary.ulCRO = 1;
    summary.ulCRZ = 51;
    summary.ulCOOReducaoZ = 1004;
    summary.cIntegradoBaseCentral = 1;
    CCFGeradorMD5::GravaMD5Registro(&summary, sizeof summary);
    const std::string day = Formata("%08u.DAT", kDay);
    WriteTestFile(folder + "CFMRCAB" + day, std::string(sizeof summary, '\0') + Bytes(summary));
    const REG_CF_MAPA_RESUMO_TOTALIZADOR icms{.vValor = 150.0_cy,
                                              .vAliquota = 17.0_cy,
                                              .ucSequencia = 1,
                                              .ucTipo = TipoTotalizador::AliquotaICMS,
                                              .szDescricao = "T17,00%"};
    const REG_CF_MAPA_RESUMO_TOTALIZADOR iss{.vValor = 50.0_cy,
                                             .vAliquota = 5.0_cy,
                                             .ucSequencia = 2,
                                             .ucTipo = TipoTotalizador::AliquotaISSQN,
                                             .szDescricao = "S05,00%"};
    WriteTestFile(folder + "CFMRTOT" + day, std::string(sizeof icms, '\0') + Bytes(icms) + Bytes(iss));
    const REG_CF_MAPA_RESUMO_CONTADOR coupons{.ulValor = 2, .ucTipo = 3}, vouchers{.ulValor = 1, .ucTipo = 7};
    WriteTestFile(folder + "CFMRCON" + day, std::string(sizeof coupons, '\0') + Bytes(coupons) + Bytes(vouchers));
    const REG_CF_MAPA_RESUMO_IMPRESSAO printed{.ulPonteiroFilial = branch, .ulNrMapa = 1};
    WriteTestFile(folder + "CFMRIMP" + day, std::string(sizeof printed, '\0') + Bytes(printed));
}

// The layout that each family starts from: every older one of each family is a start of some run. The daily summary
// has only one older layout.
struct Start {
    int coupons;
    int preSales;
    int erp;
    int master;
};

class CheckAfterConversion : public Conversion, public testing::WithParamInterface<Start> {
protected:
    void SetUp() override {
        WriteOldCoupons(folder, GetParam().coupons, kDay, branch, 2);
        WriteOldDailySummary(folder, branch);
        SetVersions([&](REG_CF_VERSAO& version) {
            version.usVersaoCupomFiscal = static_cast<uint16_t>(GetParam().coupons);
            version.usVersaoMapaResumo = 1;
        });
        WriteOldMasterFiles(company, branch, GetParam().master);
        WriteOldErpTables(company, branch, GetParam().erp);
        WriteOldPreSales(company, branch, GetParam().preSales);
        // Of the pre-sales, the counters, which no step touches, and the month whose documents name items it lacks.
        platform::RemoveFile(folder + "CFPVDAVC.DAT");
        platform::RemoveFile(folder + "CFPV201503.DAT");
        ASSERT_OK(Convert());
        ASSERT_OK(Check());
    }

    // The errors and warnings of a check of every family of the server's files, each as "<file>: <text>".
    std::vector<std::string> Faults(uint8_t kind) {
        CCFArray<CCFDadosTipoMensagem> messages;
        EXPECT_EQ(company.Server().ExecutaCheck({.ucMestre = 1,
                                                 .ucConexaoTalvo = 1,
                                                 .ucCupom = 1,
                                                 .ucIntegracao = 1,
                                                 .ucMapaResumo = 1,
                                                 .ucPVDAV = 1,
                                                 .ucReplicado = 1,
                                                 .ucTipoExecucao = kind},
                                                &messages),
                  S_OK);
        const std::regex file(
            "In\xED"
            "cio arquivos? (.*?)(\\.| m\xEAs .*)");
        std::string current;
        std::vector<std::string> faults;
        for (const CCFDadosTipoMensagem& message : messages) {
            const std::string text = message.GetMensagem();
            std::smatch match;
            if (std::regex_match(text, match, file))
                current = match[1];
            else if (message.GetTipoMensagem() <= TipoMensagem::Aviso)
                faults.push_back(current + ": " + text);
        }
        EXPECT_FALSE(current.empty()) << "no file was checked";
        return faults;
    }
};

INSTANTIATE_TEST_SUITE_P(, CheckAfterConversion,
                         testing::Values(Start{1, 1, 1, 1}, Start{2, 2, 2, 2}, Start{3, 1, 3, 3}, Start{4, 2, 4, 4},
                                         Start{1, 2, 5, 5}, Start{2, 1, 6, 6}, Start{3, 2, 7, 7}, Start{4, 1, 8, 7}),
                         [](const auto& info) {
                             return Formata("Coupons%dPreSales%dErp%dMaster%d", info.param.coupons, info.param.preSales,
                                            info.param.erp, info.param.master);
                         });

TEST_P(CheckAfterConversion, TheValueChecksFindOnlyWhatTheOldLayoutsLacked) {
    // The first two layouts of the products had no field for the ERP's code, and no step can invent it: the next
    // import brings it.
    if (GetParam().erp >= 3) {
        EXPECT_THAT(Faults(TipoExecucaoCheck::Completa), testing::IsEmpty());
        return;
    }
    EXPECT_THAT(Faults(TipoExecucaoCheck::Completa),
                testing::ElementsAre("produto servi\xE7o: Registro na posi\xE7\xE3o 1 campo \"C\xF3"
                                     "digo Talvo\" deve ser informado.",
                                     "produto servi\xE7o: Registro na posi\xE7\xE3o 2 campo \"C\xF3"
                                     "digo Talvo\" deve ser informado."));
}

// The other families' tests read their converted records through their services; this one reads the summary.
TEST_P(CheckAfterConversion, TheSummaryReadsBackWithTheRangeOfItsCOOs) {
    CCFArray<CCFDadosMapaResumo> summaries;
    ASSERT_OK(company.Server().BuscaMapaResumo({.ulDataInicial = kDay, .ulDataFinal = kDay}, &summaries));
    ASSERT_EQ(summaries.GetSize(), 1);
    const CCFDadosMapaResumo& summary = summaries[0];
    EXPECT_EQ(summary.GetCRZ(), 51u);
    EXPECT_EQ(summary.GetCOOReducaoZ(), 1004u);
    EXPECT_EQ(summary.GetCOOInicial(), 1004u);
    EXPECT_EQ(summary.GetCOOFinal(), 1004u);
    EXPECT_EQ(summary.GetVendaBruta(), 210.0_cy);
    ASSERT_EQ(summary.GetRefListaTotalizadorICMS().GetSize(), 1);
    EXPECT_EQ(summary.GetRefListaTotalizadorICMS()[0].GetValor(), 150.0_cy);
    ASSERT_EQ(summary.GetRefListaTotalizadorISSQN().GetSize(), 1);
    EXPECT_EQ(summary.GetRefListaContador().GetSize(), 2);
}

TEST_P(CheckAfterConversion, TheRelationshipCheckFindsTheConditionDiscountBookedAsSpecial) {
    std::vector<std::string> expected;
    for (int coupon = 1; coupon <= 2; ++coupon) {
        expected.push_back(
            Formata("cupom fiscal: Registro na posi\xE7\xE3o %d possui campo \"Valor Desconto Condi\xE7\xE3o "
                    "Pagto\" maior que a(o) soma dos rateios de desconto de condi\xE7\xE3o dos itens.",
                    coupon));
        expected.push_back(
            Formata("cupom fiscal: Registro na posi\xE7\xE3o %d possui campo \"Valor Desconto Especial\" "
                    "menor que a(o) soma dos rateios de desconto especial dos itens.",
                    coupon));
    }
    EXPECT_THAT(Faults(TipoExecucaoCheck::SemValoresCampos), testing::ElementsAreArray(expected));
}

// The older layouts kept the discount on the subtotal whole in each item and the condition's share of it nowhere else
// than in the coupon, so their coupons are held by the whole discount: a converted coupon whose amount to pay is then
// changed and sealed again is still told, by COO, printer and day file.
TEST_P(CheckAfterConversion, AConvertedCouponIsStillHeldAgainstItsItemsAndPayments) {
    CCFArqRegistros<REG_CF_CUPOM> coupons;
    ASSERT_OK(coupons.Abrir(folder + Formata("CFCXCF%08u.DAT", kDay), ModoArquivo::Gravacao, Criacao::Nunca));
    REG_CF_CUPOM coupon{};
    uint32_t first = 1;
    ASSERT_OK(coupons.Le(first, coupon));
    coupon.vVlrTotalAPagar += 1.0_cy;
    ASSERT_OK(coupons.Grava(first, coupon));
    ASSERT_OK(coupons.Fechar());
    EXPECT_THAT(Faults(TipoExecucaoCheck::Completa),
                testing::Contains(testing::AllOf(
                    testing::HasSubstr(Formata("O cupom de COO %u", coupon.ulNumeroCOO)),
                    testing::HasSubstr(Formata("(CFCXCF%08u.DAT) n\xE3o confere com o que o ECF registrou", kDay)),
                    testing::HasSubstr("o total a pagar \xE9 101,0000 e a soma dos valores finais dos itens d\xE1 "
                                       "100,0000"))));
}

}  // namespace
