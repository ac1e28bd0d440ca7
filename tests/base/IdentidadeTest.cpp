#include <gmock/gmock.h>

#include "base/CodigoNacionalECF.h"
#include "base/Criptografia.h"
#include "base/IdentidadePAF.h"
#include "base/settings/Registro.h"

TEST(IdentidadePAF, TheDevelopersDataAreSettings) {
    EXPECT_THAT(GetRazaoSocialDesenvolvedora(), testing::HasSubstr("Fictícia"));
    ASSERT_TRUE(GravaValorRegistro(GetChaveIdentidadePAF(), "RazaoSocial", "Automação Ltda"));
    EXPECT_EQ(GetRazaoSocialDesenvolvedora(), "Automação Ltda");
}

TEST(CodigoNacionalECF, TheFirstRuleThatMatchesModelAndFirmwareWins) {
    const struct {
        const char *maker, *model, *firmware, *code;
    } cases[] = {
        {"Bematech", "MP-4200 TH FI II", "010002", "032303"},
        {"Bematech", "MP-4200 TH FI", "010002", "032203"},
        {"DARUMA", "FS600", "010600", ""},
        {"DARUMA", "fs600 usb", "anything", "080901"},
        {"DARUMA", "FS700l", "010000", ""},
        {"EPSON", "TM-T81 FBIII", "010004", "150802"},
        {"EPSON", "TM-T81 FBIII", "010200", "150403"},
        {"EPSON", "TM-T88 FB", "010000", "150201"},
        {"EPSON", "TM-T88 FBII", "010000", ""},
        {"SWEDA", "IF S-7000 IE", "1.a", "380804"},
        {"SWEDA", "IF S-7000 II", "1,5", "380905"},
        {"Elgin", "MP-2000", "010000", ""},
    };
    for (const auto& [maker, model, firmware, code] : cases)
        EXPECT_EQ(GetCodigoNacionalECF(maker, model, firmware), code) << model;
}

// Stored files hold these results, so they must never change.
TEST(Criptografia, ResultsAreFixed) {
    uint8_t serial[] = {'B', 'E', '0', '9', '1', '2', '!'};
    CriptografaDados(6, UINT32_MAX - 1, 1234, serial);
    EXPECT_THAT(serial, testing::ElementsAre(0x46, 0x45, 0x70, 0x39, 0x3F, 0x52, '!'));

    EXPECT_EQ(CalculaCRC32("abc", 3), 0xCA6598D0u);
    EXPECT_EQ(CalculaCRC32(nullptr, 0), 0u);
}
