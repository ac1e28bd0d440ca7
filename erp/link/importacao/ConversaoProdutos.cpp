/*
 * Turns what the ERP delivers about products, services, their taxes, their compositions and their
 * grids into the fixed records of the local files. Each overload of DadosToReg zeroes its target,
 * copies numbers and keys as they come and passes texts through helpers that fit them into their
 * fields. The overloads share no state and can run in any order. What they do not set stays zero,
 * above all the positions and counts of child records, which the import fills in once the children
 * are written.
 */
#include "erp/link/importacao/ConversaoProdutos.h"

#include "base/Codigos.h"
#include "erp/link/CopiaEmUmaLinha.h"

namespace {

// In CodigoTipoItem this value stands for no item type. It must not reach the stored record, where
// the absence of a type is 0.
constexpr uint16_t kSemTipoItem = 255;

}  // namespace

// Two overloads take the same source type, and the type of the target alone chooses between them:
// this one is for a product or a service, the next one for a classification. The inactive flag is
// not copied here, because for products the import puts it on the keys.
void DadosToReg(const CCFDFDadosProdutoServico& dados, REG_CF_PRODUTO_SERVICO* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->vValorUnitario = origem.ValorUnitario;
    destino->vDescontoSugerido = origem.DescontoSugerido;
    destino->ulPonteiroTalvoProdutoServico = origem.PonteiroProdutoServico;
    destino->ulPonteiroTalvoGrade1 = origem.PonteiroGrade1;
    destino->ulPonteiroTalvoGrade2 = origem.PonteiroGrade2;
    destino->ulPonteiroTalvoGrade3 = origem.PonteiroGrade3;
    destino->ulPonteiroTalvoUnidadeMedida = origem.PonteiroUnidadeMedida;
    destino->ulCodigoServicoLei116 = origem.CodigoServicoLei116;
    // For a product this is the classification it belongs to. The overload for classifications
    // reads the same source field as the parent.
    destino->ulPonteiroTalvoClassificacao = origem.PonteiroTalvoClassificacao;
    destino->usCodigoTIPI = origem.CodigoTIPI;
    destino->cTipoProdutoServico = origem.TipoProdutoServico;
    destino->cCasasDecimaisValorUnitario = origem.CasasDecimaisValorUnitario;
    destino->cIndicadorPPT = origem.IndicadorPPT;
    destino->cIndicadorIAT = origem.IndicadorIAT;
    destino->cEhKitProduto = origem.EhKitProduto;
    CopiaEmUmaLinha(destino->szCodigoProdutoServicoTalvo, origem.CodigoProdutoServico);
    CopiaEmUmaLinha(destino->szCodigoNCM, origem.CodigoNCM);
    CopiaEmUmaLinha(destino->szCodigoExImpostoImportacao, origem.CodigoExImpostoImportacao);
    CopiaEmUmaLinha(destino->szClassificacao, origem.Classificacao);
    CopiaEmUmaLinha(destino->szCodigoCEST, origem.CodigoCEST);
    // The line breaks are dealt with before the cut, so that the limit of 16 counts characters of
    // the cleaned text. A reference of 20 characters keeps its first 16, and a shorter or empty
    // one passes whole.
    GravaCampo(destino->szReferenciaPrincipal,
               RemoveQuebrasLinha(VeCampo(origem.RefereciaProdutoServico)).substr(0, kCaracteresCodigoProduto));
    GravaCampo(destino->szNomeProdutoServico, RemoveQuebrasLinha(dados.GetNomeProdutoServico()));
}

