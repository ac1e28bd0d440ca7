/*
 * Checks and completes a coupon around its closing: discounts against the user's limit, taxes per
 * item, the tests before saving, cancellation, change of operator, and the conditions for issuing
 * a fiscal note from a saved coupon. The methods are separate entry points rather than one
 * sequence, though ValidarDescontos falls back on ValidarDescontosItens, and both note checks load
 * the coupon through LeCupomGravado. A check answers true to go on. The running sums of the
 * discount check are cut to cents, while the approximate taxes are rounded.
 */
#include <algorithm>

#include "base/Codigos.h"
#include "base/dates/CFChaveComposta.h"
#include "base/dates/CFDataEx.h"
#include "base/money/Moeda.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/empresa/CFDadosUsuario.h"
#include "data/records/empresa/CFDadosUsuarioPermissao.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/mestre/CFDadosMestreFilial.h"
#include "data/records/mestre/LeituraMestre.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "rules/CFRotinasAuxiliares.h"
#include "rules/CodigosVenda.h"
#include "rules/MsgVenda.h"
#include "rules/calculo/Aritmetica.h"
#include "rules/calculo/LimiteDesconto.h"
#include "rules/cupom/CFTrataDadosCupomFiscal.h"
#include "rules/cupom/MsgRegrasCupom.h"
#include "rules/cupom/RateioCupom.h"

namespace {

// Without what the item costs less for being part of a kit.
CURRENCY DescontoConcedido(const CCFDadosCupomItem& item) {
    // The cut comes before the subtraction: 0.335 off each of 3 units is 1.005, cut to 1.00, and
    // with 0.40 of it due to the kit, 0.60 counts as granted.
    return TruncaCentavos(MultiplicaCY(item.GetVlrDescontoUnitario(), item.GetQuantidade())) -
           item.GetVlrDescontoRateioKit();
}

CURRENCY DescontoDoGerenciadorTEF(const CCFDadosCupom& cupom) {
    CURRENCY desconto = 0;
    for (const CCFDadosCupomPagamento& pagamento : cupom.GetRefListaPagamento()) {
        for (const CCFDadosCupomFormaPagamento& forma : pagamento.GetRefListaFormaPagamento()) {
            for (const CCFDadosCupomTEF& tef : forma.GetRefListaDadosTEF()) {
                if (!forma.GetPagamentoCancelado() && tef.GetComando() == ComandoTEF::Pagamento)
                    desconto += tef.GetValorDesconto();
            }
        }
    }
    return desconto;
}

// `tributo` is money per unit, or per cent of the item's final value.
CURRENCY TributoAproximado(const CCFDadosCupomItem& item, CURRENCY tributo, bool emValor) {
    // At 0.50 per unit, 3 units carry 1.50; at 13.45 per cent, a final value of 200.00 carries
    // 26.90.
    return ArredondaCentavos(emValor ? MultiplicaCY(tributo, item.GetQuantidade())
                                     : DivideEmDouble(MultiplicaCY(tributo, item.GetVlrFinalItem()), 100_cy));
}

}  // namespace

