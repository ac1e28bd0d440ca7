#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "base/dates/CFDataEx.h"
#include "check/CFCheckFamilias.h"
#include "data/access/CFBaseParaRotinas.h"
#include "data/records/CFArray.h"
#include "data/records/CFDadosTipoMensagem.h"
#include "data/records/mestre/RegistrosManutencao.h"

struct CCFCheckEmExecucao;
struct NomesDaPasta;

// The coupon section of a check run: one check per month, each on a thread of its own, from January 2012 to December
// 2016 and every later month that has coupon files, a COO log or a daily summary, in month order. A few months run at a
// time, so that the files they hold open stay well within the process's descriptors.
class CCFCheckCupomFacade : public CCFBaseParaRotinas {
public:
    // Months whose threads run at once. A month holds some forty files open while it runs.
    static constexpr size_t kMesesSimultaneos = 8;
    static constexpr uint32_t kPrimeiroMes = 201201;
    static constexpr uint32_t kUltimoMesFixo = 201612;

    CCFCheckCupomFacade();
    CCFCheckCupomFacade(const CCFCheckCupomFacade&) = delete;
    CCFCheckCupomFacade& operator=(const CCFCheckCupomFacade&) = delete;
    ~CCFCheckCupomFacade() override;

    void SetFiltro(const _REG_CF_FILTRO_CHECKPS* filtro) { m_filtro = filtro; }
    // The section's messages go there; lent by the caller.
    void SetListaMensagens(CCFArray<CCFDadosTipoMensagem>* lista) { m_mensagens = lista; }
    void SetTravaConexao(std::mutex* trava) { m_trava = trava; }
    // The check of a month; by default that of the filter's execution type.
    void SetFamiliaMes(const FamiliaCheck* familia) {
        m_familia = familia;
        m_familiaEscolhida = true;
    }

    // Runs on its own thread and leaves the result in GetResultado as well.
    HRESULT Executa();
    HRESULT GetResultado() const { return m_resultado; }

    // yyyymm: the months checked, in order.
    std::vector<uint32_t> MesesVerificados() const;

private:
    HRESULT CriaChecks(uint8_t tipoExecucao);
    std::shared_ptr<const NomesDaPasta> ListaPasta() const;
    static std::vector<uint32_t> MesesVerificados(const NomesDaPasta* nomes);
    // One printer's COOs never go back in time, across every month checked.
    void ConfereOrdemDosCOOs();

    const _REG_CF_FILTRO_CHECKPS* m_filtro = nullptr;
    HRESULT m_resultado = S_OK;
    CCFArray<CCFDadosTipoMensagem>* m_mensagens = nullptr;
    std::mutex* m_trava = nullptr;
    const FamiliaCheck* m_familia = nullptr;
    bool m_familiaEscolhida = false;
    std::vector<std::unique_ptr<CCFCheckEmExecucao>> m_meses;  // in month order
};
