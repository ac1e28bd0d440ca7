/*
 * Describes cheques in two forms: as part of a coupon's payment, with texts kept by pointer, and
 * as a flat row for listing cheques and recording that one was taken out. CCFDadosCupomCheque ties
 * its three texts to the record through membros, while CCFDadosChequeRecebido has no pointers and
 * needs no blocks. The row carries the path back to the cheque: coupon, payment, form of payment
 * and cheque. A filter narrows the listing by printer, dates, user and state.
 */
#pragma once

#include "data/records/CFDadosComBlocos.h"

#pragma pack(push, 4)

// A cheque given in payment.
struct _REG_CF_CUPOM_CHEQUEPS {
    CURRENCY vVlrRecebido;
    uint32_t ulNumeroSerie;
    uint32_t ulDataEmissao;
    uint32_t ulDataVencimento;
    uint32_t ulQuantBytesMensagem;
    uint32_t ulQuantBytesTitular;
    uint32_t ulQuantBytesFavorecido;
    uint32_t ulPonteiroUsuario;  // who took it out of the drawer
    uint32_t ulDataRetirada;
    uint32_t ulHoraRetirada;
    // CCFDadosCupomCheque gives no accessor for it, unlike the other fields that are neither
    // counts nor filler.
    uint32_t ulPosicao;  // set by the service
    uint16_t usDDDTelefone;
    char szCodigoBanco[4];
    char szNumeroAgencia[22];
    char szNumeroConta[22];
    char szNumeroCheque[22];
    // Room for a CNPJ with its punctuation, 18 characters, and a terminator.
    char szCpfCnpj[20];
    char szTelefone[14];
    char szDigitoAgencia[4];
    char szDigitoConta[4];
    uint8_t cTipoPessoa;  // 'F' or 'J'
    uint8_t cRetirado;
    // With cRetirado at 1 and this at 0, the cheque has left the drawer but the server does not
    // know it.
    uint8_t cRetiradoBaseCentral;  // 0 while the withdrawal is known only to the replica
    char cFiller[43];
    char* pMensagem;
    char* pNomeTitular;
    char* pNomeFavorecido;
    void* pFillerPtr;
};
static_assert(sizeof(_REG_CF_CUPOM_CHEQUEPS) == 240);

// A cheque as the service lists it, and the request that records its withdrawal.
struct _REG_CF_CHEQUE_RECEBIDOPS {
    CURRENCY vVlrRecebido;
    // Needed along with ulPosicaoCupom to find the coupon, as a position counts within one day's
    // file.
    uint32_t ulDataPosicao;
    uint32_t ulPosicaoCupom;
    uint32_t ulPonteiroEmissorECF;
    uint32_t ulNumeroCOO;
    uint32_t ulPosicaoCheque;
    uint32_t ulNumeroSerie;
    uint32_t ulDataRetirada;
    uint32_t ulHoraRetirada;
    uint32_t ulPonteiroUsuario;
    // The path inside the coupon: 1 here and 0 in ulIdxFormaPagamento point to the first form of
    // the second payment.
    uint32_t ulIdxPagamento;       // from 0
    uint32_t ulIdxFormaPagamento;  // from 0
    uint8_t cRetirado;
    uint8_t cRetiradoBaseCentral;
    char szCodigoBanco[4];
    char szNumeroAgencia[22];
    char szNumeroConta[22];
    char szNumeroCheque[22];
    char cFiller[36];
};
static_assert(sizeof(_REG_CF_CHEQUE_RECEBIDOPS) == 160);

// A zero field does not restrict.
struct _REG_CF_FILTRO_CHEQUE_RECEBIDOPS {
    uint32_t ulPonteiroEmissorECF;
    uint32_t ulDataMovimentacaoInicial;
    // Each end of the period is a field of its own, so a zero here leaves just the later end open.
    uint32_t ulDataMovimentacaoFinal;
    uint32_t ulPonteiroUsuario;
    // As zero does not restrict, a state whose value is 0 cannot be asked for.
    uint8_t cSituacao;  // the coupon's exact state
    uint8_t cPagamentoCancelado;
    // So 0 takes both kinds, 1 the withdrawn cheques and 2, for example, those not withdrawn.
    uint8_t cRetirado;         // 1 withdrawn; any other non-zero value not withdrawn
    uint8_t cApenasBaseLocal;  // withdrawals that the server does not know
    char cFiller[20];
};
static_assert(sizeof(_REG_CF_FILTRO_CHEQUE_RECEBIDOPS) == 40);

