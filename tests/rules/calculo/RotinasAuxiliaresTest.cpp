/*
 * Checks the lookups that pick the tax entry of a product for a branch, state, municipality or
 * date, the PIS/COFINS formula, and some text conversions. The lookup tests number their entries
 * by the rate they carry, so the rate that comes back tells which entry won. What decides is the
 * rank of an entry and, among equals, the order in which it was added.
 */
#include <gtest/gtest.h>

#include "data/records/RegistrosComuns.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "rules/CFRotinasAuxiliares.h"
#include "tests/support/FakeClock.h"
#include "tests/support/data/Documents.h"

namespace {

using Aux = CCFRotinasAuxiliares;

TEST(RotinasAuxiliares, TheIcmsOfTheBranchBeatsThatOfTheState) {
    CCFDadosProdutoServico product;
    const auto rate = [&](uint32_t branch, std::string_view state) {
        // The result starts at 99, so an expected 0 proves that a lookup without a match clears
        // it.
        auto chosen = Make<CCFDadosProdutoServicoICMS>({.vAliquotaICMS = 99});
        Aux::GetAliquotaICMS(branch, state, &product, &chosen);
        return chosen.GetAliquotaICMS();
    };
    // Each is added after those before it, and numbered by its rate.
    const struct {
        uint32_t branch;
        const char* state;
        // Branch with state ranks first, then the branch alone, the state alone, and last the
        // entry with neither; among equals the first added stays. So 3 holds until 5 comes, then
        // 6, then 7. Entry 2 does not match because its state is in small letters.
        CURRENCY winner;
    } entries[] = {{2, "SC", 0}, {1, "sc", 0}, {0, "", 3},   {0, "", 3},
                   {0, "SC", 5}, {1, "", 6},   {1, "SC", 7}, {1, "SC", 7}};
    for (const auto& entry : entries) {
        CCFDadosProdutoServicoICMS icms;
        icms.SetAliquotaICMS(product.GetQuantidadeICMS() + 1);
        icms.SetPonteiroFilial(entry.branch);
        icms.SetSiglaUF(entry.state);
        product.AdicionaICMS(icms);
        EXPECT_EQ(rate(1, "SC"), entry.winner) << icms.GetAliquotaICMS();
    }
    // Asked without a branch or without a state, the lookup gives 0, although entries that name
    // neither exist.
    EXPECT_EQ(rate(0, "SC"), 0);
    EXPECT_EQ(rate(1, ""), 0);
}

TEST(RotinasAuxiliares, IpiAndIssKeepTheFirstGenericEntryAndTheInformationTheLast) {
    CCFDadosProdutoServico product;
    CURRENCY mark = 0;
    // Marks 1, 2 and 3 go in under the keys 0, 7 and 0. Key 7 finds its own mark 2. Key 8 falls
    // back on the generic entries: the first, 1, for IPI and ISS, and the last, 3, for the two
    // kinds of information. Key 0 finds none.
    for (const uint32_t key : {0, 7, 0}) {
        ++mark;
        product.AdicionaIPI(Make<CCFDadosProdutoServicoIPI>({.vAliquotaValorIPI = mark, .ulPonteiroFilial = key}));
        product.AdicionaISS(Make<CCFDadosProdutoServicoISS>({.vAliquotaISS = mark, .ulPonteiroTalvoMunicipio = key}));
        product.AdicionaInfoFiscal(
            Make<CCFDadosProdutoServicoInfoFiscal>({.vAproximadoTributosFederais = mark, .ulPonteiroFilial = key}));
        product.AdicionaInfoExtra(Make<CCFDadosProdutoServicoInfoExtra>(
            {.ulPonteiroFilial = key, .ulPonteiroCategoria1 = static_cast<uint32_t>(mark)}));
    }
    // The key is the branch's, and for ISS the municipality's.
    for (const auto [key, firstMark, lastMark] : {std::array{7, 2, 2}, {8, 1, 3}, {0, 0, 0}}) {
        CCFDadosProdutoServicoIPI ipi;
        CCFDadosProdutoServicoISS iss;
        CCFDadosProdutoServicoInfoFiscal info;
        CCFDadosProdutoServicoInfoExtra extra;
        Aux::GetAliquotaIPI(key, &product, &ipi);
        Aux::GetAliquotaISS(key, &product, &iss);
        Aux::GetInfoFiscalFilial(key, &product, &info);
        Aux::GetInfoExtraFilial(key, &product, &extra);
        EXPECT_EQ(ipi.GetAliquotaValorIPI(), firstMark) << key;
        EXPECT_EQ(iss.GetAliquotaISS(), firstMark) << key;
        EXPECT_EQ(info.GetAproximadoTributosFederais(), lastMark) << key;
        EXPECT_EQ(extra.GetPonteiroCategoria1(), uint32_t(lastMark)) << key;
    }
}

TEST(RotinasAuxiliares, PisIsChosenAmongTheEntriesInForceAndComputedByItsCst) {
    FakeClock clock({2026, 3, 10, 9, 0, 0});
    CCFDadosProdutoServico product;
    product.AdicionaPIS(Make<CCFDadosProdutoServicoPisCofins>({.ulDataInicioVigencia = 20260201, .usCST = 1}));
    product.AdicionaPIS(Make<CCFDadosProdutoServicoPisCofins>(
        {.ulPonteiroFilial = 7, .ulDataInicioVigencia = 20260301, .ulDataFinalVigencia = 20260309, .usCST = 2}));
    // Both ends of a period belong to it, and an entry without a final date stays in force. Date 0
    // means the clock's 10 March, the day after the branch's own entry ended, so the generic one
    // counts again.
    for (const auto& [date, cst] : {std::pair{20260131, 0}, {20260228, 1}, {20260301, 2}, {20260309, 2}, {0, 1}}) {
        CCFDadosProdutoServicoPisCofins pis;
        Aux::GetAliquotaPIS(7, date, &product, &pis);
        EXPECT_EQ(pis.GetCST(), cst) << date;
    }
    // 9.99 x 1.65% is 0.164835, cut to four places. CST 3 takes 1.65 for each of the 2 units
    // instead, and CST 4 gives no tax.
    for (const auto& [cst, amount] : {std::pair{1, 0.1648_cy}, {2, 0.1648_cy}, {5, 0.1648_cy}, {3, 3.30_cy}, {4, 0_cy}})
        EXPECT_EQ(Aux::CalculaPisCofins(cst, 1.65_cy, 9.99_cy, 2_cy), amount) << cst;
}

TEST(RotinasAuxiliares, Texts) {
    // Codes are written without padding, so 5 is a single digit, and one above 127 is widened with
    // its sign: E7 becomes FFFFFFE7.
    EXPECT_EQ(Aux::ConverteParaHexadecimal("\5Aç"), "541FFFFFFE7");
    EXPECT_EQ(Aux::ConverteParaHexadecimal(""), "0");
    // With the key bytes 1 and 166: (0x31 + 1) ^ 1 and (0x32 + 166) ^ 166.
    EXPECT_EQ(Aux::GetNumeroSerialCriptografado("12", 251, 1), "337E");
    // The amount is encrypted as its cents, without a separator and with both decimals kept.
    EXPECT_EQ(Aux::GetVendaBrutaCriptografada(1234.5_cy, 20260310, 9),
              Aux::GetNumeroSerialCriptografado("123450", 20260310, 9));

    CCFDono<_REG_CF_TEXTOPS> record;
    ASSERT_EQ(Aux::StringToReg("Olá", &record), S_OK);
    EXPECT_EQ(record.ulQuantidade, 4u);
    EXPECT_EQ(Aux::RegToString(record), "Olá");
}

}  // namespace
