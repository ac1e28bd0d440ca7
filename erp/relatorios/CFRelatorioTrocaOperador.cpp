/*
 * Fetches the operator changes of the filter in one search and turns each into one or more report
 * rows. CarregaDados notes whether printer and branch fields are wanted and calls AdicionaTroca,
 * which loads the registers and sets m_troca and m_pagamento before each AdicionaLinha. The field
 * methods then format from these members, reading the names of users and the descriptions of
 * payment forms only when their columns are made. A failed read of the printer or branch ends the
 * report, whereas a failed read of a user or form only empties its column.
 */
#include "erp/relatorios/CFRelatorioTrocaOperador.h"

#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/CFDadosFormaPagto.h"
#include "data/records/empresa/CFDadosUsuario.h"
#include "data/records/relatorios/CFDadosFiltroRel.h"
#include "erp/relatorios/FormatosRelatorio.h"

using namespace relatorio;

namespace {

namespace TC = TipoCampoRelatorio;

struct Linha {
    const _REG_CF_FILIALPS& filial;
    const _REG_CF_EMISSOR_ECFPS& ecf;
    const _REG_CF_TROCA_OPERADORPS& troca;
};

// The generator knows these as values, texts too; 109 and 110 are the users' names.
constexpr uint16_t kUsuarioAnterior = 109, kUsuarioAtual = 110, kFormaPagto = 201;
// The gap at 109 and 110 is intended: those names need a read that can fail, so AdicionaCampo
// handles them before it turns to this table.
constexpr CampoRelatorio<Linha> kCamposTroca[] = {
    {101, TC::Valor, 6, [](const Linha& l) { return TextoDe(l.filial.szCodigo); }},
    {102, TC::Valor, 40, [](const Linha& l) { return TextoDe(l.filial.szNomeFantasia); }},
    {103, TC::Valor, 26, [](const Linha& l) { return TextoDe(l.ecf.szCodigo); }},
    {104, TC::Valor, 30, [](const Linha& l) { return TextoDe(l.ecf.szMarca); }},
    {105, TC::Valor, 22, [](const Linha& l) { return TextoDe(l.ecf.szModelo); }},
    {106, TC::Valor, 30, [](const Linha& l) { return TextoDe(l.ecf.szNumeroSerial); }},
    {107, TC::Data, 12, [](const Linha& l) { return Data(l.troca.ulDataTroca); }},
    {108, TC::Valor, 12, [](const Linha& l) { return Hora(l.troca.ulHoraTroca); }},
    {111, TC::Valor, 16, [](const Linha& l) { return Valor(l.troca.vGrandeTotal); }},
    {112, TC::Valor, 8, [](const Linha& l) { return Numero(l.troca.ulNumeroCOO); }},
    {113, TC::Valor, 16, [](const Linha& l) { return Valor(l.troca.vVendaBrutaAtual); }},
    {114, TC::Valor, 16, [](const Linha& l) { return Valor(l.troca.vVendaLiquidaAtual); }},
    {115, TC::Valor, 16, [](const Linha& l) { return Valor(l.troca.vSuprimento); }},
    {116, TC::Valor, 16, [](const Linha& l) { return Valor(l.troca.vSangria); }},
    {117, TC::Valor, 16, [](const Linha& l) { return Valor(l.troca.vTroco); }},
};
constexpr uint16_t kLarguraNome = 52, kLarguraFormaPagto = 200, kLarguraValor = 16;

// Gives the kind of an empty column. It works by ranges because the table lacks 109, 110, 201 and
// 202, so a lookup there would not find them: 107 is a date, 110 a value and 118 a text.
uint16_t TipoDoCampo(uint16_t campo) {
    if (campo == 107)
        return TC::Data;
    return (campo >= 101 && campo <= 117) || campo == 201 || campo == 202 ? TC::Valor : TC::Texto;
}

}  // namespace

HRESULT CCFRelatorioTrocaOperador::CarregaDados() {
    SetModoLote(false);
    // Cleared because the loop below only sets them, and they would otherwise carry over from an
    // earlier load.
    m_camposFilial = m_camposECF = false;
    bool subordinados = false;
    CF_RETORNA_SE_FALHA(ParaCadaCampoEscolhido([&](uint16_t campo) {
        m_camposFilial |= campo >= 101 && campo <= 102;
        m_camposECF |= campo >= 103 && campo <= 106;
        subordinados |= EhCampoSubordinado(campo);
    }));
    SetCamposSubordinadosEscolhidos(subordinados);

    const auto& filtro = static_cast<const CCFDadosFiltroRelTrocaOperador*>(GetFiltro())->GetDados();
    CCFArray<CCFDadosTrocaOperador> trocas;
    CF_RETORNA_SE_FALHA(GetConexoes()->BuscaTrocaOperador({.ulPonteiroFilial = filtro.ulPonteiroFilial,
                                                           .ulPonteiroECF = filtro.ulPonteiroECF,
                                                           .ulDataTreeViewInicial = filtro.ulDataInicial,
                                                           .ulDataTreeViewFinal = filtro.ulDataFinal},
                                                          &trocas));
    // An empty list of changes leaves this value in place, so a period without changes is a report
    // without rows and not an error.
    HRESULT hr = S_OK;
    for (const CCFDadosTrocaOperador& troca : trocas) {
        hr = AdicionaTroca(troca);
        CF_RETORNA_SE_FALHA(hr);
    }
    return hr;
}