struct _REG_CF_LISTA_CHEQUE_RECEBIDOPS {
    uint32_t ulQuantidade;
    char cFiller[4];
    _REG_CF_CHEQUE_RECEBIDOPS* pLista;
    void* pFiller;
};
static_assert(sizeof(_REG_CF_LISTA_CHEQUE_RECEBIDOPS) == 24);

#pragma pack(pop)

// The three texts have no fixed length, so each comes with its own byte count; the bank, branch
// and account numbers sit in fixed arrays inside the record and need no entry.
template <>
struct Blocos<_REG_CF_CUPOM_CHEQUEPS> {
    using R = _REG_CF_CUPOM_CHEQUEPS;
    static constexpr std::tuple lista{
        Texto{&R::ulQuantBytesMensagem, &R::pMensagem},
        Texto{&R::ulQuantBytesTitular, &R::pNomeTitular},
        Texto{&R::ulQuantBytesFavorecido, &R::pNomeFavorecido},
    };
};

template <>
struct Blocos<_REG_CF_LISTA_CHEQUE_RECEBIDOPS> : BlocosDeLista<_REG_CF_LISTA_CHEQUE_RECEBIDOPS> {};

class CCFDadosCupomCheque : public CCFDadosComBlocos<CCFDadosCupomCheque, _REG_CF_CUPOM_CHEQUEPS> {
public:
    CF_OBJETO(CCFDadosCupomCheque)
    CF_CAMPO(VlrRecebido, vVlrRecebido)
    CF_CAMPO(NumeroSerie, ulNumeroSerie)
    CF_CAMPO(DataEmissao, ulDataEmissao)
    CF_CAMPO(DataVencimento, ulDataVencimento)
    CF_CAMPO(PonteiroUsuario, ulPonteiroUsuario)
    CF_CAMPO(DataRetirada, ulDataRetirada)
    CF_CAMPO(HoraRetirada, ulHoraRetirada)
    CF_CAMPO(DDDTelefone, usDDDTelefone)
    CF_CAMPO_TEXTO(CodigoBanco, szCodigoBanco)
    CF_CAMPO_TEXTO(NumeroAgencia, szNumeroAgencia)
    CF_CAMPO_TEXTO(NumeroConta, szNumeroConta)
    CF_CAMPO_TEXTO(NumeroCheque, szNumeroCheque)
    CF_CAMPO_TEXTO(CpfCnpj, szCpfCnpj)
    CF_CAMPO_TEXTO(Telefone, szTelefone)
    CF_CAMPO_TEXTO(DigitoAgencia, szDigitoAgencia)
    CF_CAMPO_TEXTO(DigitoConta, szDigitoConta)
    CF_CAMPO(TipoPessoa, cTipoPessoa)
    CF_CAMPO(Retirado, cRetirado)
    CF_CAMPO(RetiradoBaseCentral, cRetiradoBaseCentral)
    CF_TEXTO(Mensagem)
    CF_TEXTO(NomeTitular)
    CF_TEXTO(NomeFavorecido)

    static constexpr std::tuple membros{
        Membro{&Dados::m_Mensagem, &Registro::pMensagem},
        Membro{&Dados::m_NomeTitular, &Registro::pNomeTitular},
        Membro{&Dados::m_NomeFavorecido, &Registro::pNomeFavorecido},
    };
};

class CCFDadosChequeRecebido : public CCFDadosReg<_REG_CF_CHEQUE_RECEBIDOPS> {
public:
    CF_CAMPO(VlrRecebido, vVlrRecebido)
    CF_CAMPO(DataPosicao, ulDataPosicao)
    CF_CAMPO(PosicaoCupom, ulPosicaoCupom)
    CF_CAMPO(PonteiroEmissorECF, ulPonteiroEmissorECF)
    CF_CAMPO(NumeroCOO, ulNumeroCOO)
    CF_CAMPO(PosicaoCheque, ulPosicaoCheque)
    CF_CAMPO(NumeroSerie, ulNumeroSerie)
    CF_CAMPO(DataRetirada, ulDataRetirada)
    CF_CAMPO(HoraRetirada, ulHoraRetirada)
    CF_CAMPO(PonteiroUsuario, ulPonteiroUsuario)
    CF_CAMPO(IdxPagamento, ulIdxPagamento)
    CF_CAMPO(IdxFormaPagamento, ulIdxFormaPagamento)
    CF_CAMPO(Retirado, cRetirado)
    CF_CAMPO(RetiradoBaseCentral, cRetiradoBaseCentral)
    CF_CAMPO_TEXTO(CodigoBanco, szCodigoBanco)
    CF_CAMPO_TEXTO(NumeroAgencia, szNumeroAgencia)
    CF_CAMPO_TEXTO(NumeroConta, szNumeroConta)
    CF_CAMPO_TEXTO(NumeroCheque, szNumeroCheque)
};
