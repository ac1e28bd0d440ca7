#include "check/CFCheckEmExecucao.h"

#include <system_error>

#include "base/Contencao.h"
#include "data/access/CFBaseParaRotinas.h"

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
        thread = IniciaThreadProtegida(
            [this, &filtro] {
                const HRESULT hr = check->Executa(filtro);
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

HRESULT CCFCheckEmExecucao::JuntaMensagens(std::vector<std::unique_ptr<CCFCheckEmExecucao>>& checks,
                                           CCFArray<CCFDadosTipoMensagem>& mensagens) {
    HRESULT resposta = S_OK;
    for (auto& execucao : checks) {
        mensagens.AdicionaLista(execucao->mensagens);
        if (resposta == S_OK)
            resposta = execucao->resultado;
    }
    checks.clear();
    return resposta;
}
