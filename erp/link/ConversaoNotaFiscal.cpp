/*
 * Flattens an ERP invoice with its lists into one _REG_CF_NOTA_FISCALPS. The public DadosToReg at
 * the end zeroes the record, copies the header, derives the situation, lets CopiaValores fill the
 * amounts and then attaches items, instalments, messages and the DANFE bytes. The converters in
 * the unnamed namespace each fill one list element and are chosen by the type of the ERP's line.
 * CopiaValores and ConverteListaItensNotaFiscal do not clear the record themselves, so they must
 * run after the zeroing.
 */
#include "base/Codigos.h"
#include "base/money/Moeda.h"
#include "erp/link/ConversaoConsultas.h"
#include "erp/link/ConverteLista.h"

namespace {

// Fewer characters than the fields could hold.
constexpr size_t kDigitosTributacaoIPI = 2;
// The limits count chars, and only the product converter applies them. A complement of 300 chars
// is stored as its first 252; one of 40 stays whole.
constexpr size_t kMaiorComplemento = 252;
constexpr size_t kMaiorSituacaoTributaria = 10;

// Fills an item from a product line. The ISS fields are not assigned and keep the zeros of the
// clearing, and ulNumeroSequencia stays 0 until ConverteListaItensNotaFiscal numbers the item.
void DadosToReg(const CCFDFDadosNotaFiscalProduto& dados, _REG_CF_NOTA_FISCAL_ITEMPS* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->vValorTotalBruto = origem.ValorTotalProdutos;
    destino->vValorTotalLiquido = origem.ValorTotalLiquido;
    destino->vValorDescontoUnitario = origem.ValorDescontoUnitario;
    destino->vQuantidade = origem.QuantidadeProduto;
    destino->vAliquotaICMS = origem.AliquotaICMS;
    destino->vAliquotaICMSST = origem.AliquotaICMSSubstituicaoTributaria;
    destino->vAliquotaIPI = origem.AliquotaIPI;
    destino->vAliquotaPIS = origem.AliquotaPIS;
    destino->vAliquotaCOFINS = origem.AliquotaCOFINS;
    destino->vValorICMS = origem.ValorICMS;
    destino->vValorICMSST = origem.ValorICMSSubstituicaoTributaria;
    destino->vValorIPI = origem.ValorIPI;
    destino->vValorPIS = origem.ValorPIS;
    destino->vValorCOFINS = origem.ValorCOFINS;
    destino->vValorBaseCalculoICMS = origem.ValorBaseCalculoICMS;
    destino->vValorBaseCalculoICMSST = origem.ValorBaseCalculoICMSSubstituicaoTributaria;
    destino->vValorBaseCalculoIPI = origem.ValorBaseCalculoIPI;
    destino->vValorBaseCalculoPIS = origem.ValorBaseCalculoPIS;
    destino->vValorBaseCalculoCOFINS = origem.ValorBaseCalculoCOFINS;
    destino->vValorReducaoBaseCalculoICMS = origem.ValorReducaoBaseCalculoICMS;
    // This field holds the product's key here and the service's key in the converter below, so it
    // can only be interpreted together with ucTipoProdutoServico.
    destino->ulPonteiroTalvoProdutoServico = origem.PonteiroProduto;
    destino->usPonteiroTalvoGrade1 = origem.PonteiroItemGrade1;
    destino->usPonteiroTalvoGrade2 = origem.PonteiroItemGrade2;
    destino->usPonteiroTalvoGrade3 = origem.PonteiroItemGrade3;
    destino->usCSTPIS = origem.CSTPIS;
    destino->usCSTCOFINS = origem.CSTCOFINS;
    destino->ucIndicadorMovimentacao = origem.IndicadorMovimentacao;
    CopiaCampo(destino->szClassificacaoCFOP, origem.ClassificacaoCFOP);
    // These three texts are cut before they are stored, hence GravaCampo and not CopiaCampo.
    // substr from position 0 also accepts an empty or short text and returns what is there: with a
    // limit of 2, "123" becomes "12" and "5" stays "5".
    GravaCampo(destino->szCodigoTributacaoIPI, VeCampo(origem.CodigoTributacaoIPI).substr(0, kDigitosTributacaoIPI));
    GravaCampo(destino->szComplemento, VeCampo(origem.Complemento).substr(0, kMaiorComplemento));
    GravaCampo(destino->szSituacaoTributaria, VeCampo(origem.SituacaoTributaria).substr(0, kMaiorSituacaoTributaria));
    // The item's total discount is derived, not read from the ERP's line: a quantity of 3 with a
    // unit discount of 0.50 gives 1.50.
    destino->vValorDescontoTotal = MultiplicaCY(origem.QuantidadeProduto, origem.ValorDescontoUnitario);
    destino->ucTipoProdutoServico = TipoProdutoServico::Produto;
}

// Fills the same item record from a service line. Of the taxes only ISS is assigned; the ICMS,
// IPI, PIS and COFINS fields stay 0, which means that this converter did not supply them.
void DadosToReg(const CCFDFDadosNotaFiscalServico& dados, _REG_CF_NOTA_FISCAL_ITEMPS* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->vQuantidade = origem.QuantidadeServico;
    destino->vValorTotalLiquido = origem.ValorTotalLiquido;
    destino->vValorTotalBruto = origem.ValorTotalServico;
    destino->vValorDescontoUnitario = origem.ValorDescontoUnitario;
    destino->vValorBaseCalculoISS = origem.ValorBCISS;
    destino->vAliquotaISS = origem.AliquotaISS;
    destino->vValorISS = origem.ValorISS;
    destino->ulPonteiroTalvoProdutoServico = origem.PonteiroServico;
    CopiaCampo(destino->szCodigoTributacaoISS, origem.CodigoTributacaoISS);
    // For a service the CFOP field carries SituacaoServico, so whoever groups or prints items by
    // it must look at ucTipoProdutoServico first. The invoice header keeps the two texts in
    // separate fields.
    CopiaCampo(destino->szClassificacaoCFOP, origem.SituacaoServico);
    destino->vValorDescontoTotal = MultiplicaCY(origem.QuantidadeServico, origem.ValorDescontoUnitario);
    destino->ucTipoProdutoServico = TipoProdutoServico::Servico;
}

void DadosToReg(const CCFDFDadosNotaFiscalFatura& dados, _REG_CF_NOTA_FISCAL_FATURAPS* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->vValorParcela = origem.ValorParcela;
    destino->ulDataVencimento = origem.DataVencimento;
    destino->usPonteiroTalvoFormaPagamento = origem.PonteiroFormaPagamento;
    destino->cNumeroParcela = origem.NumeroParcela;
}

void DadosToReg(const CCFDFDadosNotaFiscalMensagemNFe& dados, _REG_CF_NOTA_FISCAL_MENSAGEM_NFEPS* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->ulDataMensagem = origem.DataMensagem;
    destino->ulHoraMinSegMensagem = origem.HoraMinSegMensagem;
    destino->usStatus = origem.Status;
    CopiaCampo(destino->szDescricao, origem.Descricao);
    CopiaCampo(destino->szComentario, origem.Comentario);
}

// Two ERP lists of different element types end up in one array, while ConverteLista allocates for
// a single source. Hence one allocation for the sum of the counts, filled in two passes. The
// counts must match the lists that are walked, because each line simply takes the next place.
void ConverteListaItensNotaFiscal(const CCFDFDadosNotaFiscal& nota, _REG_CF_NOTA_FISCALPS* destino) {
    const auto itens = AlocaLista(*destino, &_REG_CF_NOTA_FISCALPS::pregItens,
                                  nota.GetQuantidadeProduto() + nota.GetQuantidadeServico());
    uint32_t sequencia = 0;
    // Generic, so that DadosToReg is selected for products and services alike. sequencia is
    // captured by reference: for_each works on its own copy of the lambda, and the second pass
    // still continues where the first one stopped.
    const auto acrescenta = [&](const auto& linha) {
        _REG_CF_NOTA_FISCAL_ITEMPS& item = itens[sequencia];
        DadosToReg(linha, &item);
        // Numbered after the conversion, since DadosToReg zeroes the whole item. Places count from
        // 0 and numbers from 1: two products and one service get places 0, 1, 2 and numbers 1, 2,
        // 3, the service being last.
        item.ulNumeroSequencia = ++sequencia;
    };
    std::ranges::for_each(nota.GetRefListaProduto(), acrescenta);
    std::ranges::for_each(nota.GetRefListaServico(), acrescenta);
}

// Copies the invoice's amounts unchanged, apart from the three sums at the end. Source and target
// names are not always alike: vValorICMS takes ValorGeralICMS and vValorIPI takes ValorGeralIPI,
// so compare both sides when adding a field.
void CopiaValores(const REG_DFCF_FT_NOTA_FISCAL_V10& origem, _REG_CF_NOTA_FISCALPS* destino) {
    destino->vValorTotalBruto = origem.ValorTotalNotaFiscal;
    // The net total has the same source as vValorTotalAPagar further down, so the two are equal in
    // the record.
    destino->vValorTotalLiquido = origem.ValorTotalAPagar;
    destino->vValorGeralProdutos = origem.ValorGeralProdutos;
    destino->vValorGeralServicos = origem.ValorGeralServicos;
    destino->vValorFrete = origem.ValorFrete;
    destino->vValorSeguro = origem.ValorSeguro;
    destino->vValorDespesasAcessorias = origem.ValorDespesasAcessorias;
    destino->vValorDesconto = origem.ValorDesconto;
    destino->vValorAcrescimo = origem.ValorAcrescimo;
    destino->vValorTotalAPagar = origem.ValorTotalAPagar;
    destino->vValorGeralDescontoProdutos = origem.ValorGeralDescontoProdutos;
    destino->vValorBaseCalculoICMS = origem.ValorBaseCalculoICMS;
    destino->vValorICMS = origem.ValorGeralICMS;
    destino->vValorBaseCalculoICMSST = origem.ValorBaseCalculoICMSSubstituicaoTributaria;
    destino->vValorICMSST = origem.ValorICMSSubstituicaoTributaria;
    destino->vValorDeducaoICMSSUFRAMA = origem.ValorDeducaoICMSSUFRAMA;
    destino->vValorBaseCalculoIPI = origem.ValorBaseCalculoIPI;
    destino->vValorIPI = origem.ValorGeralIPI;
    destino->vValorGeralDescontoServicos = origem.ValorGeralDescontoServicos;
    destino->vValorINSS = origem.ValorINSS;
    destino->vValorBCINSS = origem.ValorBCINSS;
    destino->vValorIRRF = origem.ValorIRRF;
    destino->vValorISS = origem.ValorISS;
    destino->vValorBCISS = origem.ValorBCISS;
    destino->vOutrasISS = origem.OutrasISS;
    destino->vValorISSRetido = origem.ValorISSRetido;
    destino->vValorLiquidoServicos = origem.ValorLiquidoServicos;
    destino->vValorIsentasICMS = origem.ValorIsentasICMS;
    destino->vValorOutrasICMS = origem.ValorOutrasICMS;
    destino->vValorIsentasIPI = origem.ValorIsentasIPI;
    destino->vValorOutrasIPI = origem.ValorOutrasIPI;
    destino->vQuantidadeVolumes = origem.QuantidadeVolumes;
    destino->vValorCSLLRetido = origem.ValorCSLLRetido;
    destino->vValorCaucaoServicos = origem.ValorCaucaoServicos;
    destino->vValorPISRetidoProdutos = origem.ValorPISRetidoProdutos;
    destino->vValorCOFINSRetidoProdutos = origem.ValorCOFINSRetidoProdutos;
    destino->vValorCSLLRetidoProdutos = origem.ValorCSLLRetidoProdutos;
    destino->vValorIRRFProdutos = origem.ValorIRRFProdutos;
    destino->vValorINSSRetidoProdutos = origem.ValorINSSRetidoProdutos;
    destino->vValorICMSRetidoProdutos = origem.ValorICMSRetidoProdutos;
    destino->vValorCaucaoProdutos = origem.ValorCaucaoProdutos;
    destino->vValorPISST = origem.ValorPIS_ST;
    destino->vValorCOFINSST = origem.ValorCOFINS_ST;
    destino->vValorPISProdutos = origem.ValorPISProdutos;
    destino->vValorCOFINSProdutos = origem.ValorCOFINSProdutos;
    destino->vValorGeralICMSDispensado = origem.ValorGeralICMSDispensado;
    destino->vValorBC_IRRFServicos = origem.ValorBC_IRRFServicos;
    destino->vValorFunrural = origem.ValorFunrural;
    destino->vValorICMSSomarCndPagto = origem.ValorICMSSomarCndPagto;
    destino->vValorBCISSRetido = origem.ValorBCISSRetido;
    destino->vValorAcumuloIRRF = origem.ValorAcumuloIRRF;
    destino->vBCCreditoICMSSimples = origem.BCCreditoICMSSimples;
    destino->vValorCreditoICMSSimples = origem.ValorCreditoICMSSimples;
    destino->vValorBaseCalculoPISProdutos = origem.ValorBaseCalculoPISProdutos;
    destino->vValorBaseCalculoPISServicos = origem.ValorBaseCalculoPISServicos;
    destino->vValorBaseCalculoCOFINSProdutos = origem.ValorBaseCalculoCOFINSProdutos;
    destino->vValorBaseCalculoCOFINSServicos = origem.ValorBaseCalculoCOFINSServicos;
    destino->vValorPISServicos = origem.ValorPISServicos;
    destino->vValorCOFINSServicos = origem.ValorCOFINSServicos;
    destino->vValorDespesasAduaneiras = origem.ValorDespesasAduaneiras;
    destino->vValorImpostoImportacao = origem.ValorImpostoImportacao;
    destino->vValorIOF = origem.ValorIOF;
    // The record gets totals for the whole invoice beside the split amounts: PIS of 1.65 on
    // products and 0.35 on services gives 2.00. The withheld and ST amounts are not part of these
    // sums, and for the calculation bases no total is formed.
    destino->vValorPIS = origem.ValorPISProdutos + origem.ValorPISServicos;
    destino->vValorCOFINS = origem.ValorCOFINSProdutos + origem.ValorCOFINSServicos;
    // Adds two ICMS amounts that are also kept singly: 10.00 dispensed and 4.00 deducted for
    // SUFRAMA give 14.00.
    destino->vValorAbatimentoNaoTributado = origem.ValorGeralICMSDispensado + origem.ValorDeducaoICMSSUFRAMA;
}

// Reduces three flags to one situation by precedence: Cancelada, then Inutilizada, then Denegada,
// and Normal if none is set. An invoice that is both denied and cancelled therefore counts as
// Cancelada. The flags that start with NFe, such as NFeCancelada, are copied separately and have
// no influence here.
uint8_t Situacao(const REG_DFCF_FT_NOTA_FISCAL_V10& nota) {
    if (nota.NotaFiscalCancelada)
        return SituacaoNotaFiscal::Cancelada;
    if (nota.NotaFiscalInutilizada)
        return SituacaoNotaFiscal::Inutilizada;
    return nota.NotaFiscalDenegada ? SituacaoNotaFiscal::Denegada : SituacaoNotaFiscal::Normal;
}

}  // namespace

