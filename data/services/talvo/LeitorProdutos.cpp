/*
 * Turns the keys of the product table into full items, either one by its position or many by
 * filter or category. The searches test the key first, then the product, then the assembled item,
 * so that records which fail early cost few reads. Accepted items gather in file order, because
 * the single pass over the codes finds their owners by binary search on the key position; sorting
 * comes after that. Results are built in owned local items and handed over once everything has
 * been read.
 */
#include "data/services/talvo/LeitorProdutos.h"

#include <algorithm>

#include "base/Codigos.h"
#include "base/text/LimpezaTexto.h"
#include "base/text/Texto.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/services/talvo/Consulta.h"
#include "data/services/talvo/GradesProduto.h"
#include "data/services/talvo/LeitorClassificacoes.h"

namespace {

using Ps = _REG_CF_PRODUTO_SERVICOPS;
using Filtro = _REG_CF_FILTRO_PRODUTO_SERVICOPS;

bool VerificaFiltroProdutoServicoChave(uint32_t posicao, const REG_CF_PRODUTO_SERVICO_CHAVE& chave,
                                       const Filtro& filtro) {
    // Looks at the key alone, so it can run before the product is read.
    return chave.ucExcluido == 0 && Atende(filtro.ulPonteiroProdutoServicoChave, posicao) &&
           Atende(filtro.ulPonteiroProdutoServico, chave.ulPonteiroProdutoServico) &&
           Atende(filtro.ulPonteiroTalvoProdutoServico, chave.ulPonteiroTalvoProdutoServico) &&
           Atende(filtro.usPonteiroTalvoItemGrade1, chave.usPonteiroTalvoItemGrade1) &&
           Atende(filtro.usPonteiroTalvoItemGrade2, chave.usPonteiroTalvoItemGrade2) &&
           Atende(filtro.usPonteiroTalvoItemGrade3, chave.usPonteiroTalvoItemGrade3) &&
           Atende(filtro.cTipoProdutoServico, chave.cTipoProdutoServico);
}

// One of the texts that the filter has is enough.
bool VerificaFiltroBuscaProdutoServico(const Ps& item, const Filtro& filtro) {
    const bool temNome = filtro.pregNomeProdutoServico != nullptr;
    const std::string_view referencia = VeCampo(filtro.szReferenciaPrincipal);
    const std::string_view codigo = VeCampo(filtro.szCodigoProdutoServicoTalvo);
    if (!temNome && referencia.empty() && codigo.empty())
        return true;
    // Each comparison is tied to its filter text being present, so a text that was not given
    // cannot let an item through by itself.
    return (temNome && ContemPalavras(LeTexto(item, &Ps::pregNomeProdutoServico),
                                      LeTexto(filtro, &Filtro::pregNomeProdutoServico))) ||
           (!referencia.empty() && ContemPalavras(VeCampo(item.szReferenciaPrincipal), referencia)) ||
           (!codigo.empty() && ContemPalavras(VeCampo(item.szCodigoProdutoServicoTalvo), codigo));
}

// The item as the searches see it, without lists or codes. False for a key without its product or a grade item.
bool LeProdutoServicoFromChave(uint32_t posicao, const REG_CF_PRODUTO_SERVICO_CHAVE& chave,
                               const REG_CF_PRODUTO_SERVICO& produto, const CGradesProduto& grades, Ps* item) {
    const auto itensGrade = grades.GetItens(produto, chave);
    // Both checks come before the first write, so a rejected key leaves the item as it was.
    if (!itensGrade || chave.ulPonteiroProdutoServico == 0)
        return false;
    RegToPs(posicao, produto, chave, item);
    for (uint8_t dimensao = 1; dimensao <= kDimensoesGrade; ++dimensao) {
        if (const REG_CF_PRODUTO_GRADE_ITEM* itemGrade = (*itensGrade)[dimensao - 1])
            RegToPs(dimensao, *itemGrade, item);
    }
    item->ulPonteiroProdutoServico = chave.ulPonteiroProdutoServico;
    return true;
}

void AcrescentaCodigo(const REG_CF_PRODUTO_SERVICO_CODIGO& codigo, Ps& item) {
    // The block is made at the first code. This relies on AlocaLista marking cPossuiCodigos, or
    // the next code would start a new block and lose this one.
    if (item.cPossuiCodigos == 0)
        AlocaLista(item, &Ps::pregCodigo, 1);
    _REG_CF_PRODUTO_SERVICO_CODIGOPS& codigos = *item.pregCodigo;
    // Of two codes of one kind the later in the file stays here, while the preferred code in
    // LeCodigos keeps the first. An unknown kind copies nothing.
    switch (codigo.ucTipoCodigo) {
        case TipoCodigoProduto::Padrao: return CopiaCampo(codigos.szCodigoPadrao, codigo.szCodigo);
        case TipoCodigoProduto::Referencia: return CopiaCampo(codigos.szCodigoReferencia, codigo.szCodigo);
        case TipoCodigoProduto::Barras: return CopiaCampo(codigos.szCodigoBarras, codigo.szCodigo);
        case TipoCodigoProduto::GTIN: return CopiaCampo(codigos.szCodigoGTIN, codigo.szCodigo);
    }
}

// Sorts by texts folded once, and moves no record until its place is known. Equal texts keep the order of the file.
class COrdem {
public:
    explicit COrdem(uint8_t ordenacao) : m_ordenacao(ordenacao) {}

