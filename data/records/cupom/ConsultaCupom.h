#pragma once

#include "base/CFDadosReg.h"
#include "base/dates/CFChaveComposta.h"
#include "data/records/Blocos.h"

// Bits of ucIntegracaoPendente; a coupon passes when either of those asked for is pending.
namespace IntegracaoPendenteCupom {
enum : uint8_t { Estoque = 1, Financeiro = 2 };
}

// Which parts of a coupon are read, as a set of bits. A part comes only with the one that holds it.
namespace LeituraCupom {
enum : uint32_t {
    Cabecalho = 0x0001,  // always read
    Itens = 0x0002,
    Lotes = 0x0004,
    Pagamentos = 0x0008,
    Parcelas = 0x0010,
    FormasPagamento = 0x0020,
    IndicesParcela = 0x0040,
    TEF = 0x0080,
    Cheques = 0x0100,
    DadosCliente = 0x0200,
    NotaFiscal = 0x0400,
    Mensagem = 0x0800,
    Complementos = 0x1000,
    Espelho = 0x2000,
    MD5Emissor = 0x4000,
    NumeroPVDAV = 0x8000,  // stays 0 on a replica
    Completa = 0xFFFFFFFF,
};
}

#pragma pack(push, 4)

// A zero field does not restrict. Of the four product, service and class fields, one item meeting any is enough.
struct _REG_CF_FILTRO_CUPOMPS {
    uint64_t ulChaveCompostaPVDAV;
    uint64_t llChaveQuemGerou;
    uint32_t ulPosicao;
    uint32_t ulDataPosicao;
    uint32_t ulNumeroCOOInicial;
    uint32_t ulNumeroCOOFinal;
    uint32_t ulNumeroCCF;
    uint32_t ulNumeroGNF;
    uint32_t ulPonteiroEmissorECF;
    uint32_t ulDataMovimentacaoInicial;
    uint32_t ulDataMovimentacaoFinal;
    uint32_t ulDataEmissaoInicial;
    uint32_t ulDataEmissaoFinal;
    uint32_t ulPonteiroCliente;
    uint32_t ulPonteiroVendedor;
    uint32_t ulPonteiroFilial;
    uint32_t ulPonteiroTabelaPrecoProduto;
    uint32_t ulPonteiroTabelaPrecoServico;
    uint32_t ulPonteiroProdutoChave;
    uint32_t ulPonteiroServicoChave;
    uint32_t ulPonteiroClasseProduto;
    uint32_t ulPonteiroClasseServico;
    uint8_t cSituacao;             // the coupon's state has no bit outside this set
    uint8_t cTipoOrigem;           // the coupon's origin is in this set
    uint8_t cApenasBaseLocal;      // not yet sent to the server
    uint8_t ucIntegracaoPendente;  // IntegracaoPendenteCupom
    uint8_t ucPossuiTrocoCartao;
    uint8_t ucDesconsiderarUsuarioFiliais;  // any branch, not only the user's
    char cFiller[26];
};
static_assert(sizeof(_REG_CF_FILTRO_CUPOMPS) == 128);

// The address of a stored coupon.
struct _REG_CF_POSICAO_CUPOMPS {
    uint32_t ulDataPosicao;  // the daily file
    uint32_t ulPosicao;      // from 1
    char cFiller[16];
};
static_assert(sizeof(_REG_CF_POSICAO_CUPOMPS) == 24);

struct _REG_CF_LISTA_POSICAO_CUPOMPS {
    uint32_t ulQuantidade;
    char cFiller[4];
    _REG_CF_POSICAO_CUPOMPS* pLista;
    void* pFiller;
};
static_assert(sizeof(_REG_CF_LISTA_POSICAO_CUPOMPS) == 24);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_LISTA_POSICAO_CUPOMPS> : BlocosDeLista<_REG_CF_LISTA_POSICAO_CUPOMPS> {};

inline _REG_CF_POSICAO_CUPOMPS PosicaoDoCupom(uint64_t chave) {
    return {CCFChaveComposta::GetPeriodo(chave), CCFChaveComposta::GetPosicao(chave)};
}