// Allows the discounts if together they fit the user's limit or, failing that, if no special
// discount is left and each item fits it alone. A discount already authorised skips the whole
// check. dados has to be a coupon; anything else, null included, is refused with E_INVALIDARG.
bool CCFTrataDadosCupomFiscal::ValidarDescontos(CCFDadosRegBase* dados, uint32_t usuario) {
    const auto* cupom = dynamic_cast<const CCFDadosCupom*>(dados);
    if (cupom == nullptr)
        return RecusaComErro(E_INVALIDARG, CodigoServidor::Mestre);
    if (cupom->GetDescontoAutorizado())
        return true;
    CCFDadosMestreFilial filial;
    CCFDadosMestre mestre;
    HRESULT hr = GetConexoes()->LeMestreFilial(cupom->GetPonteiroFilial(), &filial,
                                               LeituraMestreFilial::Basica | LeituraMestreFilial::LimitesDesconto);
    if (Succeeded(hr))
        hr = GetConexoes()->LeMestre(&mestre);
    if (Failed(hr))
        return RecusaComErro(hr, CodigoServidor::Mestre);

    // The price reduction of a kit is neither a discount granted nor value on which one may be
    // granted, so the loop takes it out of both sums.
    CURRENCY base = TruncaCentavos(cupom->GetVlrTotalItens());
    CURRENCY dosItens = 0;
    for (const CCFDadosCupomItem& item : cupom->GetRefListaItem()) {
        if (EstaCancelado(item))
            continue;
        dosItens = TruncaCentavos(dosItens + DescontoConcedido(item));
        base = TruncaCentavos(base - item.GetVlrDescontoRateioKit());
    }
    // A TEF discount does not count against the user's limit: with 10.00 special and 4.00 from
    // TEF, 6.00 counts. It is subtracted only when it fits, which keeps especial from going below
    // 0.
    CURRENCY especial = TruncaCentavos(cupom->GetVlrDescontoEspecial());
    if (const CURRENCY doGerenciador = DescontoDoGerenciadorTEF(*cupom); doGerenciador <= especial)
        especial = TruncaCentavos(especial - doGerenciador);

    const LimiteDesconto limite = LimiteDesconto::DoUsuario(usuario, filial, mestre);
    // If the limit comes to 5.00 both for the whole and for an item, three items with 4.00 off
    // each fail as a sum of 12.00 but pass one by one. A special discount belongs to no item, so
    // any remainder of it rules out the second way.
    if (dosItens + especial <= limite.MaximoSobre(base) ||
        (especial == 0 && ValidarDescontosItens(cupom, limite.valor, limite.percentual)))
        return true;
    return Recusa(Msg::DescontoAcimaDoLimite, CampoCupom::Descontos);
}

bool CCFTrataDadosCupomFiscal::ValidarDescontosItens(const CCFDadosCupom* cupom, CURRENCY limite,
                                                     bool percentual) const {
    // Each item is measured on its own total less the kit's reduction. Cancelled items pass, and
    // so does an empty list.
    return std::ranges::all_of(cupom->GetRefListaItem(), [&](const CCFDadosCupomItem& item) {
        const CURRENCY base = TruncaCentavos(item.GetVlrTotalItem() - item.GetVlrDescontoRateioKit());
        return EstaCancelado(item) || DescontoConcedido(item) <= LimiteDesconto{limite, percentual}.MaximoSobre(base);
    });
}

// The apportioning comes before the taxes, which read the item values found after it. The tax
// totals are built from 0 and overwritten, so they do not pile up if the method runs again.
bool CCFTrataDadosCupomFiscal::EfetuaCalculosFinaisCupomFiscal(CCFDadosCupom* cupom) {
    EfetuaRateioCupom(cupom);
    CURRENCY pis = 0;
    CURRENCY cofins = 0;
    for (CCFDadosCupomItem& item : *cupom->GetPtrListaItem()) {
        const auto contribuicao = [&](uint16_t cst, CURRENCY fator) {
            return CCFRotinasAuxiliares::CalculaPisCofins(cst, fator, item.GetVlrFinalItem(), item.GetQuantidade());
        };
        item.SetVlrPis(contribuicao(item.GetCstPis(), item.GetFatorIncidenciaPis()));
        item.SetVlrCofins(contribuicao(item.GetCstCofins(), item.GetFatorIncidenciaCofins()));
        // Items in another situation keep the amounts just set, but stay out of the coupon's
        // totals and get no approximate figure.
        if (item.GetSituacaoItem() != SituacaoItem::Emitido)
            continue;
        pis += item.GetVlrPis();
        cofins += item.GetVlrCofins();
        // The figure is only informative: a paid sale is not held up for want of it.
        CalcularValorAproxTributos(cupom->GetPonteiroFilial(), &item);
    }
    cupom->SetVlrTotalPis(pis);
    cupom->SetVlrTotalCofins(cofins);
    return true;
}

