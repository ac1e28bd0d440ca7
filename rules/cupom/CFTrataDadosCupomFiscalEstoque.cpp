/*
 * Expands a kit sold on a coupon into its component items and checks whether the stock balance
 * covers an item about to be sold. CalculaComposicao walks the kit's composition, has
 * GetItemFromComposicao price each entry, and hands the list over once the values are worked out.
 * ValidarSaldoEstoque works apart from them: it picks the stock settings, takes the product's
 * balance and deducts what the coupon already holds, directly or inside kits.
 */
#include "base/Codigos.h"
#include "base/EscopoChamada.h"
#include "base/money/Moeda.h"
#include "data/access/CFBufferDados.h"
#include "data/records/estoque/CFDadosSaldoEstoque.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/mestre/CFDadosMestreFilial.h"
#include "data/records/mestre/LeituraMestre.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "data/records/produto/CFDadosTabelaPrecoValor.h"
#include "data/records/produto/CFDadosUnidadeMedida.h"
#include "data/records/produto/LeituraProduto.h"
#include "rules/CodigosVenda.h"
#include "rules/MsgVenda.h"
#include "rules/calculo/CFCalculoItens.h"
#include "rules/cupom/CFTrataDadosCupomFiscal.h"

namespace {

// The places that a fatal report names.
constexpr int32_t kLocalBuscaSaldo = 386898;
constexpr int32_t kLocalProdutoDoCupom = 399299;
constexpr int32_t kLocalProdutoDaPergunta = 420492;
constexpr int32_t kLocalUnidadeDaPergunta = 420506;

struct ControleSaldo {
    bool avisar;
    bool bloquear;
};

ControleSaldo ControleDe(const auto& parametros) {
    return {parametros.GetCupomFiscalAvisarSaldoNegativo() != 0,
            parametros.GetCupomFiscalBloquearEstoqueInsuficiente() != 0};
}

// Cuts and does not round. 1.005 becomes 1 for a unit with 0 decimals and 1.00 for one with 1 or
// 2, and stays 1.005 for one with 3 or more.
CURRENCY TruncaQuantidade(CURRENCY quantidade, const CCFDadosUnidadeMedida& unidade) {
    if (unidade.GetCasasDecimais() == 0)
        return ArredondaCY(quantidade, 0, ModoArredondamento::Trunca);
    return unidade.GetCasasDecimais() <= 2 ? TruncaCentavos(quantidade) : quantidade;
}

}  // namespace

// The components reach the caller's list only after every step has passed, so a refusal leaves
// that list as it was. The kit itself may already have received a unit price by then.
bool CCFTrataDadosCupomFiscal::CalculaComposicao(const CCFDadosCupom* cupom, CCFDadosCupomItem* kit,
                                                 CCFArray<CCFDadosCupomItem>* componentes) {
    const CCFEscopoChamada chamada;
    CCFDadosProdutoServico produto;
    if (Failed(GetConexoes()->LeProdutoServico(kit->GetPonteiroProdutoServicoChave(), &produto,
                                               LeituraProduto::Cabecalho | LeituraProduto::Composicao)))
        return Recusa(Msg::ProdutoDoKitNaoEncontrado, CampoCupom::ProdutoServico);

    CCFArray<CCFDadosCupomItem> itens;
    CURRENCY soma = 0;
    for (const CCFDadosProdutoServicoComposicao& entrada : produto.GetRefListaComposicao()) {
        if (entrada.GetPonteiroFilial() != cupom->GetPonteiroFilial())
            continue;
        CCFDadosCupomItem componente;
        if (!GetItemFromComposicao(*cupom, *kit, entrada, &componente))
            return false;
        if (componente.GetQuantidade() >= kLimiteQuantidadeComponente)
            return Recusa(Msg::QuantidadeComponenteExcessiva, CampoCupom::ProdutoServico);
        // Adds up the price of one kit, so it multiplies by the entry's quantity and not by the
        // component's, which already counts the kits sold. Two units at 3.00 and one at 4.50 give
        // 10.50, whether one kit is sold or five.
        soma = TruncaCentavos(soma + MultiplicaCY(componente.GetVlrUnitario(), entrada.GetQuantidade()));
        itens.Adiciona(std::move(componente));
    }
    // A kit without a price of its own costs the sum of its components and so passes the next test
    // with equality.
    if (kit->GetVlrUnitario() == 0)
        kit->SetVlrUnitario(soma);
    // With components worth 10.50, a kit at 9.90 goes on and one at 11.00 is refused. Without any
    // entry for the branch the sum is 0, so a kit with a price above 0 is refused here too.
    if (soma < kit->GetVlrUnitario())
        return Recusa(Msg::KitMaisCaroQueComponentes, CampoCupom::ProdutoServico);

    CCFCalculoItens calculo;
    if (!calculo.CalculaValoresKit(kit, &itens))
        return Recusa(calculo.GetCodigoErro(), CampoCupom::ProdutoServico);
    componentes->AdicionaLista(itens);
    return true;
}

