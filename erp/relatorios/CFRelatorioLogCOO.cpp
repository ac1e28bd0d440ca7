/*
 * Lists fiscal printers with the entries of their operation log. CarregaDados finds the printers
 * for the filter's branch and printer, and for each either adds one line or, when a log field was
 * chosen, leaves it to AdicionaEntradas to add one line per entry. m_ecf and m_entrada carry the
 * current printer and entry to AdicionaCampo and AdicionaCampoSubordinado, which format them
 * through the two tables.
 */
#include "erp/relatorios/CFRelatorioLogCOO.h"

#include "base/text/Descricoes.h"
#include "data/access/CFBufferDados.h"
#include "data/records/relatorios/CFDadosFiltroRel.h"
#include "erp/relatorios/FormatosRelatorio.h"

using namespace relatorio;

namespace {

using ECF = _REG_CF_EMISSOR_ECFPS;
using Entrada = _REG_CF_CTRL_EMISSOR_ECFPS;
namespace TC = TipoCampoRelatorio;

constexpr CampoRelatorio<ECF> kCamposECF[] = {
    {101, TC::Texto, 26, [](const ECF& e) { return TextoDe(e.szCodigo); }},
    {102, TC::Texto, 26, [](const ECF& e) { return TextoDe(e.szNumeroSerial); }},
    {103, TC::Texto, 16, [](const ECF& e) { return Numero(e.usNroCaixa); }},
    {104, TC::Texto, 52, [](const ECF& e) { return TextoDe(e.szMarca); }},
    {105, TC::Texto, 52, [](const ECF& e) { return TextoDe(e.szModelo); }},
};

// 203 to 207 have no value.
constexpr CampoRelatorio<Entrada> kCamposEntrada[] = {
    {201, TC::Data, 12, [](const Entrada& e) { return DataOuVazio(e.ulDataRegistro); }},
    {202, TC::Texto, 12, [](const Entrada& e) { return HoraOuVazio(e.ulHoraRegistro); }},
    {208, TC::Texto, 52, [](const Entrada& e) { return GetDescricaoTipoOperacao(e.usTipoOperacao); }},
    {209, TC::Valor, 26, [](const Entrada& e) { return Valor(e.vGrandeTotal); }},
    {210, TC::Valor, 26, [](const Entrada& e) { return Valor(e.vVendaBrutaAtual); }},
    {211, TC::Valor, 26, [](const Entrada& e) { return Valor(e.vVendaBrutaUltimaRedZ); }},
    {212, TC::Texto, 8, [](const Entrada& e) { return Numero(e.ulNumeroCOO); }},
    {213, TC::Texto, 8, [](const Entrada& e) { return Numero(e.ulNumeroCCF); }},
    {214, TC::Texto, 8, [](const Entrada& e) { return Numero(e.ulNumeroCDC); }},
    {215, TC::Texto, 8, [](const Entrada& e) { return Numero(e.ulNumeroCRO); }},
    {216, TC::Texto, 8, [](const Entrada& e) { return Numero(e.ulNumeroGNF); }},
    {217, TC::Texto, 8, [](const Entrada& e) { return Numero(e.ulNumeroGRG); }},
};

}  // namespace

HRESULT CCFRelatorioLogCOO::CarregaDados() {
    SetModoLote(false);
    m_camposRegistro = m_camposSubordinados = false;
    // The conditional picks which of the two flags is set: 103 marks the printer's fields, 212 the
    // log's. Both were reset just before, since the walk can only raise them.
    CF_RETORNA_SE_FALHA(ParaCadaCampoEscolhido(
        [&](uint16_t campo) { (campo < 200 ? m_camposRegistro : m_camposSubordinados) = true; }));
    SetCamposSubordinadosEscolhidos(m_camposSubordinados);

    const auto& filtro = static_cast<const CCFDadosFiltroRelLogCOO*>(GetFiltro())->GetDados();
    CCFArray<CCFDadosEmissorECF> ecfs;
    CF_RETORNA_SE_FALHA(GetConexoes()->BuscaEmissorECF(
        {.ulPonteiroFilial = filtro.ulPonteiroFilial, .ulPonteiroECF = filtro.ulPonteiroECF}, &ecfs, 1));
    // Returned unchanged when no printer matches, so an empty report counts as success.
    HRESULT hr = S_OK;
    for (const CCFDadosEmissorECF& ecf : ecfs) {
        // AdicionaEntradas may have left detail mode on and m_ecf cleared for the printer before,
        // so mode, printer and entry are set anew each time.
        m_entrada.Limpar();
        SetModoLinhaSubordinada(false);
        m_ecf = ecf;
        hr = m_camposSubordinados ? AdicionaEntradas() : AdicionaLinha();
        CF_RETORNA_SE_FALHA(hr);
    }
    return hr;
}

// With three entries, the first travels in the printer's record and the other two become detail
// lines; if the generator takes none, m_ecf is kept and all three are records repeating the
// printer.
HRESULT CCFRelatorioLogCOO::AdicionaEntradas() {
    const auto& filtro = static_cast<const CCFDadosFiltroRelLogCOO*>(GetFiltro())->GetDados();
    _REG_CF_FILTRO_LOG_COOPS busca{.ulDataInicio = filtro.ulDataInicial, .ulDataFinal = filtro.ulDataFinal};
    // The log is searched by serial number, not by pointer. The number has to be taken from m_ecf
    // before the loop, which may clear it.
    GravaCampo(busca.szNumeroSerial, m_ecf.GetNumeroSerial());
    CCFArray<CCFDadosControleEmissorECF> entradas;
    CF_RETORNA_SE_FALHA(GetConexoes()->BuscaLogCOO(busca, &entradas));
    for (int64_t i = 0; i < entradas.GetSize(); ++i) {
        if (i > 0 && GetUtilizaLinhaSubordinada()) {
            m_ecf.Limpar();
            SetModoLinhaSubordinada(true);
        }
        m_entrada = entradas[i];
        CF_RETORNA_SE_FALHA(AdicionaLinha());
    }
    return S_OK;
}

HRESULT CCFRelatorioLogCOO::AdicionaCampo(uint16_t campo, int32_t) {
    return AdicionaDaTabela<ECF>(kCamposECF, campo, m_ecf.GetDados());
}

HRESULT CCFRelatorioLogCOO::AdicionaCampoSubordinado(uint16_t campo, int32_t) {
    // A record field is empty in a detail line, and keeps its kind.
    if (!EhCampoSubordinado(campo))
        return AdicionaVazio(campo, TipoNaTabela<ECF>(kCamposECF, campo));
    return AdicionaDaTabela<Entrada>(kCamposEntrada, campo, m_entrada.GetDados());
}
