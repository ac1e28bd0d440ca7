#pragma once

#include "base/Tipos.h"
#include "data/records/CFArray.h"

class CCFDadosCupomItem;
class CCFDadosPVDAVItem;

// A kit's component must stay below this quantity, which is as much as a fiscal printer takes.
inline constexpr CURRENCY kLimiteQuantidadeComponente = 10000_cy;

// The totals of an item, each cut to the cent, and the spread of a kit's price and discount over its components.
class CCFCalculoItens {
public:
    // The gross, discount, IPI and final totals, from the quantity and the unit values. Always true.
    bool CalculaValoresTotais(CCFDadosPVDAVItem* item) const;
    bool CalculaValoresTotais(CCFDadosCupomItem* item) const;

    // The components' unit shares are whole cents, rounded up on the dearest one, so a kit may come out a few cents
    // below its price. On false nothing has changed and GetCodigoErro has the message.

    // The quantities of the item's composition are per kit. The item's unit price becomes what its components come to.
    bool CalculaValoresKit(CCFDadosPVDAVItem* item);
    // The components' quantities are for the whole item.
    bool CalculaValoresKit(const CCFDadosCupomItem* kit, CCFArray<CCFDadosCupomItem>* componentes);

    NumeroMensagem GetCodigoErro() const { return m_codigoErro; }
    void SetCodigoErro(NumeroMensagem codigo) { m_codigoErro = codigo; }

private:
    struct REG_CF_CALCULO_ITEM;
    struct REG_CF_CALCULO_ITEM_KIT;

    bool CalculaValoresKit(const REG_CF_CALCULO_ITEM& kit, CCFArray<REG_CF_CALCULO_ITEM_KIT>* componentes);

    NumeroMensagem m_codigoErro = 0;
};