    // `valor` is whatever the caller wants back in order: an index in Busca, a key position in
    // BuscaPonteiros. For any other ordering the text stays empty, so the values alone decide and
    // the order of the file remains.
    void Acrescenta(const Ps& item, uint32_t valor) {
        std::string_view texto;
        if (m_ordenacao == OrdenacaoProduto::Nome)
            texto = LeTexto(item, &Ps::pregNomeProdutoServico);
        else if (m_ordenacao == OrdenacaoProduto::Classificacao)
            texto = VeCampo(item.szClassificacao);
        m_entradas.emplace_back(Minusculas(texto), valor);
    }

    // The values must have been added in ascending order.
    std::vector<uint32_t> Ordena() {
        // Pairs compare by text and then by value, which is why an unstable sort still keeps equal
        // texts in file order: ("b", 0), ("a", 1), ("a", 2) gives 1, 2, 0. Without a text to sort
        // by, the entries are already in order and the sort is skipped.
        if (!std::ranges::is_sorted(m_entradas))
            std::ranges::sort(m_entradas);
        std::vector<uint32_t> valores;
        for (const auto& entrada : m_entradas)
            valores.push_back(entrada.second);
        return valores;
    }

private:
    uint8_t m_ordenacao;
    std::vector<std::pair<std::string, uint32_t>> m_entradas;
};

}  // namespace

// The settings are copied once, so a later change in the master data does not reach this object. A
// kind whose setting is 255 equals kNunca and is never chosen, because both users ask for a
// strictly lower place than the best so far, which starts at 255.
CPrioridadeCodigos::CPrioridadeCodigos(const CCFDadosMestre& mestre)
    : m_padrao(mestre.GetValorPesquisaProdutoCodigo()),
      m_referencia(mestre.GetValorPesquisaProdutoReferencia()),
      m_barras(mestre.GetValorPesquisaProdutoCodigoBarras()),
      m_gtin(mestre.GetValorPesquisaProdutoCodigoGTIN()) {}

uint8_t CPrioridadeCodigos::De(const REG_CF_PRODUTO_SERVICO_CODIGO& codigo) const {
    switch (codigo.ucTipoCodigo) {
        case TipoCodigoProduto::Padrao: return m_padrao;
        case TipoCodigoProduto::Referencia: return m_referencia;
        case TipoCodigoProduto::Barras: return m_barras;
        case TipoCodigoProduto::GTIN: return m_gtin;
        // A kind that is not known here can match no search and become no item's preferred code.
        default: return kNunca;
    }
}

