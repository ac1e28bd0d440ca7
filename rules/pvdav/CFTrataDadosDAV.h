#pragma once

#include "rules/pvdav/CFTrataDadosPVDAV.h"

// The rules of a DAV, a quote that always names its customer.
class CCFTrataDadosDAV : public CCFTrataDadosPVDAV {
public:
    // The last check before storing. It recomputes the totals and gives the document its title.
    bool ValidarGravacao(CCFDadosRegBase* dados) override;
    bool ValidaTipoRegistro(const CCFDadosPVDAV* pv) override { return pv->GetTipoPVDAV() == TipoPVDAV::DAV; }

protected:
    bool ValidaDAV(CCFDadosPVDAV& pv, const CCFDadosMestre& mestre);
};
