/*
 * Describes an invoice as one header record with five variable-length blocks: product lines,
 * service lines, instalments, NF-e messages and the bytes of the DANFE. Each of the first four has
 * a flat struct and a class over it, while the header holds a count and a pointer per block.
 * Blocos pairs those counts with their pointers, and membros ties each list of
 * CCFDFDadosNotaFiscal to its pointer, so a new block needs an entry in both. Amounts are
 * CURRENCY, a 64-bit integer scaled by 10,000: 12.34 is held as 123400.
 */
#pragma once

#include "erp/records/ObjetoERP.h"

// One product line of an invoice, with its amounts, tax rates and tax bases. The sizes add up
// without hidden padding: 16 bytes of references and codes, 24 CURRENCY fields up to byte 208, 320
// bytes of text up to 528, then seven single characters and the reserve up to 560.
struct REG_DFCF_FT_NOTA_FISCAL_PRODUTO_V08 {
    uint32_t PonteiroProduto;
    // The three grid items together tell which variation of the product the line is about; they
    // have the same 16-bit width as in REG_DFCF_PRODUTO_SERVICO_GRADE_V08.
    uint16_t PonteiroItemGrade1;
    uint16_t PonteiroItemGrade2;
    uint16_t PonteiroItemGrade3;
    uint16_t CSTPIS;
    uint16_t CSTCOFINS;
    // Moves the next field from byte 14 to 16, the 8-byte alignment that CURRENCY needs.
    char Reservado1[2];
    // The quantity on this line, which may be fractional: 1.5 is held as 15000. The header field
    // of the same name is something else, a count of lines.
    CURRENCY QuantidadeProduto;
    // Per unit, unlike the line totals that follow, so it has to be multiplied by the quantity
    // before it is set against them.
    CURRENCY ValorDescontoUnitario;
    CURRENCY ValorTotalLiquido;
    CURRENCY ValorTotalProdutos;  // gross
    CURRENCY ValorICMS;
    CURRENCY ValorICMSSubstituicaoTributaria;
    CURRENCY ValorIPI;
    CURRENCY ValorPIS;
    CURRENCY ValorCOFINS;
    CURRENCY ValorIsentasICMS;
    CURRENCY ValorIsentasIPI;
    CURRENCY ValorOutrasICMS;
    CURRENCY ValorOutrasIPI;
    CURRENCY AliquotaICMS;
    CURRENCY AliquotaICMSSubstituicaoTributaria;
    CURRENCY AliquotaIPI;
    CURRENCY AliquotaPIS;
    CURRENCY AliquotaCOFINS;
    CURRENCY ValorBaseCalculoICMS;
    CURRENCY ValorBaseCalculoICMSSubstituicaoTributaria;
    CURRENCY ValorBaseCalculoIPI;
    CURRENCY ValorBaseCalculoPIS;
    CURRENCY ValorBaseCalculoCOFINS;
    CURRENCY ValorReducaoBaseCalculoICMS;
    char ClassificacaoCFOP[22];
    char ClassificacaoFiscal[16];
    char CodigoUnidadeMedidaProduto[12];
    char CodigoTributacaoIPI[4];
    char Complemento[254];
    char SituacaoTributaria[12];
    // From here to IndicadorMovimentacao each field is a single character, listed below with
    // DF_CAMPO and not DF_CAMPO_TEXTO: there is no room for a terminator, so it must not be read
    // as a string.
    char NaturezaTributadaICMS;
    char NaturezaTributadaIPI;
    char NaturezaPossuiSubstituicaoTributaria;
    char IsentasOutrasICMS;
    char IsentasOutrasIPI;
    char TipoItemProduto;
    char IndicadorMovimentacao;
    char Reservado2[25];
};
// Catches a change of size but not of order: swapping ValorPIS and ValorCOFINS would still give
// 560 bytes and build.
static_assert(sizeof(REG_DFCF_FT_NOTA_FISCAL_PRODUTO_V08) == 560);

