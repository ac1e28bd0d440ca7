/*
 * Masks passwords on their way into a user record and back, and builds permission records that
 * start from everything granted.
 */
#include "data/files/records/RegUsuario.h"

#include "base/text/CampoTexto.h"
#include "data/files/ChavesInstalacao.h"

void GravaSenha(REG_CF_USUARIO* usuario, std::string_view senha) {
    GravaCampo(usuario->szSenha, senha);
    // Masks the whole field after the text is in it; LeSenha relies on a second pass giving the
    // text back.
    AplicaMascaraSenha(usuario->szSenha);
}

std::string LeSenha(const REG_CF_USUARIO& usuario) {
    // Unmasking a copy keeps the caller's record as stored.
    REG_CF_USUARIO copia = usuario;
    AplicaMascaraSenha(copia.szSenha);
    return LeCampo(copia.szSenha);
}

REG_CF_USUARIO_PERMISSAO TodasAsPermissoes(uint32_t ponteiroUsuario) {
    REG_CF_USUARIO_PERMISSAO reg;
    // This also fills the user number and the gaps, which are therefore set afterwards.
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
