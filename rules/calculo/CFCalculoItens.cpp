/*
 * Calculates the totals of sale items and spreads a kit's price and discount over its components.
 * Both kinds of document are turned into the same small records, calculated there and written
 * back, so the rules exist once. For a kit, the private CalculaValoresKit checks the limits,
 * shares out the two discounts and gives the leftover cents to one component. A refused kit leaves
 * the caller's items untouched, with the reason set by SetCodigoErro.
 */
#include "rules/calculo/CFCalculoItens.h"

#include <algorithm>

#include "base/money/Moeda.h"
#include "data/records/cupom/CFDadosCupomItem.h"
#include "data/records/pvdav/CFDadosPVDAVItem.h"
#include "rules/CodigosVenda.h"
#include "rules/MsgVenda.h"
#include "rules/calculo/Aritmetica.h"

namespace {

// To the cent, toward zero and upward.
CURRENCY Floor(CURRENCY valor) {
    return TruncaCentavos(valor);
}

CURRENCY Ceil(CURRENCY valor) {
    return valor == Floor(valor) ? valor : Floor(valor) + 0.01_cy;
}

// The cut comes after the multiplication: 1.5 x 3.33 = 4.995 gives 4.99.
CURRENCY ProdutoTruncado(CURRENCY a, CURRENCY b) {
    return Floor(MultiplicaCY(a, b));
}

}  // namespace

// The amounts of one item, for either kind of document. The callers fill it by position, so the
// order of the fields matters. The final value is the difference of two totals already cut to the
// cent, so the three written values agree exactly.
struct CCFCalculoItens::REG_CF_CALCULO_ITEM {
    CURRENCY vQuantidade = 0;
    CURRENCY vVlrUnitario = 0;
    CURRENCY vVlrDescontoUnitario = 0;
    CURRENCY vVlrUnitarioIPI = 0;

    CURRENCY VlrTotalItem() const { return ProdutoTruncado(vQuantidade, vVlrUnitario); }
    CURRENCY VlrTotalDesconto() const { return ProdutoTruncado(vQuantidade, vVlrDescontoUnitario); }
    CURRENCY VlrFinalItem() const { return VlrTotalItem() - VlrTotalDesconto(); }

    void EscreveTotais(auto* item) const {
        item->SetVlrTotalItem(VlrTotalItem());
        item->SetVlrTotalDesconto(VlrTotalDesconto());
        item->SetVlrTotalIPI(ProdutoTruncado(vQuantidade, vVlrUnitarioIPI));
        item->SetVlrFinalItem(VlrFinalItem());
    }
};

// A component. "NoKit" is for one unit of the kit.
struct CCFCalculoItens::REG_CF_CALCULO_ITEM_KIT {
    // The first three fields are filled by position from the component; the others start at 0 and
    // are set by the calculation.
    CURRENCY vQuantidadeNoKit = 0;
    CURRENCY vVlrUnitario = 0;
    CURRENCY vVlrUnitarioIPI = 0;
    CURRENCY vQuantidade = 0;
    CURRENCY vVlrRateadoDescontoEmRazaoDoKit = 0;   // unit share of what the kit costs less than its parts
    CURRENCY vVlrRateadoDescontoUnitarioNoKit = 0;  // unit share of the discount given on the kit

    CURRENCY VlrDescontoUnitario() const { return vVlrRateadoDescontoEmRazaoDoKit + vVlrRateadoDescontoUnitarioNoKit; }
    CURRENCY VlrDescontoKitNoKit() const { return ProdutoTruncado(vVlrRateadoDescontoEmRazaoDoKit, vQuantidadeNoKit); }
    CURRENCY VlrDescontoItemNoKit() const {
        return ProdutoTruncado(vVlrRateadoDescontoUnitarioNoKit, vQuantidadeNoKit);
    }
    // The component's cost within one kit after the kit's own price advantage, but before the
    // discount given on the kit. The sum of these is the kit's unit price.
    CURRENCY VlrLiquidoNoKit() const {
        return Floor(MultiplicaCY(vVlrUnitario, vQuantidadeNoKit) - VlrDescontoKitNoKit());
    }
    REG_CF_CALCULO_ITEM Item() const { return {vQuantidade, vVlrUnitario, VlrDescontoUnitario(), vVlrUnitarioIPI}; }
};

