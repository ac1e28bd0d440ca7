/*
 * Exports a branch's products as delimited text, one line per product, with columns and categories
 * taken from the export layout. CriaTipoLeitura derives from the columns which parts of a product
 * are needed. CarregaDados loads the products with those parts and remembers the branch and the
 * price table, and GerarDados hands each product to AdicionaLinha, which looks up taxes, code and
 * price only when a column asks for them. The steps must run in that order, since the later ones
 * use members set by the earlier ones.
 */
#include "fiscal/exports/CFGeradorArquivoExportacaoProduto.h"

#include "base/dates/CFDataEx.h"
#include "base/text/CampoTexto.h"
#include "data/access/CFBufferDados.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/produto/CFDadosTabelaPrecoValor.h"
#include "data/records/produto/LeituraProduto.h"
#include "fiscal/paf/CFLinhas.h"
#include "fiscal/paf/Leituras.h"
#include "fiscal/paf/MsgPAF.h"
#include "rules/CFRotinasAuxiliares.h"

namespace {

namespace Campo = CampoExportacaoProduto;

// What a product's line is made of. A part that was not asked for, or that the product lacks, stays empty.
struct DadosLinha {
    // PIS and COFINS share one record type, so only the member's name tells them apart; the
    // compiler would not notice a swap.
    CCFDadosProdutoServicoPisCofins pis;
    CCFDadosProdutoServicoPisCofins cofins;
    CCFDadosProdutoServicoIPI ipi;
    CCFDadosProdutoServicoICMS icms;
    CCFDadosProdutoServicoCodigo codigo;
    CCFDadosTabelaPrecoValor preco;
};

// What each field needs read, as LeituraProduto bits; the price is apart.
uint16_t LeituraDoCampo(uint32_t campo) {
    // Works mostly by ranges of field codes, so each group must stay contiguous and its first and
    // last names must remain its ends. A field added outside its group's range would be written
    // without its data having been requested.
    if (campo == Campo::DescontoSugerido || campo == Campo::CodigoTIPI ||
        (campo >= Campo::NomeProduto && campo <= Campo::IndicadorIAT))
        return LeituraProduto::Cabecalho;
    if (campo >= Campo::CodigoProduto && campo <= Campo::CodigoGTIN)
        return LeituraProduto::Codigos;
    if (campo >= Campo::FatorIncidenciaPIS && campo <= Campo::CSTDiferenciadaPIS)
        return LeituraProduto::PIS;
    if (campo >= Campo::FatorIncidenciaCOFINS && campo <= Campo::CSTDiferenciadaCOFINS)
        return LeituraProduto::COFINS;
    if (campo >= Campo::AliquotaIPI && campo <= Campo::CodigoTributacaoSaida)
        return LeituraProduto::IPI;
    if (campo >= Campo::AliquotaICMS && campo <= Campo::SituacaoTributaria)
        return LeituraProduto::ICMS;
    // ValorUnitario ends up here, since its price is requested through ucLerPreco. An unknown code
    // does too: it asks for no read and is refused later by AdicionaLinha.
    return 0;
}

}  // namespace

std::unique_ptr<CCFGeradorArquivoExportacaoBase::REG_LEITURA_BASE>
CCFGeradorArquivoExportacaoProduto::CriaTipoLeitura() {
    auto leitura = std::make_unique<REG_LEITURA_PRODUTO>();
    for (const CCFDadosExportacaoCampo& campo : m_pExportacao->GetRefListaCampo()) {
        // The price has its own flag because it is not a part of the product record: AdicionaLinha
        // fetches it with a separate call for each product.
        if (campo.GetCampo() == Campo::ValorUnitario)
            leitura->ucLerPreco = 1;
        leitura->usTipoLeituraProduto |= LeituraDoCampo(campo.GetCampo());
    }
    return leitura;
}

// Keeps the branch and the price table in members because AdicionaLinha needs them for each
// product and does not receive the parameters. Here `ulPonteiro` is the price table.
bool CCFGeradorArquivoExportacaoProduto::CarregaDados(const REG_PARAMETROS_BASE* parametros) {
    m_filial = parametros->ulPonteiroFilial;
    m_tabelaPreco = parametros->ulPonteiro;
    CCFArray<uint32_t> categorias;
    for (const CCFDadosExportacaoCategoria& categoria : m_pExportacao->GetRefListaCategoria())
        categorias.Adiciona(categoria.GetPonteiroCategoria());
    m_produtos.RemoveAll();
    return Succeeded(GetConexoes()->BuscaProdutoServicoPorCategoria(m_filial, &categorias, &m_produtos,
                                                                    Leitura().usTipoLeituraProduto));
}

