#pragma once

#include "data/records/CFDadosComBlocos.h"

#pragma pack(push, 4)

// A node of the tree that classifies products and services.
struct _REG_CF_PRODUTO_SERVICO_CLASSIFICACAOPS {
    uint32_t ulPonteiroTalvoClassificacao;
    uint32_t ulPonteiroClassificacao;
    uint32_t ulPonteiroTalvoPai;
    uint32_t ulPonteiroPai;  // 0: top level
    uint16_t usQtdBytesNomeClassificacao;
    char szCodigoClassificacaoTalvo[16];
    char szClassificacao[30];
    uint8_t cTipoProdutoServico;  // TipoProdutoServico
    uint8_t cInativo;
    char cFiller[14];
    char* pregNomeClassificacao;
    void* pFillerPtr;
};
static_assert(sizeof(_REG_CF_PRODUTO_SERVICO_CLASSIFICACAOPS) == 96);

// Zero or empty does not restrict; a text selects what contains all its words. Inactive nodes never pass.
struct _REG_CF_FILTRO_PRODUTO_SERVICO_CLASSIFICACAOPS {
    uint32_t ulPonteiroTalvoClassificacao;
    uint32_t ulPonteiroClassificacao;
    uint32_t ulPonteiroTalvoPai;
    uint32_t ulPonteiroPai;
    uint16_t usQtdBytesNomeClassificacao;
    char szCodigoClassificacaoTalvo[16];
    char szClassificacao[30];
    uint8_t ucBuscaSubClasses;    // ulPonteiroPai takes the whole subtree, not only the children
    uint8_t cTipoProdutoServico;  // TipoProdutoServico
    char cFiller[14];
    char* pregNomeClassificacao;
    void* pFillerPtr;
};
static_assert(sizeof(_REG_CF_FILTRO_PRODUTO_SERVICO_CLASSIFICACAOPS) == 96);

struct _REG_CF_LISTA_PRODUTO_SERVICO_CLASSIFICACAOPS {
    uint32_t ulQuantidade;
    char cFiller[4];
    _REG_CF_PRODUTO_SERVICO_CLASSIFICACAOPS* pLista;
    void* pFiller;
};
static_assert(sizeof(_REG_CF_LISTA_PRODUTO_SERVICO_CLASSIFICACAOPS) == 24);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_PRODUTO_SERVICO_CLASSIFICACAOPS> {
    using R = _REG_CF_PRODUTO_SERVICO_CLASSIFICACAOPS;
    static constexpr std::tuple lista{Texto{&R::usQtdBytesNomeClassificacao, &R::pregNomeClassificacao}};
};

template <>
struct Blocos<_REG_CF_FILTRO_PRODUTO_SERVICO_CLASSIFICACAOPS> {
    using R = _REG_CF_FILTRO_PRODUTO_SERVICO_CLASSIFICACAOPS;
    static constexpr std::tuple lista{Texto{&R::usQtdBytesNomeClassificacao, &R::pregNomeClassificacao}};
};

template <>
struct Blocos<_REG_CF_LISTA_PRODUTO_SERVICO_CLASSIFICACAOPS>
    : BlocosDeLista<_REG_CF_LISTA_PRODUTO_SERVICO_CLASSIFICACAOPS> {};

class CCFDadosProdutoServicoClassificacao
    : public CCFDadosComBlocos<CCFDadosProdutoServicoClassificacao, _REG_CF_PRODUTO_SERVICO_CLASSIFICACAOPS> {
public:
    CF_OBJETO(CCFDadosProdutoServicoClassificacao)
    CF_CAMPO(PonteiroTalvoClassificacao, ulPonteiroTalvoClassificacao)
    CF_CAMPO(PonteiroClassificacao, ulPonteiroClassificacao)
    CF_CAMPO(PonteiroTalvoPai, ulPonteiroTalvoPai)
    CF_CAMPO(PonteiroPai, ulPonteiroPai)
    CF_CAMPO_TEXTO(CodigoClassificacaoTalvo, szCodigoClassificacaoTalvo)
    CF_CAMPO_TEXTO(Classificacao, szClassificacao)
    CF_CAMPO(TipoProdutoServico, cTipoProdutoServico)
    CF_CAMPO(Inativo, cInativo)
    CF_TEXTO(NomeClassificacao)

    static constexpr std::tuple membros{Membro{&Dados::m_NomeClassificacao, &Registro::pregNomeClassificacao}};
};