bool CCFCalculoItens::CalculaValoresTotais(CCFDadosPVDAVItem* item) const {
    const REG_CF_CALCULO_ITEM calculo{item->GetQuantidade(), item->GetVlrUnitario(), item->GetVlrDescontoUnitario(),
                                      item->GetVlrUnitarioIPI()};
    calculo.EscreveTotais(item);
    return true;
}

bool CCFCalculoItens::CalculaValoresTotais(CCFDadosCupomItem* item) const {
    CURRENCY desconto = item->GetDescontoUnitarioDigitado();
    // A percentage becomes money to the cent per unit, 10% of 12.35 being 1.24; a typed amount is
    // used as it is.
    if (item->GetTipoDescontoDigitado() == TipoDesconto::Percentual)
        desconto = ValorDescontoDigitado(desconto, TipoDesconto::Percentual, item->GetVlrUnitario());
    const REG_CF_CALCULO_ITEM calculo{item->GetQuantidade(), item->GetVlrUnitario(), desconto,
                                      item->GetVlrUnitarioIPI()};
    calculo.EscreveTotais(item);
    return true;
}

bool CCFCalculoItens::CalculaValoresKit(CCFDadosPVDAVItem* item) {
    CCFArray<CCFDadosPVDAVItemComposicao>& composicao = *item->GetPtrListaComposicao();
    CCFArray<REG_CF_CALCULO_ITEM_KIT> calculos;
    for (const CCFDadosPVDAVItemComposicao& componente : composicao)
        calculos.Adiciona({componente.GetQuantidade(), componente.GetVlrUnitario(), componente.GetVlrUnitarioIPI()});
    if (!CalculaValoresKit({item->GetQuantidade(), item->GetVlrUnitario(), item->GetVlrDescontoUnitario()}, &calculos))
        return false;

    CURRENCY liquido = 0;
    for (int64_t i = 0; i < calculos.GetSize(); ++i) {
        composicao[i].SetVlrRateadoDescontoEmRazaoDoKit(calculos[i].vVlrRateadoDescontoEmRazaoDoKit);
        composicao[i].SetVlrRateadoDescontoUnitarioNoKit(calculos[i].vVlrRateadoDescontoUnitarioNoKit);
        composicao[i].SetVlrDescontoUnitario(calculos[i].VlrDescontoUnitario());
        calculos[i].Item().EscreveTotais(&composicao[i]);
        liquido += calculos[i].VlrLiquidoNoKit();
    }
    // Rounding the discount up can move the kit's price. One component of 3 x 3.34 in a kit at
    // 10.01 has 0.01 to absorb: a third of it rounds up to 0.01 a unit, 0.03 in all, and the kit
    // becomes 9.99. When the price already matches, the kit's own totals are not written here.
    if (liquido != item->GetVlrUnitario()) {
        item->SetVlrUnitario(liquido);
        CalculaValoresTotais(item);
    }
    return true;
}

bool CCFCalculoItens::CalculaValoresKit(const CCFDadosCupomItem* kit, CCFArray<CCFDadosCupomItem>* componentes) {
    CURRENCY desconto = kit->GetDescontoUnitarioDigitado();
    // Unlike the discount of a plain item, this one keeps four decimals; the cents are cut when it
    // is shared out.
    if (kit->GetTipoDescontoDigitado() == TipoDesconto::Percentual)
        desconto = MultiplicaCY(DivideEmDouble(desconto, 100_cy), kit->GetVlrUnitario());

    CCFArray<REG_CF_CALCULO_ITEM_KIT> calculos;
    for (const CCFDadosCupomItem& componente : *componentes) {
        // On a coupon the component holds the quantity for all the kits, so 6 units in 3 kits are
        // 2 in each. The calculation below works on one kit.
        calculos.Adiciona({DivideEmDouble(componente.GetQuantidade(), kit->GetQuantidade()),
                           componente.GetVlrUnitario(), componente.GetVlrUnitarioIPI()});
    }
    if (!CalculaValoresKit({kit->GetQuantidade(), kit->GetVlrUnitario(), desconto}, &calculos))
        return false;

    for (int64_t i = 0; i < calculos.GetSize(); ++i) {
        CCFDadosCupomItem& componente = (*componentes)[i];
        // The share is an amount per unit, so the kind must change with it, or
        // CalculaValoresTotais would read it as a percentage.
        componente.SetTipoDescontoDigitado(TipoDesconto::Valor);
        componente.SetDescontoUnitarioDigitado(calculos[i].VlrDescontoUnitario());
        componente.SetVlrDescontoRateioKit(MultiplicaCY(calculos[i].VlrDescontoKitNoKit(), kit->GetQuantidade()));
        calculos[i].Item().EscreveTotais(&componente);
    }
    return true;
}

