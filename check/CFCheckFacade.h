#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "data/access/CFBaseParaRotinas.h"
#include "data/records/CFArray.h"
#include "data/records/CFDadosTipoMensagem.h"
#include "data/records/mestre/RegistrosManutencao.h"

struct CCFCheckEmExecucao;

// A check run over one company's files: each family of tables on a thread of its own, the coupons on another that
// runs a thread per month, then the messages of all in a fixed order. It changes no record.
//
// Made by the master service for one call, which lends it the service's connection; every thread of the run shares
// that connection, one call at a time.
class CCFCheckFacade : public CCFBaseParaRotinas {
public:
    CCFCheckFacade();
    CCFCheckFacade(const CCFCheckFacade&) = delete;
    CCFCheckFacade& operator=(const CCFCheckFacade&) = delete;
    ~CCFCheckFacade() override;

    // Writes `lista` only when every part of the run succeeded; its blocks are then the caller's to free. A run that
    // failed anywhere returns that failure and an empty list.
    virtual HRESULT Executa(const _REG_CF_FILTRO_CHECKPS& filtro, _REG_CF_LISTA_TIPO_MENSAGEMPS* lista);

private:
    HRESULT IniciaThreads(const _REG_CF_FILTRO_CHECKPS& filtro);
    static HRESULT CopiaMensagens(const CCFArray<CCFDadosTipoMensagem>& mensagens,
                                  _REG_CF_LISTA_TIPO_MENSAGEMPS* lista);

    std::vector<std::unique_ptr<CCFCheckEmExecucao>> m_familias;  // a family each
    std::mutex m_travaConexao;
};