HRESULT CLeitorProdutos::ProcuraCodigo(uint8_t tipo, std::string_view codigo, const CPrioridadeCodigos& prioridades,
                                       uint32_t* ponteiroChave) {
    *ponteiroChave = 0;
    // The cut also bounds the memcmp below, which compares as many bytes as the code has and must
    // stay inside the stored field.
    codigo = codigo.substr(0, sizeof REG_CF_PRODUTO_SERVICO_CODIGO::szCodigo);
    // Bar codes, which share long prefixes, have no case to fold.
    const auto ehOCodigo = [&, soDigitos = TemSoDigitos(codigo)](const REG_CF_PRODUTO_SERVICO_CODIGO& lido) {
        // The memcmp is only a quick rejection; the full comparison must follow, as 123 is also
        // the start of a stored 1234.
        return (!soDigitos || std::memcmp(lido.szCodigo, codigo.data(), codigo.size()) == 0) &&
               IgualSemCaixa(VeCampo(lido.szCodigo), codigo);
    };
    uint8_t melhor = CPrioridadeCodigos::kNunca;
    return m_tabela.codigos.Percorre([&](uint32_t, const REG_CF_PRODUTO_SERVICO_CODIGO& lido) {
        // The place is tested before the key is read, so a code that cannot win costs no read.
        // Equal places do not replace, which leaves the first in the file.
        if (!ehOCodigo(lido) || prioridades.De(lido) >= melhor)
            return S_OK;
        Chave chave;
        CF_RETORNA_SE_FALHA(m_tabela.chaves.Le(lido.ulPonteiroProdutoServicoChave, chave));
        // A code on a deleted key or on another type must not raise the bar, or it would shut out
        // a less preferred code on a valid key. So `melhor` changes only after this test.
        if (chave.ucExcluido != 0 || chave.cTipoProdutoServico != tipo)
            return S_OK;
        melhor = prioridades.De(lido);
        *ponteiroChave = lido.ulPonteiroProdutoServicoChave;
        // Nothing beats place 0, so the pass can end. If the standard code has place 1 and the bar
        // code 0, a standard match is kept but the pass goes on, and a later bar code match
        // replaces it and stops.
        return melhor == CPrioridadeCodigos::kMelhor ? kInterrompe : S_OK;
    });
}

HRESULT CLeitorProdutos::Le(uint32_t ponteiroChave, const CPrioridadeCodigos& prioridades, uint16_t tipoLeitura,
                            Ps* destino) {
    Chave chave;
    Produto produto;
    CF_RETORNA_SE_FALHA(m_tabela.chaves.Le(ponteiroChave, chave));
    CF_RETORNA_SE_FALHA(m_tabela.produtos.Le(chave.ulPonteiroProdutoServico, produto));

    // Filled apart from the caller's record, so a failure in any later read drops the partial item
    // and leaves the destination untouched.
    Item item;
    RegToPs(ponteiroChave, produto, chave, &item);
    item.ulPonteiroProdutoServico = chave.ulPonteiroProdutoServico;
    CF_RETORNA_SE_FALHA(LeLinhas(produto, chave, tipoLeitura, item));
    // For a single item each grade is searched for in the file, which spares loading the grades
    // into memory as the searches do.
    for (uint8_t dimensao = 1; dimensao <= kDimensoesGrade; ++dimensao)
        CF_RETORNA_SE_FALHA(LeProdutoDescricaoGradeItem(dimensao, produto, chave, item));
    // Unlike a search, this gives the block to an item without codes too.
    if (tipoLeitura & LeituraProduto::Codigos)
        AlocaLista(item, &Ps::pregCodigo, 1);
    // The same routine serves the searches; here it gets a span of one item.
    CF_RETORNA_SE_FALHA(LeCodigos({&item, 1}, &prioridades, tipoLeitura));
    item.Entrega(destino);
    return S_OK;
}

