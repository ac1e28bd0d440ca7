// Inserting, changing, cancelling and removing items.

#include "base/Codigos.h"
#include "base/dates/CFDataEx.h"
#include "data/access/CFBufferDados.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "data/records/produto/CFDadosTabelaPrecoValor.h"
#include "data/records/produto/CFDadosUnidadeMedida.h"
#include "rules/CFRotinasAuxiliares.h"
#include "rules/CodigosVenda.h"
#include "rules/calculo/Aritmetica.h"
#include "rules/calculo/CFCalculoItens.h"
#include "rules/pvdav/CFTrataDadosPVDAV.h"
#include "rules/pvdav/LocalErroPVDAV.h"
#include "rules/pvdav/MsgPVDAV.h"

namespace {

// For an item or a kit component.
template <class Linha>
void AplicaTributacao(Linha& linha, const CCFDadosProdutoServico& produto, const CCFDadosFilial& filial) {
    if (produto.GetTipoProdutoServico() == TipoProdutoServico::Produto) {
        CCFDadosProdutoServicoICMS icms;
        CCFRotinasAuxiliares::GetAliquotaICMS(filial.GetPonteiroFilial(), filial.GetEstado(), &produto, &icms);
        linha.SetSituacaoTributaria(icms.GetSituacaoTributaria());
        linha.SetAliquota(icms.GetAliquotaICMS());
    } else if (produto.GetTipoProdutoServico() == TipoProdutoServico::Servico) {
        CCFDadosProdutoServicoISS iss;
        CCFRotinasAuxiliares::GetAliquotaISS(filial.GetPonteiroTalvoMunicipio(), &produto, &iss);
        linha.SetSituacaoTributaria(SituacaoTributaria::Servico);
        linha.SetAliquota(iss.GetAliquotaISS());
    }
}

// In the document's table of products, for a service too. Zeros when it cannot be read.
CCFDadosTabelaPrecoValor LePreco(CCFAcesso& conexao, const CCFDadosPVDAV& pv, uint32_t produto) {
    CCFDadosTabelaPrecoValor preco;
    if (Failed(
            conexao.GetPrecoUnitarioVenda(pv.GetPonteiroFilial(), produto, pv.GetPonteiroTabelaPrecoProduto(), &preco)))
        preco.Limpar();
    return preco;
}

CURRENCY DescontoUnitario(const CCFDadosPVDAVItem& item) {
    const CURRENCY digitado = ArredondaCentavos(item.GetDescontoUnitarioDigitado());
    if (item.GetTipoDescontoDigitado() != TipoDesconto::Percentual)
        return digitado;
    return PercentualDe(digitado, TruncaCentavos(item.GetVlrUnitario()));
}

void DescartaCondicaoPagto(CCFDadosPVDAV& pv) {
    _REG_CF_PVDAVPS& reg = pv.GetDados();
    reg.vVlrTotalAPagar += reg.vVlrDescontoCondicaoPgto - reg.vVlrAcrescimosCondicaoPagto;
    reg.vVlrDescontoCondicaoPgto = 0;
    reg.vVlrAcrescimosCondicaoPagto = 0;
    reg.ulPonteiroFormaPagto = 0;
    reg.ulPonteiroCondicaoPagto = 0;
    pv.RemoveTodosParcela();
}

enum Sinal { kInclui = 1, kRetira = -1 };

void AtualizaTotais(CCFDadosPVDAV& pv, const CCFDadosPVDAVItem& item, Sinal sinal) {
    _REG_CF_PVDAVPS& reg = pv.GetDados();
    reg.vVlrTotalDescontoItens += sinal * item.GetVlrTotalDesconto();
    reg.vVlrTotalItens += sinal * item.GetVlrTotalItem();
    reg.vQtdTotalItens += sinal * item.GetQuantidade();
    reg.vVlrTotalAPagar += sinal * item.GetVlrFinalItem();
    DescartaCondicaoPagto(pv);
}

}  // namespace

