/*
 * Describes the record layouts of five fiscal files and checks four of them for sums and
 * references that do not agree. A layout lists the fields of each record type by name, and the
 * checks read a parsed TaxFile by those names. A check gathers its findings in a Faults list and
 * returns it as text, so one run can show many faults and an empty list means that none was found.
 * Amounts are compared in whole cents, with no tolerance.
 */
#include "tests/support/fiscal/Layouts.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace fiscal {
namespace {

// Field names in the order of the line, split by spaces. These constants hold lists that more than
// one record or layout uses.
const char* const k0000Sped =
    "COD_VER COD_FIN DT_INI DT_FIN NOME CNPJ CPF UF IE COD_MUN IM SUFRAMA IND_PERFIL IND_ATIV";
const char* const k0150 = "COD_PART NOME COD_PAIS CNPJ CPF IE COD_MUN SUFRAMA END NUM COMPL BAIRRO";
// The fields that C190, C320, C390 and C490 begin with; each adds its own ending in SpedFiscal.
// GroupOf reads the first three.
const char* const kAnalytic = "CST_ICMS CFOP ALIQ_ICMS VL_OPR VL_BC_ICMS VL_ICMS";

// The sign is taken off first, because -5 / 100 is 0 and would lose it: -5 shows as "-0,05".
std::string Show(int64_t cents) {
    const std::string sign = cents < 0 ? "-" : "";
    cents = cents < 0 ? -cents : cents;
    // Adding 100 and cutting the first digit keeps the leading zero: 5 cents give 105, then "05".
    const std::string fraction = std::to_string(100 + cents % 100).substr(1);
    return sign + std::to_string(cents / 100) + "," + fraction;
}

// Collects the findings of one check as lines of text. Adding a fault does not stop the check, so
// the faults after it are reported as well.
class Faults {
public:
    void Add(const Record& record, const std::string& text) {
        list.push_back("line " + std::to_string(record.line) + " " + TaxFile::Text(record) + ": " + text);
    }

    // Both in cents.
    void Compare(const Record& record, const std::string& what, int64_t written, int64_t expected) {
        // One cent of difference is a fault. The text calls the second amount the sum, so the
        // written amount must come first.
        if (written != expected)
            Add(record, what + " is " + Show(written) + ", the sum " + Show(expected));
    }

    void Missing(const TaxFile& file, std::string_view citing, std::string_view field, std::string_view cited,
                 std::string_view citedField) {
        // Only the values come back from the file, not the records citing them, so these faults
        // name the citing type and field but no line.
        for (const std::string& value : file.Missing(citing, field, cited, citedField))
            list.push_back(std::string(citing) + " " + std::string(field) + " " + value + " has no " +
                           std::string(cited));
    }

    // Records of the type that repeat the fields under one parent.
    void Duplicates(const TaxFile& file, std::string_view type, std::vector<std::string_view> fields) {
        // The parent is part of the key, so the same CST, CFOP and rate may stand under two
        // different invoices but not twice under one.
        std::set<std::pair<int, std::string>> seen;
        for (const Record* record : file.All(type)) {
            std::string key;
            // The bar keeps neighbouring values apart: "1" and "23" would otherwise give the same
            // key as "12" and "3".
            for (const std::string_view field : fields)
                key += (*record)[field] + "|";
            // The first record of a key passes, and each later one is reported: three equal
            // records give two faults.
            if (!seen.emplace(record->parent, key).second)
                Add(*record, "repeats " + key);
        }
    }

