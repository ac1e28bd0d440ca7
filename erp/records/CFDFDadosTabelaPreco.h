/*
 * Holds a query for price tables and the tables themselves, each with a list of its items. The
 * filter and the item are flat records. The table is not, so its list is described twice: Blocos
 * ties the count to the pointer in the raw record, and membros ties the object's own list to that
 * same pointer. Both must name the same field, or object and record would disagree.
 */
#pragma once

#include "erp/records/ObjetoERP.h"

// Which price tables to return. Zero or empty does not restrict.
struct REG_DFCF_FILTRO_TABELA_PRECO_V08 {
    uint32_t PonteiroTabelaPreco;
    char CodigoTabelaPreco[12];
    uint8_t TipoProdutoServico;  // 'P' or 'S'
    uint8_t LerItensTabelaPreco;
    char Reservado[14];
};
static_assert(sizeof(REG_DFCF_FILTRO_TABELA_PRECO_V08) == 32);

class CCFDFDadosFiltroTabelaPreco : public CCFDadosReg<REG_DFCF_FILTRO_TABELA_PRECO_V08> {
public:
    DF_CAMPO(PonteiroTabelaPreco)
    DF_CAMPO_TEXTO(CodigoTabelaPreco)
    DF_CAMPO(TipoProdutoServico)
    DF_CAMPO(LerItensTabelaPreco)
};

// The price of a product, a service or a grid combination.
struct REG_DFCF_TABELA_PRECO_ITEM_V08 {
    CURRENCY PrecoVenda;
    CURRENCY DescontoMaximo;  // an amount per unit
    uint32_t PonteiroProdutoServico;
    uint16_t PonteiroItemGrade1;
    uint16_t PonteiroItemGrade2;
    uint16_t PonteiroItemGrade3;
    char Reservado[22];
};
static_assert(sizeof(REG_DFCF_TABELA_PRECO_ITEM_V08) == 48);

class CCFDFDadosTabelaPrecoItem : public CCFDadosReg<REG_DFCF_TABELA_PRECO_ITEM_V08> {
public:
    DF_CAMPO(PrecoVenda)
    DF_CAMPO(DescontoMaximo)
    DF_CAMPO(PonteiroProdutoServico)
    DF_CAMPO(PonteiroItemGrade1)
    DF_CAMPO(PonteiroItemGrade2)
    DF_CAMPO(PonteiroItemGrade3)
};

struct REG_DFCF_TABELA_PRECO_V08 {
    uint32_t PonteiroTabelaPreco;
    uint32_t DataValidadeLimite;  // 0: no limit
    // Has no field accessor: GetQuantidadeItens takes the size of the object's list instead. With
    // three items it gives 3, while the count in GetDados() is 0.
    uint32_t QuantidadeItens;
    char CodigoTabelaPreco[12];
    char NomeTabelaPreco[52];
    uint8_t TipoProdutoServico;  // 'P' or 'S'
    uint8_t ConsiderarIPI;
    uint8_t Excluido;
    char Reservado[17];
    REG_DFCF_TABELA_PRECO_ITEM_V08* ListaItemTabelaPreco;
};
// The fields before the pointer take 96 bytes, so 104 holds only where a pointer has 8; with
// 4-byte pointers the size would be 100 and the build would stop here.
static_assert(sizeof(REG_DFCF_TABELA_PRECO_V08) == 104);

template <>
struct Blocos<REG_DFCF_TABELA_PRECO_V08> {
    using R = REG_DFCF_TABELA_PRECO_V08;
    // LiberaBlocosERP looks at nothing but this tuple: a block left out of it would not be freed.
    static constexpr std::tuple lista{Filhos{&R::QuantidadeItens, &R::ListaItemTabelaPreco}};
};

class CCFDFDadosTabelaPreco : public CCFDadosComBlocos<CCFDFDadosTabelaPreco, REG_DFCF_TABELA_PRECO_V08> {
public:
    CF_OBJETO(CCFDFDadosTabelaPreco)
    DF_CAMPO(PonteiroTabelaPreco)
    DF_CAMPO(DataValidadeLimite)
    DF_CAMPO_TEXTO(CodigoTabelaPreco)
    DF_CAMPO_TEXTO(NomeTabelaPreco)
    DF_CAMPO(TipoProdutoServico)
    DF_CAMPO(ConsiderarIPI)
    DF_CAMPO(Excluido)
    CF_LISTA(ItemTabelaPreco, CCFDFDadosTabelaPrecoItem)
    uint32_t GetQuantidadeItens() const { return static_cast<uint32_t>(m_ItemTabelaPreco.size()); }

    static constexpr std::tuple membros{Membro{&Dados::m_ItemTabelaPreco, &Registro::ListaItemTabelaPreco}};
};
