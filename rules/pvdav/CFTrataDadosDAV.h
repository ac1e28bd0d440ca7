#pragma once

#include "rules/pvdav/CFTrataDadosPVDAV.h"

// The rules of a DAV, a quote that always names its customer.
class CCFTrataDadosDAV : public CCFTrataDadosPVDAV {
public:
    // The last check before storing. It recomputes the totals and gives the document its title.
    bool ValidarGravacao(CCFDadosRegBase* dados) override;
    bool ValidaTipoRegistro(const CCFDadosPVDAV* pv) override { return pv->GetTipoPVDAV() == TipoPVDAV::DAV; }

    // Prints a stored DAV through the ERP into a new PDF of this machine's temporary folder, named in `destino`. The
    // host's copy is removed in every case; true only when the print, the copy and the removal succeeded.
    bool ImprimePDF(uint64_t chave, std::string* destino);

protected:
    bool ValidaDAV(CCFDadosPVDAV& pv, const CCFDadosMestre& mestre);
};