    std::vector<std::string> list;
};

using Group = std::tuple<std::string, std::string, std::string>;  // CST, CFOP and rate, as written

// The values are compared as text, so a rate written "18" and one written "18,00" make two groups.
Group GroupOf(const Record& record) {
    return {record["CST_ICMS"], record["CFOP"], record["ALIQ_ICMS"]};
}

// An S in any position counts, which is enough to tell the codes listed below from those of goods,
// such as "01T1700" or "F1".
bool IsService(std::string_view totaliser) {
    // "01S0500", "FS1", "IS1", "NS1", "Can-S", "DS", "AS"
    return totaliser.find('S') != std::string_view::npos;
}

// The totalisers of sales: taxed "01T1700", and "F1", "I1", "N1"; with services, also "01S0500", "FS1", "IS1" and
// "NS1". Not discounts, surcharges or cancellations.
bool IsSale(std::string_view totaliser, bool withServices) {
    // The shortest code accepted, such as "F1", has two characters. This also keeps the substr
    // below from being given a length under zero.
    if (totaliser.size() < 2 || (IsService(totaliser) && !withServices))
        return false;
    // In "01T1700" the letter stands at index 2, after the two digits. An S gets this far only
    // when services are wanted.
    if (totaliser.size() == 7 && (totaliser[2] == 'T' || totaliser[2] == 'S'))
        return true;
    // Dropping the last character leaves the kind: "FS1" gives "FS" and "F1" gives "F". "DS", "AS"
    // and "Can-S" give "D", "A" and "Can-", which are not in the list and so are no sales.
    const std::string_view kind = totaliser.substr(0, totaliser.size() - 1);
    return kind == "F" || kind == "I" || kind == "N" || kind == "FS" || kind == "IS" || kind == "NS";
}

// Checks that what the records cite by code is declared in the tables of block 0, and that codes
// and groups are not repeated where they must be single.
void CheckCited(const TaxFile& file, Faults& faults) {
    for (const char* items : {"C170", "C321", "C370", "C425", "C470", "C495", "H010"}) {
        faults.Missing(file, items, "COD_ITEM", "0200", "COD_ITEM");
        faults.Missing(file, items, "UNID", "0190", "UNID");
    }
    faults.Missing(file, "0200", "UNID_INV", "0190", "UNID");
    faults.Duplicates(file, "0150", {"COD_PART"});
    faults.Duplicates(file, "0190", {"UNID"});
    faults.Duplicates(file, "0200", {"COD_ITEM"});
    // One item may appear several times in the inventory, as long as its ownership or its
    // participant differs.
    faults.Duplicates(file, "H010", {"COD_ITEM", "IND_PROP", "COD_PART"});
    faults.Duplicates(file, "C425", {"COD_ITEM"});
    faults.Duplicates(file, "C495", {"COD_ITEM"});
    faults.Duplicates(file, "1600", {"COD_PART"});
    // Duplicates looks under one parent at a time, so this asks for one analytic line per taxation
    // in each document or day.
    for (const char* analyticType : {"C190", "C320", "C390", "C490"})
        faults.Duplicates(file, analyticType, {"CST_ICMS", "CFOP", "ALIQ_ICMS"});
    for (const char* parties : {"C100", "1600", "H010"})
        faults.Missing(file, parties, "COD_PART", "0150", "COD_PART");
}

void CheckInvoices(const TaxFile& file, Faults& faults) {
    for (const Record* note : file.All("C100")) {
        const auto analytic = file.Under(*note, "C190");
        // An invoice without analytic lines has nothing to be compared with; comparing it would
        // set its totals against zero.
        if (analytic.empty())
            continue;
        faults.Compare(*note, "VL_DOC", Cents((*note)["VL_DOC"]), file.SumUnder(*note, "C190", "VL_OPR"));
        faults.Compare(*note, "VL_BC_ICMS", Cents((*note)["VL_BC_ICMS"]), file.SumUnder(*note, "C190", "VL_BC_ICMS"));
        faults.Compare(*note, "VL_ICMS", Cents((*note)["VL_ICMS"]), file.SumUnder(*note, "C190", "VL_ICMS"));
    }
}

// Each analytic line of a document or day adds up the item lines of its taxation below it.
void CheckAnalytic(const TaxFile& file, const Record& document, std::string_view analyticType,
                   std::string_view itemType, Faults& faults) {
    // The item lines are added up by taxation first. Two items of 10,00 and 5,00 in one group then
    // need an analytic line of 15,00.
    std::map<Group, int64_t> byGroup;
    for (const Record* line : file.Under(document, itemType))
        byGroup[GroupOf(*line)] += Cents((*line)["VL_ITEM"]);
    for (const Record* line : file.Under(document, analyticType)) {
        // Taking the group out of the map leaves there only those that no analytic line covers. An
        // analytic line without items is compared with 0, and so is a second line of a group
        // already taken.
        const auto sum = byGroup.extract(GroupOf(*line));
        faults.Compare(*line, "VL_OPR", Cents((*line)["VL_OPR"]), sum.empty() ? 0 : sum.mapped());
    }
    // What is left are items whose taxation has no analytic line; they are reported on the
    // document, as there is no line to name.
    for (const auto& [group, sum] : byGroup)
        faults.Add(document, std::string(itemType) + " lines of " + std::get<0>(group) + " " + std::get<1>(group) +
                                 " " + std::get<2>(group) + " have no " + std::string(analyticType));
}

void CheckConsumerNotes(const TaxFile& file, Faults& faults) {
    // The goods must equal the items, and the document its analytic lines: two separate sums over
    // different children of the note.
    for (const Record* note : file.All("C350")) {
        faults.Compare(*note, "VL_MERC", Cents((*note)["VL_MERC"]), file.SumUnder(*note, "C370", "VL_ITEM"));
        faults.Compare(*note, "VL_DOC", Cents((*note)["VL_DOC"]), file.SumUnder(*note, "C390", "VL_OPR"));
    }
    // The sums are checked at two levels: the day against its C320 lines, then each C320 against
    // the C321 items under it. A fault at the lower level thus names the analytic line concerned.
    for (const Record* day : file.All("C300")) {
        faults.Compare(*day, "VL_DOC", Cents((*day)["VL_DOC"]), file.SumUnder(*day, "C320", "VL_OPR"));
        for (const Record* analytic : file.Under(*day, "C320"))
            faults.Compare(*analytic, "VL_OPR", Cents((*analytic)["VL_OPR"]),
                           file.SumUnder(*analytic, "C321", "VL_ITEM"));
    }
}

// The profile changes what is compared. Under A, services count among the sales and the C470 items
// are checked against C490; under B, services are left out and each totaliser is checked against
// its C425 items.
void CheckCoupons(const TaxFile& file, char profile, Faults& faults) {
    for (const Record* day : file.All("C405")) {
        int64_t totalisers = 0;
        for (const Record* totaliser : file.Under(*day, "C420")) {
            const std::string& code = (*totaliser)["COD_TOT_PAR"];
            if (IsSale(code, profile == 'A'))
                totalisers += Cents((*totaliser)["VLR_ACUM_TOT"]);
            const auto items = file.Under(*totaliser, "C425");
            // A totaliser of goods sold must match its items even when it has none, as the sum is
            // then 0. Others, such as discounts, are compared only when they do have items.
            // Services are passed over.
            if (profile == 'B' && !IsService(code) && (IsSale(code, false) || !items.empty()))
                faults.Compare(*totaliser, "VLR_ACUM_TOT", Cents((*totaliser)["VLR_ACUM_TOT"]),
                               file.SumUnder(*totaliser, "C425", "VL_ITEM"));
        }
        // Reported on the day, since the amount compared is added up from several C420 lines and
        // stands in no single field.
        faults.Compare(*day, "the sales totalisers", totalisers, file.SumUnder(*day, "C490", "VL_OPR"));
        // C470 hangs from the coupon, C460, and not from the day, so this relies on Under reaching
        // below the direct children.
        if (profile == 'A')
            CheckAnalytic(file, *day, "C490", "C470", faults);
    }
    for (const Record* coupon : file.All("C460")) {
        const auto items = file.Under(*coupon, "C470");
        // Status 02 must come without items, and status 00 must equal the sum of its items.
        // Coupons of any other status are not compared here.
        if ((*coupon)["COD_SIT"] == "02" && !items.empty())
            faults.Add(*coupon, "a cancelled coupon with items");
        if ((*coupon)["COD_SIT"] == "00")
            faults.Compare(*coupon, "VL_DOC", Cents((*coupon)["VL_DOC"]), file.SumUnder(*coupon, "C470", "VL_ITEM"));
    }
}

// Adds up the tax of all analytic lines of sales and expects the assessment to show that same
// amount as debits, as balance and as tax to pay. It therefore suits files without credits or
// adjustments.
void CheckAssessment(const TaxFile& file, Faults& faults) {
    int64_t debits = 0;
    for (const Record* line : file.All("C190")) {
        // The first digit of a CFOP tells the direction: 1 to 3 are entries, 5 to 7 are outgoing.
        // Entries such as 1102 add no debit.
        if (const char outgoing = (*line)["CFOP"].front(); outgoing >= '5')
            debits += Cents((*line)["VL_ICMS"]);
    }
    // These lines belong to consumer notes and coupons, which are sales, so their CFOP is not
    // looked at.
    for (const char* analyticType : {"C320", "C390", "C490"}) {
        for (const Record* line : file.All(analyticType))
            debits += Cents((*line)["VL_ICMS"]);
    }
    // The comparisons below read one E110. With none or with several, their number is the fault
    // and the check ends here.
    const auto assessments = file.All("E110");
    if (assessments.size() != 1) {
        faults.list.push_back(std::to_string(assessments.size()) + " E110 lines");
        return;
    }
    const Record& e110 = *assessments[0];
    for (const char* field : {"VL_TOT_DEBITOS", "VL_SLD_APURADO", "VL_ICMS_RECOLHER"})
        faults.Compare(e110, field, Cents(e110[field]), debits);
    // The obligations of E116 together must pay exactly what E110 says is due, however many lines
    // they are split into.
    int64_t obligations = 0;
    for (const Record* line : file.All("E116"))
        obligations += Cents((*line)["VL_OR"]);
    faults.Compare(e110, "the obligations of E116", obligations, Cents(e110["VL_ICMS_RECOLHER"]));
}

// ddmmyyyy as yyyymmdd; 0 when it is no date.
int Date(std::string_view text) {
    // Length and digits are checked before anything is converted, so std::stoi gets nothing it
    // would throw on.
    if (text.size() != 8 || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    const int day = std::stoi(std::string(text.substr(0, 2))), month = std::stoi(std::string(text.substr(2, 2)));
    // The day is held to 31 in every month, so 31022024 passes as a date.
    if (day < 1 || day > 31 || month < 1 || month > 12)
        return 0;
    // Year first makes the numbers sort as dates do: "15032024" gives 20240000 + 300 + 15 =
    // 20240315.
    return std::stoi(std::string(text.substr(4))) * 10000 + month * 100 + day;
}

// The days of the reductions and the assessment's are within the period of the file.
void CheckDates(const TaxFile& file, const Record& opening, Faults& faults) {
    const int first = Date(opening["DT_INI"]), last = Date(opening["DT_FIN"]);
    // An end that is no date is 0, hence below any valid start, so this covers both fields. A
    // period of one day is accepted.
    if (first == 0 || last < first)
        faults.Add(opening, "not a period");
    for (const Record* day : file.All("C405")) {
        // A text that is no date gives 0, which falls before a valid start and is reported like a
        // day outside the period.
        if (const int date = Date((*day)["DT_DOC"]); date < first || date > last)
            faults.Add(*day, "a day outside the period");
    }
    for (const Record* period : file.All("E100")) {
        // Compared as written, not as numbers: the assessment must cover the whole period of the
        // file, not a part of it.
        if ((*period)["DT_INI"] != opening["DT_INI"] || (*period)["DT_FIN"] != opening["DT_FIN"])
            faults.Add(*period, "not the period of the file");
    }
}

}  // namespace

// Each entry has the record type, its fields without the type itself and, where there is one, the
// type of its parent. The checks ask for records under others, C321 under C320 for instance, so a
// changed parent changes what is summed. A renamed field must be renamed in the checks too, which
// use the names as plain text.
const Layout& SpedFiscal() {
    static const Layout kLayout{
        .blocks = "0CDEGHK19",
        .signedEad = true,
        .records = {
            {"0000", k0000Sped},
            {"0005", "FANTASIA CEP END NUM COMPL BAIRRO FONE FAX EMAIL"},
            {"0015", "UF_ST IE_ST"},
            {"0100", "NOME CPF CRC CNPJ CEP END NUM COMPL BAIRRO FONE FAX EMAIL COD_MUN"},
            {"0150", k0150},
            {"0190", "UNID DESCR"},
            {"0200",
             "COD_ITEM DESCR_ITEM COD_BARRA COD_ANT_ITEM UNID_INV TIPO_ITEM COD_NCM EX_IPI COD_GEN COD_LST "
             "ALIQ_ICMS"},
            {"0400", "COD_NAT DESCR_NAT"},
            {"0460", "COD_OBS TXT"},
            {"C100",
             "IND_OPER IND_EMIT COD_PART COD_MOD COD_SIT SER NUM_DOC CHV_NFE DT_DOC DT_E_S VL_DOC IND_PGTO "
             "VL_DESC VL_ABAT_NT VL_MERC IND_FRT VL_FRT VL_SEG VL_OUT_DA VL_BC_ICMS VL_ICMS VL_BC_ICMS_ST "
             "VL_ICMS_ST VL_IPI VL_PIS VL_COFINS VL_PIS_ST VL_COFINS_ST"},
            {"C170",
             "NUM_ITEM COD_ITEM DESCR_COMPL QTD UNID VL_ITEM VL_DESC IND_MOV CST_ICMS CFOP COD_NAT VL_BC_ICMS "
             "ALIQ_ICMS VL_ICMS VL_BC_ICMS_ST ALIQ_ST VL_ICMS_ST IND_APUR CST_IPI COD_ENQ VL_BC_IPI ALIQ_IPI VL_IPI "
             "CST_PIS VL_BC_PIS ALIQ_PIS QUANT_BC_PIS ALIQ_PIS_QUANT VL_PIS CST_COFINS VL_BC_COFINS ALIQ_COFINS "
             "QUANT_BC_COFINS ALIQ_COFINS_QUANT VL_COFINS COD_CTA",
             "C100"},
            {"C190", std::string(kAnalytic) + " VL_BC_ICMS_ST VL_ICMS_ST VL_RED_BC VL_IPI COD_OBS", "C100"},
            {"C195", "COD_OBS TXT_COMPL", "C100"},
            {"C300", "COD_MOD SER SUB NUM_DOC_INI NUM_DOC_FIN DT_DOC VL_DOC VL_PIS VL_COFINS COD_CTA"},
            {"C310", "NUM_DOC_CANC", "C300"},
            {"C320", std::string(kAnalytic) + " VL_RED_BC COD_OBS", "C300"},
            {"C321", "COD_ITEM QTD UNID VL_ITEM VL_DESC VL_BC_ICMS VL_ICMS VL_PIS VL_COFINS", "C320"},
            {"C350", "SER SUB_SER NUM_DOC DT_DOC CNPJ_CPF VL_MERC VL_DOC VL_DESC VL_PIS VL_COFINS COD_CTA"},
            {"C370", "NUM_ITEM COD_ITEM QTD UNID VL_ITEM VL_DESC", "C350"},
            {"C390", std::string(kAnalytic) + " VL_RED_BC COD_OBS", "C350"},
            {"C400", "COD_MOD ECF_MOD ECF_FAB ECF_CX"},
            {"C405", "DT_DOC CRO CRZ NUM_COO_FIN GT_FIN VL_BRT", "C400"},
            {"C410", "VL_PIS VL_COFINS", "C405"},
            {"C420", "COD_TOT_PAR VLR_ACUM_TOT NR_TOT DESCR_NR_TOT", "C405"},
            {"C425", "COD_ITEM QTD UNID VL_ITEM VL_PIS VL_COFINS", "C420"},
            {"C460", "COD_MOD COD_SIT NUM_DOC DT_DOC VL_DOC VL_PIS VL_COFINS CPF_CNPJ NOM_ADQ", "C405"},
            {"C470", "COD_ITEM QTD QTD_CANC UNID VL_ITEM CST_ICMS CFOP ALIQ_ICMS VL_PIS VL_COFINS", "C460"},
            {"C490", std::string(kAnalytic) + " COD_OBS", "C405"},
            {"C495",
             "ALIQ_ICMS COD_ITEM QTD QTD_CANC UNID VL_ITEM VL_DESC VL_CANC VL_ACMO VL_BC_ICMS VL_ICMS VL_ISEN "
             "VL_NT VL_ICMS_ST"},
            {"E100", "DT_INI DT_FIN"},
            {"E110",
             "VL_TOT_DEBITOS VL_AJ_DEBITOS VL_TOT_AJ_DEBITOS VL_ESTORNOS_CRED VL_TOT_CREDITOS VL_AJ_CREDITOS "
             "VL_TOT_AJ_CREDITOS VL_ESTORNOS_DEB VL_SLD_CREDOR_ANT VL_SLD_APURADO VL_TOT_DED VL_ICMS_RECOLHER "
             "VL_SLD_CREDOR_TRANSPORTAR DEB_ESP",
             "E100"},
            {"E116", "COD_OR VL_OR DT_VCTO COD_REC NUM_PROC IND_PROC PROC TXT_COMPL MES_REF", "E110"},
            {"H005", "DT_INV VL_INV MOT_INV"},
            {"H010", "COD_ITEM UNID QTD VL_UNIT VL_ITEM IND_PROP COD_PART TXT_COMPL COD_CTA VL_ITEM_IR", "H005"},
            {"1010", "IND_EXP IND_CCRF IND_COMB IND_USINA IND_VA IND_EE IND_CART IND_FORM IND_AER"},
            {"1600", "COD_PART TOT_CREDITO TOT_DEBITO"},
        }};
    return kLayout;
}

// Runs all the checks of this kind of file over one list. They do not depend on each other, so
// their order decides only the order of the faults.
std::vector<std::string> CheckSpedFiscal(const TaxFile& file) {
    Faults faults;
    const auto opening = file.All("0000");
    // The period and the profile are read from the opening, so without exactly one 0000 nothing
    // else is checked.
    if (opening.size() != 1)
        return {"no single 0000"};
    // Handed to CheckCoupons, which acts on 'A' and 'B'; with another letter, services are left
    // out and items are compared with neither totalisers nor analytic lines.
    const char profile = (*opening[0])["IND_PERFIL"].front();
    CheckCited(file, faults);
    CheckDates(file, *opening[0], faults);
    CheckInvoices(file, faults);
    CheckConsumerNotes(file, faults);
    CheckCoupons(file, profile, faults);
    CheckAssessment(file, faults);
    return faults.list;
}

// Shares the lists of 0000 and 0150 with SPED Fiscal, so a change to those constants alters both
// layouts.
const Layout& Registro1600() {
    static const Layout kLayout{.records = {{"0000", k0000Sped},
                                            {"0150", k0150},
                                            {"1600",
                                             "COD_PART TOT_CREDITO "
                                             "TOT_DEBITO"}}};
    return kLayout;
}

std::vector<std::string> CheckRegistro1600(const TaxFile& file) {
    Faults faults;
    faults.Missing(file, "1600", "COD_PART", "0150", "COD_PART");
    // One map counts both record types: the "|1600" added to the key keeps a participant's 1600
    // lines apart from its 0150 lines.
    std::map<std::string, int> times;
    for (const Record* party : file.All("0150")) {
        // Reported when the count reaches 2 and not after, so a participant declared three times
        // gives one fault.
        if (++times[(*party)["COD_PART"]] == 2)
            faults.Add(*party, "a second 0150 of the participant");
    }
    for (const Record* cards : file.All("1600")) {
        if (++times[(*cards)["COD_PART"] + "|1600"] == 2)
            faults.Add(*cards, "a second 1600 of the participant");
        // The amounts have nothing in this file to be compared with, so they are only converted.
        // One that cannot be read ends the check with an exception instead of adding to the list.
        Cents((*cards)["TOT_CREDITO"]);  // throws when not an amount
        Cents((*cards)["TOT_DEBITO"]);
    }
    // Two conditions in one fault: there must be exactly one 0000, and it must be the first
    // record. The test for an empty file guards the call of front().
    if (file.All("0000").size() != 1 || (!file.Records().empty() && file.Records().front().name != "0000"))
        faults.list.push_back("the file does not open with its single 0000");
    return faults.list;
}

// Lines of quoted fields split by commas, all of one kind, with no parents. Nothing in this source
// checks their content.
const Layout& Registro1600KR() {
    static const Layout kLayout{.separator = ',', .quoted = true, .records = {{"", "LOJA MES CNPJ CREDITO DEBITO"}}};
    return kLayout;
}

// The item fields end in _I and otherwise mostly repeat the names of the document's totals, which
// CheckSefII pairs up. C615 is two levels below the coupon: it belongs to an item, C610.
const Layout& SefII() {
    static const Layout kLayout{
        .records = {
            {"0000",
             "LEIAUTE DT_INI DT_FIN NOME CNPJ UF IE COD_MUN IM VAZIO SUFRAMA COD_VER COD_FIN COD_CTD PAIS "
             "FANTASIA NUM CPF VAZIO_FIM"},
            {"C550",
             "CPF CNPJ COD_MOD COD_SIT SER SUB NUM_DOC DT_DOC COP VL_DOC VL_DESC VL_ACMO VL_MERC VL_BC_ICMS "
             "VL_ICMS COD_OBS"},
            {"C560",
             "NUM_ITEM COD_ITEM UNID VL_UNIT QTD VL_DESC_I VL_ACMO_I VL_ITEM CST CFOP VL_BC_ICMS_I ALIQ_ICMS VL_ICMS_I",
             "C550"},
            {"C600",
             "CPF CNPJ COD_MOD COD_SIT ECF_CX ECF_FAB CRO CRZ NUM_DOC DT_DOC COP VL_DOC VL_CANC_ICMS "
             "VL_DESC_ICMS VL_ACMO_ICMS VL_OP_ISS VL_BC_ICMS VL_ICMS VL_ISN VL_NT VL_ST"},
            {"C605", "VL_CANC_ISS VL_DESC_ISS VL_ACMO_ISS VL_BC_ISS VL_ISS VL_ISN_ISS VL_NT_ISS", "C600"},
            {"C610",
             "NUM_ITEM COD_ITEM UNID VL_UNIT QTD VL_DESC_I VL_ACMO_I VL_ITEM CST CFOP VL_BC_ICMS_I ALIQ_ICMS VL_ICMS_I "
             "VL_ISN_I VL_NT_I VL_ST_I",
             "C600"},
            {"C615", "VL_BC_ISS_I ALIQ_ISS VL_ISS_I VL_ISN_ISS_I VL_NT_ISS_I", "C610"},
        }};
    return kLayout;
}

std::vector<std::string> CheckSefII(const TaxFile& file) {
    Faults faults;
    // The base and the tax of a consumer note must each equal the sum over its C560 items.
    for (const Record* note : file.All("C550")) {
        faults.Compare(*note, "VL_BC_ICMS", Cents((*note)["VL_BC_ICMS"]), file.SumUnder(*note, "C560", "VL_BC_ICMS_I"));
        faults.Compare(*note, "VL_ICMS", Cents((*note)["VL_ICMS"]), file.SumUnder(*note, "C560", "VL_ICMS_I"));
    }
    for (const Record* coupon : file.All("C600")) {
        // Pairs the total on the coupon with the item field that adds up to it. To check one more
        // total, add a line here.
        const struct {
            const char* document;
            const char* item;
        } kSums[] = {{"VL_BC_ICMS", "VL_BC_ICMS_I"},
                     {"VL_ICMS", "VL_ICMS_I"},
                     {"VL_ISN", "VL_ISN_I"},
                     {"VL_NT", "VL_NT_I"},
                     {"VL_ST", "VL_ST_I"}};
        for (const auto& sum : kSums)
            faults.Compare(*coupon, sum.document, Cents((*coupon)[sum.document]),
                           file.SumUnder(*coupon, "C610", sum.item));
        const auto services = file.Under(*coupon, "C605");
        const auto serviceItems = file.Under(*coupon, "C615");
        // Service totals come with service items or not at all. When they are there, C615 must be
        // as many as the C610 items: three items with two C615 are a fault.
        if (services.empty() != serviceItems.empty() ||
            (!services.empty() && serviceItems.size() != file.Under(*coupon, "C610").size()))
            faults.Add(*coupon, "C605 and a C615 under every C610 go together");
        // A coupon without services has been checked in full by now, and services[0] below needs
        // at least one C605.
        if (services.empty())
            continue;
        // The sums are taken from the coupon, C600, because C605 has no children: the C615 lines
        // hang from the items. If there are none, the totals are compared with 0.
        for (const auto& sum : {std::pair("VL_BC_ISS", "VL_BC_ISS_I"), std::pair("VL_ISS", "VL_ISS_I"),
                                std::pair("VL_ISN_ISS", "VL_ISN_ISS_I")})
            faults.Compare(*services[0], sum.first, Cents((*services[0])[sum.first]),
                           file.SumUnder(*coupon, "C615", sum.second));
    }
    return faults.list;
}

// Unlike the other layouts, this one lists the opening and closing records of the blocks too. The
// goods and the services of a document are in separate records, C020 with C300 and A020 with A200,
// and CheckLfpd follows the same split.
const Layout& Lfpd() {
    static const Layout kLayout{
        .blocks = "0ABCDEH89",
        .unlisted = {"9990"},
        // The inventory's date is declared without an inventory.
        .withoutMovement = "H",
        .records = {
            {"0000",
             "TIPO COD_VER COD_CTD COD_FIN DT_INI DT_FIN IND_ED IND_ARQ NOME CNPJ CPF CEI UF IE COD_MUN IM SUFRAMA "
             "IND_CENTR"},
            {"0005", "FANTASIA CEP END NUM COMPL BAIRRO CEP_CP CP FONE FAX EMAIL"},
            {"0015", "UF_ST IE_ST DT_ST"},
            {"0020", "COD_ICMS COD_ISS"},
            {"0100", "NOME CNPJ CPF CRC UF CEP END NUM COMPL BAIRRO CEP_CP CP FONE FAX EMAIL"},
            {"0125", "NOME CNPJ CPF FONE FONE2 EMAIL"},
            {"0150", "COD_PART NOME COD_PAIS CNPJ CPF CEI NIRE UF IE IE_ST COD_MUN IM SUFRAMA"},
            {"0175", "CEP END NUM COMPL BAIRRO CEP_CP CP FONE FAX", "0150"},
            {"0200", "COD_ITEM DESCR_ITEM COD_GEN COD_LST"},
            {"0400", "COD_NAT DESCR_NAT"},
            {"A020",
             "IND_OPER IND_EMIT COD_PART COD_MOD COD_SIT SER SUB NUM_DOC DT_DOC COP COD_MUN COD_NAT VL_DOC IND_PGTO "
             "VL_DED VL_DESC VL_SERV VL_MAT VL_SUB VL_OUT_DA VL_BC_ISS VL_ISS VL_BC_RT VL_ISS_RT COD_OBS"},
            {"A200", "NUM_ITEM COD_ITEM VL_UNIT QTD UNID VL_ITEM VL_DESC COD_TRIB VL_BC_ISS ALIQ_ISS VL_ISS", "A020"},
            {"A300",
             "CPF CNPJ COD_MOD COD_SIT SER SUB NUM_DOC DT_DOC COP VL_DOC VL_DESC VL_SERV VL_MAT VL_OUT_DA VL_BC_ISS "
             "VL_ISS COD_OBS"},
            {"A350",
             "CPF CNPJ COD_MOD COD_SIT ECF_CX ECF_FAB CRO CRZ NUM_DOC DT_DOC COP VL_DOC VL_CANC_ISS VL_CANC_ICMS "
             "VL_CANC VL_DESC_ISS VL_DESC_ICMS VL_DESC VL_ACMO_ISS VL_ACMO_ICMS VL_ACMO VL_SERV VL_ISS VL_MAT VL_SUB "
             "VL_OUT"},
            {"C020",
             "IND_OPER IND_EMIT COD_PART COD_MOD COD_SIT SER NUM_DOC DT_EMIS DT_DOC COD_NAT VL_DOC IND_PGTO VL_DESC "
             "VL_MERC IND_FRT VL_FRT VL_SEG VL_OUT_DA VL_BC_ICMS VL_ICMS VL_BC_ST VL_ST VL_IPI COD_OBS"},
            {"C300",
             "NUM_ITEM COD_ITEM VL_UNIT QTD UNID VL_ITEM VL_DESC IND_MOV COD_NCM EX_TIPI EX_II CST CFOP VL_BC_ICMS "
             "ALIQ_ICMS VL_ICMS VL_BC_ST ALIQ_ST VL_ST CST_IPI VL_BC_IPI ALIQ_IPI VL_IPI",
             "C020"},
            {"C550",
             "CPF CNPJ COD_MOD COD_SIT SER SUB NUM_DOC DT_DOC VL_DOC VL_DESC VL_MERC VL_BC_ICMS VL_ICMS COD_OBS"},
            {"C600",
             "CPF CNPJ COD_MOD COD_SIT ECF_CX ECF_FAB CRO CRZ NUM_DOC DT_DOC VL_DOC VL_CANC_ISS VL_CANC_ICMS VL_CANC "
             "VL_DESC_ISS VL_DESC_ICMS VL_DESC VL_ACMO_ISS VL_ACMO_ICMS VL_ACMO VL_ISS VL_BC_ICMS VL_ICMS VL_ISN "
             "VL_NT VL_ST"},
            {"H020", "DT_INV VL_INV"},
            // The openings and closings, for those with more than IND_MOV.
            {"0001", "IND_MOV"},
            {"0990", "QTD_LIN"},
            {"A001", "IND_MOV COD_MUN"},
            {"A990", "QTD_LIN"},
            {"B001", "IND_MOV COD_MUN"},
            {"B990", "QTD_LIN"},
            {"C001", "IND_MOV"},
            {"C990", "QTD_LIN"},
            {"D001", "IND_MOV"},
            {"D990", "QTD_LIN"},
            {"E001", "IND_MOV"},
            {"E990", "QTD_LIN"},
            {"H001", "IND_MOV"},
            {"H990", "QTD_LIN"},
            {"8001", "IND_MOV UF"},
            {"8990", "QTD_LIN"},
            {"9001", "IND_MOV"},
            {"9900", "REG_BLC QTD_REG_BLC", "9001"},
            {"9990", "QTD_LIN"},
            {"9999", "QTD_LIN"},
        }};
    return kLayout;
}

// Checks the references and item sums of the notes first, then the printers' coupons, whose
// services and goods are matched across two record types.
std::vector<std::string> CheckLfpd(const TaxFile& file) {
    Faults faults;
    // Service notes and goods notes alike must cite a declared participant and a declared nature
    // of operation.
    for (const char* notas : {"A020", "C020"}) {
        faults.Missing(file, notas, "COD_PART", "0150", "COD_PART");
        faults.Missing(file, notas, "COD_NAT", "0400", "COD_NAT");
    }
    for (const char* itens : {"A200", "C300"}) {
        faults.Missing(file, itens, "COD_ITEM", "0200", "COD_ITEM");
        for (const Record* item : file.All(itens)) {
            // This layout has no table of units to look the unit up in, so it is only required not
            // to be empty.
            if ((*item)["UNID"].empty())
                faults.Add(*item, "an item without its unit");
        }
    }
    faults.Duplicates(file, "0150", {"COD_PART"});
    faults.Duplicates(file, "0200", {"COD_ITEM"});
    faults.Duplicates(file, "0400", {"COD_NAT"});
    for (const Record* nota : file.All("A020"))
        faults.Compare(*nota, "VL_SERV", Cents((*nota)["VL_SERV"]), file.SumUnder(*nota, "A200", "VL_ITEM"));
    for (const Record* nota : file.All("C020"))
        faults.Compare(*nota, "VL_MERC", Cents((*nota)["VL_MERC"]), file.SumUnder(*nota, "C300", "VL_ITEM"));

    // A coupon of the printers is named by the printer and its COO; its services are in A350, its goods in C600.
    using Cupom = std::pair<std::string, std::string>;
    // Holds the coupons with services until their goods are found. What the loop over C600 leaves
    // here are coupons of services alone.
    std::map<Cupom, const Record*> servicos;
    for (const Record* cupom : file.All("A350"))
        servicos[{(*cupom)["ECF_FAB"], (*cupom)["NUM_DOC"]}] = cupom;
    std::map<std::pair<std::string, std::string>, std::string> reducoes;  // by printer and day
    const auto mesmaReducao = [&](const Record& cupom) {
        // emplace keeps an entry that is already there, so the first coupon of a printer's day
        // sets the CRZ that the others must repeat. If the first has 120, one with 121 on the same
        // day is reported.
        const auto [dia, novo] = reducoes.emplace(std::pair((cupom)["ECF_FAB"], cupom["DT_DOC"]), cupom["CRZ"]);
        if (!novo && dia->second != cupom["CRZ"])
            faults.Add(cupom, "another reduction than " + dia->second + " for the printer's day");
    };
    for (const Record* cupom : file.All("C600")) {
        mesmaReducao(*cupom);
        // Taken out before the status is looked at, so a cancelled coupon with services does not
        // come up again in the last loop.
        const auto servico = servicos.extract({(*cupom)["ECF_FAB"], (*cupom)["NUM_DOC"]});
        if ((*cupom)["COD_SIT"] != "00") {
            // A coupon whose status is not 00 must show its full value as cancelled. Its parts are
            // not added up.
            faults.Compare(*cupom, "VL_CANC", Cents((*cupom)["VL_CANC"]), Cents((*cupom)["VL_DOC"]));
            continue;
        }
        // The document is the sum of its services and of its goods by taxation: a base of 80,00,
        // 15,00 exempt and 5,00 of services make a VL_DOC of 100,00.
        int64_t partes = servico.empty() ? 0 : Cents((*servico.mapped())["VL_SERV"]);
        for (const char* campo : {"VL_BC_ICMS", "VL_ISN", "VL_NT", "VL_ST"})
            partes += Cents((*cupom)[campo]);
        faults.Compare(*cupom, "VL_DOC", Cents((*cupom)["VL_DOC"]), partes);
    }
    // These have no C600, so they have not yet been held against the reduction of their printer's
    // day. With status 00, their whole value must be services.
    for (const auto& [chave, cupom] : servicos) {
        mesmaReducao(*cupom);
        if ((*cupom)["COD_SIT"] == "00")
            faults.Compare(*cupom, "VL_DOC", Cents((*cupom)["VL_DOC"]), Cents((*cupom)["VL_SERV"]));
    }
    return faults.list;
}

}  // namespace fiscal
