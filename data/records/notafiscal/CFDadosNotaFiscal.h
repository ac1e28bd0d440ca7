/*
 * Holds an invoice read from the ERP as one fixed record that points to four variable-length
 * blocks: items, instalments, tax office messages and the bytes of the printable form. Blocos
 * pairs each pointer with the field that counts its elements, and the class CCFDadosNotaFiscal
 * pairs each pointer with the list that stands for it. The three descriptions, record, Blocos and
 * membros, must name the same four pointers, so a new block has to be added to all of them. The
 * child records hold no pointers of their own, so the tree is one level deep.
 */
#pragma once

#include "data/records/CFDadosComBlocos.h"
#include "data/records/notafiscal/CFDadosNotaFiscalItem.h"

namespace SituacaoNotaFiscal {
// The values are character codes, not small numbers: Cancelada is the letter S (83) and Denegada
// the digit character 2 (50). Comparing the field with the number 2 would not match a denied
// invoice.
enum : uint8_t { Normal = 'N', Cancelada = 'S', Denegada = '2', Inutilizada = '4' };
}

#pragma pack(push, 4)

// An instalment of an invoice.
struct _REG_CF_NOTA_FISCAL_FATURAPS {
    CURRENCY vValorParcela;
    // A 32-bit record reference, not a memory address. As 0 has two meanings, it does not prove
    // that the payment method is missing from the register.
    uint32_t ulPonteiroFormaPagamento;  // 0 when not found or not asked for
    uint32_t ulDataVencimento;
    // A second reference to the payment method, kept apart from the one above and only 16 bits
    // wide, so the two are not interchangeable.
    uint16_t usPonteiroTalvoFormaPagamento;
    // A number in spite of its prefix: uint8_t holds 0 to 255, and printing it as a character
    // would not show the digits.
    uint8_t cNumeroParcela;
    char cFiller[29];
};
// The fields take 8 + 4 + 4 + 2 + 1 = 19 bytes and the filler 29. A new field must take its room
// from the filler, or this assertion fails.
static_assert(sizeof(_REG_CF_NOTA_FISCAL_FATURAPS) == 48);

// What the tax office answered about an NF-e.
struct _REG_CF_NOTA_FISCAL_MENSAGEM_NFEPS {
    // Date and time of day are two separate numbers, so messages are put in order by the date
    // first and then by the time.
    uint32_t ulDataMensagem;
    uint32_t ulHoraMinSegMensagem;
    uint16_t usStatus;
    // Holds up to 51 characters and the terminator; the comment below holds up to 601.
    char szDescricao[52];
    char szComentario[602];
    char cFiller[32];
};
// 10 bytes of numbers, 654 of text and 32 of filler make 696. The size is a multiple of 4, so the
// messages follow one another in an array without gaps.
static_assert(sizeof(_REG_CF_NOTA_FISCAL_MENSAGEM_NFEPS) == 696);

