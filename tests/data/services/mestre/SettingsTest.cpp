/*
 * Tests the master service through the files it keeps: the company's and branches' settings,
 * shortcuts, export layouts and the transfer of files between areas. Tests on the Master fixtures
 * go through the facade, in this process or in a real host, while others build a CServidorMestre
 * of their own, some without starting it. Many write a table directly and read it through the
 * service, or the other way round, so that a cached, kept or defaulted value can be told from the
 * stored one. Checks that must hold on both ways in are free functions that take the company or a
 * road.
 */
#include <filesystem>

#include <sys/stat.h>

#include "base/MemoriaRespostas.h"
#include "base/ResultadosConexao.h"
#include "base/settings/Paths.h"
#include "base/text/Texto.h"
#include "data/access/CFTrocaArquivos.h"
#include "data/access/remote/Transporte.h"
#include "data/files/MsgArquivos.h"
#include "data/records/mestre/CFDadosCredenciamentoPAF.h"
#include "data/services/mestre/ServidorMestre.h"
#include "platform/Path.h"
#include "rules/CFRotinasAuxiliares.h"
#include "tests/data/services/mestre/MasterFixture.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TestRoot.h"
#include "tests/support/data/Documents.h"
#include "tests/support/data/StoredRecords.h"

using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

TEST_F(Master, StampsOnlyTheImportsNamedAndKeepsWhatAWriteDoesNotOwn) {
    // With this clock a stamp is the date as 20270203 and the time as 40506: hours, minutes and
    // seconds in one number, so 04:05:06 loses its leading zero.
    FakeClock clock({2027, 2, 3, 4, 5, 6});
    // Put straight into the table, so that the save below can be seen to carry over bytes that it
    // does not set.
    company.Tables().Put(Catalogo::Mestre, 0, {.cReservado1 = {42}});
    // The mask has bits 0, 7 and 31 set. The branches and the price tables are found stamped
    // afterwards, and the users, which it does not name, stay at 0.
    ASSERT_OK(server.GravaDataAtualizacoes(0x80000081));
    CCFDadosMestre master;
    ASSERT_OK(server.LeMestre(&master));
    EXPECT_EQ(master.GetDados().ulDataAtualizacaoFiliais, 20270203u);
    EXPECT_EQ(master.GetDados().ulHoraAtualizacaoTabPrecos, 40506u);
    EXPECT_EQ(master.GetDados().ulDataAtualizacaoUsuario, 0u);

    // The caller clears this date and changes the limit in the same record. After the save the
    // limit is the new one but the date is still 20270203, so a stale or cleared copy held by a
    // caller cannot undo the stamp.
    master.GetDados().ulDataUltimaAtualizacaoAutomaticaTalvo = 0;
    master.SetLimiteParaSangria(300_cy);
    ASSERT_OK(server.GravaMestre(&master));
    const REG_CF_MESTRE stored = company.Tables().Get(Catalogo::Mestre, 0);
    // The unary plus passes the macro a value instead of a reference to the field, which a field
    // of a packed record could not give.
    EXPECT_EQ(+stored.vLimiteParaSangria, 300_cy);
    EXPECT_EQ(+stored.ulDataUltimaAtualizacaoAutomaticaTalvo, 20270203u);
    EXPECT_EQ(stored.cReservado1[0], 42);
}

// A branch whose registers name no state gets the defaults once, keeps what is saved in it, and gets its state's
// profile when the registers give one.
TEST_F(Master, ABranchWithoutAStateKeepsItsSettingsUntilItHasOne) {
    StoredTables tables = company.Tables();
    const uint32_t stateless = tables.AddBranch("F2", {});
    CCFDadosMestreFilial settings;
    ASSERT_OK(server.LeMestreFilial(stateless, &settings, LeituraMestreFilial::Basica));
    EXPECT_EQ(settings.GetDados().ucConfiguracaoPAF_EmitePV, OpcaoPAF::Sim);
    // The default is Sim, so Nao is a value that only the save can have put there; a read that
    // applied the defaults again would turn it back.
    settings.GetDados().ucConfiguracaoPAF_EmitePV = OpcaoPAF::Nao;
    settings.GetDados().vLimiteTrocoCartao = 50_cy;
    ASSERT_OK(server.GravaMestreFilial(stateless, &settings));
    // Read twice, because a first read that stored the defaults over the saved record would show
    // only in the second.
    for (int read = 0; read < 2; ++read) {
        CCFDadosMestreFilial again;
        ASSERT_OK(server.LeMestreFilial(stateless, &again, LeituraMestreFilial::Basica));
        EXPECT_EQ(again.GetDados().ucConfiguracaoPAF_EmitePV, OpcaoPAF::Nao);
        EXPECT_EQ(again.GetDados().vLimiteTrocoCartao, 50_cy);
    }

    REG_CF_FILIAL registered = tables.Get(Catalogo::Filial, stateless);
    GravaCampo(registered.szEstado, "RN");
    tables.Put(Catalogo::Filial, stateless, registered);
    // The state was written straight into the registers, so the settings are read again over a new
    // connection.
    company.Reconnect();
    ASSERT_OK(company.Server().LeMestreFilial(stateless, &settings, LeituraMestreFilial::Basica));
    EXPECT_EQ(VeCampo(settings.GetDados().szUFFilial), "RN");
    // The profile now follows from the state RN, as it does for the fixture's own branch; no save
    // of the settings came between.
    EXPECT_EQ(settings.GetDados().ucConfiguracaoPAF_Perfil, PerfilPAF::S);
}

