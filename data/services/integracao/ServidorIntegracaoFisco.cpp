// The Z-reduction and stock files of the tax office: made, signed and sent in order.

#include "base/Trace.h"
#include "base/settings/Paths.h"
#include "base/text/Campos.h"
#include "base/text/Mensagens.h"
#include "base/text/Texto.h"
#include "data/access/CFBufferDados.h"
#include "data/files/MsgArquivos.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/records/estoque/CFDadosCtrlEstoque.h"
#include "data/records/maparesumo/ConsultaMapaResumo.h"
#include "data/records/mestre/CFDadosCredenciamentoPAF.h"
#include "data/services/integracao/MsgIntegracao.h"
#include "data/services/integracao/ServidorIntegracao.h"
#include "platform/FileSystem.h"
#include "xml/CFGeradorXMLEstoqueFisco.h"
#include "xml/CFGeradorXMLReciboFisco.h"
#include "xml/CFGeradorXMLReducaoZFisco.h"
#include "xml/ConexaoWebService.h"

namespace {

using GeradorReducao = CCFGeradorXMLReducaoZFisco;
using Bytes = std::vector<uint8_t>;

// The result of a generator's step that gave false: its failure, else the message of a refusal, which answers S_OK.
HRESULT UltimaFalha(CCFAcesso& acesso) {
    const CCFDadosErro& erro = *acesso.GetUltimoErro();
    if (Failed(erro.GetHr()))
        return erro.GetHr();
    return erro.GetCodigoErro() != 0 ? Falha(static_cast<NumeroMensagem>(erro.GetCodigoErro())) : E_FAIL;
}

std::vector<std::string> ListaArquivos(const GeradorReducao& gerador, GeradorReducao::SituacaoXML situacao) {
    const std::string pasta = gerador.GetDiretorioSituacao(situacao);
    return pasta.empty() ? std::vector<std::string>() : platform::ListFiles(pasta, "*.xml");
}

// The daily summary of one reduction of the printer, or of its first when `crz` is 0; none when the server has none.
HRESULT LeMapaDoECF(CCFAcesso& dados, const CCFDadosEmissorECF& emissor, uint32_t crz, uint16_t leitura,
                    CCFArray<CCFDadosMapaResumo>* mapas) {
    CCFDono<_REG_CF_LISTA_CHAVE_COMPOSTAPS> chaves;
    CF_RETORNA_SE_FALHA(dados.BuscaPonteirosMapaResumo(
        FiltroTodosMapasECF(emissor.GetPonteiroFilial(), emissor.GetPonteiroECF(), crz), &chaves));
    if (chaves.ulQuantidade == 0)
        return S_OK;
    return dados.LePonteirosMapaResumo({&chaves.pLista[0], 1}, mapas, leitura);
}

// One run of documents to one address.
struct Remessa {
    // Sends a signed document and keeps the reply at `pathRecibo`, for the caller to judge.
    HRESULT Envia(const Bytes& documento, const std::string& pathRecibo) {
        resposta.Limpar();
        Bytes recibo;
        CF_RETORNA_SE_FALHA(servico.EnviarArquivo(endereco, documento, &recibo));
        // Without a reply, the receipt on file is that of an earlier attempt.
        return !recibo.empty() && CCFGeradorXMLReciboFisco::GravaBytesArquivo(recibo, pathRecibo) ? S_OK : E_FAIL;
    }

    // A reduction that could not go for a reason of this side, told in the answer as the tax office's would be.
    template <class... Valores>
    HRESULT Recusa(HRESULT hr, NumeroMensagem mensagem, const Valores&... valores) {
        resposta.Limpar();
        resposta.SetMensagem(PreencheMensagem(LeTextoMensagem(mensagem), valores...));
        return hr;
    }

    HRESULT Conclui(HRESULT hr, _REG_CF_RETORNO_FISCOPS* retorno) const {
        resposta.CopiarPara(retorno);
        // The record's count is that of the text and two zeros.
        if (const std::string mensagem = resposta.GetMensagem(); !mensagem.empty())
            std::ranges::copy(
                mensagem, AlocaLista(*retorno, &_REG_CF_RETORNO_FISCOPS::pBytesMensagem, mensagem.size() + 2).begin());
        return hr;
    }

