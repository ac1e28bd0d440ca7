/*
 * Holds the outcome of one card transaction, as a flat record of 200 bytes and as a class that
 * adds the receipt lines. The record has no pointers and so needs no Blocos entry. The receipt
 * lines live only in the object, so whatever passes through the record alone arrives without them.
 */
#pragma once

#include "data/records/CFDadosComBlocos.h"

// The request that produced a card transaction.
namespace ComandoTEF {
// An unscoped enum with a uint8_t base, so its values convert to cComando without a cast. The
// numbers are what the record holds; renumbering would change the meaning of records already
// filled.
enum : uint8_t {
    Pagamento = 1,
    Administrativa = 2,
    CancelamentoPagamento = 3,
    ConsultaCheque = 4,
    CancelamentoUltimaTransacao = 5,
};
}

// cViasComprovante when the manager's reply does not say.
inline constexpr uint8_t kViasComprovanteNaoInformadas = 255;

#pragma pack(push, 4)

// One card transaction. The PayGo fields and cStatusConfirmacao are kept as the manager gave them.
struct _REG_CF_CUPOM_TEFPS {
    // May differ from vValorOriginal, for example when 100.00 is asked for and 80.00 approved, so
    // one cannot stand in for the other.
    CURRENCY vValorTotal;     // approved
    CURRENCY vValorOriginal;  // asked for
    CURRENCY vValorTroco;
    CURRENCY vValorDesconto;
    int64_t lNumeroIdentificacao;
    uint32_t ulDataComprovante;
    uint32_t ulHoraComprovante;
    uint32_t ulDataPreDatado;
    char szRedeAdquirente[10];
    char szNSU[14];
    char szCodigoAutenticacao[22];
    char szCodigoAutorizacao[8];
    // Has to be kept whole until the transaction is confirmed or undone, since it is what
    // identifies it then.
    char szCodigoControle[32];  // confirms or undoes the transaction
    char szNomeCartaoAdministradora[14];
    // Guard a division by it: 120.00 in 3 instalments is 40.00 each, but a single payment has 0
    // here, not 1.
    uint8_t cQuantidadeParcelas;  // 0 for a single payment
    uint8_t cComando;             // ComandoTEF
    uint8_t cInterfaceTEF;
    uint8_t cTipoTransacao;
    uint8_t cTipoFinanciamento;  // who finances the instalments
    uint8_t cTipoOperacaoPayGo;
    uint8_t cTipoCartaoPayGo;
    uint8_t cTipoFinanciamentoPayGo;
    uint8_t cSituacaoTEF;
    uint8_t cFlagModuloTef;
    uint8_t cStatusConfirmacao;
    uint8_t cViasComprovante;
    char cFiller[36];
};
static_assert(sizeof(_REG_CF_CUPOM_TEFPS) == 200);

#pragma pack(pop)

// Uses the base for records with blocks although its record is flat, because the receipt lists are
// members too. Its membros entries are bare member pointers, without the Membro pairing, as no
// record field corresponds to them.
class CCFDadosCupomTEF : public CCFDadosComBlocos<CCFDadosCupomTEF, _REG_CF_CUPOM_TEFPS> {
public:
    // A new receipt list needs a CF_LISTA line and an entry in membros.
    CF_OBJETO(CCFDadosCupomTEF)
    CF_CAMPO(ValorTotal, vValorTotal)
    CF_CAMPO(ValorOriginal, vValorOriginal)
    CF_CAMPO(ValorTroco, vValorTroco)
    CF_CAMPO(ValorDesconto, vValorDesconto)
    CF_CAMPO(NumeroIdentificacao, lNumeroIdentificacao)
    CF_CAMPO(DataComprovante, ulDataComprovante)
    CF_CAMPO(HoraComprovante, ulHoraComprovante)
    CF_CAMPO(DataPreDatado, ulDataPreDatado)
    CF_CAMPO_TEXTO(RedeAdquirente, szRedeAdquirente)
    CF_CAMPO_TEXTO(NSU, szNSU)
    CF_CAMPO_TEXTO(CodigoAutenticacao, szCodigoAutenticacao)
    CF_CAMPO_TEXTO(CodigoAutorizacao, szCodigoAutorizacao)
    CF_CAMPO_TEXTO(CodigoControle, szCodigoControle)
    CF_CAMPO_TEXTO(NomeCartaoAdministradora, szNomeCartaoAdministradora)
    CF_CAMPO(QuantidadeParcelas, cQuantidadeParcelas)
    CF_CAMPO(Comando, cComando)
    CF_CAMPO(InterfaceTEF, cInterfaceTEF)
    CF_CAMPO(TipoTransacao, cTipoTransacao)
    CF_CAMPO(TipoFinanciamento, cTipoFinanciamento)
    CF_CAMPO(TipoOperacaoPayGo, cTipoOperacaoPayGo)
    CF_CAMPO(TipoCartaoPayGo, cTipoCartaoPayGo)
    CF_CAMPO(TipoFinanciamentoPayGo, cTipoFinanciamentoPayGo)
    CF_CAMPO(SituacaoTEF, cSituacaoTEF)
    CF_CAMPO(FlagModuloTef, cFlagModuloTef)
    CF_CAMPO(StatusConfirmacao, cStatusConfirmacao)
    CF_CAMPO(ViasComprovante, cViasComprovante)

    // The lines of the receipts. They do not cross the flat record.
    CF_LISTA(ViaUnica, std::string)
    CF_LISTA(CupomReduzido, std::string)
    CF_LISTA(ViaCliente, std::string)
    CF_LISTA(ViaEstabelecimento, std::string)

    static constexpr std::tuple membros{
        &Dados::m_ViaUnica,
        &Dados::m_CupomReduzido,
        &Dados::m_ViaCliente,
        &Dados::m_ViaEstabelecimento,
    };
};
