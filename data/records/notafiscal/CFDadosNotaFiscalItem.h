/*
 * Defines one invoice line as a flat record of 648 bytes and the class that names its fields. The
 * invoice record points to an array of these records and counts them, and the invoice class keeps
 * them as its Item list. The line has no pointers, so it needs no Blocos description. Amounts,
 * bases and rates are stored side by side, and nothing here checks that they agree.
 */
#pragma once

#include "base/CFDadosReg.h"

#pragma pack(push, 4)

// A product or service line of an invoice.
struct _REG_CF_NOTA_FISCAL_ITEMPS {
    // The 26 CURRENCY fields come first and take 208 bytes, so the narrower fields after them need
    // no padding.
    CURRENCY vValorTotalBruto;
    CURRENCY vValorTotalLiquido;
    CURRENCY vValorDescontoUnitario;
    CURRENCY vValorDescontoTotal;
    CURRENCY vQuantidade;
    CURRENCY vAliquotaICMS;
    CURRENCY vAliquotaICMSST;
    CURRENCY vAliquotaISS;
    CURRENCY vAliquotaIPI;
    // A rate on the value: 1.65 on a base of 100.00 gives 1.65 of tax.
    CURRENCY vAliquotaPIS;  // per cent
    CURRENCY vAliquotaCOFINS;
    CURRENCY vValorICMS;
    CURRENCY vValorICMSST;
    CURRENCY vValorISS;
    CURRENCY vValorIPI;
    CURRENCY vValorPIS;
    CURRENCY vValorCOFINS;
    CURRENCY vValorBaseCalculoICMS;
    CURRENCY vValorBaseCalculoICMSST;
    CURRENCY vValorBaseCalculoISS;
    CURRENCY vValorBaseCalculoIPI;
    CURRENCY vValorBaseCalculoPIS;
    CURRENCY vValorBaseCalculoCOFINS;
    // Applies to the quantity, not to the base: 0.50 on 10 units gives 5.00. Do not mix it up with
    // vAliquotaPIS.
    CURRENCY vValorAliquotaPIS;  // an amount per unit
    CURRENCY vValorAliquotaCOFINS;
    CURRENCY vValorReducaoBaseCalculoICMS;
    uint32_t ulNumeroSequencia;
    uint32_t ulPonteiroProdutoServico;  // 0 when not found or not asked for
    uint32_t ulPonteiroTalvoProdutoServico;
    uint16_t usPonteiroTalvoGrade1;
    uint16_t usPonteiroTalvoGrade2;
    uint16_t usPonteiroTalvoGrade3;
    // Being a number, it drops leading zeros: code 01 is held as 1 and needs padding to two digits
    // when written out.
    uint16_t usCSTPIS;
    uint16_t usCSTCOFINS;
    char szClassificacaoCFOP[22];
    char szCodigoTributacaoIPI[4];
    char szCodigoTributacaoISS[4];
    char szComplemento[254];
    char szSituacaoTributaria[12];
    uint8_t ucTipoProdutoServico;     // TipoProdutoServico
    uint8_t ucIndicadorMovimentacao;  // IND_MOV of the SPED Fiscal file
    // Starts at offset 528. Another CURRENCY put before it would cut it to 112 bytes.
    char cFiller[120];
};
static_assert(sizeof(_REG_CF_NOTA_FISCAL_ITEMPS) == 648);

#pragma pack(pop)

// Used as the element type of the invoice's Item list, so its record size is the stride of that
// array.
class CCFDadosNotaFiscalItem : public CCFDadosReg<_REG_CF_NOTA_FISCAL_ITEMPS> {
public:
    CF_CAMPO(ValorTotalBruto, vValorTotalBruto)
    CF_CAMPO(ValorTotalLiquido, vValorTotalLiquido)
    CF_CAMPO(ValorDescontoUnitario, vValorDescontoUnitario)
    CF_CAMPO(ValorDescontoTotal, vValorDescontoTotal)
    CF_CAMPO(Quantidade, vQuantidade)
    CF_CAMPO(AliquotaICMS, vAliquotaICMS)
    CF_CAMPO(AliquotaICMSST, vAliquotaICMSST)
    CF_CAMPO(AliquotaISS, vAliquotaISS)
    CF_CAMPO(AliquotaIPI, vAliquotaIPI)
    CF_CAMPO(AliquotaPIS, vAliquotaPIS)
    CF_CAMPO(AliquotaCOFINS, vAliquotaCOFINS)
    CF_CAMPO(ValorICMS, vValorICMS)
    CF_CAMPO(ValorICMSST, vValorICMSST)
    CF_CAMPO(ValorISS, vValorISS)
    CF_CAMPO(ValorIPI, vValorIPI)
    CF_CAMPO(ValorPIS, vValorPIS)
    CF_CAMPO(ValorCOFINS, vValorCOFINS)
    CF_CAMPO(ValorBaseCalculoICMS, vValorBaseCalculoICMS)
    CF_CAMPO(ValorBaseCalculoICMSST, vValorBaseCalculoICMSST)
    CF_CAMPO(ValorBaseCalculoISS, vValorBaseCalculoISS)
    CF_CAMPO(ValorBaseCalculoIPI, vValorBaseCalculoIPI)
    CF_CAMPO(ValorBaseCalculoPIS, vValorBaseCalculoPIS)
    CF_CAMPO(ValorBaseCalculoCOFINS, vValorBaseCalculoCOFINS)
    CF_CAMPO(ValorAliquotaPIS, vValorAliquotaPIS)
    CF_CAMPO(ValorAliquotaCOFINS, vValorAliquotaCOFINS)
    CF_CAMPO(ValorReducaoBaseCalculoICMS, vValorReducaoBaseCalculoICMS)
    CF_CAMPO(NumeroSequencia, ulNumeroSequencia)
    CF_CAMPO(PonteiroProdutoServico, ulPonteiroProdutoServico)
    CF_CAMPO(PonteiroTalvoProdutoServico, ulPonteiroTalvoProdutoServico)
    CF_CAMPO(PonteiroTalvoGrade1, usPonteiroTalvoGrade1)
    CF_CAMPO(PonteiroTalvoGrade2, usPonteiroTalvoGrade2)
    CF_CAMPO(PonteiroTalvoGrade3, usPonteiroTalvoGrade3)
    CF_CAMPO(CSTPIS, usCSTPIS)
    CF_CAMPO(CSTCOFINS, usCSTCOFINS)
    CF_CAMPO_TEXTO(ClassificacaoCFOP, szClassificacaoCFOP)
    CF_CAMPO_TEXTO(CodigoTributacaoIPI, szCodigoTributacaoIPI)
    CF_CAMPO_TEXTO(CodigoTributacaoISS, szCodigoTributacaoISS)
    CF_CAMPO_TEXTO(Complemento, szComplemento)
    CF_CAMPO_TEXTO(SituacaoTributaria, szSituacaoTributaria)
    CF_CAMPO(TipoProdutoServico, ucTipoProdutoServico)
    CF_CAMPO(IndicadorMovimentacao, ucIndicadorMovimentacao)
};