    std::string endereco;
    CConexaoWebService servico;
    CCFGeradorXMLReciboFisco recibos;
    CCFDadosRetornoFisco resposta;
};

// A reduction goes from its signed file. One without it is signed from the file that the server or the till
// generated, else built from the printer's daily summary of that CRZ, which holds what the printer counted.
HRESULT PreparaReducao(Remessa& remessa, GeradorReducao& gerador, const CCFDadosEmissorECF& emissor, uint32_t crz) {
    const std::string serie = emissor.GetNumeroSerial();
    if (gerador.ValidaArquivoParaEnvio(serie, crz))
        return S_OK;
    const std::string numero = FormataInteiroCampo(crz, 4, true);
    const auto naoGerado = [&] {
        const HRESULT hr = UltimaFalha(*gerador.GetConexoes());
        return remessa.Recusa(hr, Msg::ReducaoZNaoGeradaParaEnvio, numero, serie, TextoDaFalha(hr));
    };
    if (const std::optional<bool> assinado = gerador.AssinaArquivoGerado(emissor.GetPonteiroFilial(), serie, crz))
        return *assinado ? S_OK : naoGerado();
    CCFArray<CCFDadosMapaResumo> mapas;
    CF_RETORNA_SE_FALHA(LeMapaDoECF(*gerador.GetConexoes(), emissor, crz, LeituraMapaResumo::Completa, &mapas));
    if (mapas.IsEmpty())
        return remessa.Recusa(Falha(Msg::ArquivoNaoEncontrado), Msg::ReducaoZSemMapaResumo, numero, serie);
    if (!gerador.SetDadosMapaResumo(mapas[0]) || !gerador.GeraArquivoReducaoZ() || !gerador.AssinaArquivo())
        return naoGerado();
    return S_OK;
}

HRESULT EnviaReducao(Remessa& remessa, GeradorReducao& gerador, const CCFDadosEmissorECF& emissor, uint32_t crz) {
    CF_RETORNA_SE_FALHA(PreparaReducao(remessa, gerador, emissor, crz));
    const std::string serie = emissor.GetNumeroSerial();
    Bytes documento;
    if (!gerador.LeBytesArquivo(serie, crz, &documento))
        return Falha(Msg::ErroDeArquivo);
    CF_RETORNA_SE_FALHA(remessa.Envia(documento, remessa.recibos.GetPathArquivoReducaoZ(serie, crz)));
    if (!remessa.recibos.ValidaReciboReducaoZ(serie, crz, &remessa.resposta))
        return E_FAIL;
    // The progress first: a file that was moved without it would stop every later run as missing.
    CF_RETORNA_SE_FALHA(gerador.GetConexoes()->AtualizaCRZEnvioFisco(serie, crz, false));
    gerador.SetArquivoEnviado(serie, crz);
    return S_OK;
}

HRESULT EnviaEstoque(Remessa& remessa, CCFGeradorXMLEstoqueFisco& gerador, const CCFDadosFilial& filial,
                     CCFDataEx mes) {
    const std::string codigo = filial.GetCodigo();
    if (!gerador.ValidaArquivoParaEnvio(codigo, mes))
        return Falha(Msg::ArquivoNaoEncontrado);
    Bytes documento;
    if (!gerador.LeBytesArquivo(codigo, mes, &documento))
        return Falha(Msg::ErroDeArquivo);
    CF_RETORNA_SE_FALHA(remessa.Envia(documento, remessa.recibos.GetPathArquivoEstoque(codigo, mes)));
    if (!remessa.recibos.ValidaReciboEstoque(codigo, mes, &remessa.resposta))
        return E_FAIL;
    CF_RETORNA_SE_FALHA(
        gerador.GetConexoes()->AtualizaMesAnoEstoqueEnvioFisco(filial.GetPonteiroFilial(), mes.GetData(), false));
    gerador.SetArquivoEnviado(codigo, mes);
    return S_OK;
}

// Day 1 of the month that many months away.
CCFDataEx MesVizinho(uint32_t data, int32_t meses) {
    CCFDataEx mes(data);
    mes.SomaMeses(meses);
    return mes;
}

}  // namespace

HRESULT CServidorIntegracao::GerarArquivoXMLReducaoZ(uint64_t chaveMapaResumo) {
    GeradorReducao gerador;
    CF_RETORNA_SE_FALHA(Prepara(gerador));
    gerador.SetUsarDiretorioLocal(false);
    CCFArray<CCFDadosMapaResumo> mapas;
    CF_RETORNA_SE_FALHA(
        GetConexoes()->LePonteirosMapaResumo({&chaveMapaResumo, 1}, &mapas, LeituraMapaResumo::Completa));
    if (mapas.IsEmpty())
        return S_OK;
    // Building a file moves no progress: what goes is told by the last CRZ sent alone.
    if (!gerador.SetDadosMapaResumo(mapas[0]) || !gerador.GeraArquivoReducaoZ() || !gerador.AssinaArquivo())
        return UltimaFalha(*GetConexoes());
    return S_OK;
}

HRESULT CServidorIntegracao::GerarArquivoXMLEstoque(uint32_t filial, uint32_t mesAno) {
    if (mesAno == 0 || !CCFDataEx(mesAno).EhDataValida())
        return E_INVALIDARG;
    const CCFDataEx referencia = MesVizinho(mesAno, 0);
    CCFGeradorXMLEstoqueFisco gerador;
    CF_RETORNA_SE_FALHA(Prepara(gerador));
    CCFDadosFilial dados;
    CF_RETORNA_SE_FALHA(GetConexoes()->LeBufferFilial(filial, &dados));
    gerador.SetDadosFilial(dados);
    if (!gerador.GeraArquivoEstoque(referencia) || !gerador.AssinaArquivo(referencia))
        return UltimaFalha(*GetConexoes());

    CCFDadosCtrlEstoque controle;
    CF_RETORNA_SE_FALHA(GetConexoes()->LeCtrlEstoque(filial, &controle));
    if (controle.GetMesAnoEnvioEstoque() != 0)
        return S_OK;
    return GetConexoes()->AtualizaMesAnoEstoqueEnvioFisco(filial, MesVizinho(mesAno, -1).GetData(), false);
}

