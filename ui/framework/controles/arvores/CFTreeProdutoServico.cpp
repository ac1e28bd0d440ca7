/*
 * Shows classifications as a tree and reads the products of each one on demand. Carrega builds all
 * the classifications at once and puts a provisional child under those without children, so that
 * they can be opened. Opening an item emits itemExpanded, which leads to CarregaProdutos; this
 * appends the products and then removes the provisional child. The casts to Nodo hold only while
 * no other kind of item is added to the tree.
 */
#include "ui/framework/controles/arvores/CFTreeProdutoServico.h"

#include <QKeyEvent>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/dates/CFDataEx.h"
#include "base/text/Descricoes.h"
#include "base/text/Mensagens.h"
#include "data/access/CFBufferDados.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "data/records/produto/CFDadosProdutoServicoClassificacao.h"
#include "data/records/produto/LeituraProduto.h"
#include "ui/framework/dialogo/Layout.h"
#include "ui/framework/dialogo/TextoQt.h"
#include "ui/framework/util/Espera.h"
#include "ui/framework/util/MsgTela.h"

namespace {

// One for each read, passed on to ErroFatal so that a failure tells which read it was.
constexpr int32_t kLocalClassificacoes = 423017;
constexpr int32_t kLocalBuscaProdutos = 418650;
constexpr int32_t kLocalLeProduto = 418668;

// Every item of the tree is one of these.
struct Nodo : QTreeWidgetItem {
    enum class Tipo {
        Classificacao,
        Produto,
        Provisorio,  // lets a classification be opened before its products are read
    };

    // The base constructor appends the item to `pai`, which then owns it. The pointer from
    // CriaParaQt needs no delete.
    Nodo(QTreeWidgetItem* pai, std::string_view texto, Tipo tipoNodo, uint32_t ponteiroNodo)
        : QTreeWidgetItem(pai, {ParaQt(texto)}), tipo(tipoNodo), ponteiro(ponteiroNodo) {}

    Tipo tipo;
    // A classification's position or a product's key, according to `tipo`. The root and the
    // provisional items have 0.
    uint32_t ponteiro;
    // Keeps a classification from being read twice, even when it turned out to have no products.
    bool produtosLidos = false;
    std::string codigo;  // of a classification, which its products repeat
};

// The codes and the name, two blanks apart. A code that the line or its classification already shows is not shown
// again: a classification whose ERP code is its own, a product listed under its own classification.
std::string TextoNodo(std::initializer_list<std::string> codigos, std::string_view daClassificacao,
                      std::string_view nome) {
    std::string texto;
    std::string_view anterior;
    for (const std::string& codigo : codigos) {
        // With codes 10 and 10 and the name Bolts the text is "10  Bolts". With A7 and 10 under
        // classification 10 it is "A7  Bolts".
        if (codigo.empty() || codigo == anterior || codigo == daClassificacao)
            continue;
        texto.append(codigo).append("  ");
        anterior = codigo;
    }
    return texto.append(nome);
}

bool TemFilhoProvisorio(const QTreeWidgetItem& item) {
    // Looking at the first child is enough: the provisional item is added only where there are no
    // children, and products go after it.
    return item.childCount() > 0 && static_cast<Nodo*>(item.child(0))->tipo == Nodo::Tipo::Provisorio;
}

// Leaves closed what would need a read.
void ExpandeLidos(QTreeWidgetItem& item) {
    item.setExpanded(true);
    for (int i = 0; i < item.childCount(); ++i)
        if (item.child(i)->childCount() > 0 && !TemFilhoProvisorio(*item.child(i)))
            ExpandeLidos(*item.child(i));
}

}  // namespace

CCFTreeProdutoServico::CCFTreeProdutoServico() {
    setHeaderHidden(true);
    setUniformRowHeights(true);
    // Runs for an opening by the user and for setExpanded alike, so keyPressEvent needs the flag
    // to open items without a read.
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        if (!m_abreSemLer)
            CarregaProdutos(*item);
    });
}

void CCFTreeProdutoServico::Exibir(bool exibir) {
    // Carrega leaves at least the root, so an empty tree means that nothing was read yet, and
    // later calls only show or hide.
    if (exibir && topLevelItemCount() == 0)
        Carrega();
    setVisible(exibir);
}

void CCFTreeProdutoServico::Exige(HRESULT hr, int32_t local) {
    if (Failed(hr))
        ErroFatal(hr, local, static_cast<int32_t>(GetConexoes()->GetUltimoErro()->GetCodigoServidor()));
}

