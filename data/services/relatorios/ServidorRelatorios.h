#pragma once

#include <string_view>

#include "data/records/RegistrosComuns.h"
#include "data/records/relatorios/CFDadosFiltroRel.h"
#include "data/services/Servidor.h"

// The management reports. Each operation runs one report feed over the filter, which hands the rows to the ERP's report
// generator under the file name, the company name and the layout given. The filter is passed on whole, its reserved
// bytes too. Nothing is kept between calls: each has its own feed, with its own connection.
//
// A result is the feed's: 0 when rows were written, 99 when the filter selected none, else the first failure. A service
// that is not started answers Msg::NaoInicializado and runs nothing.
class CServidorRelatorios : public CServidor {
public:
    using Texto = std::string_view;

    // The answer of a report that found no row, which is no failure.
    static constexpr HRESULT kSemLinhas = 99;

    HRESULT RelatorioCuponsEmitidos(Texto nomeArquivo, Texto razaoSocial, Texto relatorioSelecionado,
                                    const _REG_CF_FILTRO_REL_CUPONS_EMITIDOSPS& filtro);
    HRESULT RelatorioMapaResumo(Texto nomeArquivo, Texto razaoSocial, Texto relatorioSelecionado,
                                const _REG_CF_FILTRO_MAPA_RESUMOPS& filtro);
    HRESULT RelatorioLogCOO(Texto nomeArquivo, Texto razaoSocial, Texto relatorioSelecionado,
                            const _REG_CF_FILTRO_REL_LOG_COOPS& filtro);
    HRESULT RelatorioTotalizadores(Texto nomeArquivo, Texto razaoSocial, Texto relatorioSelecionado,
                                   const _REG_CF_FILTRO_REL_TOTALIZADORESPS& filtro);
    HRESULT RelatorioTrocaOperador(Texto nomeArquivo, Texto razaoSocial, Texto relatorioSelecionado,
                                   const _REG_CF_FILTRO_REL_TROCA_OPERADORPS& filtro);
    HRESULT RelatorioTotalizadoresAliquotas(Texto nomeArquivo, Texto razaoSocial, Texto relatorioSelecionado,
                                            const _REG_CF_FILTRO_REL_TOTALIZADORES_ALIQUOTASPS& filtro);
    HRESULT RelatorioTotalVendas(Texto nomeArquivo, Texto razaoSocial, Texto relatorioSelecionado,
                                 const _REG_CF_FILTRO_REL_TOTAL_VENDASPS& filtro);
    HRESULT RelatorioTransacoesTEF(Texto nomeArquivo, Texto razaoSocial, Texto relatorioSelecionado,
                                   const _REG_CF_FILTRO_REL_TRANSACOES_TEFPS& filtro);
    // The same filter as the coupons issued.
    HRESULT RelatorioPagamentosPorCupom(Texto nomeArquivo, Texto razaoSocial, Texto relatorioSelecionado,
                                        const _REG_CF_FILTRO_REL_CUPONS_EMITIDOSPS& filtro);

    HRESULT FuncaoGenerica(uint32_t, const _REG_CF_FUNCAO_GENERICAPS&, _REG_CF_FUNCAO_GENERICAPS*) { return E_NOTIMPL; }

private:
    // Runs the feed Relatorio over a copy of the filter in its data object Filtro.
    template <class Relatorio, class Filtro>
    HRESULT Emite(Texto nomeArquivo, Texto razaoSocial, Texto relatorioSelecionado,
                  const typename Filtro::Registro& filtro);
};
