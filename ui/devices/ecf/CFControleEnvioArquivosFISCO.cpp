#include "ui/devices/ecf/CFControleEnvioArquivosFISCO.h"

#include "base/dates/CFDataEx.h"
#include "base/text/Mensagens.h"
#include "data/access/CFBufferDados.h"
#include "data/records/RegistrosComuns.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/estoque/CFDadosCtrlEstoque.h"
#include "data/records/integracao/CFDadosRetornoFisco.h"
#include "data/records/maparesumo/CFDadosMapaResumo.h"
#include "data/records/maparesumo/ConsultaMapaResumo.h"
#include "data/records/maparesumo/ContagemCRZ.h"
#include "rules/cupom/MsgRegrasCupom.h"
#include "ui/devices/ecf/MsgAcessoECF.h"
#include "xml/CFGeradorXMLEstoqueFisco.h"
#include "xml/CFGeradorXMLReducaoZFisco.h"

namespace {

// The tax office's own words for a refusal, when it gave any.
void ExibeRetorno(const CCFDadosRetornoFisco& retorno, bool silencioso) {
    if (!silencioso && !retorno.GetMensagem().empty())
        ExibeMensagemTexto(kCaixaAviso, retorno.GetMensagem());
}

}  // namespace

HRESULT CCFControleEnvioArquivosFISCO::Resultado(HRESULT hr) {
    return Succeeded(hr) && GetConexoes()->GetUltimoErro()->GetCodigoErro() != 0 ? E_FAIL : hr;
}

void CCFControleEnvioArquivosFISCO::Avisa(NumeroMensagem mensagem, bool silencioso, bool informacao) const {
    if (!silencioso)
        ExibeMensagem(mensagem, informacao ? kCaixaInformacao : kCaixaAviso);
}

int32_t CCFControleEnvioArquivosFISCO::EnviaArquivosRDZPendentes(uint32_t ponteiroECF, bool silencioso) {
    m_reducoesEnviadas.reset();
    CCFBufferDados& dados = *GetConexoes();
    CCFDadosEmissorECF emissor;
    if (const HRESULT hr = Resultado(dados.LeEmissorECF(ponteiroECF, &emissor, 1)); Failed(hr)) {
        Avisa(Msg::EmissorDoCupomNaoEncontrado, silencioso);
        return hr;
    }
    // Every reduction that the printer made, from its first to its last, whatever days the company has chosen to see:
    // one whose summary is missing is still to go, and the sending says so.
    ReducoesDoECF reducoes;
    if (const HRESULT hr = Resultado(LeReducoesDoECF(dados, emissor, &reducoes)); Failed(hr)) {
        Avisa(Msg::ReducaoZNaoLidaDoECF, silencioso);
        return hr;
    }
    // A printer without a reduction has nothing to send, which is no sending.
    if (reducoes.ultimo == 0) {
        Avisa(Msg::NadaPendenteFisco, silencioso, true);
        return kNadaPendente;
    }
    const uint32_t crz = reducoes.ultimo;
    uint32_t enviado = 0;
    if (const HRESULT hr = Resultado(dados.LeCRZEnvioFisco(emissor.GetNumeroSerial(), &enviado)); Failed(hr)) {
        Avisa(Msg::CRZEnviadoNaoLido, silencioso);
        return hr;
    }
    // A printer that has sent nothing sends from its first reduction, the oldest, however many lie between, as the
    // data services do.
    const uint32_t anterior = enviado != 0 ? enviado : reducoes.primeiro - 1;
    // A last CRZ sent at or beyond the printer's last reduction leaves nothing to send, which the data services would
    // answer as a success; a new round's reductions come after the last of the round before.
    if (enviado != 0 && !CRZPosterior(crz, anterior)) {
        Avisa(Msg::NadaPendenteFisco, silencioso, true);
        return kNadaPendente;
    }
    CCFDadosRetornoFisco retorno;
    const std::string serial = emissor.GetNumeroSerial();
    const HRESULT hr = Resultado(dados.EnviarArquivosXMLReducaoZ(serial, crz, &retorno));
    // Every reduction after the last one sent, up to the printer's last, went; the server keeps their files. A
    // sending refused half way leaves those that went before the refusal.
    uint32_t ultimoEnviado = crz;
    if (Failed(hr)) {
        ExibeRetorno(retorno, silencioso);
        if (Failed(dados.LeCRZEnvioFisco(serial, &ultimoEnviado)) ||
            (enviado != 0 ? !CRZPosterior(ultimoEnviado, anterior) : ultimoEnviado == 0))
            return hr;
    }
    using Situacao = CCFGeradorXMLReducaoZFisco::SituacaoXML;
    m_reducoesEnviadas = {
        serial, CRZSeguinte(anterior), ultimoEnviado,
        CRZSeguinte(anterior) == ultimoEnviado
            ? CCFGeradorXMLReducaoZFisco::GetPathArquivoServidor(GetEmpresa(), serial, ultimoEnviado, Situacao::Enviado)
            : CCFGeradorXMLReducaoZFisco::GetDiretorioSituacaoServidor(GetEmpresa(), Situacao::Enviado)};
    return hr;
}

int32_t CCFControleEnvioArquivosFISCO::EnviaArquivosEstoquePendentes(uint32_t ponteiroFilial, bool silencioso) {
    m_estoqueEnviado.reset();
    CCFDataEx referencia = CCFDataEx::Hoje();
    referencia.SomaMeses(-1);
    const uint32_t mes = referencia.GetData() / 100 * 100 + 1;

    CCFBufferDados& dados = *GetConexoes();
    CCFDadosCtrlEstoque controle;
    if (const HRESULT hr = Resultado(dados.LeCtrlEstoque(ponteiroFilial, &controle)); Failed(hr)) {
        Avisa(Msg::ControleEstoqueNaoLido, silencioso);
        return hr;
    }
    // As with the reductions, a month sent at or after last month's leaves nothing to send.
    const uint32_t enviado = controle.GetMesAnoEnvioEstoque();
    if (enviado == 0 || enviado / 100 >= mes / 100) {
        Avisa(Msg::NadaPendenteFisco, silencioso, true);
        return kNadaPendente;
    }
    CCFDadosRetornoFisco retorno;
    const HRESULT hr = Resultado(dados.EnviarArquivosXMLEstoque(ponteiroFilial, mes, &retorno));
    // Every month after the last one sent, up to last month's, went; or, of a sending refused half way, those before
    // the refusal.
    uint32_t ultimo = mes;
    if (Failed(hr)) {
        ExibeRetorno(retorno, silencioso);
        if (Failed(dados.LeCtrlEstoque(ponteiroFilial, &controle)) ||
            controle.GetMesAnoEnvioEstoque() / 100 <= enviado / 100)
            return hr;
        ultimo = controle.GetMesAnoEnvioEstoque() / 100 * 100 + 1;
    }
    CCFDataEx primeiro(enviado / 100 * 100 + 1);
    primeiro.SomaMeses(1);
    CCFDadosFilial filial;
    const std::string codigo = Succeeded(dados.LeFilial(ponteiroFilial, &filial)) ? filial.GetCodigo() : "";
    using Situacao = CCFGeradorXMLEstoqueFisco::SituacaoXML;
    m_estoqueEnviado = {
        primeiro.GetData(), ultimo,
        primeiro.GetData() == ultimo
            ? CCFGeradorXMLEstoqueFisco::GetPathArquivo(GetEmpresa(), codigo, primeiro, Situacao::Enviado)
            : CCFGeradorXMLEstoqueFisco::GetDiretorioSituacao(GetEmpresa(), Situacao::Enviado)};
    return hr;
}
