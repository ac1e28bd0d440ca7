/*
 * Lists the cash movements and the amounts per payment form of a period as money coming in or
 * going out, grouped by printer, branch and date. CarregaDados reads both lists, turns each entry
 * into a line whose printer and branch LeECF fills in, and collects the lines in a sorted map
 * before sending any. Each line is then copied to m_linha, from which the two field methods read.
 * When detail lines are in use, only the first line of a group carries the date, branch and
 * printer.
 */
#include "erp/relatorios/CFRelatorioTotalizadores.h"

#include <map>
#include <tuple>
#include <vector>

#include "base/text/Descricoes.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/CFDadosFormaPagto.h"
#include "data/records/cupom/CFDadosCupomMovimentoCaixa.h"
#include "data/records/cupom/CFDadosValorFormaPagamento.h"
#include "data/records/relatorios/CFDadosFiltroRel.h"
#include "erp/relatorios/FormatosRelatorio.h"
#include "erp/relatorios/LeituraCupons.h"

using namespace relatorio;

namespace {

namespace TC = TipoCampoRelatorio;
using Linha = CCFRelatorioTotalizadores::REG_RELATORIO;

// Also consulted for detail lines, where AdicionaCampoSubordinado takes just the kind of a field
// from here and sends it empty.
constexpr CampoRelatorio<Linha> kCamposRegistro[] = {
    {101, TC::Data, 14, [](const Linha& l) { return l.data == 0 ? std::string() : Data(l.data); }},
    {102, TC::Texto, 12, [](const Linha& l) { return TextoDe(l.filial.GetDados().szCodigo); }},
    {103, TC::Texto, 32, [](const Linha& l) { return TextoDe(l.filial.GetDados().szNomeFantasia); }},
    {104, TC::Texto, 12, [](const Linha& l) { return TextoDe(l.ecf.GetDados().szCodigo); }},
    {105, TC::Texto, 24, [](const Linha& l) { return TextoDe(l.ecf.GetDados().szMarca); }},
    {106, TC::Texto, 24, [](const Linha& l) { return TextoDe(l.ecf.GetDados().szModelo); }},
    {107, TC::Texto, 32, [](const Linha& l) { return TextoDe(l.ecf.GetDados().szNumeroSerial); }},
};

// Amounts of money, in cents as the field's kind says, like every other money field of the reports.
constexpr CampoRelatorio<Linha> kCamposMovimento[] = {
    {201, TC::Texto, 32, [](const Linha& l) { return l.texto; }},
    {202, TC::Valor, 20, [](const Linha& l) { return Valor(l.valorEntrada); }},
    {203, TC::Valor, 20, [](const Linha& l) { return Valor(l.valorSaida); }},
};

namespace TipoMovimento {
// The two movement types that count as money coming in; CarregaDados books the other types as
// money going out.
enum : uint8_t { Suprimento = 2, Abertura = 4 };
}

// The text of an amount that has no payment form, which is booked as money going out.
constexpr char kTroco[] = "Troco";

}  // namespace

// Reads only what the chosen fields need. The printer comes first because the branch is taken from
// its record; if the printer is not read, the new line has no branch pointer to follow.
HRESULT CCFRelatorioTotalizadores::LeECF(uint32_t ecf, REG_RELATORIO& linha) {
    if (m_camposECF)
        CF_RETORNA_SE_FALHA(GetConexoes()->LeBufferEmissorECF(ecf, &linha.ecf, 255));
    const uint32_t filial = linha.ecf.GetPonteiroFilial();
    if (m_camposFilial && filial != 0)
        CF_RETORNA_SE_FALHA(GetConexoes()->LeBufferFilial(filial, &linha.filial));
    return S_OK;
}