// A read of the settings of a branch that has none stored gives its state's defaults and stores nothing, whichever
// read it is: the record is made where the data is set up, by a save of the settings or by the first opening of a day
// of one of the branch's printers, which notes the branch's start in it.
TEST_F(Master, ABranchsDefaultSettingsAreReadWithoutBeingStoredUntilItsFirstDayIsOpened) {
    const std::string file = company.Tables().PathOf(Catalogo::MestreFilial);
    // A table whose file does not exist yet counts as empty, and is not opened to be counted.
    const auto stored = [&] { return platform::FileExists(file) ? company.Tables().Count(Catalogo::MestreFilial) : 0; };
    for (int read = 0; read < 2; ++read) {
        CCFDadosMestreFilial settings;
        ASSERT_OK(server.LeMestreFilial(branch, &settings, LeituraMestreFilial::LimitesDesconto));
        EXPECT_EQ(VeCampo(settings.GetDados().szUFFilial), "RN");
        EXPECT_EQ(settings.GetDados().ucConfiguracaoPAF_Perfil, PerfilPAF::S);
        CCFDadosCredenciamentoPAF accreditation;
        // Whether the branch has an accreditation is of no interest here, only that asking for one
        // stores nothing, so the result is dropped.
        std::ignore = server.LeCredenciamentoPAF(branch, &accreditation);
    }
    EXPECT_EQ(stored(), 0u);

    // The opening of a day on the fixture's printer. Its date, 20260105, is what the new settings
    // record must carry as the start of operation.
    CCFArray<CCFDadosControleEmissorECF> entries{Entry(20260105, 1, TipoOperacao::AberturaDia)};
    ASSERT_OK(server.GravaListaControleECF(&entries));
    // Read from the file itself and not through the service, which would answer with the defaults
    // even if nothing had been stored. The first settings record is number 1.
    const REG_CF_MESTRE_FILIAL record = Stored<REG_CF_MESTRE_FILIAL>(file, 1);
    // The record that the opening makes must be sealed like any other, or it would count as
    // changed outside the system from its first day.
    EXPECT_TRUE(TemSeloValido(record));
    EXPECT_EQ(std::tuple(VeCampo(record.szUFFilial), record.ulPonteiroFilial, +record.ulDataInicioOperacaoECF),
              std::tuple(std::string("RN"), branch, 20260105u));
    EXPECT_EQ(record.ucConfiguracaoPAF_Perfil, PerfilPAF::S);
}

// A read of the settings of a branch that the registers do not have fails, and writes nothing for it: the check would
// find the record from then on.
void ExpectNoSettingsForANonBranch(TestCompany& company, uint32_t branch) {
    CCFDadosMestreFilial settings;
    // A good read of the real branch comes first, so the bytes compared below are those that such
    // a read leaves, and a difference can come only from the read of branch 999.
    ASSERT_EQ(company.Server().LeMestreFilial(branch, &settings, LeituraMestreFilial::Basica), S_OK);
    const std::string file = company.Tables().PathOf(Catalogo::MestreFilial);
    const std::string before = platform::ReadFile(file);
    EXPECT_TRUE(Failed(company.Server().LeMestreFilial(999, &settings, LeituraMestreFilial::Basica)));
    EXPECT_EQ(platform::ReadFile(file), before);
}

TEST_F(Master, ASettingsReadOfABranchThatIsNotThereWritesNothing) {
    ExpectNoSettingsForANonBranch(company, branch);
}

TEST_F(MasterInRealHost, ASettingsReadOfABranchThatIsNotThereWritesNothing) {
    ExpectNoSettingsForANonBranch(company, branch);
}

// A save of a branch's settings carries what the form does not hold (the start of operation, limits left as they
// were) from the stored record: where that record was changed outside the system, the new one keeps its broken seal.
TEST_F(Master, ASaveOverTamperedBranchSettingsKeepsThemReported) {
    CCFDadosMestreFilial settings;
    ASSERT_OK(server.LeMestreFilial(branch, &settings, LeituraMestreFilial::Basica));
    // This save makes the record, with a good seal; the check below makes sure of that, since a
    // seal broken from the start would let the test pass for nothing.
    ASSERT_OK(server.GravaMestreFilial(branch, &settings));
    const std::string file = company.Tables().PathOf(Catalogo::MestreFilial);
    ASSERT_TRUE(TemSeloValido(Stored<REG_CF_MESTRE_FILIAL>(file, 1)));
    // The start of operation is chosen because the form does not hold it: the next save has to
    // take it from the stored record, and with it the changed value.
    Tamper<REG_CF_MESTRE_FILIAL>(file, 1, offsetof(REG_CF_MESTRE_FILIAL, ulDataInicioOperacaoECF));
    ASSERT_OK(server.LeMestreFilial(branch, &settings, LeituraMestreFilial::Basica));
    ASSERT_OK(server.GravaMestreFilial(branch, &settings));
    // A fresh seal here would make the changed date look like the system's own, and an ordinary
    // save would be enough to hide the change.
    EXPECT_FALSE(TemSeloValido(Stored<REG_CF_MESTRE_FILIAL>(file, 1)));
}

// A branch's settings whose second discount limit is user 9's.
CCFDadosMestreFilial WithALimitOfUser9(uint32_t branch) {
    CCFDono<_REG_CF_MESTRE_FILIALPS> record;
    record.ulPonteiroFilial = branch;
    // The values are the limit, its user and its kind. Only entry 1 of the two is filled, so
    // finding user 9 at index 1 after a read shows that the list kept both its length and its
    // order.
    AlocaLista(record, &_REG_CF_MESTRE_FILIALPS::pListaLimiteDesconto, 2)[1] = {5_cy, 9, TipoLimiteDesconto::Valor};
    CCFDadosMestreFilial settings;
    settings.CopiarDe(&record);
    return settings;
}

TEST_F(MasterInRealHost, KeepsABranchsLimitsAndTheSingleRecords) {
    CCFDadosMestreFilial settings = WithALimitOfUser9(branch);
    ASSERT_OK(server.GravaMestreFilial(branch, &settings));
    ASSERT_OK(server.LeMestreFilial(branch, &settings, LeituraMestreFilial::LimitesDesconto));
    EXPECT_EQ(settings.GetLimiteDesconto(1).GetPonteiroUsuario(), 9u);
    EXPECT_STREQ(settings.GetDados().szUFFilial, "RN");
    // The settings now come from a Basica read. Saving them leaves position 0 for the discount
    // limits, so the stored record no longer names the list saved above. Read with LimitesDesconto
    // before a save that has to keep the limits.
    ASSERT_OK(server.LeMestreFilial(branch, &settings, LeituraMestreFilial::Basica));
    ASSERT_OK(server.GravaMestreFilial(branch, &settings));
    EXPECT_EQ(+company.Tables().Get(Catalogo::MestreFilial, 1).ulPosicaoLimiteDesconto, 0u);

    CCFDadosMestreAuxiliar auxiliary, auxiliaryRead;
    auxiliary.SetNomeImpressora("PDF");
    ASSERT_OK(server.GravaMestreAuxiliar(&auxiliary));
    ASSERT_OK(server.LeMestreAuxiliar(&auxiliaryRead));
    EXPECT_TRUE(auxiliaryRead == auxiliary);

    CCFDadosParametrosIntegracaoZafirela intranet, intranetRead;
    intranet.SetDiretorioGravacao("/srv/vendas");
    ASSERT_OK(server.GravaParametrosIntegracaoZafirela(&intranet));
    const std::string file = company.Folder() + "CFZAFIRE.DAT";
    EXPECT_EQ(platform::ReadFile(file).size(), 4096u);
    // The service wrote 4096 bytes, and here the file is cut to its first 512. The read must still
    // give the same parameters, so the full length is not a condition for reading them.
    WriteTestFile(file, platform::ReadFile(file).substr(0, 512));
    ASSERT_OK(server.LeParametrosIntegracaoZafirela(&intranetRead));
    EXPECT_TRUE(intranetRead == intranet);
}

