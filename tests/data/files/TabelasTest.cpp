/*
 * Exercises the table classes that group several data files under one object, checking which files
 * an open creates and where, which periods are refused, and how failures and closing behave. A
 * table is built on the fixture's owner, opened for a day, a month, a sequence or no period at
 * all, and then used through its member files. Results are judged mostly from the folder listing,
 * from the file bytes, or by opening the files again. Environment layers such as FailingWrites and
 * Syncs are declared just before the calls they watch or break, and act only within their scope.
 */
#include "base/settings/Paths.h"
#include "base/text/Formata.h"
#include "tests/data/files/FilesFixture.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/FakeClock.h"

namespace {

using namespace std::string_literals;
using enum ModoArquivo;
using testing::ElementsAre;
using testing::IsEmpty;

// The first of January, so kDay + 1 is a calendar day too and can serve as a second period.
constexpr uint32_t kDay = 20120101;

class Tabelas : public FilesFixture {
protected:
    // Opens one temporary table per type in the pack. With no argument the call becomes
    // Abrir(Leitura); with kDay it becomes Abrir(kDay, Leitura). The results are gathered before
    // the check, so one table that fails does not keep the others from being opened.
    template <class... Table>
    void OpenWithTransferFlag(auto... period) {
        const HRESULT results[] = {Table(owner, false, true).Abrir(period..., Leitura)...};
        EXPECT_THAT(results, testing::Each(S_OK));
    }

