/*
 * Builds one day's coupon files in an older layout, byte by byte. Record is a zeroed buffer filled
 * at given offsets, which come from the Field tables, from CouponOffset, from today's structs or
 * from plain numbers. For each coupon WriteOldCoupons appends records to one list per file, tied
 * together by positions counted from 1, and after the loop it writes each list behind a blank
 * record. The values that a caller needs for comparison come from Converted, which gives the same
 * answer for the same coupon number.
 */
#include "tests/support/data/OldCoupons.h"

#include <cstring>
#include <stdexcept>
#include <vector>

#include "base/dates/CFDataEx.h"
#include "base/text/Formata.h"
#include "data/files/CFGeradorMD5.h"
#include "data/files/records/RegCupom.h"
#include "tests/support/TestRoot.h"

namespace {

// One record's bytes.
class Record {
public:
    // Starting from zeros, a field that is never set reads as zero, and a text shorter than its
    // field is followed by null bytes.
    explicit Record(size_t size) : bytes_(size, '\0') {}

    // The argument's type decides how many bytes are written, so callers spell it out: 2u fills
    // four bytes, uint8_t{1} one.
    template <class T>
    Record& Set(int offset, T value) {
        static_assert(!std::is_pointer_v<T>, "a fixed field decays to its address");
        // The sign is tested first because the sum is unsigned: offset -1 with a four-byte value
        // would wrap round to 3 and pass the size test. This is also what stops a Field's -1 from
        // being written.
        if (offset < 0 || offset + sizeof value > bytes_.size())
            throw std::logic_error("a field outside its record");
        std::memcpy(bytes_.data() + offset, &value, sizeof value);
        return *this;
    }
    // Exactly the text's bytes, without a terminator.
    Record& Text(int offset, std::string_view text) {
        // Only the record's end is checked here, not the field's: a text longer than its field
        // would run on into the next one.
        if (offset < 0 || offset + text.size() > bytes_.size())
            throw std::logic_error("a text outside its record");
        std::memcpy(bytes_.data() + offset, text.data(), text.size());
        return *this;
    }
    // The seal over the record's last 32 bytes, as the program that wrote the layout gave it.
    Record& Seal() {
        // Must come after the last Set or Text of a record, since the seal is worked out from the
        // bytes as they stand at this call.
        if (!CCFGeradorMD5::GravaMD5Registro(bytes_.data(), bytes_.size()))
            throw std::runtime_error("no seal");
        return *this;
    }
    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

void WriteRecords(const std::string& path, size_t size, const std::vector<Record>& records) {
    // The blank record in front makes position n start at byte n * size, so position 1 is the
    // first real record and 0 can mean none. `size` must be the size of each record in the list,
    // or the positions no longer meet the records.
    std::string content(size, '\0');
    for (const Record& record : records)
        content += record.Bytes();
    WriteTestFile(path, content);
}

// Offsets in layouts 1 to 4, from the layout history; -1 where a layout lacks the field.
struct Field {
    // Indexed by layout - 1 without a check; WriteOldCoupons refuses other layouts before any
    // lookup.
    int at[4];
    int In(int layout) const { return at[layout - 1]; }
};

// The one entry that is a record's whole size and not an offset within it.
constexpr Field kItemSize{{304, 352, 360, 384}};
constexpr Field kQuantity{{0, 0, 0, 0}};
constexpr Field kUnitPrice{{8, 8, 8, 8}};
constexpr Field kTotal{{40, 40, 40, 40}};
constexpr Field kApportioned{{72, 72, 72, 80}};
constexpr Field kFinal{{88, 88, 88, 96}};
constexpr Field kRate{{104, 104, 104, 112}};
constexpr Field kRateValue{{112, 112, 112, 120}};
constexpr Field kPis{{128, 128, 128, 136}};
constexpr Field kCofins{{136, 136, 136, 144}};
// In layout 1 this is the last field before the seal: its eight bytes end at 272, where the last
// 32 of the 304 begin.
constexpr Field kApproximateTaxes{{264, 176, 176, 184}};
constexpr Field kItemNumber{{184, 192, 192, 216}};
constexpr Field kProductKey{{188, 196, 196, 220}};
constexpr Field kBatch{{192, 200, 200, 224}};
// Has to be guarded by the layout, as Set throws on the -1 of layouts 1 and 2.
constexpr Field kPriceTable{{-1, -1, 212, 236}};
constexpr Field kPisCst{{208, 216, 220, 248}};
constexpr Field kCofinsCst{{212, 220, 224, 252}};
constexpr Field kRateCode{{216, 224, 228, 256}};
// Starts six bytes after kRateCode in each layout, so a rate code of six characters runs right up
// to it.
constexpr Field kTaxCode{{222, 230, 234, 262}};
constexpr Field kCfop{{234, 242, 246, 274}};
constexpr Field kRateKind{{242, 250, 254, 282}};
constexpr Field kItemState{{243, 251, 255, 283}};
constexpr Field kKind{{245, 253, 257, 285}};
constexpr Field kDecimals{{246, 254, 258, 286}};
constexpr Field kIat{{247, 255, 259, 287}};
constexpr Field kTaxSituation{{248, 256, 260, 288}};
constexpr Field kItemStock{{251, 259, 263, 291}};

// Layout 1 had the coupon's document fields 8 bytes lower, before its emitter text.
int CouponOffset(int layout, size_t current) {
    // For the document fields only. The totals go by their plain offsetof, and would land 8 bytes
    // too low in layout 1 if they passed through here.
    return static_cast<int>(current) - (layout == 1 ? 8 : 0);
}

std::string DayFile(const std::string& folder, std::string_view stem, uint32_t day) {
    // The folder is joined as it is, so it must end in its separator. A day of fewer than eight
    // digits is padded with zeros.
    return Formata("%s%s%08u.DAT", folder, stem, day);
}

}  // namespace

ConvertedCoupon Converted(uint32_t i) {
    // Coupon 3 gives number 1003 and a stock flag of 1, coupon 4 gives 1004 and 0, so two coupons
    // are enough to cover both flags. The members not named here keep their defaults.
    return {.coo = 1000 + i, .stockIntegrated = static_cast<uint8_t>(i % 2)};
}

// `coupons` must be at least 1, as the coupon file's record size is read from the first record.
void WriteOldCoupons(const std::string& folder, int layout, uint32_t day, uint32_t branch, uint32_t coupons) {
    if (layout < 1 || layout > 4)
        throw std::logic_error("no such older layout");
    constexpr uint32_t kPrinter = 1, kUser = 1, kCondition = 2;
    CCFDataEx later(day);
    later.SomaDias(30);
    const uint32_t dueLater = later.GetData();
    // The positions stored below rely on how many records each coupon adds: two items and parcels,
    // three forms and entries, one of the others. Coupon 3 thus has items 5 and 6 and forms 7 to
    // 9. Adding a record to a list means changing the formulas that point into it.
    std::vector<Record> couponRecords, items, batches, fci, tefs, cheques, payments, parcels, forms, entries;
    for (uint32_t i = 1; i <= coupons; ++i) {
        const ConvertedCoupon expected = Converted(i);
        // Coupon 1 gets 90500, its card answer 90503 and its writing 90505, so the three can be
        // told apart.
        const uint32_t time = 90000 + 500 * i;
        using C = REG_CF_CUPOM;
        // The totals agree with the two items below: 80.00 + 25.00 = 105.00, less 5.00 leaves
        // 100.00; PIS is 0.4875 + 0.1625 = 0.65 and COFINS 2.25 + 0.75 = 3.00. Change an item's
        // amounts and these must follow.
        Record& coupon = couponRecords.emplace_back(layout == 1 ? 264 : sizeof(C));
        // The eleven totals kept their offsets in every layout.
        coupon.Set(offsetof(C, vVlrDescontoCondicaoPgto), 5.0_cy)
            .Set(offsetof(C, vVlrTotalItens), 105.0_cy)
            .Set(offsetof(C, vVlrTotalAPagar), 100.0_cy)
            .Set(offsetof(C, vVlrTotalRecebido), 100.0_cy)
            .Set(offsetof(C, vVlrTotalPis), 0.65_cy)
            .Set(offsetof(C, vVlrTotalCofins), 3.0_cy)
            .Set(CouponOffset(layout, offsetof(C, ulNumeroCOO)), expected.coo)
            .Set(CouponOffset(layout, offsetof(C, ulNumeroCCF)), i)
            .Set(CouponOffset(layout, offsetof(C, ulPonteiroEmissorECF)), kPrinter)
            .Set(CouponOffset(layout, offsetof(C, ulDataMovimentacao)), day)
            .Set(CouponOffset(layout, offsetof(C, ulDataEmissao)), day)
            .Set(CouponOffset(layout, offsetof(C, ulHoraEmissao)), time)
            .Set(CouponOffset(layout, offsetof(C, ulDataGravacao)), day)
            .Set(CouponOffset(layout, offsetof(C, ulHoraGravacao)), time + 5)
            .Set(CouponOffset(layout, offsetof(C, ulPonteiroFilial)), branch)
            .Set(CouponOffset(layout, offsetof(C, ulPonteiroTabelaPrecoProduto)), expected.productTable)
            .Set(CouponOffset(layout, offsetof(C, ulPonteiroTabelaPrecoServico)), expected.serviceTable)
            .Set(CouponOffset(layout, offsetof(C, ulPosicaoItens)), 2 * i - 1)
            .Set(CouponOffset(layout, offsetof(C, ulQuantItens)), 2u)
            .Set(CouponOffset(layout, offsetof(C, ulPosicaoPagamentos)), i)
            .Set(CouponOffset(layout, offsetof(C, ulQuantPagamentos)), 1u)
            .Set(CouponOffset(layout, offsetof(C, ulPonteiroUsuario)), kUser)
            .Set(CouponOffset(layout, offsetof(C, cTipoOrigem)), uint8_t{1})
            .Set(CouponOffset(layout, offsetof(C, cSituacao)), uint8_t{1})
            .Set(CouponOffset(layout, offsetof(C, cIntegradoBaseCentral)), uint8_t{1})
            .Set(CouponOffset(layout, offsetof(C, cIntegradoEstoque)), expected.stockIntegrated);
        // Every layout of the coupons and of their items ended in a seal.
        coupon.Seal();

        // Two of the kit at 40.00, which took the payment condition's discount of 5.00, and its installation at 25.00.
        for (const bool product : {true, false}) {
            // The rates apply to the value after the discount: 17% of 75.00 is 12.75 for the kit,
            // 5% of 25.00 is 1.25 for the installation. Only the kit points to a batch, the
            // coupon's single one at position i; the installation's 0 means none.
            Record& item = items.emplace_back(kItemSize.In(layout));
            item.Set(kQuantity.In(layout), product ? 2.0_cy : 1.0_cy)
                .Set(kUnitPrice.In(layout), product ? 40.0_cy : 25.0_cy)
                .Set(kTotal.In(layout), product ? 80.0_cy : 25.0_cy)
                .Set(kApportioned.In(layout), product ? 5.0_cy : 0)
                .Set(kFinal.In(layout), product ? 75.0_cy : 25.0_cy)
                .Set(kRate.In(layout), product ? 17.0_cy : 5.0_cy)
                .Set(kRateValue.In(layout), product ? 12.75_cy : 1.25_cy)
                .Set(kPis.In(layout), product ? 0.4875_cy : 0.1625_cy)
                .Set(kCofins.In(layout), product ? 2.25_cy : 0.75_cy)
                .Set(kApproximateTaxes.In(layout), 1.23_cy)
                .Set(kItemNumber.In(layout), product ? 1u : 2u)
                .Set(kProductKey.In(layout), product ? 1u : 2u)
                .Set(kBatch.In(layout), product ? i : 0u)
                .Set(kPisCst.In(layout), uint16_t{1})
                .Set(kCofinsCst.In(layout), uint16_t{1})
                // Six characters, which the layout stored without a terminator.
                .Text(kRateCode.In(layout), product ? "T17,00" : "ISS")
                .Text(kTaxCode.In(layout), product ? "000" : "")
                .Text(kCfop.In(layout), product ? "5102" : "5933")
                .Set(kRateKind.In(layout), static_cast<uint8_t>(product ? 0 : 1))
                .Set(kItemState.In(layout), uint8_t{1})
                .Set(kKind.In(layout), product ? uint8_t{'P'} : uint8_t{'S'})
                .Set(kDecimals.In(layout), uint8_t{2})
                .Set(kIat.In(layout), uint8_t{'A'})
                .Set(kTaxSituation.In(layout), uint8_t{'T'});
            if (layout >= 3)
                item.Set(kPriceTable.In(layout), product ? expected.productTable : expected.serviceTable);
            // In layouts 1 to 3 the item's byte stays zero, and only the coupon carries the flag.
            if (layout >= 4)
                item.Set(kItemStock.In(layout), expected.stockIntegrated);
            // Sealed only now, so that the fields which depend on the layout are covered too.
            item.Seal();
        }

        using L = REG_CF_CUPOM_ITEM_LOTE;
        if (layout == 1) {
            // Layout 1 split this data over two files: the last number, i, is the position of the
            // record that the next line adds, which holds the 7.50 and the 44 that later layouts
            // keep in the batch itself.
            batches.emplace_back(24).Set(0, 7u).Set(4, 8u).Set(8, 9u).Set(12, 10u).Set(16, uint8_t{1}).Set(20, i);
            fci.emplace_back(32).Set(0, 7.5_cy).Set(8, 44u).Set(12, uint8_t{1});
        } else {
            batches.emplace_back(sizeof(L))
                .Set(offsetof(L, vPIUnitario), 7.5_cy)
                .Set(offsetof(L, ulPonteiroLocalArmazenagem), 7u)
                .Set(offsetof(L, ulPonteiroLoteES), 8u)
                .Set(offsetof(L, ulPonteiroVolumeES), 9u)
                .Set(offsetof(L, ulPonteiroForLote), 10u)
                .Set(offsetof(L, ulPonteiroTalvoControleFCI), 44u)
                .Set(offsetof(L, cTipoProducao), uint8_t{1})
                .Set(offsetof(L, ucConteudoImportado), uint8_t{1});
        }

        // The card paid the down payment. The TEF fields up to the flags kept their offsets until layout 5.
        tefs.emplace_back(layout == 1 ? 168 : 192)
            .Set(0, 60.0_cy)
            .Set(8, 60.0_cy)
            .Set(40, day)
            .Set(44, time + 3)
            .Text(52, "REDE1")
            .Text(62, Formata("NSU%u", i))
            .Text(98, Formata("A%05u", i))
            .Text(106, Formata("C%09u", i))
            .Text(138, "CREDITO")
            .Set(152, uint8_t{1})
            .Set(153, uint8_t{1})
            .Set(156, uint8_t{1})
            .Set(157, uint8_t{2});
        // And a cheque, dated 30 days on, the rest.
        using Q = REG_CF_CUPOM_CHEQUE;
        // Only the size differs in layout 1. Today's offsets serve both, and Record would throw if
        // one of them fell outside the 184 bytes.
        cheques.emplace_back(layout == 1 ? 184 : sizeof(Q))
            .Set(offsetof(Q, vVlrRecebido), 40.0_cy)
            .Set(offsetof(Q, ulDataEmissao), day)
            .Set(offsetof(Q, ulDataVencimento), dueLater)
            .Text(offsetof(Q, szCodigoBanco), "001")
            .Text(offsetof(Q, szNumeroAgencia), "1234")
            .Text(offsetof(Q, szNumeroConta), "56789")
            .Text(offsetof(Q, szNumeroCheque), Formata("%06u", i))
            .Text(offsetof(Q, szCpfCnpj), "98765432100")
            .Text(offsetof(Q, szDigitoAgencia), "5")
            .Text(offsetof(Q, szDigitoConta), "0")
            .Set(offsetof(Q, cTipoPessoa), uint8_t{'F'});

        // These files kept their layout.
        using P = REG_CF_CUPOM_PAGAMENTO;
        // Two forms are counted although three are stored: coupon 2 lists forms 4 and 5, and form
        // 6 stays outside its payment.
        payments.emplace_back(sizeof(P))
            .Set(offsetof(P, vVlrAPagar), 100.0_cy)
            .Set(offsetof(P, vVlrTotalAPagar), 100.0_cy)
            .Set(offsetof(P, ulPonteiroCondicaoPagamento), kCondition)
            .Set(offsetof(P, ulPosicaoParcelas), 2 * i - 1)
            .Set(offsetof(P, ulQuantParcelas), 2u)
            .Set(offsetof(P, ulPosicaoFormaPagamento), 3 * i - 2)
            .Set(offsetof(P, ulQuantFormaPagamento), 2u);
        using R = REG_CF_CUPOM_PARCELA;
        // The two parcels match the two means of payment: 60.00 due the same day for the card,
        // 40.00 due 30 days later for the cheque.
        for (const auto& [value, due, number] : {std::tuple{60.0_cy, day, 1u}, {40.0_cy, dueLater, 2u}})
            parcels.emplace_back(sizeof(R))
                .Set(offsetof(R, vVlrRecebido), value)
                .Set(offsetof(R, vVlrParcela), value)
                .Set(offsetof(R, ulDataVencimento), due)
                .Set(offsetof(R, ulNroParcela), number);
        // Each form was stored with what remained to pay when it was chosen. The third was written for cash before
        // the cashier took the card and the cheque instead, and no payment lists it.
        using F = REG_CF_CUPOM_FORMA_PAGAMENTO;
        forms.emplace_back(sizeof(F))
            .Set(offsetof(F, vVlrAPagar), 100.0_cy)
            .Set(offsetof(F, vVlrPago), 60.0_cy)
            .Set(offsetof(F, ulPonteiroFormaPagamento), 3u)
            .Set(offsetof(F, ulPosicaoRetornoTEF), i)
            .Set(offsetof(F, ulQuantDadosRetornoTEF), 1u)
            .Set(offsetof(F, ulPosicaoIndiceParcela), 3 * i - 2)
            .Set(offsetof(F, ulQuantIndiceParcelaPagto), 1u)
            .Set(offsetof(F, cTipoPagamento), uint8_t{4})
            .Set(offsetof(F, cIndicadorEntrada), uint8_t{1})
            .Set(offsetof(F, cFlagModuloTef), uint8_t{2});
        // What remained after the card: 100.00 - 60.00 = 40.00, paid in full by the cheque at
        // position i.
        forms.emplace_back(sizeof(F))
            .Set(offsetof(F, vVlrAPagar), 40.0_cy)
            .Set(offsetof(F, vVlrPago), 40.0_cy)
            .Set(offsetof(F, ulPonteiroFormaPagamento), 2u)
            .Set(offsetof(F, ulPosicaoCheque), i)
            .Set(offsetof(F, ulPosicaoIndiceParcela), 3 * i - 1)
            .Set(offsetof(F, ulQuantIndiceParcelaPagto), 1u)
            .Set(offsetof(F, cTipoPagamento), uint8_t{2});
        // Its paid value is left at zero, yet it has an entry of its own at 3 * i, so the
        // positions of the next coupon's entries count it.
        forms.emplace_back(sizeof(F))
            .Set(offsetof(F, vVlrAPagar), expected.unlistedToPay)
            .Set(offsetof(F, ulPonteiroFormaPagamento), 1u)
            .Set(offsetof(F, ulPosicaoIndiceParcela), 3 * i)
            .Set(offsetof(F, ulQuantIndiceParcelaPagto), 1u)
            .Set(offsetof(F, cTipoPagamento), uint8_t{1});
        using X = REG_CF_CUPOM_INDICE_PARCELA_PAGTO;
        // In the order of the three forms, which point at 3 * i - 2, 3 * i - 1 and 3 * i. The
        // index counts from 0 within the coupon's own parcels, unlike the positions: 1 is the
        // parcel of 40.00.
        for (const auto& [value, index] : {std::pair{60.0_cy, 0u}, {40.0_cy, 1u}, {100.0_cy, 0u}})
            entries.emplace_back(sizeof(X))
                .Set(offsetof(X, vVlrRecebidoParcela), value)
                .Set(offsetof(X, ulIndiceParcela), index);
    }

    // The size comes from the first record because it depends on the layout; the calls below
    // repeat the sizes given when their records were made, and the two must change together.
    WriteRecords(DayFile(folder, "CFCXCF", day), couponRecords.front().Bytes().size(), couponRecords);
    WriteRecords(DayFile(folder, "CFCXIT", day), kItemSize.In(layout), items);
    WriteRecords(DayFile(folder, "CFCXIL", day), layout == 1 ? 24 : sizeof(REG_CF_CUPOM_ITEM_LOTE), batches);
    // From layout 2 on the list is empty and no such file is written.
    if (layout == 1)
        WriteRecords(DayFile(folder, "CFCXIF", day), 32, fci);
    WriteRecords(DayFile(folder, "CFCXTF", day), layout == 1 ? 168 : 192, tefs);
    WriteRecords(DayFile(folder, "CFCXCH", day), layout == 1 ? 184 : sizeof(REG_CF_CUPOM_CHEQUE), cheques);
    WriteRecords(DayFile(folder, "CFCXPG", day), sizeof(REG_CF_CUPOM_PAGAMENTO), payments);
    WriteRecords(DayFile(folder, "CFCXPC", day), sizeof(REG_CF_CUPOM_PARCELA), parcels);
    WriteRecords(DayFile(folder, "CFCXFP", day), sizeof(REG_CF_CUPOM_FORMA_PAGAMENTO), forms);
    WriteRecords(DayFile(folder, "CFCXIP", day), sizeof(REG_CF_CUPOM_INDICE_PARCELA_PAGTO), entries);
}
