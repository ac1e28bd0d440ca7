/*
 * Runs one check on a thread of its own and later folds what it found into the run's list. Inicia
 * ties the buffer and the check to the owner and starts the thread, whose body passes through
 * ExecutaVigiado so that an access failure outranks the check's own result. JuntaMensagens reads
 * what the threads wrote, so they must have been joined before it is called.
 */
#include "check/CFCheckEmExecucao.h"

#include <system_error>

#include "base/Contencao.h"
#include "data/access/CFBaseParaRotinas.h"
#include "data/files/CFArqBase.h"
#include "data/files/CFEscopoMetodo.h"

HRESULT CCFCheckEmExecucao::Inicia(CCFBaseParaRotinas& dono, std::mutex* travaConexao,
                                   const _REG_CF_FILTRO_CHECKPS& filtro) {
    buffer.SetBaseLocal(dono.GetBaseLocal());
    CF_RETORNA_SE_FALHA(buffer.Inicializa(dono.GetDadosInicializa()));
    check->SetConexoes(dono.GetConexoes());
    check->SetBaseLocal(dono.GetBaseLocal());
    check->SetListaMensagens(&mensagens);
    check->SetBuffer(&buffer);
    check->SetTravaConexao(travaConexao);
    CF_RETORNA_SE_FALHA(check->Inicializa(dono.GetDadosInicializa()));
    try {
        // The thread keeps `this` and the address of the filter, so neither may move or go away
        // before the join.
        thread = IniciaThreadProtegida(
            [this, &filtro] {
                const HRESULT hr = ExecutaVigiado([&] { return check->Executa(filtro); }, arquivoDaFalha);
                // A check that is done holds no descriptor while the others run.
                buffer.FechaTabelas();
                return hr;
            },
            resultado);
    } catch (const std::system_error&) {
        return E_UNEXPECTED;
    }
    return S_OK;
}

HRESULT CCFCheckEmExecucao::ExecutaVigiado(const std::function<HRESULT()>& corpo, std::string& arquivoDaFalha) {
    // Built before the read's scope, so it is still watching when Termina runs.
    const CCFVigiaAcesso vigia;
    CCFEscopoMetodo leitura(Natureza::Leitura, "CCFCheck");
    HRESULT hr = S_OK;
    try {
        hr = corpo();
    } catch (const CCFCheckBase::LeituraInterrompida&) {
        // The watch holds why.
    }
    hr = leitura.Termina(hr);
    // Asked before `hr`, because an interrupted read reaches Termina as S_OK.
    if (Failed(vigia.GetFalha())) {
        arquivoDaFalha = vigia.GetArquivo();
        return vigia.GetFalha();
    }
    arquivoDaFalha = ArquivoDaFalha(hr);
    return hr;
}

HRESULT CCFCheckEmExecucao::JuntaMensagens(std::vector<std::unique_ptr<CCFCheckEmExecucao>>& checks,
                                           CCFArray<CCFDadosTipoMensagem>& mensagens) {
    HRESULT resposta = S_OK;
    for (auto& execucao : checks) {
        mensagens.AdicionaLista(execucao->mensagens);
        // With results S_OK, E_POINTER and E_OUTOFMEMORY the answer is E_POINTER, yet the messages
        // of all three checks are appended.
        if (resposta == S_OK) {
            resposta = execucao->resultado;
            GuardaArquivoDaFalha(resposta, execucao->arquivoDaFalha);
        }
    }
    checks.clear();
    return resposta;
}
