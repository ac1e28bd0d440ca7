// The coupon files of every older layout, converted and read back through the coupon service.

#include "base/settings/Paths.h"
#include "base/text/CampoTexto.h"
#include "base/text/Formata.h"
#include "data/files/CFArqMarca.h"
#include "data/files/CFArqRegistros.h"
#include "data/files/MsgArquivos.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "tests/data/conversion/ConversionFixture.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/data/OldCoupons.h"

namespace {

constexpr uint32_t kDay = 20240105;

class CouponConversion : public Conversion, public testing::WithParamInterface<int> {
protected:
    void WriteDay(int layout, uint32_t coupons = 2) {
        WriteOldCoupons(folder, layout, kDay, branch, coupons);
        SetVersions([&](REG_CF_VERSAO& version) { version.usVersaoCupomFiscal = static_cast<uint16_t>(layout); });
    }

    CCFArray<CCFDadosCupom> Read() {
        CCFArray<CCFDadosCupom> found;
        EXPECT_EQ(
            company.Server().BuscaCupomFiscal({.ulDataMovimentacaoInicial = kDay, .ulDataMovimentacaoFinal = kDay},
                                              &found, LeituraCupom::Completa),
            S_OK);
        return found;
    }

    REG_CF_CUPOM_FORMA_PAGAMENTO StoredForm(uint32_t position) {
        CCFArqRegistros<REG_CF_CUPOM_FORMA_PAGAMENTO> file;
        REG_CF_CUPOM_FORMA_PAGAMENTO form{};
        EXPECT_EQ(file.Abrir(folder + "CFCXFP20240105.DAT", ModoArquivo::Leitura, Criacao::Nunca), S_OK);
        EXPECT_EQ(file.Le(position, form), S_OK);
        return form;
    }
};

INSTANTIATE_TEST_SUITE_P(, CouponConversion, testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "FromLayout" + std::to_string(info.param); });

TEST_P(CouponConversion, EveryStepBringsTheCouponsToTheCurrentLayout) {
    WriteDay(GetParam());
    EXPECT_EQ(Check(), Falha(1982));
    ASSERT_OK(Convert());
    ASSERT_OK(Check());
    EXPECT_EQ(Versions().usVersaoCupomFiscal, 5);
    EXPECT_EQ(Versions().ulDataUltimaConversao, 20260310u);
    EXPECT_THAT(platform::ListFiles(folder, "CFCXIF*"), testing::IsEmpty());

    const CCFArray<CCFDadosCupom> coupons = Read();
    ASSERT_EQ(coupons.GetSize(), 2);
    for (uint32_t i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        const ConvertedCoupon expected = Converted(i);
        const CCFDadosCupom& coupon = coupons[i - 1];
        EXPECT_EQ(coupon.GetNumeroCOO(), expected.coo);
        EXPECT_EQ(coupon.GetVlrTotalAPagar(), 100.0_cy);
        EXPECT_EQ(coupon.GetPonteiroTabelaPrecoProduto(), expected.productTable);
        ASSERT_EQ(coupon.GetRefListaItem().GetSize(), 2);

        const _REG_CF_CUPOM_ITEMPS& product = coupon.GetRefItem(0).GetDados();
        EXPECT_EQ(product.vQuantidade, 2.0_cy);
        EXPECT_EQ(product.vVlrTotalItem, 80.0_cy);
        EXPECT_EQ(product.vVlrDescontoRateioEspecial, 5.0_cy);
        EXPECT_EQ(product.vVlrDescontoRateio, 5.0_cy);
        EXPECT_EQ(product.vVlrDescontoRateioCondicao, 0);
        EXPECT_EQ(product.vVlrFinalItem, 75.0_cy);
        EXPECT_EQ(product.vVlrTotalAproxTributos, 1.23_cy);
        EXPECT_EQ(product.ulPonteiroTabelaPreco, expected.productTable);
        EXPECT_EQ(product.usCSTPIS, 1);
        EXPECT_EQ(LeCampo(product.szCodigoAliquota), "T17,0");  // six characters never fitted with the terminator
        EXPECT_EQ(LeCampo(product.szCodigoCFOP), "5102");
        EXPECT_EQ(product.cIntegradoEstoque, expected.stockIntegrated);
        ASSERT_EQ(coupon.GetRefItem(0).GetRefListaLote().GetSize(), 1);
        const _REG_CF_CUPOM_ITEM_LOTEPS& batch = coupon.GetRefItem(0).GetRefLote(0).GetDados();
        EXPECT_EQ(batch.vPIUnitario, 7.5_cy);
        EXPECT_EQ(batch.ulPonteiroTalvoControleFCI, 44u);
        EXPECT_EQ(batch.ucConteudoImportado, 1);
        EXPECT_EQ(batch.ulPonteiroForLote, 10u);

        const _REG_CF_CUPOM_ITEMPS& service = coupon.GetRefItem(1).GetDados();
        EXPECT_EQ(service.ulPonteiroTabelaPreco, expected.serviceTable);
        EXPECT_EQ(LeCampo(service.szCodigoAliquota), "ISS");
        EXPECT_EQ(service.cIntegradoEstoque, expected.stockIntegrated);

        const CCFDadosCupomPagamento& payment = coupon.GetRefPagamento(0);
        ASSERT_EQ(payment.GetRefListaFormaPagamento().GetSize(), 2);
        const CCFDadosCupomFormaPagamento& card = payment.GetRefFormaPagamento(0);
        EXPECT_EQ(card.GetDados().vVlrAPagar, expected.cardToPay);
        ASSERT_EQ(card.GetRefListaDadosTEF().GetSize(), 1);
        const _REG_CF_CUPOM_TEFPS& tef = card.GetRefDadosTEF(0).GetDados();
        EXPECT_EQ(LeCampo(tef.szNSU), "NSU" + std::to_string(i));
        EXPECT_EQ(tef.cSituacaoTEF, 1);
        EXPECT_EQ(tef.cFlagModuloTef, 2);
        EXPECT_EQ(tef.cInterfaceTEF, 0);
        const CCFDadosCupomFormaPagamento& cheque = payment.GetRefFormaPagamento(1);
        EXPECT_EQ(cheque.GetDados().vVlrAPagar, expected.chequeToPay);
        ASSERT_EQ(cheque.GetRefListaDadosCheque().GetSize(), 1);
        EXPECT_EQ(LeCampo(cheque.GetRefDadosCheque(0).GetDados().szNumeroCheque), Formata("%06u", i));
        EXPECT_EQ(cheque.GetRefDadosCheque(0).GetDados().vVlrRecebido, 40.0_cy);
        // The form that no payment lists keeps its value, and the forms after it are recomputed all the same.
        EXPECT_EQ(StoredForm(3 * i).vVlrAPagar, expected.unlistedToPay);
    }
}

