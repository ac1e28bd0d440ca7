#include <gtest/gtest.h>

#include "base/ErroResultado.h"
#include "base/dates/CFDataEx.h"
#include "base/dates/Calendario.h"
#include "tests/support/FakeClock.h"

namespace {

HRESULT ResultOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ErroResultado& error) {
        return error.GetResultado();
    }
    return S_OK;
}

}  // namespace

TEST(DataEx, ReadsTexts) {
    const std::pair<const char*, uint32_t> dates[] = {
        {"31/12/13", 20131231},    {"31-12-50", 19501231}, {"010127", 20270101},    {"000000", 0},
        {" 1/01/2013 ", 20130101}, {"  /  /    ", 0},      {"xx/07/2013", 20130700}};
    for (const auto& [text, expected] : dates) {
        CCFDataEx date(1, 1);
        date.SetData(text);
        EXPECT_EQ(date, CCFDataEx(expected)) << text;
    }
    const std::pair<const char*, uint32_t> months[] = {
        {"07/13", 20130701}, {"7/2013", 20130701}, {"799", 19990701}, {"0000", 0}};
    for (const auto& [text, expected] : months) {
        CCFDataEx date(1, 1);
        date.SetMesAno(text);
        EXPECT_EQ(date, CCFDataEx(expected)) << text;
    }
    CCFDataEx date(20130704);
    date.SetHora("9:05:07");
    EXPECT_EQ(date.GetDataHora(), "04/07/2013 - 09:05:07");
    EXPECT_EQ(
        date.GetDataAMD("-") + " " + date.GetAnoMes() + " " + date.GetMesAno("/") + " " + date.GetDataAnoCurto(""),
        "2013-07-04 201307 07/2013 040713");
}

TEST(DataEx, KnowsValidDates) {
    for (const uint32_t date : {0, 20120229, 20000229, 20130700, 20271231})
        EXPECT_TRUE(CCFDataEx(date).EhDataValida()) << date;
    for (const uint32_t date : {20130229, 20131301, 20130001, 20130431})
        EXPECT_FALSE(CCFDataEx(date).EhDataValida()) << date;
}

TEST(DataEx, CalculatesAcrossYears) {
    const struct {
        uint32_t start;
        int32_t step;
        uint32_t inDays, inMonths;
    } cases[] = {{20130301, -1, 20130228, 20130201},  {20261231, 1, 20270101, 20270101},
                 {20130115, -1, 20130114, 20121201},  {20280228, 2, 20280301, 20280401},
                 {20380118, 365, 20390118, 20680601}, {20130231, 0, 20130303, 20130201}};
    for (const auto& [start, step, inDays, inMonths] : cases) {
        CCFDataEx byDays(start, 120000), byMonths = byDays;
        byDays.SomaDias(step);
        byMonths.SomaMeses(step);
        EXPECT_EQ(byDays, CCFDataEx(inDays));
        EXPECT_EQ(byMonths, CCFDataEx(inMonths));
    }
    EXPECT_EQ(CCFDataEx(20261231, 235800).DiferencaMinutos(CCFDataEx(20270101, 159)), 3);
    EXPECT_EQ(CCFDataEx(20261231, 235959).DiferencaDias(CCFDataEx(20270102)), 2);
    EXPECT_EQ(CCFDataEx(20991231, 235900).DiferencaMinutos(CCFDataEx(21000101, 100)), 2);
    EXPECT_EQ(CCFDataEx(20380119, 31408).DiferencaMinutos(CCFDataEx(20380119, 31308)), 1);
}

TEST(DataEx, FollowsTheClockIntoTheNewYear) {
    FakeClock clock({2026, 12, 31, 23, 59, 30});
    EXPECT_EQ(CCFDataEx::Hoje(), CCFDataEx(20261231));
    clock.Advance(std::chrono::seconds(95));
    EXPECT_EQ(CCFDataEx::Agora(), CCFDataEx(20270101, 105));
}

TEST(DataEx, ArithmeticRefusesBadDates) {
    EXPECT_EQ(ResultOf([] { CCFDataEx().SomaDias(1); }), E_FAIL);
    EXPECT_EQ(ResultOf([] { CCFDataEx(20130101).SomaDias(INT32_MAX); }), E_INVALIDARG);
    EXPECT_EQ(ResultOf([] { CCFDataEx(20130101).DiferencaMinutos(CCFDataEx(20130101, 240000)); }), E_FAIL);
}

TEST(Calendario, SerialDaysFollowTheCalendarFrom1927To2026) {
    CCFDataEx day(19270101), back;
    for (uint16_t serial = 28856; serial <= 65380; ++serial, day.SomaDias(1)) {
        ASSERT_EQ(ConverteDataParaDias(day.GetDia(), day.GetMes(), day.GetAno()), serial);
        back.SetDataSerial(serial);
        ASSERT_EQ(back, day);
    }
    EXPECT_EQ(day.GetData(), 20270101u);
    back.SetDataSerial(0);
    EXPECT_EQ(back.GetData(), 0u);
    // Before 1900 a year has no two-digit reading to take.
    back.SetDataSerial(1);
    EXPECT_EQ(back.GetData(), 18480101u);
    back.SetDataSerial(18993);
    EXPECT_EQ(back.GetData(), 18991231u);
    back.SetDataSerial(18994);
    EXPECT_EQ(back.GetData(), 20000101u);
    EXPECT_EQ(ConverteDataParaDias(31, 2, 2013), ConverteDataParaDias(28, 2, 13));
    EXPECT_EQ(ConverteDataParaDias(1, 13, 2013), 0);
}

TEST(Calendario, SerialMonthsAndTextsGoOnAfter2026) {
    const std::pair<uint32_t, uint16_t> cases[] = {
        {19270101, 949}, {20130701, 1987}, {20261201, 2148}, {20270101, 2149}, {21001201, 3036}};
    for (const auto& [date, serial] : cases) {
        EXPECT_EQ(CCFDataEx(date).GetMesAnoSerial(), serial);
        CCFDataEx back;
        back.SetMesAnoSerial(serial);
        EXPECT_EQ(back.GetData(), date);
    }
    EXPECT_EQ(CCFDataEx().GetMesAnoSerial(), 0);
    EXPECT_EQ(ConverteMesesParaTexto(2149, false), "01/27");
    EXPECT_EQ(FormataDiaMesAno(1, 1, 2027), "01/01/2027");
    EXPECT_EQ(FormataDiaMesAno(1, 1, 27), "01/01/1927");
    EXPECT_EQ(FormataDiaMesAno(0, 0, 0), "00/00/0000");
    EXPECT_EQ(FormataMesAno(0, 0, true), "00/2000");
}
