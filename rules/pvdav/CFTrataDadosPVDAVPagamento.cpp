// Discounts, the payment condition and its instalments.

#include "base/dates/CFDataEx.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/CFDadosCondicaoPagto.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/mestre/CFDadosMestreFilial.h"
#include "data/records/mestre/LeituraMestre.h"
#include "rules/CodigosVenda.h"
#include "rules/calculo/Aritmetica.h"
#include "rules/calculo/CFCalculoCondicaoPagto.h"
#include "rules/calculo/LimiteDesconto.h"
#include "rules/calculo/Parcelas.h"
#include "rules/pvdav/CFTrataDadosPVDAV.h"
#include "rules/pvdav/LocalErroPVDAV.h"
#include "rules/pvdav/MsgPVDAV.h"

namespace {

constexpr uint32_t kNumeroEntrada = 0;

CURRENCY ValorLiquidoItens(const CCFDadosPVDAV& pv) {
    return pv.GetVlrTotalItens() - pv.GetVlrTotalDescontoItens();
}

CURRENCY DescontoDoItem(const CCFDadosPVDAVItem& item) {
    return MultiplicaCY(item.GetQuantidade(), item.GetVlrDescontoUnitario());
}

void CopiaParcelas(const CCFDadosPagamento& pagamento, CCFDadosPVDAV& pv) {
    pv.RemoveTodosParcela();
    for (const CCFDadosPagamentoParcela& calculada : pagamento.GetRefListaParcela()) {
        CCFDadosPVDAVParcela parcela;
        parcela.SetNroParcela(calculada.GetNroParcela());
        parcela.SetDataVencimento(calculada.GetDataVencimento());
        parcela.SetVlrParcela(calculada.GetValorParcela());
        pv.AdicionaParcela(parcela);
    }
}

}  // namespace

void CCFTrataDadosPVDAV::CalcularValorDescontoEspecial(CCFDadosPVDAV* pv) {
    CURRENCY desconto = ArredondaCentavos(std::max<CURRENCY>(pv->GetDescontoEspecialDigitado(), 0));
    if (pv->GetTipoDescontoDigitado() == TipoDesconto::Percentual) {
        const CURRENCY produto = MultiplicaCY(desconto, TruncaCentavos(ValorLiquidoItens(*pv)));
        desconto = ArredondaCentavos(DivideEmDouble(produto, 100_cy));
    }
    pv->SetVlrDescontoEspecial(desconto);
}

bool CCFTrataDadosPVDAV::ValidarDescontos(CCFDadosRegBase* dados, uint32_t usuario) {
    const auto* pv = dynamic_cast<const CCFDadosPVDAV*>(dados);
    if (pv == nullptr)
        return RecusaComErro(E_INVALIDARG, CodigoServidor::Mestre);
    CCFDadosMestreFilial filial;
    Exige(GetConexoes()->LeBufferMestreFilial(pv->GetPonteiroFilial(), &filial,
                                              LeituraMestreFilial::Basica | LeituraMestreFilial::LimitesDesconto),
          LocalErroPVDAV::MestreFilialDesconto);
    CCFDadosMestre mestre;
    Exige(GetConexoes()->LeBufferMestre(&mestre), LocalErroPVDAV::MestreDesconto);
    const LimiteDesconto limite = LimiteDesconto::DoUsuario(usuario, filial, mestre);

    CURRENCY descontosItens = 0;
    for (const CCFDadosPVDAVItem& item : pv->GetRefListaItem()) {
        if (EstaAtivo(item))
            descontosItens = TruncaCentavos(descontosItens + DescontoDoItem(item));
    }
    const CURRENCY especial = pv->GetVlrDescontoEspecial();
    if (descontosItens + especial <= limite.MaximoSobre(pv->GetVlrTotalItens()))
        return true;
    if (especial == 0 && ValidarDescontosItens(pv, limite.valor, limite.percentual))
        return true;
    return Recusa(Msg::DescontoAcimaDoLimite, CampoPVDAV::Nenhum);
}

bool CCFTrataDadosPVDAV::ValidarDescontosItens(const CCFDadosPVDAV* pv, CURRENCY limite, bool percentual) {
    return std::ranges::all_of(pv->GetRefListaItem(), [&](const CCFDadosPVDAVItem& item) {
        return !EstaAtivo(item) ||
               DescontoDoItem(item) <= LimiteDesconto{limite, percentual}.MaximoSobre(item.GetVlrTotalItem());
    });
}

