#include "ui/sale/controle/CFControleEmissaoCupomFiscal.h"

#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "rules/cupom/CFTrataDadosCupomFiscal.h"
#include "ui/admin/usuariofilial/CFUsuarioFilialDlg.h"

bool CCFControleEmissaoCupomFiscal::VerificaPermissaoUsuarioFilial() {
    if (GetTrataDadosCupomFiscal().ValidarPermissaoUsuarioFilial(GetOperador(),
                                                                 GetDadosEmissorECF().GetPonteiroFilial()))
        return true;
    CCFUsuarioFilialDlg dialogo;
    dialogo.SetConexoes(GetConexoes());
    dialogo.SetControleEmissao(this);
    return dialogo.InicializaDlg(GetEmpresa(), GetOperador(), GetNumeroSessao(), false) == IDOK;
}
