/*
 * Turns stored product, tax, price and stock records into the interface records handed on to
 * callers. Each conversion first resets its destination and then copies field by field, so a field
 * with no line here reads as zero. Numbers, dates and amounts pass through unchanged: nothing is
 * recalculated, filtered by date or looked up in another table. A product needs two steps in
 * order: the conversion that joins it with its key, then one call of the grade overload for each
 * grade item, which extends the name and code left by the step before.
 */
#include "data/files/records/RegPsProduto.h"

#include <array>

#include "base/text/CampoTexto.h"

namespace {

// Limit for the code alone and for the code with its grade suffixes, so it is the end of the
// suffix that goes. A 12-character code with the item "001" makes 16 characters and keeps 14,
// ending in "-0".
constexpr size_t kMaximoCodigoTalvo = 14;

// The block is as wide as the stored field and a terminator, however short the name is.
template <class Ps, size_t N>
void DefineNome(Ps* ps, char* Ps::*bloco, const char (&nome)[N]) {
    // N is deduced from the stored field, so a change of its width carries over here. A name that
    // fills all N bytes still leaves the last byte of the block for the terminator.
    std::ranges::copy(VeCampo(nome), AlocaLista(*ps, bloco, N + 1).begin());
}

// The view is used only during the call, so it may come from a temporary string, as in the grade
// overload.
void DefineCodigoTalvo(_REG_CF_PRODUTO_SERVICOPS* ps, std::string_view codigo) {
    GravaCampo(ps->szCodigoProdutoServicoTalvo, codigo.substr(0, kMaximoCodigoTalvo));
}

}  // namespace

// Joins two stored records. The product supplies values, classification and texts, while the key
// supplies the grade items and the exclusion mark.
void RegToPs(uint32_t posicao, const REG_CF_PRODUTO_SERVICO& reg, const REG_CF_PRODUTO_SERVICO_CHAVE& chave,
             _REG_CF_PRODUTO_SERVICOPS* ps) {
    *ps = {};
    // The key's number, not the product's: composition, price and stock records refer to a product
    // through a field of this same name.
    ps->ulPonteiroProdutoServicoChave = posicao;
    ps->vValorUnitario = reg.vValorUnitario;
    ps->vDescontoSugerido = reg.vDescontoSugerido;
    ps->ulPonteiroTalvoProdutoServico = reg.ulPonteiroTalvoProdutoServico;
    ps->ulPonteiroUnidadeMedida = reg.ulPonteiroUnidadeMedida;
    ps->ulCodigoServicoLei116 = reg.ulCodigoServicoLei116;
    ps->ulPonteiroTalvoClassificacao = reg.ulPonteiroTalvoClassificacao;
    ps->ulPonteiroClassificacao = reg.ulPonteiroClassificacao;
    ps->usCodigoTIPI = reg.usCodigoTIPI;
    CopiaCampo(ps->szReferenciaPrincipal, reg.szReferenciaPrincipal);
    CopiaCampo(ps->szCodigoNCM, reg.szCodigoNCM);
    CopiaCampo(ps->szCodigoExImpostoImportacao, reg.szCodigoExImpostoImportacao);
    CopiaCampo(ps->szClassificacao, reg.szClassificacao);
    ps->cTipoProdutoServico = reg.cTipoProdutoServico;
    ps->cCasasDecimaisValorUnitario = reg.cCasasDecimaisValorUnitario;
    ps->cIndicadorPPT = reg.cIndicadorPPT;
    ps->cIndicadorIAT = reg.cIndicadorIAT;
    ps->cEhKitProduto = reg.cEhKitProduto;
    CopiaCampo(ps->szCodigoCEST, reg.szCodigoCEST);
    ps->usPonteiroTalvoItemGrade1 = chave.usPonteiroTalvoItemGrade1;
    ps->usPonteiroTalvoItemGrade2 = chave.usPonteiroTalvoItemGrade2;
    ps->usPonteiroTalvoItemGrade3 = chave.usPonteiroTalvoItemGrade3;
    // Taken from the key. A mark on the product record itself has no effect on this conversion.
    ps->ucExcluido = chave.ucExcluido;
    DefineCodigoTalvo(ps, VeCampo(reg.szCodigoProdutoServicoTalvo));
    DefineNome(ps, &_REG_CF_PRODUTO_SERVICOPS::pregNomeProdutoServico, reg.szNomeProdutoServico);
    // Measured before any grade description is added and not updated afterwards, so it tells where
    // the plain name ends. "CAMISETA" gives 8, and still gives 8 once the name has become
    // "CAMISETA AZUL".
    ps->ucTamanhoNomeSemGrade = static_cast<uint8_t>(VeCampo(reg.szNomeProdutoServico).size());
}

