#pragma once

#include "data/records/Blocos.h"

// The folder in which a Z-reduction XML file lies on its way to the tax office.
namespace SituacaoArquivoFisco {
enum : uint8_t { Locais = 0, Gerados = 1, Enviados = 2 };
}

// Any value but Completa leaves out the checks of the fields' values.
namespace TipoExecucaoCheck {
enum : uint8_t { Completa = 0, SemValoresCampos = 1 };
}

// What is computed again from the product register for a stored coupon item, as a set of bits.
namespace FlagAtualizaInfoFiscal {
enum : uint16_t { PisCofins = 0x1, SituacaoTributariaICMS = 0x2, IPI = 0x4, CFOP = 0x8 };
}

#pragma pack(push, 4)

// The name of a compressed data file to replicate or of a Z-reduction XML file, or the folder of such a list.
struct _REG_CF_TRANSF_REP_ARQPS {
    char szNomeArquivo[260];
    char cFiller[28];
};
static_assert(sizeof(_REG_CF_TRANSF_REP_ARQPS) == 288);

struct _REG_CF_LISTA_TRANSF_REP_ARQPS {
    uint32_t ulQuantidade;
    char cFiller[4];
    _REG_CF_TRANSF_REP_ARQPS* pLista;
    void* pFiller;
};
static_assert(sizeof(_REG_CF_LISTA_TRANSF_REP_ARQPS) == 24);

// The families of tables that the integrity check examines.
struct _REG_CF_FILTRO_CHECKPS {
    uint8_t ucMestre;
    uint8_t ucConexaoTalvo;
    uint8_t ucCupom;
    uint8_t ucIntegracao;
    uint8_t ucMapaResumo;
    uint8_t ucPVDAV;
    uint8_t ucReplicado;
    uint8_t ucBaseLocal;     // 1: the terminal's replica; any other value: the server's files
    uint8_t ucTipoExecucao;  // TipoExecucaoCheck
    char cFiller[31];
};
static_assert(sizeof(_REG_CF_FILTRO_CHECKPS) == 40);

// The coupon items whose stored fiscal data are refreshed. Cancelled items never are.
struct _REG_CF_FILTRO_ATUALIZA_INFO_FISCALPS {
    uint32_t ulPeriodoInicial;
    uint32_t ulPeriodoFinal;
    uint32_t ulQtdeProdutoServico;
    uint16_t usFlagsAtualizacao;  // FlagAtualizaInfoFiscal bits
    char cFiller[26];
    uint32_t* pListaPtrProdutoServico;  // none: every product
    void* pFillerPtr;
};
static_assert(sizeof(_REG_CF_FILTRO_ATUALIZA_INFO_FISCALPS) == 56);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_LISTA_TRANSF_REP_ARQPS> : BlocosDeLista<_REG_CF_LISTA_TRANSF_REP_ARQPS> {};

template <>
struct Blocos<_REG_CF_FILTRO_ATUALIZA_INFO_FISCALPS> {
    using R = _REG_CF_FILTRO_ATUALIZA_INFO_FISCALPS;
    static constexpr std::tuple lista{Filhos{&R::ulQtdeProdutoServico, &R::pListaPtrProdutoServico}};
};
