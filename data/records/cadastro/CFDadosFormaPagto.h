#pragma once

#include "base/CFDadosReg.h"
#include "data/records/Blocos.h"
#include "data/records/cadastro/ModuloTEF.h"

// The kind of account of a card administrator or drawee.
namespace TipoContaAdminSacado {
enum : uint8_t { Outra = 0, Credito = 1, Debito = 2 };
}

#pragma pack(push, 4)

// A way of paying.
struct _REG_CF_FORMA_PAGAMENTOPS {
    uint32_t ulPonteiroFormaPagto;
    uint32_t ulPonteiroTalvoFormaPagto;
    uint32_t ulPonteiroTalvoAdminSacado;
    uint32_t ulPonteiroAdminSacado;  // the card administrator or drawee, a customer
    char szCodigo[12];
    char szDescricao[52];
    char szTotalizadorTEF[16];      // its name in the fiscal printer; empty: the description
    uint8_t cEmitirCNFVinculado;    // print a promissory note for each instalment
    uint8_t cTipoPagamento;         // TipoPagamento
    uint8_t cTipoTEF;               // the ModuloTEF that pays; 0: none
    uint8_t cTipoConsultaCheque;    // the ModuloTEF that consults cheques; 0: none
    uint8_t cTipoContaAdminSacado;  // TipoContaAdminSacado
    char cFiller[35];
};
static_assert(sizeof(_REG_CF_FORMA_PAGAMENTOPS) == 136);

// Zero or empty does not restrict.
struct _REG_CF_FILTRO_FORMA_PAGAMENTOPS {
    uint32_t ulPonteiroFormaPagto;
    uint32_t ulPonteiroTalvoFormaPagto;
    char szCodigo[12];     // equal, ignoring case
    char szDescricao[52];  // contains all these words
    uint8_t cExcluido;     // deleted forms pass too
    char cFiller[23];
};
static_assert(sizeof(_REG_CF_FILTRO_FORMA_PAGAMENTOPS) == 96);

struct _REG_CF_LISTA_FORMA_PAGAMENTOPS {
    uint32_t ulQuantidade;
    char cFiller[4];
    _REG_CF_FORMA_PAGAMENTOPS* pLista;
    void* pFiller;
};
static_assert(sizeof(_REG_CF_LISTA_FORMA_PAGAMENTOPS) == 24);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_LISTA_FORMA_PAGAMENTOPS> : BlocosDeLista<_REG_CF_LISTA_FORMA_PAGAMENTOPS> {};

class CCFDadosFormaPagto : public CCFDadosReg<_REG_CF_FORMA_PAGAMENTOPS> {
public:
    CF_CAMPO(PonteiroFormaPagto, ulPonteiroFormaPagto)
    CF_CAMPO(PonteiroTalvoFormaPagto, ulPonteiroTalvoFormaPagto)
    CF_CAMPO(PonteiroTalvoAdminSacado, ulPonteiroTalvoAdminSacado)
    CF_CAMPO(PonteiroAdminSacado, ulPonteiroAdminSacado)
    CF_CAMPO_TEXTO(Codigo, szCodigo)
    CF_CAMPO_TEXTO(Descricao, szDescricao)
    CF_CAMPO_TEXTO(TotalizadorTEF, szTotalizadorTEF)
    CF_CAMPO(EmitirCNFVinculado, cEmitirCNFVinculado)
    CF_CAMPO(TipoPagamento, cTipoPagamento)
    CF_CAMPO(TipoTEF, cTipoTEF)
    CF_CAMPO(TipoConsultaCheque, cTipoConsultaCheque)
    CF_CAMPO(TipoContaAdminSacado, cTipoContaAdminSacado)
};