// Every change goes into the file behind the service's back. An answer that follows the change was
// read from the file, and one that lags behind it came from the cache.
TEST_F(Master, TheCacheKeepsOnlyGoodReadsOfThisConnectionAndForgetsWhenIdle) {
    FakeClock clock;
    const auto store = [&](uint32_t form) {
        company.Tables().Put(Catalogo::Mestre, 0, {.ulPonteiroFormaPagto = form});
    };
    // A failed read becomes -1, which no stored pointer in this test equals, so failures and
    // values are compared in the same way.
    const auto cached = [&] {
        CCFDadosMestre master;
        return server.LeBufferMestre(&master) == S_OK ? static_cast<int>(master.GetPonteiroFormaPagto()) : -1;
    };
    platform::RemoveFile(company.Folder() + "CFMESTRE.DAT");
    EXPECT_EQ(cached(), -1);
    // Asked twice, so that a failure kept by the cache would have its chance; the 1 stored next
    // must be seen at once, without any time passing.
    EXPECT_EQ(cached(), -1);
    store(1);
    EXPECT_EQ(cached(), 1);
    store(2);
    // At 59 seconds the cached 1 is still given though the file holds 2. After 61 more seconds
    // without a read the cached value is dropped and 2 comes from the file.
    clock.Advance(59s);
    EXPECT_EQ(cached(), 1);
    clock.Advance(61s);
    EXPECT_EQ(cached(), 2);
    // With the refresh off, time no longer counts: an hour later the answer is still 2 while the
    // file holds 3.
    server.SetRefresh(false);
    store(3);
    clock.Advance(1h);
    EXPECT_EQ(cached(), 2);
    // After a new Inicializa the answer is 0, neither the cached 2 nor the 3 just stored in the
    // company's table: nothing read on the earlier connection is served on the next.
    ASSERT_OK(server.Inicializa(company.Identity(), true));
    EXPECT_EQ(cached(), 0);
}

TEST_F(Master, ACachedBranchIsReadAgainForAnotherMode) {
    CCFDadosMestreFilial settings;
    ASSERT_OK(server.LeBufferMestreFilial(branch, &settings, LeituraMestreFilial::Basica));
    settings.SetPonteiroFormaPagto(4);
    // The save does not renew the cached copy: the next Basica read still gives 0, although 4 is
    // in the file. The LimitesDesconto read is not served from a copy made for Basica, goes to the
    // file and finds the 4.
    ASSERT_OK(server.GravaMestreFilial(branch, &settings));
    ASSERT_OK(server.LeBufferMestreFilial(branch, &settings, LeituraMestreFilial::Basica));
    EXPECT_EQ(settings.GetPonteiroFormaPagto(), 0u);
    ASSERT_OK(server.LeBufferMestreFilial(branch, &settings, LeituraMestreFilial::LimitesDesconto));
    EXPECT_EQ(settings.GetPonteiroFormaPagto(), 4u);
}

// A sale reads the settings at every item, so these reads open only the files of the table that they read, and the
// two that the table cannot open without, which they still require. The others are only looked at: a FIFO in a file's
// place, which a look cannot tell from a file, would fail an opening.
TEST_F(Master, SettingsReadsOpenOnlyTheFilesThatTheyRead) {
    CCFDadosMestreFilial settings = WithALimitOfUser9(branch);
    ASSERT_OK(server.GravaMestreFilial(branch, &settings));
    ASSERT_OK(server.LeMestreFilial(branch, &settings, LeituraMestreFilial::Basica));  // which gives it its state
    company.Tables().Put(Catalogo::Mestre, 0, {.ulPonteiroFormaPagto = 3});
    // The printers' log belongs to the same table, but the settings reads take nothing from it.
    const std::string unread = company.Tables().PathOf(Catalogo::ControleECF);
    platform::RemoveFile(unread);
    ASSERT_EQ(mkfifo(platform::NativePath(unread).c_str(), 0600), 0);

    CCFDadosMestre master;
    ASSERT_OK(server.LeMestre(&master));
    EXPECT_EQ(master.GetPonteiroFormaPagto(), 3u);
    ASSERT_OK(server.LeMestreFilial(branch, &settings, LeituraMestreFilial::Basica));
    EXPECT_STREQ(settings.GetDados().szUFFilial, "RN");
    ASSERT_OK(server.LeMestreFilial(branch, &settings, LeituraMestreFilial::LimitesDesconto));
    EXPECT_EQ(settings.GetLimiteDesconto(1).GetPonteiroUsuario(), 9u);
    CCFDadosMestreAuxiliar auxiliary;
    // The counterproof: this call does trip over the FIFO. Without it the reads above would also
    // pass if an opened FIFO did no harm.
    EXPECT_TRUE(Failed(server.LeMestreAuxiliar(&auxiliary)));  // which opens the whole table

    // Required by both reads although no setting comes from it: once it is gone they fail, even
    // though the files with the settings are still in place.
    platform::RemoveFile(company.Tables().PathOf(Catalogo::Versao));
    EXPECT_TRUE(Failed(server.LeMestre(&master)));
    EXPECT_TRUE(Failed(server.LeMestreFilial(branch, &settings, LeituraMestreFilial::Basica)));
}

// As any read: a file of the table that they do not read is not made when it is missing, and one in whose place no
// file can be opened fails them, naming it.
TEST_F(Master, SettingsReadsMakeNoneOfTheTablesMissingFilesAndTellOneThatCannotBeOpened) {
    const DescricaoArquivo* unread[] = {&Catalogo::MestreAuxiliar, &Catalogo::ControleECF, &Catalogo::Atalho,
                                        &Catalogo::LimiteDesconto};
    CCFDadosMestreFilial settings;
    ASSERT_OK(server.LeMestreFilial(branch, &settings, LeituraMestreFilial::Basica));  // which gives it its state
    CCFDadosMestre master;
    for (const DescricaoArquivo* file : unread) {
        const std::string path = company.Tables().PathOf(*file);
        // The contents are kept and put back at the end of each turn, so that only one file at a
        // time is out of order and a failure can be laid to it.
        const std::string before = platform::ReadFile(path);
        // The first turn leaves the file missing, the second puts a folder in its place. A missing
        // file is let pass and a folder is not, so the two must give different answers.
        for (const bool folder : {false, true}) {
            platform::RemoveFile(path);
            if (folder)
                platform::CreateFolder(path);
            const HRESULT readMaster = server.LeMestre(&master);
            const HRESULT readBranch = server.LeMestreFilial(branch, &settings, LeituraMestreFilial::Basica);
            if (folder) {
                EXPECT_EQ(readMaster, Falha(Msg::NaoEhArquivo)) << path;
                EXPECT_EQ(readBranch, Falha(Msg::NaoEhArquivo)) << path;
                EXPECT_EQ(ArquivoDaFalha(readBranch), path);
                // The folder has to go before the file can be put back under the same path.
                platform::RemoveFolder(path);
            } else {
                EXPECT_EQ(readMaster, S_OK) << path;
                EXPECT_EQ(readBranch, S_OK) << path;
                // A read that made the missing file would leave an empty one behind and hide the
                // loss from whoever looks later.
                EXPECT_FALSE(platform::FileExists(path)) << path;
            }
        }
        platform::ReplaceFile(path, before);
    }
}

