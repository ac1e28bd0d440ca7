// The comparison that the sweep through the host makes of the files that a case leaves with those of an undisturbed
// run: a record may differ in when it was written, in nothing else.

#include "tests/support/data/TimesOfRecords.h"

#include <cstring>

#include "data/files/CFGeradorMD5.h"
#include "data/files/Catalogo.h"

namespace {

using testing::IsEmpty;

template <class R>
std::string Bytes(const R& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

const TimesOfRecords& Times() {
    return TimesOfRecords::Catalogue();
}

const TimesOfRecords::Field& FieldNamed(const TimesOfRecords::Layout& layout, std::string_view name) {
    const auto found = std::ranges::find(layout.fields, name, &TimesOfRecords::Field::name);
    EXPECT_NE(found, layout.fields.end()) << name;
    return *found;
}

// What the sweep freed before: the four-byte words of the file that two undisturbed runs a second apart left
// different. True when `later` differs from `one` in a word that those runs left alike.
bool DiffersInAWordTheTwoRunsLeftAlike(std::string_view one, std::string_view other, std::string_view later) {
    for (size_t i = 0; i < one.size(); ++i) {
        const size_t word = i / 4 * 4;
        const bool free = one.substr(word, 4) != other.substr(word, 4);
        if (later[i] != one[i] && !free)
            return true;
    }
    return false;
}

TEST(TimesOfRecords, EveryRecordFileOfTheCatalogueHasItsLayoutReadWholeFromItsDeclaration) {
    EXPECT_THAT(Times().Unread(), IsEmpty());
    const TimesOfRecords::Layout* master = Times().LayoutOf(Catalogo::Mestre.nome);
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->size, sizeof(REG_CF_MESTRE));
    EXPECT_EQ(FieldNamed(*master, "vLimiteQuantidadeItem").offset, offsetof(REG_CF_MESTRE, vLimiteQuantidadeItem));
    EXPECT_EQ(FieldNamed(*master, "ulHoraUltimaAtualizacaoAutomaticaTalvo").offset,
              offsetof(REG_CF_MESTRE, ulHoraUltimaAtualizacaoAutomaticaTalvo));
    EXPECT_FALSE(master->seal);

    // The file of each period, and no other file that begins as its name does.
    const TimesOfRecords::Layout* coupons = Times().LayoutOf("CFCXCF20261231.DAT");
    ASSERT_NE(coupons, nullptr);
    EXPECT_EQ(coupons->record, "REG_CF_CUPOM");
    ASSERT_TRUE(coupons->seal);
    EXPECT_EQ(coupons->seal->offset, offsetof(REG_CF_CUPOM, szMD5));
    ASSERT_NE(Times().LayoutOf("CFPV202612.DAT"), nullptr);
    EXPECT_EQ(Times().LayoutOf("CFPV202612.DAT")->record, "REG_CF_PVDAV");
    ASSERT_NE(Times().LayoutOf("CFPVDAVC.DAT"), nullptr);
    EXPECT_EQ(Times().LayoutOf("CFPVDAVC.DAT")->record, "REG_CF_PVDAV_CTRL");
    EXPECT_EQ(Times().LayoutOf("CFSLDES0001.DAT")->record, "REG_CF_SALDO_ESTOQUE");
    EXPECT_EQ(Times().LayoutOf("CFCXTX20261231.DAT"), nullptr);  // texts, compared byte for byte
    EXPECT_EQ(Times().LayoutOf("CFCXCF2026.DAT"), nullptr);
}

// The master record as an import of price tables stamps it, in two runs a second apart, and a case made in the next
// minute.
TEST(TimesOfRecords, ARecordDiffersInWhatItHoldsAndNotInWhenItWasWritten) {
    REG_CF_MESTRE undisturbed{};
    undisturbed.vLimiteDesconto = 150000;
    undisturbed.vLimiteQuantidadeItem = 9990000;
    undisturbed.usMinutosEntreAtualizaAutomaticaTalvo = 30;
    undisturbed.ulDataAtualizacaoTabPrecos = 20261231;
    undisturbed.ulHoraAtualizacaoTabPrecos = 131058;
    undisturbed.ulDataUltimaAtualizacaoAutomaticaTalvo = 20261231;
    undisturbed.ulHoraUltimaAtualizacaoAutomaticaTalvo = 131058;
    REG_CF_MESTRE aSecondLater = undisturbed;
    aSecondLater.ulHoraAtualizacaoTabPrecos = 131059;
    aSecondLater.ulHoraUltimaAtualizacaoAutomaticaTalvo = 131059;
    REG_CF_MESTRE nextMinute = undisturbed;
    nextMinute.ulHoraAtualizacaoTabPrecos = 131100;
    nextMinute.ulHoraUltimaAtualizacaoAutomaticaTalvo = 131100;

    const std::string_view file = Catalogo::Mestre.nome;
    // The last automatic import's time lies off its word's boundary: 13:10:58 and 13:10:59 differ in the word of its
    // low bytes, and 13:11:00 (0x2001C) in the next word too.
    EXPECT_TRUE(DiffersInAWordTheTwoRunsLeftAlike(Bytes(undisturbed), Bytes(aSecondLater), Bytes(nextMinute)));
    EXPECT_FALSE(Times().Differ(file, Bytes(nextMinute), Bytes(undisturbed)));
    EXPECT_FALSE(Times().Differ(file, Bytes(aSecondLater), Bytes(undisturbed)));

    // Every byte of every date and time different.
    std::string everyTime = Bytes(undisturbed);
    const TimesOfRecords::Layout& layout = *Times().LayoutOf(file);
    size_t timeBytes = 0;
    for (size_t i = 0; i < everyTime.size(); ++i) {
        if (layout.time[i]) {
            everyTime[i] = static_cast<char>(~everyTime[i]);
            ++timeBytes;
        }
    }
    // The dates of summer time, the months of the view, the date and time of each of 13 imports and of the last
    // automatic one.
    EXPECT_EQ(timeBytes, 4u * (2 + 2 + 2 * 13 + 2));
    EXPECT_FALSE(Times().Differ(file, everyTime, Bytes(undisturbed)));

    // One byte of anything else is found where it lies, beside a time too.
    for (const auto& [offset, field] :
         {std::pair{offsetof(REG_CF_MESTRE, vLimiteDesconto) + 7, "vLimiteDesconto"},
          {offsetof(REG_CF_MESTRE, ulPonteiroTabPrecoProduto), "ulPonteiroTabPrecoProduto"},
          {offsetof(REG_CF_MESTRE, szDescricaoCabecalhoDAV), "szDescricaoCabecalhoDAV"},
          {offsetof(REG_CF_MESTRE, cReservado3) + 219, "cReservado3"},
          {offsetof(REG_CF_MESTRE, usMinutosEntreAtualizaAutomaticaTalvo), "usMinutosEntreAtualizaAutomaticaTalvo"}}) {
        std::string oneByte = everyTime;
        oneByte[offset] = static_cast<char>(oneByte[offset] ^ 1);
        const auto found = Times().Differ(file, oneByte, Bytes(undisturbed));
        ASSERT_TRUE(found) << field;
        EXPECT_EQ(found->offset, offset);
        EXPECT_EQ(found->where, std::string("record 0, REG_CF_MESTRE.") + field);
    }

    // Torn: cut short, or its end missing in a file that keeps its size.
    EXPECT_TRUE(Times().Differ(file, Bytes(undisturbed).substr(0, 256), Bytes(undisturbed)));
    std::string torn = Bytes(nextMinute);
    std::memset(torn.data() + 256, 0, 256);
    EXPECT_TRUE(Times().Differ(file, torn, Bytes(undisturbed)));
}

// A coupon's seal covers its times: it may differ where both records' seals hold, and only there.
TEST(TimesOfRecords, ASealMayDifferOnlyWhereTheSealsOfBothRecordsHold) {
    const auto sealed = [](REG_CF_CUPOM coupon) {
        EXPECT_TRUE(CCFGeradorMD5::GravaMD5Registro(&coupon, sizeof coupon));
        return coupon;
    };
    REG_CF_CUPOM coupon{};
    coupon.vVlrTotalAPagar = 1234500;
    coupon.ulNumeroCOO = 81;
    coupon.ulDataGravacao = 20261231;
    coupon.ulHoraGravacao = 95959;
    const std::string file = "CFCXCF20261231.DAT";
    const std::string headerOfZeros(sizeof(REG_CF_CUPOM), '\0');
    const std::string undisturbed = headerOfZeros + Bytes(sealed(coupon));

    REG_CF_CUPOM later = coupon;
    later.ulHoraGravacao = 100001;
    EXPECT_FALSE(Times().Differ(file, headerOfZeros + Bytes(sealed(later)), undisturbed));

    // Its time changed and its seal not: a record that another wrote over, or one written in part.
    REG_CF_CUPOM unsealed = sealed(coupon);
    unsealed.ulHoraGravacao = 100001;
    const auto overwritten = Times().Differ(file, headerOfZeros + Bytes(unsealed), undisturbed);
    ASSERT_TRUE(overwritten);
    EXPECT_EQ(overwritten->offset, sizeof(REG_CF_CUPOM) + offsetof(REG_CF_CUPOM, szMD5));
    EXPECT_EQ(overwritten->where, "record 1, REG_CF_CUPOM.szMD5, a seal that does not hold over its times");
    // Or its seal alone.
    REG_CF_CUPOM sealOfAnother = sealed(coupon);
    std::memcpy(sealOfAnother.szMD5, sealed(later).szMD5, sizeof sealOfAnother.szMD5);
    EXPECT_TRUE(Times().Differ(file, headerOfZeros + Bytes(sealOfAnother), undisturbed));

    // What it holds changed, sealed anew.
    REG_CF_CUPOM another = later;
    another.vVlrTotalAPagar = 1234501;
    const auto found = Times().Differ(file, headerOfZeros + Bytes(sealed(another)), undisturbed);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->offset, sizeof(REG_CF_CUPOM) + offsetof(REG_CF_CUPOM, vVlrTotalAPagar));
    EXPECT_EQ(found->where, "record 1, REG_CF_CUPOM.vVlrTotalAPagar");
}

}  // namespace