// The fields are set only after the three reads have succeeded, so a refusal leaves componente
// untouched.
bool CCFTrataDadosCupomFiscal::GetItemFromComposicao(const CCFDadosCupom& cupom, const CCFDadosCupomItem& kit,
                                                     const CCFDadosProdutoServicoComposicao& entrada,
                                                     CCFDadosCupomItem* componente) {
    const uint32_t chave = entrada.GetPonteiroProdutoServicoChave();
    CCFDadosProdutoServico produto;
    if (Failed(GetConexoes()->LeProdutoServico(chave, &produto, LeituraProduto::Cabecalho)))
        return Recusa(Msg::ProdutoDoKitNaoEncontrado, CampoCupom::ProdutoServico);
    CCFDadosUnidadeMedida unidade;
    if (Failed(GetConexoes()->LeUnidadeMedida(produto.GetPonteiroUnidadeMedida(), &unidade)))
        return Recusa(Msg::UnidadeDoItemNaoEncontrada, CampoCupom::ProdutoServico);
    CCFDadosTabelaPrecoValor preco;
    if (Failed(GetConexoes()->GetPrecoUnitarioVenda(cupom.GetPonteiroFilial(), chave,
                                                    cupom.GetPonteiroTabelaPrecoProduto(), &preco)))
        return Recusa(Msg::PrecoVendaNaoEncontrado, CampoCupom::VlrUnitario);

    componente->SetQuantidade(TruncaQuantidade(MultiplicaCY(kit.GetQuantidade(), entrada.GetQuantidade()), unidade));
    componente->SetVlrUnitario(preco.GetVlrUnitarioAplicado());
    componente->SetVlrUnitarioIPI(preco.GetVlrUnitarioIPI());
    componente->SetPonteiroProdutoServicoChave(chave);
    componente->SetPonteiroKit(kit.GetPonteiroProdutoServicoChave());
    componente->SetTipoProdutoServico(produto.GetTipoProdutoServico());
    return true;
}

// The item must not be in the coupon's list yet: the loop below deducts the listed quantities, and
// the item's own is then compared with what is left.
bool CCFTrataDadosCupomFiscal::ValidarSaldoEstoque(const CCFDadosCupom* cupom, const CCFDadosCupomItem* item) {
    if (item->GetTipoProdutoServico() != TipoProdutoServico::Produto)
        return true;
    const CCFEscopoChamada chamada;
    const uint32_t filial = cupom->GetPonteiroFilial();
    CCFDadosMestre mestre;
    CCFDadosMestreFilial daFilial;
    if (Failed(GetConexoes()->LeMestre(&mestre)) ||
        Failed(GetConexoes()->LeMestreFilial(filial, &daFilial, LeituraMestreFilial::Basica)))
        return Recusa(Msg::ParametrosVendaIlegiveis);
    // The branch's settings replace the general ones as a pair, and only when the branch is marked
    // as having its own.
    const ControleSaldo controle =
        daFilial.GetCupomFiscalParametrosDiferenciados() ? ControleDe(daFilial) : ControleDe(mestre);
    if (!controle.avisar && !controle.bloquear)
        return true;

    const uint32_t produto = item->GetPonteiroProdutoServicoChave();
    const auto pergunta = [&](CURRENCY saldo) {
        return QuestionarSaldoInsuficiente(produto, saldo, CampoCupom::Quantidade, kLocalProdutoDaPergunta,
                                           kLocalUnidadeDaPergunta);
    };
    _REG_CF_FILTRO_SALDO_ESTOQUEPS filtro{};
    filtro.ulPonteiroFilial = filial;
    filtro.ulPonteiroProdutoServicoChave = produto;
    CCFArray<CCFDadosSaldoEstoque> saldos;
    Exige(GetConexoes()->BuscaSaldoEstoque(filtro, &saldos), kLocalBuscaSaldo);
    if (saldos.IsEmpty())
        return pergunta(0);

    // With 10 available, 2 pre-deducted and 1 deducted, 7 are free. If the coupon already has 3
    // units and 2 kits with 1 unit each, 2 remain: an item of 2 passes, an item of 3 does not.
    CURRENCY livre =
        saldos[0].GetQuantidadeDisponivel() - saldos[0].GetQuantidadePreBaixada() - saldos[0].GetQuantidadeBaixada();
    for (const CCFDadosCupomItem& vendido : cupom->GetRefListaItem()) {
        if (EstaCancelado(vendido))
            continue;
        // A sold kit uses up the product under another key, so its quantity is multiplied by what
        // one kit holds. A result of 0 leaves nothing to deduct.
        const uint32_t chave = vendido.GetPonteiroProdutoServicoChave();
        if (chave == produto)
            livre -= vendido.GetQuantidade();
        else if (const CURRENCY noKit = GetQuantidadeNoKit(chave, produto, filial, kLocalProdutoDoCupom))
            livre -= MultiplicaCY(vendido.GetQuantidade(), noKit);
    }
    if (livre >= item->GetQuantidade())
        return true;
    // Blocking wins over warning when both are set.
    return controle.bloquear ? Recusa(Msg::VendaSemSaldoBloqueada) : pergunta(livre);
}
