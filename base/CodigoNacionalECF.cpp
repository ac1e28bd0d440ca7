/*
 * Finds a printer's national code in a fixed table of rules, each made of a maker, conditions on
 * the model's name and a list of firmware versions. The lookup walks the rules from the top and
 * returns the code of the first one whose maker, model and firmware all match. The order of the
 * rules is therefore part of the data. The table is built once and only read afterwards.
 */
#include "base/CodigoNacionalECF.h"

#include <vector>

#include "base/text/Texto.h"

namespace {

// A condition that is empty always holds.
struct Modelo {
    std::string_view nome;  // the whole name, in any case
    std::string_view contem;
    std::string_view contemTambem;
    // Needed because fragments overlap: a name with "III" also contains "II", so excluding "II"
    // keeps both kinds out of a rule meant for the plain model.
    std::string_view naoContem;

    // All the conditions must hold together. Empty fragments go to Contem as they are, so it has
    // to find an empty text in any model. The exclusion is tested for empty first, because that
    // same answer, negated, would refuse every model.
    bool Aceita(std::string_view modelo) const {
        return (nome.empty() || IgualSemCaixa(modelo, nome)) && Contem(modelo, contem) &&
               Contem(modelo, contemTambem) && (naoContem.empty() || !Contem(modelo, naoContem));
    }
};

// Firmware is compared as text, ignoring case, and not as a number: "1" and "1,0" are different
// versions, and a new version needs an entry of its own.
struct Versao {
    std::string_view firmware;
    std::string_view codigo;
};

// An entry with this value accepts whatever firmware the caller gives, even an empty one. It
// belongs alone or last in its rule, since entries after it would never be reached.
constexpr std::string_view kQualquerVersao;

// One maker has many rules, and even one model may be accepted by several of them. The fabricante
// is compared whole, ignoring case, so a longer form of the maker's name matches nothing.
struct Regra {
    std::string_view fabricante;
    Modelo modelo;
    std::vector<Versao> versoes;
};

// In order of precedence. A model that matches with a firmware that is not listed goes on to the next rule.
const std::vector<Regra>& Regras() {
    // Built on the first call and kept until the process ends; the language lets one thread build
    // it while others wait. Narrow rules must stay above the broader ones that also accept their
    // models. A BEMATECH name with "4200" and "II" and firmware 010002 gives 032303; with the two
    // 4200 rules swapped it would give 032203. An EPSON name with "III" and "81" and firmware
    // 010004 gives 150802; below the "II" rule for 81 it would give 150402.
    static const std::vector<Regra> regras = {
        {"BEMATECH",
         {.contem = "2000"},
         {{"010000", "030801"},
          {"010001", "030802"},
          {"010101", "030803"},
          {"010202", "030804"},
          {"010302", "030805"},
          {"010303", "030806"}}},
        {"BEMATECH", {.contem = "2100"}, {{"010000", "030901"}, {"010100", "030902"}, {"010101", "030904"}}},
        {"BEMATECH", {.contem = "3000"}, {{"010000", "031901"}, {"010100", "031902"}, {"010101", "031903"}}},
        {"BEMATECH",
         {.contem = "6000"},
         {{"010000", "031701"},
          {"010101", "031702"},
          {"010202", "031703"},
          {"010302", "031704"},
          {"010303", "031705"}}},
        {"BEMATECH", {.contem = "6100"}, {{"010102", "031801"}, {"010302", "031802"}}},
        {"BEMATECH", {.contem = "7000"}, {{"010001", "032001"}}},
        {"BEMATECH", {.contem = "4000"}, {{"010001", "032101"}}},
        {"BEMATECH", {.contem = "4200", .contemTambem = "II"}, {{"010002", "032303"}}},
        {"BEMATECH", {.contem = "4200"}, {{"010002", "032203"}}},

        {"DARUMA",
         {.contem = "2100"},
         {{"010000", "080201"},
          {"010200", "080202"},
          {"010300", "080203"},
          {"010400", "080204"},
          {"010500", "080205"}}},
        {"DARUMA",
         {.nome = "FS600"},
         {{"010100", "080801"},
          {"010200", "080802"},
          {"010300", "080803"},
          {"010400", "080804"},
          {"010500", "080805"}}},
        {"DARUMA", {.nome = "FS600 USB"}, {{kQualquerVersao, "080901"}}},
        {"DARUMA", {.contem = "700L"}, {{kQualquerVersao, "081001"}}},
        {"DARUMA", {.contem = "700M"}, {{kQualquerVersao, "081101"}}},
        {"DARUMA", {.contem = "700H"}, {{kQualquerVersao, "081201"}}},
        {"DARUMA", {.nome = "MACH 1"}, {{kQualquerVersao, "081301"}}},
        {"DARUMA", {.nome = "MACH 2"}, {{kQualquerVersao, "081401"}}},
        {"DARUMA", {.nome = "MACH 3"}, {{kQualquerVersao, "081501"}}},

        {"EPSON", {.contem = "III", .contemTambem = "81"}, {{"010001", "150801"}, {"010004", "150802"}}},
        {"EPSON", {.contem = "III", .contemTambem = "88"}, {{"010001", "150701"}, {"010004", "150702"}}},
        {"EPSON", {.contem = "III", .contemTambem = "6000"}, {{"010001", "150901"}, {"010004", "150902"}}},
        {"EPSON",
         {.contem = "6000", .naoContem = "II"},
         {{"010000", "150101"}, {"010101", "150102"}, {"010200", "150103"}, {"010600", "150104"}}},
        {"EPSON",
         {.contem = "88", .naoContem = "II"},
         {{"010000", "150201"}, {"010100", "150202"}, {"010600", "150203"}}},
        {"EPSON", {.contem = "675", .naoContem = "II"}, {{"010000", "150301"}}},
        {"EPSON",
         {.contem = "II", .contemTambem = "81"},
         {{"010000", "150401"},
          {"010004", "150402"},
          {"010200", "150403"},
          {"010300", "150404"},
          {"010500", "150405"},
          {"010700", "150406"},
          {"011000", "150407"}}},
        {"EPSON",
         {.contem = "II", .contemTambem = "88"},
         {{"010200", "150601"},
          {"010300", "150602"},
          {"010500", "150603"},
          {"010700", "150604"},
          {"011000", "150605"}}},
        {"EPSON",
         {.contem = "II", .contemTambem = "6000"},
         {{"010200", "150501"},
          {"010300", "150502"},
          {"010500", "150503"},
          {"010700", "150504"},
          {"011000", "150505"}}},

        {"SWEDA",
         {.nome = "IF S-7000 I"},
         {{"1", "380704"},
          {"1,5", "380705"},
          {"1,6", "380706"},
          {"V02", "380701"},
          {"V03", "380702"},
          {"V04", "380703"}}},
        {"SWEDA",
         {.nome = "IF S-7000 IE"},
         {{"1", "380803"},
          {"1,5", "380805"},
          {"1,6", "380806"},
          {"1.A", "380804"},
          {"V03", "380801"},
          {"V04", "380802"}}},
        {"SWEDA",
         {.nome = "IF S-7000 II"},
         {{"1", "380904"},
          {"1,5", "380905"},
          {"1,6", "380906"},
          {"V02", "380901"},
          {"V03", "380902"},
          {"V04", "380903"}}},
        {"SWEDA", {.nome = "IF S-7000 III"}, {{"V02", "381001"}}},
        {"SWEDA", {.nome = "IF S-9000 I"}, {{"1,1", "381101"}, {"1,7", "381102"}}},
        {"SWEDA", {.nome = "IF S-9000 IE"}, {{"1,1", "381201"}, {"1,7", "381202"}}},
        {"SWEDA", {.nome = "IF S-9000 II"}, {{"1", "381301"}, {"1,1", "381302"}}},
        {"SWEDA", {.nome = "S-9000 IIE"}, {{"1,1", "381401"}}},
        {"SWEDA", {.nome = "IF S-9000 IIIE"}, {{"1", "381501"}, {"1,7", "381502"}}},
        {"SWEDA", {.nome = "IF S-9000 PR"}, {{"1,1", "381601"}}},
        {"SWEDA",
         {.nome = "IF ST100"},
         {{"01.00.03", "381701"}, {"01.00.04", "381702"}, {"02.00.00", "381703"}, {"02.00.01", "381704"}}},
        {"SWEDA", {.nome = "IF ST1000"}, {{"01.00.03", "381801"}, {"01.00.04", "381802"}, {"02.00.03", "381803"}}},
        {"SWEDA", {.nome = "IF ST200"}, {{"01.00.01", "381901"}, {"01.00.05", "381902"}}},
        {"SWEDA", {.nome = "IF ST120"}, {{"01.00.01", "382001"}, {"01.00.05", "382002"}}},
        {"SWEDA", {.nome = "IF ST2000"}, {{"01.00.01", "382101"}, {"02.00.02", "382102"}}},
        {"SWEDA", {.nome = "IF ST2500"}, {{"01.00.05", "382201"}}},
    };
    return regras;
}

}  // namespace

std::string GetCodigoNacionalECF(std::string_view fabricante, std::string_view modelo, std::string_view firmware) {
    // For "Daruma", "fs600 usb" and any firmware, the FS600 rule wants the whole name and refuses,
    // and the next one gives 080901.
    for (const Regra& regra : Regras()) {
        if (!IgualSemCaixa(fabricante, regra.fabricante) || !regra.modelo.Aceita(modelo))
            continue;
        // Running out of versions doesn't end the search: control returns to the outer loop, which
        // tries the rules below.
        for (const Versao& versao : regra.versoes) {
            if (versao.firmware == kQualquerVersao || IgualSemCaixa(firmware, versao.firmware))
                return std::string(versao.codigo);
        }
    }
    // Reached when the maker, the model or the firmware is unknown; the empty text doesn't tell
    // which of them it was.
    return {};
}
