#include "data/files/records/RegUsuario.h"

#include "base/CampoTexto.h"
#include "base/Registro.h"
#include "base/Texto.h"

namespace {

constexpr uint8_t kMascaraSenhaPadrao = 0xA7;

uint8_t MascaraSenha() {
    const int64_t valor = InteiroInicial64(LeValorRegistro(GetChaveSistema(TipoSistema::ZQECF), kValorMascaraSenha));
    // A mask of 0 would leave the passwords in the clear.
    return valor >= 1 && valor <= UINT8_MAX ? static_cast<uint8_t>(valor) : kMascaraSenhaPadrao;
}

void AlternaMascara(REG_CF_USUARIO* usuario) {
    const uint8_t mascara = MascaraSenha();
    for (char& byte : usuario->szSenha)
        byte = static_cast<char>(byte ^ mascara);
}

}  // namespace

void GravaSenha(REG_CF_USUARIO* usuario, std::string_view senha) {
    GravaCampo(usuario->szSenha, senha);
    AlternaMascara(usuario);
}

std::string LeSenha(const REG_CF_USUARIO& usuario) {
    REG_CF_USUARIO copia = usuario;
    AlternaMascara(&copia);
    return LeCampo(copia.szSenha);
}

REG_CF_USUARIO_PERMISSAO TodasAsPermissoes(uint32_t ponteiroUsuario) {
    REG_CF_USUARIO_PERMISSAO reg;
    std::memset(&reg, 1, sizeof reg);
    reg.ulPonteiroUsuario = ponteiroUsuario;
    const auto zera = [](auto&... reservados) { (std::memset(reservados, 0, sizeof reservados), ...); };
    zera(reg.cReservado1, reg.cReservado2, reg.cReservado3, reg.cReservado4, reg.cReservado5, reg.cReservado6,
         reg.cReservado7, reg.cReservado8, reg.cReservado9, reg.cReservado10);
    return reg;
}

REG_CF_USUARIO_PERMISSAO PermissoesDeNovoSupervisor(uint32_t ponteiroUsuario) {
    REG_CF_USUARIO_PERMISSAO reg = TodasAsPermissoes(ponteiroUsuario);
    reg.cPermissao_VisualizarCustoMedio = 0;
    return reg;
}