// An invoice of any kind (paper, NF-e, NFS-e, NFC-e). The ERP issues and keeps them; they are only read here.
struct _REG_CF_NOTA_FISCALPS {
    // The 65 CURRENCY fields from here on take 8 bytes each, 520 in all. The assertion after the
    // record checks the total size only: swapping two of them would still compile and would
    // silently exchange their values in data laid out the old way.
    CURRENCY vValorTotalBruto;    // the goods and services
    CURRENCY vValorTotalLiquido;  // the document
    CURRENCY vValorGeralProdutos;
    CURRENCY vValorGeralServicos;
    CURRENCY vValorFrete;
    CURRENCY vValorSeguro;
    CURRENCY vValorDespesasAcessorias;
    CURRENCY vValorDesconto;
    CURRENCY vValorAcrescimo;
    CURRENCY vValorTotalAPagar;
    CURRENCY vValorGeralDescontoProdutos;
    CURRENCY vValorBaseCalculoICMS;
    CURRENCY vValorICMS;
    CURRENCY vValorBaseCalculoICMSST;
    CURRENCY vValorICMSST;
    CURRENCY vValorDeducaoICMSSUFRAMA;
    CURRENCY vValorBaseCalculoIPI;
    CURRENCY vValorIPI;
    CURRENCY vValorGeralDescontoServicos;
    CURRENCY vValorINSS;
    CURRENCY vValorBCINSS;
    CURRENCY vValorIRRF;
    CURRENCY vValorISS;
    CURRENCY vValorBCISS;
    CURRENCY vOutrasISS;
    CURRENCY vValorISSRetido;
    CURRENCY vValorLiquidoServicos;
    CURRENCY vValorIsentasICMS;
    CURRENCY vValorOutrasICMS;
    CURRENCY vValorIsentasIPI;
    CURRENCY vValorOutrasIPI;
    CURRENCY vQuantidadeVolumes;
    // The two shares are also kept apart further down, in vValorPISProdutos and vValorPISServicos:
    // with 10.00 for products and 4.00 for services, this field holds 14.00. Adding the shares to
    // it would count the tax twice.
    CURRENCY vValorPIS;  // products and services together
    CURRENCY vValorCOFINS;
    CURRENCY vValorCSLLRetido;
    CURRENCY vValorCaucaoServicos;
    CURRENCY vValorPISRetidoProdutos;
    CURRENCY vValorCOFINSRetidoProdutos;
    CURRENCY vValorCSLLRetidoProdutos;
    CURRENCY vValorIRRFProdutos;
    CURRENCY vValorINSSRetidoProdutos;
    CURRENCY vValorICMSRetidoProdutos;
    CURRENCY vValorCaucaoProdutos;
    CURRENCY vValorPISST;
    CURRENCY vValorCOFINSST;
    CURRENCY vValorPISProdutos;
    CURRENCY vValorCOFINSProdutos;
    CURRENCY vValorGeralICMSDispensado;
    CURRENCY vValorBC_IRRFServicos;
    CURRENCY vValorFunrural;
    CURRENCY vValorICMSSomarCndPagto;
    CURRENCY vValorBCISSRetido;
    CURRENCY vValorAcumuloIRRF;
    CURRENCY vBCCreditoICMSSimples;
    CURRENCY vValorCreditoICMSSimples;
    CURRENCY vValorBaseCalculoPISProdutos;
    CURRENCY vValorBaseCalculoPISServicos;
    CURRENCY vValorBaseCalculoCOFINSProdutos;
    CURRENCY vValorBaseCalculoCOFINSServicos;
    CURRENCY vValorPISServicos;
    CURRENCY vValorCOFINSServicos;
    CURRENCY vValorDespesasAduaneiras;
    CURRENCY vValorImpostoImportacao;
    CURRENCY vValorIOF;
    // With vValorGeralICMSDispensado at 30.00 and vValorDeducaoICMSSUFRAMA at 20.00 this is 50.00.
    // It is stored, not computed on access, so changing either part does not update it.
    CURRENCY vValorAbatimentoNaoTributado;  // ICMS waived plus the SUFRAMA deduction
    uint32_t ulPonteiroNotaFiscalTalvo;
    // A customer may be known by the field below while this one is 0, so test the two separately.
    uint32_t ulPonteiroCliente;  // 0 when not found or not asked for
    uint32_t ulPonteiroClienteTalvo;
    uint32_t ulDataEmissao;
    uint32_t ulDataSaida;
    uint32_t ulNumeroNotaFiscal;
    // Counts the elements behind pregItens. The class below gives this count and the other three
    // no CF_CAMPO; the lists stand in their place.
    uint32_t ulQtdItens;
    uint32_t ulQtdFaturas;
    // Length of pregDANFE in bytes. It is signed, unlike the other three counts.
    int32_t lQuantidadeBytesDANFE;
    // 16 bits wide, so an invoice can carry at most 65,535 messages.
    uint16_t usQtdMensagemNFe;
    uint8_t ucSituacao;            // SituacaoNotaFiscal
    uint8_t ucIndicadorFrete;      // IND_FRT of the SPED Fiscal file
    uint8_t ucIndicadorPagamento;  // IND_PGTO of the SPED Fiscal file
    uint8_t ucRegistradaEmECF;
    // The kind of document is spread over this flag and the two after it; there is no single field
    // for it.
    uint8_t ucEhNFe;
    uint8_t ucEhNFSe;
    uint8_t ucEhNFCe;
    uint8_t ucTipoEmissaoNFe;  // the ERP's code
    uint8_t ucNFeAutorizada;
    uint8_t ucNFeContingenciaOffline;
    uint8_t ucNFeRejeitada;
    uint8_t ucNFeInutilizada;
    uint8_t ucNFeDenegada;
    uint8_t ucNFeCancelada;
    uint8_t ucNFeAutorizacaoSolicitada;  // and not yet answered
    char szClassificacaoCFOP[22];
    char szSituacaoServico[22];
    char szSerieNotaFiscal[6];
    char szCodigoModelo[4];
    char szMensagensInformadas[256];
    // An access key has 44 digits, so it fits with its terminator and one byte to spare. It must
    // stay text: no 64-bit integer holds 44 digits.
    char szChaveNfe[46];
    char szProtocoloAutorizacao[16];
    // Brings the pointers to offset 1032, a multiple of 8. Since the packing is 4, the compiler
    // would not align them to 8 by itself; a field added before them must shorten this filler by
    // what it takes, padding included.
    char cFiller[87];
    _REG_CF_NOTA_FISCAL_ITEMPS* pregItens;
    _REG_CF_NOTA_FISCAL_FATURAPS* pregFaturas;
    _REG_CF_NOTA_FISCAL_MENSAGEM_NFEPS* pregMensagensNFe;
    uint8_t* pregDANFE;  // the printable form of an NF-e
};
// 1032 bytes of values plus four 8-byte pointers. The assertion therefore holds only where
// pointers have 64 bits; with 32-bit ones the size would be 1048.
static_assert(sizeof(_REG_CF_NOTA_FISCALPS) == 1064);

