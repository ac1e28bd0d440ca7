// The messages that documents carry, and the ERP's configuration.

#include "data/services/talvo/Consulta.h"
#include "data/services/talvo/ServidorConexaoTalvo.h"

namespace {

using Mensagens = Consulta<&CCFArqBufferMensagem::mensagens>;

}  // namespace

// Finds a message by its code, ignoring case and deleted records. A code that is not found still
// gives success, with the record left zeroed, so the caller must look at the record. If two
// records match, the later one visited overwrites the earlier.
HRESULT CServidorConexaoTalvo::ExisteMensagem(std::string_view codigo, _REG_CF_MENSAGEMPS* mensagem) {
    *mensagem = {};
    // Cuts the code to the field's size. With a field of 10, a code of 12 characters is compared
    // by its first 10.
    codigo = codigo.substr(0, sizeof REG_CF_MENSAGEM::szCodigoMensagem);
    return Mensagens(*this).Percorre([&](uint32_t posicao, const REG_CF_MENSAGEM& reg) {
        if (reg.ucExcluido == 0 && IgualSemCaixa(VeCampo(reg.szCodigoMensagem), codigo))
            RegToPs(posicao, reg, mensagem);
    });
}

HRESULT CServidorConexaoTalvo::LeMensagem(uint32_t ponteiro, _REG_CF_MENSAGEMPS* mensagem) {
    return Mensagens(*this).Le(ponteiro, mensagem);
}

HRESULT CServidorConexaoTalvo::BuscaMensagem(_REG_CF_LISTA_MENSAGEMPS* lista) {
    return Mensagens(*this).Busca(lista, [](uint32_t, const REG_CF_MENSAGEM& reg) { return reg.ucExcluido == 0; });
}

HRESULT CServidorConexaoTalvo::LeConfiguracoes(_REG_CF_CONFIGURACOESPS* configuracoes) {
    *configuracoes = {};
    REG_CF_CONFIGURACOES reg;
    CF_RETORNA_SE_FALHA(Consulta<&CCFArqBufferConfiguracoes::configuracoes>(*this).LeReg(0, reg));
    RegToPs(reg, configuracoes);
    return S_OK;
}