// Lists the record's fields other than the two reserves. A field added to the struct needs its own
// line here, as nothing ties the two lists together at compile time.
class CCFDFDadosNotaFiscalProduto : public CCFDadosReg<REG_DFCF_FT_NOTA_FISCAL_PRODUTO_V08> {
public:
    DF_CAMPO(PonteiroProduto)
    DF_CAMPO(PonteiroItemGrade1)
    DF_CAMPO(PonteiroItemGrade2)
    DF_CAMPO(PonteiroItemGrade3)
    DF_CAMPO(CSTPIS)
    DF_CAMPO(CSTCOFINS)
    DF_CAMPO(QuantidadeProduto)
    DF_CAMPO(ValorDescontoUnitario)
    DF_CAMPO(ValorTotalLiquido)
    DF_CAMPO(ValorTotalProdutos)
    DF_CAMPO(ValorICMS)
    DF_CAMPO(ValorICMSSubstituicaoTributaria)
    DF_CAMPO(ValorIPI)
    DF_CAMPO(ValorPIS)
    DF_CAMPO(ValorCOFINS)
    DF_CAMPO(ValorIsentasICMS)
    DF_CAMPO(ValorIsentasIPI)
    DF_CAMPO(ValorOutrasICMS)
    DF_CAMPO(ValorOutrasIPI)
    DF_CAMPO(AliquotaICMS)
    DF_CAMPO(AliquotaICMSSubstituicaoTributaria)
    DF_CAMPO(AliquotaIPI)
    DF_CAMPO(AliquotaPIS)
    DF_CAMPO(AliquotaCOFINS)
    DF_CAMPO(ValorBaseCalculoICMS)
    DF_CAMPO(ValorBaseCalculoICMSSubstituicaoTributaria)
    DF_CAMPO(ValorBaseCalculoIPI)
    DF_CAMPO(ValorBaseCalculoPIS)
    DF_CAMPO(ValorBaseCalculoCOFINS)
    DF_CAMPO(ValorReducaoBaseCalculoICMS)
    DF_CAMPO_TEXTO(ClassificacaoCFOP)
    DF_CAMPO_TEXTO(ClassificacaoFiscal)
    DF_CAMPO_TEXTO(CodigoUnidadeMedidaProduto)
    DF_CAMPO_TEXTO(CodigoTributacaoIPI)
    DF_CAMPO_TEXTO(Complemento)
    DF_CAMPO_TEXTO(SituacaoTributaria)
    DF_CAMPO(NaturezaTributadaICMS)
    DF_CAMPO(NaturezaTributadaIPI)
    DF_CAMPO(NaturezaPossuiSubstituicaoTributaria)
    DF_CAMPO(IsentasOutrasICMS)
    DF_CAMPO(IsentasOutrasIPI)
    DF_CAMPO(TipoItemProduto)
    DF_CAMPO(IndicadorMovimentacao)
};

// One service line of an invoice. Unlike the product line it starts with its amounts: 17 CURRENCY
// fields reach byte 136, and the reference and the texts bring it to 178.
struct REG_DFCF_FT_NOTA_FISCAL_SERVICO_V08 {
    CURRENCY QuantidadeServico;
    CURRENCY ValorIRRF;
    CURRENCY ValorBCINSS;
    CURRENCY ValorReducaoBCINSS;
    CURRENCY ValorINSS;
    CURRENCY ValorBCISS;
    CURRENCY OutrasISS;
    CURRENCY ValorISS;
    CURRENCY ValorTotalLiquido;
    CURRENCY ValorTotalServico;  // gross
    CURRENCY ValorDescontoUnitario;
    CURRENCY ValorISSRetido;
    CURRENCY ValorPISRetido;
    CURRENCY ValorCOFINSRetido;
    CURRENCY ValorCSLLRetido;
    CURRENCY ValorBC_IRRF;
    CURRENCY ValorBCISSRetido;
    // Signed here, while PonteiroProduto in the product line is unsigned; comparing the two
    // directly converts the signed value.
    int32_t PonteiroServico;
    char SituacaoServico[22];
    char CodigoUnidadeMedidaServico[12];
    char CodigoTributacaoISS[4];
    // Carries the record from byte 178 to 192, so that AliquotaISS is aligned without hidden
    // padding.
    char Reservado[14];
    // The one CURRENCY field outside the opening run. Moving it up there would shift the fields
    // from PonteiroServico on by 8 bytes while the size stayed 200, so the check below would not
    // notice.
    CURRENCY AliquotaISS;
};
static_assert(sizeof(REG_DFCF_FT_NOTA_FISCAL_SERVICO_V08) == 200);

