#pragma once

#include <map>
#include <set>

#include "data/access/CFBaseParaRotinas.h"
#include "data/records/CFDadosTipoMensagem.h"
#include "data/records/mestre/RegistrosManutencao.h"

struct CCFArqBufferCupom;
struct REG_CF_CUPOM;
struct REG_CF_CUPOM_ITEM;

// Brings the tax fields of stored coupon items up to date with the product and branch registers, so that the tax files
// can be made again after a correction. It writes the coupon files itself, and so runs inside the master service.
class CCFAtualizaInfoFiscalFacade : public CCFBaseParaRotinas {
public:
    // The result lists the branches, printers and days in which an item changed. A failure keeps what was rewritten;
    // running again finishes the job.
    virtual HRESULT Executa(const _REG_CF_FILTRO_ATUALIZA_INFO_FISCALPS& filtro,
                            _REG_CF_LISTA_TIPO_MENSAGEMPS* resultado);

private:
    HRESULT AtualizaCupom(CCFArqBufferCupom& tabela, uint32_t posicao);
    HRESULT AtualizaItem(const REG_CF_CUPOM& cupom, REG_CF_CUPOM_ITEM& item);
    CCFArray<CCFDadosTipoMensagem> MontaResumo() const;

    uint16_t m_flags = 0;
    std::set<uint32_t> m_produtos;                                               // none: all
    std::map<uint32_t, std::map<uint32_t, std::set<uint32_t>>> m_diasAlterados;  // by branch and printer
};