bool CCFTrataDadosPVDAV::EstaAtivo(const CCFDadosPVDAVItem& item) {
    return !(item.GetSituacaoItem() & (SituacaoItemPVDAV::Cancelado | SituacaoItemPVDAV::CancelamentoGravado));
}

const CCFDadosProdutoServico& CCFTrataDadosPVDAV::VeProduto(uint32_t chave, int32_t local) {
    const CCFDadosProdutoServico* produto = nullptr;
    Exige(GetConexoes()->VeBufferProdutoServico(chave, &produto), local);
    return *produto;
}

bool CCFTrataDadosPVDAV::ValidarDadosItem(CCFDadosPVDAVItem* item) {
    LimpaErro();
    const bool ehProduto = item->GetTipoProdutoServico() == TipoProdutoServico::Produto;
    if (!ehProduto && item->GetTipoProdutoServico() != TipoProdutoServico::Servico)
        return Recusa(Msg::TipoItemInvalido, CampoPVDAV::TipoItem);
    if (item->GetPonteiroProdutoServicoChave() == 0)
        return Recusa(Msg::ItemSemProdutoServico, CampoPVDAV::ProdutoServico);
    if (item->GetQuantidade() <= 0)
        return Recusa(Msg::QuantidadeItemInvalida, CampoPVDAV::Quantidade);

    const CCFDadosProdutoServico* produto = nullptr;
    if (Failed(GetConexoes()->VeBufferProdutoServico(item->GetPonteiroProdutoServicoChave(), &produto)))
        return Recusa(ehProduto ? Msg::ProdutoDaVendaNaoEncontrado : Msg::ServicoDaVendaNaoEncontrado,
                      CampoPVDAV::ProdutoServico);
    CCFDadosUnidadeMedida unidade;
    if (Failed(GetConexoes()->LeBufferUnidadeMedida(produto->GetPonteiroUnidadeMedida(), &unidade)))
        return Recusa(Msg::UnidadeDoItemNaoEncontrada, CampoPVDAV::ProdutoServico);
    if (!ValidarQuantidadeDecimais(item->GetQuantidade(), unidade))
        return false;

    if (item->GetVlrUnitario() <= 0)
        return RecusaItemSemPreco(item->GetTipoProdutoServico());
    if (item->GetDescontoUnitarioDigitado() < 0)
        return Recusa(Msg::DescontoNegativo, CampoPVDAV::Desconto);
    if (item->GetTipoDescontoDigitado() != TipoDesconto::Valor &&
        item->GetTipoDescontoDigitado() != TipoDesconto::Percentual)
        return Recusa(Msg::TipoDescontoInvalido, CampoPVDAV::TipoDesconto);
    if (item->GetDescontoUnitarioDigitado() > 0)
        item->SetVlrDescontoUnitario(DescontoUnitario(*item));

    CCFCalculoItens calculo;
    if (!calculo.CalculaValoresTotais(item))
        return Recusa(calculo.GetCodigoErro(), CampoPVDAV::ProdutoServico);
    return item->GetVlrFinalItem() > 0 || Recusa(Msg::DescontoExcedeItem, CampoPVDAV::Desconto);
}

// Where no table could ever give a price, the operator is asked about that instead.
bool CCFTrataDadosPVDAV::RecusaItemSemPreco(uint8_t tipoItem) {
    CCFDadosMestre mestre;
    if (Failed(GetConexoes()->LeMestre(&mestre)))
        mestre.Limpar();
    const uint32_t tabela = tipoItem == TipoProdutoServico::Produto ? mestre.GetPonteiroTabPrecoProduto()
                                                                    : mestre.GetPonteiroTabPrecoServico();
    if (mestre.GetPermiteTrocaTabPreco() || tabela != 0)
        return Recusa(Msg::VlrUnitarioInvalido, CampoPVDAV::ValorUnitario);
    return Questiona(Msg::SemTabelaPrecoPadrao, CampoPVDAV::ValorUnitario);
}