class CCFDFDadosNotaFiscalServico : public CCFDadosReg<REG_DFCF_FT_NOTA_FISCAL_SERVICO_V08> {
public:
    DF_CAMPO(QuantidadeServico)
    DF_CAMPO(ValorIRRF)
    DF_CAMPO(ValorBCINSS)
    DF_CAMPO(ValorReducaoBCINSS)
    DF_CAMPO(ValorINSS)
    DF_CAMPO(ValorBCISS)
    DF_CAMPO(OutrasISS)
    DF_CAMPO(ValorISS)
    DF_CAMPO(ValorTotalLiquido)
    DF_CAMPO(ValorTotalServico)
    DF_CAMPO(ValorDescontoUnitario)
    DF_CAMPO(ValorISSRetido)
    DF_CAMPO(ValorPISRetido)
    DF_CAMPO(ValorCOFINSRetido)
    DF_CAMPO(ValorCSLLRetido)
    DF_CAMPO(ValorBC_IRRF)
    DF_CAMPO(ValorBCISSRetido)
    DF_CAMPO(PonteiroServico)
    DF_CAMPO_TEXTO(SituacaoServico)
    DF_CAMPO_TEXTO(CodigoUnidadeMedidaServico)
    DF_CAMPO_TEXTO(CodigoTributacaoISS)
    DF_CAMPO(AliquotaISS)
};

// One instalment.
struct REG_DFCF_FT_NOTA_FISCAL_FATURA_V08 {
    CURRENCY ValorParcela;
    uint32_t DataVencimento;
    // Holds keys up to 65535. PonteiroFormaPagto in REG_DFCF_FORMA_PAGAMENTO_V08 is 32 bits wide,
    // so copying it into this field narrows it.
    uint16_t PonteiroFormaPagamento;
    // A single byte and not a text, so a number of two digits does not fit as characters.
    char NumeroParcela;
    char Reservado[1];
};
// Instalments lie one after another behind ListaFatura, so this size is also the step between
// them: the third begins at byte 32.
static_assert(sizeof(REG_DFCF_FT_NOTA_FISCAL_FATURA_V08) == 16);

class CCFDFDadosNotaFiscalFatura : public CCFDadosReg<REG_DFCF_FT_NOTA_FISCAL_FATURA_V08> {
public:
    DF_CAMPO(ValorParcela)
    DF_CAMPO(DataVencimento)
    DF_CAMPO(PonteiroFormaPagamento)
    DF_CAMPO(NumeroParcela)
};

// One message of an NF-e's exchange with the tax office.
struct REG_DFCF_FT_NFE_MENSAGEM_V08 {
    uint16_t Status;
    char Reservado1[2];
    uint32_t DataMensagem;
    uint32_t HoraMinSegMensagem;
    char Descricao[52];
    char Comentario[602];
    // Comentario ends at byte 666; two more reach 668, a multiple of the 4-byte alignment.
    char Reservado2[2];
};
static_assert(sizeof(REG_DFCF_FT_NFE_MENSAGEM_V08) == 668);

class CCFDFDadosNotaFiscalMensagemNFe : public CCFDadosReg<REG_DFCF_FT_NFE_MENSAGEM_V08> {
public:
    DF_CAMPO(Status)
    DF_CAMPO(DataMensagem)
    DF_CAMPO(HoraMinSegMensagem)
    DF_CAMPO_TEXTO(Descricao)
    DF_CAMPO_TEXTO(Comentario)
};

