/*
 * Describes how a coupon is paid, as a tree of records with matching classes. A payment holds its
 * instalments and the forms of payment used; a form holds its shares of the instalments, its card
 * transactions and its cheques. Each Blocos entry covers the direct children of one level, so the
 * deeper levels are reached through the entry of the form. The classes are declared from the
 * leaves up, because a list names the class of its elements.
 */
#pragma once

#include "data/records/CFDadosComBlocos.h"
#include "data/records/cupom/CFDadosCupomCheque.h"
#include "data/records/cupom/CFDadosCupomTEF.h"

#pragma pack(push, 4)

// One instalment of a payment.
struct _REG_CF_CUPOM_PARCELAPS {
    CURRENCY vVlrRecebido;
    CURRENCY vVlrParcela;
    uint32_t ulDataVencimento;
    uint32_t ulNroParcela;
    char cFiller[16];
};
static_assert(sizeof(_REG_CF_CUPOM_PARCELAPS) == 40);

// What one form of payment paid of one instalment.
struct _REG_CF_CUPOM_INDICE_PARCELA_PAGTOPS {
    CURRENCY vVlrRecebidoParcela;
    // The first instalment is 0, whereas the first form in ulSequenciaFormaPagto is 1, so the two
    // numbers cannot be used alike.
    uint32_t ulIndiceParcela;  // from 0
    char cFiller[12];
};
static_assert(sizeof(_REG_CF_CUPOM_INDICE_PARCELA_PAGTOPS) == 24);

// One form of payment used in a payment.
struct _REG_CF_CUPOM_FORMA_PAGAMENTOPS {
    CURRENCY vVlrAPagar;
    // If 42.30 is due and 50.00 is handed over, this is 50.00 and the change is 7.70. Sum
    // vVlrAPagar, not this field, to get what was settled.
    CURRENCY vVlrPago;  // above vVlrAPagar when change is given
    uint32_t ulPonteiroFormaPagamento;
    uint32_t ulQuantIndiceParcelaPagto;
    uint32_t ulQuantDadosRetornoTEF;
    uint32_t ulSequenciaFormaPagto;  // order of registration on the printer, from 1
    uint8_t cTipoPagamento;
    // Gives the number of records at pDadosCheque. It is a single byte, unlike the two 32-bit
    // counts above, and so stops at 255.
    uint8_t cPossuiDadosCheque;  // a count
    // With three instalments, 1 concerns index 0 alone, while 0 concerns the indexes 0 to 2.
    uint8_t cIndicadorEntrada;   // 1 pays the first instalment, 0 is spread over all
    uint8_t cPagamentoCancelado;
    uint8_t cFlagModuloTef;  // for a cheque, how it is consulted
    char cFiller[35];
    _REG_CF_CUPOM_INDICE_PARCELA_PAGTOPS* pListaIndiceParcela;
    _REG_CF_CUPOM_TEFPS* pListaRetornoTEF;
    _REG_CF_CUPOM_CHEQUEPS* pDadosCheque;
    // Reserve, with no entry in Blocos. It counts towards the 104 bytes: 72 of data and four
    // pointers of 8.
    void* pFillerPtr;
};
static_assert(sizeof(_REG_CF_CUPOM_FORMA_PAGAMENTOPS) == 104);

// The part of a coupon that is paid under one payment condition.
struct _REG_CF_CUPOM_PAGAMENTOPS {
    CURRENCY vVlrAPagar;  // before the condition's discount or surcharge
    CURRENCY vVlrDescontoCondPagamento;
    CURRENCY vVlrAcrescimoCondPagamento;
    // A part of 100.00 with a discount of 5.00 and no surcharge gives 95.00 here. A change to one
    // of the four amounts has to be carried through to this one.
    CURRENCY vVlrTotalAPagar;  // after them
    uint32_t ulPonteiroCondicaoPagamento;
    uint32_t ulQuantParcelas;
    uint32_t ulQuantFormaPagamento;
    char cFiller[36];
    _REG_CF_CUPOM_PARCELAPS* pListaParcelas;
    _REG_CF_CUPOM_FORMA_PAGAMENTOPS* pListaFormaPagamento;
};
static_assert(sizeof(_REG_CF_CUPOM_PAGAMENTOPS) == 96);

#pragma pack(pop)

