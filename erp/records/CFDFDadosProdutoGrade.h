/*
 * Describes a product grid and its items: each item is a flat 64-byte record, and the grid's
 * 16-byte record reaches them through a count and a pointer. Blocos pairs these two, and membros
 * ties m_Item to the pointer.
 */
#pragma once

#include "erp/records/ObjetoERP.h"

// One value of a grid, such as a single size or colour; its class is the element type of the
// grid's list.
struct REG_DFCF_PRODUTO_GRADE_ITEM_V08 {
    uint16_t PonteiroItemGrade;
    char CodigoItemGrade[6];
    char DescricaoItemGrade[52];
    // An item can be in the list and still carry this mark, so QuantidadeItem may include excluded
    // ones.
    uint8_t Excluido;
    char Reservado[3];
};
static_assert(sizeof(REG_DFCF_PRODUTO_GRADE_ITEM_V08) == 64);

class CCFDFDadosProdutoGradeItem : public CCFDadosReg<REG_DFCF_PRODUTO_GRADE_ITEM_V08> {
public:
    DF_CAMPO(PonteiroItemGrade)
    DF_CAMPO_TEXTO(CodigoItemGrade)
    DF_CAMPO_TEXTO(DescricaoItemGrade)
    DF_CAMPO(Excluido)
};

// A dimension in which products vary, such as size or colour.
struct REG_DFCF_PRODUTO_GRADE_V08 {
    uint16_t PonteiroGrade;
    uint16_t QuantidadeItem;
    uint8_t Excluido;
    char Reservado[3];
    REG_DFCF_PRODUTO_GRADE_ITEM_V08* ListaItem;
};
static_assert(sizeof(REG_DFCF_PRODUTO_GRADE_V08) == 16);

template <>
struct Blocos<REG_DFCF_PRODUTO_GRADE_V08> {
    using R = REG_DFCF_PRODUTO_GRADE_V08;
    static constexpr std::tuple lista{Filhos{&R::QuantidadeItem, &R::ListaItem}};
};

class CCFDFDadosProdutoGrade : public CCFDadosComBlocos<CCFDFDadosProdutoGrade, REG_DFCF_PRODUTO_GRADE_V08> {
public:
    CF_OBJETO(CCFDFDadosProdutoGrade)
    DF_CAMPO(PonteiroGrade)
    DF_CAMPO(Excluido)
    CF_LISTA(Item, CCFDFDadosProdutoGradeItem)

    static constexpr std::tuple membros{Membro{&Dados::m_Item, &Registro::ListaItem}};
};
