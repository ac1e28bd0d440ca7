// The Z-reduction and stock files of the tax office: made, signed and sent in order.

#include <algorithm>
#include <map>

#include "base/Trace.h"
#include "base/settings/Paths.h"
#include "base/text/CampoTexto.h"
#include "base/text/Campos.h"
#include "base/text/Mensagens.h"
#include "base/text/Texto.h"
#include "data/access/CFBufferDados.h"
#include "data/files/CFArqBase.h"
#include "data/files/MsgArquivos.h"
#include "data/records/RegistrosComuns.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/estoque/CFDadosCtrlEstoque.h"
#include "data/records/maparesumo/ConsultaMapaResumo.h"
#include "data/records/maparesumo/ContagemCRZ.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "data/records/mestre/CFDadosCredenciamentoPAF.h"
#include "data/services/integracao/MsgIntegracao.h"
#include "data/services/integracao/ServidorIntegracao.h"
#include "fiscal/paf/Leituras.h"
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

// The printer's daily summary of one reduction: of a CRZ that came round after 9999, the latest, which is the one to
// go. None when the server has none.
HRESULT LeMapaDoECF(CCFAcesso& dados, const CCFDadosEmissorECF& emissor, uint32_t crz, uint16_t leitura,
                    CCFArray<CCFDadosMapaResumo>* mapas) {
    CCFDono<_REG_CF_LISTA_CHAVE_COMPOSTAPS> chaves;
    CF_RETORNA_SE_FALHA(dados.BuscaPonteirosMapaResumo(
        FiltroTodosMapasECF(emissor.GetPonteiroFilial(), emissor.GetPonteiroECF(), crz), &chaves));
    if (chaves.ulQuantidade == 0)
        return S_OK;
    size_t ultimo = 0;
    if (chaves.ulQuantidade > 1) {
        CCFArray<CCFDadosMapaResumo> cabecalhos;
        CF_RETORNA_SE_FALHA(dados.LePonteirosMapaResumo(std::span(chaves.pLista, chaves.ulQuantidade), &cabecalhos,
                                                        LeituraMapaResumo::Cabecalho));
        if (cabecalhos.size() != chaves.ulQuantidade)
            return E_FAIL;
        for (size_t i = 1; i < cabecalhos.size(); ++i)
            if (cabecalhos[i].GetDataMovimentacao() >= cabecalhos[ultimo].GetDataMovimentacao())
                ultimo = i;
    }
    return dados.LePonteirosMapaResumo({&chaves.pLista[ultimo], 1}, mapas, leitura);
}

// The last day of the printer's summaries of reductions that it made before `crz`, of its round or an earlier one; 0
// when the server has none.
HRESULT DiaDasReducoesAnteriores(CCFAcesso& dados, const CCFDadosEmissorECF& emissor, uint32_t crz, uint32_t& dia) {
    dia = 0;
    CCFDono<_REG_CF_LISTA_CHAVE_COMPOSTAPS> chaves;
    CF_RETORNA_SE_FALHA(dados.BuscaPonteirosMapaResumo(
        FiltroTodosMapasECF(emissor.GetPonteiroFilial(), emissor.GetPonteiroECF()), &chaves));
    if (chaves.ulQuantidade == 0)
        return S_OK;
    CCFArray<CCFDadosMapaResumo> mapas;
    CF_RETORNA_SE_FALHA(dados.LePonteirosMapaResumo(std::span(chaves.pLista, chaves.ulQuantidade), &mapas,
                                                    LeituraMapaResumo::Cabecalho));
    for (const CCFDadosMapaResumo& mapa : mapas)
        if (CRZPosterior(crz, mapa.GetCRZ()))
            dia = std::max(dia, mapa.GetDataMovimentacao());
    return S_OK;
}

// The first reduction to go that breaks the chain of what its printer counted, and what disagrees.
struct QuebraDaCadeia {
    uint32_t crz = 0;  // 0: every one holds
    uint32_t dia = 0;
    NumeroMensagem mensagem = 0;
    std::string motivo;  // names the printer, the day and what disagrees
};

