// Block H: the inventory at the end of the period.

#include <map>
#include <tuple>

#include "base/money/Moeda.h"
#include "base/text/Mensagens.h"
#include "data/access/CFBufferDados.h"
#include "data/records/estoque/CFDadosInventario.h"
#include "fiscal/books/sped/Acumuladores.h"
#include "fiscal/books/sped/Escrituracao.h"
#include "fiscal/paf/Leituras.h"
#include "fiscal/paf/MsgPAF.h"

namespace Leiaute {
namespace {

// clang-format off
constexpr auto kH005 = Delimitado("H005", {{"DT_INV", DataDMA}, {"VL_INV", ValorVirgula}, {"MOT_INV", Numero, 2}});
constexpr auto kH010 = Delimitado("H010", {
    {"COD_ITEM", TextoLivre}, {"UNID", TextoAparado, 6}, {"QTD", ValorVirgula, 0, Decimais{3}},
    {"VL_UNIT", ValorVirgula, 0, Decimais{6}}, {"VL_ITEM", ValorVirgula}, {"IND_PROP", NumeroLivre, 1},
    {"COD_PART", TextoAparado, 60}, {"TXT_COMPL", TextoAparado, 255, Opcional}, {"COD_CTA", NumeroLivre},
    {"VL_ITEM_IR", ValorVirgula},
});
// clang-format on

}  // namespace
}  // namespace Leiaute

namespace Sped {
namespace {

constexpr int kMotivoFinalDoPeriodo = 1;
constexpr uint8_t kProprioEmSeuPoder = 0;

// One line per item, owner and participant: the variants of a product share its code unless grid codes are in use.
struct LinhaInventario {
    const ItemLivro* item = nullptr;
    uint32_t chave = 0;  // of its first balance, by which the line cites its item
    uint8_t propriedade = 0;
    uint32_t fornecedor = 0;  // the ERP's key of the participant, 0 for none
    CURRENCY quantidade = 0;
    CURRENCY valor = 0;
    CURRENCY unitario = 0;  // the variants' own, or their average when they differ
};

// The balances of the variants add up to their line before its sign is looked at, so that a variant's shortfall is
// taken off the others' stock instead of being left out of it.
class Inventario {
public:
    bool Acumula(Escrituracao& livro, const _REG_CF_INVENTARIOPS& saldo);
    const std::vector<LinhaInventario>& GetLinhas() const { return m_linhas; }

private:
    std::vector<LinhaInventario> m_linhas;  // in the order of the first balance of each
    std::map<std::tuple<std::string_view, uint8_t, uint32_t>, size_t> m_indices;
};

bool Inventario::Acumula(Escrituracao& livro, const _REG_CF_INVENTARIOPS& saldo) {
    const CURRENCY quantidade = saldo.vQuantidade + saldo.vQuantidadePreBaixada;
    // Cited only once its line is written.
    const ItemLivro* item = livro.cadastros.GetProdutoServico(saldo.ulPonteiroProdutoServico, Uso::Consulta);
    if (item == nullptr)
        return false;
    const uint32_t fornecedor =
        saldo.ucIndicadorPropriedade != kProprioEmSeuPoder ? saldo.ulPonteiroTalvoFornecedor : 0;
    const CURRENCY unitario = item->produto.GetValorUnitario();
    const CURRENCY valor = TruncaCentavos(MultiplicaCY(quantidade, unitario));
    const auto [indice, nova] =
        m_indices.try_emplace({item->codigo, saldo.ucIndicadorPropriedade, fornecedor}, m_linhas.size());
    if (nova) {
        m_linhas.push_back({item, saldo.ulPonteiroProdutoServico, saldo.ucIndicadorPropriedade, fornecedor, quantidade,
                            valor, unitario});
        return true;
    }
    LinhaInventario* mesma = &m_linhas[indice->second];
    mesma->quantidade += quantidade;
    mesma->valor += valor;
    if (mesma->unitario != unitario && mesma->quantidade != 0)
        mesma->unitario = DivideCY(mesma->valor, mesma->quantidade);
    return true;
}

// Cites the item and the participant, which block 0 then lists.
bool CarregarCamposH010(Escrituracao& livro, const LinhaInventario& linha, CCFLinhas& linhas) {
    if (livro.cadastros.GetProdutoServico(linha.chave, Uso::Citacao) == nullptr)
        return false;
    std::string participante;
    if (linha.fornecedor != 0) {
        const CCFDadosCliente* terceiro = livro.cadastros.GetFornecedor(linha.fornecedor);
        if (terceiro == nullptr)
            return false;
        participante = terceiro->GetCodigo();
    }
    linhas.Adiciona<Leiaute::kH010>(
        CamposItem(*linha.item, linha.quantidade, linha.valor), "VL_UNIT"_c = linha.unitario,
        "IND_PROP"_c = linha.propriedade, "COD_PART"_c = participante,
        "COD_CTA"_c = livro.InfoFiscal(linha.item->produto).GetPonteiroTalvoContaContabilSPED(),
        "VL_ITEM_IR"_c = linha.valor);
    return true;
}

}  // namespace

bool CarregarBlocoH(Escrituracao& livro, CCFLinhas& linhas) {
    const uint32_t data = livro.parametros.ulDataFinal;
    CCFArray<CCFDadosInventario> saldos;
    if (!FoiAtendida(livro.dados,
                     livro.dados.BuscaSaldoEstoquePeriodo(livro.parametros.ulPonteiroFilial, data, &saldos)))
        return false;
    Inventario inventario;
    for (const CCFDadosInventario& saldo : saldos) {
        if (!inventario.Acumula(livro, saldo.GetDados()))
            return false;
    }
    CURRENCY total = 0;
    for (const LinhaInventario& linha : inventario.GetLinhas()) {
        // The layout has no sign, so a shortfall would be declared as goods in stock. It is left out, and whoever
        // signs the file is told which item is missing from the inventory.
        if (linha.quantidade < 0) {
            livro.avisos.push_back(PreencheMensagem(LeTextoMensagem(Msg::SaldoNegativoForaDoInventario),
                                                    linha.item->codigo, FormataValorDecimais(linha.quantidade, 3)));
            continue;
        }
        if (!CarregarCamposH010(livro, linha, linhas))
            return false;
        total += linha.valor;
    }
    linhas.AdicionaNoInicio<Leiaute::kH005>("DT_INV"_c = data, "VL_INV"_c = total, "MOT_INV"_c = kMotivoFinalDoPeriodo);
    return true;
}

}  // namespace Sped
