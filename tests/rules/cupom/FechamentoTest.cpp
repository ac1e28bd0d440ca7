/*
 * Follows a coupon from its closing to storage, cancellation and invoice, with the checks that can
 * stop it on the way. The fixture's sale object drives the shared coupon through chained calls,
 * rules judges that same coupon, and a refusal is read as a message with the field it points at.
 * The order of the chained calls matters, because each step works on the totals that the earlier
 * ones left. Restart begins a further sale within a test.
 */
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/empresa/CFDadosUsuario.h"
#include "data/records/empresa/CFDadosUsuarioPermissao.h"
#include "tests/rules/cupom/SaleFixture.h"

namespace {

using Item = CCFDadosCupomItem;
using CouponClosing = SaleFixture;

TEST_F(CouponClosing, ASaleIsPricedDiscountedPaidCheckedAndStored) {
    sale.Sell(demo::kRice, 2_cy)
        .Sell(demo::kDetergent, 3_cy, 10_cy, TipoDesconto::Percentual)
        .Sell(demo::kCheese, 0.333_cy);
    sale.Sell(demo::kSoda).Sell(demo::kDelivery).Sell(demo::kWine).Cancel(6);
    // The special discount comes before the condition, whose 5% is taken from what is left: 87.95
    // - 0.84 - 2.11 is 85.00, so the condition gives 4.25 and 80.75 remains to be paid.
    sale.Discount(2.11_cy).Choose(demo::kAtOnceWithDiscount).Pay(demo::kDebitCard, 50_cy).Pay(demo::kCash, 40_cy);
    sale.Close().Store();

    const _REG_CF_POSICAO_CUPOMPS position{.ulDataPosicao = coupon.GetDataPosicao(), .ulPosicao = coupon.GetPosicao()};
    CCFArray<CCFDadosCupom> stored;
    // The stored coupon replaces the one in memory below, so the figures checked are those that
    // survived the storage. The assertion keeps stored[0] from being read after a failed query.
    ASSERT_EQ(shop.Replica().LePonteirosCupomFiscal({&position, 1}, &stored, LeituraCupom::Completa), S_OK);
    coupon = stored[0];
    EXPECT_EQ(coupon.GetVlrTotalItens(), 87.95_cy);
    // 10% of 2.79 is rounded to 0.28 for one unit and then taken three times; 10% of the item's
    // 8.37 would be 0.837.
    EXPECT_EQ(coupon.GetVlrTotalDescontosItens(), 0.84_cy);
    EXPECT_EQ(coupon.GetVlrDescontoCondicaoPgto(), 4.25_cy);
    EXPECT_EQ(coupon.GetVlrTotalAPagar(), 80.75_cy);
    EXPECT_EQ(coupon.GetVlrTotalRecebido(), 90_cy);
    EXPECT_EQ(coupon.GetVlrTotalCofins(), 2.4225_cy);
    // The first five values add up to the 80.75 to be paid. The last is the cancelled wine, which
    // keeps its full price and tax outside the totals.
    EXPECT_EQ(Items(&Item::GetVlrFinalItem), (Amounts{46.13_cy, 6.99_cy, 13.25_cy, 6.96_cy, 7.42_cy, 45_cy}));
    EXPECT_EQ(Items(&Item::GetVlrAliquota), (Amounts{3.22_cy, 1.25_cy, 1.59_cy, 0, 0.37_cy, 11.25_cy}));
    EXPECT_EQ(coupon.GetRefItem(0).GetVlrPis(), 0.2998_cy);
    EXPECT_EQ(coupon.GetRefItem(4).GetVlrAproxTributosFederais(), 1_cy);      // 13.45%
    EXPECT_EQ(coupon.GetRefItem(4).GetVlrAproxTributosRegionais(), 0.37_cy);  // 5%
}

TEST_F(CouponClosing, ATypedPercentageIsCutAndItsAmountRounded) {
    sale.Sell(demo::kDetergent, 5_cy).Discount(10.009_cy, TipoDesconto::Percentual);
    // The percentage is cut to 10.00, and 10% of 13.95 is 1.395, rounded to 1.40.
    EXPECT_EQ(coupon.GetVlrDescontoEspecial(), 1.40_cy);
    EXPECT_EQ(coupon.GetVlrTotalAPagar(), 12.55_cy);
    EXPECT_REFUSED(rules.ValidarGravacaoCupom(&coupon), Msg::VendaSemCondicaoPagto, CampoCupom::CondicaoPagto);
    // The condition is still missing here, so the new refusal also shows that the price table is
    // checked before it.
    coupon.SetPonteiroTabelaPrecoProduto(0);
    EXPECT_REFUSED(rules.ValidarGravacaoCupom(&coupon), Msg::VendaSemTabelaPreco, CampoCupom::TabelaPreco);
}

TEST_F(CouponClosing, DiscountsKeepWithinTheUsersLimit) {
    ChangeSettings([](auto& company, auto& branch) {
        company.SetLimiteDesconto(10_cy);
        company.SetTipoLimiteDesconto(TipoLimiteDesconto::Percentual);
        // With the branch's own limit switched off the company's 10% holds for the cashier, while
        // the supervisor's personal 3.00 counts all the same.
        branch.SetUtilizaDescontoDiferenciado(false);
        branch.AdicionaLimiteDesconto(
            Make<CCFDadosLimiteDesconto>({.vLimiteDesconto = 3_cy,
                                          .ulPonteiroUsuario = demo::kSupervisor.key,
                                          .ucTipoLimiteDesconto = TipoLimiteDesconto::Valor}));
    });
    const auto allowed = [&](const demo::User& user = demo::kCashier) {
        return rules.ValidarDescontos(&coupon, user.key);
    };

    // The limit is 10% of the two wines, 9.00. Their item discounts use up 4.00, so a special
    // discount of 5.00 just fits and 5.01 does not. The cancelled rice adds neither to the base
    // nor to the discounts.
    sale.Sell(demo::kWine, 2_cy, 2_cy).Sell(demo::kRice, 1_cy, 20_cy).Cancel(2).Discount(5_cy);
    EXPECT_TRUE(allowed());
    sale.Discount(5.01_cy);
    EXPECT_REFUSED(allowed(), Msg::DescontoAcimaDoLimite, CampoCupom::Descontos);
    // An authorization recorded in the coupon lifts the limit for the same 5.01.
    coupon.SetDescontoAutorizado(true);
    EXPECT_TRUE(allowed());

    // Item by item, and only without a special discount.
    sale.Restart().Sell(demo::kWine, 1_cy, 3_cy).Sell(demo::kRice, 1_cy, 3_cy).Sell(demo::kRice, 1_cy, 9_cy);
    EXPECT_FALSE(allowed(demo::kSupervisor));
    // The two discounts of 3.00 left pass although they make 6.00 together. With a special
    // discount of one cent the whole sum is held against 3.00.
    sale.Cancel(3);
    EXPECT_TRUE(allowed(demo::kSupervisor));
    sale.Discount(0.01_cy);
    EXPECT_FALSE(allowed(demo::kSupervisor));

    // Neither a cheap kit nor the card manager uses the limit up.
    demo::Item cheapBasket = demo::kBasket;
    // The kit is sold at 40.00, below the price of its parts, and the card takes another 9.00 off.
    // Counted as discounts, these would break the cashier's 10%.
    cheapBasket.price = 40_cy;
    CCFDadosCupomFormaPagamento card = sale.Restart().Sell(cheapBasket).Choose(demo::kAtOnce).NewForm(demo::kDebitCard);
    CCFDadosCupomTEF& approval = card.GetPtrListaDadosTEF()->GetAt(0);
    approval.SetValorDesconto(9_cy);
    // The approved total has to drop by the same 9.00, so that the original value, the discount
    // and the total agree.
    approval.SetValorTotal(approval.GetValorOriginal() - 9_cy);
    ASSERT_TRUE(rules.EfetuaPagamentoTEF(&coupon, 0, &card));
    EXPECT_TRUE(allowed());

    // A record of another type is turned down as an invalid argument, not with a sales message.
    Item notACoupon;
    EXPECT_FALSE(rules.ValidarDescontos(&notACoupon, demo::kCashier.key));
    EXPECT_EQ(sale.Error().GetHr(), E_INVALIDARG);
}

TEST_F(CouponClosing, OnlyAnOpenOrIssuedCouponIsCancelled) {
    EXPECT_REFUSED(rules.CancelarCupomFiscal(&coupon, 77), Msg::COODeOutroCupom, 0);
    // A number of 0 skips the comparison with the coupon's own number, so the coupon refused for
    // 77 is cancelled here.
    EXPECT_TRUE(rules.CancelarCupomFiscal(&coupon, 0));
    sale.Restart().Sell(demo::kRice).Choose(demo::kAtOnce).Pay(demo::kCash).Close().Store();
    ASSERT_TRUE(rules.CancelarCupomFiscal(&coupon, coupon.GetNumeroCOO()));
    EXPECT_EQ(coupon.GetPonteiroUsuarioCancelamento(), demo::kCashier.key);
    EXPECT_REFUSED(rules.CancelarCupomFiscal(&coupon, 0), Msg::CupomNaoCancelavel, 0);
}

TEST_F(CouponClosing, InvoicesAreIssuedOnlyForTheRightCoupons) {
    CCFTrataDadosCupomFiscal office;
    ASSERT_EQ(office.Inicializa(TestCompany::Identity()), S_OK);
    // The argument is evaluated before the body runs, so the error read here belongs to the call
    // just made. It comes from the connection of office, not from that of the fixture's rules.
    const auto verdict = [&](bool accepted) {
        return accepted ? 0 : office.GetConexoes()->GetUltimoErro()->GetCodigoErro();
    };
    const auto store = [&](uint8_t origin) {
        // The origin is set after the closing and before the storage, so the sale itself runs
        // under the usual origin and only the stored coupon carries the new one.
        sale.Choose(demo::kAtOnce).Pay(demo::kCash).Close().coupon.SetTipoOrigem(origin);
        return sale.Store(false).coupon.GetChaveCompostaCupomFiscal();
    };
    sale.Identify().Sell(demo::kRice);
    const uint64_t identified = store(OrigemVenda::Caixa);
    sale.Restart().Sell(demo::kRice);
    const uint64_t goods = store(OrigemVenda::NotaAvulsa);
    sale.Restart().Sell(demo::kDelivery);
    const uint64_t service = store(OrigemVenda::NotaAvulsa);

    EXPECT_EQ(verdict(office.ValidarEmissaoNotaFiscal(identified)), 0u);
    EXPECT_EQ(verdict(office.ValidarEmissaoNotaFiscal(goods)), Msg::NotaExigeClienteCadastrado);
    EXPECT_EQ(verdict(office.ValidarEmissaoNotaFiscal(0)), Msg::CupomDaNotaNaoEncontrado);
    EXPECT_EQ(verdict(office.ValidarEmissaoNFCe(goods)), 0u);
    EXPECT_EQ(verdict(office.ValidarEmissaoNFCe(identified)), Msg::NFCeSomenteDeNotaAvulsa);
    EXPECT_EQ(verdict(office.ValidarEmissaoNFCe(service)), Msg::NFCeComServico);
    // This comes last because the acceptance of goods above depends on the day of the sale.
    clock.Advance(std::chrono::hours(24));
    EXPECT_EQ(verdict(office.ValidarEmissaoNFCe(goods)), Msg::NFCeDeOutroDia);
}

TEST_F(CouponClosing, TheNextOperatorIsSomeoneElseWhoMaySellInTheBranch) {
    auto user = Make<CCFDadosUsuario>({.ulPonteiroUsuario = demo::kCashier.key});
    CCFDadosUsuarioPermissao rights;
    // The rights are empty here too, so being the current operator is checked before them.
    EXPECT_REFUSED(rules.ValidarTrocaOperador(&user, &rights), Msg::OperadorJaEhOAtual, 0);
    user.SetPonteiroUsuario(demo::kSupervisor.key);
    EXPECT_REFUSED(rules.ValidarTrocaOperador(&user, &rights), Msg::OperadorNaoEmiteCupom, 0);
    rights.SetPermissao_EmitirCupomFiscal(true);
    EXPECT_TRUE(rules.ValidarTrocaOperador(&user, &rights));
    EXPECT_TRUE(rules.ValidarPermissaoUsuarioFilial(demo::kCashier.key, shop.Branch()));
    EXPECT_REFUSED(rules.ValidarPermissaoUsuarioFilial(demo::kCashier.key, shop.Branch(demo::kSecondBranch)),
                   Msg::UsuarioSemAcessoAFilial, 0);
}

}  // namespace
