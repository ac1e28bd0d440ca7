#include <gtest/gtest.h>

#include "base/money/Moeda.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/mestre/CFDadosMestreFilial.h"
#include "rules/calculo/LimiteDesconto.h"

namespace {

constexpr uint32_t kUser = 7;

// The most that the user may give on a sale of 200.00.
CURRENCY MostOn200(const CCFDadosMestreFilial& branch, const CCFDadosMestre& company) {
    return LimiteDesconto::DoUsuario(kUser, branch, company).MaximoSobre(200_cy);
}

}  // namespace

// A limit of no kind, as a record never saved from its screen holds, is a percentage for the company and the branch,
// and an amount for a user's own limit: what each screen shows it as.
TEST(LimiteDesconto, AKindOfNeitherValueReadsAsItsScreenShowsIt) {
    for (const uint8_t kind : {uint8_t{0}, uint8_t{3}}) {
        CCFDadosMestre company;
        company.SetLimiteDesconto(10_cy);
        company.SetTipoLimiteDesconto(kind);
        CCFDadosMestreFilial branch;
        branch.SetLimiteDesconto(5_cy);
        branch.SetTipoLimiteDesconto(kind);
        EXPECT_EQ(MostOn200(branch, company), 20_cy) << int(kind);

        branch.SetUtilizaDescontoDiferenciado(1);
        EXPECT_EQ(MostOn200(branch, company), 10_cy) << int(kind);

        CCFDadosLimiteDesconto own;
        own.SetPonteiroUsuario(kUser);
        own.SetLimiteDesconto(3_cy);
        own.SetTipoLimiteDesconto(kind);
        branch.AdicionaLimiteDesconto(own);
        EXPECT_EQ(MostOn200(branch, company), 3_cy) << int(kind);
    }
}

TEST(LimiteDesconto, AnAmountStaysAnAmountAndAPercentageAPercentage) {
    CCFDadosMestre company;
    company.SetLimiteDesconto(10_cy);
    company.SetTipoLimiteDesconto(TipoLimiteDesconto::Valor);
    CCFDadosMestreFilial branch;
    EXPECT_EQ(MostOn200(branch, company), 10_cy);

    CCFDadosLimiteDesconto own;
    own.SetPonteiroUsuario(kUser);
    own.SetLimiteDesconto(3_cy);
    own.SetTipoLimiteDesconto(TipoLimiteDesconto::Percentual);
    branch.AdicionaLimiteDesconto(own);
    EXPECT_EQ(MostOn200(branch, company), 6_cy);
}
