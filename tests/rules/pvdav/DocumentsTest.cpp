/*
 * Tests what the rules do with a sales document around saving: the last check before it, then
 * slips, cancelling a quote and copying an order once documents are stored. The tests use the
 * Counter fixture under another name, and each gets a new shop, so settings and documents do not
 * carry over between them. Several tests rely on Store returning a document that knows its own
 * key, since the rules treat it differently from one not yet saved.
 */
#include "base/dates/CFChaveComposta.h"
#include "base/text/Formata.h"
#include "data/files/records/RegCliente.h"
#include "data/files/records/RegPVDAV.h"
#include "tests/rules/pvdav/Counter.h"
#include "tests/support/MessageRecorder.h"

namespace {

using Documents = Counter;
using namespace TipoPVDAV;

TEST_F(Documents, TheLastCheckNamesWhatIsMissingAndChangesNothing) {
    using Settings = _REG_CF_MESTREPS;
    // The auto& return type matters in both helpers: with plain auto they would return a copy, and
    // the change would never reach the document.
    const auto order = [](CCFDadosPVDAV & d) -> auto& {
        return d.GetPtrListaInfoOS()->GetAt(0);
    };
    const auto instalment = [](CCFDadosPVDAV & d) -> auto& {
        return d.GetPtrListaParcela()->GetAt(0);
    };
    // The option points to one settings flag that is switched on for that case alone; null leaves
    // the settings as they are. The flags belong to a kind: a missing seller is refused in a
    // pre-sale with ucPreVendaInformarVendedor on, but accepted with only ucDAVInformarVendedor
    // on.
    const struct {
        uint8_t kind;
        std::function<void(CCFDadosPVDAV&)> change;
        Refusal expected;
        uint8_t Settings::*option = nullptr;
    } cases[] = {
        {PreVenda, [](auto& d) { d.SetPonteiroFilial(0); }, {129, 2}},
        {PreVenda, [](auto& d) { d.SetPonteiroVendedor(0); }, {131, 3}, &Settings::ucPreVendaInformarVendedor},
        {PreVenda, [](auto& d) { d.SetPonteiroVendedor(0); }, kAccepted, &Settings::ucDAVInformarVendedor},
        {DAV, [](auto& d) { d.SetPonteiroVendedor(0); }, {131, 3}, &Settings::ucDAVInformarVendedor},
        {PreVenda, [](auto& d) { d.SetPonteiroCliente(0); }, kAccepted},
        {PreVenda, [](auto& d) { d.SetPonteiroCliente(0); }, {130, 4}, &Settings::ucPreVendaInformarCliente},
        {PreVenda, [](auto& d) { d.SetPonteiroCliente(999); }, {221, 0}},
        {PreVenda, [&](auto& d) { d.SetPonteiroCliente(shop.Customer(demo::kBlockedCustomer)); }, {600, 4}},
        {DAV, [](auto& d) { d.SetPonteiroCliente(0); }, {130, 4}},
        {DAV, [](auto& d) { d.SetPonteiroCliente(0), d.AdicionaDadosCliente({}); }, kAccepted},
        {DAV,
         [](auto& d) { d.SetPonteiroCliente(0), d.AdicionaDadosCliente({}); },
         {806, 4},
         &Settings::ucDAVInformarClienteCadastrado},
        {DAV, [](auto& d) { d.SetPonteiroTabelaPrecoServico(0); }, kAccepted},
        {DAV, [](auto& d) { d.SetPonteiroTabelaPrecoProduto(0); }, {135, 5}},
        {DAVOS, [](auto& d) { d.SetTipoPVDAV(DAV); }, {136, 1}},
        {PreVenda, [](auto&) {}, {801, 8}, &Settings::ucPreVendaUtilizarFichaCtrlCaixa},
        {DAV, [](auto& d) { ItemAt(d, 0)->SetPonteiroProdutoServicoChave(0); }, {123, 10}},
        {DAV, [](auto& d) { d.SetPonteiroCondicaoPagto(0); }, {139, 15}},
        {DAV, [&](auto& d) { instalment(d).SetDataVencimento(0); }, {140, 16}},
        {DAV,
         [](auto& d) {
             // The added instalment falls due on 20260309, one day before the document's date of
             // 20260310, which gives 141.
             d.AdicionaParcela(Make<CCFDadosPVDAVParcela>({1_cy, 20260309, 2}));
         },
         {141, 16}},
        {DAV, [&](auto& d) { instalment(d).SetVlrParcela(0); }, {142, 17}},
        {DAV, [](auto& d) { d.SetPonteiroFormaPagto(0); }, {143, 18}},
        {DAV, [](auto& d) { d.SetVlrDescontoEspecial(100_cy); }, {145, 19}},
        {DAVOS, [](auto& d) { d.RemoveTodosInfoOS(); }, {460, 20}},
        {DAVOS, [&](auto& d) { order(d).SetTipoItemConserto(3); }, {460, 20}},
        {DAVOS, [&](auto& d) { order(d).SetRenavam("  "); }, {461, 21}},
        {DAVOS, [&](auto& d) { order(d).SetPlaca(""); }, {462, 22}},
        {DAVOS, [&](auto& d) { order(d).SetAno(0); }, {463, 23}},
        {DAVOS, [&](auto& d) { order(d).SetPonteiroMarca(0); }, {464, 24}},
        {DAVOS, [&](auto& d) { order(d).SetPonteiroModelo(0); }, {465, 25}},
        {DAVOS, [&](auto& d) { order(d).SetTipoItemConserto(TipoItemConserto::Equipamento); }, {466, 26}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        CCFDadosPVDAV document = Ready(c.kind);
        // Chosen before the change, because one case turns an order into a DAV. Looked up
        // afterwards, the rules would be those for quotes and the mismatch behind refusal 136
        // would no longer be there.
        CCFTrataDadosPVDAV& rules = RulesOf(document);
        c.change(document);
        // Taken after the change and before the check, so it shows what the check itself does.
        // Only a refusal must leave the document alone; an accepted one may be adjusted for
        // storing.
        const CCFDadosPVDAV before = document;
        // Set once Ready has finished, so the option affects the final check and not the building
        // of the document.
        if (c.option)
            Configure([&](Settings& settings) { settings.*c.option = 1; });
        EXPECT_EQ(Outcome(rules.ValidarGravacao(&document)), c.expected);
        EXPECT_TRUE(c.expected == kAccepted || document == before);
        // Switched off again because the cases share one shop; a flag left on would make later
        // cases fail for the wrong reason.
        if (c.option)
            Configure([&](Settings& settings) { settings.*c.option = 0; });
    }
}

TEST_F(Documents, TheAnonymousConsumerIsDroppedUnlessACustomerIsRequired) {
    // The customer's CNPJ/CPF is rewritten directly in the table, which makes this registered
    // customer count as the anonymous consumer.
    const uint32_t consumer = shop.Customer(demo::kWalkInCustomer);
    REG_CF_CLIENTE record = shop.Tables().Get(Catalogo::Cliente, consumer);
    GravaCampo(record.szCnpjCpf, "000.000.000-00");
    shop.Tables().Put(Catalogo::Cliente, consumer, record);
    CCFDadosPVDAV document = Ready();
    document.SetPonteiroCliente(consumer);
    EXPECT_EQ(Store(document).GetPonteiroCliente(), 0u);
    Configure([](auto& settings) { settings.ucPreVendaInformarCliente = 1; });
    // The same document serves twice: Store works on a copy, so the customer dropped in the first
    // call is still in it. With a customer required, the pointer has to survive.
    EXPECT_EQ(Store(document).GetPonteiroCliente(), consumer);
}

// A slip number is compared with other stored pre-sales, not with the document's own record. The
// stored copy passes again because it carries its key, the unsaved original with the same slip 7
// is refused with 799, and moving it to the second branch frees the number.
TEST_F(Documents, ASlipBelongsToOneOpenPreSaleOfABranch) {
    Configure([](auto& settings) { settings.ucPreVendaUtilizarFichaCtrlCaixa = 1; });
    CCFDadosPVDAV document = Ready();
    document.SetNumeroFichaControleCaixa(7);
    CCFDadosPVDAV stored = Store(document);
    EXPECT_TRUE(preSales.ValidarGravacao(&stored));
    EXPECT_EQ(Outcome(preSales.ValidarGravacao(&document)), Refusal(799, 8));
    document.SetPonteiroFilial(shop.Branch(demo::kSecondBranch));
    EXPECT_TRUE(preSales.ValidarGravacao(&document));

    // When the rules cannot find out whether the slip is in use, the answer must be a refusal and
    // not an acceptance.
    preSales.SetConexoes(&shop.Replica());
    EXPECT_EQ(Outcome(preSales.ValidaNumeroFicha(&document)), Refusal(247, 0)) << "a replica cannot tell";
}

TEST_F(Documents, APrintedQuoteCanBeCancelledAndASoldOneCannot) {
    const uint64_t printed = Store(Ready(DAV)).GetChaveCompostaPVDAV();
    ASSERT_EQ(shop.Server().AlteraSituacaoPVDAV(printed, SituacaoPVDAV::ImpressoPDF, 1), S_OK);
    ASSERT_TRUE(quotes.CancelaDAV(printed));
    CCFDadosPVDAV cancelled = Read(printed);
    // The situation is a set of bits: cancelling adds its own and keeps the printed one, so code
    // that compares with Cancelado alone would miss this quote.
    EXPECT_EQ(cancelled.GetSituacao(), SituacaoPVDAV::Cancelado | SituacaoPVDAV::ImpressoPDF);
    EXPECT_EQ(cancelled.GetRefItem(0).GetSituacaoItem(), 7);
    EXPECT_EQ(cancelled.GetVlrTotalAPagar(), 0);
    EXPECT_EQ(cancelled.GetQuantidadeLog(), 1);
    // A cancelled quote cannot serve as the source of a copy.
    EXPECT_EQ(Outcome(quotes.CopiarPVDAV(&cancelled)), Refusal(454, 0));

    const uint64_t sold = Store(Ready(DAV)).GetChaveCompostaPVDAV();
    ASSERT_EQ(shop.Server().AlteraSituacaoPVDAV(sold, SituacaoPVDAV::Adquirido, 1), S_OK);
    EXPECT_EQ(Outcome(quotes.CancelaDAV(sold)), Refusal(779, 0));
    // The refusal must come before anything is written: the sold quote still has its 100.00 to
    // pay, where the cancelled one went to 0.
    EXPECT_EQ(Read(sold).GetVlrTotalAPagar(), 100_cy);
}

// Neither key 0, a month without documents, a position past its last one nor a deleted document names a document:
// nothing is cancelled, nothing is stored, and the program goes on.
TEST_F(Documents, CancellingAQuoteThatIsNotThereAnswersFalseWithoutAMessage) {
    const uint64_t stored = Store(Ready(DAV)).GetChaveCompostaPVDAV();
    // The composite key holds a period and a position. The period also names the file, so 202603
    // gives CFPV202603.DAT, and the position finds the record in it.
    const uint32_t month = CCFChaveComposta::GetPeriodo(stored);
    const uint64_t deleted = Store(Ready(DAV)).GetChaveCompostaPVDAV();
    const std::string name = Formata("CFPV%u.DAT", month);
    const ArquivoDe<REG_CF_PVDAV> file{{name}};
    REG_CF_PVDAV record = shop.Tables().Get(file, CCFChaveComposta::GetPosicao(deleted));
    // The record is marked as deleted directly in the file, so its key still leads to an existing
    // record and only the mark tells that the document is gone.
    record.ucExcluido = 1;
    shop.Tables().Put(file, CCFChaveComposta::GetPosicao(deleted), record);
    for (const uint64_t key : {uint64_t{0}, CCFChaveComposta::DoPVDAV(201901, 1), CCFChaveComposta::DoPVDAV(month, 99),
                               CCFChaveComposta::DoPVDAV(month, 0), deleted}) {
        // A new recorder for each key, so a message box counts against the key that caused it.
        MessageRecorder user;
        // The answer is false with both numbers 0, which means that no error was reported; the
        // caller gets no reason, only that nothing was cancelled.
        EXPECT_EQ(Outcome(quotes.CancelaDAV(key)), Refusal(0, 0)) << std::hex << key;
        EXPECT_TRUE(user.Boxes().empty());
    }
    EXPECT_EQ(Read(stored).GetVlrTotalAPagar(), 100_cy);
    CCFArray<CCFDadosPVDAV> all;
    // The kinds are bits, so one search covers all three. Two quotes were stored and one was
    // marked deleted, which leaves 1.
    ASSERT_EQ(shop.Server().BuscaPVDAV({.cTipoPVDAV = PreVenda | DAV | DAVOS}, &all, LeituraPVDAV::Cabecalho), S_OK);
    EXPECT_EQ(all.size(), 1u) << "the deleted one is not found";
}

TEST_F(Documents, AnOrderWhoseServicesChangedIsReplacedByACopy) {
    CCFDadosPVDAV document = Ready(DAVOS);
    // With the item from Ready this makes three: item 0 is the product, items 1 and 2 are
    // services.
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(Insert(document, Item(demo::kDelivery, 1_cy)), kAccepted);
    // Gives the order a link to a replaced document, so that the 0 expected in the copies shows a
    // link being cleared.
    document.GetPtrListaInfoOS()->GetAt(0).SetChaveCompostaSubstituido(5);
    // An order that was never stored has nothing to replace, although services were just added to
    // it.
    EXPECT_FALSE(orders.PrecisaCancelar(&document));
    orders.AtualizaCondicaoPagto(shop.Condition(), &document);
    document.SetPonteiroFormaPagto(shop.PaymentForm());
    document = Store(document);
    // Cancelling the product does not call for a replacement; cancelling a service, two lines
    // below, does.
    orders.CancelaItemPVDAV(&document, ItemAt(document, 0));
    EXPECT_FALSE(orders.PrecisaCancelar(&document));
    orders.CancelaItemPVDAV(&document, ItemAt(document, 1));
    EXPECT_TRUE(orders.PrecisaCancelar(&document));
    // Cancelled items change the total, so the condition is applied again and the payment form set
    // after it before the order is stored.
    orders.AtualizaCondicaoPagto(shop.Condition(), &document);
    document.SetPonteiroFormaPagto(shop.PaymentForm());
    document = Store(document);

    // Two of the three items are cancelled by now. Answering yes to the one question copies all 3,
    // and answering no copies only the 1 still valid.
    for (const auto& [answer, items] : {std::pair{Resposta::Sim, 3}, {Resposta::Nao, 1}}) {
        MessageRecorder user;
        user.Answer(answer);
        // CopiarPVDAV turns the document it is given into the new one, so each answer needs its
        // own copy of the stored order.
        CCFDadosPVDAV copy = document;
        ASSERT_TRUE(orders.CopiarPVDAV(&copy));
        EXPECT_EQ(user.Boxes().size(), 1u);
        EXPECT_EQ(copy.GetQuantidadeItem(), items);
        EXPECT_EQ(copy.GetQuantidadeLog(), 0);
        EXPECT_EQ(copy.GetRefInfoOS(0).GetChaveCompostaSubstituido(), 0u);
    }
}

}  // namespace