// Works on what is already in `ps`, so calls add up and their order is the order of the suffixes.
// Name "CAMISETA" and code "123", with item "AZ"/"AZUL" and then "G"/"GRANDE", end as "CAMISETA
// AZUL GRANDE" and "123-AZ-G". Repeating a call adds its suffix twice.
void RegToPs(uint8_t dimensao, const REG_CF_PRODUTO_GRADE_ITEM& item, _REG_CF_PRODUTO_SERVICOPS* ps) {
    using Ps = _REG_CF_PRODUTO_SERVICOPS;
    // Dimension 1 is index 0. The array deduces a single element type, so the three code fields
    // must keep the same width.
    static constexpr std::array kCodigos{&Ps::szCodigoItemGrade1, &Ps::szCodigoItemGrade2, &Ps::szCodigoItemGrade3};
    // The range test comes before the subtraction is used as an index, since dimension 0 would
    // fall outside the array.
    if (dimensao >= 1 && dimensao <= kCodigos.size())
        CopiaCampo(ps->*kCodigos[dimensao - 1], item.szCodigoItemGrade);

    // An item without a description leaves its code in the grade field, but the name and the ERP
    // code stay as they were.
    const std::string descricao = LeCampo(item.szDescricaoItemGrade);
    if (descricao.empty())
        return;
    // The new name is complete in a string of its own before DefineTexto replaces the block from
    // which the old one was read.
    DefineTexto(*ps, &Ps::pregNomeProdutoServico,
                std::string(LeTexto(*ps, &Ps::pregNomeProdutoServico)) + ' ' + descricao);
    // Starts from the code in `ps`, which has the earlier suffixes and has already been cut to the
    // limit, and not from the stored product.
    DefineCodigoTalvo(ps, LeCampo(ps->szCodigoProdutoServicoTalvo) + '-' + LeCampo(item.szCodigoItemGrade));
}

// The tax situation travels both as text codes and as ERP identifiers. Neither is derived from the
// other, so a difference between them in the stored record is passed on as it is.
void RegToPs(const REG_CF_PRODUTO_SERVICO_ALIQUOTA_ICMS& reg, _REG_CF_PRODUTO_SERVICO_ALIQUOTA_ICMSPS* ps) {
    *ps = {};
    ps->vAliquotaICMS = reg.vAliquotaICMS;
    ps->vAliquotaICMSST = reg.vAliquotaICMSST;
    ps->vPercentualReducaoBC = reg.vPercentualReducaoBC;
    ps->ulPonteiroFilial = reg.ulPonteiroFilial;
    ps->ulPonteiroTalvoEstado = reg.ulPonteiroTalvoEstado;
    CopiaCampo(ps->szSiglaUF, reg.szSiglaUF);
    CopiaCampo(ps->szCodigoSituacaoTributaria, reg.szCodigoSituacaoTributaria);
    CopiaCampo(ps->szCodigoCSOSN, reg.szCodigoCSOSN);
    ps->cSituacaoTributaria = reg.cSituacaoTributaria;
    ps->cPonteiroTalvoSituacaoTributaria = reg.cPonteiroTalvoSituacaoTributaria;
    ps->cPonteiroTalvoCSOSN = reg.cPonteiroTalvoCSOSN;
}

