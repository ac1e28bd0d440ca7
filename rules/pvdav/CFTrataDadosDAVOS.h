#pragma once

#include "rules/pvdav/CFTrataDadosDAV.h"

// The rules of a service order: a DAV that also identifies the object under repair.
class CCFTrataDadosDAVOS : public CCFTrataDadosDAV {
public:
    bool ValidarGravacao(CCFDadosRegBase* dados) override;
    bool ValidaTipoRegistro(const CCFDadosPVDAV* pv) override { return pv->GetTipoPVDAV() == TipoPVDAV::DAVOS; }

    // Whether a stored order has a new or a cancelled service, so that another order must take its place.
    bool PrecisaCancelar(const CCFDadosPVDAV* pv);

protected:
    bool ValidaAutomovel(const CCFDadosPVDAVInfoOS* os);
    bool ValidaEquipProd(const CCFDadosPVDAVInfoOS* os);

private:
    bool ValidaItemConserto(const CCFDadosPVDAV& pv);
};