// The ERP sends classifications in the same structure as products, so the fields named after a
// product hold the classification's own key, code and name here.
void DadosToReg(const CCFDFDadosProdutoServico& dados, REG_CF_PRODUTO_SERVICO_CLASSIFICACAO* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    // The two keys change roles: a source with PonteiroProdutoServico 12 and
    // PonteiroTalvoClassificacao 3 becomes classification 12 under parent 3. Swapping them would
    // turn the tree upside down.
    destino->ulPonteiroTalvoClassificacao = origem.PonteiroProdutoServico;
    destino->ulPonteiroTalvoPai = origem.PonteiroTalvoClassificacao;
    destino->cTipoProdutoServico = origem.TipoProdutoServico;
    destino->cInativo = origem.Inativo;
    CopiaEmUmaLinha(destino->szCodigoClassificacaoTalvo, origem.CodigoProdutoServico);
    CopiaEmUmaLinha(destino->szClassificacao, origem.Classificacao);
    GravaCampo(destino->szNomeClassificacao, RemoveQuebrasLinha(dados.GetNomeProdutoServico()));
}

// State, tax situation and CSOSN are each stored twice, as the ERP's key and as readable text.
// Both come from the same source, so a change to one must be carried to the other.
void DadosToReg(const CCFDFDadosProdutoServicoICMS& dados, REG_CF_PRODUTO_SERVICO_ALIQUOTA_ICMS* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->vAliquotaICMS = origem.AliquotaICMS;
    destino->vAliquotaICMSST = origem.AliquotaICMSST;
    destino->vPercentualReducaoBC = origem.PercentualReducaoBC;
    destino->ulPonteiroTalvoFilial = origem.PonteiroFilial;
    destino->ulPonteiroTalvoEstado = origem.PonteiroEstado;
    destino->cSituacaoTributaria = origem.SituacaoTributaria;
    destino->cPonteiroTalvoSituacaoTributaria = origem.PonteiroSitTributaria;
    destino->cPonteiroTalvoCSOSN = origem.PonteiroCSOSN;
    CopiaEmUmaLinha(destino->szSiglaUF, origem.SiglaUF);
    CopiaEmUmaLinha(destino->szCodigoSituacaoTributaria, origem.CodigoSituacaoTributaria);
    CopiaEmUmaLinha(destino->szCodigoCSOSN, origem.CodigoCSOSN);
}

void DadosToReg(const CCFDFDadosProdutoServicoISS& dados, REG_CF_PRODUTO_SERVICO_ALIQUOTA_ISS* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    // The rate depends on the municipality alone: unlike the ICMS and IPI records, this one gets
    // no branch key.
    destino->vAliquotaISS = origem.AliquotaISS;
    destino->ulPonteiroTalvoMunicipio = origem.PonteiroMunicipio;
}

void DadosToReg(const CCFDFDadosProdutoServicoIPI& dados, REG_CF_PRODUTO_SERVICO_ALIQUOTA_IPI* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->vAliquotaValorIPI = origem.AliquotaValorIPI;
    destino->vPercentualReducaoBCIPI = origem.PercentualReducaoBCIPI;
    destino->ulPonteiroTalvoFilial = origem.PonteiroFilial;
    destino->ulDataValidadeReducaoBCIPI = origem.DataValidadeReducaoBCIPI;
    destino->cTipoIPI = origem.TipoIPI;
    destino->cImunidadeIsencaoNaoTributadaIPI = origem.ImunidadeIsencaoNaoTributadaIPI;
    destino->cSuspensaoOuAliquotaZeroIPI = origem.SuspensaoOuAliquotaZeroIPI;
    destino->cCodigoPeriodoApuracaoIPI = origem.CodigoPeriodoApuracaoIPI;
    // This field is text in spite of its prefix, which marks single values in the lines above, so
    // it needs the text helper and not an assignment.
    CopiaEmUmaLinha(destino->cCodigoTributacaoSaidaIPI, origem.CodigoTributacaoSaidaIPI);
}

// Serves both PIS and COFINS. No field set here tells which of the two a record is for: that is
// known only from the range in the product's header that leads to it.
void DadosToReg(const CCFDFDadosProdutoServicoPisCofins& dados, REG_CF_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->vFatorIncidencia = origem.FatorIncidencia;
    destino->vAliquotaDiferenciada = origem.AliquotaDiferenciada;
    destino->vAliquota = origem.Aliquota;
    destino->ulPonteiroTalvoFilial = origem.PonteiroFilial;
    destino->ulDataInicioVigencia = origem.DataInicioVigencia;
    destino->ulDataFinalVigencia = origem.DataFinalVigencia;
    destino->usCST = origem.CST;
    destino->usCSTDiferenciada = origem.CSTDiferenciada;
}