// The screen has two shortcuts without the test having stored any. One is left without a key, so
// after the restart the search must return one: two would mean that the defaults had been made
// again.
TEST_F(MasterInRealHost, AShortcutWithoutAKeyIsHiddenAndARestartKeepsIt) {
    CCFArray<CCFDadosAtalho> shortcuts;
    ASSERT_OK(server.BuscaAtalhos(TelaAtalho::FinalizacaoVendaManual, &shortcuts));
    shortcuts[0].SetTecla(0);
    shortcuts[1].SetModificador(ModificadorAtalho::Shift | ModificadorAtalho::Ctrl);
    ASSERT_OK(server.GravaAtalhos(&shortcuts));
    company.Reconnect();
    ASSERT_OK(server.BuscaAtalhos(TelaAtalho::FinalizacaoVendaManual, &shortcuts));
    ASSERT_EQ(shortcuts.size(), 1u);
    // The text names the modifiers in an order of its own, Ctrl before Shift, whatever the order
    // in which they were combined above. The key F9 is the one that the shortcut already had.
    EXPECT_EQ(CCFRotinasAuxiliares::AtalhoToString(&shortcuts[0]), "Ctrl+Shift+F9");
    // A shortcut is saved at its position, and this one lies far past the end of the file. The
    // save is refused; the file is not stretched to reach it.
    shortcuts[0].SetPosicao(1'000'000);
    EXPECT_EQ(server.GravaAtalhos(&shortcuts), Falha(Msg::FimDeArquivo));
}

// A list of new shortcuts sent again, after its answer was lost, leaves the ones it stored; another key is another.
TEST_F(Master, NewShortcutsSentAgainAreStoredOnce) {
    CCFArray<CCFDadosAtalho> before;
    ASSERT_OK(server.BuscaAtalhos(TelaAtalho::RecebimentoCheque, &before));
    // Gives a list without positions, as a client holds it before the service has answered.
    const auto fresh = [](uint8_t key) {
        return CCFArray<CCFDadosAtalho>{Make<CCFDadosAtalho>(
            {.ulTela = TelaAtalho::RecebimentoCheque, .ulComando = ComandoAtalho::Vender, .ucTecla = key})};
    };
    for (int time = 0; time < 2; ++time) {
        // Built anew for each sending, so that the second carries nothing that the first save may
        // have written into the list.
        auto sent = fresh('V');
        ASSERT_OK(server.GravaAtalhos(&sent));
    }
    CCFArray<CCFDadosAtalho> after;
    ASSERT_OK(server.BuscaAtalhos(TelaAtalho::RecebimentoCheque, &after));
    // One more than before, not two: the second sending was recognised by its contents, since it
    // has no position to be known by. The list with 'W' differs in the key alone and does add an
    // entry.
    EXPECT_EQ(after.size(), before.size() + 1);
    auto other = fresh('W');
    ASSERT_OK(server.GravaAtalhos(&other));
    ASSERT_OK(server.BuscaAtalhos(TelaAtalho::RecebimentoCheque, &after));
    EXPECT_EQ(after.size(), before.size() + 2);
}

// What no screen can catch is refused whole, the good entries before it unwritten.
TEST_F(MasterInRealHost, AShortcutThatNoScreenCanCatchIsRefusedAndNothingOfItsListStored) {
    CCFArray<CCFDadosAtalho> stored;
    ASSERT_OK(server.BuscaAtalhos(TelaAtalho::RecebimentoCheque, &stored));
    // The cases need a good entry in front of a bad one.
    ASSERT_GE(stored.size(), 2u);
    // The first four cases vary the key, the fifth has modifiers that no screen takes, and the
    // last has a shown flag of 2.
    const struct {
        uint8_t key, modifiers, shown;
    } cases[] = {{' ', 0, 1}, {'*', 0, 1}, {0x6A, 0, 1}, {TeclaAtalho::F12 + 1, 0, 1}, {'Q', 8, 1}, {'Q', 4, 2}};
    for (const auto& c : cases) {
        // Each case starts from the stored list, so that a bad value from an earlier case cannot
        // be the reason for this refusal.
        CCFArray<CCFDadosAtalho> shortcuts = stored;
        // A valid change to the first entry. If the list were written entry by entry, this one
        // would be in the file before the second was refused, and the comparison with the stored
        // list would show it.
        shortcuts[0].SetTecla('Q');
        shortcuts[0].SetModificador(ModificadorAtalho::Ctrl);
        shortcuts[1].SetTecla(c.key);
        shortcuts[1].SetModificador(c.modifiers);
        shortcuts[1].SetMostraAtalho(c.shown);
        EXPECT_EQ(server.GravaAtalhos(&shortcuts), Falha(Msg::DadosInvalidos)) << int(c.key) << " " << int(c.modifiers);
        CCFArray<CCFDadosAtalho> after;
        ASSERT_OK(server.BuscaAtalhos(TelaAtalho::RecebimentoCheque, &after));
        EXPECT_TRUE(after == stored);
    }
    // The keypad's digits, a function key and all three modifiers are what the screens take.
    stored[0].SetTecla(TeclaAtalho::Numpad9);
    stored[1].SetTecla(TeclaAtalho::F12);
    stored[1].SetModificador(ModificadorAtalho::Shift | ModificadorAtalho::Alt | ModificadorAtalho::Ctrl);
    // The same two entries are accepted once their values are good, which shows that the refusals
    // above were about the values and not about the list.
    EXPECT_EQ(server.GravaAtalhos(&stored), S_OK);
}