TEST_P(CouponConversion, AFolderWithoutCouponsOnlyGetsItsVersion) {
    SetVersions([&](REG_CF_VERSAO& version) { version.usVersaoCupomFiscal = static_cast<uint16_t>(GetParam()); });
    WriteTestFile(folder + "CFCXCF.DAT", "not a day");
    ASSERT_OK(Convert());
    EXPECT_EQ(Versions().usVersaoCupomFiscal, 5);
    EXPECT_EQ(platform::ReadFile(folder + "CFCXCF.DAT"), "not a day");
}

TEST_F(Conversion, ABatchThatPointsPastItsImportDataStopsTheRunAtTheLastGoodStep) {
    WriteOldCoupons(folder, 1, kDay, branch, 2);
    SetVersions([](REG_CF_VERSAO& version) {
        version.usVersaoCupomFiscal = 1;
        version.usVersaoMapaResumo = 1;
    });
    const std::string fci = platform::ReadFile(folder + "CFCXIF20240105.DAT");
    WriteTestFile(folder + "CFCXIF20240105.DAT", fci.substr(0, 2 * 32));  // the second batch's record is gone
    const Files before = Snapshot();

    EXPECT_EQ(Convert(), Falha(Msg::FimDeArquivo));
    EXPECT_EQ(Check(), Falha(1982));
    Files after = Snapshot();
    // The master and ERP families ran no step, and the coupons are as they were: only the run's note that it has not
    // ended is new.
    EXPECT_THAT(Differences(after, before), testing::ElementsAre("ZQCONVER.PEN"));

    platform::RemoveFile(folder + "CFCXIF20240105.DAT");
    EXPECT_EQ(Convert(), MakeResult(0x80043EB7));
}

TEST_F(Conversion, NewerDataAreRefusedAndLeftAlone) {
    WriteOldCoupons(folder, 1, kDay, branch, 1);
    SetVersions([](REG_CF_VERSAO& version) {
        version.usVersaoCupomFiscal = 1;
        version.usVersaoMestre = 9;
    });
    const Files before = Snapshot();
    EXPECT_EQ(Check(), MakeResult(0x800407BE));
    EXPECT_EQ(Convert(), MakeResult(0x800407BE));
    EXPECT_THAT(Differences(Snapshot(), before), testing::IsEmpty());
}

}  // namespace

namespace {

TEST_F(Conversion, ALockHeldElsewhereStopsTheRunBeforeAnyFileIsTouched) {
    WriteOldCoupons(folder, 1, kDay, branch, 1);
    SetVersions([](REG_CF_VERSAO& version) { version.usVersaoCupomFiscal = 1; });
    const Files before = Snapshot();
    {
        CCFArqMarca summaries;
        ASSERT_OK(summaries.Marcar(folder, CF_MARCA_MAPA_RESUMO, "another writer"));
        EXPECT_EQ(Convert(), Falha(Msg::MarcaOcupada));
    }
    EXPECT_THAT(Differences(Snapshot(), before), testing::IsEmpty());

    // A replica is held whole by a lock in its work folder.
    company.CopyToReplica();
    CCFArqMarca replica;
    ASSERT_OK(replica.Marcar(GetPathTransferencia(), CF_MARCA_BASE_LOCAL, "its synchronisation"));
    EXPECT_EQ(Convert(/*local=*/true), Falha(Msg::MarcaOcupada));
    replica.Desmarcar();
    ASSERT_OK(Convert(/*local=*/true));
    ASSERT_OK(Convert());
}

}  // namespace
