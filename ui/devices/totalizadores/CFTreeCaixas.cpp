/*
 * Fills a tree of three levels: one root, the branches and the registers of each branch. All
 * registers come from a single read and are grouped by branch before the items are made, so a
 * branch without a register does not appear. NovoItem stores a number in each item, and GetDado
 * gives it back to whoever handles the selection.
 */
#include "ui/devices/totalizadores/CFTreeCaixas.h"

#include <map>
#include <vector>

#include "base/Formata.h"
#include "base/Mensagens.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "ui/framework/dialogo/Layout.h"
#include "ui/framework/dialogo/TextoQt.h"

namespace {

constexpr int kPapelDado = Qt::UserRole;
constexpr int32_t kLocalListaECF = 384976;
constexpr uint8_t kLeituraCompleta = 1;

QTreeWidgetItem* NovoItem(std::string_view texto, uint32_t dado) {
    auto* item = CriaParaQt<QTreeWidgetItem>(QStringList{ParaQt(texto)});
    item->setData(0, kPapelDado, dado);
    return item;
}

}  // namespace

CCFTreeCaixas::CCFTreeCaixas() {
    setHeaderHidden(true);
}

CCFTreeCaixas::~CCFTreeCaixas() {
    Finaliza();
}

// An item that carries no number gives 0, the same answer as the root.
uint32_t CCFTreeCaixas::GetDado(const QTreeWidgetItem& item) {
    return item.data(0, kPapelDado).toUInt();
}

HRESULT CCFTreeCaixas::OnInicializa() {
    if (const HRESULT hr = CCFBaseParaRotinas::OnInicializa(); Failed(hr))
        return hr;
    CCFBufferDados& conexao = *GetConexoes();
    CCFArray<CCFDadosEmissorECF> emissores;
    if (const HRESULT hr = conexao.BuscaEmissorECF({}, &emissores, kLeituraCompleta); Failed(hr))
        ErroFatal(hr, kLocalListaECF, conexao.GetUltimoErro()->GetCodigoServidor(), "CFTreeCaixas",
                  std::source_location::current());
    // The map holds pointers into emissores, which must stay unchanged until the items are built.
    // Branches come out by rising position, and registers keep the order in which they were read.
    std::map<uint32_t, std::vector<const CCFDadosEmissorECF*>> porFilial;
    for (const CCFDadosEmissorECF& emissor : emissores)
        porFilial[emissor.GetPonteiroFilial()].push_back(&emissor);

    clear();
    QTreeWidgetItem* raiz = NovoItem("Todos os Caixas", 0);
    addTopLevelItem(raiz);
    for (const auto& [posicao, lista] : porFilial) {
        CCFDadosFilial filial;
        // Returning here leaves the root and the branches added so far in the tree, with the root
        // not yet expanded.
        if (const HRESULT hr = conexao.LeBufferFilial(posicao, &filial); Failed(hr))
            return hr;
        QTreeWidgetItem* item = NovoItem(Formata("%s - %s", filial.GetCodigo(), filial.GetNomeFantasia()), posicao);
        raiz->addChild(item);
        for (const CCFDadosEmissorECF* emissor : lista)
            item->addChild(NovoItem(Formata("Caixa Nº - %d", emissor->GetNroCaixa()), emissor->GetPonteiroECF()));
    }
    raiz->setExpanded(true);
    return S_OK;
}