// An invoice: on paper, NF-e, NFS-e or NFC-e.
struct REG_DFCF_FT_NOTA_FISCAL_V10 {
    // The 64 CURRENCY fields from here to ValorIOF fill the first 512 bytes; inserting one among
    // them moves everything behind it.
    CURRENCY ValorGeralProdutos;
    CURRENCY ValorGeralServicos;
    CURRENCY ValorFrete;
    CURRENCY ValorSeguro;
    CURRENCY ValorDespesasAcessorias;
    CURRENCY ValorDesconto;
    CURRENCY ValorAcrescimo;
    CURRENCY ValorTotalAPagar;
    CURRENCY ValorGeralDescontoProdutos;
    CURRENCY ValorBaseCalculoICMS;
    CURRENCY ValorGeralICMS;
    CURRENCY ValorBaseCalculoICMSSubstituicaoTributaria;
    CURRENCY ValorICMSSubstituicaoTributaria;
    CURRENCY ValorDeducaoICMSSUFRAMA;
    CURRENCY ValorBaseCalculoIPI;
    CURRENCY ValorGeralIPI;
    CURRENCY ValorGeralDescontoServicos;
    CURRENCY ValorINSS;
    CURRENCY ValorBCINSS;
    CURRENCY ValorIRRF;
    CURRENCY ValorISS;
    CURRENCY ValorBCISS;
    CURRENCY OutrasISS;
    CURRENCY ValorISSRetido;
    CURRENCY ValorLiquidoServicos;
    CURRENCY ValorLiquidoNotaFiscal;
    CURRENCY ValorTotalNotaFiscal;
    CURRENCY ValorIsentasICMS;
    CURRENCY ValorOutrasICMS;
    CURRENCY ValorIsentasIPI;
    CURRENCY ValorOutrasIPI;
    // Not the count of a block, despite its prefix: it is a CURRENCY value with its own DF_CAMPO,
    // and no list goes with it.
    CURRENCY QuantidadeVolumes;
    // Retained amounts come in two sets: this one and its neighbours without a suffix, and another
    // whose names end in Produtos. All are CURRENCY, so the compiler does not notice when the
    // wrong set is used.
    CURRENCY ValorPISRetido;
    CURRENCY ValorCOFINSRetido;
    CURRENCY ValorCSLLRetido;
    CURRENCY ValorCaucaoServicos;
    CURRENCY ValorPISRetidoProdutos;
    CURRENCY ValorCOFINSRetidoProdutos;
    CURRENCY ValorCSLLRetidoProdutos;
    CURRENCY ValorIRRFProdutos;
    CURRENCY ValorINSSRetidoProdutos;
    CURRENCY ValorICMSRetidoProdutos;
    CURRENCY ValorCaucaoProdutos;
    CURRENCY ValorPIS_ST;
    CURRENCY ValorCOFINS_ST;
    CURRENCY ValorPISProdutos;
    CURRENCY ValorCOFINSProdutos;
    CURRENCY ValorGeralICMSDispensado;
    CURRENCY ValorBC_IRRFServicos;
    CURRENCY ValorFunrural;
    CURRENCY ValorICMSSomarCndPagto;
    CURRENCY ValorBCISSRetido;
    CURRENCY ValorAcumuloIRRF;
    CURRENCY BCCreditoICMSSimples;
    CURRENCY ValorCreditoICMSSimples;
    CURRENCY ValorBaseCalculoPISProdutos;
    CURRENCY ValorBaseCalculoPISServicos;
    CURRENCY ValorBaseCalculoCOFINSProdutos;
    CURRENCY ValorBaseCalculoCOFINSServicos;
    CURRENCY ValorPISServicos;
    CURRENCY ValorCOFINSServicos;
    CURRENCY ValorDespesasAduaneiras;
    CURRENCY ValorImpostoImportacao;
    CURRENCY ValorIOF;
    int32_t PonteiroNotaFiscal;
    int32_t NumeroNotaFiscal;
    int32_t PonteiroCliente;
    // Size in bytes of ListaBytesDANFE, whose elements are single bytes. It is a signed 32-bit
    // count, unlike the 16-bit counts of the other four blocks, so the document may exceed 65535
    // bytes; a negative value has no meaning here.
    int32_t QuantidadeBytesDANFE;
    uint16_t PonteiroFilial;
    uint16_t PonteiroVendedor;
    uint32_t DataEmissao;
    uint32_t HoraEmissao;
    uint32_t DataCancelamento;
    uint32_t DataEntradaSaida;
    uint32_t HoraEntradaSaida;
    // This and the next three count the elements of the blocks at the end of the record, at most
    // 65535 each. An invoice with three product lines has 3 here, whatever quantities those lines
    // carry. None of the four has a DF_CAMPO, since the class shows the blocks as lists.
    uint16_t QuantidadeProduto;
    uint16_t QuantidadeServico;
    uint16_t QuantidadeFatura;
    uint16_t QuantidadeMensagemNFe;
    char ClassificacaoCFOP[22];
    char SituacaoServico[22];
    char SerieNotaFiscal[6];
    char CodigoModelo[4];
    char MensagensInformadas[256];
    // Leaves two bytes to spare after the 44 digits of an NF-e access key.
    char ChaveNfe[46];
    char ProtocoloAutorizacao[16];
    // The four NotaFiscal flags here and the NFe flags further down are separate bytes: nothing in
    // the record makes NotaFiscalCancelada follow NFeCancelada, so code that sets one must decide
    // about the other.
    uint8_t NotaFiscalCancelada;
    uint8_t NotaFiscalImpressa;
    uint8_t NotaFiscalInutilizada;
    uint8_t NotaFiscalDenegada;
    uint8_t QuemTransporta;  // the freight indicator
    uint8_t IndicadorPagamento;
    uint8_t RegistradaEmECF;
    // This and the next two are independent bytes, so the record itself does not keep two of them
    // from being set at once.
    uint8_t EhNFe;
    uint8_t EhNFSe;
    uint8_t EhNFCe;
    uint8_t TipoEmissaoNFe;
    uint8_t NFeAutorizada;
    uint8_t NFeContingenciaOffline;
    uint8_t NFeRejeitada;
    uint8_t NFeInutilizada;
    uint8_t NFeDenegada;
    uint8_t NFeCancelada;
    uint8_t NFeAutorizacaoSolicitada;
    // The flags end at byte 950, and 26 more reach 976, a multiple of 8, where the pointers start.
    // A further one-byte flag must take its space from here.
    char Reservado[26];
    // The five pointers take bytes 976 to 1016. They refer to memory outside the record, so
    // copying the struct alone copies addresses and not the lines themselves.
    REG_DFCF_FT_NOTA_FISCAL_PRODUTO_V08* ListaProduto;
    REG_DFCF_FT_NOTA_FISCAL_SERVICO_V08* ListaServico;
    REG_DFCF_FT_NOTA_FISCAL_FATURA_V08* ListaFatura;
    REG_DFCF_FT_NFE_MENSAGEM_V08* ListaMensagemNFe;
    uint8_t* ListaBytesDANFE;
};
static_assert(sizeof(REG_DFCF_FT_NOTA_FISCAL_V10) == 1016);

