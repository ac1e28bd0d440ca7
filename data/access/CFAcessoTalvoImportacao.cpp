#include "data/access/CFAcesso.h"
#include "data/access/CFOperacao.h"
#include "data/access/MsgAcessoTalvo.h"
#include "data/records/mestre/FlagCadastro.h"
#include "data/services/talvo/IZQCF_ConexaoTalvo.h"

using S = CServidorConexaoTalvo;

HRESULT CCFAcesso::AtualizarBaseDados(uint32_t cadastros) {
    // No screen offers these two, so they come with whatever is chosen.
    if (cadastros != 0)
        cadastros |= FlagCadastro::Empresa | FlagCadastro::Configuracoes;
    CCFDono<_REG_CF_RETORNO_ERROPS> erro;
    CCFOperacao operacao = Operacao().SoRemota(Msg::AtualizarBaseDadosSoNoServidor);
    const HRESULT hr = operacao.Chama<&S::AtualizaDados>(&erro, cadastros);
    return operacao.ComErroDoServico(hr, erro);
}

HRESULT CCFAcesso::GravaInformacoesECF(CCFDadosEmissorECF* dados) {
    return Operacao().SoRemota(Msg::GravaInformacoesECFSoNoServidor).Chama<&S::GravaInformacoesECF>(dados);
}
