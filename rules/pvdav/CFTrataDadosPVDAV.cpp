// Checking, cancelling and copying a whole document.

#include "rules/pvdav/CFTrataDadosPVDAV.h"

#include "base/Codigos.h"
#include "base/text/Mensagens.h"
#include "data/access/CFBufferDados.h"
#include "data/files/MsgArquivos.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/pvdav/ConsultaPVDAV.h"
#include "rules/pvdav/LocalErroPVDAV.h"
#include "rules/pvdav/MsgPVDAV.h"

bool CCFTrataDadosPVDAV::ValidaDocumento(CCFDadosRegBase* dados,
                                         const std::function<bool(CCFDadosPVDAV&, const CCFDadosMestre&)>& valida) {
    auto* pv = dynamic_cast<CCFDadosPVDAV*>(dados);
    if (pv == nullptr)
        return RecusaComErro(E_INVALIDARG, CodigoServidor::Mestre);
    LimpaErro();
    CCFDadosMestre mestre;
    if (Failed(GetConexoes()->LeBufferMestre(&mestre)))
        return Recusa(Msg::ParametrosVendaIlegiveis, CampoPVDAV::Nenhum);
    if (pv->GetPonteiroFilial() == 0)
        return Recusa(Msg::VendaSemFilial, CampoPVDAV::Filial);

    CCFDadosPVDAV copia = *pv;
    if (!valida(copia, mestre))
        return false;
    *pv = copia;  // not moved, so that the caller's pointers into the lists hold
    return true;
}

bool CCFTrataDadosPVDAV::ValidarTabelasPreco(const CCFDadosPVDAV* pv) {
    const bool semProdutos = pv->GetPonteiroTabelaPrecoProduto() == 0;
    const bool semServicos = pv->GetPonteiroTabelaPrecoServico() == 0;
    const auto semTabela = [&](const CCFDadosPVDAVItem& item) {
        return (semProdutos && item.GetTipoProdutoServico() == TipoProdutoServico::Produto) ||
               (semServicos && item.GetTipoProdutoServico() == TipoProdutoServico::Servico);
    };
    return !(semProdutos && semServicos) && std::ranges::none_of(pv->GetRefListaItem(), semTabela);
}

bool CCFTrataDadosPVDAV::ValidaTabelasETipo(const CCFDadosPVDAV& pv) {
    if (!ValidarTabelasPreco(&pv))
        return Recusa(Msg::VendaSemTabelaPreco, CampoPVDAV::TabelaPreco);
    return ValidaTipoRegistro(&pv) || Recusa(Msg::TipoDocumentoIncorreto, CampoPVDAV::TipoDocumento);
}

bool CCFTrataDadosPVDAV::ValidaValores(CCFDadosPVDAV& pv) {
    _REG_CF_PVDAVPS& reg = pv.GetDados();
    reg.vVlrTotalDescontoItens = 0;
    reg.vVlrTotalItens = 0;
    reg.vQtdTotalItens = 0;
    for (CCFDadosPVDAVItem& item : *pv.GetPtrListaItem()) {
        if (!ValidarDadosItem(&item))
            return false;
        if (!EstaAtivo(item))
            continue;
        reg.vVlrTotalDescontoItens += item.GetVlrTotalDesconto();
        reg.vVlrTotalItens += item.GetVlrTotalItem();
        reg.vQtdTotalItens += item.GetQuantidade();
    }

    CURRENCY total = 0;
    for (const CURRENCY parte :
         {pv.GetVlrTotalItens(), pv.GetVlrAcrescimosCondicaoPagto(), -pv.GetVlrTotalDescontoItens(),
          -pv.GetVlrDescontoCondicaoPgto(), -pv.GetVlrDescontoEspecial()})
        total = TruncaCentavos(total + parte);
    pv.SetVlrTotalAPagar(total);
    return ValidarPagamento(&pv);
}

bool CCFTrataDadosPVDAV::CancelaDAV(uint64_t chave) {
    // Key 0 names no document, and would have the write store a new one.
    if (chave == 0) {
        LimpaErro();
        return false;
    }
    CCFBufferDados& conexao = *GetConexoes();
    CCFArray<CCFDadosPVDAV> lidos;
    // A key past the end of its month names no document, as one of a month without a file does, whose slot the read
    // leaves blank; any other failure of the read is one.
    const HRESULT hr = conexao.LePonteirosPVDAV({&chave, 1}, &lidos, LeituraPVDAV::Completa);
    if (hr != Falha(Msg::FimDeArquivo))
        Exige(hr, LocalErroPVDAV::LeituraCancelamento);
    if (Failed(hr) || lidos.IsEmpty() || lidos[0].GetChaveCompostaPVDAV() != chave) {
        LimpaErro();
        return false;
    }
    CCFDadosPVDAV& pv = lidos[0];
    for (CCFDadosPVDAVItem& item : *pv.GetPtrListaItem())
        CancelaItemPVDAV(&pv, &item);

    // A write cancels a document only when that is its whole state, and keeps the marks of its printing in the same
    // write. A host of an older build drops them, so they are put back afterwards.
    const uint8_t outrasMarcas = pv.GetSituacao() & ~SituacaoPVDAV::Aberto;
    pv.SetSituacao(SituacaoPVDAV::Cancelado);
    uint64_t chaveGravada = 0;
    NumeroMensagem recusa = 0;
    // A deleted document reads as any other, and only its write tells: it is not there to be cancelled.
    const HRESULT gravacao = conexao.GravaPVDAV(chave, &pv, &chaveGravada, &recusa);
    if (gravacao == Falha(Msg::RegistroExcluido)) {
        LimpaErro();
        return false;
    }
    Exige(gravacao, LocalErroPVDAV::GravacaoCancelamento);
    if (recusa != 0)
        return Recusa(recusa, CampoPVDAV::Nenhum);
    if (outrasMarcas != 0)
        Exige(conexao.AlteraSituacaoPVDAV(chave, outrasMarcas, 1), LocalErroPVDAV::GravacaoCancelamento);
    return true;
}

bool CCFTrataDadosPVDAV::CopiarPVDAV(CCFDadosPVDAV* pv) {
    if (pv->GetSituacao() & SituacaoPVDAV::Cancelado)
        return Recusa(Msg::CopiaDeDocumentoCancelado, CampoPVDAV::Nenhum);

    const auto cancelado = [](const CCFDadosPVDAVItem& item) {
        return (item.GetSituacaoItem() & SituacaoItemPVDAV::CancelamentoGravado) != 0;
    };
    if (std::ranges::any_of(pv->GetRefListaItem(), cancelado) &&
        ExibeMensagem(Msg::ConfirmaCopiaDeItensCancelados, kCaixaPergunta) == Resposta::Nao) {
        for (int64_t i = pv->GetQuantidadeItem() - 1; i >= 0; --i) {
            if (cancelado(pv->GetRefItem(i)))
                pv->DeletarItem(i);
        }
    }
    // The copy's items have never been stored: storing the copy reserves a pre-sale's goods again, and the stock
    // checks count them as the new document's.
    for (CCFDadosPVDAVItem& item : *pv->GetPtrListaItem())
        item.SetSituacaoItem(item.GetSituacaoItem() & ~SituacaoItemPVDAV::Gravado);
    if (pv->GetTipoPVDAV() == TipoPVDAV::DAVOS) {
        for (CCFDadosPVDAVInfoOS& ordem : *pv->GetPtrListaInfoOS())
            ordem.SetChaveCompostaSubstituido(0);
    }
    pv->RemoveTodosLog();
    return true;
}
