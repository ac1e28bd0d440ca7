#include "base/text/CampoTexto.h"
#include "data/files/records/RegPsDefinicoes.h"
#include "data/files/records/RegPsMestre.h"
#include "data/files/records/RegPsOperacao.h"

namespace {

// No byte is zero, so no text has a terminator, and neighbouring fields differ.
template <class R>
R Patterned() {
    std::array<uint8_t, sizeof(R)> bytes;
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = 2 + i % 251;
    return std::bit_cast<R>(bytes);
}

// The offsets at which a record holds the pattern, as "0-3 8-11".
template <class R>
std::string PatternRanges(const R& record) {
    using Bytes = std::array<uint8_t, sizeof(R)>;
    const auto actual = std::bit_cast<Bytes>(record);
    const auto pattern = std::bit_cast<Bytes>(Patterned<R>());
    const auto same = [&](size_t i) { return i < sizeof(R) && actual[i] == pattern[i]; };
    std::string ranges;
    for (size_t i = 0; i < sizeof(R); ++i) {
        if (same(i) && !same(i - 1))
            ranges += (ranges.empty() ? "" : " ") + std::to_string(i) + "-";
        if (same(i) && !same(i + 1))
            ranges += std::to_string(i);
    }
    return ranges;
}

// The bytes of a stored record that survive the trip to its interface record and back into a zeroed one.
template <class R, class Ps>
std::string SurvivingBytes(auto... position) {
    Ps ps{};
    RegToPs(position..., Patterned<R>(), &ps);
    R back{};
    PsToReg(ps, &back);
    return PatternRanges(back);
}

}  // namespace

TEST(RegPs, CarriesEveryFieldThatTheCallerOwnsAndTerminatesEveryText) {
    EXPECT_EQ((SurvivingBytes<REG_CF_MESTRE, _REG_CF_MESTREPS>()), "44-218 220-237 239-245 247-265 486-497 506-511");
    EXPECT_EQ((SurvivingBytes<REG_CF_MESTRE_AUXILIAR, _REG_CF_MESTRE_AUXILIARPS>()), "256-510");
    EXPECT_EQ((SurvivingBytes<REG_CF_MESTRE_FILIAL, _REG_CF_MESTRE_FILIALPS>()),
              "0-76 158-173 180-181 186-188 190-220 222-229");
    EXPECT_EQ((SurvivingBytes<REG_CF_LIMITE_DESCONTO, _REG_CF_LIMITE_DESCONTOPS>()), "0-12");
    EXPECT_EQ((SurvivingBytes<REG_CF_PARAMETROS_INTEGRACAO_ZAFIRELA, _REG_CF_PARAMETROS_INTEGRACAO_ZAFIRELAPS>()),
              "0-258 260-260");
    EXPECT_EQ((SurvivingBytes<REG_CF_TROCA_OPERADOR, _REG_CF_TROCA_OPERADORPS>(1)), "0-71 78-78");
    EXPECT_EQ((SurvivingBytes<REG_CF_TROCA_OPERADOR_PAGTO, _REG_CF_TROCA_OPERADOR_PAGTOPS>()), "0-11");
    EXPECT_EQ((SurvivingBytes<REG_CF_ATALHO, _REG_CF_ATALHOPS>(1)), "0-9 11-11");
    EXPECT_EQ((SurvivingBytes<REG_CF_EXPORTACAO, _REG_CF_EXPORTACAOPS>(1)), "17-24 26-76 78-79");
    EXPECT_EQ((SurvivingBytes<REG_CF_EXPORTACAO_CAMPO, _REG_CF_EXPORTACAO_CAMPOPS>()), "0-10");
    EXPECT_EQ((SurvivingBytes<REG_CF_EXPORTACAO_CATEGORIA, _REG_CF_EXPORTACAO_CATEGORIAPS>()), "0-3");
}

TEST(RegPs, WritingSettingsKeepsWhatOnlyTheServiceSets) {
    auto master = Patterned<REG_CF_MESTRE>();
    _REG_CF_MESTREPS masterPs{};
    GravaCampo(masterPs.szDescricaoCabecalhoDAV, "ORCAMENTO 123");
    PsToReg(masterPs, &master);
    EXPECT_EQ(PatternRanges(master), "0-43 238-238 266-485 498-505");
    RegToPs(master, &masterPs);
    EXPECT_STREQ(masterPs.szDescricaoCabecalhoDAV, "ORCAMENTO 1");
    EXPECT_TRUE(masterPs.ulDataUltimaAtualizacaoAutomaticaTalvo == master.ulDataUltimaAtualizacaoAutomaticaTalvo);
    EXPECT_TRUE(masterPs.ulHoraUltimaAtualizacaoAutomaticaTalvo == master.ulHoraUltimaAtualizacaoAutomaticaTalvo);

    auto branch = Patterned<REG_CF_MESTRE_FILIAL>();
    _REG_CF_MESTRE_FILIALPS branchPs{};
    PsToReg(branchPs, &branch);
    EXPECT_EQ(PatternRanges(branch), "77-157 174-179 182-185 221-221 230-271");
    RegToPs(branch, &branchPs);
    EXPECT_TRUE(branchPs.ulDataInicioOperacaoECF == branch.ulDataInicioOperacaoECF);
    EXPECT_EQ(branchPs.usQtdLimiteDesconto, 0) << "a count without its list";
}

TEST(RegPs, ALogEntryIsCentralOnlyWhenTheServerWritesIt) {
    auto entry = Patterned<REG_CF_LOG_COO>();
    _REG_CF_CTRL_EMISSOR_ECFPS ps;
    RegToPs(9, entry, &ps);
    EXPECT_EQ(ps.ulPosicao, 9u);
    EXPECT_EQ(ps.cIntegradoBaseCentral, entry.cIntegradoBaseCentral);

    PsToReg(ps, true, &entry);
    EXPECT_EQ(PatternRanges(entry), "0-94 97-97 108-111");
    EXPECT_EQ(entry.cIntegradoBaseCentral, 0);
    PsToReg(ps, false, &entry);
    EXPECT_EQ(entry.cIntegradoBaseCentral, 1);
}

TEST(RegPs, AShortcutWithoutAKeyIsMarked) {
    REG_CF_ATALHO shortcut;
    PsToReg({.ucTecla = 0}, &shortcut);
    EXPECT_EQ(shortcut.ucSemTecla, 1);
    PsToReg({.ucTecla = 'A'}, &shortcut);
    EXPECT_EQ(shortcut.ucSemTecla, 0);
}

TEST(RegPs, ReadOnlyRecordsComeOutWithoutTheirReservedBytes) {
    _REG_CF_MONITORAMENTO_SINCRONIZACAOPS dates;
    RegToPs(Patterned<REG_CF_MONITORAMENTO_SINCRONIZACAO>(), &dates);
    EXPECT_EQ(PatternRanges(dates), "0-87");

    _REG_CF_CODIGO_PAFPS accreditation;
    RegToPs(Patterned<REG_CF_CREDENCIAMENTO_PAF>(), &accreditation);
    EXPECT_EQ(PatternRanges(accreditation), "0-2 4-22 24-278");
}
