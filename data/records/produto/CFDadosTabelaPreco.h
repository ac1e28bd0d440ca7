#pragma once

#include "data/records/CFDadosComBlocos.h"
#include "data/records/produto/CFDadosTabelaPrecoItem.h"

#pragma pack(push, 4)

// A price table of the ERP.
struct _REG_CF_TABELA_PRECOPS {
    uint32_t ulPonteiroTabelaPreco;
    uint32_t ulPonteiroTalvoTabelaPreco;
    uint32_t ulDataValidadeLimite;  // last valid day; 0: no limit
    uint32_t ulQuantidadeItens;
    char szCodigoTabelaPreco[12];
    char szNomeTabelaPreco[52];
    uint8_t cTipoProdutoServico;  // TipoProdutoServico
    uint8_t cConsiderarIPI;       // a product's IPI is added to these prices
    char cFiller[38];
    _REG_CF_TABELA_PRECO_ITEMPS* pItens;
    void* pFillerPtr;
};
static_assert(sizeof(_REG_CF_TABELA_PRECOPS) == 136);

// Zero or empty does not restrict. Deleted and expired tables never pass.
struct _REG_CF_FILTRO_TABELA_PRECOPS {
    uint32_t ulPonteiroTabelaPreco;
    uint32_t ulPonteiroTalvoTabelaPreco;
    char szCodigoTabelaPreco[12];  // equal, ignoring case
    uint8_t cTipoProdutoServico;   // TipoProdutoServico
    char cFiller[19];
};
static_assert(sizeof(_REG_CF_FILTRO_TABELA_PRECOPS) == 40);

struct _REG_CF_LISTA_TABELA_PRECOPS {
    uint32_t ulQuantidade;
    char cFiller[4];
    _REG_CF_TABELA_PRECOPS* pLista;
    void* pFiller;
};
static_assert(sizeof(_REG_CF_LISTA_TABELA_PRECOPS) == 24);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_TABELA_PRECOPS> {
    using R = _REG_CF_TABELA_PRECOPS;
    static constexpr std::tuple lista{Filhos{&R::ulQuantidadeItens, &R::pItens}};
};

template <>
struct Blocos<_REG_CF_LISTA_TABELA_PRECOPS> : BlocosDeLista<_REG_CF_LISTA_TABELA_PRECOPS> {};

class CCFDadosTabelaPreco : public CCFDadosComBlocos<CCFDadosTabelaPreco, _REG_CF_TABELA_PRECOPS> {
public:
    CF_OBJETO(CCFDadosTabelaPreco)
    CF_CAMPO(PonteiroTabelaPreco, ulPonteiroTabelaPreco)
    CF_CAMPO(PonteiroTalvoTabelaPreco, ulPonteiroTalvoTabelaPreco)
    CF_CAMPO(DataValidadeLimite, ulDataValidadeLimite)
    CF_CAMPO_TEXTO(CodigoTabelaPreco, szCodigoTabelaPreco)
    CF_CAMPO_TEXTO(NomeTabelaPreco, szNomeTabelaPreco)
    CF_CAMPO(TipoProdutoServico, cTipoProdutoServico)
    CF_CAMPO(ConsiderarIPI, cConsiderarIPI)
    CF_LISTA(Item, CCFDadosTabelaPrecoItem)

    static constexpr std::tuple membros{Membro{&Dados::m_Item, &Registro::pItens}};
};
