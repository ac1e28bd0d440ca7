#pragma once

#include "data/records/CFDadosComBlocos.h"
#include "data/records/exportacao/CFDadosExportacaoCampo.h"
#include "data/records/exportacao/CFDadosExportacaoCategoria.h"

#pragma pack(push, 4)

// The layout of an export file, as a user defined it.
struct _REG_CF_EXPORTACAOPS {
    uint32_t ulPonteiroExportacao;  // given by the service; 0 in a new layout
    uint32_t ulQtdCampos;
    uint32_t ulQtdCategoria;
    uint8_t ucTipoExportacao;  // TipoExportacao
    uint8_t ucCancelados;      // cancelled documents are exported too
    char cSeparador;           // 0: fixed widths
    char szCodigo[8];          // begins the name of the exported file
    char szNome[52];
    char cFiller[21];
    _REG_CF_EXPORTACAO_CAMPOPS* pregCampos;  // in the order of output
    _REG_CF_EXPORTACAO_CATEGORIAPS* pregCategorias;
};
static_assert(sizeof(_REG_CF_EXPORTACAOPS) == 112);

// An empty text does not restrict. Deleted layouts never pass.
struct _REG_CF_FILTRO_EXPORTACAOPS {
    char szCodigo[8];          // equal, ignoring case
    char szNome[52];           // contained in the name, with the same case
    uint8_t ucTipoExportacao;  // TipoExportacao; always applied, so 0 selects product layouts
    char cFiller[19];
};
static_assert(sizeof(_REG_CF_FILTRO_EXPORTACAOPS) == 80);

struct _REG_CF_LISTA_EXPORTACAOPS {
    uint32_t ulQuantidade;
    char cFiller[4];
    _REG_CF_EXPORTACAOPS* pLista;
    void* pFiller;
};
static_assert(sizeof(_REG_CF_LISTA_EXPORTACAOPS) == 24);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_EXPORTACAOPS> {
    using R = _REG_CF_EXPORTACAOPS;
    static constexpr std::tuple lista{Filhos{&R::ulQtdCampos, &R::pregCampos},
                                      Filhos{&R::ulQtdCategoria, &R::pregCategorias}};
};

template <>
struct Blocos<_REG_CF_LISTA_EXPORTACAOPS> : BlocosDeLista<_REG_CF_LISTA_EXPORTACAOPS> {};

class CCFDadosExportacao : public CCFDadosComBlocos<CCFDadosExportacao, _REG_CF_EXPORTACAOPS> {
public:
    CF_OBJETO(CCFDadosExportacao)
    CF_CAMPO(PonteiroExportacao, ulPonteiroExportacao)
    CF_CAMPO(TipoExportacao, ucTipoExportacao)
    CF_CAMPO(Cancelados, ucCancelados)
    CF_CAMPO(Separador, cSeparador)
    CF_CAMPO_TEXTO(Codigo, szCodigo)
    CF_CAMPO_TEXTO(Nome, szNome)
    CF_LISTA(Campo, CCFDadosExportacaoCampo)
    CF_LISTA(Categoria, CCFDadosExportacaoCategoria)

    static constexpr std::tuple membros{Membro{&Dados::m_Campo, &Registro::pregCampos},
                                        Membro{&Dados::m_Categoria, &Registro::pregCategorias}};
};