bool CCFTrataDadosPVDAV::InsereItemComposicaoPVDAV(const CCFDadosPVDAV* pv, CCFDadosPVDAVItem* item,
                                                   const CCFDadosProdutoServico* produto, CCFCurrencyEx& total,
                                                   const CCFDadosFilial* filial) {
    // An item that comes again after a question already has them.
    item->RemoveTodosComposicao();
    for (const CCFDadosProdutoServicoComposicao& linha : produto->GetRefListaComposicao()) {
        if (linha.GetPonteiroFilial() != filial->GetPonteiroFilial())
            continue;
        if (MultiplicaCY(linha.GetQuantidade(), item->GetQuantidade()) >= kLimiteQuantidadeComponente)
            return Recusa(Msg::QuantidadeComponenteExcessiva, CampoPVDAV::ProdutoServico);

        const uint32_t chave = linha.GetPonteiroProdutoServicoChave();
        const CCFDadosProdutoServico cadastro = VeProduto(chave, LocalErroPVDAV::Componente);
        const CCFDadosTabelaPrecoValor preco = LePreco(*GetConexoes(), *pv, chave);
        CCFDadosPVDAVItemComposicao componente;
        componente.SetPonteiroProdutoServicoChave(chave);
        componente.SetQuantidade(linha.GetQuantidade());
        componente.SetTipoProdutoServico(cadastro.GetTipoProdutoServico());
        componente.SetVlrUnitario(preco.GetVlrUnitarioAplicado());
        componente.SetVlrUnitarioIPI(preco.GetVlrUnitarioIPI());
        AplicaTributacao(componente, cadastro, *filial);
        total += TruncaCentavos(MultiplicaCY(componente.GetVlrUnitario(), componente.GetQuantidade()));
        item->AdicionaComposicao(componente);
    }

    total.SetValor(TruncaCentavos(total.GetValor()));
    if (item->GetVlrUnitario() == 0)
        item->SetVlrUnitario(total.GetValor());
    return item->GetVlrUnitario() <= total.GetValor() ||
           Recusa(Msg::KitMaisCaroQueComponentes, CampoPVDAV::ProdutoServico);
}

bool CCFTrataDadosPVDAV::CompletaKit(const CCFDadosPVDAV& pv, CCFDadosPVDAVItem& item,
                                     const CCFDadosProdutoServico& produto, const CCFDadosFilial& filial) {
    CCFCurrencyEx total(0, 2, ModoArredondamento::Trunca);
    if (!InsereItemComposicaoPVDAV(&pv, &item, &produto, total, &filial) || !ValidarDadosItem(&item))
        return false;
    const CURRENCY precoPedido = item.GetVlrUnitario();
    CCFCalculoItens calculo;
    if (!calculo.CalculaValoresKit(&item))
        return Recusa(calculo.GetCodigoErro(), CampoPVDAV::ProdutoServico);
    // The spread can move the price by some cents. A percentage follows it now, or it would on storing, when the
    // instalments have been fixed.
    return item.GetVlrUnitario() == precoPedido || ValidarDadosItem(&item);
}

bool CCFTrataDadosPVDAV::CompletaItem(const CCFDadosPVDAV& pv, CCFDadosPVDAVItem& item, bool buscarIPI, bool alteracao,
                                      bool& ehKit) {
    using namespace LocalErroPVDAV;
    const uint32_t chave = item.GetPonteiroProdutoServicoChave();
    const CCFDadosProdutoServico produto = VeProduto(chave, alteracao ? ProdutoAlterado : ProdutoInserido);
    CCFDadosFilial filial;
    Exige(GetConexoes()->LeFilial(pv.GetPonteiroFilial(), &filial), alteracao ? FilialAlteracao : FilialInsercao);

    ehKit = produto.GetEhKitProduto();
    if (ehKit)
        return CompletaKit(pv, item, produto, filial);
    AplicaTributacao(item, produto, filial);
    if (buscarIPI)
        item.SetVlrUnitarioIPI(LePreco(*GetConexoes(), pv, chave).GetVlrUnitarioIPI());
    return ValidarDadosItem(&item);
}