void RegToPs(const REG_CF_PRODUTO_SERVICO_ALIQUOTA_IPI& reg, _REG_CF_PRODUTO_SERVICO_ALIQUOTA_IPIPS* ps) {
    *ps = {};
    ps->vAliquotaValorIPI = reg.vAliquotaValorIPI;
    ps->vPercentualReducaoBCIPI = reg.vPercentualReducaoBCIPI;
    ps->ulPonteiroFilial = reg.ulPonteiroFilial;
    // The reduction goes out together with its last date even when that date is past; whoever
    // applies it has to compare the dates.
    ps->ulDataValidadeReducaoBCIPI = reg.ulDataValidadeReducaoBCIPI;
    ps->cTipoIPI = reg.cTipoIPI;
    ps->cImunidadeIsencaoNaoTributadaIPI = reg.cImunidadeIsencaoNaoTributadaIPI;
    ps->cSuspensaoOuAliquotaZeroIPI = reg.cSuspensaoOuAliquotaZeroIPI;
    ps->cCodigoPeriodoApuracaoIPI = reg.cCodigoPeriodoApuracaoIPI;
    // A text field in spite of its prefix, so it is copied as one and not assigned like the single
    // bytes above.
    CopiaCampo(ps->cCodigoTributacaoSaidaIPI, reg.cCodigoTributacaoSaidaIPI);
}

void RegToPs(const REG_CF_PRODUTO_SERVICO_ALIQUOTA_ISS& reg, _REG_CF_PRODUTO_SERVICO_ALIQUOTA_ISSPS* ps) {
    *ps = {};
    ps->vAliquotaISS = reg.vAliquotaISS;
    // ISS is tied to a municipality, whereas the other tax records here are tied to a branch.
    ps->ulPonteiroTalvoMunicipio = reg.ulPonteiroTalvoMunicipio;
}

void RegToPs(const REG_CF_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS& reg, _REG_CF_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINSPS* ps) {
    *ps = {};
    ps->vFatorIncidencia = reg.vFatorIncidencia;
    ps->vAliquotaDiferenciada = reg.vAliquotaDiferenciada;
    ps->vAliquota = reg.vAliquota;
    ps->ulPonteiroFilial = reg.ulPonteiroFilial;
    // Both ends of the period are passed on without a comparison with today, so records of past
    // and future periods come through too.
    ps->ulDataInicioVigencia = reg.ulDataInicioVigencia;
    ps->ulDataFinalVigencia = reg.ulDataFinalVigencia;
    ps->usCST = reg.usCST;
    ps->usCSTDiferenciada = reg.usCSTDiferenciada;
}

void RegToPs(const REG_CF_PRODUTO_SERVICO_COMPOSICAO& reg, _REG_CF_PRODUTO_SERVICO_COMPOSICAOPS* ps) {
    *ps = {};
    ps->vQuantidade = reg.vQuantidade;
    ps->ulPonteiroFilial = reg.ulPonteiroFilial;
    ps->ulPonteiroProdutoServicoChave = reg.ulPonteiroProdutoServicoChave;
}

void RegToPs(const REG_CF_PRODUTO_SERVICO_INFO_FISCAL& reg, _REG_CF_PRODUTO_SERVICO_INFO_FISCALPS* ps) {
    *ps = {};
    ps->vAproximadoTributosFederais = reg.vAproximadoTributosFederais;
    ps->vAproximadoTributosRegionais = reg.vAproximadoTributosRegionais;
    ps->ulPonteiroFilial = reg.ulPonteiroFilial;
    ps->ulPonteiroTalvoFilial = reg.ulPonteiroTalvoFilial;
    ps->ulPonteiroTalvoContaContabilSPED = reg.ulPonteiroTalvoContaContabilSPED;
    ps->ulPonteiroTalvoNaturezaReceita = reg.ulPonteiroTalvoNaturezaReceita;
    ps->usCodigoTipoItem = reg.usCodigoTipoItem;
    // These flags qualify the two amounts above. A flag left out would read 0 after the reset and
    // change how its amount is understood.
    ps->ucAproximadoTributosFederaisEmValor = reg.ucAproximadoTributosFederaisEmValor;
    ps->ucAproximadoTributosRegionaisEmValor = reg.ucAproximadoTributosRegionaisEmValor;
}

