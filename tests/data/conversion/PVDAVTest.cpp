// The pre-sale and DAV files of layout 1 and 2, converted and read back through the pre-sale service.

#include "base/dates/CFChaveComposta.h"
#include "base/text/CampoTexto.h"
#include "base/text/Formata.h"
#include "data/files/CFGeradorMD5.h"
#include "data/files/MsgArquivos.h"
#include "data/files/records/RegPVDAV.h"
#include "data/records/pvdav/CFDadosPVDAV.h"
#include "data/records/pvdav/ConsultaPVDAV.h"
#include "data/records/pvdav/SituacaoPVDAV.h"
#include "tests/data/conversion/ConversionFixture.h"

namespace {

// Year and month as yyyymm. It goes into the file names, CFPV201502.DAT for one, and into the key
// that the read back uses. It must differ from 201503, the month of the document without items.
constexpr uint32_t kMonth = 201502;

// One record's bytes, from the offsets of its layout.
class Bytes {
public:
    // The record starts as zeros, so a field that a test leaves out reads as zero, and a text
    // shorter than its field is followed by zeros.
    explicit Bytes(size_t size) : bytes_(size, '\0') {}
    // The type of the value decides how many bytes are written: 1u fills four, uint8_t{1} fills
    // one. The literals and casts at the calls must therefore match the width of the field, and
    // the offset plus that width must stay within the record.
    template <class T>
    Bytes& Set(size_t offset, T value) {
        // A char array passed by value would arrive as a pointer, and its address would be copied
        // in place of its characters. Texts go through Text instead.
        static_assert(!std::is_pointer_v<T>, "a fixed field decays to its address");
        std::memcpy(bytes_.data() + offset, &value, sizeof value);
        return *this;
    }
    Bytes& Text(size_t offset, std::string_view text) {
        // Copies the characters alone, with no terminator. A text as long as its field leaves no
        // zero after it.
        std::memcpy(bytes_.data() + offset, text.data(), text.size());
        return *this;
    }
    // The seal over the record's last 32 bytes, as the program that wrote the layout gave it.
    Bytes& Seal() {
        // The seal is computed from the bytes as they stand, so it comes after the last Set. A
        // record changed later has to be sealed again.
        if (!CCFGeradorMD5::GravaMD5Registro(bytes_.data(), bytes_.size()))
            throw std::runtime_error("no seal");
        return *this;
    }
    const std::string& Get() const { return bytes_; }

private:
    std::string bytes_;
};

// Puts a blank record before the given ones, so the first of them is at position 1 and record n
// begins at n times size. The positions stored in the documents count this way. Each record must
// be exactly size bytes long, or those after it shift.
std::string File(size_t size, std::initializer_list<Bytes> records) {
    std::string content(size, '\0');
    for (const Bytes& record : records)
        content += record.Get();
    return content;
}

// The parameter is the layout that the files start from. The TEST_F cases on this fixture run
// without a parameter, so they must not call GetParam and name their layout themselves.
class PreSaleConversion : public Conversion, public testing::WithParamInterface<int> {};

}  // namespace

