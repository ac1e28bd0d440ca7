#include "tests/fiscal/books/SmallShop.h"

#include "base/money/Moeda.h"
#include "data/records/cadastro/TipoAliquota.h"

void SmallShop::SetUp() {
    const uint32_t credit = shop_.PaymentForm(demo::kCreditCard), debit = shop_.PaymentForm(demo::kDebitCard),
                   cash = shop_.PaymentForm(demo::kCash);
    Store(Coupon(601,
                 {{cheese_, 1_cy, 10_cy, 12_cy, SituacaoTributaria::Tributado},
                  {coffee_, 2_cy, 2.5_cy, 12_cy, SituacaoTributaria::Tributado},
                  {eggs_, 1_cy, 3_cy, 0, SituacaoTributaria::Isento, "040"},
                  {delivery_, 1_cy, 8_cy, 5_cy, SituacaoTributaria::Servico, "090"}},
                 credit));
    CCFDadosCupom cancelled = Coupon(602, {{detergent_, 1_cy, 2.79_cy, 18_cy, SituacaoTributaria::Tributado}}, cash);
    cancelled.GetDados().cSituacao = SituacaoCupom::Cancelado;
    Store(cancelled);
    Store(Coupon(603,
                 {{rice_, 1_cy, 24.9_cy, 7_cy, SituacaoTributaria::Tributado},
                  {detergent_, 1_cy, 2.79_cy, 18_cy, SituacaoTributaria::Tributado, "000", true}},
                 debit));
    CCFDadosCupom note = Coupon(701, {{coffee_, 1_cy, 18.5_cy, 12_cy, SituacaoTributaria::Tributado}}, cash);
    note.GetDados().cTipoOrigem = OrigemVenda::TelaRVM;
    Store(note);

    using Totaliser = CCFDadosMapaResumoTotalizador;
    auto summary = Make<CCFDadosMapaResumo>({.vVendaBruta = 56.48_cy,
                                             .vVendaLiquida = 50.9_cy,
                                             .vTotalizadorGeral = 10056.48_cy,
                                             .vTotalizadorIsencaoICMS = 3_cy,
                                             .vTotalizadorCancelamentoICMS = 5.58_cy,
                                             .ulPonteiroECF = till_.printer,
                                             .ulPonteiroFilial = till_.branch,
                                             .ulDataMovimentacao = kDay,
                                             .ulDataEmissao = kDay,
                                             .ulHoraEmissao = 200000,
                                             .ulCRO = 1,
                                             .ulCRZ = 7,
                                             .ulCOOReducaoZ = 616,
                                             .ulCOOInicial = 601,
                                             .ulCOOFinal = 615,
                                             .cOrigem = OrigemMapaResumo::ReducaoZ});
    summary.AdicionaTotalizadorICMS(Make<Totaliser>({15_cy, 12_cy, 1, TipoTotalizador::AliquotaICMS}));
    summary.AdicionaTotalizadorICMS(Make<Totaliser>({24.9_cy, 7_cy, 2, TipoTotalizador::AliquotaICMS}));
    summary.AdicionaTotalizadorISSQN(Make<Totaliser>({8_cy, 5_cy, 3, TipoTotalizador::AliquotaISSQN}));
    ASSERT_EQ(day_.Begin(shop_.Server(), summary), S_OK);
}

CCFDadosCupom SmallShop::Coupon(uint32_t coo, const std::vector<Sold>& sold, uint32_t paidWith) {
    Till till = till_;
    till.products.assign(sold.size(), cheese_);
    CCFDadosCupom coupon = CashCoupon(till, coo);
    CURRENCY total = 0;
    for (size_t i = 0; i < sold.size(); ++i) {
        CCFDadosCupomItem& data = coupon.GetPtrListaItem()->GetAt(i);
        _REG_CF_CUPOM_ITEMPS& item = data.GetDados();
        const Sold& line = sold[i];
        const bool service = line.taxation == SituacaoTributaria::Servico;
        item.ulPonteiroProdutoServicoChave = line.product;
        item.vQuantidade = line.quantity;
        item.vVlrUnitario = line.price;
        item.vVlrTotalItem = item.vVlrFinalItem = TruncaCentavos(MultiplicaCY(line.quantity, line.price));
        item.vAliquota = line.rate;
        item.vVlrAliquota = DivideCY(MultiplicaCY(item.vVlrFinalItem, line.rate), 100_cy);  // as the printer has it
        item.cSituacaoTributaria = line.taxation;
        item.cTipoProdutoServico = service ? TipoProdutoServico::Servico : TipoProdutoServico::Produto;
        item.cTipoAliquota = service ? TipoAliquota::ISS : TipoAliquota::ICMS;
        item.cSituacaoItem = line.cancelled ? SituacaoItem::Cancelado : SituacaoItem::Emitido;
        data.SetCodigoSituacaoTributaria(line.cst);
        if (!line.cancelled)
            total += item.vVlrFinalItem;
    }
    _REG_CF_CUPOMPS& reg = coupon.GetDados();
    reg.vVlrTotalItens = reg.vVlrTotalAPagar = reg.vVlrTotalRecebido = total;
    CCFDadosCupomPagamento& payment = coupon.GetPtrListaPagamento()->GetAt(0);
    payment.GetDados().vVlrAPagar = payment.GetDados().vVlrTotalAPagar = total;
    CCFDadosCupomFormaPagamento& form = payment.GetPtrListaFormaPagamento()->GetAt(0);
    form.GetDados().ulPonteiroFormaPagamento = paidWith;
    form.GetDados().vVlrAPagar = form.GetDados().vVlrPago = total;
    return coupon;
}

std::vector<std::string> SmallShop::Texts(const fiscal::TaxFile& file, std::string_view type) {
    std::vector<std::string> texts;
    for (const fiscal::Record* record : file.All(type))
        texts.push_back(fiscal::TaxFile::Text(*record));
    return texts;
}