void DadosToReg(const CCFDFDadosNotaFiscal& dados, _REG_CF_NOTA_FISCALPS* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->ulPonteiroNotaFiscalTalvo = origem.PonteiroNotaFiscal;
    destino->ulPonteiroClienteTalvo = origem.PonteiroCliente;
    destino->ulDataEmissao = origem.DataEmissao;
    destino->ulDataSaida = origem.DataEntradaSaida;
    destino->ulNumeroNotaFiscal = origem.NumeroNotaFiscal;
    destino->ucIndicadorFrete = origem.QuemTransporta;
    destino->ucIndicadorPagamento = origem.IndicadorPagamento;
    destino->ucRegistradaEmECF = origem.RegistradaEmECF;
    destino->ucEhNFe = origem.EhNFe;
    destino->ucEhNFSe = origem.EhNFSe;
    destino->ucEhNFCe = origem.EhNFCe;
    destino->ucTipoEmissaoNFe = origem.TipoEmissaoNFe;
    destino->ucNFeAutorizada = origem.NFeAutorizada;
    destino->ucNFeContingenciaOffline = origem.NFeContingenciaOffline;
    destino->ucNFeRejeitada = origem.NFeRejeitada;
    destino->ucNFeInutilizada = origem.NFeInutilizada;
    destino->ucNFeDenegada = origem.NFeDenegada;
    destino->ucNFeCancelada = origem.NFeCancelada;
    destino->ucNFeAutorizacaoSolicitada = origem.NFeAutorizacaoSolicitada;
    CopiaCampo(destino->szClassificacaoCFOP, origem.ClassificacaoCFOP);
    CopiaCampo(destino->szSituacaoServico, origem.SituacaoServico);
    CopiaCampo(destino->szSerieNotaFiscal, origem.SerieNotaFiscal);
    CopiaCampo(destino->szCodigoModelo, origem.CodigoModelo);
    CopiaCampo(destino->szMensagensInformadas, origem.MensagensInformadas);
    CopiaCampo(destino->szChaveNfe, origem.ChaveNfe);
    CopiaCampo(destino->szProtocoloAutorizacao, origem.ProtocoloAutorizacao);
    destino->ucSituacao = Situacao(origem);
    CopiaValores(origem, destino);

    ConverteListaItensNotaFiscal(dados, destino);
    ConverteLista(dados.GetRefListaFatura(), destino, &_REG_CF_NOTA_FISCALPS::pregFaturas, DadosToReg);
    ConverteLista(dados.GetRefListaMensagemNFe(), destino, &_REG_CF_NOTA_FISCALPS::pregMensagensNFe, DadosToReg);
    // The DANFE is a list of plain bytes, so it is copied as it stands and needs no converter for
    // its elements.
    CopiarListaPara(*destino, &_REG_CF_NOTA_FISCALPS::pregDANFE, dados.GetRefListaBytesDANFE());
}