// A DAV-OS of the shop's kit (product key 1, whose component, the service of key 2, carries the tax situation) with a
// batch, and of the service, at the prices of their tables; paid in cash in one instalment, for the repair of a vehicle
// of brand 1 and model 3, in layout 1 or 2. It replaced a pre-sale, and its item log holds the kit's first writing.
void WriteOldPreSales(TestCompany& company, uint32_t branch, int layout) {
    const std::string folder = company.Folder();
    using D = REG_CF_PVDAV;
    // The offsets come from the current structure even for the 240 bytes of layout 1, which works
    // because the fields set here have the same place in both layouts. A field that moved would
    // need its old offset as a number.
    Bytes document(layout == 1 ? 240 : sizeof(D));
    document.Set(offsetof(D, vVlrTotalItens), 105.0_cy)
        .Set(offsetof(D, vQtdTotalItens), 3.0_cy)
        .Set(offsetof(D, vVlrTotalAPagar), 105.0_cy)
        .Set(offsetof(D, lNumeroSequencial), int64_t{77})
        .Set(offsetof(D, ulPonteiroTabelaPrecoProduto), 1u)
        .Set(offsetof(D, ulPonteiroTabelaPrecoServico), 2u)
        .Set(offsetof(D, ulPonteiroFilial), branch)
        .Set(offsetof(D, ulPosicaoRelacionamentos), 1u)
        .Set(offsetof(D, ulQtdRelacionamentos), 1u)
        .Set(offsetof(D, ulPosicaoItens), 1u)
        .Set(offsetof(D, ulQtdItens), 2u)
        .Set(offsetof(D, ulPonteiroFormaPagto), 1u)
        .Set(offsetof(D, ulPonteiroCondicaoPagto), 1u)
        .Set(offsetof(D, ulPosicaoParcelas), 1u)
        .Set(offsetof(D, ulQtdParcelas), 1u)
        .Set(offsetof(D, ulDataGravacao), 20150210u)
        .Set(offsetof(D, ulHoraGravacao), 143000u)
        .Set(offsetof(D, ulPosicaoInfoDAVOS), 1u)
        .Set(offsetof(D, cTipoPVDAV), TipoPVDAV::DAVOS)
        .Set(offsetof(D, cSituacao), uint8_t{1});
    // Layout 2, the current one, brought the item log. Every layout of the document ended in a seal.
    if (layout >= 2)
        document.Set(offsetof(D, ulPosicaoLog), 1u).Set(offsetof(D, ulQtdLog), 1u);
    document.Seal();
    WriteTestFile(Formata("%sCFPV%06u.DAT", folder, kMonth), File(document.Get().size(), {document}));

    // Layouts 1 and 2 share the item's first 112 bytes; the price table and what follows came in layout 3.
    using I = REG_CF_PVDAV_ITEM;
    // Neither size is that of the current REG_CF_PVDAV_ITEM, since both layouts are older than it.
    // For the same reason the fields from byte 100 on are given by number.
    const size_t itemSize = layout == 1 ? 128 : 136;
    const size_t kind = 110;
    // The product is 2 at 40.00, which makes 80.00, and the service 1 at 25.00. Together they give
    // the document's total of 105.00 and its quantity of 3. The service has no components and no
    // batch, so those positions and its component count stay zero.
    auto item = [&](bool product) {
        Bytes bytes(itemSize);
        bytes.Set(offsetof(I, vQuantidade), product ? 2.0_cy : 1.0_cy)
            .Set(offsetof(I, vVlrUnitario), product ? 40.0_cy : 25.0_cy)
            .Set(offsetof(I, vVlrTotalItem), product ? 80.0_cy : 25.0_cy)
            .Set(offsetof(I, vVlrFinalItem), product ? 80.0_cy : 25.0_cy)
            .Set(offsetof(I, ulPonteiroProdutoServicoChave), product ? 1u : 2u)
            .Set(offsetof(I, ulPosicaoComposicao), product ? 1u : 0u)
            .Set(offsetof(I, ulPosicaoLote), product ? 1u : 0u)
            .Set(100, product ? 1u : 0u)  // the components
            .Set(104, 20150209u)          // when it was added
            .Set(108, uint8_t{1})         // its state
            .Set(kind, static_cast<uint8_t>(product ? 'P' : 'S'))
            .Set(111, static_cast<uint8_t>(product ? 0 : 'T'));  // a kit's components carry its tax situation
        return bytes;
    };
    // The order counts: the product lands at position 1 and the service at position 2, the two
    // items that the document names with position 1 and count 2.
    WriteTestFile(Formata("%sCFPI%06u.DAT", folder, kMonth), File(itemSize, {item(true), item(false)}));
    // The fields of the component came before byte 98 in both layouts.
    using K = REG_CF_PVDAV_ITEM_COMPOSICAO;
    const size_t componentSize = layout == 1 ? 104 : sizeof(K);
    // The total covers both kits of the item: one component in each, at 40.00, times 2 gives
    // 80.00.
    WriteTestFile(Formata("%sCFPC%06u.DAT", folder, kMonth),
                  File(componentSize, {Bytes(componentSize)
                                           .Set(offsetof(K, vQuantidade), 1.0_cy)
                                           .Set(offsetof(K, vVlrUnitario), 40.0_cy)
                                           .Set(offsetof(K, vVlrTotalItem), 80.0_cy)
                                           .Set(offsetof(K, vVlrFinalItem), 80.0_cy)
                                           .Set(offsetof(K, ulPonteiroProdutoServicoChave), 2u)
                                           .Set(offsetof(K, cTipoProdutoServico), uint8_t{'S'})
                                           .Set(offsetof(K, cSituacaoTributaria), uint8_t{'T'})}));

    using L = REG_CF_PVDAV_ITEM_LOTE;
    // Layout 1 splits a batch over two files. The 2 at byte 20 of the CFPL record is the position
    // of its CFPF record. Position 1 there is left blank on purpose: a step that paired the
    // records by their own position would bring zeros instead of 7.50 and 44.
    if (layout == 1) {
        WriteTestFile(Formata("%sCFPL%06u.DAT", folder, kMonth),
                      File(24, {Bytes(24).Set(0, 7u).Set(12, 10u).Set(16, uint8_t{1}).Set(20, 2u)}));
        WriteTestFile(Formata("%sCFPF%06u.DAT", folder, kMonth),
                      File(32, {Bytes(32), Bytes(32).Set(0, 7.5_cy).Set(8, 44u).Set(12, uint8_t{1})}));
    } else {
        WriteTestFile(Formata("%sCFPL%06u.DAT", folder, kMonth),
                      File(sizeof(L), {Bytes(sizeof(L))
                                           .Set(offsetof(L, vPIUnitario), 7.5_cy)
                                           .Set(offsetof(L, ulPonteiroLocalArmazenagem), 7u)
                                           .Set(offsetof(L, ulPonteiroForLote), 10u)
                                           .Set(offsetof(L, ulPonteiroTalvoControleFCI), 44u)
                                           .Set(offsetof(L, ucConteudoImportado), uint8_t{1})
                                           .Set(offsetof(L, cTipoProducao), uint8_t{1})}));
    }
    // The amount, the due date and the final number fill the 16 bytes of layout 1 exactly, and
    // they keep their offsets in the current record.
    const size_t parcelSize = layout == 1 ? 16 : sizeof(REG_CF_PVDAV_PARCELA);
    WriteTestFile(Formata("%sCFPP%06u.DAT", folder, kMonth),
                  File(parcelSize, {Bytes(parcelSize).Set(0, 105.0_cy).Set(8, 20150310u).Set(12, 1u)}));
    using O = REG_CF_PVDAV_INFOOS;
    const size_t orderSize = layout == 1 ? 112 : sizeof(O);
    WriteTestFile(Formata("%sCFPO%06u.DAT", folder, kMonth),
                  File(orderSize, {Bytes(orderSize)
                                       .Set(offsetof(O, ulPonteiroMarca), 1u)
                                       .Set(offsetof(O, ulPonteiroModelo), 3u)
                                       .Set(offsetof(O, usAno), uint16_t{2012})
                                       .Set(offsetof(O, ucTipoItemConserto), uint8_t{1})
                                       .Text(offsetof(O, szPlaca), "ABC1234567")
                                       .Text(offsetof(O, szRenavam), "12345")}));
    // These two kept their layout.
    using R = REG_CF_PVDAV_RELACIONAMENTO;
    // The key joins a month and a position in it, here position 4 of January 2015. No file of that
    // month is written here, so the relationship names a document that is not in the folder.
    WriteTestFile(
        Formata("%sCFPR%06u.DAT", folder, kMonth),
        File(sizeof(R), {Bytes(sizeof(R)).Set(offsetof(R, ulChaveComposta), CCFChaveComposta::DoPVDAV(201501, 4))}));
    using G = REG_CF_PVDAV_LOG;
    // The log holds 1 at 40.00, while the item now holds 2 at 40.00, so the earlier writing can be
    // told from the current one.
    WriteTestFile(Formata("%sCFPA%06u.DAT", folder, kMonth),
                  File(sizeof(G), {Bytes(sizeof(G))
                                       .Set(offsetof(G, vQuantidade), 1.0_cy)
                                       .Set(offsetof(G, vVlrUnitario), 40.0_cy)
                                       .Set(offsetof(G, vVlrFinalItem), 40.0_cy)
                                       .Set(offsetof(G, ulPonteiroProdutoServicoChave), 1u)
                                       .Set(offsetof(G, ulPonteiroUsuario), TestCompany::kUser)
                                       .Set(offsetof(G, ulDataAlteracao), 20150209u)
                                       .Set(offsetof(G, ulHoraAlteracao), 142500u)
                                       .Set(offsetof(G, cSituacaoItem), uint8_t{1})
                                       .Set(offsetof(G, cTipoProdutoServico), uint8_t{'P'})
                                       .Set(offsetof(G, cTipoAlteracao), uint8_t{1})}));
    // A month of a document without items, and the counters, which are no month.
    Bytes withoutItems = document;
    // The copy carries the seal of the document with items, so it is sealed again once the two
    // fields are cleared. No item file is written for this month.
    withoutItems.Set(offsetof(D, ulPosicaoItens), 0u).Set(offsetof(D, ulQtdItens), 0u).Seal();
    WriteTestFile(Formata("%sCFPV201503.DAT", folder), File(document.Get().size(), {withoutItems}));
    // The name begins with CFPV like the month files, but no month follows. A step that took every
    // CFPV file for documents would try to convert these eight bytes.
    WriteTestFile(folder + "CFPVDAVC.DAT", "counters");
    // The stored version must agree with the bytes written above, as the conversion starts from
    // it.
    SetStoredVersions(company, [&](REG_CF_VERSAO& version) { version.usVersaoPVDAV = static_cast<uint16_t>(layout); });
}

