/*
 * Checks how a user's password is masked in its stored field and which permission bytes a new
 * supervisor receives. GravaSenha and LeSenha both depend on the mask in the system's settings, so
 * SetMask has to come before the password is stored.
 */
#include "base/settings/Registro.h"
#include "data/files/ChavesInstalacao.h"
#include "data/files/records/RegUsuario.h"

namespace {

void SetMask(std::string_view value) {
    ASSERT_TRUE(GravaValorRegistro(GetChaveSistema(TipoSistema::ZQECF), kValorMascaraSenha, value));
}

std::string StoredPassword(std::string_view password) {
    REG_CF_USUARIO user{};
    GravaSenha(&user, password);
    // Built with an explicit length, because a masked field may contain zero bytes that would end
    // a plain string early.
    return {user.szSenha, sizeof user.szSenha};
}

}  // namespace

TEST(StoredPassword, ComesBackCutTo17Characters) {
    REG_CF_USUARIO user{};
    GravaSenha(&user, "123456789012345678901");
    EXPECT_EQ(LeSenha(user), "12345678901234567");

    // The first character is the default mask itself, so it is stored as a zero byte.
    GravaSenha(&user, "§ação");
    EXPECT_EQ(user.szSenha[0], '\0');
    // Reading cannot stop at the first zero byte, or this password would come back empty.
    EXPECT_EQ(LeSenha(user), "§ação");
}

TEST(StoredPassword, IsMaskedWholeByTheSetting) {
    SetMask("32");
    // 32 is 0x20, and 'a' (0x61) combined with it by exclusive or gives 'A' (0x41). The 15 unused
    // zero bytes turn into spaces, so all 18 bytes of the field are masked.
    EXPECT_EQ(StoredPassword("abc"), "ABC" + std::string(15, ' '));
}

TEST(StoredPassword, IsNeverLeftInTheClearByABadSetting) {
    const std::string byDefault = StoredPassword("abc");
    // An exclusive or with 0 would change nothing, and 256 cut to one byte is also 0. These values
    // and the two that are no valid number all fall back to the default mask.
    for (const char* value : {"0", "256", "-1", "none"}) {
        SetMask(value);
        EXPECT_EQ(StoredPassword("abc"), byDefault) << value;
    }
}

TEST(StoredPermissions, ANewSupervisorHasAllButTheAverageCostAndNoReservedByte) {
    // Only the first byte is 7, the number passed in below; the rest start at 0. The pairs that
    // follow are inclusive at both ends.
    std::array<uint8_t, 256> expected{7};
    const std::pair<int, int> granted[] = {{4, 19},    {32, 36},   {64, 69},   {80, 85},   {96, 99},
                                           {128, 131}, {160, 185}, {192, 193}, {209, 214}, {224, 241}};
    for (const auto& [first, last] : granted)
        std::fill(&expected[first], &expected[last + 1], 1);

    EXPECT_EQ(std::bit_cast<decltype(expected)>(PermissoesDeNovoSupervisor(7)), expected);
    EXPECT_EQ(TodasAsPermissoes(7).cPermissao_VisualizarCustoMedio, 1);
}
