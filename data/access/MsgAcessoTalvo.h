/*
 * Names message numbers for register and session operations as compile-time constants, holding
 * neither texts nor logic. Code elsewhere turns such Msg constants into a text with
 * LeTextoMensagem or into a failure result with Falha, so renumbering one changes what both give.
 */
#pragma once

#include "base/Tipos.h"

// The questions about registers, and the session operations, that a replica does not serve.
namespace Msg {
inline constexpr NumeroMensagem GetListaEmpresasSoNoServidor = 304;
inline constexpr NumeroMensagem FazLoginSoNoServidor = 305;
inline constexpr NumeroMensagem AtualizarBaseDadosSoNoServidor = 307;
inline constexpr NumeroMensagem GetFornecedorSoNoServidor = 338;
inline constexpr NumeroMensagem LeEquipamentoSoNoServidor = 500;
inline constexpr NumeroMensagem ExisteEquipamentoSoNoServidor = 501;
inline constexpr NumeroMensagem BuscaEquipamentosSoNoServidor = 502;
inline constexpr NumeroMensagem LeMarcaModeloSoNoServidor = 503;
inline constexpr NumeroMensagem ExisteMarcaModeloSoNoServidor = 504;
inline constexpr NumeroMensagem BuscaMarcaModeloSoNoServidor = 505;
// The series goes on in other headers between 505 and 518: 507 is in MsgAcessoMestre.h, 508 in
// MsgAcessoProdutos.h.
inline constexpr NumeroMensagem GetLogoFilialSoNoServidor = 518;
inline constexpr NumeroMensagem GravaPermissaoUsuarioSoNoServidor = 519;
inline constexpr NumeroMensagem GravaInformacoesECFSoNoServidor = 553;
inline constexpr NumeroMensagem ExisteNumeroCaixaECFSoNoServidor = 554;
inline constexpr NumeroMensagem EncerraSessaoSoNoServidor = 559;
inline constexpr NumeroMensagem GetCertificadoFilialSoNoServidor = 562;
}  // namespace Msg
