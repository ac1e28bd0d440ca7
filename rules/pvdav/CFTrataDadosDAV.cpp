#include "rules/pvdav/CFTrataDadosDAV.h"

#include "data/records/mestre/CFDadosMestre.h"
#include "rules/pvdav/MsgPVDAV.h"

bool CCFTrataDadosDAV::ValidarGravacao(CCFDadosRegBase* dados) {
    return ValidaDocumento(dados, std::bind_front(&CCFTrataDadosDAV::ValidaDAV, this));
}

bool CCFTrataDadosDAV::ValidaDAV(CCFDadosPVDAV& pv, const CCFDadosMestre& mestre) {
    if (mestre.GetDAVInformarVendedor() && pv.GetPonteiroVendedor() == 0)
        return Recusa(Msg::DocumentoSemVendedor, CampoPVDAV::Vendedor);
    if (pv.GetPonteiroCliente() == 0) {
        if (mestre.GetDAVInformarClienteCadastrado())
            return Recusa(Msg::DAVExigeClienteCadastrado, CampoPVDAV::Cliente);
        if (pv.GetQuantidadeDadosCliente() == 0)
            return Recusa(Msg::DocumentoSemCliente, CampoPVDAV::Cliente);
    }
    pv.SetTitulo(mestre.GetDescricaoCabecalhoDAV());
    return ValidaTabelasETipo(pv) && ValidaValores(pv);
}
