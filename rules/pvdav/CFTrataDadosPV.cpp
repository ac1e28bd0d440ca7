/*
 * Checks a pre-sale before it is stored, with the sales settings deciding which entries are
 * required. The checks run on a copy in a fixed order, from the seller and the customer to the
 * totals and the payment, and the first refusal ends them. The customer check may also change the
 * copy, which reaches the caller only if the later checks pass.
 */
#include "rules/pvdav/CFTrataDadosPV.h"

#include "data/access/CFBufferDados.h"
#include "data/records/RegistrosComuns.h"
#include "data/records/cadastro/CFDadosCliente.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/pvdav/ConsultaPVDAV.h"
#include "rules/pvdav/MsgPVDAV.h"

namespace {

// Compares the formatted text, so an empty number or bare zeros without punctuation are not
// anonymous.
bool EhAnonimo(const CCFDadosCliente& cliente) {
    return cliente.GetCnpjCpf() == "00.000.000/0000-00" || cliente.GetCnpjCpf() == "000.000.000-00";
}

}  // namespace

bool CCFTrataDadosPV::ValidarGravacao(CCFDadosRegBase* dados) {
    return ValidaDocumento(dados, [&](CCFDadosPVDAV& pv, const CCFDadosMestre& mestre) {
        if (mestre.GetPreVendaInformarVendedor() && pv.GetPonteiroVendedor() == 0)
            return Recusa(Msg::DocumentoSemVendedor, CampoPVDAV::Vendedor);
        return ValidaCliente(pv, mestre.GetPreVendaInformarCliente()) && ValidaTabelasETipo(pv) &&
               (!mestre.GetPreVendaUtilizarFichaCtrlCaixa() || ValidaNumeroFicha(&pv)) && ValidaValores(pv);
    });
}

bool CCFTrataDadosPV::ValidaCliente(CCFDadosPVDAV& pv, bool obrigatorio) {
    if (pv.GetPonteiroCliente() == 0)
        return !obrigatorio || Recusa(Msg::DocumentoSemCliente, CampoPVDAV::Cliente);
    CCFDadosCliente cliente;
    if (Failed(GetConexoes()->LeBufferCliente(pv.GetPonteiroCliente(), &cliente)))
        return Recusa(Msg::ClienteDoDocumentoNaoEncontrado, CampoPVDAV::Nenhum);
    if (cliente.GetVendaBloqueada())
        return Recusa(Msg::ClienteComVendaBloqueada, CampoPVDAV::Cliente);
    // Where a customer is required, even an anonymous one is kept, and the branch is not read.
    if (obrigatorio || !EhAnonimo(cliente))
        return true;

    CCFDadosFilial filial;
    if (Failed(GetConexoes()->LeBufferFilial(pv.GetPonteiroFilial(), &filial)))
        return Recusa(Msg::FilialDaVendaNaoEncontrada, CampoPVDAV::Nenhum);
    // Another customer with a zeroed number stays in the document; only the one set in the branch
    // is dropped.
    if (pv.GetPonteiroCliente() == filial.GetPonteiroClienteIntegracao())
        pv.SetPonteiroCliente(0);
    return true;
}

bool CCFTrataDadosPV::ValidaNumeroFicha(const CCFDadosPVDAV* pv) {
    if (pv->GetNumeroFichaControleCaixa() == 0)
        return Recusa(Msg::PreVendaSemFicha, CampoPVDAV::NumeroFicha);
    const _REG_CF_FILTRO_PVDAVPS filtro{
        .ulPonteiroFilial = pv->GetPonteiroFilial(),
        .ulNumeroFichaControleCaixa = pv->GetNumeroFichaControleCaixa(),
        .cSituacao = SituacaoPVDAV::Aberto,
        .cTipoPVDAV = TipoPVDAV::PreVenda,
    };
    CCFDono<_REG_CF_LISTA_CHAVE_COMPOSTAPS> chaves;
    // A refused search must fail too: read as an empty list, it would pass a slip that is in use.
    if (Failed(GetConexoes()->BuscaPonteirosPVDAV(filtro, &chaves)) || GetConexoes()->FoiRecusada())
        return Recusa(Msg::BuscaDePreVendasFalhou, CampoPVDAV::Nenhum);
    // A pre-sale stored again finds itself. With key 7, the list {7} passes and {7, 9} is refused;
    // a new one has key 0, so any key found refuses it.
    for (const uint64_t chave : LeLista(chaves, &_REG_CF_LISTA_CHAVE_COMPOSTAPS::pLista)) {
        if (chave != pv->GetChaveCompostaPVDAV())
            return Recusa(Msg::FichaEmUso, CampoPVDAV::NumeroFicha);
    }
    return true;
}

bool CCFTrataDadosPV::GetEfetuarVendaAoInformarCodigo() {
    CCFDadosMestre mestre;
    // A failed read also gives false, so false alone does not tell that the setting is off.
    if (Failed(GetConexoes()->LeBufferMestre(&mestre)))
        return Recusa(Msg::ParametrosVendaIlegiveis, CampoPVDAV::Nenhum);
    return mestre.GetPreVendaVenderAoInformarProdServ() != 0;
}