namespace {

// With the empty prefix the cases are named after the fixture alone and end in FromLayout1 or
// FromLayout2.
INSTANTIATE_TEST_SUITE_P(, PreSaleConversion, testing::Values(1, 2),
                         [](const auto& info) { return "FromLayout" + std::to_string(info.param); });

TEST_P(PreSaleConversion, EveryStepBringsTheDocumentsToTheCurrentLayout) {
    WriteOldPreSales(company, branch, GetParam());
    ASSERT_OK(Convert());
    EXPECT_EQ(Versions().usVersaoPVDAV, 3);
    // From layout 1 the contents of CFPF have moved into the batch records, and the old file must
    // be gone. From layout 2 there was none to begin with.
    EXPECT_THAT(platform::ListFiles(folder, "CFPF*"), testing::IsEmpty());
    EXPECT_EQ(platform::ReadFile(folder + "CFPVDAVC.DAT"), "counters");
    // The month without items had no item file. The run creates one that holds just the blank
    // record, in the current size.
    EXPECT_EQ(platform::ReadFile(folder + "CFPI201503.DAT"), std::string(sizeof(REG_CF_PVDAV_ITEM), '\0'));

    CCFArray<CCFDadosPVDAV> found;
    // Position 1 is the first record after the blank one.
    const uint64_t key = CCFChaveComposta::DoPVDAV(kMonth, 1);
    ASSERT_OK(company.Server().LePonteirosPVDAV({&key, 1}, &found, LeituraPVDAV::Completa));
    ASSERT_EQ(found.GetSize(), 1);
    const CCFDadosPVDAV& document = found[0];
    EXPECT_EQ(document.GetDados().vVlrTotalAPagar, 105.0_cy);
    ASSERT_EQ(document.GetRefListaItem().GetSize(), 2);
    const auto& product = document.GetRefItem(0);
    // The items had no price table of their own before layout 3. The product takes table 1 and the
    // service table 2 from the two fields of the document, and the different numbers would show a
    // swap.
    EXPECT_EQ(product.GetDados().ulPonteiroTabelaPreco, 1u);
    EXPECT_EQ(product.GetDados().vVlrTotalItem, 80.0_cy);
    EXPECT_EQ(product.GetDados().ulDataInclusao, 20150209u);
    ASSERT_EQ(product.GetRefListaLote().GetSize(), 1);
    // This value came from the CFPF record in layout 1 and from the batch itself in layout 2, and
    // must read the same from both.
    EXPECT_EQ(product.GetRefLote(0).GetDados().vPIUnitario, 7.5_cy);
    EXPECT_EQ(product.GetRefLote(0).GetDados().ulPonteiroTalvoControleFCI, 44u);
    EXPECT_EQ(product.GetRefLote(0).GetDados().ucConteudoImportado, 1);
    EXPECT_EQ(product.GetRefLote(0).GetDados().cTipoProducao, 1);
    EXPECT_EQ(document.GetRefItem(1).GetDados().ulPonteiroTabelaPreco, 2u);
    ASSERT_EQ(document.GetRefListaParcela().GetSize(), 1);
    EXPECT_EQ(document.GetRefParcela(0).GetDados().ulDataVencimento, 20150310u);
    ASSERT_EQ(document.GetRefListaInfoOS().GetSize(), 1);
    // Ten characters were written without a terminator, and nine are expected back.
    EXPECT_EQ(LeCampo(document.GetRefInfoOS(0).GetDados().szPlaca), "ABC123456");
    EXPECT_EQ(document.GetRefInfoOS(0).GetDados().usAno, 2012);
}

// The items that a document names must be in its month's item file, which the run would otherwise make empty.
TEST_P(PreSaleConversion, ADocumentWhoseMonthHasNoItemFileStopsTheRun) {
    WriteOldPreSales(company, branch, GetParam());
    platform::RemoveFile(Formata("%sCFPI%06u.DAT", folder, kMonth));
    // Taken after the item file is removed, so that its absence does not count as a difference.
    const Files before = Snapshot();
    EXPECT_EQ(Convert(), Falha(Msg::FimDeArquivo));
    // From layout 1 the step to layout 2 has finished and its version is kept. From layout 2
    // nothing has advanced. Both therefore end at 2.
    EXPECT_EQ(Versions().usVersaoPVDAV, 2);
    EXPECT_FALSE(platform::FileExists(Formata("%sCFPI%06u.DAT", folder, kMonth)));
    // From layout 1 the first step has already rewritten files, so only a start at layout 2 can be
    // compared with the snapshot.
    if (GetParam() == 2) {
        EXPECT_THAT(Differences(Snapshot(), before), testing::ElementsAre("ZQCONVER.PEN"));
    }
}

// The step to layout 3 reads the documents of a month to fill their items: a documents file cut short stops the run
// before the last document's items are left without its price tables.
TEST_F(PreSaleConversion, ADocumentsFileCutShortStopsTheRun) {
    WriteOldPreSales(company, branch, 2);
    const std::string name = Formata("%sCFPV%06u.DAT", folder, kMonth);
    const std::string whole = platform::ReadFile(name);
    // The file holds the blank record and one document, so losing five bytes leaves that document
    // incomplete.
    WriteTestFile(name, whole.substr(0, whole.size() - 5));
    EXPECT_EQ(Convert(), Falha(Msg::ArquivoIncompleto));
    EXPECT_EQ(ArquivoDaFalha(Falha(Msg::ArquivoIncompleto)), name) << "the refusal names the file to restore";
    EXPECT_EQ(Versions().usVersaoPVDAV, 2);
}

TEST_F(PreSaleConversion, AReplicaTakesItsFirstLayoutFromTheServer) {
    company.CopyToReplica();
    const std::string replica = company.ReplicaFolder();
    // The other versions stay current, which leaves the pre-sale files as the only ones behind.
    REG_CF_VERSAO version = kVersaoAtual;
    version.usVersaoPVDAV = 1;
    company.ReplicaTables().Put(Catalogo::Versao, 0, version);
    WriteTestFile(replica + "CFPV201502.DAT", std::string(2 * 240, '\0'));
    ASSERT_OK(Convert(/*local=*/true));
    EXPECT_EQ(company.ReplicaTables().Get(Catalogo::Versao, 0).usVersaoPVDAV, 3);
    // The version has risen to 3 while the two blank records of 240 bytes are untouched: the local
    // run does not convert the replica's documents.
    EXPECT_EQ(platform::ReadFile(replica + "CFPV201502.DAT"), std::string(2 * 240, '\0'));
}

}  // namespace