CCFDadosCondicaoPagto CCFTrataDadosPVDAV::LeCondicao(uint32_t condicao, int32_t local) {
    CCFDadosCondicaoPagto dados;
    Exige(GetConexoes()->LeBufferCondicaoPagto(condicao, &dados, LeituraCadastro::Completa), local);
    return dados;
}

void CCFTrataDadosPVDAV::AtualizaCondicaoPagto(uint32_t condicao, CCFDadosPVDAV* pv) {
    CalcularValorDescontoEspecial(pv);
    const CURRENCY valor = ValorLiquidoItens(*pv) - pv->GetVlrDescontoEspecial();
    CCFCalculoCondicaoPagto calculo;
    if (condicao != 0) {
        const CCFDadosCondicaoPagto dados = LeCondicao(condicao, LocalErroPVDAV::CondicaoAplicada);
        calculo.SetCondicaoPagamento(&dados, valor, /*data=*/0);
        pv->SetPonteiroCondicaoPagto(condicao);
    }
    const CCFDadosPagamento& pagamento = *calculo.GetDadosPagamento();
    pv->SetVlrDescontoCondicaoPgto(pagamento.GetVlrDescontos());
    pv->SetVlrAcrescimosCondicaoPagto(pagamento.GetVlrAcrescimos());
    pv->SetVlrTotalAPagar(valor + pagamento.GetVlrAcrescimos() - pagamento.GetVlrDescontos());
    CopiaParcelas(pagamento, *pv);
}

bool CCFTrataDadosPVDAV::AlteraParcela(uint32_t condicao, CCFDadosPVDAV* pv, int32_t indice,
                                       const CCFDadosPVDAVParcela* nova) {
    LimpaErro();
    CCFArray<CCFDadosPVDAVParcela> parcelas = pv->GetListaParcela();
    parcelas.Set(indice, *nova);
    for (int32_t i = 0; i < indice; ++i) {
        if (parcelas[i].GetDataVencimento() > nova->GetDataVencimento())
            return Recusa(Msg::VencimentoAntesDaParcelaAnterior, CampoPVDAV::Vencimento);
    }
    if (nova->GetVlrParcela() <= 0)
        return Recusa(Msg::VlrInvalidoParaParcela, CampoPVDAV::ValorParcela);

    const CCFDadosCondicaoPagto dados = LeCondicao(condicao, LocalErroPVDAV::CondicaoParcela);
    if (!RedistribuiParcelas(dados, pv->GetVlrTotalAPagar(), indice, &parcelas))
        return Recusa(Msg::ParcelasDiferemDoTotal, CampoPVDAV::ValorParcela);
    pv->SetListaParcela(parcelas);
    return true;
}

bool CCFTrataDadosPVDAV::ValidarPagamento(const CCFDadosPVDAV* pv) {
    if (pv->GetPonteiroCondicaoPagto() == 0)
        return Recusa(Msg::VendaSemCondicaoPagto, CampoPVDAV::CondicaoPagto);
    uint32_t vencimentoAnterior = 0;
    bool temEntrada = false;
    for (const CCFDadosPVDAVParcela& parcela : pv->GetRefListaParcela()) {
        if (parcela.GetDataVencimento() == 0)
            return Recusa(Msg::ParcelaSemVencimento, CampoPVDAV::Vencimento);
        // Such as the ERP's 31 February: no bill could fall due on it.
        if (!CCFDataEx(parcela.GetDataVencimento()).EhDataValida())
            return Recusa(Msg::VencimentoForaDoCalendario, CampoPVDAV::Vencimento);
        if (parcela.GetDataVencimento() < vencimentoAnterior)
            return Recusa(Msg::VencimentosForaDeOrdem, CampoPVDAV::Vencimento);
        if (parcela.GetVlrParcela() <= 0)
            return Recusa(Msg::ParcelaSemValor, CampoPVDAV::ValorParcela);
        vencimentoAnterior = parcela.GetDataVencimento();
        temEntrada |= parcela.GetNroParcela() == kNumeroEntrada;
    }
    if (temEntrada && pv->GetPonteiroFormaPagto() == 0)
        return Recusa(Msg::VendaSemFormaPagto, CampoPVDAV::FormaPagto);
    return pv->GetVlrTotalAPagar() > 0 || Recusa(Msg::TotalAPagarInvalido, CampoPVDAV::TotalAPagar);
}