// A product is read only for the keys that pass. Both files grow together, so those reads are mostly sequential.
template <class Aceita>
HRESULT CLeitorProdutos::Seleciona(const Filtro& filtro, Aceita aceita) {
    CGradesProduto grades;
    // When the filter asks for another type the grades stay unloaded. GetItens then succeeds only
    // for keys without a grade item in use.
    if (Atende(filtro.cTipoProdutoServico, TipoProdutoServico::Produto))
        CF_RETORNA_SE_FALHA(grades.LeGradesProduto(m_tabela));
    std::unordered_set<uint32_t> classes;
    if (filtro.ulPonteiroClassificacao != 0) {
        CF_RETORNA_SE_FALHA(CLeitorClassificacoes(m_tabela).Seleciona(filtro.ulPonteiroClassificacao,
                                                                      filtro.ucBuscaSubClasses, classes));
    }

    return m_tabela.chaves.Percorre([&](uint32_t posicao, const Chave& chave) -> HRESULT {
        if (!VerificaFiltroProdutoServicoChave(posicao, chave, filtro))
            return S_OK;
        Produto produto;
        CF_RETORNA_SE_FALHA(m_tabela.produtos.Le(chave.ulPonteiroProdutoServico, produto));
        // The filter is tested as well as the set, because an empty set alone would not tell "no
        // filter" from "nothing selected".
        if (filtro.ulPonteiroClassificacao != 0 && !classes.contains(produto.ulPonteiroClassificacao))
            return S_OK;
        Item item;
        if (!LeProdutoServicoFromChave(posicao, chave, produto, grades, &item) ||
            !VerificaFiltroBuscaProdutoServico(item, filtro))
            return S_OK;
        // The item is local to this key, so the callback may move it away. A failure that it
        // returns is passed on to the pass.
        return aceita(produto, chave, item);
    });
}

HRESULT CLeitorProdutos::Busca(const Filtro& filtro, const CPrioridadeCodigos& prioridades, uint16_t tipoLeitura,
                               _REG_CF_LISTA_PRODUTO_SERVICOPS* lista) {
    std::vector<Item> itens;
    COrdem ordem(filtro.ucTipoOrdenacao);
    CF_RETORNA_SE_FALHA(Seleciona(filtro, [&](const Produto& produto, const Chave& chave, Item& item) {
        // Must come before the move, which may empty the item that the sort text is read from. The
        // size before the insertion is the index that the item is about to get.
        ordem.Acrescenta(item, static_cast<uint32_t>(itens.size()));
        return LeLinhas(produto, chave, tipoLeitura, itens.emplace_back(std::move(item)));
    }));
    // Has to run while the items are still in key order; the sorted order is applied only on
    // delivery.
    CF_RETORNA_SE_FALHA(LeCodigos(itens, &prioridades, tipoLeitura));

    // Allocated after the last read that can fail, so the caller's list is not left half filled.
    Ps* destino = AlocaLista(*lista, &_REG_CF_LISTA_PRODUTO_SERVICOPS::pLista, itens.size()).data();
    // Items named "Caneta" at index 0 and "Bola" at 1 give the order 1, 0, and are delivered so
    // without having moved in the vector.
    for (const uint32_t indice : ordem.Ordena())
        itens[indice].Entrega(destino++);
    return S_OK;
}

HRESULT CLeitorProdutos::BuscaPonteiros(const Filtro& filtro, _REG_CF_PONTEIROSPS* ponteiros) {
    COrdem ordem(filtro.ucTipoOrdenacao);
    CF_RETORNA_SE_FALHA(Seleciona(filtro, [&](const Produto&, const Chave&, const Item& item) {
        // Key positions rise along the pass, as COrdem requires, and are themselves the result, so
        // neither lines nor codes are read.
        ordem.Acrescenta(item, item.ulPonteiroProdutoServicoChave);
        return S_OK;
    }));
    DefineLista(*ponteiros, &_REG_CF_PONTEIROSPS::pLista, ordem.Ordena());
    return S_OK;
}