#pragma pack(pop)

// This specialisation must come before anything that instantiates Blocos for the record, hence its
// place ahead of CCFDadosNotaFiscal.
template <>
struct Blocos<_REG_CF_NOTA_FISCALPS> {
    using R = _REG_CF_NOTA_FISCALPS;
    // Each count must stand beside its own pointer. The unit is the element pointed to: 3 items
    // mean 3 × 648 = 1944 bytes, while the DANFE's count is already in bytes. A wrong pairing
    // would give a block the length of another.
    static constexpr std::tuple lista{Filhos{&R::ulQtdItens, &R::pregItens}, Filhos{&R::ulQtdFaturas, &R::pregFaturas},
                                      Filhos{&R::usQtdMensagemNFe, &R::pregMensagensNFe},
                                      Filhos{&R::lQuantidadeBytesDANFE, &R::pregDANFE}};
};

// Element type of the Fatura list below. It derives from CCFDadosReg directly, since its record
// has no blocks.
class CCFDadosNotaFiscalFatura : public CCFDadosReg<_REG_CF_NOTA_FISCAL_FATURAPS> {
public:
    CF_CAMPO(ValorParcela, vValorParcela)
    CF_CAMPO(PonteiroFormaPagamento, ulPonteiroFormaPagamento)
    CF_CAMPO(DataVencimento, ulDataVencimento)
    CF_CAMPO(PonteiroTalvoFormaPagamento, usPonteiroTalvoFormaPagamento)
    CF_CAMPO(NumeroParcela, cNumeroParcela)
};

// Element type of the MensagemNFe list below.
class CCFDadosNotaFiscalMensagemNFe : public CCFDadosReg<_REG_CF_NOTA_FISCAL_MENSAGEM_NFEPS> {
public:
    CF_CAMPO(DataMensagem, ulDataMensagem)
    CF_CAMPO(HoraMinSegMensagem, ulHoraMinSegMensagem)
    CF_CAMPO(Status, usStatus)
    CF_CAMPO_TEXTO(Descricao, szDescricao)
    CF_CAMPO_TEXTO(Comentario, szComentario)
};

