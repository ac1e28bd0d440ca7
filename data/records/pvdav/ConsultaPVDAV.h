#pragma once

#include "data/records/pvdav/CFDadosPVDAV.h"

// Which parts of a document are read, as a set of bits. A part comes only with the one that holds it.
namespace LeituraPVDAV {
enum : uint16_t {
    Cabecalho = 0x0001,  // always read
    Mensagem = 0x0002,
    Itens = 0x0004,
    Lotes = 0x0008,
    Complementos = 0x0010,
    Parcelas = 0x0020,
    Composicao = 0x0040,
    Titulo = 0x0080,
    InfoOS = 0x0100,
    Log = 0x0200,
    DadosCliente = 0x0400,
    Completa = 0xFFFF,
};
}

#pragma pack(push, 4)

// A field that is 0 or empty does not restrict, cTipoPVDAV excepted. The three QuemGerou fields are compared together
// once any is set. The conditions on the object under repair apply only to a DAV-OS that has one.
struct _REG_CF_FILTRO_PVDAVPS {
    uint64_t ulChaveCompostaInicial;  // compared by period, then position
    uint64_t ulChaveCompostaFinal;
    uint32_t ulDataInicialGravacao;
    uint32_t ulDataFinalGravacao;
    uint32_t ulPonteiroQuemGerou;
    uint32_t ulMesAnoQuemGerou;
    uint32_t ulPonteiroFilial;
    uint32_t ulPonteiroVendedor;
    uint32_t ulPonteiroCliente;
    uint32_t ulPonteiroProduto;  // under repair
    uint32_t ulPonteiroEquipamento;
    uint32_t ulPonteiroMarca;
    uint32_t ulPonteiroModelo;
    uint32_t ulNumeroFichaControleCaixa;
    uint16_t usAno;
    char szNumeroSerie[52];
    char szPlaca[10];
    char szRenavam[12];
    uint8_t cModuloQuemGerou;
    uint8_t cSituacao;          // at least one of these bits
    uint8_t cSituacaoNegada;    // none of these bits
    uint8_t cTipoPVDAV;         // TipoPVDAV bits; 0 selects nothing
    uint8_t cTipoItemConserto;  // TipoItemConserto bits
    char cFiller[39];
};
static_assert(sizeof(_REG_CF_FILTRO_PVDAVPS) == 184);

struct _REG_CF_LISTA_PVDAVPS {
    uint32_t ulQuantidade;
    char cFiller[4];
    _REG_CF_PVDAVPS* pLista;
    void* pFiller;
};
static_assert(sizeof(_REG_CF_LISTA_PVDAVPS) == 24);

// The numbers of documents, as they are printed.
struct _REG_CF_LISTA_NUMEROS_SEQUENCIAIS {
    uint32_t ulQuantidade;
    char cFiller[12];
    int64_t* pLista;
    void* pFillerPtr;
};
static_assert(sizeof(_REG_CF_LISTA_NUMEROS_SEQUENCIAIS) == 32);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_LISTA_NUMEROS_SEQUENCIAIS> : BlocosDeLista<_REG_CF_LISTA_NUMEROS_SEQUENCIAIS> {};

template <>
struct Blocos<_REG_CF_LISTA_PVDAVPS> : BlocosDeLista<_REG_CF_LISTA_PVDAVPS> {};
