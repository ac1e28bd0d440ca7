/*
 * Establishes which bytes of a stored record belong to the caller and which the service keeps. A
 * record filled with a known pattern goes out through RegToPs and comes back through PsToReg, and
 * PatternRanges lists the offsets that still match. Coming back into a zeroed record shows what
 * the caller's data carries; writing onto a patterned one shows what the write leaves alone. The
 * expected strings are byte offsets, so moving or resizing a field changes them.
 */
#include "base/text/CampoTexto.h"
#include "data/files/records/RegPsDefinicoes.h"
#include "data/files/records/RegPsDocumentos.h"
#include "data/files/records/RegPsMestre.h"
#include "data/files/records/RegPsOperacao.h"
#include "tests/support/FakeClock.h"

namespace {

// No byte is zero, so no text has a terminator, and neighbouring fields differ.
template <class R>
R Patterned() {
    std::array<uint8_t, sizeof(R)> bytes;
    // The values run from 2 to 252: offset 250 holds 252 and offset 251 starts again at 2. As 0
    // and 1 never occur, a terminator or a 0/1 flag set by a conversion cannot be taken for the
    // pattern.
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
    // For offset 0 the caller asks about i - 1, which wraps to the largest size_t. The bounds test
    // comes first and turns that into false, as it does for the offset just past the end, so
    // ranges open and close at the edges of the record without reading outside it.
    const auto same = [&](size_t i) { return i < sizeof(R) && actual[i] == pattern[i]; };
    std::string ranges;
    for (size_t i = 0; i < sizeof(R); ++i) {
        // Both tests can hold for the same offset, so a lone byte comes out as a range of its own,
        // such as "78-78".
        if (same(i) && !same(i - 1))
            ranges += (ranges.empty() ? "" : " ") + std::to_string(i) + "-";
        if (same(i) && !same(i + 1))
            ranges += std::to_string(i);
    }
    return ranges;
}

// The bytes of a stored record that survive the trip to its interface record and back into a zeroed one. A write
// stamped with the time of day could match the pattern and pass for a field carried over, so it is stamped at midnight.
template <class R, class Ps>
std::string SurvivingBytes(auto... position) {
    const FakeClock clock({2026, 3, 10, 0, 0, 0});
    Ps ps{};
    // The pack is empty for records whose conversion takes no position; the others are given one
    // ahead of the record.
    RegToPs(position..., Patterned<R>(), &ps);
    // Zeroed so that a byte which PsToReg does not write stays 0 and drops out of the ranges.
    R back{};
    PsToReg(ps, &back);
    return PatternRanges(back);
}

}  // namespace