// Branch 0 is no branch: the answer is a cleared record, also on a service that has not started and for a caller that
// hands it a record of an earlier read.
TEST(MasterService, BranchZeroReadsAClearedRecord) {
    // Inicializa is not called. Other calls on such a service give Falha(1990), as the tests below
    // show, but branch 0 is answered with S_OK all the same.
    CServidorMestre service;
    _REG_CF_MESTRE_FILIALPS read{};
    read.ulPonteiroFilial = 7;
    read.ulPonteiroTabPrecoProduto = 3;
    read.ucPermiteTrocaTabPreco = 1;
    EXPECT_EQ(service.LeMestreFilial(0, &read, LeituraMestreFilial::Basica), S_OK);
    EXPECT_EQ(read.ulPonteiroFilial, 0u);
    EXPECT_EQ(read.ulPonteiroTabPrecoProduto, 0u);
    EXPECT_EQ(read.ucPermiteTrocaTabPreco, 0);
}

// A read that fails or finds nothing hands a caller none of what its records held from an earlier call.
TEST(MasterService, AReadLeavesNoEarlierAnswerInTheCallersRecords) {
    CServidorMestre service;
    _REG_CF_TROCA_OPERADORPS earlierChange{};
    // The list points at a local record, as it would after an earlier read. Both parts must be
    // cleared: a count of 0 beside the old pointer would still lead to the old data.
    _REG_CF_LISTA_TROCA_OPERADORPS changes{.ulQuantidade = 1, .pLista = &earlierChange};
    EXPECT_EQ(service.BuscaTrocaOperador({}, &changes), Falha(1990));
    EXPECT_EQ(changes.ulQuantidade, 0u);
    EXPECT_EQ(changes.pLista, nullptr);

    _REG_CF_VERSAOPS version{.ulDataCriacao = 20200101, .usVersaoCupomFiscal = 9};
    EXPECT_TRUE(Failed(service.LeVersaoSistema(&version)));
    EXPECT_EQ(version.ulDataCriacao, 0u);
    EXPECT_EQ(version.usVersaoCupomFiscal, 0);

    _REG_CF_TRANSF_REP_ARQPS earlierFile{"A.XML"};
    // The result of the search does not matter here; whichever situation is asked for, the records
    // must not keep what they held.
    for (const uint32_t situation : {0u, 7u}) {
        _REG_CF_TRANSF_REP_ARQPS folder{"/antiga/"};
        _REG_CF_LISTA_TRANSF_REP_ARQPS files{.ulQuantidade = 1, .pLista = &earlierFile};
        (void)service.BuscaListaArquivosRDZFISCO(situation, &folder, &files);
        // The folder need not come back empty, it only must not be the old one.
        EXPECT_STRNE(folder.szNomeArquivo, "/antiga/") << situation;
        EXPECT_EQ(files.ulQuantidade, 0u) << situation;
        EXPECT_EQ(files.pLista, nullptr) << situation;
    }
}

// The flags of a list of printers' operations or of operator changes say only what this call took: each is 0 first.
TEST(MasterService, AListWriteZeroesItsFlagsFirst) {
    CServidorMestre service;
    const _REG_CF_CTRL_EMISSOR_ECFPS operations[2]{};
    const _REG_CF_TROCA_OPERADORPS changes[2]{};
    // Both calls are put behind one signature, so that the same check runs on each.
    const std::pair<const char*, std::function<HRESULT(std::span<uint8_t>)>> writes[] = {
        {"operations", [&](auto taken) { return service.GravaListaControleECF(operations, taken); }},
        {"operator changes", [&](auto taken) { return service.GravaListaTrocaOperador(changes, taken); }}};
    for (const auto& [what, write] : writes) {
        // Both flags start at 1. The call fails because the service has not started, and yet they
        // come back as 0, so they are cleared before that check. A caller who looks only at the
        // flags after a failure then takes no entry for stored.
        uint8_t taken[2] = {1, 1};
        EXPECT_EQ(write(taken), Falha(1990)) << what;
        EXPECT_EQ(taken[0] + taken[1], 0) << what;
    }
}

TEST(Shortcuts, DefaultsDependOnTheScreen) {
    // Each row is a screen, a command and the text of its default. Command 20 is \"7\" on screen 8
    // and \"F2\" on screen 12, and command 10 has a key on screen 18 but none on screen 6.
    for (const auto& [screen, command, expected] : std::vector<std::tuple<uint32_t, uint32_t, std::string>>{
             {18, 10, "Ctrl+P"}, {6, 10, ""}, {8, 39, "4"}, {6, 39, ""}, {8, 20, "7"}, {12, 20, "F2"}, {1, 57, ""}}) {
        CCFDadosAtalho shortcut;
        shortcut.SetTela(screen);
        shortcut.SetComando(command);
        // Set beforehand so that the reset has something to remove: a modifier left over would put
        // Alt into the text, and a screen without a default would still have a shortcut.
        shortcut.SetModificador(ModificadorAtalho::Alt);
        CCFRotinasAuxiliares::RestaurarAtalho(&shortcut);
        EXPECT_EQ(CCFRotinasAuxiliares::AtalhoToString(&shortcut), expected);
        // A command without a default on the screen is also marked as not shown.
        EXPECT_EQ(shortcut.GetMostraAtalho(), !expected.empty());
    }
}

