/*
 * Applies the DAV's own rules before a document is saved, and prints a saved one to a PDF that is
 * then fetched. Which fields are compulsory depends on the settings in the master record.
 */
#include "rules/pvdav/CFTrataDadosDAV.h"

#include "data/access/CFBufferDados.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "rules/pvdav/MsgPVDAV.h"

bool CCFTrataDadosDAV::ValidarGravacao(CCFDadosRegBase* dados) {
    return ValidaDocumento(dados, std::bind_front(&CCFTrataDadosDAV::ValidaDAV, this));
}

bool CCFTrataDadosDAV::ValidaDAV(CCFDadosPVDAV& pv, const CCFDadosMestre& mestre) {
    if (mestre.GetDAVInformarVendedor() && pv.GetPonteiroVendedor() == 0)
        return Recusa(Msg::DocumentoSemVendedor, CampoPVDAV::Vendedor);
    // A registered customer satisfies both checks; without one, typed customer data is enough
    // unless the settings demand registration.
    if (pv.GetPonteiroCliente() == 0) {
        if (mestre.GetDAVInformarClienteCadastrado())
            return Recusa(Msg::DAVExigeClienteCadastrado, CampoPVDAV::Cliente);
        if (pv.GetQuantidadeDadosCliente() == 0)
            return Recusa(Msg::DocumentoSemCliente, CampoPVDAV::Cliente);
    }
    pv.SetTitulo(mestre.GetDescricaoCabecalhoDAV());
    return ValidaTabelasETipo(pv) && ValidaValores(pv);
}

bool CCFTrataDadosDAV::ImprimePDF(uint64_t chave, std::string* destino) {
    std::string nome;
    if (Failed(ComRecusa(GetConexoes()->ImprimeDAV(chave, &nome))))
        return false;
    // Printing yields only a name, with which the file is fetched in this second step.
    if (const HRESULT hr = GetConexoes()->TrazArquivoImpresso(nome, "DAV", destino); Failed(hr))
        return RecusaComErro(hr, CodigoServidor::PVDAV);
    return true;
}
