#include "base/dates/CFChaveComposta.h"

namespace {

using Key = CCFChaveComposta;

TEST(ChaveComposta, PacksItsPartsAtTheStoredBits) {
    const uint64_t coupon = Key::DoCupomFiscal(20120101, 0xFFFFFF);
    EXPECT_EQ(coupon, 514ull << 4 | 0xFFFFFFull << 14 | 20120101ull << 38);
    EXPECT_EQ(Key::GetPeriodo(coupon), 20120101u);
    EXPECT_EQ(Key::GetPosicao(coupon), 0xFFFFFFu);

    const uint64_t presale = Key::DoPVDAV(201201, 0x3FFFFFFF);
    EXPECT_EQ(presale, 1 | 518ull << 4 | 0x3FFFFFFFull << 14 | 201201ull << 44);
    EXPECT_EQ(Key::GetTipo(presale), ETipoChave::Mes);
    EXPECT_EQ(Key::GetModulo(presale), 518);
    EXPECT_EQ(Key::ChaveCompostaToString(presale), "201201-1073741823");

    EXPECT_EQ(Key::DoPVDAV(0, 0), 0u);
    EXPECT_EQ(Key::ChaveCompostaToString(Key::DoCupomFiscal(20120101, 1)), "20120101-000001");
    EXPECT_EQ(Key::ChaveCompostaToString(Key::kInvalida), "");
}

TEST(ChaveComposta, ParsesWhatAUserTypes) {
    const struct {
        const char* text;
        uint64_t key;
        bool valid;
    } cases[] = {
        {"20120101-1", Key::DoCupomFiscal(20120101, 1), true},
        {"201201-000010", Key::CreateChaveComposta(ETipoChave::Mes, 514, 201201, 10), true},
        {"20120101-", Key::DoCupomFiscal(20120101, 0), false},
        {"20120101-1x", Key::DoCupomFiscal(20120101, 0), false},
        {"20120101-16777217", Key::kInvalida, false},              // cut to its 24 bits, it would name coupon 1
        {"20120101-18446744073709551617", Key::kInvalida, false},  // too large even for 64 bits
        {"2012010-1", Key::kInvalida, false},
        {"15", Key::kInvalida, false},
        {"", 0, false},
        {"abc-def", 0, false},
    };
    for (const auto& c : cases) {
        const uint64_t key = Key::ChaveCompostaFromString(c.text, ModuloChave::CupomFiscal);
        EXPECT_EQ(key, c.key) << c.text;
        EXPECT_EQ(Key::EhValida(key), c.valid) << c.text;
    }
}

TEST(ChaveComposta, OrdersByPeriodThenPositionWhateverTheModule) {
    // Periods 256 apart differ only above the low 32 bits of the compared value.
    EXPECT_LT(Key::ComparaChaveComposta(Key::DoCupomFiscal(20120101, 9), Key::DoCupomFiscal(20120357, 9)), 0);
    EXPECT_GT(Key::ComparaChaveComposta(Key::DoCupomFiscal(20120231, 1), Key::DoCupomFiscal(20120101, 9)), 0);
    EXPECT_LT(Key::ComparaChaveComposta(Key::DoCupomFiscal(20120101, 1), Key::DoMapaResumo(20120101, 2)), 0);
    EXPECT_EQ(Key::ComparaChaveComposta(Key::DoCupomFiscal(20120101, 1), Key::DoMapaResumo(20120101, 1)), 0);
}

}  // namespace
