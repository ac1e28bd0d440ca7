/*
 * Runs a whole check and hands its messages to the caller as one list. Executa prepares the
 * families, starts the coupon thread and then the family threads, waits for them, and only then
 * gathers messages and results. The threads share the connection's lock and read the caller's
 * filter by reference, so Executa has to wait for them before it returns. A failure in any part
 * leaves the caller's list empty.
 */
#include "check/CFCheckFacade.h"

#include <system_error>
#include <thread>

#include "base/Contencao.h"
#include "check/CFCheckBase.h"
#include "check/CFCheckCupomFacade.h"
#include "check/CFCheckEmExecucao.h"
#include "check/CFCheckFamilias.h"
#include "data/files/CFArqBase.h"
#include "data/files/CFEscopoMetodo.h"
#include "data/records/CFDadosComBlocos.h"

CCFCheckFacade::CCFCheckFacade() = default;

CCFCheckFacade::~CCFCheckFacade() {
    // Destroying a std::thread that is still joinable ends the process, and a running check still
    // uses the connection, so the joins come before Finaliza.
    for (auto& familia : m_familias)
        if (familia->thread.joinable())
            familia->thread.join();
    if (EstaInicializado())
        (void)Finaliza();
}

HRESULT CCFCheckFacade::IniciaThreads(const _REG_CF_FILTRO_CHECKPS& filtro) {
    // Stops at the first family that does not start; those already started go on running, and
    // Executa waits for them.
    for (auto& familia : m_familias)
        CF_RETORNA_SE_FALHA(familia->Inicia(*this, &m_travaConexao, filtro));
    return S_OK;
}

HRESULT CCFCheckFacade::CopiaMensagens(const CCFArray<CCFDadosTipoMensagem>& mensagens,
                                       _REG_CF_LISTA_TIPO_MENSAGEMPS* lista) {
    *lista = {};
    if (mensagens.IsEmpty())
        return S_OK;
    try {
        CopiarListaPara(*lista, &_REG_CF_LISTA_TIPO_MENSAGEMPS::pLista, mensagens);
    } catch (const std::bad_alloc&) {
        // A copy that ran out of memory may have filled part of the list, so its blocks are freed
        // before the pointers are cleared.
        LiberaBlocos(lista);
        *lista = {};
        return E_OUTOFMEMORY;
    }
    return S_OK;
}

HRESULT CCFCheckFacade::Executa(const _REG_CF_FILTRO_CHECKPS& filtro, _REG_CF_LISTA_TIPO_MENSAGEMPS* lista) {
    if (lista == nullptr)
        return E_POINTER;
    *lista = {};
    SetBaseLocal(filtro.ucBaseLocal == 1);
    // The check is a read, whoever runs it: on this thread, and each of its own threads within a read's scope of its
    // own (CCFCheckEmExecucao::ExecutaVigiado). A file that is missing reads as empty and is not made. It ends with the
    // run and has no operation to end.
    const CCFEscopoMetodo leitura(Natureza::Leitura, "CCFCheckFacade::Executa");

    HRESULT falha = S_OK;
    // Keeps the first failure in the order of the calls below, so a later one does not hide it.
    const auto anota = [&falha](HRESULT hr) {
        if (Succeeded(falha) && Failed(hr))
            falha = hr;
    };

    try {
        // For other execution types m_familias stays empty and only the coupon section can report.
        if (filtro.ucTipoExecucao == TipoExecucaoCheck::Completa) {
            for (const FamiliaCheck& tipo : FamiliasCheckValores()) {
                auto familia = std::make_unique<CCFCheckEmExecucao>();
                familia->check = tipo.cria();
                familia->check->SetNivelTexto(tipo.nivelTexto);
                m_familias.push_back(std::move(familia));
            }
        }
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }

    // The coupons first, since their months take the longest.
    CCFArray<CCFDadosTipoMensagem> mensagensCupom;
    CCFCheckCupomFacade cupons;
    cupons.SetConexoes(GetConexoes());
    cupons.SetBaseLocal(GetBaseLocal());
    cupons.SetListaMensagens(&mensagensCupom);
    cupons.SetFiltro(&filtro);
    cupons.SetTravaConexao(&m_travaConexao);
    std::thread threadCupom;
    const CEsperaThreads esperaCupom([&threadCupom] {
        if (threadCupom.joinable())
            threadCupom.join();
    });
    HRESULT resultadoCupom = S_OK;
    std::string arquivoCupom;
    HRESULT inicioCupom = cupons.Inicializa(GetDadosInicializa());
    if (Succeeded(inicioCupom)) {
        try {
            threadCupom = IniciaThreadProtegida(
                [&cupons, &arquivoCupom] {
                    return CCFCheckEmExecucao::ExecutaVigiado([&cupons] { return cupons.Executa(); }, arquivoCupom);
                },
                resultadoCupom);
        } catch (const std::system_error&) {
            inicioCupom = E_UNEXPECTED;
        }
    }
    anota(inicioCupom);
    anota(IniciaThreads(filtro));

    bool esperaFalhou = false;
    const auto espera = [&esperaFalhou](std::thread& thread) {
        if (!thread.joinable())
            return;
        try {
            thread.join();
        } catch (const std::system_error&) {
            esperaFalhou = true;
        }
    };
    // The wait comes even after a failed start, since the threads that did start use this call's
    // locals and filter.
    espera(threadCupom);
    for (auto& familia : m_familias)
        espera(familia->thread);

    CCFArray<CCFDadosTipoMensagem> mensagens;
    anota(CCFCheckEmExecucao::JuntaMensagens(m_familias, mensagens));
    // The coupons start first but are reported last, so the order of the report does not depend on
    // which thread ends first.
    mensagens.AdicionaLista(mensagensCupom);

    // A start failure or a family's failure goes ahead of the coupons' own.
    if (Failed(resultadoCupom)) {
        if (Failed(falha))
            return falha;
        // Told on this thread, where the caller asks which file it met.
        GuardaArquivoDaFalha(resultadoCupom, arquivoCupom);
        return resultadoCupom;
    }
    if (Failed(falha))
        return falha;
    if (esperaFalhou)
        return E_UNEXPECTED;
    return CopiaMensagens(mensagens, lista);
}
