#include "data/services/talvo/CalculoPreco.h"

#include <algorithm>

#include "base/Codigos.h"
#include "base/dates/CFDataEx.h"
#include "base/money/Moeda.h"
#include "data/records/produto/CFDadosProdutoServicoIPI.h"
#include "data/services/Servidor.h"

namespace {

// Far beyond any real kit; it keeps a damaged file from exhausting the stack.
constexpr size_t kMaximoKitsAninhados = 256;

// A run of children that starts at position 0 is empty, as the readers of the tables and products take it, so that the
// count of a damaged record reaches no other record's children.
uint32_t TamanhoDaLista(uint32_t primeira, uint32_t quantidade) {
    return primeira != 0 ? quantidade : 0;
}

// How closely an item of the table describes a variant, from worst to best.
enum class Alcance : uint8_t { Nenhum, Produto, Grade1, Grades1e2, Exato };

Alcance AlcanceDoItem(const REG_CF_TABELA_PRECO_ITEM& item, uint32_t posicao,
                      const REG_CF_PRODUTO_SERVICO_CHAVE& chave) {
    if (item.ulPonteiroProdutoServicoChave == posicao)
        return Alcance::Exato;
    if (item.ulPonteiroTalvoProdutoServico != chave.ulPonteiroTalvoProdutoServico)
        return Alcance::Nenhum;
    if (item.ulPonteiroTalvoItemGrade1 == 0)
        return item.ulPonteiroTalvoItemGrade2 == 0 && item.ulPonteiroTalvoItemGrade3 == 0 ? Alcance::Produto
                                                                                          : Alcance::Nenhum;
    if (item.ulPonteiroTalvoItemGrade1 != chave.usPonteiroTalvoItemGrade1)
        return Alcance::Nenhum;
    if (item.ulPonteiroTalvoItemGrade2 == 0)
        return Alcance::Grade1;
    if (item.ulPonteiroTalvoItemGrade2 != chave.usPonteiroTalvoItemGrade2)
        return Alcance::Nenhum;
    if (item.ulPonteiroTalvoItemGrade3 == 0)
        return Alcance::Grades1e2;
    return item.ulPonteiroTalvoItemGrade3 == chave.usPonteiroTalvoItemGrade3 ? Alcance::Exato : Alcance::Nenhum;
}

// The percentages of this rule are worked out in double and brought back to four decimals before they lose the rest.
CURRENCY Percentual(CURRENCY percentual, CURRENCY base) {
    return DoubleParaCY(CYParaDouble(TruncaCentavos(percentual)) * CYParaDouble(base) / 100);
}

CURRENCY CalculaIPI(const REG_CF_PRODUTO_SERVICO_ALIQUOTA_IPI& ipi, CURRENCY preco) {
    if (ipi.cImunidadeIsencaoNaoTributadaIPI || ipi.cSuspensaoOuAliquotaZeroIPI)
        return 0;
    if (ipi.cTipoIPI == TipoIPI::Valor)
        return ipi.vAliquotaValorIPI;
    if (ipi.cTipoIPI != TipoIPI::Percentual)
        return 0;
    CURRENCY base = ArredondaCentavos(preco);
    if (ipi.vPercentualReducaoBCIPI != 0 && ipi.ulDataValidadeReducaoBCIPI >= CCFDataEx::Hoje().GetData())
        base =
            ArredondaCentavos(DoubleParaCY(CYParaDouble(base) * (1 - CYParaDouble(ipi.vPercentualReducaoBCIPI) / 100)));
    return ArredondaCentavos(Percentual(ipi.vAliquotaValorIPI, base));
}

}  // namespace

CCalculoPreco::CCalculoPreco(const CServidor& servidor, uint32_t filial)
    : m_filial(filial), m_produtos(servidor, servidor.GetBaseLocal()), m_precos(servidor, servidor.GetBaseLocal()) {}

HRESULT CCalculoPreco::Abrir(uint32_t tabelaPreco) {
    // A sale prices each item more than once: of the product's files, only those that the rule reads are opened.
    CF_RETORNA_SE_FALHA(m_produtos.AbreArquivos(
        ModoArquivo::Leitura,
        {&m_produtos.chaves, &m_produtos.produtos, &m_produtos.composicoes, &m_produtos.aliquotasIPI}));
    CF_RETORNA_SE_FALHA(m_precos.Abrir(ModoArquivo::Leitura));
    return m_precos.tabelas.Le(tabelaPreco, m_tabela);
}

