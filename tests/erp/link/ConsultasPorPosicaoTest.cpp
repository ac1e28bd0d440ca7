// The questions that go out with the ERP's keys and come back with positions.

#include "erp/link/CFAtualizaDadosTalvo.h"
#include "erp/link/ConversaoConsultas.h"
#include "tests/erp/link/ErpTest.h"
#include "tests/support/data/TestCompany.h"

namespace {

constexpr uint32_t kNoSuchPosition = 9;

class ConsultasPorPosicao : public ErpTest {
protected:
    ConsultasPorPosicao() {
        StoredTables tables = company.Tables();
        tables.AddBranch("99");
        branch = tables.Add(Catalogo::Filial, {.ulPonteiroTalvoFilial = demo::kMainBranch.key});
        tables.AddUser("GERENTE", {branch});
        customer = tables.Add(Catalogo::Cliente, {.ulPonteiroTalvoCliente = demo::kCustomer.key});
        condition = tables.Add(Catalogo::CondicaoPagto, {.ulPonteiroTalvoCondicaoPagto = demo::kTwoInstalments.key});
        form = tables.Add(Catalogo::FormaPagto, {.ulPonteiroTalvoFormaPagto = demo::kBankSlip.key});
        EXPECT_EQ(asker.Inicializa(who), S_OK);
    }

    TestCompany company;
    CCFAtualizaDadosTalvo asker;
    uint32_t branch, customer, condition, form;
};

TEST_F(ConsultasPorPosicao, ANatureIsFoundByClassificationOrKey) {
    _REG_CF_FILTRO_NATUREZA_OPERACAOPS filter{.ulPonteiroFilial = branch, .szClassificacao = "5933"};
    _REG_CF_NATUREZA_OPERACAOPS nature;
    ASSERT_EQ(asker.GetNaturezaOperacao(&filter, &nature), S_OK);
    EXPECT_EQ(nature.ulPonteiroFilial, branch);
    EXPECT_STREQ(nature.szCFPS, "920");

    filter = {.usPonteiroTalvoNatureza = nature.usPonteiroTalvoNatureza};
    ASSERT_EQ(asker.GetNaturezaOperacao(&filter, &nature), S_OK);
    EXPECT_EQ(nature.ulPonteiroFilial, 0u);
    EXPECT_STREQ(nature.szCFOP, "5933");

    filter = {.szClassificacao = "0000"};
    EXPECT_EQ(asker.GetNaturezaOperacao(&filter, &nature), 2067);
    EXPECT_STREQ(nature.szCFOP, "");

    filter.ulPonteiroFilial = kNoSuchPosition;
    const HRESULT hr = asker.GetNaturezaOperacao(&filter, &nature, &error);
    EXPECT_LT(hr, 0);
    EXPECT_EQ(error.GetHr(), hr);
    EXPECT_EQ(error.GetTipoErro(), TipoErro::Erro);
}

TEST_F(ConsultasPorPosicao, OpenBillsNameTheirBranchAndForm) {
    CCFDono<_REG_CF_POSICAO_FINANCEIRAPS> position;
    erp::Inject({.call = "GetPosicaoFinanceira", .times = 1});
    EXPECT_EQ(asker.GetPosicaoFinanceira({customer}, &position), 2067);
    EXPECT_LT(asker.GetPosicaoFinanceira({kNoSuchPosition}, &position), 0);

    ASSERT_EQ(asker.GetPosicaoFinanceira({customer}, &position), S_OK);
    EXPECT_EQ(+position.vVlrDisponivel, 400_cy);
    ASSERT_EQ(position.ulQtdTitulo, 1u);
    EXPECT_EQ(position.pListaTitulo->ulPonteiroFilial, branch);
    EXPECT_EQ(position.pListaTitulo->ulPonteiroFormaPagto, form);
    EXPECT_STREQ(position.pListaTitulo->szNumeroDocumento, "CR-1001/1");
}

TEST_F(ConsultasPorPosicao, ASaleIsCheckedOnlyWhenAllOfItCanBeNamed) {
    _REG_CF_FILTRO_LIMITE_CREDITO_FORMA_PAGTOPS part{401_cy, form};
    const _REG_CF_FILTRO_LIMITE_CREDITOPS sale{.vVlrTotalItens = 9_cy,
                                               .vVlrTotalAPagar = 401_cy,
                                               .ulPonteiroCliente = customer,
                                               .ulPonteiroCondicaoPagto = condition,
                                               .ulQuantidadeFormaPagto = 1,
                                               .pListaFormaPagto = &part};
    _REG_CF_LIMITE_CREDITOPS verdict;
    ASSERT_EQ(asker.GetLimiteCredito(sale, &verdict), S_OK);
    EXPECT_EQ(std::tuple(verdict.ucFaturaUltrapassaCredito, verdict.ucVlrDocumentoInferiorAoVlrMinimo,
                         verdict.ucVendaBloqueada),
              std::tuple(1, 1, 0));

    erp::Inject({.call = "GetLimiteCredito"});
    EXPECT_EQ(asker.GetLimiteCredito(sale, &verdict), 2067);
    EXPECT_EQ(verdict.ucFaturaUltrapassaCredito, 0);

    part.ulPonteiroFormaPagto = kNoSuchPosition;
    erp::StartCallLog();
    EXPECT_LT(asker.GetLimiteCredito(sale, &verdict), 0);
    EXPECT_TRUE(erp::TakeCalls().empty());
}

}  // namespace
