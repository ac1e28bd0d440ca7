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

// The steps to layouts 3 and 4 fill each item from the coupon that names it: a day without its item file has none to
// fill. Layout 4 has no such step left.
TEST_P(CouponConversion, ADayWhoseCouponsNameItemsThatNoFileHoldsStopsTheRun) {
    WriteDay(GetParam());
    platform::RemoveFile(folder + "CFCXIT20240105.DAT");
    if (GetParam() == 4) {
        EXPECT_EQ(Convert(), S_OK);
        return;
    }
    EXPECT_EQ(Convert(), Falha(Msg::FimDeArquivo));
    EXPECT_EQ(Versions().usVersaoCupomFiscal, std::max(GetParam(), 2));
    EXPECT_FALSE(platform::FileExists(folder + "CFCXIT20240105.DAT"));
}

// A day file that a torn write or a copy cut short left with part of its last record, or empty, holds less than the
// day did whole; converting it would drop that part, or build records from nothing, under success. Every file that the
// steps read is refused before its step writes anything: the run names it in the trace, the file stays as it is, and
// the family stays at the version before that step, so that a person can restore it and run again.
TEST_P(CouponConversion, ADayFileCutShortOrEmptyStopsTheRunNamingIt) {
    const int layout = GetParam();
    struct DayFile {
        std::string_view stem;
        size_t length[4];  // in layouts 1 to 4; 0 where the layout has no such file
        bool readFirst;    // by the first step, and not only by the step to layout 5
    };
    constexpr size_t kPayment = sizeof(REG_CF_CUPOM_PAGAMENTO), kParcel = sizeof(REG_CF_CUPOM_PARCELA),
                     kForm = sizeof(REG_CF_CUPOM_FORMA_PAGAMENTO), kEntry = sizeof(REG_CF_CUPOM_INDICE_PARCELA_PAGTO);
    const DayFile files[] = {
        {"CFCXCF", {264, 312, 312, 312}, true},
        {"CFCXIT", {304, 352, 360, 384}, true},
        {"CFCXIL", {24, 40, 40, 40}, true},
        {"CFCXIF", {32, 0, 0, 0}, true},
        {"CFCXTF", {168, 192, 192, 192}, true},
        {"CFCXCH", {184, 216, 216, 216}, true},
        {"CFCXPG", {kPayment, kPayment, kPayment, kPayment}, false},
        {"CFCXPC", {kParcel, kParcel, kParcel, kParcel}, false},
        {"CFCXFP", {kForm, kForm, kForm, kForm}, false},
        {"CFCXIP", {kEntry, kEntry, kEntry, kEntry}, false},
    };
    StartTrace();
    const Files clean = Snapshot();
    for (const DayFile& file : files) {
        const size_t length = file.length[layout - 1];
        if (length == 0)
            continue;
        const std::string name = Formata("%s%08u.DAT", file.stem, kDay);
        for (const size_t cut : {size_t{1}, size_t{5}, length / 2, std::string::npos}) {
            SCOPED_TRACE(name + " less " + (cut == std::string::npos ? "all" : std::to_string(cut)));
            Restore(clean);
            WriteDay(layout);
            const std::string whole = platform::ReadFile(folder + name);
            ASSERT_EQ(whole.size() % length, 0u);
            const std::string left = cut == std::string::npos ? "" : whole.substr(0, whole.size() - cut);
            WriteTestFile(folder + name, left);
            // The two coupons, each with two items and one payment of two forms, of the day whole.
            const HRESULT hr = Convert();
            if (hr == S_OK) {
                const CCFArray<CCFDadosCupom> coupons = Read();
                ASSERT_EQ(coupons.GetSize(), 2);
                for (int i = 0; i < 2; ++i) {
                    EXPECT_EQ(coupons[i].GetRefListaItem().GetSize(), 2);
                    ASSERT_EQ(coupons[i].GetRefListaPagamento().GetSize(), 1);
                    EXPECT_EQ(coupons[i].GetRefPagamento(0).GetRefListaFormaPagamento().GetSize(), 2);
                }
                ADD_FAILURE() << "a file cut short converted with success";
                continue;
            }
            EXPECT_EQ(hr, Falha(Msg::ArquivoIncompleto));
            EXPECT_EQ(Versions().usVersaoCupomFiscal, file.readFirst ? layout : 4);
            EXPECT_EQ(platform::ReadFile(folder + name), left);
            EXPECT_THAT(ReadTrace(), testing::HasSubstr(name));
            EXPECT_EQ(Check(), Falha(1982));
        }
    }
}