bool CCFCalculoItens::CalculaValoresKit(const REG_CF_CALCULO_ITEM& kit,
                                        CCFArray<REG_CF_CALCULO_ITEM_KIT>* componentes) {
    CURRENCY soma = 0;
    for (REG_CF_CALCULO_ITEM_KIT& componente : *componentes) {
        componente.vQuantidade = MultiplicaCY(componente.vQuantidadeNoKit, kit.vQuantidade);
        if (componente.vQuantidade >= kLimiteQuantidadeComponente) {
            SetCodigoErro(Msg::QuantidadeComponenteExcessiva);
            return false;
        }
        soma += MultiplicaCY(componente.vVlrUnitario, componente.vQuantidadeNoKit);
    }
    // The sum for one kit is cut once, after adding, not component by component.
    soma = Floor(soma);
    if (kit.vVlrUnitario > soma) {
        SetCodigoErro(Msg::KitMaisCaroQueComponentes);
        return false;
    }
    // A kit with a price above zero and no components was refused above, as their sum is 0. The
    // search for the largest below needs at least one.
    if (componentes->IsEmpty())
        return true;

    CURRENCY restoKit = soma - kit.vVlrUnitario;
    CURRENCY restoItem = kit.vVlrDescontoUnitario;
    // The kit's advantage is measured against the sum of the components, the discount against the
    // kit's price; hence the second share is taken of the component's price less its first.
    const CURRENCY taxaKit = DivideEmDouble(restoKit, soma);
    const CURRENCY taxaItem = DivideEmDouble(restoItem, kit.vVlrUnitario);
    for (REG_CF_CALCULO_ITEM_KIT& componente : *componentes) {
        componente.vVlrRateadoDescontoEmRazaoDoKit = ProdutoTruncado(componente.vVlrUnitario, taxaKit);
        componente.vVlrRateadoDescontoUnitarioNoKit =
            ProdutoTruncado(componente.vVlrUnitario - componente.vVlrRateadoDescontoEmRazaoDoKit, taxaItem);
        restoKit -= componente.VlrDescontoKitNoKit();
        restoItem -= componente.VlrDescontoItemNoKit();
    }

    // The component with the highest final value takes what the cuts left, the first one if
    // several are equal. Three components at 3.34 in a kit at 10.00 have 0.02 to share; the rate
    // of 0.0020 gives each 0.00, so the first gets the whole 0.02.
    REG_CF_CALCULO_ITEM_KIT& maior =
        *std::ranges::max_element(*componentes, {}, [](const auto& calculo) { return calculo.Item().VlrFinalItem(); });
    // The leftover is for one kit but the share is per unit, hence the division by the quantity in
    // the kit. Rounding up keeps the units from absorbing less than the leftover.
    maior.vVlrRateadoDescontoEmRazaoDoKit =
        Ceil(DivideEmDouble(maior.VlrDescontoKitNoKit() + restoKit, maior.vQuantidadeNoKit));
    maior.vVlrRateadoDescontoUnitarioNoKit =
        Ceil(DivideEmDouble(maior.VlrDescontoItemNoKit() + restoItem, maior.vQuantidadeNoKit));
    return true;
}
