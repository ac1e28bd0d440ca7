/*
 * Lists the daily summaries found by the filter, with their tax totalisers. CarregaDados notes
 * which field groups were chosen, searches the summaries and passes each one to AdicionaMapa,
 * which reads the branch and printer if needed and adds one line per totaliser, or a single line
 * when there are none to show. The current summary, branch, printer and totaliser are kept in
 * members, from which AdicionaCampo and AdicionaCampoSubordinado fill the fields through the
 * tables.
 */
#include "erp/relatorios/CFRelatorioMapaResumo.h"

#include "base/text/Descricoes.h"
#include "data/access/CFBufferDados.h"
#include "data/records/relatorios/CFDadosFiltroRel.h"
#include "erp/relatorios/FormatosRelatorio.h"

using namespace relatorio;

namespace {

namespace TC = TipoCampoRelatorio;

struct Linha {
    const _REG_CF_MAPA_RESUMOPS& mapa;
    const _REG_CF_FILIALPS& filial;
    const _REG_CF_EMISSOR_ECFPS& ecf;
};
using Totalizador = _REG_CF_MAPA_RESUMO_TOTALIZADORPS;

// 111 has no value.
constexpr CampoRelatorio<Linha> kCamposMapa[] = {
    {101, TC::Valor, 16, [](const Linha& l) { return Valor(l.mapa.vVendaBruta); }},
    {102, TC::Valor, 16, [](const Linha& l) { return Valor(l.mapa.vVendaLiquida); }},
    {103, TC::Valor, 16, [](const Linha& l) { return Valor(l.mapa.vTotalizadorGeral); }},
    {104, TC::Data, 12, [](const Linha& l) { return Data(l.mapa.ulDataMovimentacao); }},
    {105, TC::Data, 12, [](const Linha& l) { return Data(l.mapa.ulDataEmissao); }},
    {106, TC::Texto, 12, [](const Linha& l) { return Hora(l.mapa.ulHoraEmissao); }},
    {107, TC::Texto, 16, [](const Linha& l) { return Numero(l.mapa.ulCRO); }},
    {108, TC::Texto, 16, [](const Linha& l) { return Numero(l.mapa.ulCRZ); }},
    {109, TC::Texto, 8, [](const Linha& l) { return Digitos(l.mapa.ulCOOReducaoZ, 6); }},
    {110, TC::Texto, 8, [](const Linha& l) { return Digitos(l.mapa.ulCOOInicial, 6); }},
    {112, TC::Texto, 8, [](const Linha& l) { return Digitos(l.mapa.ulCOOFinal, 6); }},
    {113, TC::Texto, 52, [](const Linha& l) { return GetDescricaoTipoReducaoZ(l.mapa.cModoReducao); }},
    {114, TC::Texto, 52, [](const Linha& l) { return GetDescricaoManualAutomatico(l.mapa.cOrigem); }},
    {115, TC::Texto, 26, [](const Linha& l) { return TextoDe(l.filial.szCodigo); }},
    {116, TC::Texto, 52, [](const Linha& l) { return TextoDe(l.filial.szNomeFantasia); }},
    {117, TC::Texto, 26, [](const Linha& l) { return TextoDe(l.ecf.szCodigo); }},
    {118, TC::Texto, 52, [](const Linha& l) { return TextoDe(l.ecf.szMarca); }},
    {119, TC::Texto, 52, [](const Linha& l) { return TextoDe(l.ecf.szModelo); }},
    {201, TC::Valor, 16, [](const Linha& l) { return Valor(l.mapa.vTotalizadorIsencaoICMS); }},
    {202, TC::Valor, 16, [](const Linha& l) { return Valor(l.mapa.vTotalizadorNaoIncidenciaICMS); }},
    {203, TC::Valor, 16, [](const Linha& l) { return Valor(l.mapa.vTotalizadorSubstituicaoICMS); }},
    {204, TC::Valor, 16, [](const Linha& l) { return Valor(l.mapa.vTotalizadorDescontoICMS); }},
    {205, TC::Valor, 16, [](const Linha& l) { return Valor(l.mapa.vTotalizadorAcrescimoICMS); }},
    {206, TC::Valor, 16, [](const Linha& l) { return Valor(l.mapa.vTotalizadorCancelamentoICMS); }},
    {211, TC::Valor, 16, [](const Linha& l) { return Valor(l.mapa.vTotalizadorIsencaoISSQN); }},
    {212, TC::Valor, 16, [](const Linha& l) { return Valor(l.mapa.vTotalizadorNaoIncidenciaISSQN); }},
    {213, TC::Valor, 16, [](const Linha& l) { return Valor(l.mapa.vTotalizadorSubstituicaoISSQN); }},
    {214, TC::Valor, 16, [](const Linha& l) { return Valor(l.mapa.vTotalizadorDescontoISSQN); }},
    {215, TC::Valor, 16, [](const Linha& l) { return Valor(l.mapa.vTotalizadorAcrescimoISSQN); }},
    {216, TC::Valor, 16, [](const Linha& l) { return Valor(l.mapa.vTotalizadorCancelamentoISSQN); }},
};

// One table serves ICMS and ISSQN alike, as both kinds pass through m_totalizador; 303 describes
// the totaliser's type.
constexpr CampoRelatorio<Totalizador> kCamposTotalizador[] = {
    {301, TC::Valor, 16, [](const Totalizador& t) { return Valor(t.vValor); }},
    {302, TC::Valor, 16, [](const Totalizador& t) { return Valor(t.vAliquota); }},
    {303, TC::Texto, 52, [](const Totalizador& t) { return GetDescricaoTipoTotalizador(t.ucTipo); }},
};

// The kind of a field follows its number, also where it has no value: 104 and 105 are dates, 106 to 119 and 303 texts,
// all others values.
uint16_t TipoDoCampo(uint16_t campo) {
    // Worked out from the number and not looked up in a table, since 111 has no row yet must still
    // go out as text. 207, also without a row, gives a value.
    if (campo == 104 || campo == 105)
        return TC::Data;
    return (campo >= 106 && campo <= 119) || campo == 303 ? TC::Texto : TC::Valor;
}

}  // namespace

