/*
 * Carries a document as a root record from which its items, instalments, service-order data and
 * message hang by pointer, and an item in turn holds its lot and a complement text. The Blocos
 * specializations tell which field gives the count or the byte length of each pointer, so the two
 * must be set together. A separate answer record reports what the document names and the registers
 * lack: a set of bits for the kinds of register, and a list of the products themselves.
 */
#pragma once

// A pre-sale, DAV or service order, on its way to the ERP or from it.

#include "erp/records/intercambio/RegistrosIntegracao.h"

struct REG_DF_PVDAV_ITEM_LOTE_V08 {
    CURRENCY PIUnitario;
    uint32_t PonteiroControleFCI;
    uint32_t PonteiroLocalArmazenagem;
    uint32_t PonteiroLoteES;
    uint32_t PonteiroVolumeES;
    uint32_t PonteiroForLote;
    uint8_t TipoProducao;
    uint8_t ConteudoImportado;
    char Reservado[18];
};
static_assert(sizeof(REG_DF_PVDAV_ITEM_LOTE_V08) == 48);

struct REG_DF_PVDAV_ITEM_V08 {
    CURRENCY Quantidade;
    CURRENCY VlrUnitario;
    CURRENCY VlrUnitarioIPI;
    CURRENCY VlrDescontoUnitario;
    uint32_t PonteiroProdutoServico;
    uint32_t PonteiroTabelaPreco;  // only from the ERP
    GradeERP Grade;
    // Byte length of Complemento. The 16-bit width limits that text to 65535 bytes.
    uint16_t QtdBytesComplemento;
    uint8_t EhServico;
    uint8_t QuantidadeLotes;  // of which only the first travels
    char Reservado[22];
    REG_DF_PVDAV_ITEM_LOTE_V08* Lote;
    char* Complemento;
};
static_assert(sizeof(REG_DF_PVDAV_ITEM_V08) == 88);

// All zeros on the way to the ERP.
struct REG_DF_PVDAV_PARCELA_V08 {
    CURRENCY VlrParcela;
    uint32_t DataVencimento;
    char Reservado[12];
};
static_assert(sizeof(REG_DF_PVDAV_PARCELA_V08) == 24);

struct REG_DF_PVDAV_INFO_OS_V08 {
    uint32_t PonteiroEquipamento;
    uint32_t PonteiroMarca;
    uint32_t PonteiroModelo;
    uint32_t PonteiroProduto;
    GradeERP Grade;
    uint16_t Ano;
    uint8_t TipoItemConserto;
    char NumeroSerie[52];
    char Placa[10];
    char Renavam[12];
    char Reservado[29];
};
static_assert(sizeof(REG_DF_PVDAV_INFO_OS_V08) == 128);

struct REG_DF_PVDAV_V08 {
    CURRENCY VlrTotalAPagar;
    CURRENCY VlrDescontoCondicaoPgto;
    CURRENCY VlrAcrescimosCondicaoPagto;
    CURRENCY VlrDescontoEspecial;
    CURRENCY VlrTotalDocumento;  // VlrTotalAPagar again
    CURRENCY VlrTotalDescontoItens;
    uint32_t PonteiroFilial;
    uint32_t PonteiroTabelaPrecoProduto;
    uint32_t PonteiroTabelaPrecoServico;
    uint32_t PonteiroVendedor;
    uint32_t PonteiroCliente;
    uint32_t PonteiroFormaPagto;
    uint32_t PonteiroCondicaoPagto;
    uint32_t PonteiroQuemGerou;
    uint32_t MesAnoQuemGerou;
    uint32_t PosicaoCF;
    uint32_t PosicaoCNF;
    char Reservado1[4];
    int64_t NumeroSequencial;
    // The month takes the low 12 bits and must stay below 4096, or it runs into the position,
    // which has the 20 bits above. Position 5 with month 300 gives 5 * 4096 + 300 = 20780;
    // shifting right by 12 returns 5, and masking with 0xFFF returns 300.
    uint32_t Referencia;  // position << 12 | serial month
    uint32_t NumeroCOOCF;
    uint32_t NumeroCOOCNF;
    uint32_t DataGravacao;
    uint32_t DataEmissaoCF;
    uint32_t DataEmissaoCNF;
    uint32_t QuantidadeItens;
    uint32_t QuantidadeParcelas;
    uint16_t QtdBytesMensagem;
    uint8_t ModuloQuemGerou;
    // Doubles as the element count of InfoOS, so it has to be exactly 0 or 1 and not just any
    // nonzero value.
    uint8_t EhOrdemServico;
    uint8_t Situacao;
    char Reservado2[35];
    REG_DF_PVDAV_ITEM_V08* ListaItens;
    REG_DF_PVDAV_PARCELA_V08* ListaParcelas;
    REG_DF_PVDAV_INFO_OS_V08* InfoOS;  // one
    char* Mensagem;
};
static_assert(sizeof(REG_DF_PVDAV_V08) == 208 && offsetof(REG_DF_PVDAV_V08, Situacao) == 140);