// False means that the product could not be reached and item is unchanged. A rate of 0 writes
// nothing, so a figure that item already had stays.
bool CCFTrataDadosCupomFiscal::CalcularValorAproxTributos(uint32_t filial, CCFDadosCupomItem* item) {
    const CCFDadosProdutoServico* produto = nullptr;
    if (Failed(GetConexoes()->VeBufferProdutoServico(item->GetPonteiroProdutoServicoChave(), &produto)))
        return false;
    CCFDadosProdutoServicoInfoFiscal info;
    CCFRotinasAuxiliares::GetInfoFiscalFilial(filial, produto, &info);
    if (const CURRENCY federais = info.GetAproximadoTributosFederais(); federais > 0)
        item->SetVlrAproxTributosFederais(
            TributoAproximado(*item, federais, info.GetAproximadoTributosFederaisEmValor()));
    if (const CURRENCY regionais = info.GetAproximadoTributosRegionais(); regionais > 0)
        item->SetVlrAproxTributosRegionais(
            TributoAproximado(*item, regionais, info.GetAproximadoTributosRegionaisEmValor()));
    return true;
}

// Stops at the first problem, so the reason left behind is that of the earliest failing test.
// LimpaErro runs first to drop the reason of a previous check.
bool CCFTrataDadosCupomFiscal::ValidarGravacaoCupom(const CCFDadosCupom* cupom) {
    using namespace OrigemVenda;
    LimpaErro();
    if (cupom->GetPonteiroFilial() == 0)
        return Recusa(Msg::VendaSemFilial, CampoCupom::Filial);
    if (!ValidarTabelasPreco(cupom))
        return Recusa(Msg::VendaSemTabelaPreco, CampoCupom::TabelaPreco);
    // The origins are bit flags, so one test covers three of them. The next test asks for
    // NotaAvulsa exactly.
    if ((cupom->GetTipoOrigem() & (TelaRVM | NotaAvulsa | TelaCupom)) != 0 && cupom->GetQuantidadeItem() == 0)
        return Recusa(Msg::CupomSemItens, CampoCupom::ProdutoServico);
    if (cupom->GetTipoOrigem() == NotaAvulsa && cupom->GetVlrTotalAPagar() <= 0)
        return Recusa(Msg::NotaAvulsaSemValor, CampoCupom::ProdutoServico);
    return std::ranges::all_of(cupom->GetRefListaItem(), [&](const auto& item) { return ValidarDadosItem(&item); }) &&
           std::ranges::all_of(cupom->GetRefListaPagamento(),
                               [&](const auto& pagamento) { return ValidarPagamento(&pagamento); });
}

// Changes only the record in memory; nothing here saves it. A coo of 0 means that the caller names
// no number, and that comparison is skipped.
bool CCFTrataDadosCupomFiscal::CancelarCupomFiscal(CCFDadosCupom* cupom, uint32_t coo) {
    LimpaErro();
    if (cupom->GetNumeroCOO() == 0)
        return Recusa(Msg::CupomSemCOO);
    if (coo != 0 && coo != cupom->GetNumeroCOO())
        return Recusa(Msg::COODeOutroCupom);
    // A coupon with position 0 must be NaoGravado, and one with a position must be Emitido. A
    // second cancellation therefore fails, because the first left Cancelado.
    if (cupom->GetSituacao() != (cupom->GetPosicao() == 0 ? SituacaoCupom::NaoGravado : SituacaoCupom::Emitido))
        return Recusa(Msg::CupomNaoCancelavel);
    cupom->SetPonteiroUsuarioCancelamento(GetUsuario());
    cupom->SetSituacao(SituacaoCupom::Cancelado);
    return true;
}

bool CCFTrataDadosCupomFiscal::ValidarTrocaOperador(const CCFDadosUsuario* novo,
                                                    const CCFDadosUsuarioPermissao* permissoes) {
    if (novo->GetPonteiroUsuario() == 0)
        return Recusa(Msg::OperadorNaoInformado);
    if (novo->GetPonteiroUsuario() == GetUsuario())
        return Recusa(Msg::OperadorJaEhOAtual);
    return permissoes->GetPermissao_EmitirCupomFiscal() || Recusa(Msg::OperadorNaoEmiteCupom);
}

