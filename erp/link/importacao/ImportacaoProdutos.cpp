// Products and services. Their keys and their classifications keep their positions, and a product keeps the one that
// its first key names. The other ten files are rebuilt.

#include <map>
#include <unordered_set>

#include "base/Codigos.h"
#include "data/records/produto/CFDadosProdutoServicoCodigo.h"
#include "erp/link/importacao/ChaveProduto.h"
#include "erp/link/importacao/ConversaoProdutos.h"
#include "erp/link/importacao/ImportacaoTabelas.h"
#include "erp/link/importacao/Mescla.h"

namespace Importacao {
namespace {

// texto is only a view into the ERP's data. A Codigo, and any Variante that holds it, must not
// outlive the product from which it was made.
struct Codigo {
    uint8_t tipo;  // TipoCodigoProduto
    std::string_view texto;
};

// What becomes one key: a product without grid, or one combination of its grid items.
struct Variante {
    // The grid items in order 1, 2, 3. All three are zero for a product without grid.
    ItensGrade itensGrade;
    std::vector<Codigo> codigos;
};

// Gives one variant per grid combination, or a single one for a product without grid. The result
// is never empty, and GravaProdutoServico relies on this: it writes the product's header while
// handling the first variant.
std::vector<Variante> VariantesDe(const CCFDFDadosProdutoServico& dados) {
    using namespace TipoCodigoProduto;
    std::vector<Variante> variantes;
    for (const CCFDFDadosProdutoServicoGrade& grade : dados.GetRefListaGrade()) {
        const auto& item = grade.GetDados();
        variantes.push_back({{item.PonteiroItemGrade1, item.PonteiroItemGrade2, item.PonteiroItemGrade3},
                             {{Referencia, VeCampo(item.ReferenciaGrade)},
                              {Barras, VeCampo(item.CodigoBarras)},
                              {GTIN, VeCampo(item.CodigoGTIN)}}});
    }
    // Only here does the product's own code enter, as Padrao, along with its own reference and bar
    // codes. A product with a grid takes its codes from the combinations alone.
    if (variantes.empty()) {
        const auto& produto = dados.GetDados();
        variantes.push_back({{},
                             {{Padrao, VeCampo(produto.CodigoProdutoServico)},
                              {Referencia, VeCampo(produto.RefereciaProdutoServico)},
                              {Barras, VeCampo(produto.CodigoBarrasProdutoServico)},
                              {GTIN, VeCampo(produto.CodigoGTIN)}}});
    }
    return variantes;
}

using Composicoes = std::map<ItensGrade, std::vector<REG_CF_PRODUTO_SERVICO_COMPOSICAO>>;

// Files each line under the grid combination that it composes, keeping the order of arrival within
// it. A line for a product without grid has three zeros, which is the same key that VariantesDe
// gives to such a product.
Composicoes ComposicoesPorVariante(const CCFDFDadosProdutoServico& dados) {
    Composicoes composicoes;
    for (const CCFDFDadosProdutoServicoComposicao& linha : dados.GetRefListaComposicao()) {
        const ItensGrade variante{linha.GetPonteiroGrade1(), linha.GetPonteiroGrade2(), linha.GetPonteiroGrade3()};
        composicoes[variante].push_back(Convertido<REG_CF_PRODUTO_SERVICO_COMPOSICAO>(linha));
    }
    return composicoes;
}

// Clears pointer and count of each child list together. PIS and COFINS share a file but have
// separate ranges, so both are cleared. Compositions are absent because they hang from the keys
// and not from the product.
void SoltaFilhos(REG_CF_PRODUTO_SERVICO& produto) {
    produto.ulPonteiroAliquotasICMS = produto.ulQtdAliquotasICMS = 0;
    produto.ulPonteiroAliquotasISS = produto.ulQtdAliquotasISS = 0;
    produto.ulPonteiroAliquotasIPI = produto.ulQtdAliquotasIPI = 0;
    produto.ulPonteiroAliquotasPIS = produto.ulQtdAliquotasPIS = 0;
    produto.ulPonteiroAliquotasCOFINS = produto.ulQtdAliquotasCOFINS = 0;
    produto.ulPonteiroInfoFiscal = produto.ulQtdInfoFiscal = 0;
    produto.ulPonteiroInfoExtra = produto.usQtdInfoExtra = 0;
}

// Holds the state of one import. CarregaMapas records what is stored, the writing methods claim
// positions and note what they wrote, and Consolida treats what was left over. The maps and sets
// are never emptied, so an object serves for one run of Executa.
class ImportacaoProdutos {
public:
    explicit ImportacaoProdutos(SessaoImportacao& sessao) : m_sessao(sessao), m_tabela(sessao.dono) {}

