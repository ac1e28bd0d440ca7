// The session, and the questions about registers that only the ERP can answer.

#include "base/Trace.h"
#include "data/access/MsgAcesso.h"
#include "data/services/talvo/Consulta.h"
#include "data/services/talvo/ServidorConexaoTalvo.h"
#include "erp/link/CFAtualizaDadosTalvo.h"
#include "erp/records/CFDFDadosCertificado.h"
#include "erp/records/CFDFDadosEmissorECF.h"

namespace {

constexpr std::string_view kSeparadorTrace = "---------";

HRESULT ComTrace(HRESULT hr) {
    GravaTrace("Retorno: %d", hr);
    return hr;
}

HRESULT InicializaComTrace(CCFAtualizaDadosTalvo& erp, std::string_view empresa, uint32_t usuario, int32_t sessao) {
    GravaTrace("Inicializa acesso Talvo");
    return ComTrace(erp.Inicializa(empresa, usuario, sessao));
}

void DadosToPs(const CCFDFDadosCertificado& dados, _REG_CF_CERTIFICADOPS* ps) {
    GravaCampo(ps->szNomeArquivo, dados.GetNomeArquivo());
    GravaCampo(ps->szSenha, dados.GetSenha());
    ps->ucDiasAlertaVencimentoCertificado = dados.GetDiasAlertaVencimentoCertificado();
    CopiarListaPara(*ps, &_REG_CF_CERTIFICADOPS::pDadosCertificado, dados.GetRefListaByteCertificado());
}

}  // namespace

HRESULT CServidorConexaoTalvo::BuscaListaBaseDados(_REG_CF_LISTA_BASE_DADOSPS* lista, _REG_CF_RETORNO_ERROPS* erro) {
    *lista = {};
    *erro = {};
    GravaTrace(kSeparadorTrace);
    GravaTrace("Início busca empresas");
    CCFAtualizaDadosTalvo erp;
    CF_RETORNA_SE_FALHA(InicializaComTrace(erp, GetEmpresa(), GetUsuario(), GetNumeroSessao()));

    GravaTrace("Busca empresas Talvo");
    CCFDadosErro motivo;
    const HRESULT hr = ComTrace(erp.BuscaListaBaseDados(lista, &motivo));
    motivo.CopiarPara(erro);
    GravaTrace("Quantidade de empresas: %d", lista->ulQuantidade);
    GravaTrace("Fim busca empresas");
    GravaTrace(kSeparadorTrace);
    return hr;
}

HRESULT CServidorConexaoTalvo::FazLogin(const _REG_CF_INICIALIZAPS& sessao, const _REG_CF_USUARIOPS& login,
                                        _REG_CF_USUARIOPS* usuario, _REG_CF_RETORNO_ERROPS* erro) {
    *usuario = {};
    GravaTrace(kSeparadorTrace);
    GravaTrace("Início login");
    CCFAtualizaDadosTalvo erp;
    CF_RETORNA_SE_FALHA(InicializaComTrace(erp, VeCampo(sessao.szEmpresa), sessao.lUsuario, sessao.lNumeroSessao));

    GravaTrace("Faz login Talvo");
    REG_CF_USUARIO reg;
    CCFDadosErro motivo;
    const HRESULT hr = ComTrace(erp.FazLogin(VeCampo(login.szApelido), VeCampo(login.szSenha), &reg, &motivo));
    motivo.CopiarPara(erro);
    CF_RETORNA_SE_FALHA(hr);
    RegToPs(reg.ulPonteiroTalvoUsuario, reg, usuario);
    GravaTrace("Fim login");
    GravaTrace(kSeparadorTrace);
    return S_OK;
}

HRESULT CServidorConexaoTalvo::RazaoSocial(const _REG_CF_INICIALIZACAO_INPS& pedido,
                                           _REG_CF_INICIALIZACAO_OUTPS* resposta) {
    *resposta = {};
    CCFAtualizaDadosTalvo erp;
    CF_RETORNA_SE_FALHA(erp.Inicializa(GetDadosInicializa()));
    return erp.RazaoSocial(pedido, resposta);
}

HRESULT CServidorConexaoTalvo::EncerraSessao() {
    CCFAtualizaDadosTalvo erp;
    CF_RETORNA_SE_FALHA(erp.Inicializa(GetDadosInicializa()));
    return erp.EncerraSessao();
}

HRESULT CServidorConexaoTalvo::ExisteNumeroCaixaECF(const _REG_CF_EMISSOR_ECFPS& emissor, uint32_t* existe) {
    CCFDFDadosEmissorECF ecf;
    ecf.SetPonteiroECF(emissor.ulPonteiroTalvoECF);
    ecf.SetNroCaixa(emissor.usNroCaixa);
    CConexaoTalvo erp;
    CCFDadosErro erro;
    return erp.Inicializa(GetDadosInicializa(), &erro) && erp.ExisteNumeroCaixaECF(&ecf, existe, &erro) ? S_OK
                                                                                                        : erro.GetHr();
}

HRESULT CServidorConexaoTalvo::GetLogoFilial(uint32_t ponteiroFilial, _REG_CF_LISTA_BYTESPS* logo) {
    *logo = {};
    _REG_CF_FILIALPS filial;
    CF_RETORNA_SE_FALHA(LeFilial(ponteiroFilial, &filial));
    CCFAtualizaDadosTalvo erp;
    CF_RETORNA_SE_FALHA(erp.Inicializa(GetDadosInicializa()));
    return erp.GetLogoFilial(filial.ulPonteiroTalvoFilial, logo);
}

HRESULT CServidorConexaoTalvo::GetCertificadoFilial(uint32_t ponteiroFilial, _REG_CF_CERTIFICADOPS* certificado) {
    *certificado = {};
    _REG_CF_FILIALPS filial;
    CF_RETORNA_SE_FALHA(LeFilial(ponteiroFilial, &filial));
    if (filial.ulPonteiroTalvoFilial == 0)
        return S_OK;
    CConexaoTalvo erp;
    CCFDadosErro erro;
    CCFDFDadosCertificado dados;
    if (!erp.Inicializa(GetDadosInicializa(), &erro) ||
        !erp.GetCertificadoFilial(filial.ulPonteiroTalvoFilial, &dados, &erro))
        return erro.GetHr();
    DadosToPs(dados, certificado);
    certificado->ulPonteiroFilial = ponteiroFilial;
    return S_OK;
}

HRESULT CServidorConexaoTalvo::GetFornecedor(uint32_t ponteiroTalvo, _REG_CF_CLIENTEPS* fornecedor) {
    *fornecedor = {};
    if (GetBaseLocal())
        return Falha(Msg::ProibidoNaBaseLocal);
    CCFAtualizaDadosTalvo erp;
    CF_RETORNA_SE_FALHA(erp.Inicializa(GetDadosInicializa()));
    REG_CF_CLIENTE reg;
    CF_RETORNA_SE_FALHA(erp.GetFornecedor(ponteiroTalvo, &reg));
    RegToPs(0, reg, fornecedor);
    return S_OK;
}
