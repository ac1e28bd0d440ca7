/*
 * Saves pre-sales, DAVs and service orders through a server connection, reads them back, and
 * checks the stored record together with the stock, the counters and the header's seal. Most tests
 * start with Save, which returns the key the server gave, and go on with Read or a raw look at the
 * file under that key. Stock is compared as a pair, the quantity written off and the quantity
 * reserved, so a reservation that becomes a sale moves from the second to the first. Several tests
 * change files directly or make disk writes fail, and then check what the next ordinary call makes
 * of the result. Order matters inside a test, since each step works on the state the one before it
 * left.
 */
#include "base/text/Formata.h"
#include "data/files/CFArqRegistros.h"
#include "data/files/Tabelas.h"
#include "data/files/records/RegPVDAV.h"
#include "data/records/RegistrosComuns.h"
#include "data/records/pvdav/CFDadosPVDAVRelacaoCupom.h"
#include "data/records/pvdav/CFDadosPVDAV_QuantPreBaixada.h"
#include "data/records/pvdav/ConsultaPVDAV.h"
#include "tests/data/services/documentos/DocumentsFixture.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/TornWrites.h"

namespace {

using namespace TipoPVDAV;
// The kind in a search filter is a set of bits, and a filter without one finds nothing, so a
// search that means to find every kind has to pass this mask.
constexpr uint8_t kAnyKind = PreVenda | DAV | DAVOS;

// The result alone does not tell that a document was stored: a save over one that a terminal has
// taken returns S_OK and gives its refusal in the answer. Tests of a refusal may need both.
struct Saved {
    HRESULT result = S_OK;
    uint64_t key = 0;
    uint32_t answer = 0;
};

// The key sent is the document's own. A document read back therefore overwrites itself, while one
// whose key is 0 is stored as new and gets its key in the result.
Saved Save(CCFAcesso& road, const CCFDadosPVDAV& document) {
    Saved saved;
    saved.result = road.GravaPVDAV(document.GetChaveCompostaPVDAV(), &document, &saved.key, &saved.answer);
    return saved;
}

// This returns a value, so it checks with EXPECT_EQ: the fatal ASSERT macros leave a function by a
// plain return and compile only where it returns void.
CCFDadosPVDAV Read(CCFAcesso& road, uint64_t key) {
    CCFArray<CCFDadosPVDAV> read;
    EXPECT_EQ(road.LePonteirosPVDAV({&key, 1}, &read, LeituraPVDAV::Completa), S_OK);
    return read[0];
}

TEST_F(DocumentsInRealHost, EachKindOfPreSaleReadsBackWholeWithItsNumber) {
    // The expected numbers show two counters: the pre-sales count 1, 2 on their own, while the DAV
    // and the service order share a sequence, so the DAVOS saved after DAV 1 gets 2.
    for (const auto& [kind, number] : {std::pair{PreVenda, 1}, {DAV, 1}, {DAVOS, 2}, {PreVenda, 2}}) {
        CCFDadosPVDAV sent = FullPreSale(till, kind);
        const Saved saved = Save(server, sent);
        ASSERT_OK(saved.result);
        const CCFDadosPVDAV stored = Read(server, saved.key);

        // What the server fills in is put into the sent document first, so that the comparison
        // below can cover the whole record. The number comes from the table above and not from the
        // stored document, so it is really checked; the date and time are copied and are not.
        sent.SetChaveCompostaPVDAV(saved.key);
        sent.SetNumeroSequencial(number);
        sent.SetDataGravacao(stored.GetDataGravacao());
        sent.SetHoraGravacao(stored.GetHoraGravacao());
        // Items come back marked as stored and with a date of inclusion. The first item's date is
        // given to them all, so the comparison also requires that the items of one save share it.
        for (CCFDadosPVDAVItem& item : *sent.GetPtrListaItem()) {
            item.SetSituacaoItem(SituacaoItemPVDAV::Gravado);
            item.SetDataInclusao(stored.GetRefItem(0).GetDataInclusao());
        }
        EXPECT_TRUE(RegistrosIguais<_REG_CF_PVDAVPS>(CCFDono<_REG_CF_PVDAVPS>(stored), CCFDono<_REG_CF_PVDAVPS>(sent)))
            << kind;
    }
    // Only the two pre-sales reserve, and a kit reserves its component.
    EXPECT_EQ(Stock(server, rice), Held(0, 10_cy));
    // Held takes the written-off quantity first and the reserved one second. The 10 of rice above
    // come from the two pre-sales, 5 each; the DAV and the service order saved in the same loop
    // add nothing.
    EXPECT_EQ(Stock(server, beans), Held(0, 0));
    CCFArray<CCFDadosPVDAV_QuantPreBaixada> reserved;
    ASSERT_OK(server.BuscaQuantidadesPreBaixadas({.cTipoPVDAV = PreVenda}, &reserved));
    // One row is expected, not two: the reservations of both pre-sales are summed by product.
    ASSERT_EQ(reserved.size(), 1u);
    EXPECT_TRUE(reserved[0] == Make<CCFDadosPVDAV_QuantPreBaixada>({10_cy, rice}));
}

// A document is a pre-sale, a DAV or a service order; any other kind would take a number and be read as none.
TEST_F(DocumentsInRealHost, ADocumentOfNoKindIsRefusedAndTakesNoNumber) {
    for (const uint8_t kind : {0, 3, 8}) {
        CCFDadosPVDAV sent = FullPreSale(till, DAV);
        sent.SetTipoPVDAV(kind);
        // The braces turn the kind into an int for the message, since a uint8_t would be streamed
        // as a character.
        EXPECT_EQ(Save(server, sent).result, Falha(Msg::DadosInvalidos)) << int{kind};
    }
    CCFArray<CCFDadosPVDAV> found;
    // With all bits set the filter would also show a document stored as 3 or 8. One of kind 0 has
    // no bit to match, so the number check below is needed as well: the next DAV must still get 1.
    ASSERT_OK(server.BuscaPVDAV({.cTipoPVDAV = 0xFF}, &found, LeituraPVDAV::Cabecalho));
    EXPECT_TRUE(found.IsEmpty());
    const Saved saved = Save(server, FullPreSale(till, DAV));
    ASSERT_OK(saved.result);
    EXPECT_EQ(Read(server, saved.key).GetNumeroSequencial(), 1);
}

// A rewrite takes branch, number and recording date from the stored document and ignores what the
// caller sends for them. The stock follows the stored branch too, so the rice is released where it
// was reserved.
TEST_F(Documents, ARewriteKeepsTheIdentityAndReleasesACancelledItemOnceInTheStoredBranch) {
    const uint64_t key = Save(server, PlainPreSale(till)).key;
    CCFDadosPVDAV document = Read(server, key);
    document.GetPtrListaItem()->GetAt(0).SetSituacaoItem(SituacaoItemPVDAV::Gravado | SituacaoItemPVDAV::Cancelado);
    document.SetPonteiroFilial(hiddenBranch);
    document.SetNumeroSequencial(50);
    // The clock moves on so that a recording date taken from it during the rewrite would differ
    // from the original day checked below.
    clock.Set({2027, 1, 5, 9, 0, 0});
    EXPECT_EQ(Save(server, document).key, key);
    // The second save sends the cancelled item as it is now stored. Rice was reserved at 2 and the
    // first save brought it to 0, so releasing it again would give -2.
    document = Read(server, key);
    ASSERT_OK(Save(server, document).result);

    EXPECT_EQ(Stock(server, rice), Held(0, 0));
    EXPECT_EQ(Stock(server, beans), Held(0, 2_cy));
    EXPECT_EQ(document.GetRefItem(0).GetSituacaoItem(), 7);
    EXPECT_EQ(document.GetPonteiroFilial(), branch);
    EXPECT_EQ(document.GetNumeroSequencial(), 1);
    EXPECT_EQ(document.GetDataGravacao(), till.day);

    // A stored document cannot change its kind, so the same key with another kind is refused.
    document.SetTipoPVDAV(DAV);
    EXPECT_EQ(Save(server, document).result, Falha(Msg::DadosInvalidos));
    // With key 0 there is no stored kind to conflict with, yet the content of a pre-sale is still
    // refused as a service order.
    document.SetChaveCompostaPVDAV(0);
    document.SetTipoPVDAV(DAVOS);
    EXPECT_EQ(Save(server, document).result, Falha(Msg::DadosInvalidos)) << "nothing to repair";
}

// A save whose answer was lost is sent again as it was, by whoever presses save once more: the stock then moves only
// by what the stored document does not hold yet, or holds no more.
TEST_F(Documents, ASaveSentAgainMovesTheStockOnlyOnce) {
    const uint64_t key = Save(server, PlainPreSale(till)).key;
    CCFDadosPVDAV document = Read(server, key);
    // The document is sent twice without being read again, so on the second pass the new item
    // still lacks its stored mark and the cancellation still looks new. Rice goes from 2 to 0 by
    // the cancellation and to 3 by the added item, and must stay at 3.
    document.GetPtrListaItem()->GetAt(0).SetSituacaoItem(SituacaoItemPVDAV::Gravado | SituacaoItemPVDAV::Cancelado);
    document.AdicionaItem(Make<CCFDadosPVDAVItem>({.vQuantidade = 3_cy,
                                                   .ulPonteiroProdutoServicoChave = rice,
                                                   .cTipoProdutoServico = TipoProdutoServico::Produto}));
    for (int sent = 1; sent <= 2; ++sent) {
        ASSERT_OK(Save(server, document).result);
        EXPECT_EQ(Stock(server, rice), Held(0, 3_cy)) << sent;
        EXPECT_EQ(Stock(server, beans), Held(0, 2_cy)) << sent;
    }
    // Read back, the same document now carries the stored marks, and saving it in that form must
    // not move the stock either.
    document = Read(server, key);
    ASSERT_OK(Save(server, document).result);
    EXPECT_EQ(Stock(server, rice), Held(0, 3_cy));

    // What is reserved follows the stored items, so a stored one whose quantity changed moves the difference.
    document.GetPtrListaItem()->GetAt(1).SetQuantidade(5_cy);
    // Beans were reserved at 2 and the item now asks for 5, so the save adds 3. Reserving the
    // whole new quantity again would give 7.
    ASSERT_OK(Save(server, document).result);
    EXPECT_EQ(Stock(server, beans), Held(0, 5_cy));
}

// A save whose stock cannot move fails and leaves the stored document as it was, a new one as none: sent again, it
// moves the stock then, once.
TEST_F(Documents, ASaveWhoseStockDoesNotMoveIsSentAgainWhole) {
    {
        // Only the first write to the stock file fails. The block ends the fault before the later
        // saves, which need a working disk.
        FailingWrites disk("CFSLDES");
        disk.FailWrite(1);
        EXPECT_EQ(Save(server, PlainPreSale(till)).result, Falha(Msg::DiscoCheio));
    }
    CCFArray<CCFDadosPVDAV> found;
    ASSERT_OK(server.BuscaPVDAV({.cTipoPVDAV = PreVenda}, &found, LeituraPVDAV::Cabecalho));
    EXPECT_TRUE(found.IsEmpty());

    const uint64_t key = Save(server, PlainPreSale(till)).key;
    CCFDadosPVDAV stored = Read(server, key);
    // The rice before the failed rewrite is the base for what follows: 2 are reserved, the failure
    // must leave them at 2, and the repeated save brings them to 5 on its first pass and leaves
    // them there on the second.
    const Held rice0 = Stock(server, rice);
    CCFDadosPVDAV document = stored;
    document.AdicionaItem(Make<CCFDadosPVDAVItem>({.vQuantidade = 3_cy,
                                                   .ulPonteiroProdutoServicoChave = rice,
                                                   .cTipoProdutoServico = TipoProdutoServico::Produto}));
    {
        FailingWrites disk("CFSLDES");
        disk.FailWrite(1);
        EXPECT_EQ(Save(server, document).result, Falha(Msg::DiscoCheio));
    }
    EXPECT_EQ(Read(server, key).GetPtrListaItem()->size(), stored.GetPtrListaItem()->size());
    EXPECT_EQ(Stock(server, rice), rice0);
    for (int sent = 1; sent <= 2; ++sent) {
        ASSERT_OK(Save(server, document).result);
        EXPECT_EQ(Stock(server, rice), Held(0, rice0.second + 3_cy)) << sent;
    }
}

// Acquiring hands back the situation from before the call while the stored document gets the
// acquired mark. That is why the copy says open although a second terminal is already refused.
TEST_F(Documents, APreSaleIsTakenByOneTerminalAndClosedByItsCoupon) {
    const uint64_t key = Save(server, PlainPreSale(till)).key;
    CCFDadosPVDAV taken;
    ASSERT_OK(server.AdquirePVDAV(key, &taken));
    EXPECT_EQ(taken.GetSituacao(), SituacaoPVDAV::Aberto);
    EXPECT_EQ(server.AdquirePVDAV(key, &taken), Falha(Msg::DadosInvalidos));
    const Saved blocked = Save(server, taken);
    EXPECT_EQ(blocked.result, S_OK);
    // The refusal is in the answer, and the result stays S_OK. Once the mark is cleared, the
    // document read must equal the copy taken, which shows that the blocked save changed nothing.
    EXPECT_EQ(blocked.answer, 779u);
    ASSERT_OK(server.AlteraSituacaoPVDAV(key, SituacaoPVDAV::Adquirido, 0));
    EXPECT_TRUE(Read(server, key) == taken);

    const auto printed = Make<CCFDadosPVDAVRelacaoCupom>({key, 0, till.day, 0, 30, SituacaoPVDAV::ImpressoECF, 1});
    ASSERT_OK(server.RelacionaPVDAVCupom(&printed));
    // The coupon carries the pre-sale's key and origin, and storing it on the server links the
    // two: the pre-sale gets coupon 31 beside the 30 recorded just before, and the 2 of reserved
    // rice become 2 written off. The replica stores the same coupon without a pre-sale number.
    CCFDadosCupom coupon = CashCoupon(till, 31);
    coupon.SetTipoOrigem(OrigemVenda::PreVenda);
    coupon.SetChaveCompostaPVDAV(key);
    ASSERT_OK(Store(replica, coupon));
    ASSERT_OK(Store(server, coupon));

    const CCFDadosPVDAV sold = Read(server, key);
    EXPECT_EQ(sold.GetSituacao(), SituacaoPVDAV::Adquirido | SituacaoPVDAV::ImpressoECF);
    EXPECT_EQ(std::tuple(sold.GetNumeroCOOCNF(), sold.GetNumeroCOOCF(), sold.GetPonteiroCF()),
              std::tuple(30u, 31u, 1u));
    EXPECT_EQ(Stock(server, rice), Held(2_cy, 0));
    // EXPECT_EQ takes its arguments by reference. Adding 0 makes a temporary value, so no
    // reference is bound to the record's field itself.
    EXPECT_EQ(Coupons(server)[0].GetDados().llNumeroSequencialPVDAV + 0, 1);
    EXPECT_EQ(Coupons(replica)[0].GetDados().llNumeroSequencialPVDAV + 0, 0);

    // A key is made of a month and a position in it. Position 0 is rejected as a bad argument,
    // while a well-formed key that names no document gives the ordinary invalid-data failure.
    EXPECT_EQ(server.AlteraSituacaoPVDAV(CCFChaveComposta::DoPVDAV(202603, 0), 8, 1), E_INVALIDARG);
    EXPECT_EQ(server.AdquirePVDAV(CCFChaveComposta::DoPVDAV(202601, 1), &taken), Falha(Msg::DadosInvalidos));
}

// A coupon that sold a pre-sale cancelled meanwhile is stored and linked to it, sent again too, and the pre-sale
// keeps its cancellation rather than a state of sold and cancelled at once, which the check would call damage.
TEST_F(Documents, ACouponOfAPreSaleCancelledMeanwhileLinksItAndLeavesItCancelled) {
    const uint64_t key = Save(server, PlainPreSale(till)).key;
    ASSERT_OK(server.AlteraSituacaoPVDAV(key, SituacaoPVDAV::Cancelado, 1));
    CCFDadosCupom coupon = CashCoupon(till, 31);
    coupon.SetTipoOrigem(OrigemVenda::PreVenda);
    coupon.SetChaveCompostaPVDAV(key);
    // The repeated store must succeed like the first and leave a single coupon 31 in the list
    // below.
    ASSERT_OK(Store(server, coupon));
    ASSERT_OK(Store(server, coupon));
    const CCFDadosPVDAV sold = Read(server, key);
    EXPECT_EQ(sold.GetSituacao(), SituacaoPVDAV::Cancelado);
    EXPECT_EQ(sold.GetNumeroCOOCF(), 31u);
    EXPECT_THAT(Coos(server), ElementsAre(31));
}

TEST_F(Documents, TheOpenBitStandsAloneAndAPrintedDocumentCanStillBeTaken) {
    using namespace SituacaoPVDAV;
    const uint64_t key = Save(server, PlainPreSale(till)).key;
    // Each row starts from the state the row before it left, so their order matters. Setting any
    // mark removes the open one, clearing the acquired mark leaves the printed one, and only
    // clearing the last mark brings open back.
    const std::tuple<uint8_t, uint8_t, uint8_t> changes[] = {
        {Adquirido, 1, Adquirido},     {ImpressoPDF, 1, Adquirido | ImpressoPDF},
        {Adquirido, 0, ImpressoPDF},   {ImpressoPDF, 0, Aberto},
        {ImpressoPDF, 1, ImpressoPDF},
    };
    for (const auto& [flag, value, expected] : changes) {
        ASSERT_OK(server.AlteraSituacaoPVDAV(key, flag, value));
        EXPECT_EQ(Read(server, key).GetSituacao(), expected) << int{flag} << " " << int{value};
    }
    CCFDadosPVDAV taken;
    ASSERT_OK(server.AdquirePVDAV(key, &taken));
    // The copy shows the printed mark alone, as it was before the call; the acquired mark is found
    // only in the stored document.
    EXPECT_EQ(taken.GetSituacao(), ImpressoPDF);
    EXPECT_EQ(Read(server, key).GetSituacao(), ImpressoPDF | Adquirido);
}

// What is stored is a situation that the readers and the check know: a mark of cancellation on an item is stored as the
// one cancelled item, and a change that would leave a document closed and cancelled at once is refused.
TEST_F(Documents, OnlySituationsThatTheReadersKnowAreStored) {
    using namespace SituacaoPVDAV;
    const uint64_t key = Save(server, PlainPreSale(till)).key;
    CCFDadosPVDAV document = Read(server, key);
    document.GetPtrListaItem()->GetAt(0).SetSituacaoItem(SituacaoItemPVDAV::CancelamentoGravado);
    ASSERT_OK(Save(server, document).result);
    // The caller sent CancelamentoGravado, but the item is stored as 7, the same value a rewrite
    // with Gravado and Cancelado ends in.
    EXPECT_EQ(Read(server, key).GetRefItem(0).GetSituacaoItem(), 7);

    ASSERT_OK(server.AlteraSituacaoPVDAV(key, ImpressoECF, 1));
    ASSERT_OK(server.AlteraSituacaoPVDAV(key, Final1, 1));
    EXPECT_EQ(Read(server, key).GetSituacao(), Final1 | ImpressoECF);
    // The document is closed by now, so neither cancelling nor reopening it is accepted, and both
    // refusals must leave the stored marks as they were.
    EXPECT_EQ(server.AlteraSituacaoPVDAV(key, Cancelado, 1), Falha(Msg::DadosInvalidos));
    EXPECT_EQ(server.AlteraSituacaoPVDAV(key, Aberto, 1), Falha(Msg::DadosInvalidos));
    EXPECT_EQ(Read(server, key).GetSituacao(), Final1 | ImpressoECF);
}

TEST_F(Documents, SavesAndSituationChangesKeepATamperedPreSaleReportedAndResealASoundOne) {
    // Values in a braced list are evaluated from left to right, so the first key belongs to the
    // first save. Both documents are in the same month's file, and only the second is altered.
    const uint64_t keys[] = {Save(server, PlainPreSale(till)).key,
                             Save(server, PlainPreSale(till)).key};  // sound, tampered
    // The table is opened just to learn the file's name, and closed before the bytes are changed
    // underneath it.
    CCFArqBufferPVDAV table;
    ASSERT_OK(table.Inicializa(TestCompany::Identity()));
    ASSERT_OK(table.Abrir(CCFChaveComposta::GetPeriodo(keys[0]), ModoArquivo::Leitura));
    const std::string file = table.documentos.GetNome();
    ASSERT_OK(table.Fechar());
    Tamper<REG_CF_PVDAV>(file, CCFChaveComposta::GetPosicao(keys[1]), offsetof(REG_CF_PVDAV, vVlrDescontoEspecial));

    for (const uint64_t key : keys) {
        CCFDadosPVDAV document = Read(server, key);
        document.SetMensagem("outra");
        ASSERT_OK(Save(server, document).result);
        // A rewrite may renew the seal only of a header whose seal was valid before. Resealing the
        // altered one would hide the change for good, so the seal must stay broken through the
        // save, the change of situation and the acquisition.
        EXPECT_EQ(TemSeloValido(Stored<REG_CF_PVDAV>(file, CCFChaveComposta::GetPosicao(key))), key == keys[0]);
        ASSERT_OK(server.AlteraSituacaoPVDAV(key, SituacaoPVDAV::ImpressoPDF, 1));
        CCFDadosPVDAV taken;
        ASSERT_OK(server.AdquirePVDAV(key, &taken));
        const REG_CF_PVDAV stored = Stored<REG_CF_PVDAV>(file, CCFChaveComposta::GetPosicao(key));
        EXPECT_EQ(stored.cSituacao, SituacaoPVDAV::ImpressoPDF | SituacaoPVDAV::Adquirido);
        EXPECT_EQ(TemSeloValido(stored), key == keys[0]);
    }
}

// A replaced DAV's key that names no stored DAV, in a month without files, past the end of a month or in a month that
// no calendar has, ends the chain: the read gives what it found and makes no file.
TEST_F(DocumentsInRealHost, AReplacedKeyThatNamesNoDocumentEndsTheChainAndMakesNoFile) {
    const uint64_t key = Save(server, PlainPreSale(till)).key;
    const uint32_t month = CCFChaveComposta::GetPeriodo(key);
    for (const uint64_t missing : {CCFChaveComposta::DoPVDAV(202605, 1), CCFChaveComposta::DoPVDAV(month, 99),
                                   CCFChaveComposta::DoPVDAV(202613, 1)}) {
        CCFArray<uint64_t> numbers;
        EXPECT_EQ(server.BuscaListaDAVsSubstituidos(missing, &numbers), S_OK) << missing;
        EXPECT_EQ(numbers.GetSize(), 0) << missing;
    }
    // The two wildcards stand for the letters that tell one kind of file from another, so the
    // check covers each CF file of that form for those months.
    for (const char* pattern : {"CF??202605.DAT", "CF??202613.DAT"})
        EXPECT_THAT(platform::ListFiles(company.Folder(), pattern), IsEmpty()) << pattern;
    CCFArray<uint64_t> numbers;
    // The same call from a stored document's key gives one number, so the empty lists above are
    // not due to a call that never finds anything.
    ASSERT_OK(server.BuscaListaDAVsSubstituidos(key, &numbers));
    EXPECT_EQ(numbers.GetSize(), 1);
}

// A document that an older program stored as 128 is open, and acquiring it gives what acquiring any open document
// gives, a state that the check knows, through the real host.
TEST_F(DocumentsInRealHost, ADocumentOfAnOlderProgramsOpenStateIsAcquiredAsAnyOpenOne) {
    const uint64_t key = Save(server, PlainPreSale(till)).key;
    CCFArqBufferPVDAV table;
    ASSERT_OK(table.Inicializa(TestCompany::Identity()));
    // The old state is written straight into the table, since a document saved through the server
    // would get today's open state.
    ASSERT_OK(table.Abrir(CCFChaveComposta::GetPeriodo(key), ModoArquivo::Gravacao));
    ASSERT_OK(
        table.documentos.Altera(CCFChaveComposta::GetPosicao(key), [](REG_CF_PVDAV& reg) { reg.cSituacao = 128; }));
    const std::string file = table.documentos.GetNome();
    ASSERT_OK(table.Fechar());

    CCFDadosPVDAV taken;
    ASSERT_OK(server.AdquirePVDAV(key, &taken));
    const REG_CF_PVDAV stored = Stored<REG_CF_PVDAV>(file, CCFChaveComposta::GetPosicao(key));
    // The comparison is exact, so the 128 must be gone: keeping it beside the acquired mark would
    // fail here.
    EXPECT_EQ(stored.cSituacao, SituacaoPVDAV::Adquirido);
    EXPECT_TRUE(SituacaoPVDAVValida(stored.cSituacao));
    EXPECT_TRUE(TemSeloValido(stored));
}

// A save over a document and a change of its situation both rewrite its header in place; a write of it that fails
// part of the way leaves the stored document whole and sealed, and the next attempt goes through.
TEST_F(Documents, AHeaderRewriteThatFailsLeavesTheStoredDocumentWhole) {
    const uint64_t key = Save(server, PlainPreSale(till, DAV)).key;
    const std::string file = Formata("%sCFPV%u.DAT", company.Folder(), CCFChaveComposta::GetPeriodo(key));
    CCFDadosPVDAV changed = Read(server, key);
    changed.SetVlrTotalAPagar(999_cy);
    // Each pair holds a rewrite and the test that it took effect. std::function lets lambdas of
    // different types share one array, and the captures by reference keep using the key and
    // document declared above.
    const std::pair<std::function<HRESULT()>, std::function<bool(const CCFDadosPVDAV&)>> rewrites[] = {
        {[&] { return Save(server, changed).result; },
         [](const CCFDadosPVDAV& stored) { return stored.GetVlrTotalAPagar() == 999_cy; }},
        {[&] { return server.AlteraSituacaoPVDAV(key, SituacaoPVDAV::ImpressoPDF, 1); },
         [](const CCFDadosPVDAV& stored) { return stored.GetSituacao() == SituacaoPVDAV::ImpressoPDF; }},
    };
    for (const auto& [rewrite, done] : rewrites) {
        // Each rewrite is first cut short at several lengths and then run once on a working disk,
        // so a success after the failures is checked as well as the unharmed file.
        ExpectTornRewritesLeaveTheFile(file, {100, 200, 240, 260}, rewrite);
        ASSERT_OK(rewrite());
        EXPECT_TRUE(done(Read(server, key)));
        EXPECT_TRUE(TemSeloValido(Stored<REG_CF_PVDAV>(file, CCFChaveComposta::GetPosicao(key))));
    }
}

// A change of situation whose header write fails part of the way on a disk that stays full, so that the header cannot
// be put back at once, fails; the one after the disk heals goes through and leaves the header sealed.
TEST_F(Documents, ASituationChangeAfterAHeaderTornOnAFullDiskResealsIt) {
    const uint64_t key = Save(server, PlainPreSale(till, DAV)).key;
    const std::string file = Formata("%sCFPV%u.DAT", company.Folder(), CCFChaveComposta::GetPeriodo(key));
    {
        FailingWrites disk("CFPV");
        // The write stops after 260 bytes and the later ones fail too, so putting the old header
        // back is impossible and the seal is seen broken inside the block. Unlike a header altered
        // by hand, this one must be sealed again by the next change that succeeds.
        disk.FailWrite(1, {.lasting = true, .bytesWritten = 260});
        EXPECT_EQ(server.AlteraSituacaoPVDAV(key, SituacaoPVDAV::ImpressoPDF, 1), Falha(Msg::DiscoCheio));
        EXPECT_FALSE(TemSeloValido(Stored<REG_CF_PVDAV>(file, CCFChaveComposta::GetPosicao(key))));
        EXPECT_EQ(server.AlteraSituacaoPVDAV(key, SituacaoPVDAV::ImpressoPDF, 1), Falha(Msg::DiscoCheio));
    }
    ASSERT_OK(server.AlteraSituacaoPVDAV(key, SituacaoPVDAV::ImpressoPDF, 1));
    const REG_CF_PVDAV stored = Stored<REG_CF_PVDAV>(file, CCFChaveComposta::GetPosicao(key));
    EXPECT_EQ(stored.cSituacao, SituacaoPVDAV::ImpressoPDF);
    EXPECT_TRUE(TemSeloValido(stored));
}

TEST_F(Documents, ADeletedDocumentIsNeitherFoundNorRewrittenAndAnOrderThatLostItsVehicleIsNotRead) {
    const uint64_t preSale = Save(server, PlainPreSale(till)).key;
    const uint64_t order = Save(server, PlainPreSale(till, DAVOS)).key;
    // The records are changed directly in the file to produce states the test needs.
    // Criacao::Nunca makes a wrong file name fail instead of creating an empty file.
    const auto patch = [&](uint64_t key, const std::function<void(REG_CF_PVDAV&)>& change) {
        CCFArqRegistros<REG_CF_PVDAV> file;
        ASSERT_OK(file.Abrir(company.Folder() + "CFPV202603.DAT", ModoArquivo::Gravacao, Criacao::Nunca));
        ASSERT_OK(file.Altera(CCFChaveComposta::GetPosicao(key), change));
        ASSERT_OK(file.Fechar());
    };
    patch(preSale, [](REG_CF_PVDAV& reg) { reg.ucExcluido = 1; });
    patch(order, [](REG_CF_PVDAV& reg) { reg.ulPosicaoInfoDAVOS = 0; });

    CCFDono<_REG_CF_LISTA_CHAVE_COMPOSTAPS> keys;
    ASSERT_OK(server.BuscaPonteirosPVDAV({.cTipoPVDAV = kAnyKind}, &keys));
    // The deleted pre-sale is missing from the search, while the order is still listed although
    // its link to the vehicle data was set to 0; only a read that asks for that data fails.
    EXPECT_EQ(std::vector(keys.pLista, keys.pLista + keys.ulQuantidade), std::vector{order});
    CCFDadosPVDAV deleted = PlainPreSale(till);
    deleted.SetChaveCompostaPVDAV(preSale);
    EXPECT_EQ(Save(server, deleted).result, Falha(Msg::RegistroExcluido));

    CCFArray<CCFDadosPVDAV> read;
    EXPECT_EQ(server.LePonteirosPVDAV({&order, 1}, &read, LeituraPVDAV::InfoOS), Falha(Msg::DadosInvalidos));
    // The array is emptied after the failed read, so the element checked below can only come from
    // the next one.
    read.RemoveAll();
    ASSERT_OK(server.LePonteirosPVDAV({&order, 1}, &read, LeituraPVDAV::Complementos));
    EXPECT_EQ(read[0].GetQuantidadeItem(), 0u) << "complements come only with their items";
}

TEST_F(Documents, NumbersWrapAtTheirWidthAndNoDocumentOutlivesItsCounter) {
    // Both counters start at the same value, one for pre-sales and one shared by the two other
    // kinds. The next pre-sale goes back to 1, while the next DAV goes on to 10,000,000,000, so
    // the two numbers have different widths.
    company.Tables().AddRun(Catalogo::PVDAVCtrl,
                            {{9'999'999'999, branch, PreVenda}, {9'999'999'999, branch, DAV | DAVOS}});
    EXPECT_EQ(Read(server, Save(server, PlainPreSale(till)).key).GetNumeroSequencial(), 1);
    EXPECT_EQ(Read(server, Save(server, PlainPreSale(till, DAV)).key).GetNumeroSequencial(), 10'000'000'000);

    FailingWrites disk("CFPVDAVC");
    // The counter file fails to sync, so the save must fail and leave no document behind: the
    // search still finds just the two saved above.
    disk.FailSync(1);
    EXPECT_TRUE(Failed(Save(server, PlainPreSale(till)).result));
    CCFArray<CCFDadosPVDAV> all;
    ASSERT_OK(server.BuscaPVDAV({.cTipoPVDAV = kAnyKind}, &all, LeituraPVDAV::Cabecalho));
    EXPECT_EQ(all.size(), 2u);
}

TEST_F(Documents, PreSaleSearchesApplyEachTestOfTheFilter) {
    const uint64_t preSale = Save(server, PlainPreSale(till)).key;
    CCFDadosPVDAV generated = PlainPreSale({.seller = 4}, DAV);
    generated.SetPonteiroQuemGerou(6);
    generated.SetModuloQuemGerou(2);
    const uint64_t quote = Save(server, generated).key;
    // This document belongs to the hidden branch and is in none of the expected lists, not even
    // the one that filters by kind alone.
    ASSERT_OK(Save(server, PlainPreSale({.branch = hiddenBranch})).result);
    ASSERT_OK(server.AlteraSituacaoPVDAV(quote, SituacaoPVDAV::Adquirido, 1));
    // The order is saved in a later month, so the searches that return it with the others have to
    // go through more than one month.
    clock.Set({2027, 2, 1, 9, 0, 0});
    const uint64_t order = Save(server, PlainPreSale(till, DAVOS)).key;

    // Some rows show rules that are easy to miss. Both date limits are inclusive, who generated a
    // document is matched only when the module is given too, and a plate restricts service orders
    // alone, so an unknown plate still returns the pre-sale and the DAV.
    const std::pair<_REG_CF_FILTRO_PVDAVPS, std::vector<uint64_t>> cases[] = {
        {{}, {}},
        {{.cTipoPVDAV = kAnyKind}, {preSale, quote, order}},
        {{.cTipoPVDAV = DAV | DAVOS}, {quote, order}},
        {{.ulChaveCompostaInicial = quote, .ulChaveCompostaFinal = quote, .cTipoPVDAV = kAnyKind}, {quote}},
        {{.ulDataInicialGravacao = till.day + 1, .cTipoPVDAV = kAnyKind}, {order}},
        {{.ulDataFinalGravacao = till.day, .cTipoPVDAV = kAnyKind}, {preSale, quote}},
        {{.ulPonteiroVendedor = 4, .cTipoPVDAV = kAnyKind}, {quote}},
        {{.ulPonteiroQuemGerou = 6, .cTipoPVDAV = kAnyKind}, {}},
        {{.ulPonteiroQuemGerou = 6, .cModuloQuemGerou = 2, .cTipoPVDAV = kAnyKind}, {quote}},
        {{.cSituacao = SituacaoPVDAV::Adquirido, .cTipoPVDAV = kAnyKind}, {quote}},
        {{.cSituacaoNegada = SituacaoPVDAV::Adquirido, .cTipoPVDAV = kAnyKind}, {preSale, order}},
        {{.usAno = 2019, .szPlaca = "abc1d23", .cTipoPVDAV = DAVOS}, {order}},
        {{.szPlaca = "ZZZ0000", .cTipoPVDAV = kAnyKind}, {preSale, quote}},
    };
    // The loop variable must stay a reference: its address minus the start of the array gives the
    // case number in the message, which a copy could not.
    for (const auto& test : cases) {
        CCFDono<_REG_CF_LISTA_CHAVE_COMPOSTAPS> keys;
        ASSERT_OK(server.BuscaPonteirosPVDAV(test.first, &keys));
        EXPECT_EQ(std::vector(keys.pLista, keys.pLista + keys.ulQuantidade), test.second) << "case " << &test - cases;
    }
}

}  // namespace