TEST_F(MasterInRealHost, KeepsFindsAndDeletesExportLayouts) {
    CCFDono<_REG_CF_EXPORTACAOPS> record(_REG_CF_EXPORTACAOPS{.szCodigo = "BAL", .szNome = "Balança"});
    // Only the second field gets a size, so a list that came back short or in another order would
    // not compare equal.
    AlocaLista(record, &_REG_CF_EXPORTACAOPS::pregCampos, 2)[1].usTamanho = 13;
    AlocaLista(record, &_REG_CF_EXPORTACAOPS::pregCategorias, 1)[0].ulPonteiroCategoria = 8;
    CCFDadosExportacao layout;
    layout.CopiarDe(&record);
    uint32_t pointer = 0;
    // Pointer 0 asks for a new layout, and its number comes back in pointer. The second save
    // passes that number and must overwrite the record: a copy would give the searches below two
    // layouts.
    ASSERT_OK(server.GravaExportacao(0, &layout, &pointer));
    ASSERT_OK(server.GravaExportacao(pointer, &layout, &pointer));
    // The expected layout takes the number of the first record, 1, because the comparison covers
    // the pointer as well.
    layout.SetPonteiroExportacao(1);
    const auto found = [&](const _REG_CF_FILTRO_EXPORTACAOPS& filter) {
        CCFArray<CCFDadosExportacao> layouts;
        EXPECT_EQ(server.BuscaExportacao(filter, &layouts, LeituraExportacao::Completa), S_OK);
        // True only if the search gives exactly this layout, with its fields and categories; an
        // empty answer and one with a further layout are both false.
        return layouts == CCFArray<CCFDadosExportacao>{layout};
    };
    // The code is matched without regard to case, \"bal\" for \"BAL\", and the name by a part of
    // it, \"lan\" in \"Balança\". In the name case counts: \"bal\" does not find \"Balança\".
    EXPECT_TRUE(found({.szCodigo = "bal", .szNome = "lan"}));
    EXPECT_FALSE(found({.szNome = "bal"}));
    EXPECT_FALSE(found({.ucTipoExportacao = 1}));

    StartTrace();
    // Pointer 0 means a new layout in a save, but there is nothing to delete under it, so it is
    // refused.
    EXPECT_EQ(server.ExcluirExportacao(0), E_INVALIDARG);
    ASSERT_OK(server.ExcluirExportacao(pointer));
    EXPECT_THAT(ReadTrace(), HasSubstr("XXMARCA9.DAT (Origem = CServidorMestre::ExcluirExportacao)"));
    EXPECT_FALSE(found({}));
    CCFArray<CCFDadosExportacao> deleted;
    // Deleting takes the layout out of the searches but leaves its record: read by pointer it is
    // still there with the same contents, so whatever holds the pointer can still read it.
    ASSERT_OK(server.LePonteirosExportacao({&pointer, 1}, &deleted, LeituraExportacao::Completa));
    EXPECT_TRUE(deleted[0] == layout);
    // The file's header is no layout.
    const uint32_t header[] = {pointer, 0};
    // One bad pointer refuses the whole call, although the first in the list is good.
    EXPECT_EQ(server.LePonteirosExportacao(header, &deleted, LeituraExportacao::Completa), E_INVALIDARG);
}

TEST_F(MasterInRealHost, TransfersWholeFiles) {
    constexpr auto kArea = CFFileTransfer_SpecFolders_Temp;
    using namespace OpcaoEnvioArquivo;
    CCFTrocaArquivos files;
    ASSERT_OK(files.Inicializa(company.Identity()));
    const std::string source = TestPath("source"), copy = TestPath("new/copy");
    // The source file does not exist yet, so the write fails before the area is touched.
    EXPECT_EQ(files.Write(kArea, "a", Nenhuma, source), E_FAIL);
    WriteTestFile(source, std::string(6'000'000, '\0'));
    // The folder sub is missing and the call may not create it. With CriaPastas the same path
    // works, and the backslash is taken as a separator: the file turns up as Temp/sub/a.
    EXPECT_EQ(files.Write(kArea, "sub\\a", Nenhuma, source), MakeResult(0x80070003));
    ASSERT_OK(files.Write(kArea, "sub\\a", CriaPastas, source));
    EXPECT_TRUE(platform::FileExists(TestPath("Temp/sub/a")));

    // The source is now shorter than the file in the area. The write without Sobrescreve is
    // refused, and the 6,000,000 bytes read back show that it did not touch the file either.
    WriteTestFile(source, "short");
    EXPECT_EQ(files.Write(kArea, "sub/a", Nenhuma, source), MakeResult(0x800700B7));
    ASSERT_OK(files.Read(kArea, "sub/a", copy, false));
    EXPECT_EQ(platform::ReadFile(copy).size(), 6'000'000u);
    ASSERT_OK(files.Write(kArea, "sub/a", Sobrescreve, source));
    // The last argument decides about the local copy: with false an existing one is not replaced,
    // with true it is.
    EXPECT_EQ(files.Read(kArea, "sub/a", copy, false), MakeResult(0x80070050));
    ASSERT_OK(files.Read(kArea, "sub/a", copy, true));

    ASSERT_OK(files.Delete(kArea, "sub/a"));
    EXPECT_EQ(files.Delete(kArea, "sub/a"), MakeResult(0x80070002));
    EXPECT_EQ(files.Read(kArea, "sub/a", copy, true), MakeResult(0x80070002));
    files.SetConexoes(&replica);
    EXPECT_EQ(files.Read(kArea, "sub/a", copy, true), Falha(314));
    // Two reads have failed since the copy was made, both allowed to overwrite it. It still has
    // its contents, so the local file is not emptied before there is something to put in it.
    EXPECT_EQ(platform::ReadFile(copy), "short");
}

// The service in this process hands over the file or nothing, and its trace shows each step of the hand-over.
TEST_F(Master, AReadLeavesTheFileOrNothingAndTracesItsHandOver) {
    CServidorMestre service;
    ASSERT_OK(service.Inicializa(company.Identity()));
    constexpr auto kArea = CFFileTransfer_SpecFolders_Temp;
    WriteTestFile(TestPath("Temp/a"), "abc");
    const auto read = [&](std::string_view path, std::vector<uint8_t>& bytes) {
        // Started again for each read, so that the lines collected are those of this read alone.
        StartTrace();
        const HRESULT hr = service.CFFileTransfer_Read(kArea, path, 0, &bytes);
        std::vector<std::string> lines;
        for (const std::string& line : SeparaLinhas(ReadTrace())) {
            // Keeps what follows the second \" - \" of a line, so \"x - y - text\" gives \"text\".
            // In a line without any separator the first search gives npos, adding 3 wraps round to
            // 2, the second search finds nothing either and the line is left out.
            if (const size_t text = line.find(" - ", line.find(" - ") + 3); text != std::string::npos)
                lines.push_back(line.substr(text + 3));
        }
        return std::pair(hr, lines);
    };

    // Longer than the three bytes of the file, so that anything left of the old contents would
    // show.
    std::vector<uint8_t> bytes{9, 9, 9, 9};
    EXPECT_EQ(read("a", bytes),
              std::pair(S_OK, std::vector<std::string>{"---------", "Início transferência do arquivo a",
                                                       "Transferência do arquivo a concluída", "Liberar dados",
                                                       "Dados liberados", "Detach", "Fim transferência do arquivo a",
                                                       "---------"}));
    EXPECT_EQ(bytes, (std::vector<uint8_t>{'a', 'b', 'c'}));
    // The trace writes the result as a signed decimal: 0x80070002 is 2147942402, and less
    // 4294967296 that is -2147024894. The steps that release the data are missing because there
    // was none, while the closing lines come after a failure too.
    EXPECT_EQ(
        read("missing", bytes),
        std::pair(MakeResult(0x80070002),
                  std::vector<std::string>{"---------", "Início transferência do arquivo missing",
                                           "Erro durante a transferência do arquivo missing", "HRESULT: -2147024894",
                                           "Detach", "Fim transferência do arquivo missing", "---------"}));
    EXPECT_TRUE(bytes.empty());

    // Larger than a reply can carry: refused before it is read, so that its size never reaches the host's memory.
    bytes = {9};
    // The file is brought to this size without any contents being written. Exactly kMaiorMensagem
    // bytes is already too much.
    platform::File(TestPath("Temp/grown"), platform::OpenMode::Truncate).Resize(kMaiorMensagem);
    EXPECT_EQ(read("grown", bytes).first, Falha(Msg::ArquivoGrandeDemais));
    EXPECT_TRUE(bytes.empty());
}

