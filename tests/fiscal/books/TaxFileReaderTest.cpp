/*
 * Checks the reader of tax files against a small layout and a file of 26 lines whose counts all
 * agree. The sound lines are joined into bytes and read with the layout; the faulty files are
 * copies of the same lines with one line replaced, inserted or added, and each must bring up its
 * own problem. Signed files, exact amounts and quoted fields without a record name are tried
 * apart.
 */
#include <gmock/gmock.h>

#include "tests/support/fiscal/TaxFile.h"

namespace {

using namespace testing;

// The third string names the record that a type must stand under. Opening, closing and 9900 lines
// aren't listed, yet the sound file passes with them, so the reader knows them by itself.
const fiscal::Layout kLayout{.blocks = "0C9",
                             .records = {{"0000", "COD_VER DT_INI"},
                                         {"0190", "UNID"},
                                         {"0200", "COD_ITEM UNID"},
                                         {"C400", "ECF_FAB"},
                                         {"C405", "CRZ VL_BRT", "C400"},
                                         {"C490", "VL_OPR", "C405"}}};

// Each line without its end.
std::string File(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// The counts depend on each other: block 0 has 4 lines, C has 6 and 9 has 16, which make the 26 of
// 9999. The 9900 lines number 13, their own included. A line added here changes its block's total,
// the 9999 and perhaps a 9900, and shifts the indexes that the fault cases use.
const std::vector<std::string> kSound{
    "|0000|010|01012026|", "|0001|0|",      "|0200|7|UN|",   "|0990|4|",       "|C001|0|",      "|C400|ZQ01|",
    "|C405|5|10,00|",      "|C490|6,00|",   "|C490|4,00|",   "|C990|6|",       "|9001|0|",      "|9900|0000|1|",
    "|9900|0001|1|",       "|9900|0200|1|", "|9900|0990|1|", "|9900|C001|1|",  "|9900|C400|1|", "|9900|C405|1|",
    "|9900|C490|2|",       "|9900|C990|1|", "|9900|9001|1|", "|9900|9900|13|", "|9900|9990|1|", "|9900|9999|1|",
    "|9990|16|",           "|9999|26|",
};

TEST(TaxFileReader, ReadsASoundFileAndFindsRecordsUnderOthers) {
    const fiscal::TaxFile file(File(kSound), kLayout);
    EXPECT_THAT(file.Problems(), IsEmpty());
    const fiscal::Record& day = *file.All("C405").at(0);
    EXPECT_EQ(day["CRZ"], "5");
    EXPECT_EQ(file.SumUnder(day, "C490", "VL_OPR"), fiscal::Cents(day["VL_BRT"]));
    EXPECT_EQ(file.Parent(day)->name, "C400");
    // The only 0200 has code 7, so the CRZ 5 finds no match and is returned.
    EXPECT_THAT(file.Missing("C405", "CRZ", "0200", "COD_ITEM"), ElementsAre("5"));
    EXPECT_THROW(day["VL_ICMS"], std::out_of_range);
}

TEST(TaxFileReader, FindsEveryKindOfFault) {
    struct Case {
        size_t line;  // from 0; past the end to add one
        bool inserted;
        std::string replacement;
        std::string problem;
    } cases[] = {
        {0, false, "|0000|010|", "1 fields where the layout has 2"},
        {1, false, "|0001|0", "does not start and end with the separator"},
        {2, false, "|0200|7|U\rN|", "a lone CR or LF"},
        {3, false, "|0990|5|", "QTD_LIN is 5, not 4"},
        {3, true, "|0190|UN|", "comes after a 0200"},
        {4, false, "|C001|1|", "IND_MOV is 1, not 0"},
        {4, false, "|C400|ZQ01|", "the block does not open with C001"},
        {6, false, "|C400|ZQ01|", "not under a C405"},
        {7, false, "|C410|6,00|", "a record type that the layout does not have"},
        {13, false, "|9900|0001|1|", "0001 is listed twice"},
        {18, false, "|9900|X999|0|", "no 9900 line for C490"},
        {25, false, "|9999|25|", "QTD_LIN is 25, not 26"},
        {26, false, "|C490|1,00|", "block C is split"},
    };
    for (const Case& fault : cases) {
        std::vector<std::string> lines = kSound;
        if (fault.inserted)
            lines.insert(lines.begin() + fault.line, fault.replacement);
        else if (fault.line < lines.size())
            lines[fault.line] = fault.replacement;
        else
            lines.push_back(fault.replacement);
        const fiscal::TaxFile file(File(lines), kLayout);
        // One change may upset several checks: the inserted 0190 also makes the 0990 count wrong.
        // So the expected problem need only be among those found.
        EXPECT_THAT(file.Problems(), Contains(HasSubstr(fault.problem))) << fault.replacement;
    }

    fiscal::Layout signedLayout = kLayout;
    signedLayout.signedEad = true;
    EXPECT_THAT(fiscal::TaxFile(File(kSound), signedLayout).Problems(), Contains(HasSubstr("EAD line")));
    // The EAD line isn't counted: 9999 still says 26.
    EXPECT_THAT(fiscal::TaxFile(File(kSound) + "EAD" + std::string(256, 'a') + "\r\n", signedLayout).Problems(),
                IsEmpty());
    EXPECT_THAT(fiscal::TaxFile(File(kSound) + "|9999|", kLayout).Problems(), Contains(HasSubstr("CR LF")));
}

TEST(TaxFileReader, ReadsAmountsOnlyInTheirExactForm) {
    EXPECT_EQ(fiscal::Cents("1234,56"), 123456);
    EXPECT_EQ(fiscal::Cents("-0,50"), -50);
    EXPECT_EQ(fiscal::Amount("3,500000", 6), 3500000);
    for (const std::string_view wrong : {"1234,5", "1.234,56", "", ",50", "12,345", "1234"})
        EXPECT_THROW(fiscal::Cents(wrong), std::invalid_argument) << wrong;
}

TEST(TaxFileReader, ReadsQuotedFieldsWithoutARecordName) {
    const fiscal::Layout quoted{.separator = ',', .quoted = true, .records = {{"", "LOJA MES CNPJ"}}};
    const fiscal::TaxFile file(File({R"("0001","01/2017","")", R"("0001",01/2017,"")"}), quoted);
    EXPECT_THAT(file.Problems(), Contains(HasSubstr("not in double quotes: 01/2017")));
    // A field without quotes is reported, but the sound first line still reads as usual.
    EXPECT_EQ((*file.All("")[0])["MES"], "01/2017");
}

}  // namespace