// Pairs each child pointer of a form with its own count. The three counts are independent, so a
// form may have card transactions and no cheques.
template <>
struct Blocos<_REG_CF_CUPOM_FORMA_PAGAMENTOPS> {
    using R = _REG_CF_CUPOM_FORMA_PAGAMENTOPS;
    static constexpr std::tuple lista{
        Filhos{&R::ulQuantIndiceParcelaPagto, &R::pListaIndiceParcela},
        Filhos{&R::ulQuantDadosRetornoTEF, &R::pListaRetornoTEF},
        Filhos{&R::cPossuiDadosCheque, &R::pDadosCheque},
    };
};

// Lists instalments and forms only. What hangs below a form is described by the specialisation
// above.
template <>
struct Blocos<_REG_CF_CUPOM_PAGAMENTOPS> {
    using R = _REG_CF_CUPOM_PAGAMENTOPS;
    static constexpr std::tuple lista{Filhos{&R::ulQuantParcelas, &R::pListaParcelas},
                                      Filhos{&R::ulQuantFormaPagamento, &R::pListaFormaPagamento}};
};

class CCFDadosCupomParcela : public CCFDadosReg<_REG_CF_CUPOM_PARCELAPS> {
public:
    CF_CAMPO(VlrRecebido, vVlrRecebido)
    CF_CAMPO(VlrParcela, vVlrParcela)
    CF_CAMPO(DataVencimento, ulDataVencimento)
    CF_CAMPO(NroParcela, ulNroParcela)
};

class CCFDadosCupomIndiceParcelaPagto : public CCFDadosReg<_REG_CF_CUPOM_INDICE_PARCELA_PAGTOPS> {
public:
    CF_CAMPO(VlrRecebidoParcela, vVlrRecebidoParcela)
    CF_CAMPO(IndiceParcela, ulIndiceParcela)
};

// The counts have no accessors, as they belong to the three lists.
class CCFDadosCupomFormaPagamento
    : public CCFDadosComBlocos<CCFDadosCupomFormaPagamento, _REG_CF_CUPOM_FORMA_PAGAMENTOPS> {
public:
    // Names differ between the two forms: DadosTEF here is pListaRetornoTEF in the record, counted
    // by ulQuantDadosRetornoTEF. The entries in membros are what joins them.
    CF_OBJETO(CCFDadosCupomFormaPagamento)
    CF_CAMPO(VlrAPagar, vVlrAPagar)
    CF_CAMPO(VlrPago, vVlrPago)
    CF_CAMPO(PonteiroFormaPagamento, ulPonteiroFormaPagamento)
    CF_CAMPO(SequenciaFormaPagto, ulSequenciaFormaPagto)
    CF_CAMPO(TipoPagamento, cTipoPagamento)
    CF_CAMPO(IndicadorEntrada, cIndicadorEntrada)
    CF_CAMPO(PagamentoCancelado, cPagamentoCancelado)
    CF_CAMPO(FlagModuloTef, cFlagModuloTef)
    CF_LISTA(IndiceParcela, CCFDadosCupomIndiceParcelaPagto)
    CF_LISTA(DadosTEF, CCFDadosCupomTEF)
    CF_LISTA(DadosCheque, CCFDadosCupomCheque)

    static constexpr std::tuple membros{
        Membro{&Dados::m_IndiceParcela, &Registro::pListaIndiceParcela},
        Membro{&Dados::m_DadosTEF, &Registro::pListaRetornoTEF},
        Membro{&Dados::m_DadosCheque, &Registro::pDadosCheque},
    };
};

// Top of the tree: its FormaPagamento list holds whole objects, each with its own shares, card
// transactions and cheques.
class CCFDadosCupomPagamento : public CCFDadosComBlocos<CCFDadosCupomPagamento, _REG_CF_CUPOM_PAGAMENTOPS> {
public:
    CF_OBJETO(CCFDadosCupomPagamento)
    CF_CAMPO(VlrAPagar, vVlrAPagar)
    CF_CAMPO(VlrDescontoCondPagamento, vVlrDescontoCondPagamento)
    CF_CAMPO(VlrAcrescimoCondPagamento, vVlrAcrescimoCondPagamento)
    CF_CAMPO(VlrTotalAPagar, vVlrTotalAPagar)
    CF_CAMPO(PonteiroCondicaoPagamento, ulPonteiroCondicaoPagamento)
    CF_LISTA(Parcela, CCFDadosCupomParcela)
    CF_LISTA(FormaPagamento, CCFDadosCupomFormaPagamento)

    static constexpr std::tuple membros{Membro{&Dados::m_Parcela, &Registro::pListaParcelas},
                                        Membro{&Dados::m_FormaPagamento, &Registro::pListaFormaPagamento}};
};
