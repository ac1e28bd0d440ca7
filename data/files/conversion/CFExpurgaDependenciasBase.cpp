/*
 * Empties the company's transfer folder before and after a clean-up; at the start a failed
 * emptying ends the initialisation before m_arquivos is set up, and either failure is reported as
 * a file error.
 */
#include "data/files/conversion/CFExpurgaDependenciasBase.h"

#include "base/settings/Paths.h"
#include "data/files/MsgArquivos.h"

HRESULT CCFExpurgaDependenciasBase::OnInicializa() {
    CF_RETORNA_SE_FALHA(LimpaTransferencia());
    return m_arquivos.Inicializa(GetDadosInicializa());
}

HRESULT CCFExpurgaDependenciasBase::OnFinaliza() {
    return LimpaTransferencia();
}

HRESULT CCFExpurgaDependenciasBase::LimpaTransferencia() const {
    return LimpaDiretorioTransferencia(GetEmpresa(), /*replicado=*/false, /*removeDiretorio=*/true)
               ? S_OK
               : Falha(Msg::ErroDeArquivo);
}
