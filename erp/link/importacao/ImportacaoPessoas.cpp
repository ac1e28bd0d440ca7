// Users, whose position is their ERP key, and customers, who come in batches.

#include <unordered_set>

#include "erp/link/ConversaoPessoas.h"
#include "erp/link/importacao/ConversaoCadastros.h"
#include "erp/link/importacao/ImportacaoTabelas.h"
#include "erp/link/importacao/Mescla.h"

namespace Importacao {
namespace {

// Starts from the assumption that no user exists any more; GravaUsuario then overwrites those that
// the ERP still sends. The key is checked before the flag is set, because the check takes the flag
// as it was stored. The branch ranges are cleared because their file has just been removed.
HRESULT ExcluirTodosUsuarios(CCFArqBufferUsuario& tabela) {
    return AlteraCada(tabela.usuarios, [](uint32_t, REG_CF_USUARIO& usuario) {
        CF_RETORNA_SE_FALHA(VerificaChave(usuario.ulPonteiroTalvoUsuario, usuario.ucExcluido));
        usuario.ucExcluido = 1;
        usuario.ulPonteiroFiliais = usuario.usQuantidadeFiliais = 0;
        return S_OK;
    });
}

HRESULT GravaUsuario(const CCFDFDadosUsuario& dados, std::unordered_set<uint32_t>& comPermissoes,
                     CCFArqBufferUsuario& tabela) {
    auto usuario = Convertido<REG_CF_USUARIO>(dados);
    CF_RETORNA_SE_FALHA(GravaFilhos(tabela.filiais, dados.GetRefListaFilialAtiva(), usuario.ulPonteiroFiliais,
                                    usuario.usQuantidadeFiliais));
    // A user without an active branch is still stored, but as excluded.
    if (usuario.usQuantidadeFiliais == 0)
        usuario.ucExcluido = 1;
    // The position is dictated by the ERP key and not by the order of arrival. Keys 3 and 7 alone
    // leave gaps between them, which AtualizaUsuarios marks at the end.
    uint32_t posicao = usuario.ulPonteiroTalvoUsuario;
    CF_RETORNA_SE_FALHA(tabela.usuarios.GravaDeFora(posicao, usuario));

    // The order of the tests matters: insert comes last, so only an active supervisor enters the
    // set. Its result is true just for a position not yet there, so existing permissions are kept
    // and a user sent twice gets a single new record.
    if (usuario.cUsuarioSupervisor && !usuario.ucExcluido && comPermissoes.insert(posicao).second)
        return tabela.permissoes.Acrescenta(PermissoesDeNovoSupervisor(posicao));
    return S_OK;
}

}  // namespace

HRESULT AtualizaUsuarios(SessaoImportacao& sessao) {
    CCFArray<CCFDFDadosUsuario> lista;
    CF_RETORNA_SE_FALHA(sessao.Recebido(sessao.erp.GetListaUsuarios(&lista, &sessao.erro)));
    EmTransferencia<CCFArqBufferUsuario> tabela(sessao.dono);
    CF_RETORNA_SE_FALHA(sessao.Abre(tabela, {Catalogo::UsuarioFilial}));
    CF_RETORNA_SE_FALHA(ExcluirTodosUsuarios(tabela));

    // Holds the users that already have a permission record. It must be filled before the first
    // user is written, or supervisors would get their initial permissions again.
    std::unordered_set<uint32_t> comPermissoes;
    CF_RETORNA_SE_FALHA(tabela.permissoes.Percorre(
        [&](uint32_t, const REG_CF_USUARIO_PERMISSAO& reg) { comPermissoes.insert(reg.ulPonteiroUsuario); }));
    for (const CCFDFDadosUsuario& dados : lista)
        CF_RETORNA_SE_FALHA(GravaUsuario(dados, comPermissoes, tabela));

    // The gaps between the keys would look like damaged users.
    CF_RETORNA_SE_FALHA(AlteraCada(tabela.usuarios, [](uint32_t, REG_CF_USUARIO& usuario) {
        if (usuario.ulPonteiroTalvoUsuario == 0)
            usuario.ucExcluido = 1;
    }));
    return tabela.Fechar();
}

// Fetches the keys first and the customers in batches after. Stored customers are marked as
// excluded only after the last batch, so an error or a cancel halfway does not exclude those whose
// batch had not come yet.
HRESULT AtualizaClientes(SessaoImportacao& sessao) {
    CCFArray<uint32_t> chaves;
    CF_RETORNA_SE_FALHA(sessao.Recebido(sessao.erp.GetListaPonteirosClientes(&chaves, &sessao.erro)));
    EmTransferencia<CCFArqBufferCliente> tabela(sessao.dono);
    CF_RETORNA_SE_FALHA(sessao.Abre(tabela));

    // Remembers where each stored customer is. Reclama takes a key's position out of the pending
    // ones, and what is still pending at the end was not sent by the ERP.
    MapaPosicoes<uint32_t> mapa;
    CF_RETORNA_SE_FALHA(tabela.clientes.Percorre([&](uint32_t posicao, const REG_CF_CLIENTE& cliente) {
        mapa.Inclui(cliente.ulPonteiroTalvoCliente, posicao);
        return VerificaChave(cliente.ulPonteiroTalvoCliente, cliente.ucExcluido);
    }));

    // The conversion to size_t comes before the multiplication, so the product is not worked out
    // in 32 bits where size_t is wider. With batches of 100, 250 keys would give batches 0, 1 and
    // 2, the last one partly full. Without keys the loop does not run.
    for (uint32_t lote = 0; size_t{lote} * kClientesPorLoteERP < chaves.size(); ++lote) {
        CCFArray<CCFDFDadosCliente> lista;
        CF_RETORNA_SE_FALHA(sessao.Recebido(sessao.erp.LeListaClientes(&chaves, lote, &lista, &sessao.erro)));
        for (const CCFDFDadosCliente& dados : lista) {
            CF_RETORNA_SE_FALHA(VerificaChaveERP(dados.GetPonteiroCliente()));
            uint32_t posicao = mapa.Reclama(dados.GetPonteiroCliente());
            CF_RETORNA_SE_FALHA(tabela.clientes.GravaDeFora(posicao, Convertido<REG_CF_CLIENTE>(dados)));
        }
    }

    CF_RETORNA_SE_FALHA(AlteraCada(tabela.clientes, [&](uint32_t posicao, REG_CF_CLIENTE& cliente) {
        // When the ERP has no customers, all are marked without asking the map.
        if (chaves.IsEmpty() || mapa.EstaPendente(cliente.ulPonteiroTalvoCliente, posicao))
            cliente.ucExcluido = 1;
    }));
    return tabela.Fechar();
}

}  // namespace Importacao
