/*
 * Signs an XML file by filling a fixed-size request with paths, element, certificate and password,
 * and handing it to a function looked up in a library loaded at initialization. The branch's
 * certificate is fetched at the first signing and kept until the branch is set again. Failures end
 * up in the connection's last error as well as in the result.
 */
#include "xml/CFControleAssinaturaXML.h"

#include "base/settings/Paths.h"
#include "data/access/CFBufferDados.h"
#include "erp/link/MsgLigacaoERP.h"
#include "xml/BibliotecasExternas.h"
#include "xml/MsgXML.h"

HRESULT CCFControleAssinaturaXML::OnInicializa() {
    m_biblioteca = CarregaDLLSistema("PXSELO.dll", TipoSistema::ZQECF);
    return S_OK;
}

HRESULT CCFControleAssinaturaXML::OnFinaliza() {
    m_biblioteca = {};
    return CCFBaseParaRotinas::OnFinaliza();
}

void CCFControleAssinaturaXML::SetPonteiroFilial(uint32_t filial) {
    m_filial = filial;
    // Setting the same branch again also drops the certificate, which makes this the way to pick
    // up a renewed one.
    m_certificado.Limpar();
}

HRESULT CCFControleAssinaturaXML::BuscaDadosCertificado() {
    // The held certificate is reused while it belongs to the current branch, so signing many files
    // reads it once.
    if (m_certificado.GetPonteiroFilial() == m_filial)
        return S_OK;
    const HRESULT hr = GetConexoes()->GetCertificadoFilial(m_filial, &m_certificado);
    // A replica has no certificates, and its refusal reads as success.
    return GetConexoes()->FoiRecusada() ? E_ACCESSDENIED : hr;
}

CCFDadosErro* CCFControleAssinaturaXML::GetDadosErro() {
    return GetConexoes()->GetUltimoErro();
}

HRESULT CCFControleAssinaturaXML::Falhou(HRESULT hr, NumeroMensagem mensagem) {
    GetDadosErro()->SetErro(hr, 0);
    GetDadosErro()->SetCodigoErro(mensagem);
    return hr;
}

HRESULT CCFControleAssinaturaXML::AssinarXML(std::string_view origem, std::string_view destino,
                                             std::string_view elemento) {
    GetDadosErro()->Limpar();
    const auto assinar = m_biblioteca.Find<FuncaoAssinarXML>("PXSELO_AssinarXML");
    if (assinar == nullptr)
        return Falhou(Falha(Msg::ERPSemFuncao), Msg::AssinadorAusente);
    if (const HRESULT hr = BuscaDadosCertificado(); Failed(hr))
        return Falhou(hr, Msg::CertificadoNaoLido);

    // Zeroed so that without certificate bytes the library gets a length of 0, a null pointer and
    // an empty password; the call is made all the same.
    REG_PXSELO_PEDIDO pedido{};
    // A path that was cut would name another file.
    if (std::max(origem.size(), destino.size()) >= sizeof pedido.szOrigem)
        return Falhou(platform::ToResult(platform::SystemError::NameTooLong));
    GravaCampo(pedido.szOrigem, origem);
    GravaCampo(pedido.szDestino, destino);
    GravaCampo(pedido.szElemento, elemento);
    if (const CCFArray<char>& bytes = m_certificado.GetRefListaByteCertificado(); !bytes.IsEmpty()) {
        pedido.ulTamanhoCertificado = static_cast<uint32_t>(bytes.size());
        // Borrowed, not copied: m_certificado must stay unchanged until the call returns.
        pedido.pCertificado = bytes.GetData();
        GravaCampo(pedido.szSenha, m_certificado.GetSenha());
    }

    REG_PXSELO_RETORNO retorno{};
    // Failure can come back in two ways: as the call's own result, or as success with ucFalhou set
    // and a text in the reply.
    if (const HRESULT hr = assinar(pedido, &retorno); Failed(hr))
        return Falhou(hr);
    if (retorno.ucFalhou == 0)
        return S_OK;
    GetDadosErro()->SetMensagemErro(VeCampo(retorno.szMensagem));
    // A flagged failure whose own code is not negative becomes E_FAIL, so that the caller cannot
    // take it for success.
    return Falhou(Failed(retorno.hr) ? retorno.hr : E_FAIL);
}