HRESULT CLeitorProdutos::BuscaPorCategoria(uint32_t filial, std::span<const uint32_t> categorias, uint16_t tipoLeitura,
                                           _REG_CF_LISTA_PRODUTO_SERVICOPS* lista) {
    std::vector<uint32_t> ordenadas(categorias.begin(), categorias.end());
    // PertenceACategoria uses a binary search, which needs this order.
    std::ranges::sort(ordenadas);
    std::unordered_map<uint32_t, Produto> produtos;
    // The category hangs on the product and not on the key, so the products are chosen first and
    // kept by position; the pass over the keys then finds its product without another read.
    CF_RETORNA_SE_FALHA(m_tabela.produtos.Percorre([&](uint32_t posicao, const Produto& produto) {
        bool pertence = false;
        CF_RETORNA_SE_FALHA(PertenceACategoria(produto, filial, ordenadas, pertence));
        if (pertence)
            produtos.emplace(posicao, produto);
        return S_OK;
    }));
    if (produtos.empty())
        return S_OK;

    CGradesProduto grades;
    CF_RETORNA_SE_FALHA(grades.LeGradesProduto(m_tabela));
    // Clears the two bits whatever the caller asked for, so LeLinhas skips those lists.
    tipoLeitura &= ~(LeituraProduto::InfoFiscal | LeituraProduto::InfoExtra);
    std::vector<Item> itens;
    CF_RETORNA_SE_FALHA(m_tabela.chaves.Percorre([&](uint32_t posicao, const Chave& chave) {
        const auto produto = produtos.find(chave.ulPonteiroProdutoServico);
        Item item;
        // The test against end() must stay first, as the next call uses the product found.
        if (produto == produtos.end() || !LeProdutoServicoFromChave(posicao, chave, produto->second, grades, &item))
            return S_OK;
        return LeLinhas(produto->second, chave, tipoLeitura, itens.emplace_back(std::move(item)));
    }));
    // Without priorities this returns at once unless all codes were asked for.
    CF_RETORNA_SE_FALHA(LeCodigos(itens, nullptr, tipoLeitura));
    DefineLista(*lista, &_REG_CF_LISTA_PRODUTO_SERVICOPS::pLista, std::move(itens));
    return S_OK;
}

// The branch's own line gives the categories; failing that, the last line for every branch.
HRESULT CLeitorProdutos::PertenceACategoria(const Produto& produto, uint32_t filial,
                                            std::span<const uint32_t> ordenadas, bool& pertence) {
    // Leaves `pertence` as it came, so the caller has to start it at false.
    if (produto.cTipoProdutoServico == TipoProdutoServico::Servico || produto.ulPonteiroInfoExtra == 0)
        return S_OK;
    std::vector<REG_CF_PRODUTO_SERVICO_INFO_EXTRA> linhas;
    CF_RETORNA_SE_FALHA(m_tabela.infosExtras.LeLista(produto.ulPonteiroInfoExtra, produto.usQtdInfoExtra, linhas));
    const auto pedida = [&](uint32_t categoria) { return std::ranges::binary_search(ordenadas, categoria); };
    // A general line gives a provisional answer that the branch's own line replaces, wherever it
    // stands. For branch 2 and requested category 5, a general line with category 5 sets true; a
    // following line of branch 2 with only category 7 sets false and ends the loop.
    for (const REG_CF_PRODUTO_SERVICO_INFO_EXTRA& linha : linhas) {
        if (!Atende(linha.ulPonteiroFilial, filial))
            continue;
        pertence = pedida(linha.ulPonteiroCategoria1) || pedida(linha.ulPonteiroCategoria2) ||
                   pedida(linha.ulPonteiroCategoria3);
        if (linha.ulPonteiroFilial != 0)
            break;
    }
    return S_OK;
}

HRESULT CLeitorProdutos::LeProdutoDescricaoGradeItem(uint8_t dimensao, const Produto& produto, const Chave& chave,
                                                     Item& item) {
    const uint32_t gradeTalvo = GetPonteiroTalvoGrade(produto, dimensao);
    if (gradeTalvo == 0)
        return S_OK;
    uint32_t posicao = 0;
    REG_CF_PRODUTO_GRADE grade;
    CF_RETORNA_SE_FALHA(m_tabela.grades.Procura(
        [&](const REG_CF_PRODUTO_GRADE& lida) { return lida.usPonteiroTalvoGrade == gradeTalvo; }, posicao, grade));

    std::vector<REG_CF_PRODUTO_GRADE_ITEM> itens;
    CF_RETORNA_SE_FALHA(LeItensGrade(m_tabela, grade, itens));
    const auto itemGrade = std::ranges::find(itens, GetPonteiroTalvoItemGrade(chave, dimensao),
                                             &REG_CF_PRODUTO_GRADE_ITEM::usPonteiroTalvoItemGrade);
    // A missing item is no error here: the item simply gets no description for this dimension.
    if (itemGrade != itens.end())
        RegToPs(dimensao, *itemGrade, &item);
    return S_OK;
}

