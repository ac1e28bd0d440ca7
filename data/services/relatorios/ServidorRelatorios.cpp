/*
 * Runs each management report through one shared template, Emite, which starts a feed, gives it
 * the names and layout, and has it generate the report from a copy of the filter. The public
 * methods only choose which feed and which filter class go together. Their results pass through
 * unchanged, so the feed's answer for an empty report reaches the caller as it is.
 */
#include "data/services/relatorios/ServidorRelatorios.h"

#include "erp/relatorios/CFRelatorioCuponsEmitidos.h"
#include "erp/relatorios/CFRelatorioLogCOO.h"
#include "erp/relatorios/CFRelatorioMapaResumo.h"
#include "erp/relatorios/CFRelatorioPagamentosPorCupom.h"
#include "erp/relatorios/CFRelatorioTotalVendas.h"
#include "erp/relatorios/CFRelatorioTotalizadores.h"
#include "erp/relatorios/CFRelatorioTotalizadoresAliquotas.h"
#include "erp/relatorios/CFRelatorioTransacoesTEF.h"
#include "erp/relatorios/CFRelatorioTrocaOperador.h"

// Emite returns the feed's code untranslated, while callers compare it with the service's
// constant. If the two values ever differed, an empty report would go unrecognized; this stops the
// build instead.
static_assert(CServidorRelatorios::kSemLinhas == CCFRelatorioBase::kSemLinhas);

// Filtro can't be deduced from the filter argument, because it appears only as Filtro::Registro,
// so each caller names both classes. Relatorio must offer the three calls used below, and Filtro
// must offer Registro and CopiarDe.
template <class Relatorio, class Filtro>
HRESULT CServidorRelatorios::Emite(Texto nomeArquivo, Texto razaoSocial, Texto relatorioSelecionado,
                                   const typename Filtro::Registro& filtro) {
    // Checked before the feed exists, so a service that is not started opens no connection.
    CF_RETORNA_SE_FALHA(VerificaInicializado());
    // The feed makes its own connection for this service's company, user and session, and ends it when it goes.
    Relatorio relatorio;
    // The feed gets its connection data first, then the parameters, then the order to run. A
    // failure in either of the first two returns at once, and no report is generated.
    CF_RETORNA_SE_FALHA(relatorio.Inicializa(GetDadosInicializa()));
    CF_RETORNA_SE_FALHA(relatorio.SetParametrosRelatorio(nomeArquivo, razaoSocial, relatorioSelecionado));
    // GeraRelatorio takes a pointer to the data object, not the caller's constant record, so the
    // filter is moved into one that lives until the report ends.
    Filtro dados;
    dados.CopiarDe(&filtro);
    // 99 is positive, so a test for a failed HRESULT lets it through. A caller that must tell an
    // empty report from a written one has to compare with kSemLinhas.
    return relatorio.GeraRelatorio(&dados);
}

// The pattern for the methods below: a new report needs a feed, a filter class whose Registro is
// the parameter's type, and a call like this one.
HRESULT CServidorRelatorios::RelatorioCuponsEmitidos(Texto nomeArquivo, Texto razaoSocial, Texto relatorioSelecionado,
                                                     const _REG_CF_FILTRO_REL_CUPONS_EMITIDOSPS& filtro) {
    return Emite<CCFRelatorioCuponsEmitidos, CCFDadosFiltroRelCuponsEmitidos>(nomeArquivo, razaoSocial,
                                                                              relatorioSelecionado, filtro);
}

HRESULT CServidorRelatorios::RelatorioMapaResumo(Texto nomeArquivo, Texto razaoSocial, Texto relatorioSelecionado,
                                                 const _REG_CF_FILTRO_MAPA_RESUMOPS& filtro) {
    return Emite<CCFRelatorioMapaResumo, CCFDadosFiltroRelMapaResumo>(nomeArquivo, razaoSocial, relatorioSelecionado,
                                                                      filtro);
}

HRESULT CServidorRelatorios::RelatorioLogCOO(Texto nomeArquivo, Texto razaoSocial, Texto relatorioSelecionado,
                                             const _REG_CF_FILTRO_REL_LOG_COOPS& filtro) {
    return Emite<CCFRelatorioLogCOO, CCFDadosFiltroRelLogCOO>(nomeArquivo, razaoSocial, relatorioSelecionado, filtro);
}

HRESULT CServidorRelatorios::RelatorioTotalizadores(Texto nomeArquivo, Texto razaoSocial, Texto relatorioSelecionado,
                                                    const _REG_CF_FILTRO_REL_TOTALIZADORESPS& filtro) {
    return Emite<CCFRelatorioTotalizadores, CCFDadosFiltroRelTotalizadores>(nomeArquivo, razaoSocial,
                                                                            relatorioSelecionado, filtro);
}

HRESULT CServidorRelatorios::RelatorioTrocaOperador(Texto nomeArquivo, Texto razaoSocial, Texto relatorioSelecionado,
                                                    const _REG_CF_FILTRO_REL_TROCA_OPERADORPS& filtro) {
    return Emite<CCFRelatorioTrocaOperador, CCFDadosFiltroRelTrocaOperador>(nomeArquivo, razaoSocial,
                                                                            relatorioSelecionado, filtro);
}

// Has its own feed and filter, separate from those of RelatorioTotalizadores, so a change to one
// filter does not reach the other.
HRESULT CServidorRelatorios::RelatorioTotalizadoresAliquotas(
    Texto nomeArquivo, Texto razaoSocial, Texto relatorioSelecionado,
    const _REG_CF_FILTRO_REL_TOTALIZADORES_ALIQUOTASPS& filtro) {
    return Emite<CCFRelatorioTotalizadoresAliquotas, CCFDadosFiltroRelTotalizadoresAliquotas>(
        nomeArquivo, razaoSocial, relatorioSelecionado, filtro);
}

HRESULT CServidorRelatorios::RelatorioTotalVendas(Texto nomeArquivo, Texto razaoSocial, Texto relatorioSelecionado,
                                                  const _REG_CF_FILTRO_REL_TOTAL_VENDASPS& filtro) {
    return Emite<CCFRelatorioTotalVendas, CCFDadosFiltroRelTotalVendas>(nomeArquivo, razaoSocial, relatorioSelecionado,
                                                                        filtro);
}

HRESULT CServidorRelatorios::RelatorioTransacoesTEF(Texto nomeArquivo, Texto razaoSocial, Texto relatorioSelecionado,
                                                    const _REG_CF_FILTRO_REL_TRANSACOES_TEFPS& filtro) {
    return Emite<CCFRelatorioTransacoesTEF, CCFDadosFiltroRelTransacoesTEF>(nomeArquivo, razaoSocial,
                                                                            relatorioSelecionado, filtro);
}

// Shares the filter class of RelatorioCuponsEmitidos and differs only in the feed, so a change to
// that class affects both reports.
HRESULT CServidorRelatorios::RelatorioPagamentosPorCupom(Texto nomeArquivo, Texto razaoSocial,
                                                         Texto relatorioSelecionado,
                                                         const _REG_CF_FILTRO_REL_CUPONS_EMITIDOSPS& filtro) {
    return Emite<CCFRelatorioPagamentosPorCupom, CCFDadosFiltroRelCuponsEmitidos>(nomeArquivo, razaoSocial,
                                                                                  relatorioSelecionado, filtro);
}
