// The session with the ERP, and the questions about registers that only the ERP can answer.

#include "base/Trace.h"
#include "data/access/CFAcesso.h"
#include "data/access/CFOperacao.h"
#include "data/access/MsgAcessoTalvo.h"
#include "data/services/talvo/IZQCF_ConexaoTalvo.h"

using S = CServidorConexaoTalvo;

// The first call that a program makes, so its trace tells how far a start-up got.
HRESULT CCFAcesso::GetListaEmpresas(CCFArray<CCFDadosBaseDados>* lista) {
    CCFOperacao operacao = OperacaoNoProcesso();
    if (operacao.SoRemota(Msg::GetListaEmpresasSoNoServidor).Recusada())
        return S_OK;
    if (!operacao.Presentes<S>(lista))
        return E_INVALIDARG;
    GravaTrace("Início GetListaEmpresas");
    GravaTrace("Chamada GetIConexaoTalvo GetListaEmpresas");
    if (const HRESULT hr = operacao.Alcanca<S>(); Failed(hr)) {
        GravaTrace("Retorno erro GetIConexaoTalvo GetListaEmpresas");
        return hr;
    }

    GravaTrace("Chamada BuscaListaBaseDados GetListaEmpresas");
    CCFArray<CCFDadosBaseDados> empresas;
    CCFDono<_REG_CF_RETORNO_ERROPS> erro;
    const HRESULT hr = operacao.Chama<&S::BuscaListaBaseDados>(&empresas, &erro);
    GravaTrace("Retorno BuscaListaBaseDados GetListaEmpresas: %d", hr);
    if (Failed(hr)) {
        GravaTrace("Retorno erro BuscaListaBaseDados GetListaEmpresas");
    } else {
        GravaTrace("Quantidade empresas GetListaEmpresas: %d", empresas.GetSize());
        if (!empresas.IsEmpty())
            *lista = std::move(empresas);
        GravaTrace("Retorno sucesso GetListaEmpresas");
    }
    return operacao.ComErroDoServico(hr, erro);
}

HRESULT CCFAcesso::FazLogin(const CCFDadosInicializa& inicializa, CCFDadosUsuario* dados) {
    CCFOperacao operacao = Operacao().SoRemota(Msg::FazLoginSoNoServidor).SemInicializa();
    if (!operacao.Presentes<S>(dados))
        return E_INVALIDARG;
    _REG_CF_USUARIOPS login{};
    if (!operacao.Recusada()) {
        GravaCampo(login.szApelido, dados->GetApelido());
        GravaCampo(login.szSenha, dados->GetSenha());
    }
    CCFDono<_REG_CF_RETORNO_ERROPS> erro;
    const HRESULT hr = operacao.Chama<&S::FazLogin>(inicializa, login, Saida(dados, ModoSaida::SemLimpar), &erro);
    return operacao.ComErroDoServico(hr, erro);
}

HRESULT CCFAcesso::GetRazaoSocial(const CCFDadosInicializacaoIn* entrada, CCFDadosInicializacaoOut* dados) {
    if (!m_conexaoLocal)
        return Operacao().Chama<&S::RazaoSocial>(entrada, Saida(dados, ModoSaida::SemLimpar));
    if (!Operacao().Presentes<S>(entrada, dados))
        return E_INVALIDARG;

    // A terminal must open without the ERP, so it answers from its replica.
    CCFDadosEmpresa empresa;
    CF_RETORNA_SE_FALHA(LeEmpresa(&empresa));
    CCFDadosUsuario usuario;
    CF_RETORNA_SE_FALHA(LeUsuario(entrada->GetPonteiroUsuario(), &usuario));
    dados->SetTiposSistemas({});  // the company's record, as it is read, carries none of these
    dados->SetRazaoSocial(empresa.GetRazaoSocial());
    dados->SetVersaoAtual(empresa.GetVersaoTalvo());
    dados->SetNomeUsuario(usuario.GetApelido());
    dados->SetSupervisor(usuario.GetUsuarioSupervisor());
    dados->SetTestarEnter(1);
    return S_OK;
}

HRESULT CCFAcesso::EncerraSessao() {
    return Operacao().SoRemota(Msg::EncerraSessaoSoNoServidor).Chama<&S::EncerraSessao>();
}

HRESULT CCFAcesso::ExisteNumeroCaixaECF(const CCFDadosEmissorECF& entrada, uint32_t* ponteiro) {
    return Operacao()
        .SoRemota(Msg::ExisteNumeroCaixaECFSoNoServidor)
        .Chama<&S::ExisteNumeroCaixaECF>(entrada, ponteiro);
}

HRESULT CCFAcesso::GetLogoFilial(uint32_t filial, CCFArray<uint8_t>* bytes) {
    return Operacao().SoRemota(Msg::GetLogoFilialSoNoServidor).Chama<&S::GetLogoFilial>(filial, bytes);
}

HRESULT CCFAcesso::GetCertificadoFilial(uint32_t filial, CCFDadosCertificado* dados) {
    return Operacao().SoRemota(Msg::GetCertificadoFilialSoNoServidor).Chama<&S::GetCertificadoFilial>(filial, dados);
}

HRESULT CCFAcesso::GetFornecedor(uint32_t ponteiroTalvo, CCFDadosCliente* dados) {
    return Operacao().SoRemota(Msg::GetFornecedorSoNoServidor).Chama<&S::GetFornecedor>(ponteiroTalvo, dados);
}
