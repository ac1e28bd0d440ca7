// The integration service, which only the host has.

#include "base/settings/Paths.h"
#include "base/text/Texto.h"
#include "data/access/CFAcesso.h"
#include "data/access/CFOperacao.h"
#include "data/access/CFTrocaArquivos.h"
#include "data/access/MsgAcessoIntegracao.h"
#include "data/files/CFGeradorMD5.h"
#include "data/services/integracao/IZQCF_Integracao.h"

using S = CServidorIntegracao;
using Erros = CCFDono<_REG_CF_LISTA_INTEGRACAO_ERROPS>;

namespace {

// The reason for a refusal is in the answer.
constexpr uint8_t kRespostaDoFisco = ModoSaida::SemLimpar | ModoSaida::NaFalha;

// Has the host make a tax file, and copies it to this machine's electronic files.
template <auto Funcao, class P>
HRESULT GeraETraz(CCFAcesso& acesso, const CCFAcessoBase* conexao, CCFOperacao operacao, const P* parametros,
                  std::string* pathLocal, bool assinar) {
    // Checked before the call, so that the host does not make a file whose path could not be
    // returned. The function writes *pathLocal only at the end, after the copy and any signature
    // have succeeded.
    if (!operacao.Presentes<S>(pathLocal))
        return E_INVALIDARG;
    CCFDono<_REG_CF_TEXTOPS> gerado;
    CCFDono<_REG_CF_RETORNO_ERROPS> erro;
    const HRESULT hr = operacao.ComErroDoServico(operacao.Chama<Funcao>(parametros, &gerado, &erro), erro,
                                                 /*servidorDoRegistro=*/true);
    // Another success code, such as S_FALSE, also stops here and goes back unchanged. A refused
    // operation has to be tested apart, because it carries S_OK without having made a file.
    if (hr != S_OK || operacao.Recusada())
        return hr;

    // Only the last part of the host's path is kept, since its folders mean nothing on this
    // machine: a path ending in "x.txt" gives "x.txt", which is then placed under this company's
    // folder.
    const std::string nome = ExtraiNomeArquivo(LeTexto(gerado, &_REG_CF_TEXTOPS::pListaBytes));
    const std::string destino = PathDentroDe(GetPathArquivosEletronicos(conexao->GetEmpresa()), nome);
    const auto traz = [&] {
        // destino is already built, but nothing is fetched or written until the name passes. The
        // test sits inside the lambda so that a bad name is reported the same way as a failed
        // copy.
        if (nome.empty() || !EhParteDeNomeSegura(nome) || destino.empty())
            return E_FAIL;
        std::vector<uint8_t> bytes;
        CF_RETORNA_SE_FALHA(acesso.BuscaArquivoServidor(CFFileTransfer_SpecFolders_Dados,
                                                        ConcatenaPath("Arquivos-Eletronicos", nome), &bytes, 0));
        // The write comes before the signature, which works on the file at destino. In the return
        // below, || binds tighter than ?:, so assinar false gives S_OK without calling
        // AssinaArquivoEAD.
        CF_RETORNA_SE_FALHA(CCFTrocaArquivos::SafeArrayToFile(bytes, destino, true));
        return !assinar || CCFGeradorMD5::AssinaArquivoEAD(destino) ? S_OK : E_FAIL;
    };
    if (const HRESULT hrCopia = traz(); Failed(hrCopia)) {
        // The copy is a step of this operation, whose failure is not shown as a transfer's.
        acesso.GetUltimoErro()->SetTipoErro(TipoErro::Aviso);
        // The failure is recorded under the integration service, so the caller sees one failed
        // operation whether the host or the copy stopped it.
        return operacao.Falhou(hrCopia, CodigoServidor::Integracao);
    }
    *pathLocal = destino;
    return S_OK;
}

}  // namespace

HRESULT CCFAcesso::LeRegistroIntegracao(uint64_t chave, CCFDadosIntegracaoTalvo* dados) {
    return Operacao().SoRemota(Msg::LeRegistroIntegracaoSoNoServidor).Chama<&S::LeRegistroIntegracao>(chave, dados);
}

HRESULT CCFAcesso::GeraIntegracaoCupomFiscal(const _REG_CF_INTEGRACAO_CUPOM_FISCALPS* registro, Erros* erros) {
    return Operacao().SoRemota(Msg::IntegraCupomSoNoServidor).Chama<&S::GeraIntegracaoCupomFiscal>(registro, erros);
}

HRESULT CCFAcesso::GeraIntegracaoMapaResumo(const _REG_CF_INTEGRACAO_MAPA_RESUMOPS* registro, Erros* erros) {
    return Operacao().SoRemota(Msg::IntegraMapaResumoSoNoServidor).Chama<&S::GeraIntegracaoMapaResumo>(registro, erros);
}