TEST_P(CouponConversion, AFolderWithoutCouponsOnlyGetsItsVersion) {
    SetVersions([&](REG_CF_VERSAO& version) { version.usVersaoCupomFiscal = static_cast<uint16_t>(GetParam()); });
    WriteTestFile(folder + "CFCXCF.DAT", "not a day");
    ASSERT_OK(Convert());
    EXPECT_EQ(Versions().usVersaoCupomFiscal, 5);
    EXPECT_EQ(platform::ReadFile(folder + "CFCXCF.DAT"), "not a day");
}

// Appends records to a day file of the group, starting it with a zero header when it is new.
template <class Record>
void Append(const std::string& file, const Record& record) {
    CCFArqRegistros<Record> records;
    ASSERT_OK(records.Abrir(file, ModoArquivo::Gravacao, Criacao::SeFaltar));
    ASSERT_OK(records.Acrescenta(record));
    ASSERT_OK(records.Fechar());
}

// Payments of one layout-4 day, each with its parcels and its forms, and the value that each form pays after the
// rebuild: what its entries apply to the parcels, each parcel counting at most its own value, afresh for every form.
TEST_F(Conversion, EachPaymentFormPaysWhatItsEntriesApplyToItsParcels) {
    struct Entry {
        CURRENCY received;
        uint32_t parcel;
    };
    struct Form {
        std::vector<Entry> entries;
        CURRENCY toPay;
    };
    struct Payment {
        std::string_view what;
        std::vector<CURRENCY> parcels;
        std::vector<Form> forms;
    };
    const Payment payments[] = {
        {"a receipt with change", {100.0_cy}, {{{{150.0_cy, 0}}, 100.0_cy}}},
        {"one entry per parcel", {60.0_cy, 40.0_cy}, {{{{60.0_cy, 0}, {40.0_cy, 1}}, 100.0_cy}}},
        {"two entries for one parcel", {70.0_cy}, {{{{30.0_cy, 0}, {50.0_cy, 0}}, 70.0_cy}}},
        {"entries for a parcel that the payment lacks",
         {60.0_cy, 40.0_cy},
         {{{{10.0_cy, 5}, {-5.0_cy, 5}, {20.0_cy, 0}}, 15.0_cy}}},
        {"no parcels", {}, {{{{30.0_cy, 0}}, 0}, {{{30.0_cy, 0}}, 0}}},
        {"a form without entries", {50.0_cy}, {{{}, 0}}},
        {"two forms of one payment", {50.0_cy}, {{{{50.0_cy, 0}}, 50.0_cy}, {{{50.0_cy, 0}}, 50.0_cy}}},
    };
    SetVersions([](REG_CF_VERSAO& version) { version.usVersaoCupomFiscal = 4; });
    const auto day = [&](std::string_view stem) { return folder + std::string(stem) + "20240105.DAT"; };
    const CURRENCY kStored = 12.3456_cy;
    // A form that no payment lists comes first and keeps its value.
    Append(day("CFCXFP"), REG_CF_CUPOM_FORMA_PAGAMENTO{.vVlrAPagar = kStored});
    uint32_t parcels = 0, forms = 1, entries = 0;
    for (const Payment& payment : payments) {
        Append(day("CFCXPG"),
               REG_CF_CUPOM_PAGAMENTO{.ulPosicaoParcelas = parcels + 1,
                                      .ulQuantParcelas = static_cast<uint32_t>(payment.parcels.size()),
                                      .ulPosicaoFormaPagamento = forms + 1,
                                      .ulQuantFormaPagamento = static_cast<uint32_t>(payment.forms.size())});
        for (const CURRENCY value : payment.parcels) {
            Append(day("CFCXPC"), REG_CF_CUPOM_PARCELA{.vVlrParcela = value});
            ++parcels;
        }
        for (const Form& form : payment.forms) {
            Append(day("CFCXFP"), REG_CF_CUPOM_FORMA_PAGAMENTO{
                                      .vVlrAPagar = kStored,
                                      .ulPosicaoIndiceParcela = entries + 1,
                                      .ulQuantIndiceParcelaPagto = static_cast<uint32_t>(form.entries.size())});
            ++forms;
            for (const Entry& entry : form.entries) {
                Append(day("CFCXIP"), REG_CF_CUPOM_INDICE_PARCELA_PAGTO{.vVlrRecebidoParcela = entry.received,
                                                                        .ulIndiceParcela = entry.parcel});
                ++entries;
            }
        }
    }

    ASSERT_OK(Convert());
    CCFArqRegistros<REG_CF_CUPOM_FORMA_PAGAMENTO> stored;
    ASSERT_OK(stored.Abrir(day("CFCXFP"), ModoArquivo::Leitura, Criacao::Nunca));
    REG_CF_CUPOM_FORMA_PAGAMENTO form;
    ASSERT_OK(stored.Le(1, form));
    EXPECT_EQ(form.vVlrAPagar, kStored);
    uint32_t position = 1;
    for (const Payment& payment : payments) {
        for (const Form& expected : payment.forms) {
            ASSERT_OK(stored.Le(++position, form));
            EXPECT_EQ(form.vVlrAPagar, expected.toPay) << payment.what;
        }
    }
}

