/*
 * Carries a sale from its first item to the stored coupon by calling the rules, the fiscal printer
 * and the TEF client in turn, and throws as soon as one of them refuses. The sale in progress is
 * coupon_, which Begin copies from blank_, the till's defaults gathered by the constructor. Items
 * open the coupon on the printer and save it to a file; payments follow, and Finish closes the
 * sale, confirms its cards, stores the coupon in the replica and removes the file. Abandon and
 * CancelLastCoupon end in that same storing step, and UnfinishedSale works out from printer, file
 * and replica where an interrupted sale stopped.
 */
#include "sim/demo/till/Cashier.h"

#include "base/money/Moeda.h"
#include "base/settings/CFAcessoRegistry.h"
#include "base/text/Formata.h"
#include "data/records/cadastro/CFDadosMensagem.h"
#include "data/records/cadastro/CFDadosVendedor.h"
#include "data/records/cupom/CFDadosCupomMovimentoCaixa.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "data/records/produto/CFDadosTabelaPrecoValor.h"
#include "data/records/produto/LeituraProduto.h"
#include "data/records/pvdav/CFDadosPVDAV.h"
#include "platform/FileSystem.h"
#include "rules/MsgVenda.h"
#include "sim/common/EnvironmentLayer.h"
#include "sim/demo/Shop.h"
#include "sim/demo/till/Till.h"

namespace sim::demo {
namespace {

constexpr std::string_view kCashOnPrinter = "Dinheiro";
// The rules keep all the forms of a sale under one payment.
constexpr int64_t kPayment = 0;

// While this lives, the TEF manager answers in the time that its client would spend waiting for it.
class ServingTef : private EnvironmentLayer {
public:
    explicit ServingTef(TefManager& manager) : manager_(manager) {}

private:
    // The count runs over the object's whole life, not over one wait: the 1001st Sleep throws,
    // which ends a wait that would otherwise go on for ever.
    static constexpr int kMostWaits = 1000;

    // The requested time is ignored. Each wait becomes one step of the manager, run inside the
    // client's own call, so the client moves along the very side that it is waiting for.
    void Sleep(std::chrono::milliseconds) override {
        if (++waits_ > kMostWaits)
            throw std::runtime_error("the TEF manager does not answer");
        manager_.Step();
    }