// Passes itself to its base as a template argument, so that the base can reach membros, which ties
// each list to its pointer in the record. The list names passed to CF_LISTA reappear there with m_
// in front: renaming Item means changing m_Item too.
class CCFDadosNotaFiscal : public CCFDadosComBlocos<CCFDadosNotaFiscal, _REG_CF_NOTA_FISCALPS> {
public:
    CF_OBJETO(CCFDadosNotaFiscal)
    CF_CAMPO(ValorTotalBruto, vValorTotalBruto)
    CF_CAMPO(ValorTotalLiquido, vValorTotalLiquido)
    CF_CAMPO(ValorGeralProdutos, vValorGeralProdutos)
    CF_CAMPO(ValorGeralServicos, vValorGeralServicos)
    CF_CAMPO(ValorFrete, vValorFrete)
    CF_CAMPO(ValorSeguro, vValorSeguro)
    CF_CAMPO(ValorDespesasAcessorias, vValorDespesasAcessorias)
    CF_CAMPO(ValorDesconto, vValorDesconto)
    CF_CAMPO(ValorAcrescimo, vValorAcrescimo)
    CF_CAMPO(ValorTotalAPagar, vValorTotalAPagar)
    CF_CAMPO(ValorGeralDescontoProdutos, vValorGeralDescontoProdutos)
    CF_CAMPO(ValorBaseCalculoICMS, vValorBaseCalculoICMS)
    CF_CAMPO(ValorICMS, vValorICMS)
    CF_CAMPO(ValorBaseCalculoICMSST, vValorBaseCalculoICMSST)
    CF_CAMPO(ValorICMSST, vValorICMSST)
    CF_CAMPO(ValorDeducaoICMSSUFRAMA, vValorDeducaoICMSSUFRAMA)
    CF_CAMPO(ValorBaseCalculoIPI, vValorBaseCalculoIPI)
    CF_CAMPO(ValorIPI, vValorIPI)
    CF_CAMPO(ValorGeralDescontoServicos, vValorGeralDescontoServicos)
    CF_CAMPO(ValorINSS, vValorINSS)
    CF_CAMPO(ValorBCINSS, vValorBCINSS)
    CF_CAMPO(ValorIRRF, vValorIRRF)
    CF_CAMPO(ValorISS, vValorISS)
    CF_CAMPO(ValorBCISS, vValorBCISS)
    CF_CAMPO(OutrasISS, vOutrasISS)
    CF_CAMPO(ValorISSRetido, vValorISSRetido)
    CF_CAMPO(ValorLiquidoServicos, vValorLiquidoServicos)
    CF_CAMPO(ValorIsentasICMS, vValorIsentasICMS)
    CF_CAMPO(ValorOutrasICMS, vValorOutrasICMS)
    CF_CAMPO(ValorIsentasIPI, vValorIsentasIPI)
    CF_CAMPO(ValorOutrasIPI, vValorOutrasIPI)
    CF_CAMPO(QuantidadeVolumes, vQuantidadeVolumes)
    CF_CAMPO(ValorPIS, vValorPIS)
    CF_CAMPO(ValorCOFINS, vValorCOFINS)
    CF_CAMPO(ValorCSLLRetido, vValorCSLLRetido)
    CF_CAMPO(ValorCaucaoServicos, vValorCaucaoServicos)
    CF_CAMPO(ValorPISRetidoProdutos, vValorPISRetidoProdutos)
    CF_CAMPO(ValorCOFINSRetidoProdutos, vValorCOFINSRetidoProdutos)
    CF_CAMPO(ValorCSLLRetidoProdutos, vValorCSLLRetidoProdutos)
    CF_CAMPO(ValorIRRFProdutos, vValorIRRFProdutos)
    CF_CAMPO(ValorINSSRetidoProdutos, vValorINSSRetidoProdutos)
    CF_CAMPO(ValorICMSRetidoProdutos, vValorICMSRetidoProdutos)
    CF_CAMPO(ValorCaucaoProdutos, vValorCaucaoProdutos)
    CF_CAMPO(ValorPISST, vValorPISST)
    CF_CAMPO(ValorCOFINSST, vValorCOFINSST)
    CF_CAMPO(ValorPISProdutos, vValorPISProdutos)
    CF_CAMPO(ValorCOFINSProdutos, vValorCOFINSProdutos)
    CF_CAMPO(ValorGeralICMSDispensado, vValorGeralICMSDispensado)
    CF_CAMPO(ValorBC_IRRFServicos, vValorBC_IRRFServicos)
    CF_CAMPO(ValorFunrural, vValorFunrural)
    CF_CAMPO(ValorICMSSomarCndPagto, vValorICMSSomarCndPagto)
    CF_CAMPO(ValorBCISSRetido, vValorBCISSRetido)
    CF_CAMPO(ValorAcumuloIRRF, vValorAcumuloIRRF)
    CF_CAMPO(BCCreditoICMSSimples, vBCCreditoICMSSimples)
    CF_CAMPO(ValorCreditoICMSSimples, vValorCreditoICMSSimples)
    CF_CAMPO(ValorBaseCalculoPISProdutos, vValorBaseCalculoPISProdutos)
    CF_CAMPO(ValorBaseCalculoPISServicos, vValorBaseCalculoPISServicos)
    CF_CAMPO(ValorBaseCalculoCOFINSProdutos, vValorBaseCalculoCOFINSProdutos)
    CF_CAMPO(ValorBaseCalculoCOFINSServicos, vValorBaseCalculoCOFINSServicos)
    CF_CAMPO(ValorPISServicos, vValorPISServicos)
    CF_CAMPO(ValorCOFINSServicos, vValorCOFINSServicos)
    CF_CAMPO(ValorDespesasAduaneiras, vValorDespesasAduaneiras)
    CF_CAMPO(ValorImpostoImportacao, vValorImpostoImportacao)
    CF_CAMPO(ValorIOF, vValorIOF)
    CF_CAMPO(ValorAbatimentoNaoTributado, vValorAbatimentoNaoTributado)
    CF_CAMPO(PonteiroNotaFiscalTalvo, ulPonteiroNotaFiscalTalvo)
    CF_CAMPO(PonteiroCliente, ulPonteiroCliente)
    CF_CAMPO(PonteiroClienteTalvo, ulPonteiroClienteTalvo)
    CF_CAMPO(DataEmissao, ulDataEmissao)
    CF_CAMPO(DataSaida, ulDataSaida)
    CF_CAMPO(NumeroNotaFiscal, ulNumeroNotaFiscal)
    CF_CAMPO(Situacao, ucSituacao)
    CF_CAMPO(IndicadorFrete, ucIndicadorFrete)
    CF_CAMPO(IndicadorPagamento, ucIndicadorPagamento)
    CF_CAMPO(RegistradaEmECF, ucRegistradaEmECF)
    CF_CAMPO(EhNFe, ucEhNFe)
    CF_CAMPO(EhNFSe, ucEhNFSe)
    CF_CAMPO(EhNFCe, ucEhNFCe)
    CF_CAMPO(TipoEmissaoNFe, ucTipoEmissaoNFe)
    CF_CAMPO(NFeAutorizada, ucNFeAutorizada)
    CF_CAMPO(NFeContingenciaOffline, ucNFeContingenciaOffline)
    CF_CAMPO(NFeRejeitada, ucNFeRejeitada)
    CF_CAMPO(NFeInutilizada, ucNFeInutilizada)
    CF_CAMPO(NFeDenegada, ucNFeDenegada)
    CF_CAMPO(NFeCancelada, ucNFeCancelada)
    CF_CAMPO(NFeAutorizacaoSolicitada, ucNFeAutorizacaoSolicitada)
    CF_CAMPO_TEXTO(ClassificacaoCFOP, szClassificacaoCFOP)
    CF_CAMPO_TEXTO(SituacaoServico, szSituacaoServico)
    CF_CAMPO_TEXTO(SerieNotaFiscal, szSerieNotaFiscal)
    CF_CAMPO_TEXTO(CodigoModelo, szCodigoModelo)
    CF_CAMPO_TEXTO(MensagensInformadas, szMensagensInformadas)
    CF_CAMPO_TEXTO(ChaveNfe, szChaveNfe)
    CF_CAMPO_TEXTO(ProtocoloAutorizacao, szProtocoloAutorizacao)
    CF_LISTA(Item, CCFDadosNotaFiscalItem)
    CF_LISTA(Fatura, CCFDadosNotaFiscalFatura)
    CF_LISTA(MensagemNFe, CCFDadosNotaFiscalMensagemNFe)
    CF_LISTA(BytesDANFE, uint8_t)

    static constexpr std::tuple membros{
        Membro{&Dados::m_Item, &Registro::pregItens}, Membro{&Dados::m_Fatura, &Registro::pregFaturas},
        Membro{&Dados::m_MensagemNFe, &Registro::pregMensagensNFe}, Membro{&Dados::m_BytesDANFE, &Registro::pregDANFE}};
};
