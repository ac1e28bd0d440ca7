#pragma once

// The records of the ERP's library that have no data object: envelopes and query filters.

#include "base/Tipos.h"
#include "data/records/Blocos.h"

// The last argument of every call: why it failed.
struct REG_DFCF_ERRO {
    HRESULT Resultado;
    uint32_t CodigoErro;
    uint32_t QtdBytesMensagem;
    uint32_t CodigoServidor;
    uint16_t CampoErro;
    uint8_t TipoErro;  // TipoErro, of which the library knows the first three
    char Reservado[5];
    char* Mensagem;
};
static_assert(sizeof(REG_DFCF_ERRO) == 32);

template <>
struct Blocos<REG_DFCF_ERRO> {
    static constexpr std::tuple lista{Texto{&REG_DFCF_ERRO::QtdBytesMensagem, &REG_DFCF_ERRO::Mensagem}};
};

// Records, keys or bytes, in either direction.
template <class T>
struct REG_DFCF_LISTA {
    uint32_t Quantidade;
    char Reservado[4];
    T* Lista;
};
static_assert(sizeof(REG_DFCF_LISTA<uint8_t>) == 16);

template <class T>
struct Blocos<REG_DFCF_LISTA<T>> {
    static constexpr std::tuple lista{Filhos{&REG_DFCF_LISTA<T>::Quantidade, &REG_DFCF_LISTA<T>::Lista}};
};

// One value for the report generator. A text that fills the buffer has no terminator.
struct REG_DFCF_REL_TEXTO {
    uint32_t Tamanho;
    char Reservado[4];
    const char* Buffer;
};
static_assert(sizeof(REG_DFCF_REL_TEXTO) == 16);

struct REG_DFCF_FILTRO_CLIENTE {
    uint32_t PonteiroCliente;
    char Reservado1[21];
    uint8_t Fornecedor;
    char Reservado2[14];
};
static_assert(sizeof(REG_DFCF_FILTRO_CLIENTE) == 40);

// The lots of one item in one branch.
struct REG_DFCF_FILTRO_SALDO_ESTOQUE_V08 {
    uint32_t PonteiroProduto;
    uint16_t PonteiroItemGrade1;
    uint16_t PonteiroItemGrade2;
    uint16_t PonteiroItemGrade3;
    uint16_t PonteiroFilial;
    char Reservado[20];
};
static_assert(sizeof(REG_DFCF_FILTRO_SALDO_ESTOQUE_V08) == 32);

// Zero does not restrict.
struct REG_DFCF_FILTRO_FT_NOTA_FISCAL_V09 {
    uint32_t PosicaoTalvo;  // with MesAnoTalvo and OperacaoTalvo: one document, as its integration record names it
    uint16_t MesAnoTalvo;
    uint16_t PonteiroFilial;
    uint32_t DataInicial;
    uint32_t DataFinal;
    uint8_t ApenasNFsComProduto;
    uint8_t ApenasNFsComServico;
    uint8_t OperacaoTalvo;
    uint8_t BuscarNFDiferenteVenda;
    uint8_t BuscarMensagensNFe;
    uint8_t BuscarDANFE;
    uint8_t TipoMovimento;
    uint8_t IgnorarErros;
    char Reservado[8];
};
static_assert(sizeof(REG_DFCF_FILTRO_FT_NOTA_FISCAL_V09) == 32);

struct REG_DFCF_FILTRO_NATUREZA_OPERACAO_V08 {
    uint32_t DataNatureza;
    uint16_t PonteiroFilial;
    uint16_t PonteiroNatureza;
    char Classificacao[22];
    char Reservado[2];
};
static_assert(sizeof(REG_DFCF_FILTRO_NATUREZA_OPERACAO_V08) == 32);

struct REG_DFCF_FILTRO_POSICAO_FINANCEIRA_V09 {
    uint32_t PonteiroCliente;
    char Reservado[36];
};
static_assert(sizeof(REG_DFCF_FILTRO_POSICAO_FINANCEIRA_V09) == 40);

struct REG_DFCF_LIMITE_CREDITO_FORMA_PAGTO_V08 {
    CURRENCY VlrAPagar;
    uint32_t PonteiroFormaPagto;
    char Reservado[36];
};
static_assert(sizeof(REG_DFCF_LIMITE_CREDITO_FORMA_PAGTO_V08) == 48);

// The sale whose credit is to be checked. The list stays the caller's.
struct REG_DFCF_FILTRO_LIMITE_CREDITO_V08 {
    CURRENCY VlrTotalItens;
    CURRENCY VlrTotalAPagar;
    uint32_t PonteiroCliente;
    uint32_t PonteiroCondicaoPagto;
    uint32_t QuantidadeFormaPagto;
    uint8_t ValidarSomenteCliente;
    char Reservado[59];
    const REG_DFCF_LIMITE_CREDITO_FORMA_PAGTO_V08* ListaFormaPagto;
};
static_assert(sizeof(REG_DFCF_FILTRO_LIMITE_CREDITO_V08) == 96);

// Customers, products and services are read in batches, numbered from 0, of that many keys of the list that is sent.
inline constexpr uint32_t kClientesPorLoteERP = 10'000;
inline constexpr uint32_t kProdutosPorLoteERP = 5'000;

// The size of the buffer in which the library names a file that it has printed to.
inline constexpr size_t kBytesPathERP = 260;

// What is being told to the ERP about a fiscal printer.
namespace ModoGravacaoECF {
enum : uint32_t {
    NumeroSerial = 2,  // the serial number that was read from the printer
    Informacoes = 3,   // also its till number, brand and model
};
}