HRESULT CCFAcesso::GeraIntegracaoPVDAV(uint64_t chave, Erros* erros) {
    return Operacao().SoRemota(Msg::IntegraPVDAVSoNoServidor).Chama<&S::GeraIntegracaoPVDAV>(chave, erros);
}

HRESULT CCFAcesso::GeraIntegracaoMultipla(const _REG_CF_FILTRO_INTEGRACAO_MULTIPLAPS& filtro, Erros* erros) {
    return Operacao().SoRemota(Msg::IntegracaoMultiplaSoNoServidor).Chama<&S::GeraIntegracaoMultipla>(filtro, erros);
}

HRESULT CCFAcesso::GeraNotaFiscal(uint64_t chave) {
    // Takes no list of errors, unlike the GeraIntegracao methods above, so the caller has to act
    // on the HRESULT.
    return Operacao().SoRemota(Msg::GeraNotaFiscalSoNoServidor).Chama<&S::GeraNotaFiscal>(chave);
}

HRESULT CCFAcesso::GeraNFCe(uint64_t chave) {
    // The predicate narrows success to S_OK alone: S_FALSE, which the usual success test accepts,
    // does not satisfy it.
    return Operacao()
        .SoRemota(Msg::GeraNFCeSoNoServidor)
        .ComSucesso([](HRESULT hr) { return hr == S_OK; })
        .Chama<&S::GeraNFCe>(chave);
}

HRESULT CCFAcesso::GerarArquivoConvenio5795(const _REG_CF_PARAMETROS_CONVENIO_5795PS* parametros,
                                            std::string* nomeArquivo, bool assinar) {
    // GeraETraz is a free function, so it is lent the connection, from which it takes the company
    // for the local folder; m_acesso keeps ownership. SoRemota is applied before, and GeraETraz
    // sees a refusal through Recusada().
    return GeraETraz<&S::GerarArquivoConvenio5795>(
        *this, m_acesso.get(), Operacao().SoRemota(Msg::Convenio5795SoNoServidor), parametros, nomeArquivo, assinar);
}

HRESULT CCFAcesso::GerarArquivoCotepe0908(const _REG_CF_PARAMETROS_COTEPE_0908PS* parametros, std::string* nomeArquivo,
                                          bool assinar) {
    // Follows the same path as the file above; only the service method, the parameter type and the
    // refusal message differ.
    return GeraETraz<&S::GerarArquivoCotepe0908>(
        *this, m_acesso.get(), Operacao().SoRemota(Msg::Cotepe0908SoNoServidor), parametros, nomeArquivo, assinar);
}

HRESULT CCFAcesso::GerarArquivoXMLReducaoZ(uint64_t chave) {
    // Unlike the two files above, nothing is copied to this machine and no path is returned.
    return Operacao().SoRemota(Msg::GerarXMLReducaoZSoNoServidor).Chama<&S::GerarArquivoXMLReducaoZ>(chave);
}

HRESULT CCFAcesso::GerarArquivoXMLEstoque(uint32_t filial, uint32_t mesAno) {
    return Operacao().SoRemota(Msg::GerarXMLEstoqueSoNoServidor).Chama<&S::GerarArquivoXMLEstoque>(filial, mesAno);
}

HRESULT CCFAcesso::AssinarArquivosXMLReducaoZ() {
    // No argument narrows the work, so which files get signed is decided by the service.
    return Operacao().SoRemota(Msg::AssinarXMLReducaoZSoNoServidor).Chama<&S::AssinarArquivosXMLReducaoZ>();
}

HRESULT CCFAcesso::EnviarArquivosXMLReducaoZ(std::string_view numeroSerial, uint32_t crzFinal,
                                             CCFDadosRetornoFisco* dados) {
    // With this output mode dados is meant to be read on a failure too, when it holds the reason,
    // so a caller should not drop it on seeing a failed HRESULT.
    return Operacao()
        .SoRemota(Msg::EnviarXMLReducaoZSoNoServidor)
        .Chama<&S::EnviarArquivosXMLReducaoZ>(numeroSerial, crzFinal, Saida(dados, kRespostaDoFisco));
}

HRESULT CCFAcesso::EnviarArquivosXMLEstoque(uint32_t filial, uint32_t dataFinal, CCFDadosRetornoFisco* dados) {
    // Uses the same mode as the Redução Z sending, so both answers can be handled alike.
    return Operacao()
        .SoRemota(Msg::EnviarXMLEstoqueSoNoServidor)
        .Chama<&S::EnviarArquivosXMLEstoque>(filial, dataFinal, Saida(dados, kRespostaDoFisco));
}