HRESULT CCalculoPreco::Calcula(uint32_t chaveProduto, _REG_CF_TABELA_PRECO_VALORPS* valor) {
    *valor = {};
    // Key 0 is no product, and must not match the items whose own key is 0.
    if (chaveProduto == 0)
        return S_OK;
    REG_CF_PRODUTO_SERVICO_CHAVE chave;
    CF_RETORNA_SE_FALHA(m_produtos.chaves.Le(chaveProduto, chave));
    REG_CF_PRODUTO_SERVICO produto;
    CF_RETORNA_SE_FALHA(m_produtos.produtos.Le(chave.ulPonteiroProdutoServico, produto));
    REG_CF_TABELA_PRECO_ITEM item{};
    CF_RETORNA_SE_FALHA(EscolheItem(chaveProduto, chave, item));

    CURRENCY preco = item.vPrecoVenda;
    if (preco == 0 && !produto.cEhKitProduto) {
        valor->vDescontoMaximo = item.vDescontoMaximo;
        return S_OK;
    }
    if (preco == 0)
        CF_RETORNA_SE_FALHA(SomaComponentes(chaveProduto, chave, preco));
    REG_CF_PRODUTO_SERVICO_ALIQUOTA_IPI ipi{};
    if (m_tabela.cConsiderarIPI && produto.cTipoProdutoServico == TipoProdutoServico::Produto)
        CF_RETORNA_SE_FALHA(EscolheIPI(produto, ipi));

    valor->vVlrUnitario = preco;
    valor->vVlrUnitarioIPI = CalculaIPI(ipi, preco);
    valor->vVlrUnitarioAplicado = preco + valor->vVlrUnitarioIPI;
    valor->vDescontoMaximo = item.vDescontoMaximo;
    const CURRENCY sugerido =
        TruncaCentavos(Percentual(produto.vDescontoSugerido, TruncaCentavos(valor->vVlrUnitarioAplicado)));
    valor->vDescontoSugerido = item.vDescontoMaximo > 0 ? std::min(sugerido, item.vDescontoMaximo) : sugerido;
    return S_OK;
}

// Among items of the same reach the first one wins.
HRESULT CCalculoPreco::EscolheItem(uint32_t posicao, const REG_CF_PRODUTO_SERVICO_CHAVE& chave,
                                   REG_CF_TABELA_PRECO_ITEM& escolhido) {
    Alcance melhor = Alcance::Nenhum;
    return m_precos.itens.PercorreLista(
        m_tabela.ulPonteiroItens, TamanhoDaLista(m_tabela.ulPonteiroItens, m_tabela.ulQuantidadeItens),
        [&](uint32_t, const REG_CF_TABELA_PRECO_ITEM& item) {
            if (const Alcance alcance = AlcanceDoItem(item, posicao, chave); alcance > melhor) {
                melhor = alcance;
                escolhido = item;
            }
            return melhor == Alcance::Exato ? kInterrompe : S_OK;
        });
}

HRESULT CCalculoPreco::SomaComponentes(uint32_t posicao, const REG_CF_PRODUTO_SERVICO_CHAVE& chave, CURRENCY& soma) {
    if (std::ranges::count(m_kitsEmCalculo, posicao) != 0 || m_kitsEmCalculo.size() == kMaximoKitsAninhados)
        return E_INVALIDARG;
    std::vector<REG_CF_PRODUTO_SERVICO_COMPOSICAO> composicao;
    CF_RETORNA_SE_FALHA(m_produtos.composicoes.LeLista(
        chave.ulPonteiroComposicao, TamanhoDaLista(chave.ulPonteiroComposicao, chave.ulQtdComposicao), composicao));

    m_kitsEmCalculo.push_back(posicao);
    for (const REG_CF_PRODUTO_SERVICO_COMPOSICAO& linha : composicao) {
        if (linha.ulPonteiroFilial != m_filial)
            continue;
        const uint32_t componente = linha.ulPonteiroProdutoServicoChave;
        if (!m_componentes.contains(componente)) {
            _REG_CF_TABELA_PRECO_VALORPS valor;
            CF_RETORNA_SE_FALHA(Calcula(componente, &valor));
            m_componentes[componente] = TruncaCentavos(valor.vVlrUnitarioAplicado);
        }
        soma += TruncaCentavos(MultiplicaCY(m_componentes[componente], linha.vQuantidade));
    }
    m_kitsEmCalculo.pop_back();
    return S_OK;
}

// The branch's own line, else the last one that is for every branch.
HRESULT CCalculoPreco::EscolheIPI(const REG_CF_PRODUTO_SERVICO& produto,
                                  REG_CF_PRODUTO_SERVICO_ALIQUOTA_IPI& escolhido) {
    std::vector<REG_CF_PRODUTO_SERVICO_ALIQUOTA_IPI> linhas;
    CF_RETORNA_SE_FALHA(m_produtos.aliquotasIPI.LeLista(
        produto.ulPonteiroAliquotasIPI, TamanhoDaLista(produto.ulPonteiroAliquotasIPI, produto.ulQtdAliquotasIPI),
        linhas));
    for (const REG_CF_PRODUTO_SERVICO_ALIQUOTA_IPI& linha : linhas) {
        if (linha.ulPonteiroFilial == 0 || linha.ulPonteiroFilial == m_filial)
            escolhido = linha;
        if (linha.ulPonteiroFilial == m_filial)
            break;
    }
    return S_OK;
}