// Each reduction goes only once its day, and every day since the last reduction sent, hold against what the printer
// counted as the check and every tax file hold them: its coupons, its COO log and the chain of its daily summaries. A
// reduction of which neither a summary nor the log tells the day is judged with the one before it, and goes no
// further than its file does. The reductions to go are the `quantas` after `enviado`. A failure to read is the result,
// with no reduction judged.
HRESULT ProcuraQuebraDaCadeia(CCFBufferDados& dados, const CCFDadosEmissorECF& emissor, uint32_t enviado,
                              uint32_t quantas, QuebraDaCadeia& quebra) {
    quebra = {};
    CCFDono<_REG_CF_LISTA_CHAVE_COMPOSTAPS> chaves;
    CF_RETORNA_SE_FALHA(dados.BuscaPonteirosMapaResumo(
        FiltroTodosMapasECF(emissor.GetPonteiroFilial(), emissor.GetPonteiroECF()), &chaves));
    CCFArray<CCFDadosMapaResumo> mapas;
    if (chaves.ulQuantidade != 0)
        CF_RETORNA_SE_FALHA(dados.LePonteirosMapaResumo(std::span(chaves.pLista, chaves.ulQuantidade), &mapas,
                                                        LeituraMapaResumo::Cabecalho));
    // By day: of a CRZ that came round, the latest is the one to go.
    std::map<uint32_t, uint32_t> diaDoCRZ;
    for (const CCFDadosMapaResumo& mapa : mapas) {
        uint32_t& dia = diaDoCRZ[mapa.GetCRZ()];
        dia = std::max(dia, mapa.GetDataMovimentacao());
    }
    // The reductions to go, in the order that the printer made them, a new round's after the last of the one before.
    std::vector<uint32_t> aEnviar;
    for (uint32_t crz = enviado; aEnviar.size() < quantas;)
        aEnviar.push_back(crz = CRZSeguinte(crz));
    // One whose summary is missing lies on the day of the entry that the till logged once it was made.
    const auto semMapa = [&](uint32_t crz) { return std::ranges::find(aEnviar, crz) != aEnviar.end() && !diaDoCRZ.contains(crz); };
    if (std::ranges::any_of(aEnviar, semMapa)) {
        _REG_CF_FILTRO_LOG_COOPS filtro{.usTipoOperacao = TipoOperacao::InformacaoMapaResumo, .cOrdemGravacao = 1};
        GravaCampo(filtro.szNumeroSerial, emissor.GetNumeroSerial());
        CCFArray<CCFDadosControleEmissorECF> log;
        CF_RETORNA_SE_FALHA(dados.BuscaLogCOO(filtro, &log));
        std::map<uint32_t, uint32_t> doLog;
        for (const CCFDadosControleEmissorECF& entrada : log)
            if (semMapa(entrada.GetNumeroCRZ()))
                doLog[entrada.GetNumeroCRZ()] = std::max(doLog[entrada.GetNumeroCRZ()], entrada.GetDataMovimentacao());
        diaDoCRZ.merge(doLog);
    }
    struct Pendente {
        uint32_t crz;
        uint32_t ate;  // the last day that it and those before it reach
    };
    std::vector<Pendente> pendentes;
    uint32_t ate = 0;
    for (const uint32_t crz : aEnviar) {
        if (const auto dia = diaDoCRZ.find(crz); dia != diaDoCRZ.end())
            ate = std::max(ate, dia->second);
        if (ate != 0)
            pendentes.push_back({crz, ate});
    }
    if (pendentes.empty())
        return S_OK;
    const auto sent = diaDoCRZ.find(enviado);
    const uint32_t inicio = sent != diaDoCRZ.end() && sent->second <= pendentes.front().ate ? sent->second
                                                                                              : pendentes.front().ate;
    // False with the reason as the connection's last error when the days up to `fim` do not hold.
    const auto confere = [&](uint32_t fim) {
        const _REG_CF_FILTRO_CUPOMPS filtro{.ulPonteiroEmissorECF = emissor.GetPonteiroECF(),
                                            .ulDataMovimentacaoInicial = inicio,
                                            .ulDataMovimentacaoFinal = fim,
                                            .ulPonteiroFilial = emissor.GetPonteiroFilial(),
                                            .cTipoOrigem = kOrigensCupomFiscal};
        return ParaCadaCupom(dados, filtro, LeituraCupom::Cabecalho, [](const CCFDadosCupom&) { return true; });
    };
    // What holds up to a day holds up to every day before it: the first day that does not is found by halves, and
    // the connection's last error is then that of its look.
    size_t baixo = 0, alto = pendentes.size() - 1;
    if (confere(pendentes[alto].ate))
        return S_OK;
    bool ultimaFalhou = true;  // of the look at pendentes[alto]
    while (baixo < alto) {
        const size_t meio = baixo + (alto - baixo) / 2;
        ultimaFalhou = !confere(pendentes[meio].ate);
        if (ultimaFalhou)
            alto = meio;
        else
            baixo = meio + 1;
    }
    if (!ultimaFalhou && confere(pendentes[alto].ate))
        return E_FAIL;  // a day that changed between two looks
    const CCFDadosErro& erro = *dados.GetUltimoErro();
    // A day that could not be read breaks no chain: the sending fails with the read's failure.
    if (erro.GetCodigoErro() == 0 || EhFalhaDaExecucao(erro.GetHr()))
        return Failed(erro.GetHr()) ? erro.GetHr() : E_FAIL;
    quebra = {pendentes[alto].crz, pendentes[alto].ate, static_cast<NumeroMensagem>(erro.GetCodigoErro()),
              erro.GetMensagemErro()};
    return S_OK;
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
// generated, else built from the printer's daily summary of that CRZ, which holds what the printer counted. Whatever
// goes is that reduction's: it holds the summary's counters, or without a summary the printer's CRZ on a day not
// before the reduction before it. A file by its name of the round before 9999, or a damaged one, is set aside first
// and never sent.
HRESULT EnviaReducao(Remessa& remessa, GeradorReducao& gerador, const CCFDadosEmissorECF& emissor, uint32_t crz) {
    const std::string serie = emissor.GetNumeroSerial();
    const std::string numero = FormataInteiroCampo(crz, 4, true);
    const auto naoGerado = [&] {
        const HRESULT hr = UltimaFalha(*gerador.GetConexoes());
        return remessa.Recusa(hr, Msg::ReducaoZNaoGeradaParaEnvio, numero, serie, TextoDaFalha(hr));
    };
    CCFArray<CCFDadosMapaResumo> mapas;
    CF_RETORNA_SE_FALHA(LeMapaDoECF(*gerador.GetConexoes(), emissor, crz, LeituraMapaResumo::Completa, &mapas));
    if (mapas.IsEmpty()) {
        uint32_t diaAnterior = 0;
        CF_RETORNA_SE_FALHA(DiaDasReducoesAnteriores(*gerador.GetConexoes(), emissor, crz, diaAnterior));
        gerador.SetReducaoSemMapa(emissor, crz, diaAnterior);
    } else if (!gerador.SetDadosMapaResumo(mapas[0])) {
        return naoGerado();
    }
    const std::string pathRecibo = remessa.recibos.GetPathArquivoReducaoZ(serie, crz);
    if (!gerador.GuardaDaVoltaAnterior(pathRecibo))
        return UltimaFalha(*gerador.GetConexoes());
    if (!gerador.ValidaArquivoParaEnvio(serie, crz)) {
        const std::optional<bool> assinado = gerador.AssinaArquivoGerado(emissor.GetPonteiroFilial(), serie, crz);
        if (!assinado && mapas.IsEmpty())
            return remessa.Recusa(Falha(Msg::ArquivoNaoEncontrado), Msg::ReducaoZSemMapaResumo, numero, serie);
        if (assinado ? !*assinado : !gerador.GeraArquivoReducaoZ() || !gerador.AssinaArquivo())
            return naoGerado();
    }
    const std::string assinado = gerador.GetPathArquivo(serie, crz, GeradorReducao::SituacaoXML::Assinado);
    if (!gerador.EhArquivoDaReducao(assinado))
        return remessa.Recusa(Falha(Msg::ErroDeArquivo), Msg::ReducaoZNaoGeradaParaEnvio, numero, serie,
                              TextoDaFalha(Falha(Msg::ErroDeArquivo)));
    Bytes documento;
    if (!gerador.LeBytesArquivo(serie, crz, &documento))
        return Falha(Msg::ErroDeArquivo);
    CF_RETORNA_SE_FALHA(remessa.Envia(documento, pathRecibo));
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

    // The reductions after the last one sent, up to the one asked for when it comes after it. Nothing ever went: the
    // printer's first reduction, the oldest, starts the sending, even one whose summary is missing, and every one from
    // it up to the one asked for goes, however many lie between, when that one is of the printer's reductions.
    uint32_t quantas = CRZPosterior(crzFinal, enviado) ? ReducoesAte(enviado, crzFinal) : 0;
    if (enviado == 0) {
        ReducoesDoECF reducoes;
        CF_RETORNA_SE_FALHA(LeReducoesDoECF(*GetConexoes(), emissor, &reducoes));
        enviado = reducoes.primeiro == 0 ? crzFinal - std::min(crzFinal, 1u) : reducoes.primeiro - 1;
        const bool doECF = reducoes.primeiro != 0 && crzFinal != 0 &&
                           ReducoesAte(reducoes.primeiro, crzFinal) <= ReducoesAte(reducoes.primeiro, reducoes.ultimo);
        quantas = doECF ? ReducoesAte(reducoes.primeiro, crzFinal) + 1
                        : (CRZPosterior(crzFinal, enviado) ? ReducoesAte(enviado, crzFinal) : 0);
    }
    QuebraDaCadeia quebra;
    CF_RETORNA_SE_FALHA(ProcuraQuebraDaCadeia(*GetConexoes(), emissor, enviado, quantas, quebra));
    HRESULT hr = S_OK;
    for (; quantas > 0 && Succeeded(hr); --quantas) {
        if ((enviado = CRZSeguinte(enviado)) != quebra.crz) {
            hr = EnviaReducao(remessa, gerador, emissor, enviado);
            continue;
        }
        GravaTrace("Redução Z não enviada: CRZ %u do ECF %s, movimento %u: %s", quebra.crz, emissor.GetNumeroSerial(),
                   quebra.dia, quebra.motivo);
        hr = remessa.Recusa(Falha(quebra.mensagem), Msg::ReducaoZForaDaCadeia, FormataInteiroCampo(quebra.crz, 4, true),
                            emissor.GetNumeroSerial(), FormataDataDMA(quebra.dia, "/"), quebra.motivo);
    }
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