template <>
struct Blocos<REG_DFCF_FT_NOTA_FISCAL_V10> {
    using R = REG_DFCF_FT_NOTA_FISCAL_V10;
    // Each count must stand beside its own pointer. Four of the counts are uint16_t, so their
    // types do not tell QuantidadeFatura from QuantidadeServico if the two change places.
    static constexpr std::tuple lista{
        Filhos{&R::QuantidadeProduto, &R::ListaProduto}, Filhos{&R::QuantidadeServico, &R::ListaServico},
        Filhos{&R::QuantidadeFatura, &R::ListaFatura}, Filhos{&R::QuantidadeMensagemNFe, &R::ListaMensagemNFe},
        Filhos{&R::QuantidadeBytesDANFE, &R::ListaBytesDANFE}};
};

// Offers the header's plain fields one by one and its blocks as lists, whose elements are the line
// classes above or, for the DANFE, plain bytes.
class CCFDFDadosNotaFiscal : public CCFDadosComBlocos<CCFDFDadosNotaFiscal, REG_DFCF_FT_NOTA_FISCAL_V10> {
public:
    CF_OBJETO(CCFDFDadosNotaFiscal)
    DF_CAMPO(ValorGeralProdutos)
    DF_CAMPO(ValorGeralServicos)
    DF_CAMPO(ValorFrete)
    DF_CAMPO(ValorSeguro)
    DF_CAMPO(ValorDespesasAcessorias)
    DF_CAMPO(ValorDesconto)
    DF_CAMPO(ValorAcrescimo)
    DF_CAMPO(ValorTotalAPagar)
    DF_CAMPO(ValorGeralDescontoProdutos)
    DF_CAMPO(ValorBaseCalculoICMS)
    DF_CAMPO(ValorGeralICMS)
    DF_CAMPO(ValorBaseCalculoICMSSubstituicaoTributaria)
    DF_CAMPO(ValorICMSSubstituicaoTributaria)
    DF_CAMPO(ValorDeducaoICMSSUFRAMA)
    DF_CAMPO(ValorBaseCalculoIPI)
    DF_CAMPO(ValorGeralIPI)
    DF_CAMPO(ValorGeralDescontoServicos)
    DF_CAMPO(ValorINSS)
    DF_CAMPO(ValorBCINSS)
    DF_CAMPO(ValorIRRF)
    DF_CAMPO(ValorISS)
    DF_CAMPO(ValorBCISS)
    DF_CAMPO(OutrasISS)
    DF_CAMPO(ValorISSRetido)
    DF_CAMPO(ValorLiquidoServicos)
    DF_CAMPO(ValorLiquidoNotaFiscal)
    DF_CAMPO(ValorTotalNotaFiscal)
    DF_CAMPO(ValorIsentasICMS)
    DF_CAMPO(ValorOutrasICMS)
    DF_CAMPO(ValorIsentasIPI)
    DF_CAMPO(ValorOutrasIPI)
    DF_CAMPO(QuantidadeVolumes)
    DF_CAMPO(ValorPISRetido)
    DF_CAMPO(ValorCOFINSRetido)
    DF_CAMPO(ValorCSLLRetido)
    DF_CAMPO(ValorCaucaoServicos)
    DF_CAMPO(ValorPISRetidoProdutos)
    DF_CAMPO(ValorCOFINSRetidoProdutos)
    DF_CAMPO(ValorCSLLRetidoProdutos)
    DF_CAMPO(ValorIRRFProdutos)
    DF_CAMPO(ValorINSSRetidoProdutos)
    DF_CAMPO(ValorICMSRetidoProdutos)
    DF_CAMPO(ValorCaucaoProdutos)
    DF_CAMPO(ValorPIS_ST)
    DF_CAMPO(ValorCOFINS_ST)
    DF_CAMPO(ValorPISProdutos)
    DF_CAMPO(ValorCOFINSProdutos)
    DF_CAMPO(ValorGeralICMSDispensado)
    DF_CAMPO(ValorBC_IRRFServicos)
    DF_CAMPO(ValorFunrural)
    DF_CAMPO(ValorICMSSomarCndPagto)
    DF_CAMPO(ValorBCISSRetido)
    DF_CAMPO(ValorAcumuloIRRF)
    DF_CAMPO(BCCreditoICMSSimples)
    DF_CAMPO(ValorCreditoICMSSimples)
    DF_CAMPO(ValorBaseCalculoPISProdutos)
    DF_CAMPO(ValorBaseCalculoPISServicos)
    DF_CAMPO(ValorBaseCalculoCOFINSProdutos)
    DF_CAMPO(ValorBaseCalculoCOFINSServicos)
    DF_CAMPO(ValorPISServicos)
    DF_CAMPO(ValorCOFINSServicos)
    DF_CAMPO(ValorDespesasAduaneiras)
    DF_CAMPO(ValorImpostoImportacao)
    DF_CAMPO(ValorIOF)
    DF_CAMPO(PonteiroNotaFiscal)
    DF_CAMPO(NumeroNotaFiscal)
    DF_CAMPO(PonteiroCliente)
    DF_CAMPO(PonteiroFilial)
    DF_CAMPO(PonteiroVendedor)
    DF_CAMPO(DataEmissao)
    DF_CAMPO(HoraEmissao)
    DF_CAMPO(DataCancelamento)
    DF_CAMPO(DataEntradaSaida)
    DF_CAMPO(HoraEntradaSaida)
    DF_CAMPO_TEXTO(ClassificacaoCFOP)
    DF_CAMPO_TEXTO(SituacaoServico)
    DF_CAMPO_TEXTO(SerieNotaFiscal)
    DF_CAMPO_TEXTO(CodigoModelo)
    DF_CAMPO_TEXTO(MensagensInformadas)
    DF_CAMPO_TEXTO(ChaveNfe)
    DF_CAMPO_TEXTO(ProtocoloAutorizacao)
    DF_CAMPO(NotaFiscalCancelada)
    DF_CAMPO(NotaFiscalImpressa)
    DF_CAMPO(NotaFiscalInutilizada)
    DF_CAMPO(NotaFiscalDenegada)
    DF_CAMPO(QuemTransporta)
    DF_CAMPO(IndicadorPagamento)
    DF_CAMPO(RegistradaEmECF)
    DF_CAMPO(EhNFe)
    DF_CAMPO(EhNFSe)
    DF_CAMPO(EhNFCe)
    DF_CAMPO(TipoEmissaoNFe)
    DF_CAMPO(NFeAutorizada)
    DF_CAMPO(NFeContingenciaOffline)
    DF_CAMPO(NFeRejeitada)
    DF_CAMPO(NFeInutilizada)
    DF_CAMPO(NFeDenegada)
    DF_CAMPO(NFeCancelada)
    DF_CAMPO(NFeAutorizacaoSolicitada)
    CF_LISTA(Produto, CCFDFDadosNotaFiscalProduto)
    CF_LISTA(Servico, CCFDFDadosNotaFiscalServico)
    CF_LISTA(Fatura, CCFDFDadosNotaFiscalFatura)
    CF_LISTA(MensagemNFe, CCFDFDadosNotaFiscalMensagemNFe)
    CF_LISTA(BytesDANFE, uint8_t)

    static constexpr std::tuple membros{
        Membro{&Dados::m_Produto, &Registro::ListaProduto}, Membro{&Dados::m_Servico, &Registro::ListaServico},
        Membro{&Dados::m_Fatura, &Registro::ListaFatura}, Membro{&Dados::m_MensagemNFe, &Registro::ListaMensagemNFe},
        Membro{&Dados::m_BytesDANFE, &Registro::ListaBytesDANFE}};
};