void CCFTreeProdutoServico::Carrega() {
    const CCFCursorEspera espera;
    _REG_CF_FILTRO_PRODUTO_SERVICO_CLASSIFICACAOPS filtro{};
    filtro.cTipoProdutoServico = m_tipo;
    CCFArray<CCFDadosProdutoServicoClassificacao> classificacoes;
    Exige(GetConexoes()->BuscaClassificacaoProdutoServico(filtro, &classificacoes), kLocalClassificacoes);
    // Points into `classificacoes`, which must stay unchanged while the map is in use. The
    // classifications whose parent is 0 come under the root, whose own position is 0.
    std::unordered_map<uint32_t, std::vector<const CCFDadosProdutoServicoClassificacao*>> filhasPorPai;
    for (const auto& classificacao : classificacoes)
        filhasPorPai[classificacao.GetPonteiroPai()].push_back(&classificacao);

    auto* raiz = CriaParaQt<Nodo>(invisibleRootItem(), GetDescricaoTipoProdutoServico(m_tipo) + "s",
                                  Nodo::Tipo::Classificacao, 0);
    // Position 0 is no classification, so opening the root must not start a search for its
    // products.
    raiz->produtosLidos = true;
    // Works level by level: if 0 has children 1 and 2, and 1 has child 3, the order is 0, 1, 2, 3.
    // The list grows during the loop, so it is walked by index; an iterator could become invalid.
    std::vector<Nodo*> fila{raiz};
    for (size_t i = 0; i < fila.size(); ++i) {
        Nodo* const pai = fila[i];
        // Each list is used once, so damaged data can't make a loop.
        const auto filhas = std::exchange(filhasPorPai[pai->ponteiro], {});
        for (const auto* filha : filhas) {
            const std::string texto = TextoNodo({filha->GetCodigoClassificacaoTalvo(), filha->GetClassificacao()}, {},
                                                filha->GetNomeClassificacao());
            fila.push_back(CriaParaQt<Nodo>(pai, texto, Nodo::Tipo::Classificacao, filha->GetPonteiroClassificacao()));
            fila.back()->codigo = filha->GetClassificacao();
        }
        // A classification with children can be opened without help. Its own products come after
        // those children once it is read.
        if (filhas.empty() && pai != raiz)
            CriaParaQt<Nodo>(pai, "..", Nodo::Tipo::Provisorio, 0);
    }
    raiz->setExpanded(true);
    setCurrentItem(raiz);
}

void CCFTreeProdutoServico::CarregaProdutos(QTreeWidgetItem& classificacao) {
    auto& nodo = static_cast<Nodo&>(classificacao);
    // The exchange marks the item before the read, so a second call returns at once. Products and
    // provisional items leave at the first test, with their flag untouched.
    if (nodo.tipo != Nodo::Tipo::Classificacao || std::exchange(nodo.produtosLidos, true))
        return;
    const CCFCursorEspera espera;
    _REG_CF_FILTRO_PRODUTO_SERVICOPS filtro{};
    filtro.ulPonteiroClassificacao = nodo.ponteiro;
    filtro.ucTipoOrdenacao = OrdenacaoProduto::Classificacao;
    filtro.cTipoProdutoServico = m_tipo;
    CCFArray<uint32_t> chaves;
    Exige(GetConexoes()->BuscaPonteirosProdutoServico(filtro, &chaves), kLocalBuscaProdutos);
    const uint32_t hoje = CCFDataEx::Hoje().GetData();
    for (const uint32_t chave : chaves) {
        CCFDadosProdutoServico produto;
        Exige(GetConexoes()->LeBufferProdutoServico(chave, &produto, LeituraProduto::Cabecalho), kLocalLeProduto);
        const std::string texto =
            TextoNodo({produto.GetCodigoProdutoServicoTalvo(nullptr, hoje), produto.GetClassificacao()}, nodo.codigo,
                      produto.GetNomeProdutoServico());
        CriaParaQt<Nodo>(&nodo, texto, Nodo::Tipo::Produto, produto.GetPonteiroProdutoServicoChave());
    }
    // The provisional item goes last, so an opened item is not left without children while its
    // products arrive. takeChild gives up ownership, and the unique_ptr deletes the item.
    if (TemFilhoProvisorio(nodo))
        std::unique_ptr<QTreeWidgetItem>(nodo.takeChild(0)).reset();
}

bool CCFTreeProdutoServico::EhClassificacaoSelecionada() const {
    return currentItem() && static_cast<Nodo*>(currentItem())->tipo == Nodo::Tipo::Classificacao;
}

uint32_t CCFTreeProdutoServico::GetPonteiroSelecionado() const {
    // The root counts as a classification, so it brings the warning too when classifications are
    // not accepted.
    if (EhClassificacaoSelecionada() && !m_aceitaClassificacao) {
        ExibeMensagem(Msg::ClassificacaoNaoAceita, kCaixaAviso);
        return 0;
    }
    return currentItem() ? static_cast<Nodo*>(currentItem())->ponteiro : 0;
}

// Qt's own '*' would open everything, and so read every product. Here only the selected item's products are read;
// the classifications below it are opened as they are, and read when the user opens one of them again.
void CCFTreeProdutoServico::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() != Qt::Key_Asterisk || !currentItem()) {
        QTreeWidget::keyPressEvent(evento);
        return;
    }
    // Called directly, because with the flag set the expansion below reads nothing.
    CarregaProdutos(*currentItem());
    const bool abriaSemLer = std::exchange(m_abreSemLer, true);
    ExpandeLidos(*currentItem());
    // The items just opened still have `produtosLidos` false where they were not read, so a later
    // opening reads them.
    m_abreSemLer = abriaSemLer;
}