void RegToPs(const REG_CF_PRODUTO_SERVICO_INFO_EXTRA& reg, _REG_CF_PRODUTO_SERVICO_INFO_EXTRAPS* ps) {
    *ps = {};
    ps->ulPonteiroFilial = reg.ulPonteiroFilial;
    // Each category goes out twice: here as a record number in this folder, and below as the ERP's
    // identifier.
    ps->ulPonteiroCategoria1 = reg.ulPonteiroCategoria1;
    ps->ulPonteiroCategoria2 = reg.ulPonteiroCategoria2;
    ps->ulPonteiroCategoria3 = reg.ulPonteiroCategoria3;
    ps->ulPonteiroTalvoCategoria1 = reg.ulPonteiroTalvoCategoria1;
    ps->ulPonteiroTalvoCategoria2 = reg.ulPonteiroTalvoCategoria2;
    ps->ulPonteiroTalvoCategoria3 = reg.ulPonteiroTalvoCategoria3;
    ps->ucUtilizaBalancaVenda = reg.ucUtilizaBalancaVenda;
}

void RegToPs(uint32_t posicao, const REG_CF_PRODUTO_SERVICO_CLASSIFICACAO& reg,
             _REG_CF_PRODUTO_SERVICO_CLASSIFICACAOPS* ps) {
    *ps = {};
    // A stored record does not contain its own number, so the caller passes the position from
    // which it was read.
    ps->ulPonteiroClassificacao = posicao;
    ps->ulPonteiroTalvoClassificacao = reg.ulPonteiroTalvoClassificacao;
    // The parent is given by ERP identifier and by record number; the tree itself is not walked
    // here.
    ps->ulPonteiroTalvoPai = reg.ulPonteiroTalvoPai;
    ps->ulPonteiroPai = reg.ulPonteiroPai;
    CopiaCampo(ps->szCodigoClassificacaoTalvo, reg.szCodigoClassificacaoTalvo);
    CopiaCampo(ps->szClassificacao, reg.szClassificacao);
    ps->cTipoProdutoServico = reg.cTipoProdutoServico;
    ps->cInativo = reg.cInativo;
    // This allocates, so from here on the destination owns a block that its holder must release.
    DefineNome(ps, &_REG_CF_PRODUTO_SERVICO_CLASSIFICACAOPS::pregNomeClassificacao, reg.szNomeClassificacao);
}

void RegToPs(uint32_t posicao, const REG_CF_CATEGORIA& reg, _REG_CF_CATEGORIAPS* ps) {
    *ps = {};
    ps->ulPonteiroCategoria = posicao;
    ps->ulPonteiroTalvoCategoria = reg.ulPonteiroTalvoCategoria;
    CopiaCampo(ps->szCodigo, reg.szCodigo);
    CopiaCampo(ps->szDescricao, reg.szDescricao);
}

void RegToPs(uint32_t posicao, const REG_CF_UNIDADE_MEDIDA& reg, _REG_CF_UNIDADE_MEDIDAPS* ps) {
    *ps = {};
    ps->ulPonteiroUnidadeMedida = posicao;
    CopiaCampo(ps->szCodigo, reg.szCodigo);
    CopiaCampo(ps->szDescricao, reg.szDescricao);
    ps->cCasasDecimais = reg.cCasasDecimais;
    ps->cTipoProdutoServico = reg.cTipoProdutoServico;
}