HRESULT CServidorIntegracao::AssinarArquivosXMLReducaoZ() {
    GeradorReducao gerador;
    CF_RETORNA_SE_FALHA(Prepara(gerador));
    gerador.SetUsarDiretorioLocal(false);
    HRESULT primeiraFalha = S_OK;
    for (const std::string& nome : ListaArquivos(gerador, GeradorReducao::SituacaoXML::Gerado)) {
        if (gerador.AssinaArquivo(nome))
            continue;
        const HRESULT hr = UltimaFalha(*GetConexoes());
        GravaTrace("Falha na assinatura do arquivo XML: %d", hr);
        if (Succeeded(primeiraFalha))
            primeiraFalha = hr;
    }
    return primeiraFalha;
}

HRESULT CServidorIntegracao::GetEnderecoFisco(uint32_t filial, std::string& endereco) {
    CCFDadosCredenciamentoPAF credenciamento;
    CF_RETORNA_SE_FALHA(GetConexoes()->LeCredenciamentoPAF(filial, &credenciamento));
    endereco = credenciamento.GetURLWebService();
    return endereco.empty() ? E_FAIL : S_OK;
}

HRESULT CServidorIntegracao::EnviarArquivosXMLReducaoZ(std::string_view numeroSerial, uint32_t crzFinal,
                                                       _REG_CF_RETORNO_FISCOPS* retorno) {
    // A run that stops before any answer gives none, whatever the record held.
    *retorno = {};
    if (numeroSerial.empty() || !EhParteDeNomeSegura(numeroSerial))
        return E_INVALIDARG;
    uint32_t enviado = 0;
    CF_RETORNA_SE_FALHA(GetConexoes()->LeCRZEnvioFisco(numeroSerial, &enviado));
    CCFDadosEmissorECF emissor;
    CF_RETORNA_SE_FALHA(GetConexoes()->LeEmissorECFFromSerial(numeroSerial, &emissor, LeituraCadastro::Cabecalho));
    Remessa remessa;
    CF_RETORNA_SE_FALHA(GetEnderecoFisco(emissor.GetPonteiroFilial(), remessa.endereco));
    GeradorReducao gerador;
    for (CCFBaseParaRotinas* rotina :
         std::initializer_list<CCFBaseParaRotinas*>{&remessa.servico, &remessa.recibos, &gerador})
        CF_RETORNA_SE_FALHA(Prepara(*rotina));
    gerador.SetUsarDiretorioLocal(false);

    // Nothing ever went: the printer's first reduction starts the sending, even one whose summary is missing.
    if (enviado == 0) {
        ReducoesDoECF reducoes;
        CF_RETORNA_SE_FALHA(LeReducoesDoECF(*GetConexoes(), emissor, &reducoes));
        enviado = reducoes.primeiro == 0 ? crzFinal - std::min(crzFinal, 1u) : reducoes.primeiro - 1;
    }
    HRESULT hr = S_OK;
    while (enviado < crzFinal && Succeeded(hr))
        hr = EnviaReducao(remessa, gerador, emissor, ++enviado);
    return remessa.Conclui(hr, retorno);
}

HRESULT CServidorIntegracao::EnviarArquivosXMLEstoque(uint32_t filial, uint32_t dataFinal,
                                                      _REG_CF_RETORNO_FISCOPS* retorno) {
    *retorno = {};
    CCFDadosCtrlEstoque controle;
    CF_RETORNA_SE_FALHA(GetConexoes()->LeCtrlEstoque(filial, &controle));
    CCFDadosFilial dados;
    CF_RETORNA_SE_FALHA(GetConexoes()->LeFilial(filial, &dados));
    Remessa remessa;
    CF_RETORNA_SE_FALHA(GetEnderecoFisco(filial, remessa.endereco));
    CCFGeradorXMLEstoqueFisco gerador;
    for (CCFBaseParaRotinas* rotina :
         std::initializer_list<CCFBaseParaRotinas*>{&remessa.servico, &remessa.recibos, &gerador})
        CF_RETORNA_SE_FALHA(Prepara(*rotina));
    // The first file that is made starts the progress.
    if (controle.GetMesAnoEnvioEstoque() == 0)
        return Falha(Msg::ArquivoNaoEncontrado);

    HRESULT hr = S_OK;
    for (CCFDataEx mes = MesVizinho(controle.GetMesAnoEnvioEstoque(), 1); mes.GetData() <= dataFinal && Succeeded(hr);
         mes.SomaMeses(1))
        hr = EnviaEstoque(remessa, gerador, dados, mes);
    return remessa.Conclui(hr, retorno);
}