// In a host, a read takes the file's share of the memory for replies before it reads the file, and is refused as busy
// when there is no room for it.
TEST_F(Master, AReadTakesItsShareOfTheHostsMemoryBeforeItReads) {
    struct Memory : CCFMemoriaRespostas {
        bool Reserva(size_t bytes) override {
            // Notes the size even when it refuses, so the list shows each request and not only the
            // granted ones.
            asked.push_back(bytes);
            return room;
        }
        bool room = false;
        std::vector<size_t> asked;
    } memory;
    CServidorMestre service;
    ASSERT_OK(service.Inicializa(company.Identity()));
    constexpr auto kArea = CFFileTransfer_SpecFolders_Temp;
    WriteTestFile(TestPath("Temp/a"), std::string(3'000'000, 'a'));
    std::vector<uint8_t> bytes{9};
    // The object is set for the whole process and lives on this test's stack, so it must be taken
    // out again before the test ends. The checks up to that point are EXPECT for this reason: an
    // ASSERT that failed would return and leave a dangling pointer behind.
    CCFMemoriaRespostas::Define(&memory);
    EXPECT_EQ(service.CFFileTransfer_Read(kArea, "a", 0, &bytes), RPC_S_SERVER_TOO_BUSY);
    EXPECT_TRUE(bytes.empty());
    memory.room = true;
    EXPECT_EQ(service.CFFileTransfer_Read(kArea, "a", 0, &bytes), S_OK);
    EXPECT_EQ(bytes.size(), 3'000'000u);
    CCFMemoriaRespostas::Define(nullptr);
    // One request for each of the two reads, the refused and the granted, each for the exact size
    // of the file: 3,000,000 bytes.
    EXPECT_EQ(memory.asked, (std::vector<size_t>{3'000'000, 3'000'000}));
    EXPECT_EQ(service.CFFileTransfer_Read(kArea, "a", 0, &bytes), S_OK) << "nothing is bounded outside a host";
    // Still two: once the object was taken out, the last read did not ask it.
    EXPECT_EQ(memory.asked.size(), 2u);
}

TEST_F(MasterInRealHost, RefusesAPathThatLeavesItsAreaAndServesOn) {
    using namespace std::string_literals;
    constexpr auto kArea = CFFileTransfer_SpecFolders_Imagens;
    const std::string outside = TestPath("outside");
    WriteTestFile(outside, "kept");
    std::vector<uint8_t> bytes;
    // Climbing out with either separator or a mix of both, absolute, network and drive paths, an
    // empty path and one with a NUL inside. The s suffix matters for the last: it keeps all three
    // characters, where a plain literal would end after the \"a\".
    for (const std::string& path : {"../outside"s, "..\\outside"s, "a/..\\../outside"s, outside, "\\\\host\\outside"s,
                                    "C:outside"s, ""s, "a\0b"s}) {
        EXPECT_EQ(server.EnviaArquivoServidor(kArea, path, 3, bytes), E_INVALIDARG) << path;
        EXPECT_EQ(server.BuscaArquivoServidor(kArea, path, &bytes, 0), E_INVALIDARG) << path;
        EXPECT_EQ(server.RemoveArquivoServidor(kArea, path, 0), E_INVALIDARG) << path;
        // The kind of error is asked for after the last of the three refusals, on the same
        // connection.
        EXPECT_EQ(server.GetUltimoErro()->GetTipoErro(), TipoErro::Erro) << "shown as an error";
    }
    EXPECT_EQ(platform::ReadFile(outside), "kept");
    EXPECT_EQ(server.BuscaArquivoServidor(CFFileTransfer_SpecFolders{7}, "a", &bytes, 0), E_INVALIDARG);
    // The programs' area can be read but not written to or deleted from. The read at the end also
    // shows that the host still answers after all the refusals above.
    EXPECT_EQ(server.EnviaArquivoServidor(CFFileTransfer_SpecFolders_Pgms, "ZQECF.ini", 1, bytes), E_INVALIDARG);
    EXPECT_EQ(server.RemoveArquivoServidor(CFFileTransfer_SpecFolders_Pgms, "ZQECF.ini", 0), E_INVALIDARG);
    EXPECT_EQ(server.BuscaArquivoServidor(CFFileTransfer_SpecFolders_Pgms, "ZQECF.ini", &bytes, 0), S_OK);
}

// One road to the transfer: the service called in this process, or the host through the facade.
struct TransferRoad {
    std::function<HRESULT(CFFileTransfer_SpecFolders, const std::string&, uint32_t, std::string_view)> write;
    std::function<HRESULT(CFFileTransfer_SpecFolders, const std::string&, std::vector<uint8_t>*)> read;
    std::function<HRESULT(CFFileTransfer_SpecFolders, const std::string&)> remove;
};

// The functions hold the service by reference, so it must outlive the road.
TransferRoad ServiceRoad(CServidorMestre& service) {
    return {[&](auto area, const std::string& path, uint32_t flags, std::string_view text) {
                return service.CFFileTransfer_Write(area, path, flags, platform::AsBytes(text));
            },
            [&](auto area, const std::string& path, std::vector<uint8_t>* bytes) {
                return service.CFFileTransfer_Read(area, path, 0, bytes);
            },
            [&](auto area, const std::string& path) { return service.CFFileTransfer_Delete(area, path, 0); }};
}

TransferRoad HostRoad(CCFBufferDados& server) {
    return {[&](auto area, const std::string& path, uint32_t flags, std::string_view text) {
                // The facade takes a vector, so the text is copied into one; both roads can then
                // be given the same text.
                const std::vector<uint8_t> bytes(text.begin(), text.end());
                return server.EnviaArquivoServidor(area, path, flags, bytes);
            },
            [&](auto area, const std::string& path, std::vector<uint8_t>* bytes) {
                return server.BuscaArquivoServidor(area, path, bytes, 0);
            },
            [&](auto area, const std::string& path) { return server.RemoveArquivoServidor(area, path, 0); }};
}

// The target comes first, as in create_symlink. A relative target is kept as given and counts from
// the folder of the link.
void Link(const std::string& target, const std::string& link) {
    std::filesystem::create_symlink(platform::NativePath(target), platform::NativePath(link));
}

