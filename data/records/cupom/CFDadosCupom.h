/*
 * Models one sale on a fiscal printer as a tree: the coupon holds items, customer data, invoice
 * links, screen events and payments, and the payments hold the forms of payment. The sale has two
 * shapes. _REG_CF_CUPOMPS is the flat record, where each child array or text is a count and a
 * pointer joined by Blocos; CCFDadosCupom is the object, whose lists and texts are joined to the
 * same pointers by membros. The object also keeps the state of a sale in progress, for which the
 * record has no field.
 */
#pragma once

#include "data/records/CFDadosComBlocos.h"
#include "data/records/cupom/CFDadosCupomDadosCliente.h"
#include "data/records/cupom/CFDadosCupomItem.h"
#include "data/records/cupom/CFDadosCupomPagamento.h"

#pragma pack(push, 4)

// Links a coupon to the invoice or NFC-e that was issued for it.
struct _REG_CF_CUPOM_NOTA_FISCALPS {
    uint64_t ulChaveCompostaIntegracao;
    char cFiller[24];
};
static_assert(sizeof(_REG_CF_CUPOM_NOTA_FISCALPS) == 32);

// One event of the sale, as the screen shows it while the coupon grows.
struct _REG_CF_CUPOM_ESPELHOPS {
    // Unlike ulIdxPagamento of a listed cheque, which counts from 0.
    uint32_t ulIndiceItem;  // the item's number, from 1
    uint8_t cTipoMovimentacao;
    char cFiller[19];
};
static_assert(sizeof(_REG_CF_CUPOM_ESPELHOPS) == 24);

// One sale on a fiscal printer. The item totals leave out cancelled items.
struct _REG_CF_CUPOMPS {
    CURRENCY vVlrDescontoEspecial;       // on the whole coupon, as money
    // Means nothing without cTipoDescontoDigitado: a 5 is 5.00 as money, but on a base of 200.00
    // it is 10.00 as per cent. vVlrDescontoEspecial has the discount as money in both cases.
    CURRENCY vDescontoEspecialDigitado;  // money or per cent, as cTipoDescontoDigitado says
    CURRENCY vVlrDescontoCondicaoPgto;
    CURRENCY vVlrAcrescimosCondicaoPagto;
    CURRENCY vVlrTotalDescontosItens;
    CURRENCY vVlrTotalAcrescimosItens;
    CURRENCY vVlrTotalItens;
    CURRENCY vVlrTotalAPagar;
    // For a sale of 42.30 paid with a 50.00 note this is 50.00, so it can exceed vVlrTotalAPagar
    // by the change of 7.70.
    CURRENCY vVlrTotalRecebido;  // change included
    CURRENCY vVlrTotalPis;
    CURRENCY vVlrTotalCofins;
    // Not unique on its own: position 7 can occur in the files of several days, so keep it
    // together with ulDataPosicao.
    uint32_t ulPosicao;  // in the daily file of ulDataPosicao; 0 until stored
    uint32_t ulDataPosicao;
    uint64_t ulChaveCompostaCupomFiscal;
    uint64_t ulChaveCompostaIntegracao;  // 0 until integrated
    uint64_t ulChaveCompostaPVDAV;       // 0 for a sale that began at the till
    uint64_t llChaveQuemGerou;
    int64_t llNumeroSequencialPVDAV;
    uint32_t ulNumeroCOO;  // 0 until the printer has opened the coupon
    uint32_t ulNumeroCCF;
    uint32_t ulNumeroGNF;
    uint32_t ulPonteiroEmissorECF;
    uint32_t ulDataMovimentacao;
    uint32_t ulDataEmissao;
    uint32_t ulHoraEmissao;
    uint32_t ulDataGravacao;  // set by the service at each write
    uint32_t ulHoraGravacao;
    uint32_t ulPonteiroCliente;
    uint32_t ulPonteiroVendedor;
    uint32_t ulPonteiroFilial;
    uint32_t ulPonteiroTabelaPrecoProduto;
    uint32_t ulPonteiroTabelaPrecoServico;
    uint32_t ulPonteiroUsuario;
    uint32_t ulPonteiroUsuarioCancelamento;
    uint32_t ulNumeroNotaManual;
    uint32_t ulDataEmissaoNotaManual;
    uint32_t ulQuantBytesMensagem;
    uint32_t ulQuantBytesMD5Emissor;
    uint32_t ulQuantItens;
    uint32_t ulQuantPagamentos;
    uint32_t ulQuantItemEspelho;
    uint8_t cTipoDescontoDigitado;
    uint8_t cTipoOrigem;
    uint8_t cOrigemCIC;           // never stored
    // Blocos takes this as the number of elements behind pDadosCliente, so it must match the array
    // and not merely be non-zero. With 8 bits it cannot go above 255.
    uint8_t cPossuiDadosCliente;  // a count
    // Likewise the number of elements behind pDadosNotaFiscal; 0 means that no invoice or NFC-e is
    // linked.
    uint8_t cGerouNotaFiscal;     // a count
    uint8_t cSituacao;
    uint8_t cIntegradoBaseCentral;  // 0 while only in a replica
    uint8_t cIntegradoFiscal;
    uint8_t cIntegradoContabil;
    uint8_t cIntegradoFinanceiro;
    uint8_t cIntegradoEstoque;
    uint8_t cDescontoAutorizado;
    uint8_t ucIntegradoIntranetZafirela;
    uint8_t ucPossuiTrocoCartao;
    // The flags above end at offset 242. A new uint32_t placed here would start at 244, after two
    // bytes of padding, and would leave 56 bytes of filler if the size is to stay at 368.
    char cFiller[62];
    _REG_CF_CUPOM_ITEMPS* pListaItens;
    _REG_CF_CUPOM_PAGAMENTOPS* pListaPagamentos;
    _REG_CF_CUPOM_DADOS_CLIENTEPS* pDadosCliente;
    _REG_CF_CUPOM_NOTA_FISCALPS* pDadosNotaFiscal;
    _REG_CF_CUPOM_ESPELHOPS* pListaItemEspelho;
    char* pMensagem;
    char* pMD5_Emissor;  // identifies the program that made the sale
    void* pFillerPtr;
};
// Holds for 8-byte pointers only: 304 bytes of fields and filler, then eight pointers.
static_assert(sizeof(_REG_CF_CUPOMPS) == 368);