bool CCFTrataDadosPVDAV::InsereItemPVDAV(CCFDadosPVDAV* pv, CCFDadosPVDAVItem* item, bool validarEstoque,
                                         bool buscarIPI) {
    LimpaErro();
    bool ehKit = false;
    if (!CompletaItem(*pv, *item, buscarIPI, /*alteracao=*/false, ehKit))
        return false;
    if (validarEstoque && !ValidaEstoqueItem(*pv, *item, ehKit, /*confirmado=*/false))
        return false;

    // The first item creates the document; it does not change it.
    if (pv->GetChaveCompostaPVDAV() != 0 || pv->GetQuantidadeItem() != 0)
        InsereLogAlteracao(pv, item, TipoAlteracaoPVDAV::Inclusao);
    AtualizaTotais(*pv, *item, kInclui);
    pv->AdicionaItem(*item);
    return true;
}

bool CCFTrataDadosPVDAV::AlteraItemPVDAV(CCFDadosPVDAV* pv, const CCFDadosPVDAVItem* atual, CCFDadosPVDAVItem* novo) {
    LimpaErro();
    if (atual->GetSituacaoItem() & ~SituacaoItemPVDAV::Gravado)
        return false;
    bool ehKit = false;
    if (!CompletaItem(*pv, *novo, /*buscarIPI=*/true, /*alteracao=*/true, ehKit) ||
        !ValidaEstoqueItem(*pv, *novo, ehKit, /*confirmado=*/false, atual))
        return false;

    InsereLogAlteracao(pv, atual, TipoAlteracaoPVDAV::Cancelamento);
    AtualizaTotais(*pv, *atual, kRetira);
    AtualizaTotais(*pv, *novo, kInclui);
    return true;
}

bool CCFTrataDadosPVDAV::CancelaItemPVDAV(CCFDadosPVDAV* pv, CCFDadosPVDAVItem* item) {
    if (EstaAtivo(*item)) {
        InsereLogAlteracao(pv, item, TipoAlteracaoPVDAV::Cancelamento);
        item->SetSituacaoItem(item->GetSituacaoItem() | SituacaoItemPVDAV::Cancelado);
        AtualizaTotais(*pv, *item, kRetira);
    }
    return true;
}

bool CCFTrataDadosPVDAV::RemoveItemPVDAV(CCFDadosPVDAV* pv, const CCFDadosPVDAVItem* item) {
    InsereLogAlteracao(pv, item, TipoAlteracaoPVDAV::Exclusao);
    if (EstaAtivo(*item))
        AtualizaTotais(*pv, *item, kRetira);
    return true;
}

void CCFTrataDadosPVDAV::InsereLogAlteracao(CCFDadosPVDAV* pv, const CCFDadosPVDAVItem* item, uint8_t tipo) {
    if (pv->GetTipoPVDAV() != TipoPVDAV::DAV && pv->GetTipoPVDAV() != TipoPVDAV::DAVOS)
        return;
    const CCFDataEx agora = CCFDataEx::Agora();
    CCFDadosPVDAVLog log;
    log.GetDados() = {
        .vQuantidade = item->GetQuantidade(),
        .vVlrUnitario = item->GetVlrUnitario(),
        .vVlrDescontoUnitario = item->GetVlrDescontoUnitario(),
        .vVlrFinalItem = item->GetVlrFinalItem(),
        .vAliquota = item->GetAliquota(),
        .ulPonteiroProdutoServicoChave = item->GetPonteiroProdutoServicoChave(),
        .ulPonteiroUsuario = GetUsuario(),
        .ulDataAlteracao = agora.GetData(),
        .ulHoraAlteracao = agora.GetHora(),
        .cSituacaoItem = item->GetSituacaoItem(),
        .cTipoProdutoServico = item->GetTipoProdutoServico(),
        .cSituacaoTributaria = item->GetSituacaoTributaria(),
        .cTipoAlteracao = tipo,
    };
    pv->AdicionaLog(log);
}