// In each area, links that lead out (to a folder, to a file, relative and absolute) reach nothing outside, whichever
// way they are used, and links that stay inside work.
void ExpectLinksStayInTheirAreas(const TransferRoad& road) {
    using namespace OpcaoEnvioArquivo;
    // Each folder path ends in a separator, so that names can be appended to it directly.
    const std::pair<CFFileTransfer_SpecFolders, std::string> areas[] = {
        {CFFileTransfer_SpecFolders_Relatorios, GetPathRelatorios()},
        {CFFileTransfer_SpecFolders_Cadastros, GetPathCadastros()},
        {CFFileTransfer_SpecFolders_Imagens, GetPathImagens()},
        {CFFileTransfer_SpecFolders_Dados, GetPathEmpresa(TestCompany::kName)},
        {CFFileTransfer_SpecFolders_Pgms, GetPathInstalacao()},
        {CFFileTransfer_SpecFolders_NFe, GetPathNFe()},
        {CFFileTransfer_SpecFolders_Temp, GetPathTemporario()},
    };
    const HRESULT refused = Falha(Msg::ArquivoForaDaArea);
    for (const auto& [area, folder] : areas) {
        SCOPED_TRACE(folder);
        // Each area has a folder of its own outside, so that the listing further down cannot be
        // disturbed by what happened in another area.
        const std::string outside = TestPath("outside" + std::to_string(area));
        WriteTestFile(outside + "/secret", "kept");
        Link(outside, folder + "out");
        Link(outside + "/secret", folder + "out.txt");
        // The same folder as in the link before, but reached by climbing up from the area: a check
        // that looked only for absolute targets would let this one through.
        Link(std::filesystem::relative(platform::NativePath(outside), platform::NativePath(folder)).string(),
             folder + "up");
        WriteTestFile(folder + "inside/a", "here");
        Link(folder + "inside", folder + "in");
        Link("inside/a", folder + "in.txt");

        std::vector<uint8_t> bytes{1};
        // Through a linked folder, through a linked file, and through the relative link with
        // either separator.
        for (const std::string path : {"out/secret", "out.txt", "up/secret", "up\\secret"}) {
            EXPECT_EQ(road.read(area, path, &bytes), refused) << path;
            EXPECT_TRUE(bytes.empty());
        }
        const bool written = area != CFFileTransfer_SpecFolders_Pgms;
        // The programs' area refuses every write and removal with E_INVALIDARG, so there the link
        // is not what decides the answer.
        const HRESULT refusedWrite = written ? refused : E_INVALIDARG;
        // Besides the existing file, one that would be new and one that would need a new folder: a
        // check that resolved only paths that exist would miss these two. The file link out.txt is
        // not among them, since there a write or removal concerns the link itself.
        for (const std::string path : {"out/secret", "out/new", "out/sub/new", "up/secret", "up/new"}) {
            EXPECT_EQ(road.write(area, path, CriaPastas | Sobrescreve, "lost"), refusedWrite) << path;
            EXPECT_EQ(road.write(area, path, Nenhuma, "lost"), refusedWrite) << path;
            EXPECT_EQ(road.remove(area, path), refusedWrite) << path;
        }
        // Refused results are not enough: the folder outside must still hold the one file,
        // unchanged, and no folder that CriaPastas might have made before the refusal.
        EXPECT_EQ(platform::ReadFile(outside + "/secret"), "kept");
        EXPECT_EQ(platform::ListFiles(outside), std::vector<std::string>{"secret"});
        EXPECT_TRUE(platform::ListFolders(outside).empty());

        for (const std::string path : {"in/a", "in.txt"}) {
            EXPECT_EQ(road.read(area, path, &bytes), S_OK) << path;
            EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "here");
        }
        if (written) {
            EXPECT_EQ(road.write(area, "in/b", CriaPastas, "new"), S_OK);
            // Read under its real name, to show that the write through the link landed inside the
            // area.
            EXPECT_EQ(platform::ReadFile(folder + "inside/b"), "new");
            EXPECT_EQ(road.remove(area, "in/b"), S_OK);
            // A link that is itself replaced or removed leaves what it named alone.
            EXPECT_EQ(road.write(area, "out.txt", Nenhuma, "lost"), MakeResult(0x800700B7));
            EXPECT_EQ(road.remove(area, "out.txt"), S_OK);
            EXPECT_EQ(platform::ReadFile(outside + "/secret"), "kept");
        }
    }
}

TEST_F(Master, ATransferFollowsNoLinkOutOfItsArea) {
    CServidorMestre service;
    ASSERT_OK(service.Inicializa(company.Identity()));
    // Runs the service without the facade, so a refusal seen here is the service's own.
    ExpectLinksStayInTheirAreas(ServiceRoad(service));
}

TEST_F(MasterInRealHost, ATransferFollowsNoLinkOutOfItsArea) {
    ExpectLinksStayInTheirAreas(HostRoad(server));
}

// An area kept on another disk, named by a link, is served as any other.
TEST_F(MasterInRealHost, AnAreaThatIsItselfALinkStillWorks) {
    constexpr auto kArea = CFFileTransfer_SpecFolders_Imagens;
    const std::string folder = GetPathImagens();
    const std::string disk = TestPath("bigdisk/Imagens");
    // Only the parent is made: the area's folder itself is moved in by the rename and takes the
    // name Imagens there.
    platform::CreateFolders(TestPath("bigdisk"));
    std::filesystem::rename(platform::NativePath(folder), platform::NativePath(disk));
    // The path of the area ends in a separator, which has to be cut off to name the link that
    // takes the folder's place.
    Link(disk, folder.substr(0, folder.size() - 1));
    const std::vector<uint8_t> logo{1, 2, 3};
    ASSERT_OK(server.EnviaArquivoServidor(kArea, "logos/loja.bmp", OpcaoEnvioArquivo::CriaPastas, logo));
    // Read at the real place of the area, where the folder logos was made as well. The escapes are
    // the bytes 1, 2 and 3 of the logo.
    EXPECT_EQ(platform::ReadFile(disk + "/logos/loja.bmp"), "\1\2\3");
    std::vector<uint8_t> bytes;
    ASSERT_OK(server.BuscaArquivoServidor(kArea, "logos/loja.bmp", &bytes, 0));
    EXPECT_EQ(bytes, logo);
    ASSERT_OK(server.RemoveArquivoServidor(kArea, "logos/loja.bmp", 0));
    EXPECT_FALSE(platform::FileExists(disk + "/logos/loja.bmp"));
}

}  // namespace