struct _REG_CF_LISTA_CUPOMPS {
    uint32_t ulQuantidade;
    char cFiller[4];
    _REG_CF_CUPOMPS* pLista;
    void* pFiller;
};
static_assert(sizeof(_REG_CF_LISTA_CUPOMPS) == 24);

#pragma pack(pop)

// Each pair gives the count first and its pointer second. A new child array or text needs a pair
// here as well as an entry in CCFDadosCupom::membros: the two name the same seven pointers.
// pFillerPtr is in neither.
template <>
struct Blocos<_REG_CF_CUPOMPS> {
    using R = _REG_CF_CUPOMPS;
    static constexpr std::tuple lista{
        Filhos{&R::ulQuantItens, &R::pListaItens},
        Filhos{&R::ulQuantPagamentos, &R::pListaPagamentos},
        Filhos{&R::cPossuiDadosCliente, &R::pDadosCliente},
        Filhos{&R::cGerouNotaFiscal, &R::pDadosNotaFiscal},
        Filhos{&R::ulQuantItemEspelho, &R::pListaItemEspelho},
        Texto{&R::ulQuantBytesMensagem, &R::pMensagem},
        Texto{&R::ulQuantBytesMD5Emissor, &R::pMD5_Emissor},
    };
};

// A list leads to its coupons, and these lead through the pairs above to their own arrays and
// texts.
template <>
struct Blocos<_REG_CF_LISTA_CUPOMPS> : BlocosDeLista<_REG_CF_LISTA_CUPOMPS> {};

class CCFDadosCupomNotaFiscal : public CCFDadosReg<_REG_CF_CUPOM_NOTA_FISCALPS> {
public:
    CF_CAMPO(ChaveCompostaIntegracao, ulChaveCompostaIntegracao)
};

class CCFDadosCupomEspelho : public CCFDadosReg<_REG_CF_CUPOM_ESPELHOPS> {
public:
    CF_CAMPO(IndiceItem, ulIndiceItem)
    CF_CAMPO(TipoMovimentacao, cTipoMovimentacao)
};