// The kinds of register that a document names and that have not been imported, as a set of bits.
namespace CadastroAusente {
// Each kind has a bit of its own, so they combine with OR: a missing client and a missing item
// give 0x010 | 0x080 = 0x090.
enum : uint32_t {
    Filial = 0x001,
    TabelaPrecoProduto = 0x002,
    TabelaPrecoServico = 0x004,
    Vendedor = 0x008,
    Cliente = 0x010,
    FormaPagto = 0x020,
    CondicaoPagto = 0x040,
    Item = 0x080,
    ProdutoConserto = 0x100,
    Marca = 0x200,
    Equipamento = 0x400,
    Modelo = 0x800,
};
}

struct REG_DF_PRODUTO_AUSENTE_V09 {
    uint32_t PonteiroProdutoServico;
    GradeERP Grade;
    uint8_t EhServico;
    char Reservado[5];

    // Compares the members in order, Reservado included. Those bytes must be zeroed, or the same
    // product could count as two different ones.
    auto operator<=>(const REG_DF_PRODUTO_AUSENTE_V09&) const = default;
};
static_assert(sizeof(REG_DF_PRODUTO_AUSENTE_V09) == 16);

struct REG_DF_RETORNO_CONSISTE_PVDAV_V09 {
    uint32_t Ausentes;  // CadastroAusente
    uint32_t Quantidade;
    REG_DF_PRODUTO_AUSENTE_V09* Lista;  // each once, in the order of the items
    char Reservado[8];
};
static_assert(sizeof(REG_DF_RETORNO_CONSISTE_PVDAV_V09) == 24);

template <>
struct Blocos<REG_DF_PVDAV_ITEM_V08> {
    using R = REG_DF_PVDAV_ITEM_V08;
    // QuantidadeLotes is the count for Lote, so it must not exceed the lots actually present
    // there.
    static constexpr std::tuple lista{Filhos{&R::QuantidadeLotes, &R::Lote},
                                      Texto{&R::QtdBytesComplemento, &R::Complemento}};
};

template <>
struct Blocos<REG_DF_PVDAV_V08> {
    using R = REG_DF_PVDAV_V08;
    // InfoOS has no count field; EhOrdemServico stands in for one, and 0 means no block.
    static constexpr std::tuple lista{
        Filhos{&R::QuantidadeItens, &R::ListaItens}, Filhos{&R::QuantidadeParcelas, &R::ListaParcelas},
        Filhos{&R::EhOrdemServico, &R::InfoOS}, Texto{&R::QtdBytesMensagem, &R::Mensagem}};
};

template <>
struct Blocos<REG_DF_RETORNO_CONSISTE_PVDAV_V09> : BlocosDeListaERP<REG_DF_RETORNO_CONSISTE_PVDAV_V09> {};