HRESULT CCFRelatorioTotalizadores::CarregaDados() {
    SetModoLote(false);
    m_camposFilial = m_camposECF = m_camposMovimento = false;
    CF_RETORNA_SE_FALHA(ParaCadaCampoEscolhido([&](uint16_t campo) {
        m_camposMovimento |= campo == 101 || (campo >= 200 && campo <= 203);
        m_camposFilial |= campo >= 102 && campo <= 103;
        // The branch fields 102 and 103 count here too, since LeECF finds the branch through the
        // printer. Choosing 103 alone among the record fields therefore reads both records.
        m_camposECF |= campo >= 102 && campo <= 107;
    }));
    SetCamposSubordinadosEscolhidos(m_camposMovimento);
    // Printer and branch fields alone give no report: at least the date or one movement field must
    // be chosen.
    if (!m_camposMovimento)
        return kSemLinhas;

    const auto& filtro = static_cast<const CCFDadosFiltroRelTotalizadores*>(GetFiltro())->GetDados();
    CCFArray<CCFDadosCupomMovimentoCaixa> movimentos;
    // Both searches take the same period, printer and branch; the one for payment forms is also
    // limited by origin.
    CF_RETORNA_SE_FALHA(GetConexoes()->BuscaListaMovimentoCaixa({.ulDataInicio = filtro.ulDataInicial,
                                                                 .ulDataFinal = filtro.ulDataFinal,
                                                                 .ulPonteiroECF = filtro.ulPonteiroECF,
                                                                 .ulPonteiroFilial = filtro.ulPonteiroFilial},
                                                                &movimentos));
    CCFArray<CCFDadosValorFormaPagamento> valores;
    CF_RETORNA_SE_FALHA(GetConexoes()->BuscaListaValorFormaPagamento({.ulDataInicial = filtro.ulDataInicial,
                                                                      .ulDataFinal = filtro.ulDataFinal,
                                                                      .ulPonteiroECF = filtro.ulPonteiroECF,
                                                                      .ulPonteiroFilial = filtro.ulPonteiroFilial,
                                                                      .cTipoOrigem = kOrigensRelatorio},
                                                                     &valores));
    if (movimentos.IsEmpty() && valores.IsEmpty())
        return kSemLinhas;

    // (printer, branch, date)
    std::map<std::tuple<uint32_t, uint32_t, uint32_t>, std::vector<REG_RELATORIO>> grupos;
    // The key takes the branch and date from the line itself, so LeECF must have run before. Lines
    // keep their order of arrival within a group: movements first, then payment forms.
    const auto agrupa = [&](uint32_t ecf, REG_RELATORIO&& linha) {
        grupos[{ecf, linha.filial.GetPonteiroFilial(), linha.data}].push_back(std::move(linha));
    };
    for (const CCFDadosCupomMovimentoCaixa& movimento : movimentos) {
        const auto& m = movimento.GetDados();
        // Each movement gives one line, with the description of its type as text and its
        // accumulated value in one of the two amount columns.
        REG_RELATORIO linha{.data = m.ulData, .texto = GetDescricaoTipoMovimentoCaixa(m.cTipo)};
        CF_RETORNA_SE_FALHA(LeECF(m.ulPonteiroECF, linha));
        (m.cTipo == TipoMovimento::Suprimento || m.cTipo == TipoMovimento::Abertura ? linha.valorEntrada
                                                                                    : linha.valorSaida) =
            m.vVlrAcumulado;
        // A movement whose printer is not read groups with those of every printer of its day.
        const uint32_t ecf = linha.ecf.GetPonteiroECF();
        agrupa(ecf, std::move(linha));
    }
    for (const CCFDadosValorFormaPagamento& valor : valores) {
        const auto& v = valor.GetDados();
        REG_RELATORIO linha{.data = v.ulDataMovimento};
        CF_RETORNA_SE_FALHA(LeECF(v.ulPonteiroECF, linha));
        // An amount with a payment form is money coming in under the form's description. A pointer
        // of 0 marks change given back, so 5.00 without a form becomes an outgoing 5.00 under the
        // text above.
        if (v.ulPonteiroFormaPgto != 0) {
            CCFDadosFormaPagto forma;
            CF_RETORNA_SE_FALHA(GetConexoes()->LeBufferFormaPagto(v.ulPonteiroFormaPgto, &forma));
            linha.texto = forma.GetDescricao();
            linha.valorEntrada = v.vValorAcumulado;
        } else {
            linha.texto = kTroco;
            linha.valorSaida = v.vValorAcumulado;
        }
        agrupa(v.ulPonteiroECF, std::move(linha));
    }

    // The map sorts by printer, then branch, then date, and that is the order of the lines in the
    // report.
    for (auto& [chave, linhas] : grupos) {
        for (size_t j = 0; j < linhas.size(); ++j) {
            // With detail lines in use, a group of three gives one full line and two detail lines.
            // Without them, all three are full lines that repeat the date, branch and printer.
            const bool subordinada = j > 0 && GetUtilizaLinhaSubordinada();
            m_linha = linhas[j];
            // Only the copy in m_linha is emptied, not the line in the group. The text and amounts
            // stay, as they are what a detail line carries.
            if (subordinada) {
                m_linha.filial.Limpar();
                m_linha.ecf.Limpar();
                m_linha.data = 0;
            }
            // Set for each line, in both directions, because the first line of the next group must
            // leave the mode that the last detail line set.
            SetModoLinhaSubordinada(subordinada);
            CF_RETORNA_SE_FALHA(AdicionaLinha());
        }
    }
    return S_OK;
}

// Serves the record fields only; the movement fields 201 to 203 are in the other table and go
// through AdicionaCampoSubordinado.
HRESULT CCFRelatorioTotalizadores::AdicionaCampo(uint16_t campo, int32_t) {
    return AdicionaDaTabela<Linha>(kCamposRegistro, campo, m_linha);
}

HRESULT CCFRelatorioTotalizadores::AdicionaCampoSubordinado(uint16_t campo, int32_t) {
    // A record field is empty in a detail line, and keeps its kind.
    if (!EhCampoSubordinado(campo))
        return AdicionaVazio(campo, TipoNaTabela<Linha>(kCamposRegistro, campo));
    return AdicionaDaTabela<Linha>(kCamposMovimento, campo, m_linha);
}