// Stops at the first product that fails; lines added before it stay in `linhas`. With no products
// the result is true and nothing is written.
bool CCFGeradorArquivoExportacaoProduto::GerarDados(CCFLinhas* linhas) {
    return std::ranges::all_of(m_produtos,
                               [&](const CCFDadosProdutoServico& produto) { return AdicionaLinha(produto, linhas); });
}

// Gathers the parts that were asked for into `d`, then writes the columns in layout order. The
// line is handed over only after the last column, so a failure on the way adds nothing for this
// product.
bool CCFGeradorArquivoExportacaoProduto::AdicionaLinha(const CCFDadosProdutoServico& produto, CCFLinhas* linhas) {
    CCFBufferDados& dados = *GetConexoes();
    const uint16_t leitura = Leitura().usTipoLeituraProduto;
    DadosLinha d;
    // PIS and COFINS are looked up with the current date, so the same export run on another day
    // can show other rates.
    const uint32_t hoje = CCFDataEx::Hoje().GetData();
    if (leitura & LeituraProduto::PIS)
        CCFRotinasAuxiliares::GetAliquotaPIS(m_filial, hoje, &produto, &d.pis);
    if (leitura & LeituraProduto::COFINS)
        CCFRotinasAuxiliares::GetAliquotaCOFINS(m_filial, hoje, &produto, &d.cofins);
    if (leitura & LeituraProduto::IPI)
        CCFRotinasAuxiliares::GetAliquotaIPI(m_filial, &produto, &d.ipi);
    // The ICMS lookup also takes the state of the branch, so the branch is read only when an ICMS
    // column exists; if that read fails, the product's line fails.
    if (leitura & LeituraProduto::ICMS) {
        CCFDadosFilial filial;
        if (Failed(dados.LeBufferFilial(m_filial, &filial)))
            return false;
        CCFRotinasAuxiliares::GetAliquotaICMS(m_filial, filial.GetEstado(), &produto, &d.icms);
    }
    // The code columns use the first entry of the product's code list, and stay without data when
    // the list is empty.
    if ((leitura & LeituraProduto::Codigos) && !produto.GetRefListaCodigo().IsEmpty())
        d.codigo = produto.GetRefListaCodigo()[0];
    if (Leitura().ucLerPreco && Failed(dados.GetPrecoUnitarioVenda(m_filial, produto.GetPonteiroProdutoServicoChave(),
                                                                   m_tabelaPreco, &d.preco)))
        return false;

    const _REG_CF_PRODUTO_SERVICOPS& p = produto.GetDados();
    const _REG_CF_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINSPS& pis = d.pis.GetDados();
    const _REG_CF_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINSPS& cofins = d.cofins.GetDados();
    const _REG_CF_PRODUTO_SERVICO_ALIQUOTA_IPIPS& ipi = d.ipi.GetDados();
    const _REG_CF_PRODUTO_SERVICO_ALIQUOTA_ICMSPS& icms = d.icms.GetDados();
    std::string linha;
    // The flag, not an empty `linha`, marks the first column, because the first value may itself
    // be empty. With an empty first value and X as the second, the line must be a separator
    // followed by X; testing for an empty line would lose that separator and shift the columns.
    bool primeiro = true;
    for (const CCFDadosExportacaoCampo& campo : m_pExportacao->GetRefListaCampo()) {
        if (!primeiro)
            linha += Separador();
        primeiro = false;
        switch (campo.GetCampo()) {
            case Campo::ValorUnitario: AppendValor(linha, d.preco.GetVlrUnitarioAplicado(), campo); break;
            case Campo::DescontoSugerido: AppendValor(linha, p.vDescontoSugerido, campo); break;
            case Campo::CodigoTIPI: AppendInteiro(linha, p.usCodigoTIPI, campo); break;
            case Campo::CodigoProduto: AppendTexto(linha, d.codigo.GetCodigoPadrao(), campo); break;
            case Campo::CodigoReferencia: AppendTexto(linha, d.codigo.GetCodigoReferencia(), campo); break;
            case Campo::CodigoBarras: AppendTexto(linha, d.codigo.GetCodigoBarras(), campo); break;
            case Campo::CodigoGTIN: AppendTexto(linha, d.codigo.GetCodigoGTIN(), campo); break;
            case Campo::NomeProduto: AppendTexto(linha, produto.GetNomeProdutoServico(), campo); break;
            case Campo::CodigoNCM: AppendTexto(linha, produto.GetCodigoNCM(), campo); break;
            case Campo::IndicadorPPT: AppendChar(linha, static_cast<char>(p.cIndicadorPPT), campo); break;
            case Campo::IndicadorIAT: AppendChar(linha, static_cast<char>(p.cIndicadorIAT), campo); break;
            case Campo::FatorIncidenciaPIS: AppendValor(linha, pis.vFatorIncidencia, campo); break;
            case Campo::AliquotaDiferenciadaPIS: AppendValor(linha, pis.vAliquotaDiferenciada, campo); break;
            case Campo::AliquotaPIS: AppendValor(linha, pis.vAliquota, campo); break;
            case Campo::InicioVigenciaPIS: AppendDataHora(linha, pis.ulDataInicioVigencia, campo); break;
            case Campo::FinalVigenciaPIS: AppendDataHora(linha, pis.ulDataFinalVigencia, campo); break;
            case Campo::CSTPIS: AppendInteiro(linha, pis.usCST, campo); break;
            case Campo::CSTDiferenciadaPIS: AppendInteiro(linha, pis.usCSTDiferenciada, campo); break;
            case Campo::FatorIncidenciaCOFINS: AppendValor(linha, cofins.vFatorIncidencia, campo); break;
            case Campo::AliquotaDiferenciadaCOFINS: AppendValor(linha, cofins.vAliquotaDiferenciada, campo); break;
            case Campo::AliquotaCOFINS: AppendValor(linha, cofins.vAliquota, campo); break;
            case Campo::InicioVigenciaCOFINS: AppendDataHora(linha, cofins.ulDataInicioVigencia, campo); break;
            case Campo::FinalVigenciaCOFINS: AppendDataHora(linha, cofins.ulDataFinalVigencia, campo); break;
            case Campo::CSTCOFINS: AppendInteiro(linha, cofins.usCST, campo); break;
            case Campo::CSTDiferenciadaCOFINS: AppendInteiro(linha, cofins.usCSTDiferenciada, campo); break;
            case Campo::AliquotaIPI: AppendValor(linha, ipi.vAliquotaValorIPI, campo); break;
            case Campo::PercReducaoBCIPI: AppendValor(linha, ipi.vPercentualReducaoBCIPI, campo); break;
            case Campo::ValidadeReducaoBCIPI: AppendDataHora(linha, ipi.ulDataValidadeReducaoBCIPI, campo); break;
            // Written as a letter: any value other than 0 gives D, and 0 gives M.
            case Campo::CodigoPeriodoApuracao:
                AppendChar(linha, ipi.cCodigoPeriodoApuracaoIPI != 0 ? 'D' : 'M', campo);
                break;
            case Campo::CodigoTributacaoSaida: AppendTexto(linha, LeCampo(ipi.cCodigoTributacaoSaidaIPI), campo); break;
            case Campo::AliquotaICMS: AppendValor(linha, icms.vAliquotaICMS, campo); break;
            case Campo::AliquotaICMSST: AppendValor(linha, icms.vAliquotaICMSST, campo); break;
            case Campo::PercReducaoBCICMS: AppendValor(linha, icms.vPercentualReducaoBC, campo); break;
            case Campo::CodigoSituacaoTributaria:
                AppendTexto(linha, LeCampo(icms.szCodigoSituacaoTributaria), campo);
                break;
            case Campo::CodigoCSOSN: AppendTexto(linha, LeCampo(icms.szCodigoCSOSN), campo); break;
            case Campo::SituacaoTributaria:
                AppendChar(linha, static_cast<char>(icms.cSituacaoTributaria), campo);
                break;
            // An unknown field ends the export with a message instead of leaving an empty column,
            // as the coupon export does for a field without a case. The line built so far is
            // dropped.
            default: return FalhaCom(dados, Msg::CampoExportacaoDesconhecido);
        }
    }
    // Product lines carry no leading letter, so the first argument is empty and the text begins
    // with the first column.
    linhas->AdicionaPronta("", std::move(linha));
    return true;
}