// Only a branch on the user's active list is accepted, so a user with an empty list is refused.
bool CCFTrataDadosCupomFiscal::ValidarPermissaoUsuarioFilial(uint32_t usuario, uint32_t filial) {
    CCFDadosUsuario dados;
    if (const HRESULT hr = GetConexoes()->LeUsuario(usuario, &dados); Failed(hr))
        return RecusaComErro(hr, CodigoServidor::ConexaoTalvo);
    const auto ehAFilial = [&](const CCFDadosUsuarioFilial& ativa) { return ativa.GetPonteiroFilial() == filial; };
    return std::ranges::any_of(dados.GetRefListaFilialAtiva(), ehAFilial) || Recusa(Msg::UsuarioSemAcessoAFilial);
}

// Splits the composite key into position and period, searches for the coupon's pointer and reads
// it with the parts asked for in tipoLeitura. cupom is written only on success.
bool CCFTrataDadosCupomFiscal::LeCupomGravado(uint64_t chaveCupom, uint32_t tipoLeitura, CCFDadosCupom* cupom) {
    _REG_CF_FILTRO_CUPOMPS filtro{};
    filtro.ulPosicao = CCFChaveComposta::GetPosicao(chaveCupom);
    filtro.ulDataPosicao = CCFChaveComposta::GetPeriodo(chaveCupom);
    CCFDono<_REG_CF_LISTA_POSICAO_CUPOMPS> posicoes;
    // A zero in the filter would match some other coupon.
    if (filtro.ulPosicao == 0 || filtro.ulDataPosicao == 0 ||
        Failed(GetConexoes()->BuscaPonteirosCupomFiscal(filtro, &posicoes)) || posicoes.ulQuantidade == 0)
        return Recusa(Msg::CupomDaNotaNaoEncontrado, CampoCupom::Cupom);
    CCFArray<CCFDadosCupom> cupons;
    // The search may find several pointers, but the list passed on has length 1. An empty answer
    // counts as a failure, since cupons[0] is used next.
    if (Failed(GetConexoes()->LePonteirosCupomFiscal({posicoes.pLista, 1}, &cupons, tipoLeitura)) || cupons.IsEmpty())
        return false;
    *cupom = std::move(cupons[0]);
    return true;
}

bool CCFTrataDadosCupomFiscal::ValidarEmissaoNotaFiscal(uint64_t chaveCupom) {
    CCFDadosCupom cupom;
    if (!LeCupomGravado(chaveCupom, LeituraCupom::Cabecalho, &cupom))
        return false;
    if (cupom.GetSituacao() != SituacaoCupom::Emitido)
        return Recusa(Msg::CupomDaNotaNaoEstaEmitido, CampoCupom::Cupom);
    return cupom.GetPonteiroCliente() != 0 || Recusa(Msg::NotaExigeClienteCadastrado, CampoCupom::Cliente);
}

// Items are read along with the header because the last test goes through them, and all_of would
// accept an empty list.
bool CCFTrataDadosCupomFiscal::ValidarEmissaoNFCe(uint64_t chaveCupom) {
    CCFDadosCupom cupom;
    if (!LeCupomGravado(chaveCupom, LeituraCupom::Cabecalho | LeituraCupom::Itens, &cupom))
        return false;
    if (cupom.GetTipoOrigem() != OrigemVenda::NotaAvulsa)
        return Recusa(Msg::NFCeSomenteDeNotaAvulsa, CampoCupom::Cupom);
    if (cupom.GetSituacao() != SituacaoCupom::Emitido)
        return Recusa(Msg::CupomDaNotaNaoEstaEmitido, CampoCupom::Cupom);
    // The date is compared with the current day, so a coupon issued late in the evening is refused
    // after midnight.
    if (cupom.GetDataEmissao() != CCFDataEx::Hoje().GetData())
        return Recusa(Msg::NFCeDeOutroDia, CampoCupom::Cupom);
    const auto ehProduto = [](const auto& item) { return item.GetTipoProdutoServico() == TipoProdutoServico::Produto; };
    return std::ranges::all_of(cupom.GetRefListaItem(), ehProduto) || Recusa(Msg::NFCeComServico, CampoCupom::Cupom);
}