    HRESULT Executa();

private:
    HRESULT AtualizaProdutoGrade();
    HRESULT CarregaMapas();
    HRESULT AtualizaProdutoServicoGenerico(uint8_t tipo);
    HRESULT GravaClassificacao(const CCFDFDadosProdutoServico& dados);
    HRESULT GravaProdutoServico(const CCFDFDadosProdutoServico& dados);
    HRESULT GravaCabecalho(const CCFDFDadosProdutoServico& dados, uint32_t& posicao);
    HRESULT GravaProdutoServicoCodigo(uint32_t posicaoChave, const std::vector<Codigo>& codigos);
    HRESULT Consolida();

    SessaoImportacao& m_sessao;
    EmTransferencia<CCFArqBufferProdutoServico> m_tabela;

    // A copy of the keys as they were before the import, from which a rewritten key takes the
    // fields that the ERP does not supply.
    std::vector<REG_CF_PRODUTO_SERVICO_CHAVE> m_chavesAnteriores;  // by position; zeros at 0
    // The highest product position that a stored key may name and be believed.
    uint32_t m_produtosAnteriores = 0;
    // Keyed by product, grid items and type together, as one product may have many keys.
    MapaPosicoes<_REG_CF_KEY_PRODUTO_SERVICOSPS> m_chaves;
    MapaPosicoes<uint64_t> m_classificacoes;
    std::unordered_set<uint8_t> m_tiposVazios;  // of which the ERP has nothing
    // The positions written by this import: only these lead to their own children.
    std::unordered_set<uint32_t> m_produtosGravados;
    std::unordered_set<uint32_t> m_chavesGravadas;
};

// The order is fixed. The maps must be loaded before products are written, or they would include
// this import's own records, and Consolida must follow both types, since it takes whatever was not
// claimed as gone. Products, keys and classifications are not in the list of removed files because
// their positions must survive.
HRESULT ImportacaoProdutos::Executa() {
    using namespace Catalogo;
    CF_RETORNA_SE_FALHA(m_sessao.Abre(
        m_tabela,
        {ProdutoServicoCodigo, ProdutoServicoICMS, ProdutoServicoISS, ProdutoServicoIPI, ProdutoServicoPisCofins,
         ProdutoServicoComposicao, ProdutoServicoInfoFiscal, ProdutoGrade, ProdutoGradeItem, ProdutoServicoInfoExtra}));
    CF_RETORNA_SE_FALHA(AtualizaProdutoGrade());
    CF_RETORNA_SE_FALHA(CarregaMapas());
    CF_RETORNA_SE_FALHA(AtualizaProdutoServicoGenerico(TipoProdutoServico::Produto));
    CF_RETORNA_SE_FALHA(AtualizaProdutoServicoGenerico(TipoProdutoServico::Servico));
    CF_RETORNA_SE_FALHA(Consolida());
    return m_tabela.Fechar();
}

// Grids need no matching with stored ones, since both of their files start empty. The items go
// first, so that the grid can be written once with the position and count of its items.
HRESULT ImportacaoProdutos::AtualizaProdutoGrade() {
    CCFArray<CCFDFDadosProdutoGrade> lista;
    CF_RETORNA_SE_FALHA(m_sessao.Recebido(m_sessao.erp.GetListaGradeProduto(&lista, &m_sessao.erro)));
    for (const CCFDFDadosProdutoGrade& dados : lista) {
        auto grade = Convertido<REG_CF_PRODUTO_GRADE>(dados);
        CF_RETORNA_SE_FALHA(
            GravaFilhos(m_tabela.itensGrade, dados.GetRefListaItem(), grade.ulPonteiroItens, grade.usQuantidadeItens));
        CF_RETORNA_SE_FALHA(m_tabela.grades.Acrescenta(grade));
    }
    return S_OK;
}

HRESULT ImportacaoProdutos::CarregaMapas() {
    CF_RETORNA_SE_FALHA(m_tabela.produtos.Conta(m_produtosAnteriores));
    // Fills index 0 with a zeroed key, so that the key at position 1 lands at index 1 and so on.
    // This holds only while Percorre visits all positions in order, and nothing may be skipped in
    // the lambda before push_back.
    m_chavesAnteriores.resize(1);
    CF_RETORNA_SE_FALHA(m_tabela.chaves.Percorre([&](uint32_t posicao, const REG_CF_PRODUTO_SERVICO_CHAVE& chave) {
        m_chavesAnteriores.push_back(chave);
        m_chaves.Inclui(ChaveDoItem(chave), posicao);
        return VerificaChave(chave.ulPonteiroTalvoProdutoServico, chave.ucExcluido);
    }));
    return m_tabela.classificacoes.Percorre([&](uint32_t posicao, const REG_CF_PRODUTO_SERVICO_CLASSIFICACAO& reg) {
        m_classificacoes.Inclui(ChaveComTipo(reg.ulPonteiroTalvoClassificacao, reg.cTipoProdutoServico), posicao);
    });
}

// Imports everything of one type, classifications included. A type without keys is noted in
// m_tiposVazios, its loop does not run, and Consolida then marks all that is stored of that type.
HRESULT ImportacaoProdutos::AtualizaProdutoServicoGenerico(uint8_t tipo) {
    CConexaoTalvo& erp = m_sessao.erp;
    CCFArray<uint32_t> chaves;
    CF_RETORNA_SE_FALHA(m_sessao.Recebido(erp.GetListaPonteirosProdutoServico(&chaves, tipo, &m_sessao.erro)));
    if (chaves.IsEmpty())
        m_tiposVazios.insert(tipo);

    for (uint32_t lote = 0; size_t{lote} * kProdutosPorLoteERP < chaves.size(); ++lote) {
        CCFArray<CCFDFDadosProdutoServico> lista;
        CF_RETORNA_SE_FALHA(m_sessao.Recebido(erp.LeListaProdutoServico(&chaves, &lista, lote, tipo, &m_sessao.erro)));
        // Classifications and products come mixed in the same batch, and GetEhClasse decides to
        // which file each one goes.
        for (const CCFDFDadosProdutoServico& dados : lista)
            CF_RETORNA_SE_FALHA(dados.GetEhClasse() ? GravaClassificacao(dados) : GravaProdutoServico(dados));
    }
    return S_OK;
}

HRESULT ImportacaoProdutos::GravaClassificacao(const CCFDFDadosProdutoServico& dados) {
    const auto reg = Convertido<REG_CF_PRODUTO_SERVICO_CLASSIFICACAO>(dados);
    // Reclaiming the stored position writes the classification over its old record, so whatever
    // refers to it by position still finds it.
    uint32_t posicao =
        m_classificacoes.Reclama(ChaveComTipo(reg.ulPonteiroTalvoClassificacao, reg.cTipoProdutoServico));
    return m_tabela.classificacoes.GravaDeFora(posicao, reg);
}

// Writes one header for the product and one key per variant: a product with three grid
// combinations gives one product record and three keys that all name it. The ERP key is checked
// before anything is written.
HRESULT ImportacaoProdutos::GravaProdutoServico(const CCFDFDadosProdutoServico& dados) {
    CF_RETORNA_SE_FALHA(VerificaChaveERP(dados.GetPonteiroProdutoServico()));
    Composicoes composicoes = ComposicoesPorVariante(dados);
    uint32_t posicaoProduto = 0;
    for (const auto& [itensGrade, codigos] : VariantesDe(dados)) {
        uint32_t posicao =
            m_chaves.Reclama({dados.GetPonteiroProdutoServico(), itensGrade, dados.GetTipoProdutoServico()});
        // A key not stored yet gets position 0 and so starts from the zeroed element.
        REG_CF_PRODUTO_SERVICO_CHAVE chave = m_chavesAnteriores[posicao];
        // True only for the first variant, because GravaCabecalho leaves the real position here.
        // With 100 stored products, a first key that names 40 rewrites product 40, while one that
        // names 5000 leaves 0 and the product gets a new position.
        if (posicaoProduto == 0) {
            // A damaged key that names no stored product gets a new one: a write far past the end would fill the
            // file up to there with records that are not products.
            if (chave.ulPonteiroProdutoServico <= m_produtosAnteriores)
                posicaoProduto = chave.ulPonteiroProdutoServico;
            CF_RETORNA_SE_FALHA(GravaCabecalho(dados, posicaoProduto));
        }
        // Every variant is pointed at the same header, even if its stored key named another
        // product.
        chave.ulPonteiroProdutoServico = posicaoProduto;
        chave.ulPonteiroTalvoProdutoServico = dados.GetPonteiroProdutoServico();
        chave.usPonteiroTalvoItemGrade1 = itensGrade[0];
        chave.usPonteiroTalvoItemGrade2 = itensGrade[1];
        chave.usPonteiroTalvoItemGrade3 = itensGrade[2];
        chave.cTipoProdutoServico = dados.GetTipoProdutoServico();
        // Set in both directions, so a product that the ERP has made active again loses the mark
        // from an earlier import.
        chave.ucExcluido = dados.GetInativo() != 0;

        // An excluded key gets no components. For an active one, the map's operator[] gives an
        // empty list when the variant has no lines, which leads to a count of zero.
        const auto componentes = chave.ucExcluido ? Composicoes::mapped_type{} : composicoes[itensGrade];
        chave.ulQtdComposicao = static_cast<uint32_t>(componentes.size());
        // Comes before the key is written, because the key stores where its components begin.
        CF_RETORNA_SE_FALHA(m_tabela.composicoes.AcrescentaLista(componentes, chave.ulPonteiroComposicao));
        CF_RETORNA_SE_FALHA(m_tabela.chaves.Grava(posicao, chave));
        // Only after Grava does posicao hold the place of a new key, and both this set and the
        // codes below need it.
        m_chavesGravadas.insert(posicao);
        CF_RETORNA_SE_FALHA(GravaProdutoServicoCodigo(posicao, codigos));
    }
    return S_OK;
}

// Writes the product with its children first, since each GravaFilhos leaves in reg the range that
// the header must carry. posicao enters as the position to rewrite, or 0 for a new product, and
// leaves as the position written.
HRESULT ImportacaoProdutos::GravaCabecalho(const CCFDFDadosProdutoServico& dados, uint32_t& posicao) {
    auto reg = Convertido<REG_CF_PRODUTO_SERVICO>(dados);
    CCFArqBufferProdutoServico& t = m_tabela;
    CF_RETORNA_SE_FALHA(
        GravaFilhos(t.aliquotasICMS, dados.GetRefListaICMS(), reg.ulPonteiroAliquotasICMS, reg.ulQtdAliquotasICMS));
    CF_RETORNA_SE_FALHA(
        GravaFilhos(t.aliquotasISS, dados.GetRefListaISS(), reg.ulPonteiroAliquotasISS, reg.ulQtdAliquotasISS));
    CF_RETORNA_SE_FALHA(
        GravaFilhos(t.aliquotasIPI, dados.GetRefListaIPI(), reg.ulPonteiroAliquotasIPI, reg.ulQtdAliquotasIPI));
    // PIS and COFINS go one after the other into the same file, and only their ranges tell them
    // apart. If two PIS rates take positions 11 and 12, the COFINS rates begin at 13.
    CF_RETORNA_SE_FALHA(
        GravaFilhos(t.aliquotasPisCofins, dados.GetRefListaPIS(), reg.ulPonteiroAliquotasPIS, reg.ulQtdAliquotasPIS));
    CF_RETORNA_SE_FALHA(GravaFilhos(t.aliquotasPisCofins, dados.GetRefListaCOFINS(), reg.ulPonteiroAliquotasCOFINS,
                                    reg.ulQtdAliquotasCOFINS));
    CF_RETORNA_SE_FALHA(
        GravaFilhos(t.infosFiscais, dados.GetRefListaInfoFiscal(), reg.ulPonteiroInfoFiscal, reg.ulQtdInfoFiscal));
    CF_RETORNA_SE_FALHA(
        GravaFilhos(t.infosExtras, dados.GetRefListaInfoExtra(), reg.ulPonteiroInfoExtra, reg.usQtdInfoExtra));
    CF_RETORNA_SE_FALHA(t.produtos.GravaDeFora(posicao, reg));
    // Must follow the write, because posicao may still be 0 before it. A product missing from this
    // set would lose its new child ranges in Consolida.
    m_produtosGravados.insert(posicao);
    return S_OK;
}

// Writes the codes of one key as a block. Each code names its key, while the key does not name its
// codes, so the position returned in primeiro is not kept.
HRESULT ImportacaoProdutos::GravaProdutoServicoCodigo(uint32_t posicaoChave, const std::vector<Codigo>& codigos) {
    std::vector<REG_CF_PRODUTO_SERVICO_CODIGO> regs;
    for (const auto& [tipo, texto] : codigos) {
        // An absent code gets no record, otherwise many keys would share the empty code.
        if (texto.empty())
            continue;
        REG_CF_PRODUTO_SERVICO_CODIGO& reg = regs.emplace_back();
        reg.ulPonteiroProdutoServicoChave = posicaoChave;
        reg.ucTipoCodigo = tipo;
        // Cuts at 16 characters, as the conversion does for the main reference:
        // 12345678901234567890 is stored as 1234567890123456.
        GravaCampo(reg.szCodigo, texto.substr(0, kCaracteresCodigoProduto));
    }
    uint32_t primeiro = 0;
    return m_tabela.codigos.AcrescentaLista(std::move(regs), primeiro);
}

// Marks what the ERP no longer has. A product is never marked: its keys are.
HRESULT ImportacaoProdutos::Consolida() {
    CF_RETORNA_SE_FALHA(AlteraCada(m_tabela.chaves, [&](uint32_t posicao, REG_CF_PRODUTO_SERVICO_CHAVE& chave) {
        // Keys written by this import already have their new composition and their right mark, and
        // must stay as they are.
        if (m_chavesGravadas.contains(posicao))
            return;
        // The composition file was rebuilt, so the old range is dropped from every key not written
        // now, whether or not it is marked below.
        chave.ulPonteiroComposicao = chave.ulQtdComposicao = 0;
        if (m_tiposVazios.contains(chave.cTipoProdutoServico) || m_chaves.EstaPendente(ChaveDoItem(chave), posicao))
            chave.ucExcluido = 1;
    }));
    // A product that was not rewritten keeps its record but loses its child ranges, which would
    // otherwise lead to the rates of other products.
    CF_RETORNA_SE_FALHA(AlteraCada(m_tabela.produtos, [&](uint32_t posicao, REG_CF_PRODUTO_SERVICO& produto) {
        if (!m_produtosGravados.contains(posicao))
            SoltaFilhos(produto);
    }));
    return AlteraCada(m_tabela.classificacoes, [&](uint32_t posicao, REG_CF_PRODUTO_SERVICO_CLASSIFICACAO& reg) {
        // Must be built just as in CarregaMapas, or the lookup would miss the stored entry.
        const uint64_t chave = ChaveComTipo(reg.ulPonteiroTalvoClassificacao, reg.cTipoProdutoServico);
        if (m_tiposVazios.contains(reg.cTipoProdutoServico) || m_classificacoes.EstaPendente(chave, posicao))
            reg.cInativo = 1;
    });
}

}  // namespace

// Creates a new object for each import, so no claimed position or written mark passes from one run
// to the next.
HRESULT AtualizaProdutoServico(SessaoImportacao& sessao) {
    return ImportacaoProdutos(sessao).Executa();
}

}  // namespace Importacao