// Writes one row when there are no payment forms to list, otherwise one per form. The parameter
// remains the source throughout, while m_troca is the copy that the field methods read and that
// detail lines empty.
HRESULT CCFRelatorioTrocaOperador::AdicionaTroca(const CCFDadosTrocaOperador& troca) {
    m_filial.Limpar();
    m_ecf.Limpar();
    m_pagamento.Limpar();
    SetModoLinhaSubordinada(false);
    m_troca = troca;
    // The branch position is taken from the printer record, so branch fields alone also require
    // the printer, and it has to be read first.
    if (m_camposFilial || m_camposECF)
        CF_RETORNA_SE_FALHA(GetConexoes()->LeBufferEmissorECF(troca.GetDados().ulPonteiroECF, &m_ecf, 1));
    if (m_camposFilial)
        CF_RETORNA_SE_FALHA(GetConexoes()->LeBufferFilial(m_ecf.GetPonteiroFilial(), &m_filial));

    const int64_t pagamentos = troca.GetQuantidadeFormaPagto();
    // A change without payments keeps its row even when payment fields were chosen; m_pagamento
    // was emptied above, so nothing from the previous change shows in it.
    if (!GetCamposSubordinadosEscolhidos() || pagamentos == 0)
        return AdicionaLinha();
    for (int64_t i = 0; i < pagamentos; ++i) {
        // With three forms, the first row has the fields of the change and the next two are detail
        // lines. If detail lines are not in use, nothing is emptied and the change is repeated on
        // each row.
        if (i > 0 && GetUtilizaLinhaSubordinada()) {
            m_filial.Limpar();
            m_ecf.Limpar();
            m_troca.Limpar();
            SetModoLinhaSubordinada(true);
        }
        // Taken from the parameter, as m_troca may already be empty by now.
        m_pagamento = troca.GetRefFormaPagto(i);
        CF_RETORNA_SE_FALHA(AdicionaLinha());
    }
    return S_OK;
}

HRESULT CCFRelatorioTrocaOperador::AdicionaNomeUsuario(uint16_t campo, uint32_t usuario) {
    CCFDadosUsuario dados;
    // Position 0 means that no user is recorded, and skips the read. A failure is not passed on,
    // so one missing user does not stop the whole report.
    const bool lido = usuario != 0 && Succeeded(GetConexoes()->LeUsuario(usuario, &dados));
    return AdicionaString(campo, lido ? dados.GetNome() : std::string(), kLarguraNome, TC::Valor);
}

HRESULT CCFRelatorioTrocaOperador::AdicionaCampo(uint16_t campo, int32_t) {
    const _REG_CF_TROCA_OPERADORPS& troca = m_troca.GetDados();
    // These two must be caught before the table lookup, which has no entry for them.
    if (campo == kUsuarioAnterior)
        return AdicionaNomeUsuario(campo, troca.ulPonteiroUsuarioAnterior);
    if (campo == kUsuarioAtual)
        return AdicionaNomeUsuario(campo, troca.ulPonteiroUsuarioAtual);
    return AdicionaDaTabela<Linha>(kCamposTroca, campo, {m_filial.GetDados(), m_ecf.GetDados(), troca});
}

HRESULT CCFRelatorioTrocaOperador::AdicionaCampoSubordinado(uint16_t campo, int32_t) {
    const _REG_CF_TROCA_OPERADOR_PAGTOPS& pagamento = m_pagamento.GetDados();
    if (campo == kFormaPagto) {
        // An unreadable form leaves its column empty, not missing.
        CCFDadosFormaPagto forma;
        // The read is made for each row that shows this column, and its failure is absorbed here,
        // as with the user names.
        const bool lida = pagamento.ulPonteiroFormaPagto != 0 &&
                          Succeeded(GetConexoes()->LeBufferFormaPagto(pagamento.ulPonteiroFormaPagto, &forma));
        return AdicionaString(campo, lida ? forma.GetDescricao() : std::string(), kLarguraFormaPagto, TC::Valor);
    }
    if (campo == 202)
        return AdicionaString(campo, Valor(pagamento.vValor), kLarguraValor, TC::Valor);
    // A record field is empty in a detail line, and keeps its kind.
    return AdicionaVazio(campo, TipoDoCampo(campo));
}