    // "NAME:size" of each file; a new file holds just its record 0, or the magic.
    static std::string Describe(const std::string& path) {
        std::string list;
        // The listing gives bare names, so the path is put back to ask for the size. A name
        // without ".DAT" would be kept whole, and each entry ends in a space, which is why the
        // expected texts end in one too.
        for (const std::string& name : platform::ListFiles(path))
            list += Formata("%s:%d ", name.substr(0, name.find(".DAT")), platform::GetFileInfo(path + name)->size);
        return list;
    }
};

TEST_F(Tabelas, EveryTableCreatesItsFilesWhereTheyBelongEvenToRead) {
    // Opening does not create these two files, so they are put there first. They stay empty, hence
    // the size 0 in the list below.
    WriteTestFile(folder + "CFMESTRE.DAT", "");
    WriteTestFile(folder + "CFVERSAO.DAT", "");
    OpenWithTransferFlag<CCFArqBufferCategoria, CCFArqBufferCliente, CCFArqBufferCondicaoPagto,
                         CCFArqBufferConfiguracoes, CCFArqBufferCtrlAtualizacao, CCFArqBufferCtrlEstoque,
                         CCFArqBufferECF, CCFArqBufferEmpresa, CCFArqBufferEquipamento, CCFArqBufferExportacao,
                         CCFArqBufferFilial, CCFArqBufferFormaPagto, CCFArqBufferMarcaModelo, CCFArqBufferMensagem,
                         CCFArqBufferMestre, CCFArqBufferProdutoServico, CCFArqBufferPVDAVCtrl,
                         CCFArqBufferSincronizacao, CCFArqBufferTabPreco, CCFArqBufferUnidadeMedida,
                         CCFArqBufferUsuario, CCFArqBufferVendedor, CCFArqBufferZafirela>();
    OpenWithTransferFlag<CCFArqBufferCOO, CCFArqBufferCupom, CCFArqBufferMapaResumo, CCFArqBufferTrocaOperador>(kDay);
    OpenWithTransferFlag<CCFArqBufferIntegracao, CCFArqBufferPVDAV>(201201);
    // The argument here is a sequence, not a period: 7 becomes CFSLDES0007.
    OpenWithTransferFlag<CCFArqBufferSaldoEstoque>(7);

    EXPECT_EQ(Describe(folder),
              "CFATALHO:24 CFCCONTR:512 CFCOO20120101:144 CFCTRECF:80 CFCXCF20120101:312 CFCXCH20120101:216 "
              "CFCXCL20120101:88 CFCXES20120101:8 CFCXFP20120101:64 CFCXIL20120101:40 CFCXIP20120101:16 "
              "CFCXIT20120101:400 CFCXMC20120101:24 CFCXNF20120101:24 CFCXPC20120101:32 CFCXPG20120101:64 "
              "CFCXTF20120101:192 CFCXTX20120101:2 CFITG201201:32 CFLIMDES:16 CFMESAUX:4608 CFMESFIL:272 CFMESTRE:0 "
              "CFMRCAB20120101:272 CFMRCON20120101:16 CFMRIMP20120101:16 CFMRTOT20120101:56 CFPA201201:96 "
              "CFPC201201:120 CFPD201201:88 CFPI201201:152 CFPL201201:40 CFPO201201:128 CFPP201201:24 CFPR201201:16 "
              "CFPT201201:2 CFPV201201:272 CFPVDAVC:24 CFSINCRO:192 CFTOP20120101:32 CFTRO20120101:104 CFVERSAO:0 "
              "CFZAFIRE:4096 ");
    // The transfer flag was given to all the tables, yet only part of the files move: those named
    // after a day or a month stay in the main folder, while the balances of sequence 7 are found
    // here.
    EXPECT_EQ(Describe(folder + "Transf/"),
              "CFCATEGO:96 CFCLIENT:528 CFCNDPCL:16 CFCNDPGT:128 CFCONFIG:4096 CFCTRES:48 CFECFALI:16 CFECFCAB:248 "
              "CFEMPRES:512 CFEQPCAB:48 CFEQPTXT:2 CFEXPCAB:136 CFEXPCMP:24 CFEXPCTG:24 CFFILIAL:832 CFFRMPGT:144 "
              "CFMARMOD:40 CFMARTXT:2 CFMEDIDA:96 CFMENSGM:552 CFPRGRAD:48 CFPRGRIT:64 CFPROSRV:384 CFPSAIPI:40 "
              "CFPSAISS:16 CFPSCHAV:40 CFPSCLAS:208 CFPSCODI:24 CFPSCOMP:32 CFPSICMS:56 CFPSINEX:56 CFPSINFI:56 "
              "CFPSPCOF:48 CFSLDES0007:120 CFTABPRE:120 CFTPRITM:32 CFUSUARI:184 CFUSUFIL:8 CFUSUPRM:256 "
              "CFVENDED:112 ");
}

// A period that is no day or month of the calendar names no file: opening it makes none, even to write.
TEST_F(Tabelas, APeriodOutsideTheCalendarIsRefusedAndMakesNoFile) {
    // In turn: zero, day 0, 31 February, month 13, a digit too few, and a digit too many, where
    // the last eight digits alone would be a good day.
    for (const uint32_t day : {0u, 20120100u, 20120231u, 20121301u, 2012010u, 120120101u}) {
        EXPECT_EQ(CCFArqBufferCupom(owner, false).Abrir(day, Gravacao), Falha(Msg::AberturaInvalida)) << day;
        EXPECT_EQ(CCFArqBufferCOO(owner, false).Abrir(day, Leitura), Falha(Msg::AberturaInvalida)) << day;
    }
    // In turn: zero, month 0, month 13, a digit too few and a digit too many.
    for (const uint32_t month : {0u, 201200u, 201213u, 20120u, 2012010u})
        EXPECT_EQ(CCFArqBufferPVDAV(owner, false).Abrir(month, Leitura), Falha(Msg::AberturaInvalida)) << month;
    // Opening to read also creates files when the period is good, so an empty folder shows that
    // the refusal comes before any file is made.
    EXPECT_THAT(platform::ListFiles(folder), IsEmpty());

    // The edges that must pass: 2012 is a leap year, and 12 is the last month. The balances take
    // 7, which is no date, because their number is not held to the calendar.
    EXPECT_EQ(CCFArqBufferCupom(owner, false).Abrir(20120229, Leitura), S_OK);
    EXPECT_EQ(CCFArqBufferPVDAV(owner, false).Abrir(201212, Leitura), S_OK);
    EXPECT_EQ(CCFArqBufferSaldoEstoque(owner, false).Abrir(7, Leitura), S_OK);
}

// A balance file is named after its control record in four digits: record 0 is none, and 10007 would open the file of
// record 1000, another branch's balances.
TEST_F(Tabelas, ASequenceOutsideItsFourDigitsIsRefusedAndOpensNoOtherFile) {
    // 0 and 10000 lie just outside the accepted range of 1 to 9999.
    for (const uint32_t sequence : {0u, 10000u, 10007u, UINT32_MAX})
        EXPECT_EQ(CCFArqBufferSaldoEstoque(owner, false).Abrir(sequence, Gravacao), Falha(Msg::AberturaInvalida))
            << sequence;
    EXPECT_THAT(platform::ListFiles(folder), IsEmpty());
    EXPECT_EQ(CCFArqBufferSaldoEstoque(owner, false).Abrir(9999, Leitura), S_OK);
    EXPECT_THAT(platform::ListFiles(folder), ElementsAre("CFSLDES9999.DAT"));
}

TEST_F(Tabelas, TheMasterAndVersionFilesAreCreatedOnlyOnRequest) {
    CCFArqBufferMestre table(owner, false);
    // The plain open reports the missing files instead of making them, even for writing.
    EXPECT_EQ(table.Abrir(Gravacao), MakeResult(0x80043EB7));
    EXPECT_THAT(platform::ListFiles(folder), IsEmpty());

    // Creates one of the two files. The next open still fails for want of the other, and must
    // close the one it could open, as the last check shows.
    ASSERT_EQ(table.AbreArquivo(table.mestre, Gravacao, Criacao::SeFaltar), S_OK);
    EXPECT_EQ(table.Abrir(Gravacao), MakeResult(0x80043EB7));
    // Without an argument the question is not about all the files: the answer is yes while versao
    // is still missing.
    EXPECT_TRUE(table.ExisteArquivo());
    EXPECT_FALSE(table.ExisteArquivo(table.versao));
    EXPECT_FALSE(table.mestre.EstaAberto());
}

TEST_F(Tabelas, TheLocalFlagChoosesTheReplicaUntilTheTableIsFinalised) {
    CCFArqBufferCliente table(owner, true);
    ASSERT_EQ(table.Abrir(Leitura), S_OK);
    EXPECT_EQ(table.clientes.GetNome(), GetPathInstalacao() + "Replicado/CFCLIENT.DAT");
    EXPECT_EQ(owner.GetArqCliente(true, true), GetPathInstalacao() + "Replicado/Transf/CFCLIENT.DAT");
    // Finalising drops the local flag given to the constructor, so the same object, initialised
    // again, opens the main folder's file.
    ASSERT_EQ(table.Finaliza(), S_OK);
    ASSERT_EQ(table.Inicializa("LOJA", 1, 1), S_OK);
    ASSERT_EQ(table.Abrir(Leitura), S_OK);
    EXPECT_EQ(table.clientes.GetNome(), folder + "CFCLIENT.DAT");

    // A refused initialisation does not leave the table on the previous company: later calls give
    // the same error, and no file is said to exist.
    EXPECT_EQ(table.Inicializa("OUTRA", 1, 1), MakeResult(0x800407BF));
    EXPECT_EQ(table.Marcar(CF_MARCA_MESTRE, ""), MakeResult(0x800407BF));
    EXPECT_EQ(table.Abrir(Leitura), MakeResult(0x800407BF));
    EXPECT_FALSE(table.ExisteArquivo());
}

TEST_F(Tabelas, SealsWhatItWritesAndSyncsOnlyThat) {
    FakeClock clock;
    CCFArqBufferCupom table(owner, false);
    ASSERT_EQ(table.Marcar(CF_MARCA_CUPOM, ""), S_OK);
    ASSERT_EQ(table.Abrir(kDay, Leitura), S_OK);
    // Opened again without closing, to go from reading to writing.
    ASSERT_EQ(table.Abrir(kDay, Gravacao), S_OK);

    // No failure is asked of this layer; it only counts the syncs.
    FailingWrites disk;
    REG_CF_CUPOM coupon{};
    ASSERT_EQ(table.itens.AcrescentaLista({{}, {}}, coupon.ulPosicaoItens), S_OK);
    ASSERT_EQ(table.textos.Grava(coupon.ulChaveMensagem, "Volte sempre"), S_OK);
    ASSERT_EQ(table.Sincroniza(), S_OK);
    // Only the items and the texts were written so far, so two files are synced and the coupons
    // file is not.
    EXPECT_EQ(disk.Syncs(), 2);
    ASSERT_EQ(table.cupons.Acrescenta(coupon), S_OK);
    ASSERT_EQ(table.cupons.Altera(1, [](REG_CF_CUPOM& stored) { stored.ulNumeroCOO = 9; }), S_OK);
    ASSERT_EQ(table.Conclui(), S_OK);
    // The append and the change both fall on the coupons file, which costs one more sync: 2 + 1 =
    // 3. The files synced before are not synced again.
    EXPECT_EQ(disk.Syncs(), 3);
    // Another object can take the same mark once Conclui has returned.
    EXPECT_EQ(CCFArqMarca().Marcar(folder, CF_MARCA_CUPOM, ""), S_OK);

    REG_CF_CUPOM_ITEM item;
    ASSERT_EQ(table.Abrir(kDay, Leitura), S_OK);
    ASSERT_EQ(table.cupons.Le(1, coupon), S_OK);
    // Item 2 is the second of the list, so the seal is checked on a record that was appended
    // together with another.
    ASSERT_EQ(table.itens.Le(2, item), S_OK);
    EXPECT_EQ(coupon.ulNumeroCOO, 9u);
    EXPECT_TRUE(TemSeloValido(coupon));
    EXPECT_TRUE(TemSeloValido(item));
}

// A text file that a crash or another program left too short for its magic costs the table nothing: the first text
// goes after the magic. A table whose records start again keeps its texts, which it can only read.
TEST_F(Tabelas, TheTextFileIsGivenItsMagicAndKeptWhenTheRecordsStartAgain) {
    const std::string texts = folder + "CFEQPTXT.DAT";
    // Zero bytes and one byte, both short of the two-byte magic.
    for (const char* start : {"", "Z"}) {
        SCOPED_TRACE(std::strlen(start));
        WriteTestFile(texts, start);
        CCFArqBufferEquipamento table(owner, false);
        ASSERT_EQ(table.Abrir(Gravacao), S_OK);
        int64_t pointer = 0;
        ASSERT_EQ(table.textos.Grava(pointer, "Balança"), S_OK);
        // The first text starts right after the magic, at offset 2.
        EXPECT_EQ(pointer, 2);
        ASSERT_EQ(table.equipamentos.Acrescenta({}), S_OK);
        ASSERT_EQ(table.Fechar(), S_OK);

        ASSERT_EQ(table.Abrir(Leitura), S_OK);
        std::string text;
        EXPECT_EQ(table.textos.Le(pointer, text), S_OK);
        EXPECT_EQ(text, "Balança");

        // Recreating empties the records but leaves the texts open for reading only, so the write
        // below is refused and the bytes stay as they were.
        ASSERT_EQ(table.Abrir(Recriacao), S_OK);
        EXPECT_EQ(table.equipamentos.GetQuantidadeRegistros(), 0);
        EXPECT_EQ(table.textos.Grava(pointer, "x"), Falha(Msg::AcessoNegadoAoArquivo));
        ASSERT_EQ(table.Fechar(), S_OK);
        // The s suffix keeps the whole literal; as a plain C string it would end at the embedded
        // zero.
        EXPECT_EQ(platform::ReadFile(texts), "ZQ\7\0Balança"s);
    }
}

// The main file's records point into the others, so it reaches the disk last: a crash may leave items or texts that
// no coupon names, never a coupon that names what the disk lacks.
TEST_F(Tabelas, TheMainFileIsSyncedAndClosedLast) {
    // Notes the file names in the order of their syncs and passes the calls on, so the files still
    // reach the disk.
    struct Syncs : EnvironmentLayer {
        int Sync(int descriptor, std::string_view path) override {
            names.push_back(ExtraiNomeArquivo(path));
            return EnvironmentLayer::Sync(descriptor, path);
        }
        std::vector<std::string> names;
    };
    CCFArqBufferCupom table(owner, false);
    ASSERT_EQ(table.Abrir(kDay, Gravacao), S_OK);
    REG_CF_CUPOM coupon{};
    // The main file is written first on purpose: the order expected below is the reverse, so it
    // cannot come from the order of the writes.
    ASSERT_EQ(table.cupons.Acrescenta(coupon), S_OK);
    ASSERT_EQ(table.itens.AcrescentaLista({{}}, coupon.ulPosicaoItens), S_OK);
    ASSERT_EQ(table.textos.Grava(coupon.ulChaveMensagem, "Volte sempre"), S_OK);
    // Declared after the writes, so that only the syncs made by Fechar are noted.
    Syncs syncs;
    ASSERT_EQ(table.Fechar(), S_OK);
    EXPECT_THAT(syncs.names, ElementsAre("CFCXTX20120101.DAT", "CFCXIT20120101.DAT", "CFCXCF20120101.DAT"));
}

TEST_F(Tabelas, AFailureLeavesNoFileOpenNorOnThePreviousDay) {
    CCFArqBufferCupom table(owner, false);
    ASSERT_EQ(table.Abrir(kDay, Gravacao), S_OK);
    // Gives Fechar something to sync; a file without writes would leave the failure below unused.
    ASSERT_EQ(table.itens.Acrescenta({}), S_OK);
    {
        FailingWrites disk;
        disk.FailSync(1);
        EXPECT_EQ(table.Fechar(), Falha(Msg::FalhaNoDisco));
    }
    // The failed close still released the files: another table can open the same day for writing.
    EXPECT_EQ(CCFArqBufferCupom(owner, false).Abrir(kDay, Gravacao), S_OK);

    // Holds the next day's main file, so that the table's move to that day fails.
    CCFArqRegistros<REG_CF_CUPOM> rival;
    ASSERT_EQ(rival.Abrir(folder + "CFCXCF20120102.DAT", Gravacao, Criacao::SeFaltar), S_OK);
    EXPECT_EQ(table.Abrir(kDay + 1, Gravacao), Falha(Msg::ArquivoEmUso));
    EXPECT_FALSE(table.EstaAberto());
    // The previous day's items file held one record, so 0 shows that the table is no longer on it.
    EXPECT_EQ(table.itens.GetQuantidadeRegistros(), 0);
}

TEST_F(Tabelas, ListsOnlyItsOwnPeriodsInOrder) {
    // Only the first three names count. The others differ in what follows the stem, in the stem
    // itself, in the extension or in letter case. All are empty, so the periods come from the
    // names alone.
    for (const char* name : {"CFPV201302.DAT", "CFPV201112.DAT", "CFPV201201.DAT", "CFPVDAVC.DAT", "CFPI201203.DAT",
                             "CFPV201204.ZQZ", "CFPV201205 (2).DAT", "cfpv201206.dat"})
        WriteTestFile(folder + name, "");
    CCFArqBufferPVDAV table(owner, false);
    std::vector<uint32_t> months;
    EXPECT_EQ(table.ListaPeriodos(months), S_OK);
    EXPECT_THAT(months, ElementsAre(201112, 201201, 201302));
    // Both bounds are included, and the vector is filled anew on each call rather than added to.
    EXPECT_EQ(table.ListaPeriodos(months, 201201, 201302), S_OK);
    EXPECT_THAT(months, ElementsAre(201201, 201302));
    EXPECT_EQ(table.ListaPeriodos(months, 201201, 201201), S_OK);
    EXPECT_THAT(months, ElementsAre(201201));
    // March has only an items file. The list follows the main file, so the month is not in it,
    // though the items file is found when asked for.
    EXPECT_EQ(table.ListaPeriodos(months, 201203, 201203), S_OK);
    EXPECT_THAT(months, IsEmpty());
    EXPECT_TRUE(table.ExisteArquivo(table.itens, 201203));
}

// Files of different lengths are not read: the result is the first length minus the second, as an unsigned number.
TEST_F(Tabelas, ComparesFilesToTheirLastByte) {
    // Long enough that a comparison that stopped early would miss the one byte that differs at the
    // end.
    const std::string large(200'000, 'x');
    const struct {
        std::string a, b;
        std::optional<uint64_t> result;  // none: any but 0
    } cases[] = {
        {"", "", 0},
        {large, large, 0},
        {large + "a", large + "b", std::nullopt},
        {large, large + "x", UINT64_MAX},
        {std::string(12, 'a'), std::string(10, 'b'), 2},
        {std::string(10, 'a'), std::string(12, 'a'), UINT64_MAX - 1},
    };
    // Worked out: 12 - 10 gives 2, while 10 - 12 wraps round to UINT64_MAX - 1.
    for (const auto& c : cases) {
        WriteTestFile(folder + "a", c.a);
        WriteTestFile(folder + "b", c.b);
        const uint64_t result = CCFArquivos::ComparaArquivos(folder + "a", folder + "b");
        if (c.result) {
            EXPECT_EQ(result, *c.result) << c.a.size() << " " << c.b.size();
        } else {
            EXPECT_NE(result, 0u) << c.b.size();
        }
    }
    // Two files that do not exist must not pass for equal ones, even under the same name.
    EXPECT_NE(CCFArquivos::ComparaArquivos(folder + "none", folder + "none"), 0u);
}

}  // namespace