// A payment or a form that names records past the end of its day's file is damage, and the run says which: a read past
// the end, not a bare failure without a message.
TEST_F(Conversion, APaymentFormThatNamesRecordsPastTheEndStopsTheRunWithARead) {
    const auto day = [&](std::string_view stem) { return folder + std::string(stem) + "20240105.DAT"; };
    for (const bool parcelsPastTheEnd : {true, false}) {
        SCOPED_TRACE(parcelsPastTheEnd ? "parcels" : "instalment entries");
        for (const char* stem : {"CFCXPG", "CFCXPC", "CFCXFP", "CFCXIP"})
            platform::RemoveFile(day(stem));
        SetVersions([](REG_CF_VERSAO& version) { version.usVersaoCupomFiscal = 4; });
        Append(day("CFCXPG"), REG_CF_CUPOM_PAGAMENTO{.ulPosicaoParcelas = 1,
                                                     .ulQuantParcelas = parcelsPastTheEnd ? 2u : 1u,
                                                     .ulPosicaoFormaPagamento = 1,
                                                     .ulQuantFormaPagamento = 1});
        Append(day("CFCXPC"), REG_CF_CUPOM_PARCELA{.vVlrParcela = 10.0_cy});
        Append(day("CFCXFP"), REG_CF_CUPOM_FORMA_PAGAMENTO{.ulPosicaoIndiceParcela = 1,
                                                           .ulQuantIndiceParcelaPagto = parcelsPastTheEnd ? 1u : 3u});
        Append(day("CFCXIP"), REG_CF_CUPOM_INDICE_PARCELA_PAGTO{.vVlrRecebidoParcela = 10.0_cy});
        EXPECT_EQ(Convert(), Falha(Msg::FimDeArquivo));
        EXPECT_EQ(Versions().usVersaoCupomFiscal, 4);
    }
}

