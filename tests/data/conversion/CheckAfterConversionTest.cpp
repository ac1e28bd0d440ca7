// Files of every family in an older layout, once converted, pass the integrity check's tests of layout, seals,
// fillers, texts and totals. The fixtures fill only the fields that the steps move, so the check's tests of fields
// that a shop's program must fill (dates, users, codes of the ERP) are not what these folders show.

#include <regex>

#include "base/Codigos.h"
#include "data/files/records/RegMapaResumo.h"
#include "data/records/CFDadosTipoMensagem.h"
#include "data/records/mestre/RegistrosManutencao.h"
#include "platform/FileSystem.h"
#include "tests/data/conversion/ConversionFixture.h"
#include "tests/support/data/OldCoupons.h"

namespace {

class CheckAfterConversion : public Conversion, public testing::WithParamInterface<int> {
protected:
    // The faults of a full check of the server's files that a step can cause whatever the records hold, each as
    // "<file>: <text>".
    std::vector<std::string> LayoutFaults() {
        CCFArray<CCFDadosTipoMensagem> messages;
        EXPECT_EQ(company.Server().ExecutaCheck({.ucMestre = 1,
                                                 .ucConexaoTalvo = 1,
                                                 .ucCupom = 1,
                                                 .ucIntegracao = 1,
                                                 .ucMapaResumo = 1,
                                                 .ucPVDAV = 1,
                                                 .ucReplicado = 1},
                                                &messages),
                  S_OK);
        EXPECT_GT(messages.GetSize(), 100);
        const std::regex file(
            "In\xED"
            "cio arquivos? (.*?)(\\.| m\xEAs .*)");
        const std::regex layout(
            "Falha ao ler registro|somente um registro|registro zero|n\xE3o \xE9 m\xFAltiplo|"
            "no filler|MD5 inv\xE1lido|ap\xF3s caractere de fim de texto|negativo|"
            "Falha na inicializa|Falha ao abrir|n\xE3o existe");
        const std::regex total("possui campo \"[^\"]*\" [^ ]");  // a total that its parts disagree with
        std::string current;
        std::vector<std::string> faults;
        for (const CCFDadosTipoMensagem& message : messages) {
            const std::string& text = message.GetMensagem();
            std::smatch match;
            if (std::regex_match(text, match, file))
                current = match[1];
            else if (message.GetTipoMensagem() <= TipoMensagem::Aviso &&
                     (std::regex_search(text, layout) ||
                      (std::regex_search(text, total) && text.find(" inv\xE1lido") == std::string::npos &&
                       text.find(" zerad") == std::string::npos && text.find(" fora ") == std::string::npos &&
                       text.find(" vazio") == std::string::npos)))
                faults.push_back(current + ": " + text);
        }
        return faults;
    }
};

INSTANTIATE_TEST_SUITE_P(, CheckAfterConversion, testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "CouponsFromLayout" + std::to_string(info.param); });

TEST_P(CheckAfterConversion, EveryFamilyFromAnOlderLayout) {
    WriteOldCoupons(folder, GetParam(), 20240105, branch, 2);
    WriteTestFile(folder + "CFMRCAB20240105.DAT", std::string(2 * sizeof(REG_CF_MAPA_RESUMO), '\0'));
    SetVersions([&](REG_CF_VERSAO& version) {
        version.usVersaoCupomFiscal = static_cast<uint16_t>(GetParam());
        version.usVersaoMapaResumo = 1;
    });
    WriteOldMasterFiles(company, branch);
    WriteOldErpTables(company, branch);
    WriteOldPreSales(company, branch);
    // Of the pre-sales, the counters, which no step touches, and the month whose documents name items it lacks.
    platform::RemoveFile(folder + "CFPVDAVC.DAT");
    platform::RemoveFile(folder + "CFPV201503.DAT");
    ASSERT_OK(Convert());
    ASSERT_OK(Check());
    // The product key took the product's three compositions, which the fixture names but never wrote.
    EXPECT_THAT(LayoutFaults(),
                testing::ElementsAre("produto servi\xE7o chave: Falha ao ler registro na posi\xE7\xE3o 7.",
                                     "produto servi\xE7o chave: Falha ao ler registro na posi\xE7\xE3o 8.",
                                     "produto servi\xE7o chave: Falha ao ler registro na posi\xE7\xE3o 9."));
}

}  // namespace
