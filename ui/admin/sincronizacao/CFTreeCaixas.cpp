#include "ui/admin/sincronizacao/CFTreeCaixas.h"

#include <map>

#include "base/text/Formata.h"
#include "base/text/Mensagens.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/records/empresa/CFDadosFilial.h"

namespace {

constexpr int32_t kLocalFalha = 384976;
constexpr int kPapelPosicao = Qt::UserRole;

}  // namespace

uint32_t CCFTreeCaixas::GetPosicao(const QTreeWidgetItem* item) {
    return item ? item->data(0, kPapelPosicao).toUInt() : 0;
}

HRESULT CCFTreeCaixas::OnInicializa() {
    CCFBufferDados& conexao = *GetConexoes();
    const auto confere = [&](HRESULT hr, std::source_location origem = std::source_location::current()) {
        if (Failed(hr))
            ErroFatal(hr, kLocalFalha, static_cast<int32_t>(conexao.GetUltimoErro()->GetCodigoServidor()),
                      "CFTreeCaixas", origem);
    };
    CCFArray<CCFDadosEmissorECF> emissores;
    confere(conexao.BuscaEmissorECF({}, &emissores, LeituraCadastro::Cabecalho));
    std::map<uint32_t, std::vector<const CCFDadosEmissorECF*>> porFilial;
    for (const CCFDadosEmissorECF& emissor : emissores)
        porFilial[emissor.GetPonteiroFilial()].push_back(&emissor);

    clear();
    QTreeWidgetItem* const raiz = InsertItem("Todos os Caixas");
    raiz->setData(0, kPapelPosicao, 0u);
    for (const auto& [posicaoFilial, caixas] : porFilial) {
        CCFDadosFilial filial;
        // A branch that can't be read ends the filling: the branches after it stay out and the root collapsed.
        if (const HRESULT hr = conexao.LeBufferFilial(posicaoFilial, &filial); Failed(hr))
            return hr;
        QTreeWidgetItem* const item =
            InsertItem(Formata("%s - %s", filial.GetCodigo(), filial.GetNomeFantasia()), raiz);
        item->setData(0, kPapelPosicao, posicaoFilial);
        for (const CCFDadosEmissorECF* emissor : caixas) {
            QTreeWidgetItem* const caixa = InsertItem(Formata("Caixa Nº - %d", emissor->GetNroCaixa()), item);
            caixa->setData(0, kPapelPosicao, emissor->GetPonteiroECF());
        }
    }
    raiz->setExpanded(true);
    return S_OK;
}
