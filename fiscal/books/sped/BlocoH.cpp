// Block H: the inventory at the end of the period.

#include "base/Moeda.h"
#include "data/access/CFBufferDados.h"
#include "data/records/estoque/CFDadosInventario.h"
#include "fiscal/books/sped/Acumuladores.h"
#include "fiscal/books/sped/Escrituracao.h"
#include "fiscal/paf/Leituras.h"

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

bool CarregarCamposH010(Escrituracao& livro, const _REG_CF_INVENTARIOPS& saldo, CURRENCY& total, CCFLinhas& linhas) {
    const CURRENCY quantidade = saldo.vQuantidade + saldo.vQuantidadePreBaixada;
    // The layout has no sign, so a shortfall would be declared as goods in stock.
    if (quantidade < 0)
        return true;
    const ItemLivro* item = livro.cadastros.GetProdutoServico(saldo.ulPonteiroProdutoServico, Uso::Citacao);
    if (item == nullptr)
        return false;
    std::string participante;
    if (saldo.ucIndicadorPropriedade != kProprioEmSeuPoder && saldo.ulPonteiroTalvoFornecedor != 0) {
        const CCFDadosCliente* terceiro = livro.cadastros.GetFornecedor(saldo.ulPonteiroTalvoFornecedor);
        if (terceiro == nullptr)
            return false;
        participante = terceiro->GetCodigo();
    }
    const CURRENCY unitario = item->produto.GetValorUnitario();
    const CURRENCY valor = TruncaCentavos(MultiplicaCY(quantidade, unitario));
    linhas.Adiciona<Leiaute::kH010>(CamposItem(*item, quantidade, valor), "VL_UNIT"_c = unitario,
                                    "IND_PROP"_c = saldo.ucIndicadorPropriedade, "COD_PART"_c = participante,
                                    "COD_CTA"_c = livro.InfoFiscal(item->produto).GetPonteiroTalvoContaContabilSPED(),
                                    "VL_ITEM_IR"_c = valor);
    total += valor;
    return true;
}

}  // namespace

bool CarregarBlocoH(Escrituracao& livro, CCFLinhas& linhas) {
    const uint32_t data = livro.parametros.ulDataFinal;
    CCFArray<CCFDadosInventario> saldos;
    if (!FoiAtendida(livro.dados,
                     livro.dados.BuscaSaldoEstoquePeriodo(livro.parametros.ulPonteiroFilial, data, &saldos)))
        return false;
    CURRENCY total = 0;
    for (const CCFDadosInventario& saldo : saldos) {
        if (!CarregarCamposH010(livro, saldo.GetDados(), total, linhas))
            return false;
    }
    linhas.AdicionaNoInicio<Leiaute::kH005>("DT_INV"_c = data, "VL_INV"_c = total, "MOT_INV"_c = kMotivoFinalDoPeriodo);
    return true;
}

}  // namespace Sped
