/*
 * Converts a stored product and then two grade items into the same interface record, so each call
 * builds on the name and code that the one before it left there.
 */
#include <gtest/gtest.h>

#include "base/text/CampoTexto.h"
#include "data/files/records/RegPsProduto.h"

TEST(RegPsProduto, AGradeItemExtendsTheNameAndTheCodeOnlyWhenItHasADescription) {
    using Ps = _REG_CF_PRODUTO_SERVICOPS;
    // A full name has no terminator, and must not run on into the next field.
    REG_CF_PRODUTO_SERVICO stored{.szCodigoProdutoServicoTalvo = "CAMISETA01", .szCodigoNCM = "6109"};
    std::ranges::fill(stored.szNomeProdutoServico, 'n');
    const std::string name(120, 'n');
    CCFDono<Ps> product;
    RegToPs(7, stored, REG_CF_PRODUTO_SERVICO_CHAVE{}, &product);
    EXPECT_EQ(LeTexto(product, &Ps::pregNomeProdutoServico), name);

    RegToPs(1, REG_CF_PRODUTO_GRADE_ITEM{.szCodigoItemGrade = "UN"}, &product);
    // The 120 characters and a terminator: an item without a description leaves the name as it
    // was.
    EXPECT_EQ(product.usQtdBytesNomeProdutoServico, 121);
    EXPECT_EQ(LeCampo(product.szCodigoProdutoServicoTalvo), "CAMISETA01");

    RegToPs(3, REG_CF_PRODUTO_GRADE_ITEM{.szCodigoItemGrade = "AZUL", .szDescricaoItemGrade = "Azul"}, &product);
    EXPECT_EQ(LeTexto(product, &Ps::pregNomeProdutoServico), name + " Azul");
    // The length before " Azul" was added, from which the plain name can be cut out again.
    EXPECT_EQ(product.ucTamanhoNomeSemGrade, 120);
    // The full "CAMISETA01-AZUL" would take 15 characters, and 14 are kept.
    EXPECT_EQ(LeCampo(product.szCodigoProdutoServicoTalvo), "CAMISETA01-AZU");
    // The code "UN" is recorded too, although its item extended neither the name nor the product
    // code.
    EXPECT_EQ(LeCampo(product.szCodigoItemGrade1) + product.szCodigoItemGrade2 + product.szCodigoItemGrade3, "UNAZUL");
}
