/*
 * Reads the master records that a tax book needs through one cache per kind, and lists those that
 * its lines cite. A getter goes to the connection only for a key that its cache doesn't hold yet,
 * and a citation adds the record to the list for block 0. The lists hold pointers into the caches,
 * so a record must stay in its cache once it has been given out.
 */
#include "fiscal/books/CFCadastrosLivro.h"

#include "base/Codigos.h"
#include "base/text/Texto.h"
#include "data/access/CFBufferDados.h"
#include "data/records/produto/LeituraProduto.h"
#include "fiscal/paf/Leituras.h"
#include "fiscal/paf/MsgPAF.h"

// The entry is created before the read, which fills it in place. A failed read removes it again,
// so the next request tries once more instead of finding an empty record. Growth of an
// unordered_map doesn't move its elements, which keeps earlier pointers valid.
template <class Chave, class Codigo, class Dados>
const Dados* CCFCadastrosLivro::Cadastro<Chave, Codigo, Dados>::Le(const Chave& chave, auto leitura) {
    const auto [entrada, nova] = lidos.try_emplace(chave);
    if (!nova || leitura(entrada->second))
        return &entrada->second;
    lidos.erase(entrada);
    return nullptr;
}

const CCFDadosCliente* CCFCadastrosLivro::GetCliente(uint32_t ponteiro, Uso uso) {
    const CCFDadosCliente* cliente = m_clientes.Le(ponteiro, [&](CCFDadosCliente& dados) {
        // Position 0 succeeds without a read and leaves the record empty.
        return ponteiro == 0 || Succeeded(m_dados.LeCliente(ponteiro, &dados));
    });
    if (cliente != nullptr && ponteiro != 0 && uso == Uso::Citacao)
        m_clientes.citados.try_emplace(ponteiro, cliente);
    return cliente;
}

const CCFDadosCliente* CCFCadastrosLivro::GetFornecedor(uint32_t ponteiroTalvo) {
    const CCFDadosCliente* fornecedor = m_fornecedores.Le(ponteiroTalvo, [&](CCFDadosCliente& dados) {
        return FoiAtendida(m_dados, m_dados.GetFornecedor(ponteiroTalvo, &dados));
    });
    if (fornecedor != nullptr)
        m_fornecedores.citados.try_emplace(ponteiroTalvo, fornecedor);
    return fornecedor;
}

const ItemLivro* CCFCadastrosLivro::GetProdutoServico(uint32_t chave, Uso uso) {
    const ItemLivro* item = m_itens.Le(chave, [&](ItemLivro& dados) { return LeItem(chave, dados); });
    // Each sold item cites, so the lists by code are searched only at a variant's first citation.
    if (item != nullptr && uso == Uso::Citacao && m_chavesCitadas.insert(chave).second) {
        m_itens.citados.try_emplace(item->codigo, item);
        // LeItem already read this unit, so the call finds it in the cache and can't give null.
        m_unidades.citados.try_emplace(item->unidade, GetUnidadeMedida(item->produto.GetPonteiroUnidadeMedida()));
    }
    return item;
}

const CCFDadosNaturezaOperacao* CCFCadastrosLivro::GetNaturezaOperacao(const std::string& classificacao, Uso uso) {
    const CCFDadosNaturezaOperacao* natureza = m_naturezas.Le(classificacao, [&](CCFDadosNaturezaOperacao& dados) {
        // The ERP answers a nature that it does not give with an empty one.
        return FoiAtendida(m_dados, m_dados.LeNaturezaOperacao(m_filial, 0, classificacao, &dados)) &&
               (dados.GetPonteiroTalvoNatureza() != 0 || FalhaCom(m_dados, Msg::NaturezaOperacaoNaoInformada));
    });
    if (natureza != nullptr && uso == Uso::Citacao)
        m_naturezas.citados.try_emplace(classificacao, natureza);
    return natureza;
}

const CCFDadosUnidadeMedida* CCFCadastrosLivro::GetUnidadeMedida(uint32_t ponteiro) {
    return m_unidades.Le(
        ponteiro, [&](CCFDadosUnidadeMedida& dados) { return Succeeded(m_dados.LeUnidadeMedida(ponteiro, &dados)); });
}

bool CCFCadastrosLivro::LeItem(uint32_t chave, ItemLivro& item) {
    if (!LeProdutoServico(chave, item.produto))
        return false;
    const CCFDadosUnidadeMedida* unidade = GetUnidadeMedida(item.produto.GetPonteiroUnidadeMedida());
    // An item whose unit can't be read fails as a whole.
    if (unidade == nullptr)
        return false;
    item.unidade = Apara(unidade->GetCodigo());
    item.codigo = Apara(item.produto.GetCodigoProdutoServicoTalvo(&m_dados, m_dataFinal));
    // A service with code 12 is written as S12, a product with the same code as 12.
    if (m_codigoServico == CodigoServico::ComS && item.produto.GetTipoProdutoServico() == TipoProdutoServico::Servico)
        item.codigo.insert(item.codigo.begin(), 'S');
    return true;
}

// The service finds a product's codes by walking every code of the shop, so reading the products one by one costs the
// square of their number. One search reads them all in a single walk; what it does not give is read on its own.
bool CCFCadastrosLivro::LeProdutoServico(uint32_t chave, CCFDadosProdutoServico& produto) {
    if (!m_produtosDaLoja) {
        // Created before the search, so a failed search leaves an empty map and isn't repeated;
        // products are then read one by one.
        m_produtosDaLoja.emplace();
        CCFArray<CCFDadosProdutoServico> todos;
        if (Succeeded(m_dados.BuscaProdutoServico({}, &todos, LeituraProduto::Tudo))) {
            for (CCFDadosProdutoServico& lido : todos)
                m_produtosDaLoja->try_emplace(lido.GetPonteiroProdutoServicoChave(), std::move(lido));
        }
    }
    if (const auto lido = m_produtosDaLoja->find(chave); lido != m_produtosDaLoja->end()) {
        // The record is moved out because the item cache keeps it from here on. If the item then
        // fails for want of its unit, a later request reads the product on its own.
        produto = std::move(lido->second);
        m_produtosDaLoja->erase(lido);
        return true;
    }
    return Succeeded(m_dados.LeBufferProdutoServico(chave, &produto, LeituraProduto::Tudo));
}
