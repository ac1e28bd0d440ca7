/*
 * Checks a service order before it is stored: the rules of a DAV run first, then those of the
 * object under repair. The first missing datum ends the check with a refusal that points to its
 * entry. All of it works on the copy made by ValidaDocumento, so a refusal leaves no trace in the
 * caller's order.
 */
#include "rules/pvdav/CFTrataDadosDAVOS.h"

#include "base/Codigos.h"
#include "base/text/Texto.h"
#include "rules/pvdav/MsgPVDAV.h"

bool CCFTrataDadosDAVOS::ValidarGravacao(CCFDadosRegBase* dados) {
    return ValidaDocumento(dados, [&](CCFDadosPVDAV& pv, const CCFDadosMestre& mestre) {
        if (!ValidaDAV(pv, mestre) || !ValidaItemConserto(pv))
            return false;
        pv.SetTitulo("ORDEM DE SERVIÇO");
        return true;
    });
}

bool CCFTrataDadosDAVOS::ValidaItemConserto(const CCFDadosPVDAV& pv) {
    if (pv.GetQuantidadeInfoOS() != 0) {
        // Only the first record is checked. A type outside the three cases leaves the switch and
        // gets the same refusal as an order without a record.
        const CCFDadosPVDAVInfoOS& os = pv.GetRefInfoOS(0);
        switch (os.GetTipoItemConserto()) {
            case TipoItemConserto::Produto:
            case TipoItemConserto::Equipamento: return ValidaEquipProd(&os);
            case TipoItemConserto::Veiculo: return ValidaAutomovel(&os);
        }
    }
    return Recusa(Msg::OrdemSemItemConserto, CampoPVDAV::TipoItemConserto);
}

bool CCFTrataDadosDAVOS::ValidaEquipProd(const CCFDadosPVDAVInfoOS* os) {
    return !Apara(os->GetNumeroSerie()).empty() || Recusa(Msg::ItemConsertoSemNumeroSerie, CampoPVDAV::NumeroSerie);
}

bool CCFTrataDadosDAVOS::ValidaAutomovel(const CCFDadosPVDAVInfoOS* os) {
    if (Apara(os->GetRenavam()).empty())
        return Recusa(Msg::VeiculoSemRenavam, CampoPVDAV::Renavam);
    if (Apara(os->GetPlaca()).empty())
        return Recusa(Msg::VeiculoSemPlaca, CampoPVDAV::Placa);
    if (os->GetAno() == 0)
        return Recusa(Msg::VeiculoSemAno, CampoPVDAV::Ano);
    if (os->GetPonteiroMarca() == 0)
        return Recusa(Msg::VeiculoSemMarca, CampoPVDAV::Marca);
    if (os->GetPonteiroModelo() == 0)
        return Recusa(Msg::VeiculoSemModelo, CampoPVDAV::Modelo);
    return true;
}

bool CCFTrataDadosDAVOS::PrecisaCancelar(const CCFDadosPVDAV* pv) {
    // Status 0 marks a service that was never stored. Changed products do not count, and an order
    // with key 0 has nothing stored to replace.
    const auto servicoAlterado = [](const CCFDadosPVDAVItem& item) {
        return item.GetTipoProdutoServico() == TipoProdutoServico::Servico &&
               (item.GetSituacaoItem() == 0 || (item.GetSituacaoItem() & SituacaoItemPVDAV::Cancelado));
    };
    return pv->GetChaveCompostaPVDAV() != 0 && std::ranges::any_of(pv->GetRefListaItem(), servicoAlterado);
}