void DadosToReg(const CCFDFDadosProdutoServicoComposicao& dados, REG_CF_PRODUTO_SERVICO_COMPOSICAO* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->vQuantidade = origem.Quantidade;
    destino->ulPonteiroTalvoFilial = origem.PonteiroFilial;
    destino->ulPonteiroTalvoProdutoComposicao = origem.PonteiroProdutoComposicao;
    // These are the grid items of the component. Those of the composed product are not stored in
    // the record: the import uses them to choose the key under which the line is filed.
    destino->usPonteiroTalvoComposicaoItemGrade1 = origem.PonteiroComposicaoItemGrade1;
    destino->usPonteiroTalvoComposicaoItemGrade2 = origem.PonteiroComposicaoItemGrade2;
    destino->usPonteiroTalvoComposicaoItemGrade3 = origem.PonteiroComposicaoItemGrade3;
    // The type is not read from the source: a component is stored as a product, also when what it
    // composes is a service.
    destino->cTipoProdutoServico = TipoProdutoServico::Produto;
}

void DadosToReg(const CCFDFDadosProdutoServicoInfoFiscal& dados, REG_CF_PRODUTO_SERVICO_INFO_FISCAL* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->vAproximadoTributosFederais = origem.AproximadoTributosFederais;
    destino->vAproximadoTributosRegionais = origem.AproximadoTributosRegionais;
    destino->ulPonteiroTalvoFilial = origem.PonteiroFilial;
    destino->ulPonteiroTalvoContaContabilSPED = origem.PonteiroContaContabilSPED;
    destino->ulPonteiroTalvoNaturezaReceita = origem.PonteiroNaturezaReceita;
    destino->ucAproximadoTributosFederaisEmValor = origem.AproximadoTributosFederaisEmValor;
    destino->ucAproximadoTributosRegionaisEmValor = origem.AproximadoTributosRegionaisEmValor;
    // The mark for no type becomes 0, and other codes pass unchanged: 255 is stored as 0, while 7
    // stays 7.
    destino->usCodigoTipoItem = origem.CodigoTipoItem == kSemTipoItem ? 0 : origem.CodigoTipoItem;
}

void DadosToReg(const CCFDFDadosProdutoServicoInfoExtra& dados, REG_CF_PRODUTO_SERVICO_INFO_EXTRA* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->ulPonteiroTalvoFilial = origem.PonteiroTalvoFilial;
    destino->ulPonteiroTalvoCategoria1 = origem.PonteiroTalvoCategoria1;
    destino->ulPonteiroTalvoCategoria2 = origem.PonteiroTalvoCategoria2;
    destino->ulPonteiroTalvoCategoria3 = origem.PonteiroTalvoCategoria3;
    destino->ucUtilizaBalancaVenda = origem.UtilizaBalancaVenda;
}

// Only the grid itself is converted. Its item range stays zero until the import has written the
// items and knows where they begin.
void DadosToReg(const CCFDFDadosProdutoGrade& dados, REG_CF_PRODUTO_GRADE* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->usPonteiroTalvoGrade = origem.PonteiroGrade;
    destino->ucExcluido = origem.Excluido;
}

void DadosToReg(const CCFDFDadosProdutoGradeItem& dados, REG_CF_PRODUTO_GRADE_ITEM* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->usPonteiroTalvoItemGrade = origem.PonteiroItemGrade;
    destino->ucExcluido = origem.Excluido;
    CopiaEmUmaLinha(destino->szCodigoItemGrade, origem.CodigoItemGrade);
    CopiaEmUmaLinha(destino->szDescricaoItemGrade, origem.DescricaoItemGrade);
}
