#pragma once

#include <cstdint>
#include <unordered_set>

#include "base/Tipos.h"

class CCFBufferDados;
struct _REG_CF_CUPOM_ITEMPS;

// Which items of a coupon a report counts when its filter asks to leave out the items of other products: those of the
// chosen product or service, or of a product or service of the chosen class or its subclasses.
class CFiltroItens {
public:
    // With `desconsiderar` clear every item stays, and nothing is read.
    HRESULT Carrega(CCFBufferDados& conexoes, bool desconsiderar, uint32_t produto, uint32_t servico,
                    uint32_t classeProduto, uint32_t classeServico);
    bool ItemDesconsiderado(const _REG_CF_CUPOM_ITEMPS& item) const;

private:
    HRESULT CarregaClasse(CCFBufferDados& conexoes, uint32_t classe, char tipo, std::unordered_set<uint32_t>& chaves);

    bool m_desconsiderar = false;
    uint32_t m_produto = 0, m_servico = 0, m_classeProduto = 0, m_classeServico = 0;
    // The product keys of each class, as the search returns them.
    std::unordered_set<uint32_t> m_chavesClasseProduto, m_chavesClasseServico;
};