HRESULT CCFRelatorioMapaResumo::CarregaDados() {
    SetModoLote(false);
    // The walk below can only raise these flags, so they start from false on every run.
    m_camposFilial = m_camposECF = m_camposTotalizador = false;
    CF_RETORNA_SE_FALHA(ParaCadaCampoEscolhido([&](uint16_t campo) {
        m_camposFilial |= campo >= 115 && campo <= 116;
        m_camposECF |= campo >= 117 && campo <= 119;
        m_camposTotalizador |= campo >= 301 && campo <= 303;
    }));
    SetCamposSubordinadosEscolhidos(m_camposTotalizador);

    CCFArray<CCFDadosMapaResumo> mapas;
    CF_RETORNA_SE_FALHA(GetConexoes()->BuscaMapaResumo(
        static_cast<const CCFDadosFiltroRelMapaResumo*>(GetFiltro())->GetDados(), &mapas));
    // Stays so when the search finds no summary: an empty report is a success.
    HRESULT hr = S_OK;
    for (const CCFDadosMapaResumo& mapa : mapas) {
        hr = AdicionaMapa(mapa);
        CF_RETORNA_SE_FALHA(hr);
    }
    return hr;
}

HRESULT CCFRelatorioMapaResumo::AdicionaMapa(const CCFDadosMapaResumo& mapa) {
    // Branch and printer are read only when chosen, and the totaliser is set only in the loop, so
    // whatever the summary before left in them is removed first.
    m_filial.Limpar();
    m_ecf.Limpar();
    m_totalizador.Limpar();
    SetModoLinhaSubordinada(false);
    m_mapa = mapa;
    if (m_camposFilial)
        CF_RETORNA_SE_FALHA(GetConexoes()->LeFilial(mapa.GetDados().ulPonteiroFilial, &m_filial));
    if (m_camposECF)
        CF_RETORNA_SE_FALHA(GetConexoes()->LeEmissorECF(mapa.GetDados().ulPonteiroECF, &m_ecf, 1));

    const int64_t icms = mapa.GetQuantidadeTotalizadorICMS();
    // The two lists are walked as one, ICMS first. With 3 ICMS and 2 ISSQN totalisers, i from 0 to
    // 2 takes the ICMS ones, and i of 3 and 4 takes the ISSQN ones at 0 and 1.
    const int64_t total = icms + mapa.GetQuantidadeTotalizadorISSQN();
    // A summary without totalisers still gets its record.
    if (!m_camposTotalizador || total == 0)
        return AdicionaLinha();
    for (int64_t i = 0; i < total; ++i) {
        // From the second totaliser on, the record side is emptied if detail lines are in use;
        // otherwise it stays and each totaliser repeats the summary. The totalisers are read from
        // the parameter, so clearing m_mapa does not lose them.
        if (i > 0 && GetUtilizaLinhaSubordinada()) {
            m_filial.Limpar();
            m_ecf.Limpar();
            m_mapa.Limpar();
            SetModoLinhaSubordinada(true);
        }
        m_totalizador = i < icms ? mapa.GetRefTotalizadorICMS(i) : mapa.GetRefTotalizadorISSQN(i - icms);
        CF_RETORNA_SE_FALHA(AdicionaLinha());
    }
    return S_OK;
}

// The kind is passed along as well, because the table cannot supply it for a field without a row.
HRESULT CCFRelatorioMapaResumo::AdicionaCampo(uint16_t campo, int32_t) {
    return AdicionaDaTabela<Linha>(kCamposMapa, campo, {m_mapa.GetDados(), m_filial.GetDados(), m_ecf.GetDados()},
                                   TipoDoCampo(campo));
}

HRESULT CCFRelatorioMapaResumo::AdicionaCampoSubordinado(uint16_t campo, int32_t) {
    // A field of the summary stays empty in a detail line but keeps its kind.
    if (!EhCampoSubordinado(campo))
        return AdicionaVazio(campo, TipoDoCampo(campo));
    return AdicionaDaTabela<Totalizador>(kCamposTotalizador, campo, m_totalizador.GetDados(), TipoDoCampo(campo));
}
