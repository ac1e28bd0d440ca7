/*
 * Checks that a replica turns away the operations that belong to the server. The first test goes
 * through the access object, where a refusal arrives as S_OK together with a refusal flag and an
 * error number. The second starts the service itself on a local base, where the same kind of
 * request fails with an error code and the structures passed in are cleared.
 */
#include "data/access/MsgAcesso.h"
#include "tests/data/services/talvo/GoodsFixture.h"

namespace {

TEST(GoodsOnAReplica, OperationsOfTheServerAreRefusedWithTheirNumbers) {
    TestCompany company;
    CCFAcesso& data = company.Replica();
    CCFDadosAtualizaCtrlEstoque control;
    // The result code alone does not reveal a refusal, since it is S_OK. Anything else, be it a
    // failure or a call that was carried out, becomes 0, which matches none of the expected
    // numbers. The last error is read at once, before another call can replace it.
    const auto refusal = [&](HRESULT hr) {
        return hr == S_OK && data.FoiRecusada() ? data.GetUltimoErro()->GetCodigoErro() : 0;
    };
    const CCFArray<uint32_t> categories;

    // A refusal touches no output.
    EXPECT_EQ(refusal(data.BuscaProdutoServicoPorCategoria(1, &categories, nullptr, 1)), 516u);
    EXPECT_EQ(refusal(data.LeCategoriaProduto(1, nullptr)), 508u);
    EXPECT_EQ(refusal(data.ExisteCategoriaProduto("1", nullptr)), 509u);
    EXPECT_EQ(refusal(data.BuscaCategoriaProduto({}, nullptr)), 510u);
    EXPECT_EQ(refusal(data.BuscaSaldoLoteEstoque({}, nullptr)), 349u);
    EXPECT_EQ(refusal(data.BuscaLoteEstoque(nullptr, nullptr)), 515u);
    EXPECT_EQ(refusal(data.AtualizaSaldoEstoque(&control)), 324u);
    EXPECT_EQ(refusal(data.AtualizaUltimaRDZ(control, nullptr)), 565u);
    EXPECT_EQ(refusal(data.AtualizaMesAnoEstoqueEnvioFisco(1, 202603, false)), 568u);
    EXPECT_EQ(refusal(data.BuscaSaldoEstoquePeriodo(1, 20260310, nullptr)), 336u);
    EXPECT_EQ(refusal(data.LeNaturezaOperacao(1, 0, "5102", nullptr)), 520u);
    EXPECT_EQ(refusal(data.BuscaListaNotaFiscal(nullptr, nullptr)), 330u);
    EXPECT_EQ(refusal(data.GetDadosAtoCotepe(1, nullptr)), 334u);
    EXPECT_EQ(refusal(data.GetPosicaoFinanceira({}, nullptr)), 548u);
    EXPECT_EQ(refusal(data.GetLimiteCredito({}, nullptr)), 549u);
}

TEST(GoodsOnAReplica, TheServiceItselfRefusesToAskTheErpAboutInvoicesAndCredit) {
    TestCompany company;
    company.CopyToReplica();
    CServidorConexaoTalvo service;
    // The service is told that its base is local before it is initialised on the company's
    // replica.
    service.SetBaseLocal(true);
    ASSERT_EQ(service.Inicializa(TestCompany::Identity()), S_OK);
    // What is handed in to be filled comes back empty.
    _REG_CF_LISTA_NOTA_FISCALPS invoices{.ulQuantidade = 1};
    _REG_CF_DADOS_ATO_COTEPEPS cotepe{.ulQtdContribuintes = 1};
    _REG_CF_POSICAO_FINANCEIRAPS position{.vVlrLimiteCredito = 1};
    _REG_CF_LIMITE_CREDITOPS limit{.ucVendaBloqueada = 1};
    // All four calls run while the list is being built, before the first result is checked.
    for (const HRESULT hr : {service.BuscaListaNotaFiscal({}, &invoices), service.GetDadosAtoCotepe(1, &cotepe),
                             service.GetPosicaoFinanceira({}, &position), service.GetLimiteCredito({}, &limit)})
        EXPECT_EQ(hr, Falha(Msg::ProibidoNaBaseLocal));
    // Each of these fields started at 1, so a sum of 0 shows that all three structures were
    // cleared.
    EXPECT_EQ(invoices.ulQuantidade + cotepe.ulQtdContribuintes + limit.ucVendaBloqueada, 0u);
    EXPECT_EQ(position.vVlrLimiteCredito, 0);
}

}  // namespace