// The seven counts have no CF_CAMPO, since they go with the CF_LISTA and CF_TEXTO members. Apart
// from them, the pointers and the filler, each field of the record has one, so a new field needs a
// line here to be reached like the rest.
class CCFDadosCupom : public CCFDadosComBlocos<CCFDadosCupom, _REG_CF_CUPOMPS> {
public:
    CF_OBJETO(CCFDadosCupom)
    CF_CAMPO(VlrDescontoEspecial, vVlrDescontoEspecial)
    CF_CAMPO(DescontoEspecialDigitado, vDescontoEspecialDigitado)
    CF_CAMPO(VlrDescontoCondicaoPgto, vVlrDescontoCondicaoPgto)
    CF_CAMPO(VlrAcrescimosCondicaoPagto, vVlrAcrescimosCondicaoPagto)
    CF_CAMPO(VlrTotalDescontosItens, vVlrTotalDescontosItens)
    CF_CAMPO(VlrTotalAcrescimosItens, vVlrTotalAcrescimosItens)
    CF_CAMPO(VlrTotalItens, vVlrTotalItens)
    CF_CAMPO(VlrTotalAPagar, vVlrTotalAPagar)
    CF_CAMPO(VlrTotalRecebido, vVlrTotalRecebido)
    CF_CAMPO(VlrTotalPis, vVlrTotalPis)
    CF_CAMPO(VlrTotalCofins, vVlrTotalCofins)
    CF_CAMPO(Posicao, ulPosicao)
    CF_CAMPO(DataPosicao, ulDataPosicao)
    CF_CAMPO(ChaveCompostaCupomFiscal, ulChaveCompostaCupomFiscal)
    CF_CAMPO(ChaveCompostaIntegracao, ulChaveCompostaIntegracao)
    CF_CAMPO(ChaveCompostaPVDAV, ulChaveCompostaPVDAV)
    CF_CAMPO(ChaveQuemGerou, llChaveQuemGerou)
    CF_CAMPO(NumeroSequencialPVDAV, llNumeroSequencialPVDAV)
    CF_CAMPO(NumeroCOO, ulNumeroCOO)
    CF_CAMPO(NumeroCCF, ulNumeroCCF)
    CF_CAMPO(NumeroGNF, ulNumeroGNF)
    CF_CAMPO(PonteiroEmissorECF, ulPonteiroEmissorECF)
    CF_CAMPO(DataMovimentacao, ulDataMovimentacao)
    CF_CAMPO(DataEmissao, ulDataEmissao)
    CF_CAMPO(HoraEmissao, ulHoraEmissao)
    CF_CAMPO(DataGravacao, ulDataGravacao)
    CF_CAMPO(HoraGravacao, ulHoraGravacao)
    CF_CAMPO(PonteiroCliente, ulPonteiroCliente)
    CF_CAMPO(PonteiroVendedor, ulPonteiroVendedor)
    CF_CAMPO(PonteiroFilial, ulPonteiroFilial)
    CF_CAMPO(PonteiroTabelaPrecoProduto, ulPonteiroTabelaPrecoProduto)
    CF_CAMPO(PonteiroTabelaPrecoServico, ulPonteiroTabelaPrecoServico)
    CF_CAMPO(PonteiroUsuario, ulPonteiroUsuario)
    CF_CAMPO(PonteiroUsuarioCancelamento, ulPonteiroUsuarioCancelamento)
    CF_CAMPO(NumeroNotaManual, ulNumeroNotaManual)
    CF_CAMPO(DataEmissaoNotaManual, ulDataEmissaoNotaManual)
    CF_CAMPO(TipoDescontoDigitado, cTipoDescontoDigitado)
    CF_CAMPO(TipoOrigem, cTipoOrigem)
    CF_CAMPO(OrigemCIC, cOrigemCIC)
    CF_CAMPO(Situacao, cSituacao)
    CF_CAMPO(IntegradoBaseCentral, cIntegradoBaseCentral)
    CF_CAMPO(IntegradoFiscal, cIntegradoFiscal)
    CF_CAMPO(IntegradoContabil, cIntegradoContabil)
    CF_CAMPO(IntegradoFinanceiro, cIntegradoFinanceiro)
    CF_CAMPO(IntegradoEstoque, cIntegradoEstoque)
    CF_CAMPO(DescontoAutorizado, cDescontoAutorizado)
    CF_CAMPO(IntegradoIntranetZafirela, ucIntegradoIntranetZafirela)
    CF_CAMPO(PossuiTrocoCartao, ucPossuiTrocoCartao)
    CF_LISTA(Item, CCFDadosCupomItem)
    CF_LISTA(Pagamento, CCFDadosCupomPagamento)
    CF_LISTA(Cliente, CCFDadosCupomDadosCliente)
    CF_LISTA(NotaFiscal, CCFDadosCupomNotaFiscal)
    CF_LISTA(ItemEspelho, CCFDadosCupomEspelho)
    CF_TEXTO(Mensagem)
    CF_TEXTO(MD5_Emissor)

    // The state of a sale in progress. It is saved with the open coupon and does not cross the flat record.
    CF_VALOR(UltimaOperacaoRealizada, uint32_t)
    CF_VALOR(CupomFiscalAberto, uint8_t)
    CF_VALOR(EmissaoConcluidaPVDAV, uint8_t)
    CF_TEXTO(InfoEquipamento)
    CF_LISTA(TransacaoAdministrativaTEF, CCFDadosCupomTEF)

    // Whether a form of payment carries a card transaction. Administrative transactions do not count.
    bool ExistePagamentoTef() const;

    // Stands after the members it names, because the initializer of a static member sees only what
    // is declared above it. The seven Membro entries join a member to its pointer in the record;
    // the five bare ones have no such pointer, so their values are left behind when the coupon
    // goes through the flat record.
    static constexpr std::tuple membros{
        Membro{&Dados::m_Item, &Registro::pListaItens},
        Membro{&Dados::m_Pagamento, &Registro::pListaPagamentos},
        Membro{&Dados::m_Cliente, &Registro::pDadosCliente},
        Membro{&Dados::m_NotaFiscal, &Registro::pDadosNotaFiscal},
        Membro{&Dados::m_ItemEspelho, &Registro::pListaItemEspelho},
        Membro{&Dados::m_Mensagem, &Registro::pMensagem},
        Membro{&Dados::m_MD5_Emissor, &Registro::pMD5_Emissor},
        &Dados::m_UltimaOperacaoRealizada,
        &Dados::m_CupomFiscalAberto,
        &Dados::m_EmissaoConcluidaPVDAV,
        &Dados::m_InfoEquipamento,
        &Dados::m_TransacaoAdministrativaTEF,
    };
};