HRESULT CLeitorProdutos::LeLinhas(const Produto& produto, const Chave& chave, uint16_t tipoLeitura, Item& item) {
    HRESULT hr = S_OK;
    // All the calls share `hr`: after the first failure the remaining ones do nothing, and that
    // failure is returned. A part that was not asked for is not read either.
    const auto le = [&]<class Reg, class Linha>(uint16_t parte, CCFArqRegistros<Reg>& arquivo, uint32_t primeira,
                                                uint32_t quantidade, Linha* Ps::*lista) {
        if (Succeeded(hr) && (tipoLeitura & parte) != 0)
            hr = LeFilhos(arquivo, primeira, quantidade, &item, lista);
    };
    using namespace LeituraProduto;
    CCFArqBufferProdutoServico& t = m_tabela;
    const Produto& p = produto;
    le(ICMS, t.aliquotasICMS, p.ulPonteiroAliquotasICMS, p.ulQtdAliquotasICMS, &Ps::pListaICMS);
    le(ISS, t.aliquotasISS, p.ulPonteiroAliquotasISS, p.ulQtdAliquotasISS, &Ps::pListaISS);
    le(IPI, t.aliquotasIPI, p.ulPonteiroAliquotasIPI, p.ulQtdAliquotasIPI, &Ps::pListaIPI);
    // PIS and COFINS lie in one table, and each has its own start and count in the product.
    le(PIS, t.aliquotasPisCofins, p.ulPonteiroAliquotasPIS, p.ulQtdAliquotasPIS, &Ps::pListaPIS);
    le(COFINS, t.aliquotasPisCofins, p.ulPonteiroAliquotasCOFINS, p.ulQtdAliquotasCOFINS, &Ps::pListaCOFINS);
    // The composition belongs to the key, so variants of one product can differ in it; the other
    // lists come from the product.
    le(Composicao, t.composicoes, chave.ulPonteiroComposicao, chave.ulQtdComposicao, &Ps::pListaComposicao);
    le(InfoFiscal, t.infosFiscais, p.ulPonteiroInfoFiscal, p.ulQtdInfoFiscal, &Ps::pListaInfoFiscal);
    le(InfoExtra, t.infosExtras, p.ulPonteiroInfoExtra, p.usQtdInfoExtra, &Ps::pListaInfoExtra);
    return hr;
}

HRESULT CLeitorProdutos::LeCodigos(std::span<Item> itens, const CPrioridadeCodigos* prioridades, uint16_t tipoLeitura) {
    const bool todos = (tipoLeitura & LeituraProduto::Codigos) != 0;
    if (itens.empty() || (!todos && prioridades == nullptr))
        return S_OK;

    // Runs parallel to `itens`, so an index found here serves both. The binary search needs it
    // ascending, which holds for items gathered in a pass over the keys.
    std::vector<uint32_t> chaves;
    for (const Item& item : itens)
        chaves.push_back(item.ulPonteiroProdutoServicoChave);
    std::vector<uint8_t> melhores(itens.size(), CPrioridadeCodigos::kNunca);
    size_t emAberto = itens.size();  // the items for which a better code may still come

    return m_tabela.codigos.Percorre([&](uint32_t, const REG_CF_PRODUTO_SERVICO_CODIGO& codigo) {
        const auto chave = std::ranges::lower_bound(chaves, codigo.ulPonteiroProdutoServicoChave);
        // lower_bound gives the first position not below the wanted one, so equality has to be
        // checked; most likely owners outside the result end here.
        if (chave == chaves.end() || *chave != codigo.ulPonteiroProdutoServicoChave)
            return S_OK;
        const size_t indice = chave - chaves.begin();
        if (todos)
            AcrescentaCodigo(codigo, itens[indice]);
        if (prioridades != nullptr && prioridades->De(codigo) < melhores[indice]) {
            melhores[indice] = prioridades->De(codigo);
            CopiaCampo(itens[indice].szCodigoProdutoServico, codigo.szCodigo);
            // Subtracts 1 when place 0 is reached. That happens at most once per item, since no
            // later code can be strictly lower.
            emAberto -= melhores[indice] == CPrioridadeCodigos::kMelhor;
        }
        // Ending early is allowed only when the preferred code is all that is wanted; a request
        // for all codes has to see the whole file.
        return emAberto == 0 && !todos ? kInterrompe : S_OK;
    });
}
