/*
 * Adds up item values from the coupons in a nested map, and writes report lines only once the
 * reading is over. CarregaDados notes which groups of fields were chosen, fills the map through
 * ParaCadaCupom and hands its entries to AdicionaCabecalho, which loads the registers and puts one
 * total at a time in m_linha. AdicionaLinha is given no values and the field methods read theirs
 * from the members, so the members must be set before it is called.
 */
#include "erp/relatorios/CFRelatorioTotalizadoresAliquotas.h"

#include "data/access/CFBufferDados.h"
#include "data/records/relatorios/CFDadosFiltroRel.h"
#include "erp/relatorios/FormatosRelatorio.h"
#include "erp/relatorios/LeituraCupons.h"

using namespace relatorio;

namespace {

namespace TC = TipoCampoRelatorio;

// Holds references to the members for the making of one field, so no record is copied per column;
// it must not outlive the call that builds it.
struct Linha {
    const _REG_CF_FILIALPS& filial;
    const _REG_CF_EMISSOR_ECFPS& ecf;
    const CCFDataEx& data;
};
using Total = _REG_CF_REL_TOTALIZADORES_ALIQUOTASPS;

// The field numbers must agree with the ranges tested in CarregaDados: a printer field added
// outside 103 to 106 would not cause the printer to be read, and could come out empty.
constexpr CampoRelatorio<Linha> kCamposCabecalho[] = {
    {101, TC::Texto, 6, [](const Linha& l) { return TextoDe(l.filial.szCodigo); }},
    {102, TC::Texto, 40, [](const Linha& l) { return TextoDe(l.filial.szNomeFantasia); }},
    {103, TC::Texto, 26, [](const Linha& l) { return TextoDe(l.ecf.szCodigo); }},
    {104, TC::Texto, 30, [](const Linha& l) { return TextoDe(l.ecf.szMarca); }},
    {105, TC::Texto, 22, [](const Linha& l) { return TextoDe(l.ecf.szModelo); }},
    {106, TC::Texto, 30, [](const Linha& l) { return TextoDe(l.ecf.szNumeroSerial); }},
    {107, TC::Data, 12, [](const Linha& l) { return l.data.GetData() == 0 ? std::string() : Data(l.data.GetData()); }},
};

constexpr CampoRelatorio<Total> kCamposTotal[] = {
    {201, TC::Texto, 2, [](const Total& t) { return Caractere(static_cast<char>(t.cSituacaoTributaria)); }},
    {202, TC::Valor, 16, [](const Total& t) { return Valor(t.vAliquota); }},
    {203, TC::Valor, 16, [](const Total& t) { return Valor(t.vVlrTotalVendido); }},
};

constexpr uint8_t kItemCancelado = 2;

}  // namespace