    TefManager& manager_;
    int waits_ = 0;
};

CCFDadosCupomItem NewItem(uint32_t key, uint8_t kind, CURRENCY quantity, CURRENCY price, Discount discount) {
    CCFDadosCupomItem item;
    item.SetPonteiroProdutoServicoChave(key);
    item.SetTipoProdutoServico(kind);
    item.SetQuantidade(quantity);
    item.SetVlrUnitario(price);
    item.SetDescontoUnitarioDigitado(discount.value);
    item.SetTipoDescontoDigitado(discount.kind);
    return item;
}

// `line` is an item of a DAV or a component of one.
CCFDadosCupomItem ItemFrom(const auto& line, CURRENCY quantity) {
    // The price is the one on the DAV's line, not one looked up in a price table. Only the
    // discount's value is given, so its kind falls back to TipoDesconto::Valor, money on each
    // unit.
    return NewItem(line.GetPonteiroProdutoServicoChave(), line.GetTipoProdutoServico(), quantity, line.GetVlrUnitario(),
                   {line.GetVlrDescontoUnitario()});
}

}  // namespace

Cashier::Cashier(const CCFDadosInicializa& user) {
    ecf_.SetBaseLocal(true);
    Check(ecf_.Inicializa(user), "Inicializa");
    Check(ecf_.InicializaAcesso(false, true), "InicializaAcesso");
    // The rules and the TEF routine work on the connection of ecf_, so ecf_ has to be initialised
    // first. Sharing it also lets Check explain their failures, because Require reads the last
    // error from that connection.
    for (CCFBaseParaRotinas* routine : std::initializer_list<CCFBaseParaRotinas*>{&rules_, &tef_}) {
        routine->SetConexoes(&Replica());
        Check(routine->Inicializa(user), "Inicializa");
    }

    const uint32_t branch = ecf_.GetDadosEmissorECF()->GetPonteiroFilial();
    CCFDadosVendedor seller;
    CCFDadosMensagem footer;
    Check(Replica().ExisteVendedor(kSeller.code, &seller), "ExisteVendedor");
    Check(Replica().ExisteMensagem(kThankYouMessage.code, &footer), "ExisteMensagem");
    blank_.SetTipoOrigem(OrigemVenda::Caixa);
    blank_.SetTipoDescontoDigitado(TipoDesconto::Valor);
    blank_.SetPonteiroUsuario(user.GetUsuario());
    blank_.SetPonteiroVendedor(seller.GetPonteiroVendedor());
    blank_.SetPonteiroFilial(branch);
    blank_.SetPonteiroEmissorECF(ecf_.GetDadosEmissorECF()->GetPonteiroECF());
    // No customer is known yet, so 0 is passed in that place; Identify asks again for products
    // once there is one.
    blank_.SetPonteiroTabelaPrecoProduto(rules_.GetSugestaoTabPreco(branch, 0, TipoProdutoServico::Produto));
    blank_.SetPonteiroTabelaPrecoServico(rules_.GetSugestaoTabPreco(branch, 0, TipoProdutoServico::Servico));
    blank_.SetMensagem(footer.GetTextoMensagem());
    atOnce_ = FindCondition(Replica(), kAtOnce);
}

// Whichever object failed, ecf_ is what Require gets, as it leads to the connection that they all
// share.
void Cashier::Check(bool succeeded, std::string_view step) {
    Require(ecf_, succeeded, step);
}

// Only S_OK passes. S_FALSE, which COM counts as a success, is a failure here.
void Cashier::Check(HRESULT result, std::string_view step) {
    Check(result == S_OK, step);
}

// The movement is recorded last, so an opening that the rules or the printer refuse leaves no cash
// movement in the replica. Withdraw keeps the same order.
void Cashier::OpenDay(CURRENCY supply) {
    Check(ecf_.AplicarConsistenciaAberturaDia(true), "AplicarConsistenciaAberturaDia");
    Check(ecf_.ExecutaAberturaDoDia(supply, kCashOnPrinter), "ExecutaAberturaDoDia");
    RecordCashMovement(TipoMovimentoCaixa::AberturaDia, supply);
}

void Cashier::Withdraw(CURRENCY amount) {
    Check(ecf_.EfetuaSangria(amount), "EfetuaSangria");
    RecordCashMovement(TipoMovimentoCaixa::Sangria, amount);
}

void Cashier::RecordCashMovement(uint8_t kind, CURRENCY amount) {
    CCFDadosCupomMovimentoCaixa movement;
    movement.SetPonteiroECF(blank_.GetPonteiroEmissorECF());
    // The date is the movement date that ecf_ reports, not the computer's clock.
    movement.SetData(ecf_.GetDataMovimento());
    movement.SetTipo(kind);
    movement.SetVlrAcumulado(amount);
    Check(Replica().AcumulaMovimentoCaixa(&movement), "AcumulaMovimentoCaixa");
}

void Cashier::CloseDay() {
    Check(ecf_.ExecutaFechamentoDoDia(false), "ExecutaFechamentoDoDia");
    // The summary comes after the closing, so a closing that fails writes none.
    Check(ecf_.ExecutaGravacaoMapaResumo(), "ExecutaGravacaoMapaResumo");
}

Article Cashier::Find(std::string_view code, uint8_t kind) {
    CCFDadosProdutoServico product;
    // The product's header is enough for the key and the kit flag. A code that is not found
    // throws, so no Article with key 0 is returned for it.
    Check(Replica().ExisteProdutoServico(kind, code, &product, LeituraProduto::Cabecalho), "ExisteProdutoServico");
    return {product.GetPonteiroProdutoServicoChave(), kind, product.GetEhKitProduto() != 0};
}

Cashier& Cashier::Begin() {
    // Whatever coupon_ held is dropped without being stored. Resetting condition_ with it keeps a
    // condition chosen for one sale from carrying over to the next.
    coupon_ = blank_;
    condition_ = atOnce_;
    return *this;
}

Cashier& Cashier::Identify(const Party& customer) {
    // The customer goes into the coupon first because the suggestion below is asked for with it.
    // Sell reads the table from the coupon, so the new one applies to products sold after this
    // call; the table for services stays the one from blank_.
    coupon_.SetPonteiroCliente(FindCustomer(Replica(), customer));
    coupon_.SetPonteiroTabelaPrecoProduto(rules_.GetSugestaoTabPreco(
        coupon_.GetPonteiroFilial(), coupon_.GetPonteiroCliente(), TipoProdutoServico::Produto));
    return *this;
}

Cashier& Cashier::IdentifyStranger(std::string_view name, std::string_view cpf) {
    CCFDadosCupomDadosCliente buyer;
    buyer.SetTipoPessoa(TipoPessoa::Fisica);
    buyer.SetNomeCliente(name);
    buyer.SetCpfCnpj(cpf);
    coupon_.AdicionaCliente(buyer);
    return *this;
}

Cashier& Cashier::BeginFrom(const CCFDadosPVDAV& dav) {
    Begin();
    coupon_.SetTipoOrigem(OrigemVenda::DAV);
    coupon_.SetChaveCompostaPVDAV(dav.GetChaveCompostaPVDAV());
    coupon_.SetNumeroSequencialPVDAV(dav.GetNumeroSequencial());
    coupon_.SetPonteiroCliente(dav.GetPonteiroCliente());
    coupon_.SetPonteiroVendedor(dav.GetPonteiroVendedor());
    for (const CCFDadosPVDAVItem& line : dav.GetRefListaItem()) {
        // A line with components is a kit and is not registered itself, only its parts are. For a
        // plain line the loop below has nothing to go through.
        if (line.GetQuantidadeComposicao() == 0)
            Register(ItemFrom(line, line.GetQuantidade()));
        // A component's quantity is that of one kit.
        for (const CCFDadosPVDAVItemComposicao& part : line.GetRefListaComposicao()) {
            // For a line of 2 kits with 3 of this part in each, the item gets 3 x 2 = 6.
            // SetPonteiroKit keeps the tie to the kit that the part came from.
            CCFDadosCupomItem item = ItemFrom(part, MultiplicaCY(part.GetQuantidade(), line.GetQuantidade()));
            item.SetPonteiroKit(line.GetPonteiroProdutoServicoChave());
            Register(item);
        }
    }
    // Until here condition_ was still payment at once, and Register repriced with it after each
    // item. The DAV's own condition takes over now that the items are complete.
    condition_ = dav.GetPonteiroCondicaoPagto();
    Check(rules_.AlterarCondicaoPagamentoPVDAV(&coupon_, &dav), "AlterarCondicaoPagamentoPVDAV");
    // The coupon must ask for exactly what the DAV promised. By this point the items have been
    // sold on the printer, so a mismatch leaves the coupon open there, with its file as the last
    // Reprice saved it.
    if (coupon_.GetVlrTotalAPagar() != dav.GetVlrTotalAPagar())
        throw std::runtime_error(Formata("a DAV of %s became a coupon of %s",
                                         FormataValorMonetario(dav.GetVlrTotalAPagar()),
                                         FormataValorMonetario(coupon_.GetVlrTotalAPagar())));
    Save();
    return *this;
}

Cashier& Cashier::Sell(const Article& article, CURRENCY quantity, Discount discount) {
    // Products and services have separate price tables, and the article's kind picks the one to
    // look in.
    const uint32_t table = article.kind == TipoProdutoServico::Servico ? coupon_.GetPonteiroTabelaPrecoServico()
                                                                       : coupon_.GetPonteiroTabelaPrecoProduto();
    CCFDadosTabelaPrecoValor listed;
    const CURRENCY price = rules_.GetPrecoUnitarioVenda(coupon_.GetPonteiroFilial(), article.key, table, &listed);
    CCFDadosCupomItem item = NewItem(article.key, article.kind, quantity, price, discount);
    if (!article.kit) {
        Register(item);
        return *this;
    }
    CCFArray<CCFDadosCupomItem> components;
    // The kit's item serves only as input and is not registered. A kit of three components makes
    // three sales on the printer, each a separate item of the coupon.
    Check(rules_.CalculaComposicao(&coupon_, &item, &components), "CalculaComposicao");
    for (const CCFDadosCupomItem& component : components)
        Register(component);
    return *this;
}

// The rules see an item twice, with true before the printer sells it and with false afterwards,
// the same pairing of check and change as in DiscountLastItem. An item that the printer refuses
// therefore never reaches the second call. The parameter is a copy because these calls get a
// pointer to it.
void Cashier::Register(CCFDadosCupomItem item) {
    Check(rules_.AdicionaNovoItem(&coupon_, &item, true, false), "AdicionaNovoItem");
    // Asked whether to sell what the stock lacks, this cashier says yes.
    if (!rules_.ValidarSaldoEstoque(&coupon_, &item))
        Check(Replica().GetUltimoErro()->GetCodigoErro() == Msg::ConfirmaVendaSemSaldo, "ValidarSaldoEstoque");
    // This comes after the item's checks, so a first item that the rules refuse does not open a
    // coupon.
    if (!coupon_.GetCupomFiscalAberto())
        OpenCoupon();
    Check(ecf_.VenderItem(&item), "VenderItem");
    Check(rules_.AdicionaNovoItem(&coupon_, &item, false, false), "AdicionaNovoItem");
    // Each new item changes the total, so the payment condition has to be worked out again.
    Reprice();
}

void Cashier::OpenCoupon() {
    bool opened = false;
    Check(ecf_.AbrirCupomFiscal(&coupon_, opened), "AbrirCupomFiscal");
    CCFDadosControleEmissorECF opening;
    // The coupon's numbers and dates are read back from the last control record after the opening
    // instead of being counted here. UnfinishedSale later searches the replica by this COO and
    // movement date.
    Check(ecf_.GetDadosUltimoControle(&opening), "GetDadosUltimoControle");
    coupon_.SetCupomFiscalAberto(true);
    coupon_.SetNumeroCOO(opening.GetNumeroCOO());
    coupon_.SetNumeroCCF(opening.GetNumeroCCF());
    coupon_.SetNumeroGNF(opening.GetNumeroGNF());
    coupon_.SetDataMovimentacao(opening.GetDataMovimentacao());
    coupon_.SetDataEmissao(opening.GetDataRegistro());
    coupon_.SetHoraEmissao(opening.GetHoraRegistro());
    // Saving before the first item is sold means that a run which stops in between still leaves a
    // file for the open coupon.
    Save();
}

Cashier& Cashier::DiscountLastItem(Discount discount) {
    CCFDadosCupomItem item;
    // The item's number is the count of items, hence the last one: 3 after three items. `item`
    // starts empty and is handed to the rules by pointer, so the checking call has to come before
    // the printer is given it.
    const auto apply = [&](bool onlyCheck) {
        Check(rules_.EfetuaAcrescimoDescontoItemCupomFiscal(&coupon_, &item, coupon_.GetQuantidadeItem(), false,
                                                            discount.kind == TipoDesconto::Percentual, discount.value,
                                                            onlyCheck),
              "EfetuaAcrescimoDescontoItemCupomFiscal");
    };
    apply(true);
    Check(ecf_.EfetuaAcrescimoDescontoItem(&item), "EfetuaAcrescimoDescontoItem");
    apply(false);
    return Reprice();
}

Cashier& Cashier::CancelItem(uint16_t number) {
    // The && chain fixes the order: the rules check, the printer cancels, the rules change the
    // coupon. It stops at the first refusal, so an item that the printer did not cancel is not
    // cancelled in coupon_ either.
    Check(rules_.CancelarItemCupomFiscal(&coupon_, number, true) && ecf_.CancelarItemCupomFiscal(number) &&
              rules_.CancelarItemCupomFiscal(&coupon_, number, false),
          "CancelarItemCupomFiscal");
    return Reprice();
}

Cashier& Cashier::DiscountCoupon(Discount discount) {
    // A second call replaces the first discount and does not add to it. Nothing goes to the
    // printer here; it gets the coupon as a whole in Finish.
    coupon_.SetDescontoEspecialDigitado(discount.value);
    coupon_.SetTipoDescontoDigitado(discount.kind);
    return Reprice();
}

Cashier& Cashier::Choose(const Entry& condition) {
    condition_ = FindCondition(Replica(), condition);
    return Reprice();
}

Cashier& Cashier::Reprice() {
    // The call is needed even when condition_ is unchanged. DiscountCoupon, for one, only sets
    // fields and relies on it to bring them into the amounts.
    Check(rules_.AlterarCondicaoPagamento(&coupon_, condition_), "AlterarCondicaoPagamento");
    Save();
    return *this;
}

void Cashier::Save() {
    // The file's name depends only on the printer's serial number, so there is one for each
    // printer and a new save replaces the last. When the writer gives no reason for a failure, the
    // message names the file instead.
    if (!openCouponFile_.GravarCupomFiscal(Serial(), &coupon_))
        throw std::runtime_error(openCouponFile_.GetFalhaGravacao().empty()
                                     ? "could not write " + openCouponFile_.GetNomeArquivo(Serial())
                                     : openCouponFile_.GetFalhaGravacao());
}

Cashier& Cashier::Pay(const Entry& form, CURRENCY amount) {
    CCFDadosCupomFormaPagamento paid;
    Check(rules_.SugerirFormaPagamento(&coupon_, FindPaymentForm(Replica(), form), kPayment, &paid, false),
          "SugerirFormaPagamento");
    // Zero keeps the amount that the rules have just suggested.
    if (amount != 0)
        paid.SetVlrPago(amount);
    // The sequence counts from 1: with two forms already on the payment, this one gets 3. It must
    // be set before PayByCheque, which builds the cheque's number from it.
    paid.SetSequenciaFormaPagto(static_cast<uint32_t>(coupon_.GetRefPagamento(kPayment).GetQuantidadeFormaPagamento()) +
                                1);
    // PayByCheque replaces the amount, including one given by the caller, and so does its own
    // validation once the amount is known. Other forms are validated here, which for a card is
    // before the TEF manager is asked for anything.
    if (paid.GetTipoPagamento() == TipoPagamento::Cheque) {
        PayByCheque(paid);
    } else {
        Check(rules_.PreValidarFormaPagamento(&coupon_, kPayment, &paid, false, true), "PreValidarFormaPagamento");
        if (paid.GetTipoPagamento() == TipoPagamento::TEF)
            PayByCard(paid);
        else
            Check(rules_.EfetuaPagamentoDinheiro(&coupon_, kPayment, &paid), "EfetuaPagamentoDinheiro");
    }
    Save();
    return *this;
}

void Cashier::PayByCheque(CCFDadosCupomFormaPagamento& form) {
    // This refers to the list inside coupon_, and `open` points into it until the last call below.
    // Nothing in between may add or remove instalments.
    const CCFArray<CCFDadosCupomParcela>& instalments = coupon_.GetRefPagamento(kPayment).GetRefListaParcela();
    // Picks the first instalment that is not fully received. With two of 50, the first paid and 20
    // received on the second, it finds the second and the cheque is made out for 30.
    const auto open = std::ranges::find_if(
        instalments, [](const CCFDadosCupomParcela& due) { return due.GetVlrRecebido() < due.GetVlrParcela(); });
    if (open == instalments.end())
        throw std::logic_error("a cheque for a sale that is paid");
    form.SetVlrAPagar(open->GetVlrParcela() - open->GetVlrRecebido());
    form.SetVlrPago(form.GetVlrAPagar());

    // What the cashier reads off the cheque and the holder's document.
    CCFDadosCupomCheque cheque;
    cheque.SetCodigoBanco("001");
    cheque.SetNumeroAgencia("1234");
    cheque.SetDigitoAgencia("5");
    cheque.SetNumeroConta("56789");
    cheque.SetDigitoConta("0");
    cheque.SetCpfCnpj("39053344705");
    cheque.SetTipoPessoa(TipoPessoa::Fisica);
    // The CCF number, padded to five digits, is followed by the form's sequence: CCF 42 and
    // sequence 2 give 000422. Cheques within one coupon thus get different numbers.
    cheque.SetNumeroCheque(Formata("%05u%u", coupon_.GetNumeroCCF(), form.GetSequenciaFormaPagto()));
    cheque.SetDataEmissao(coupon_.GetDataEmissao());
    cheque.SetDataVencimento(open->GetDataVencimento());
    cheque.SetVlrRecebido(form.GetVlrPago());
    form.AdicionaDadosCheque(cheque);
    Check(rules_.PreValidarFormaPagamento(&coupon_, kPayment, &form, false, true), "PreValidarFormaPagamento");
    // The distance turns the iterator into an index from 0, so the second instalment is passed as
    // 1.
    Check(rules_.EfetuaPagamentoChequeAdicionar(&coupon_, kPayment, std::ranges::distance(instalments.begin(), open),
                                                &form, false),
          "EfetuaPagamentoChequeAdicionar");
}

void Cashier::PayByCard(CCFDadosCupomFormaPagamento& form) {
    // It has to live through both calls, because the manager moves on only when a wait of the
    // client steps it.
    const ServingTef serving(tefManager_);
    Check(tef_.EfetivarPagamentoTEF(&coupon_, &form), "EfetivarPagamentoTEF");
    // The answer takes the place of the pending record.
    form.RemoveTodosDadosTEF();
    Check(tef_.AguardaRetornoPagamentoTEF(&coupon_, &form), "AguardaRetornoPagamentoTEF");
    // Getting an answer is not yet an approval. A refused card throws here, before the rules enter
    // the form in the coupon.
    if (!tef_.GetTransacaoRealizadaComSucesso())
        throw std::runtime_error("the card was refused: " + tef_.GetMensagemOperador());
    // The payment counts in the coupon from now on, but its transaction stays unconfirmed until
    // Finish has printed the receipt.
    Check(rules_.EfetuaPagamentoTEF(&coupon_, kPayment, &form), "EfetuaPagamentoTEF");
}

Cashier& Cashier::Finish() {
    // The manager is always at hand for a discount beyond the cashier's limit.
    coupon_.SetDescontoAutorizado(!rules_.ValidarDescontos(&coupon_, coupon_.GetPonteiroUsuario()));
    // The final amounts are calculated first because the validation has to judge the coupon as it
    // will be stored.
    Check(rules_.EfetuaCalculosFinaisCupomFiscal(&coupon_) && rules_.ValidarGravacaoCupom(&coupon_),
          "ValidarGravacaoCupom");
    // The printer closes the sale before any card is confirmed or the coupon stored. If a later
    // step throws, the file is still there for UnfinishedSale to report.
    Check(ecf_.FinalizaVenda(coupon_), "FinalizaVenda");
    ConfirmCardPayments();
    // Set only after the confirmations, so the files saved while they run do not yet show the
    // coupon as issued.
    coupon_.SetSituacao(SituacaoCupom::Emitido);
    Store();
    return *this;
}

// A transaction is confirmed only once its receipt is on paper: in the linked voucher, or in a management report when
// the printer allows no voucher for the form (some never say that they do), which is refused without a message.
void Cashier::ConfirmCardPayments() {
    // The loops go through pointers into coupon_, not copies, because the new state of each
    // transaction must end up in the coupon that is saved and stored.
    for (CCFDadosCupomFormaPagamento& form :
         *coupon_.GetPtrListaPagamento()->GetAt(kPayment).GetPtrListaFormaPagamento()) {
        for (CCFDadosCupomTEF& transaction : *form.GetPtrListaDadosTEF()) {
            if (ecf_.AbrirComprovanteCredito(&coupon_, &form)) {
                Check(ecf_.EmitirComprovanteTEF(&transaction, false, true, true), "EmitirComprovanteTEF");
                Check(ecf_.FecharComprovanteCredito(&coupon_, &form), "FecharComprovanteCredito");
            } else {
                // An error code of 0 marks the silent refusal, and the receipt moves to a
                // management report. With any other code the voucher really failed, and this
                // throws before the transaction is confirmed.
                Check(Replica().GetUltimoErro()->GetCodigoErro() == 0, "AbrirComprovanteCredito");
                Check(ecf_.AbrirRelatorioGerencial(TipoOperacao::RelatorioTEF, CFTipoRelatorioGerencial::TEF),
                      "AbrirRelatorioGerencial");
                Check(ecf_.EmitirComprovanteTEF(&transaction, true, true, true), "EmitirComprovanteTEF");
                Check(ecf_.FecharRelatorioGerencial(), "FecharRelatorioGerencial");
            }
            // Made anew for each transaction, so each confirmation has the full number of waits to
            // itself.
            const ServingTef serving(tefManager_);
            Check(tef_.ConfirmarPagamentoTEF(&coupon_, &transaction), "ConfirmarPagamentoTEF");
            transaction.SetSituacaoTEF(SituacaoTransacaoTEF::Confirmada);
            // Saved after each one: if the second of two confirmations fails, the file already
            // shows the first as confirmed.
            Save();
        }
    }
}

// The file goes last, so that the sale is always in one of the two places.
void Cashier::Store() {
    coupon_.SetMD5_Emissor(CCFAcessoRegistry::GetIdentificacaoPAF());
    Check(Replica().GravaCupomFiscal(&coupon_), "GravaCupomFiscal");
    // CancelLastCoupon also comes through here, when Finish has normally removed the file already,
    // so for that path a file that is absent must not count as a failure.
    if (!openCouponFile_.RemoveCupomFiscal(Serial()))
        throw std::runtime_error("could not remove " + openCouponFile_.GetNomeArquivo(Serial()));
}

void Cashier::Abandon() {
    // The 0 stands where CancelLastCoupon passes the COO of a finished coupon. A cancelled coupon
    // is not thrown away: it goes to the replica like a sold one.
    Check(rules_.CancelarCupomFiscal(&coupon_, 0) && ecf_.CancelarCupomFiscal(&coupon_), "CancelarCupomFiscal");
    Store();
}

void Cashier::CancelLastCoupon() {
    // Storing a coupon does not tell its position, which the rewrite needs.
    uint32_t coo = 0;
    // This replaces coupon_ with the coupon as stored. It is read in full because Store writes all
    // of it back, and the call also fills in the COO that the cancellation needs.
    Check(ecf_.GetDadosUltimoCupomEmitido(&coupon_, coo, LeituraCupom::Completa), "GetDadosUltimoCupomEmitido");
    Check(rules_.CancelarCupomFiscal(&coupon_, coo) && ecf_.CancelarCupomFiscal(&coupon_), "CancelarCupomFiscal");
    Store();
}

// The file is written once the coupon is open on the printer, and removed once it is stored. A coupon that is no longer
// open on the printer was closed or cancelled there, and counted in its fiscal memory.
std::string Cashier::UnfinishedSale() {
    const std::string file = openCouponFile_.GetNomeArquivo(Serial());
    // The printer's state and the file's existence are taken together. With neither there is
    // nothing unfinished; an open coupon without a file can only be reported, as its items are not
    // known here.
    const bool open = ecf_.ExisteCupomFiscalAberto();
    if (!platform::FileExists(file))
        return open ? "a coupon is open on the fiscal printer, which alone holds what was sold of it" : "";
    // Read into a local, so asking the question leaves coupon_ untouched.
    CCFDadosCupom sale;
    if (!openCouponFile_.LerCupomFiscal(Serial(), &sale))
        return Formata("the file of the coupon on sale, %s, cannot be read", file);
    if (open)
        return Formata("coupon %u is open on the fiscal printer, and what was sold of it is kept in %s",
                       sale.GetNumeroCOO(), file);
    CCFArray<CCFDadosCupom> stored;
    // The same value at both ends of each range narrows the search to this coupon on this printer
    // and day. Headers suffice, since only its presence matters.
    Check(Replica().BuscaCupomFiscal({.ulNumeroCOOInicial = sale.GetNumeroCOO(),
                                      .ulNumeroCOOFinal = sale.GetNumeroCOO(),
                                      .ulPonteiroEmissorECF = sale.GetPonteiroEmissorECF(),
                                      .ulDataMovimentacaoInicial = sale.GetDataMovimentacao(),
                                      .ulDataMovimentacaoFinal = sale.GetDataMovimentacao()},
                                     &stored, LeituraCupom::Cabecalho),
          "BuscaCupomFiscal");
    // Store stopped between its two steps: the replica has the sale and only the removal of the
    // file is outstanding.
    if (!stored.IsEmpty())
        return Formata("coupon %u was stored, but its file %s was left behind", sale.GetNumeroCOO(), file);
    return Formata(
        "coupon %u was finished on the fiscal printer, which counted it in its fiscal memory, but it was not "
        "stored: it is kept only in %s",
        sale.GetNumeroCOO(), file);
}

}  // namespace sim::demo