// The position and count of the items are not passed on, nor is ucExcluido. A caller that wants to
// leave out excluded tables must test the stored record first.
void RegToPs(uint32_t posicao, const REG_CF_TABELA_PRECO& reg, _REG_CF_TABELA_PRECOPS* ps) {
    *ps = {};
    ps->ulPonteiroTabelaPreco = posicao;
    ps->ulPonteiroTalvoTabelaPreco = reg.ulPonteiroTalvoTabelaPreco;
    ps->ulDataValidadeLimite = reg.ulDataValidadeLimite;
    CopiaCampo(ps->szCodigoTabelaPreco, reg.szCodigoTabelaPreco);
    CopiaCampo(ps->szNomeTabelaPreco, reg.szNomeTabelaPreco);
    ps->cTipoProdutoServico = reg.cTipoProdutoServico;
    ps->cConsiderarIPI = reg.cConsiderarIPI;
}

void RegToPs(const REG_CF_TABELA_PRECO_ITEM& reg, _REG_CF_TABELA_PRECO_ITEMPS* ps) {
    *ps = {};
    ps->vPrecoVenda = reg.vPrecoVenda;
    ps->vDescontoMaximo = reg.vDescontoMaximo;
    ps->ulPonteiroProdutoServicoChave = reg.ulPonteiroProdutoServicoChave;
    ps->ulPonteiroTalvoProdutoServico = reg.ulPonteiroTalvoProdutoServico;
    ps->ulPonteiroTalvoItemGrade1 = reg.ulPonteiroTalvoItemGrade1;
    ps->ulPonteiroTalvoItemGrade2 = reg.ulPonteiroTalvoItemGrade2;
    ps->ulPonteiroTalvoItemGrade3 = reg.ulPonteiroTalvoItemGrade3;
    ps->cTipoProdutoServico = reg.cTipoProdutoServico;
}

void RegToPs(uint32_t posicao, const REG_CF_SALDO_ESTOQUE& reg, _REG_CF_SALDO_ESTOQUEPS* ps) {
    *ps = {};
    ps->ulPonteiroSaldoEstoque = posicao;
    // The quantities are copied one by one. None is worked out from the others, so they agree only
    // as far as the stored record does.
    ps->vQuantidadeInicial = reg.vQuantidadeInicial;
    ps->vQuantidadeAtual = reg.vQuantidadeAtual;
    ps->vQuantidadeDisponivel = reg.vQuantidadeDisponivel;
    ps->vQuantidadeBaixada = reg.vQuantidadeBaixada;
    ps->vQuantidadePreBaixada = reg.vQuantidadePreBaixada;
    ps->vQuantidadePreBaixadaTalvo = reg.vQuantidadePreBaixadaTalvo;
    ps->vCustoMedio = reg.vCustoMedio;
    ps->ulPonteiroFilial = reg.ulPonteiroFilial;
    ps->ulPonteiroProdutoServicoChave = reg.ulPonteiroProdutoServicoChave;
    ps->ulPonteiroTalvoProduto = reg.ulPonteiroTalvoProduto;
}

void RegToPs(uint32_t posicao, const REG_CF_CTRL_ESTOQUE& reg, _REG_CF_CTRL_ESTOQUEPS* ps) {
    *ps = {};
    ps->ulPonteiroCtrlEstoque = posicao;
    ps->ulPonteiroFilial = reg.ulPonteiroFilial;
    ps->ulPonteiroECFAtualizacao = reg.ulPonteiroECFAtualizacao;
    ps->ulPonteiroECFReducaoZ = reg.ulPonteiroECFReducaoZ;
    ps->ulNumeroCOOAtualizacao = reg.ulNumeroCOOAtualizacao;
    ps->ulNumeroCOOReducaoZ = reg.ulNumeroCOOReducaoZ;
    ps->ulDataAtualizacao = reg.ulDataAtualizacao;
    ps->ulHoraAtualizacao = reg.ulHoraAtualizacao;
    ps->ulDataReducaoZ = reg.ulDataReducaoZ;
    ps->ulHoraReducaoZ = reg.ulHoraReducaoZ;
    // A month, yyyymm by the convention of the stored records, so it cannot be compared with the
    // dates above: 202401 is below any yyyymmdd value.
    ps->ulMesAnoEnvioEstoque = reg.ulMesAnoEnvioEstoque;
}