// A payment that claims more forms than its day's form file holds is damage too, and the refusal names that file: no
// count read from a record sizes what the rebuild holds in memory.
TEST_F(Conversion, APaymentThatClaimsFormsPastTheEndOfTheDayIsRefusedNamingTheFormFile) {
    const auto day = [&](std::string_view stem) { return folder + std::string(stem) + "20240105.DAT"; };
    for (const uint32_t forms : {2u, 4'000'000u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(forms);
        for (const char* stem : {"CFCXPG", "CFCXPC", "CFCXFP", "CFCXIP"})
            platform::RemoveFile(day(stem));
        SetVersions([](REG_CF_VERSAO& version) { version.usVersaoCupomFiscal = 4; });
        Append(day("CFCXPG"), REG_CF_CUPOM_PAGAMENTO{.ulPosicaoParcelas = 1,
                                                     .ulQuantParcelas = 1,
                                                     .ulPosicaoFormaPagamento = 1,
                                                     .ulQuantFormaPagamento = forms});
        Append(day("CFCXPC"), REG_CF_CUPOM_PARCELA{.vVlrParcela = 10.0_cy});
        Append(day("CFCXFP"),
               REG_CF_CUPOM_FORMA_PAGAMENTO{.ulPosicaoIndiceParcela = 1, .ulQuantIndiceParcelaPagto = 1});
        Append(day("CFCXIP"), REG_CF_CUPOM_INDICE_PARCELA_PAGTO{.vVlrRecebidoParcela = 10.0_cy});
        EXPECT_EQ(Convert(), Falha(Msg::FimDeArquivo));
        EXPECT_EQ(ArquivoDaFalha(Falha(Msg::FimDeArquivo)), day("CFCXFP"));
        EXPECT_EQ(Versions().usVersaoCupomFiscal, 4);
    }
}

// Layout 3 to 4 marks the items of the coupons whose stock reached the ERP. A coupon that did not is passed over, so
// its items keep their own flag, and a damaged run of its items stops nothing.
TEST_F(Conversion, OnlyTheCouponsWhoseStockReachedTheERPMarkTheirItems) {
    constexpr size_t kItemLayout3 = 360, kFlagInLayout3 = 263;
    const auto item = [&](uint8_t flag) {
        std::string bytes(kItemLayout3, '\0');
        bytes[kFlagInLayout3] = static_cast<char>(flag);
        return bytes;
    };
    // Items 1 and 2 belong to the first coupon, 3 to the second, which claims four more than the day has; item 4 to
    // no coupon.
    WriteTestFile(folder + "CFCXIT20240105.DAT", item(0) + item(0) + item(0) + item(0) + item(1));
    const auto coupon = [](uint8_t integrated, uint32_t first, uint32_t count) {
        REG_CF_CUPOM reg{};
        reg.cIntegradoEstoque = integrated;
        reg.ulPosicaoItens = first;
        reg.ulQuantItens = count;
        return std::string(reinterpret_cast<const char*>(&reg), sizeof reg);
    };
    WriteTestFile(folder + "CFCXCF20240105.DAT", coupon(0, 0, 0) + coupon(1, 1, 2) + coupon(0, 3, 5));
    SetVersions([](REG_CF_VERSAO& version) { version.usVersaoCupomFiscal = 3; });

    ASSERT_OK(Convert());
    CCFArqRegistros<REG_CF_CUPOM_ITEM> items;
    ASSERT_OK(items.Abrir(folder + "CFCXIT20240105.DAT", ModoArquivo::Leitura, Criacao::Nunca));
    std::vector<REG_CF_CUPOM_ITEM> converted;
    ASSERT_OK(items.LeLista(1, 4, converted));
    std::vector<int> flags;
    for (const REG_CF_CUPOM_ITEM& reg : converted)
        flags.push_back(reg.cIntegradoEstoque);
    EXPECT_THAT(flags, testing::ElementsAre(1, 1, 0, 1));
}

// A record changed outside the system after it was sealed keeps a seal that does not hold through every step, however
// often its file is rewritten, so that the check still reports it. Its neighbours are sealed anew, and so is a record
// of zeros that nobody wrote.
TEST_P(CouponConversion, ARecordWhoseSealWasBrokenIsNotSealedAnew) {
    WriteDay(GetParam());
    const auto tamper = [&](std::string_view stem, size_t length, uint32_t position, size_t offset) {
        const std::string file = Formata("%s%s%08u.DAT", folder, stem, kDay);
        std::string bytes = platform::ReadFile(file);
        bytes[position * length + offset] ^= 0x01;
        WriteTestFile(file, bytes);
    };
    constexpr size_t kItemLength[] = {304, 352, 360, 384};
    tamper("CFCXCF", GetParam() == 1 ? 264 : sizeof(REG_CF_CUPOM), 1, 0);  // the first byte of its first total
    tamper("CFCXIT", kItemLength[GetParam() - 1], 2, 8);                   // its unit price
    const std::string items = Formata("%sCFCXIT%08u.DAT", folder, kDay);
    WriteTestFile(items, platform::ReadFile(items) + std::string(kItemLength[GetParam() - 1], '\0'));
    ASSERT_OK(Convert());

    const auto seals = [&]<class Record>(std::string_view stem, uint32_t count, const Record&) {
        CCFArqRegistros<Record> file;
        std::vector<Record> records;
        EXPECT_EQ(file.Abrir(Formata("%s%s%08u.DAT", folder, stem, kDay), ModoArquivo::Leitura, Criacao::Nunca), S_OK);
        EXPECT_EQ(file.LeLista(1, count, records), S_OK);
        std::vector<bool> sound;
        for (const Record& record : records)
            sound.push_back(TemSeloValido(record));
        return sound;
    };
    EXPECT_THAT(seals("CFCXCF", 2, REG_CF_CUPOM{}), testing::ElementsAre(false, true));
    EXPECT_THAT(seals("CFCXIT", 5, REG_CF_CUPOM_ITEM{}), testing::ElementsAre(true, false, true, true, true));
}

// A coupon whose items the step must fill, but whose run of items starts at position 0, the file's header, or passes
// the day's last item, is damage: the run stops there and leaves the day's files as they were, header included.
TEST_F(Conversion, ACouponToFillWhoseItemsLieOutsideTheFileStopsTheRun) {
    REG_CF_CUPOM coupon{};
    coupon.cIntegradoEstoque = 1;
    for (const auto& [first, count] : {std::pair{0u, 2u}, {2u, 2u}}) {
        SCOPED_TRACE(first);
        coupon.ulPosicaoItens = first;
        coupon.ulQuantItens = count;
        WriteTestFile(folder + "CFCXIT20240105.DAT", std::string(3 * 360, '\0'));
        WriteTestFile(
            folder + "CFCXCF20240105.DAT",
            std::string(sizeof coupon, '\0') + std::string(reinterpret_cast<const char*>(&coupon), sizeof coupon));
        SetVersions([](REG_CF_VERSAO& version) { version.usVersaoCupomFiscal = 3; });
        // Only the run's note that it has not ended is new.
        platform::RemoveFile(folder + "ZQCONVER.PEN");
        const Files before = Snapshot();
        EXPECT_EQ(Convert(), Falha(Msg::FimDeArquivo));
        EXPECT_EQ(Versions().usVersaoCupomFiscal, 3);
        EXPECT_THAT(Differences(Snapshot(), before), testing::ElementsAre("ZQCONVER.PEN"));
    }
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