HRESULT CCFRelatorioTotalizadoresAliquotas::CarregaDados() {
    SetModoLote(false);
    // The flags are only ever raised by the loop below, so a second load must start from false or
    // it would keep the choices of the first.
    m_camposECF = m_camposFilial = m_campoData = m_camposTotal = false;
    CF_RETORNA_SE_FALHA(ParaCadaCampoEscolhido([&](uint16_t campo) {
        m_camposFilial |= campo >= 101 && campo <= 102;
        m_camposECF |= campo >= 103 && campo <= 106;
        m_campoData |= campo == 107;
        m_camposTotal |= campo >= 201 && campo <= 203;
    }));
    SetCamposSubordinadosEscolhidos(m_camposTotal);

    const auto& filtro = static_cast<const CCFDadosFiltroRelTotalizadoresAliquotas*>(GetFiltro())->GetDados();
    std::map<ChaveCabecalho, REG_CABECALHO> cabecalhos;
    CF_RETORNA_SE_FALHA(
        ParaCadaCupom(*GetConexoes(),
                      {.ulPonteiroEmissorECF = filtro.ulPonteiroECF,
                       .ulDataMovimentacaoInicial = filtro.ulDataInicial,
                       .ulDataMovimentacaoFinal = filtro.ulDataFinal,
                       .ulPonteiroFilial = filtro.ulPonteiroFilial,
                       .cSituacao = kSituacoesEmitidas,
                       .cTipoOrigem = kOrigensRelatorio},
                      LeituraCupom::Cabecalho | LeituraCupom::Itens, [&](const CCFDadosCupom& cupom) {
                          const auto& c = cupom.GetDados();
                          // The entry is created before the items are looked at, so a day on which
                          // a printer has nothing but cancelled items still gives one line,
                          // without totals.
                          REG_CABECALHO& totais = cabecalhos[{c.ulDataMovimentacao, c.ulPonteiroEmissorECF}];
                          for (const CCFDadosCupomItem& item : cupom.GetRefListaItem()) {
                              const auto& i = item.GetDados();
                              // A new key starts at zero. Two items of 10.00 and 5.00 with the
                              // same rate and situation give one total of 15.00; a different
                              // situation at the same rate opens a second total.
                              if (i.cSituacaoItem != kItemCancelado)
                                  totais[{i.vAliquota, i.cSituacaoTributaria}] += i.vVlrFinalItem;
                          }
                          return S_OK;
                      }));

    HRESULT hr = S_OK;
    for (const auto& [chave, totais] : cabecalhos) {
        hr = AdicionaCabecalho(chave, totais);
        CF_RETORNA_SE_FALHA(hr);
    }
    return hr;
}

HRESULT CCFRelatorioTotalizadoresAliquotas::AdicionaCabecalho(const ChaveCabecalho& chave,
                                                              const REG_CABECALHO& totais) {
    m_ecf.Limpar();
    m_filial.Limpar();
    m_data = {};
    m_linha.Limpar();
    SetModoLinhaSubordinada(false);
    // The branch is reached through the printer record, which is why the printer is read even when
    // only branch fields were chosen.
    if (m_camposECF || m_camposFilial)
        CF_RETORNA_SE_FALHA(GetConexoes()->LeBufferEmissorECF(chave.second, &m_ecf, 1));
    if (m_camposFilial)
        CF_RETORNA_SE_FALHA(GetConexoes()->LeBufferFilial(m_ecf.GetPonteiroFilial(), &m_filial));
    if (m_campoData)
        m_data.SetData(chave.first);

    // Without a total to show, the printer and day still get their line, with m_linha as cleared
    // above.
    if (!m_camposTotal || totais.empty())
        return AdicionaLinha();
    bool primeira = true;
    for (const auto& [aliquota, total] : totais) {
        // Three rates give one full line and two detail lines. When detail lines are not in use,
        // the registers stay loaded and the printer, branch and day are repeated beside each rate.
        if (!primeira && GetUtilizaLinhaSubordinada()) {
            m_ecf.Limpar();
            m_filial.Limpar();
            m_data = {};
            SetModoLinhaSubordinada(true);
        }
        primeira = false;
        m_linha.SetAliquota(aliquota.first);
        m_linha.SetSituacaoTributaria(aliquota.second);
        m_linha.SetVlrTotalVendido(total);
        CF_RETORNA_SE_FALHA(AdicionaLinha());
    }
    return S_OK;
}

HRESULT CCFRelatorioTotalizadoresAliquotas::AdicionaCampo(uint16_t campo, int32_t) {
    return AdicionaDaTabela<Linha>(kCamposCabecalho, campo, {m_filial.GetDados(), m_ecf.GetDados(), m_data});
}

HRESULT CCFRelatorioTotalizadoresAliquotas::AdicionaCampoSubordinado(uint16_t campo, int32_t) {
    // A record field is empty in a detail line, and keeps its kind.
    if (!EhCampoSubordinado(campo))
        return AdicionaVazio(campo, TipoNaTabela<Linha>(kCamposCabecalho, campo));
    return AdicionaDaTabela<Total>(kCamposTotal, campo, m_linha.GetDados());
}
