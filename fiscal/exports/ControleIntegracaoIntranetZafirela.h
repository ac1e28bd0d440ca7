#pragma once

#include <string>
#include <vector>

#include "data/access/CFBaseParaRotinas.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/maparesumo/CFDadosMapaResumo.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/mestre/CFDadosParametrosIntegracaoZafirela.h"

// Exports a branch's fiscal coupons to the intranet, one ";"-separated file per branch and run: a record per coupon,
// per sold item and per payment form, then a closing record. The exported coupons are marked only once their file is
// whole on the disk, and the branch's last-integration date then moves on.
//
// One object serves one run. Every result is an HRESULT; the branches after a failing one are not exported.
class CControleIntegracaoIntranetZafirela : public CCFBaseParaRotinas {
public:
    // For the branch and day of a daily summary just stored, from the day after the last export; 0 and nothing done
    // when the automatic export is off.
    HRESULT EfetuaIntegracao(const _REG_CF_MAPA_RESUMOPS& mapa, bool todosCupons);
    // For the filter's branch, or every branch when it names none, over its movement dates. Without `todosCupons`,
    // coupons exported before are left out. The filter's first date is raised to the first day of the export.
    HRESULT EfetuaIntegracao(_REG_CF_FILTRO_CUPOMPS* filtro, bool todosCupons);

    // Fixed at the first file.
    const std::string& GetPathGravacao() const { return m_pathGravacao; }
    // Empty while no file was written.
    const std::string& GetPathArquivoGravado() const { return m_pathArquivoGravado; }

protected:
    HRESULT OnInicializa() override;

private:
    HRESULT GeraIntegracao(const _REG_CF_FILTRO_CUPOMPS& filtro, bool todosCupons);
    HRESULT GeraRegistros(const CCFDadosCupom& cupom);
    HRESULT GeraRegistro0(const CCFDadosCupom& cupom);
    HRESULT GeraRegistro1(const CCFDadosCupomItem& item);
    HRESULT GeraRegistro2(const CCFDadosCupomFormaPagamento& forma);
    void GeraRegistro9();
    HRESULT GravaArquivo(uint32_t filial);
    HRESULT GravaDataIntegracao(uint32_t filial, uint32_t dataInicial, uint32_t dataFinal);

    // Cut, with "." before the decimals and no sign.
    static std::string FormataCurrencyPonto(CURRENCY valor, int decimais);

    std::string m_pathGravacao;
    std::string m_pathArquivoGravado;
    std::vector<std::string> m_registros;
    CCFDadosMestre m_mestre;
    CCFDadosParametrosIntegracaoZafirela m_parametros;
};
