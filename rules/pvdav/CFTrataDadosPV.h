#pragma once

#include "rules/pvdav/CFTrataDadosPVDAV.h"

// The rules of a pre-sale.
class CCFTrataDadosPV : public CCFTrataDadosPVDAV {
public:
    // The last check before storing. It recomputes the totals, and drops the branch's anonymous consumer where no
    // customer is required.
    bool ValidarGravacao(CCFDadosRegBase* dados) override;
    bool ValidaTipoRegistro(const CCFDadosPVDAV* pv) override { return pv->GetTipoPVDAV() == TipoPVDAV::PreVenda; }
    // The pre-sale needs a cash-desk slip that no other open one of the branch has.
    virtual bool ValidaNumeroFicha(const CCFDadosPVDAV* pv);

    // Whether the screen sells an item as soon as its code is typed.
    bool GetEfetuarVendaAoInformarCodigo();

private:
    bool ValidaCliente(CCFDadosPVDAV& pv, bool obrigatorio);
};