TEST(RegPs, CarriesEveryFieldThatTheCallerOwnsAndTerminatesEveryText) {
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's own arguments.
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

TEST(RegPs, TheCouponGroupCarriesEveryFieldThatTheCallerOwns) {
    // Text positions, children, the seal and the marks that the service keeps (removed, invoice link, integration,
    // central base, withdrawal known centrally) are not the caller's; the times of the write are stamped afresh, at a
    // time of no byte of the pattern (a real clock's could match it, and pass for a field carried over).
    const FakeClock clock({2026, 3, 10, 0, 0, 0});
    EXPECT_EQ((SurvivingBytes<REG_CF_CUPOM_ITEM, _REG_CF_CUPOM_ITEMPS>()),
              "0-223 232-239 244-276 278-280 282-284 286-288 290-296 298-306");
    EXPECT_EQ((SurvivingBytes<REG_CF_CUPOM_ITEM_LOTE, _REG_CF_CUPOM_ITEM_LOTEPS>()), "0-29");
    EXPECT_EQ((SurvivingBytes<REG_CF_CUPOM_PAGAMENTO, _REG_CF_CUPOM_PAGAMENTOPS>()), "0-35");
    EXPECT_EQ((SurvivingBytes<REG_CF_CUPOM_PARCELA, _REG_CF_CUPOM_PARCELAPS>()), "0-23");
    EXPECT_EQ((SurvivingBytes<REG_CF_CUPOM_FORMA_PAGAMENTO, _REG_CF_CUPOM_FORMA_PAGAMENTOPS>()), "0-19 40-43");
    EXPECT_EQ((SurvivingBytes<REG_CF_CUPOM_INDICE_PARCELA_PAGTO, _REG_CF_CUPOM_INDICE_PARCELA_PAGTOPS>()), "0-11");
    EXPECT_EQ((SurvivingBytes<REG_CF_CUPOM_TEF, _REG_CF_CUPOM_TEFPS>()),
              "0-60 62-74 76-96 98-104 106-136 138-150 152-161");
    EXPECT_EQ((SurvivingBytes<REG_CF_CUPOM_CHEQUE, _REG_CF_CUPOM_CHEQUEPS>()),
              "0-7 32-60 62-82 84-104 106-126 128-146 148-160 162-164 166-168 170-171");
    EXPECT_EQ((SurvivingBytes<REG_CF_CUPOM_DADOS_CLIENTE, _REG_CF_CUPOM_DADOS_CLIENTEPS>()), "40-62 64-66 68-69");
    EXPECT_EQ((SurvivingBytes<REG_CF_CUPOM_NOTA_FISCAL, _REG_CF_CUPOM_NOTA_FISCALPS>()), "0-7");
    EXPECT_EQ((SurvivingBytes<REG_CF_CUPOM_ESPELHO, _REG_CF_CUPOM_ESPELHOPS>()), "0-4");

    // These two records take a further argument that says whether the base is the local one, so
    // they cannot go through SurvivingBytes. The interface type follows from the stored type.
    const auto written = [](const auto& stored, bool baseLocal) {
        using Reg = std::remove_cvref_t<decltype(stored)>;
        std::conditional_t<std::is_same_v<Reg, REG_CF_CUPOM>, _REG_CF_CUPOMPS, _REG_CF_CUPOM_MOVIMENTO_CAIXAPS> ps{};
        RegToPs(stored, &ps);
        Reg back{};
        PsToReg(ps, baseLocal, &back);
        return back;
    };
    const auto coupon = Patterned<REG_CF_CUPOM>();
    EXPECT_EQ(PatternRanges(written(coupon, true)), "0-87 104-147 156-175 208-217 219-219 226-244");
    EXPECT_EQ(written(coupon, true).cIntegradoBaseCentral, 0);
    // The pattern holds no 1 and back starts at zero, so this 1 can only come from the write.
    EXPECT_EQ(written(coupon, false).cIntegradoBaseCentral, 1);
    const auto movement = Patterned<REG_CF_CUPOM_MOVIMENTO_CAIXA>();
    EXPECT_EQ(PatternRanges(written(movement, true)), "0-16");
    EXPECT_EQ(written(movement, false).cIntegradoBaseCentral, 1);
}

TEST(RegPs, WritingSettingsKeepsWhatOnlyTheServiceSets) {
    // The starting point is the pattern, not zeroes, so a matching byte is one that the write of a
    // nearly empty interface record did not touch.
    auto master = Patterned<REG_CF_MESTRE>();
    _REG_CF_MESTREPS masterPs{};
    GravaCampo(masterPs.szDescricaoCabecalhoDAV, "ORCAMENTO 123");
    PsToReg(masterPs, &master);
    // Read with the first list for this record: 238 is missing there and present here, so the
    // service keeps it. Offsets 219 and 246 are missing from both, which means that the write sets
    // them, but not to the byte that went out, as happens where a terminator replaces the last
    // byte of a full text.
    EXPECT_EQ(PatternRanges(master), "0-43 238-238 266-485 498-505");
    RegToPs(master, &masterPs);
    // Of the 13 characters given, 11 come back, so the header is cut to its stored field rather
    // than refused.
    EXPECT_STREQ(masterPs.szDescricaoCabecalhoDAV, "ORCAMENTO 1");
    EXPECT_TRUE(masterPs.ulDataUltimaAtualizacaoAutomaticaTalvo == master.ulDataUltimaAtualizacaoAutomaticaTalvo);
    EXPECT_TRUE(masterPs.ulHoraUltimaAtualizacaoAutomaticaTalvo == master.ulHoraUltimaAtualizacaoAutomaticaTalvo);

    auto branch = Patterned<REG_CF_MESTRE_FILIAL>();
    _REG_CF_MESTRE_FILIALPS branchPs{};
    PsToReg(branchPs, &branch);
    // Together with the ranges for this record in the first test, this accounts for each offset up
    // to 271 except 189, which is written but does not come back as it was.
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
    // The entry is written over with its own values, so carried bytes and untouched bytes both
    // match here. Only what the write sets by itself shows as a gap: 95-96 and 98-107.
    EXPECT_EQ(PatternRanges(entry), "0-94 97-97 108-111");
    EXPECT_EQ(entry.cIntegradoBaseCentral, 0);
    PsToReg(ps, false, &entry);
    // The mark follows the argument of the write. The interface record still holds the pattern's
    // value from the read above, which is neither 0 nor 1, and it is ignored.
    EXPECT_EQ(entry.cIntegradoBaseCentral, 1);
}

TEST(RegPs, AShortcutWithoutAKeyIsMarked) {
    REG_CF_ATALHO shortcut;
    PsToReg({.ucTecla = 0}, &shortcut);
    EXPECT_EQ(shortcut.ucSemTecla, 1);
    // The same record is used again, so the flag has to be written in both cases; setting it only
    // when the key is 0 would leave the earlier 1 in place.
    PsToReg({.ucTecla = 'A'}, &shortcut);
    EXPECT_EQ(shortcut.ucSemTecla, 0);
}

TEST(RegPs, ReadOnlyRecordsComeOutWithoutTheirReservedBytes) {
    _REG_CF_MONITORAMENTO_SINCRONIZACAOPS dates;
    RegToPs(Patterned<REG_CF_MONITORAMENTO_SINCRONIZACAO>(), &dates);
    // The pattern depends on the offset alone, so a stored record can be compared with an
    // interface record of another type as long as their fields lie at the same offsets.
    EXPECT_EQ(PatternRanges(dates), "0-87");

    _REG_CF_CODIGO_PAFPS accreditation;
    RegToPs(Patterned<REG_CF_CREDENCIAMENTO_PAF>(), &accreditation);
    EXPECT_EQ(PatternRanges(accreditation), "0-2 4-22 24-278");
}
