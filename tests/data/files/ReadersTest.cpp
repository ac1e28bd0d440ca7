#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <future>
#include <thread>

#include "base/EscopoChamada.h"
#include "data/files/CFArqDyn.h"
#include "data/files/CFArqIntencao.h"
#include "tests/data/files/FilesFixture.h"
#include "tests/data/files/SmallRows.h"
#include "sim/common/EnvironmentLayer.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/FakeClock.h"

namespace {

using enum ModoArquivo;
using testing::ElementsAre;
using testing::SizeIs;
using namespace std::chrono_literals;

using Row = SmallRow;
using Rows = SmallRows;

// A reader that takes no lock, as the check and the services' searches are, beside a process that appends to a
// record file and a text file in one operation: its items first, then the record that points to them.
class Readers : public FilesFixture {
protected:
    void Prepare() {
        for (const std::string& name : {items, coupons, texts})
            std::ignore = platform::RemoveFile(name);
        for (const std::string& name : {items, coupons})
            WriteSmallRows(name, {{1}, {2}});
        CCFArqDyn file;
        int64_t pointer = 0;
        ASSERT_EQ(file.AbrirCriando(texts, Gravacao), S_OK);
        ASSERT_EQ(file.Grava(pointer, "um"), S_OK);
        ASSERT_EQ(file.Fechar(), S_OK);
        textsBefore = SizeOf("CFTX.DAT");
    }

    void TearDown() override {
        if (writer > 0)
            Tell('k');
    }

    // The operation's writes: its items, a text, and the coupon that points to them, each appended. `file` is left
    // open on the last file written.
    bool AppendToAll(Rows& file) const {
        CCFArqDyn text;
        int64_t pointer = 0;
        return Succeeded(file.Abrir(items, Gravacao, Criacao::Nunca)) && Succeeded(file.Acrescenta({3})) &&
               Succeeded(file.Fechar()) && Succeeded(text.Abrir(texts, Gravacao)) &&
               Succeeded(text.Grava(pointer, "tres")) && Succeeded(text.Fechar()) &&
               Succeeded(file.Abrir(coupons, Gravacao, Criacao::Nunca)) && Succeeded(file.Acrescenta({30}));
    }

    // The item appended, and the coupon of value 2 rewritten in place to name it by its position.
    bool AppendAnItemAndNameItInPlace(Rows& file) const {
        uint32_t position = 0;
        return Succeeded(file.Abrir(items, Gravacao, Criacao::Nunca)) && Succeeded(file.Grava(position, {3})) &&
               position == 3 && Succeeded(file.Fechar()) && Succeeded(file.Abrir(coupons, Gravacao, Criacao::Nunca)) &&
               Succeeded(file.Regrava(2, {position}));
    }

    // Forks the writer, which stops once its operation has made its writes but has not ended, until Tell: 'c' ends it,
    // 'k' ends the process without ending it, as a kill would.
    enum class Writes { AppendToAll, AppendAnItemAndNameItInPlace };
    void StartWriter(Writes writes = Writes::AppendToAll) {
        int toWriter[2], fromWriter[2];
        ASSERT_EQ(pipe(toWriter), 0);
        ASSERT_EQ(pipe(fromWriter), 0);
        writer = fork();
        if (writer == 0) {
            CCFArqMarca lock;
            CCFArqIntencao operation;
            Rows file;
            const bool written =
                Succeeded(lock.Marcar(folder, CF_MARCA_CUPOM, "Readers")) &&
                Succeeded(operation.Inicia(folder, CF_MARCA_CUPOM)) &&
                (writes == Writes::AppendToAll ? AppendToAll(file) : AppendAnItemAndNameItInPlace(file));
            char command = written ? 'w' : 'f';
            if (write(fromWriter[1], &command, 1) != 1 || read(toWriter[0], &command, 1) != 1 || command != 'c')
                _exit(0);
            _exit(Succeeded(file.Fechar()) && Succeeded(operation.Conclui()) ? 0 : 1);
        }
        toWriter_ = toWriter[1];
        char state = 0;
        ASSERT_EQ(read(fromWriter[0], &state, 1), 1);
        ASSERT_EQ(state, 'w');
    }

    void Tell(char command) {
        ASSERT_EQ(write(toWriter_, &command, 1), 1);
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        writer = 0;
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    // Another process undoes what the writer left, as the next one to open a table in the folder does.
    void UndoneByAnotherProcess() {
        const pid_t undoer = fork();
        if (undoer == 0)
            _exit(Succeeded(CCFArqIntencao::Recupera(folder)) ? 0 : 1);
        int status = 0;
        ASSERT_EQ(waitpid(undoer, &status, 0), undoer);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ASSERT_EQ(SizeOf("CFDOIS.DAT"), 3 * sizeof(Row));
    }

    static uint32_t Count(Rows& file) {
        uint32_t count = 0;
        EXPECT_EQ(file.Conta(count), S_OK);
        return count;
    }

    // What a reader gets of each record up to a count, read as the check reads: every position up to it.
    static std::vector<uint32_t> ReadUpTo(Rows& file, uint32_t count) {
        std::vector<uint32_t> values;
        for (uint32_t position = 1; position <= count; ++position) {
            Row row{};
            EXPECT_EQ(file.Le(position, row), S_OK) << position;
            values.push_back(row.value);
        }
        return values;
    }

    static std::vector<uint32_t> Counted(Rows& file) { return ReadUpTo(file, Count(file)); }

    // The three files, each opened by itself as a reader opens it.
    void OpenToRead(Rows& read, Rows& readItems, CCFArqDyn& readTexts) const {
        ASSERT_EQ(read.Abrir(coupons, Leitura, Criacao::Nunca), S_OK);
        ASSERT_EQ(readItems.Abrir(items, Leitura, Criacao::Nunca), S_OK);
        ASSERT_EQ(readTexts.Abrir(texts, Leitura), S_OK);
    }

    const std::string items = folder + "CFUM.DAT", coupons = folder + "CFDOIS.DAT", texts = folder + "CFTX.DAT";
    uint64_t textsBefore = 0;
    pid_t writer = 0;
    int toWriter_ = -1;
};

TEST_F(Readers, AReaderSeesAnOperationAtWorkAsNotMadeUntilItEndsAndNeverWhatItsUndoTakesAway) {
    for (const char ending : {'c', 'k'}) {
        Prepare();
        Rows read, readItems;
        CCFArqDyn readTexts;
        ASSERT_NO_FATAL_FAILURE(OpenToRead(read, readItems, readTexts));
        EXPECT_THAT(Counted(read), ElementsAre(1, 2));
        StartWriter();
        // Each file as it was before the operation, whether the reader measures it or reads on past its end.
        const uint32_t countedAtWork = Count(read);
        EXPECT_THAT(ReadUpTo(read, countedAtWork), ElementsAre(1, 2)) << ending;
        Row past{};
        EXPECT_EQ(read.Le(3, past), Falha(Msg::FimDeArquivo)) << ending;
        EXPECT_THAT(Counted(readItems), ElementsAre(1, 2)) << ending;
        EXPECT_EQ(readTexts.GetLength(), static_cast<int64_t>(textsBefore)) << ending;
        std::string text;
        EXPECT_EQ(readTexts.Le(static_cast<int64_t>(textsBefore), text), Falha(Msg::FimDeArquivo)) << ending;

        Tell(ending);
        if (ending == 'k') {
            // Still as before while the operation waits to be undone, and then as the undo leaves it.
            EXPECT_THAT(Counted(read), ElementsAre(1, 2));
            UndoneByAnotherProcess();
            EXPECT_THAT(ReadUpTo(read, countedAtWork), ElementsAre(1, 2));
            EXPECT_THAT(Counted(read), ElementsAre(1, 2));
            EXPECT_THAT(Counted(readItems), ElementsAre(1, 2));
            EXPECT_EQ(readTexts.GetLength(), static_cast<int64_t>(textsBefore));
        } else {
            EXPECT_THAT(Counted(read), ElementsAre(1, 2, 30));
            EXPECT_THAT(Counted(readItems), ElementsAre(1, 2, 3));
            EXPECT_EQ(readTexts.Le(static_cast<int64_t>(textsBefore), text), S_OK);
            EXPECT_EQ(text, "tres");
        }
    }
}

// The check opens each file by itself, with no table and so without undoing first.
TEST_F(Readers, AReaderThatOpensAFileThatAnEndedProcessLeftHalfWrittenSeesItAsBeforeAndAfterTheUndo) {
    Prepare();
    StartWriter();
    Tell('k');
    ASSERT_EQ(SizeOf("CFDOIS.DAT"), 4 * sizeof(Row));
    Rows read;
    ASSERT_EQ(read.Abrir(coupons, Leitura, Criacao::Nunca), S_OK);
    const uint32_t countedBeforeTheUndo = Count(read);
    EXPECT_THAT(ReadUpTo(read, countedBeforeTheUndo), ElementsAre(1, 2));
    UndoneByAnotherProcess();
    EXPECT_THAT(ReadUpTo(read, countedBeforeTheUndo), ElementsAre(1, 2));
    Row past{};
    EXPECT_EQ(read.Le(3, past), Falha(Msg::FimDeArquivo));
}

// A printer's control record rewritten in place to name the log entry that its operation appended: a reader that meets
// the rewritten record while the operation is open, whatever it read before, must find the entry that it names.
TEST_F(Readers, ARecordThatALiveOperationRewroteReadsAsBeforeItUntilItEndsAndNamesNothingThatTheReaderCannotRead) {
    for (const char ending : {'c', 'k'}) {
        Prepare();
        // Written long ago, so that the reader's first look finds them at rest and trusts them until they change.
        for (const std::string& name : {items, coupons})
            platform::SetModificationTime(name, platform::MachineNow() - std::chrono::hours(1));
        Rows read, readItems;
        CCFArqDyn readTexts;
        ASSERT_NO_FATAL_FAILURE(OpenToRead(read, readItems, readTexts));
        EXPECT_THAT(Counted(read), ElementsAre(1, 2));
        EXPECT_THAT(Counted(readItems), ElementsAre(1, 2));
        StartWriter(Writes::AppendAnItemAndNameItInPlace);
        CCFArqEx::DescartaBuffers();
        EXPECT_THAT(Counted(read), ElementsAre(1, 2)) << ending;
        Row named{};
        ASSERT_EQ(read.Le(2, named), S_OK) << ending;
        Row item{};
        EXPECT_EQ(readItems.Le(named.value, item), S_OK) << ending << ", the record names " << named.value;
        // A reader that opens them now, as the check opens each file, sees the same.
        Rows again;
        ASSERT_EQ(again.Abrir(coupons, Leitura, Criacao::Nunca), S_OK);
        EXPECT_THAT(Counted(again), ElementsAre(1, 2)) << ending;

        Tell(ending);
        if (ending == 'k') {
            EXPECT_THAT(Counted(read), ElementsAre(1, 2));
            UndoneByAnotherProcess();
        }
        CCFArqEx::DescartaBuffers();
        const bool ended = ending == 'c';
        using Values = std::vector<uint32_t>;
        EXPECT_EQ(Counted(read), (ended ? Values{1, 3} : Values{1, 2})) << ending;
        EXPECT_EQ(Counted(readItems), (ended ? Values{1, 2, 3} : Values{1, 2})) << ending;
    }
}

// Within one call a reader reads the folder's numbers through the descriptor that its first look opened, and a look
// that found no numbers there opens them again: an operation that another process opens after a look, whether it makes
// the numbers or changes them, holds the reader back until it ends.
TEST_F(Readers, WithinOneCallAReaderSeesEachOperationThatOpensAfterItsLookAsNotMadeUntilItEnds) {
    Prepare();
    ASSERT_FALSE(platform::FileExists(folder + "XXINTENCAO.DAT"));
    const CCFEscopoChamada call;
    Rows read;
    ASSERT_EQ(read.Abrir(coupons, Leitura, Criacao::Nunca), S_OK);
    std::vector<uint32_t> values{1, 2};
    EXPECT_EQ(Counted(read), values);
    for (int round = 0; round < 2; ++round) {
        StartWriter();
        EXPECT_EQ(Counted(read), values) << round;
        Tell('c');
        values.push_back(30);
        EXPECT_EQ(Counted(read), values) << round;
    }
}

// The numbers' file removed during a call, or replaced by a copy renamed over it, as a folder put back from a backup
// replaces it: an operation that opens after that writes the file that has the name then, and holds the reader back.
TEST_F(Readers, WithinOneCallAReaderSeesAnOperationThatOpensAfterTheNumbersFileIsRemovedOrReplaced) {
    const std::string numbers = folder + "XXINTENCAO.DAT";
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"removed", [&] { ASSERT_TRUE(platform::RemoveFile(numbers)); }},
        {"replaced", [&] { platform::ReplaceFile(numbers, platform::ReadFile(numbers)); }}};
    for (const auto& [change, make] : changes) {
        Prepare();
        const CCFEscopoChamada call;
        Rows read;
        ASSERT_EQ(read.Abrir(coupons, Leitura, Criacao::Nunca), S_OK);
        StartWriter();
        Tell('c');
        EXPECT_THAT(Counted(read), ElementsAre(1, 2, 30)) << change;
        make();
        StartWriter();
        EXPECT_THAT(Counted(read), ElementsAre(1, 2, 30)) << change;
        Tell('c');
        EXPECT_THAT(Counted(read), ElementsAre(1, 2, 30, 30)) << change;
    }
}

// A read past the end last found is followed by a look for the end (TamanhoParaLeitor) before the bytes are checked.
// An operation that rewrote a record in place, open at the read and undone before that look, leaves the look to find its
// record ended: the bytes, read before the look, are still the operation's, and must not stand for that look.
TEST_F(Readers, BytesReadBeforeALookThatFindsTheOperationUndoneReadAsTheUndoLeftThem) {
    Prepare();
    const auto size = [&] { return SizeOf("CFDOIS.DAT"); };
    ASSERT_EQ(CCFArqIntencao::TamanhoParaLeitor(coupons, size), 3 * sizeof(Row));
    StartWriter(Writes::AppendAnItemAndNameItInPlace);
    const platform::File file(coupons, platform::OpenMode::Read);
    Row row{};
    const std::span bytes(reinterpret_cast<uint8_t*>(&row), sizeof row);
    ASSERT_EQ(file.ReadAt(2 * sizeof(Row), bytes), sizeof row);
    ASSERT_EQ(row.value, 3u);
    const auto after = CCFArqIntencao::AposLeitura::De(file);
    Tell('k');
    UndoneByAnotherProcess();
    ASSERT_EQ(CCFArqIntencao::TamanhoParaLeitor(coupons, size), 3 * sizeof(Row));
    std::optional<CCFArqIntencao::ArquivoSemOperacao> atRest;
    EXPECT_EQ(CCFArqIntencao::ComoAntesDasOperacoes(coupons, file, 2 * sizeof(Row), bytes, after, atRest), sizeof row);
    EXPECT_EQ(row.value, 2u);
}

// What a table does for the files that it opens to read: one look for them all gives each its own end.
TEST_F(Readers, OneLookAtSeveralFilesGivesEachTheEndThatItHadBeforeTheOperation) {
    Prepare();
    const std::vector<std::string> files{coupons, items, texts, folder + "CFNADA.DAT"};
    const auto sizes = [&] {
        return std::vector<uint64_t>{SizeOf("CFDOIS.DAT"), SizeOf("CFUM.DAT"), SizeOf("CFTX.DAT"), 5};
    };
    const std::vector<uint64_t> before = sizes();
    StartWriter();
    std::vector<uint64_t> measured = sizes();
    ASSERT_NE(measured, before);
    EXPECT_EQ(CCFArqIntencao::TamanhosParaLeitor(files, [&](size_t i) { return measured[i]; }), before);
    Tell('c');
    measured = sizes();
    EXPECT_EQ(CCFArqIntencao::TamanhosParaLeitor(files, [&](size_t i) { return measured[i]; }), measured);
}

// The files of a table opened to read while another process's operation is live on them: the one look that the
// opening makes holds each back to its size before the operation, until the operation ends or is undone.
TEST_F(Readers, FilesMeasuredTogetherAtTheirOpeningAreReadAsBeforeALiveOperation) {
    for (const char ending : {'c', 'k'}) {
        Prepare();
        StartWriter();
        Rows read, readItems;
        CCFArqDyn readTexts;
        ASSERT_NO_FATAL_FAILURE(OpenToRead(read, readItems, readTexts));
        const std::vector<CCFArqBase*> opened{&read, &readItems, &readTexts};
        CCFArqBase::MedeParaLeitor(opened);

        Row past{};
        EXPECT_EQ(read.Le(3, past), Falha(Msg::FimDeArquivo)) << ending;
        EXPECT_THAT(Counted(read), ElementsAre(1, 2)) << ending;
        EXPECT_THAT(Counted(readItems), ElementsAre(1, 2)) << ending;
        EXPECT_EQ(readTexts.GetLength(), static_cast<int64_t>(textsBefore)) << ending;
        Tell(ending);
        if (ending == 'k')
            UndoneByAnotherProcess();
        const bool ended = ending == 'c';
        using Values = std::vector<uint32_t>;
        EXPECT_EQ(Counted(read), (ended ? Values{1, 2, 30} : Values{1, 2})) << ending;
        EXPECT_EQ(Counted(readItems), (ended ? Values{1, 2, 3} : Values{1, 2})) << ending;
        EXPECT_EQ(readTexts.GetLength() > static_cast<int64_t>(textsBefore), ended) << ending;
    }
}

// A writer in another thread of the reader's process: the reader sees its record as before while the operation is open,
// and what it wrote as soon as it ends, without opening the file again; the writer's own thread reads its own writes.
TEST_F(Readers, AReaderThreadSeesARecordThatAnotherThreadRewroteAsBeforeUntilItsOperationEndsAndThenAtOnce) {
    Prepare();
    platform::SetModificationTime(coupons, platform::MachineNow() - std::chrono::hours(1));
    Rows read;
    ASSERT_EQ(read.Abrir(coupons, Leitura, Criacao::Nunca), S_OK);
    EXPECT_THAT(Counted(read), ElementsAre(1, 2));
    std::promise<void> written, end;
    std::thread writerThread([&] {
        CCFArqMarca lock;
        CCFArqIntencao operation;
        Rows file, ownRead;
        EXPECT_EQ(lock.Marcar(folder, CF_MARCA_CUPOM, "Readers"), S_OK);
        EXPECT_EQ(operation.Inicia(folder, CF_MARCA_CUPOM), S_OK);
        EXPECT_TRUE(AppendAnItemAndNameItInPlace(file));
        EXPECT_EQ(ownRead.Abrir(coupons, Leitura, Criacao::Nunca), S_OK);
        EXPECT_THAT(Counted(ownRead), ElementsAre(1, 3));
        written.set_value();
        end.get_future().wait();
        EXPECT_EQ(file.Fechar(), S_OK);
        EXPECT_EQ(operation.Conclui(), S_OK);
    });
    written.get_future().wait();
    EXPECT_THAT(Counted(read), ElementsAre(1, 2));
    end.set_value();
    writerThread.join();
    EXPECT_THAT(Counted(read), ElementsAre(1, 3));
}

// Operations that open and end as fast as a process can make them, each appending an item and rewriting the record that
// names it twice: a reader never meets the record's passing value, nor one that names an item that it cannot read. The
// passing value is one that no item's position can take, however many operations the writer makes: a position that
// reached it once passed for a half operation. The reader goes on until it has met the record changed a number of
// times, or has read a number of times, whichever comes first.
TEST_F(Readers, AReaderBesideOperationsThatFollowEachOtherSeesEachRecordAsBeforeOrAfterOneOfThem) {
    constexpr uint32_t kPassing = UINT32_MAX;
    constexpr int kChanges = 20'000;
    constexpr int kReads = 1'000'000;
    Prepare();
    const pid_t loop = fork();
    if (loop == 0) {
        CCFArqMarca lock;
        if (Failed(lock.Marcar(folder, CF_MARCA_CUPOM, "Readers")))
            _exit(1);
        for (;;) {
            CCFArqIntencao operation;
            Rows file;
            uint32_t count = 0, position = 0;
            // The exit status names the call that failed.
            int call = 1;
            const auto fails = [&](HRESULT hr) { return Failed(hr) || (++call, false); };
            if (fails(operation.Inicia(folder, CF_MARCA_CUPOM)) || fails(file.Abrir(items, Gravacao, Criacao::Nunca)) ||
                fails(file.Conta(count)) || fails(file.Grava(position, {count + 1})) || fails(file.Fechar()) ||
                fails(file.Abrir(coupons, Gravacao, Criacao::Nunca)) || fails(file.Regrava(2, {kPassing})) ||
                fails(file.Regrava(2, {position})) || fails(file.Fechar()) || fails(operation.Conclui()))
                _exit(1 + call);
        }
    }
    Rows read, readItems;
    ASSERT_EQ(read.Abrir(coupons, Leitura, Criacao::Nunca), S_OK);
    ASSERT_EQ(readItems.Abrir(items, Leitura, Criacao::Nunca), S_OK);
    int faults = 0, changes = 0;
    uint32_t last = 2;
    for (int reads = 0; faults < 5 && changes < kChanges && reads < kReads; ++reads) {
        // Now and then as a reader that has just opened them, which has found nothing at rest yet.
        if (reads % 8 == 0) {
            ASSERT_EQ(read.Fechar(), S_OK);
            ASSERT_EQ(read.Abrir(coupons, Leitura, Criacao::Nunca), S_OK);
        }
        CCFArqEx::DescartaBuffers();
        Row named{}, item{};
        Row first{};
        const bool sound = Succeeded(read.Le(1, first)) && Succeeded(read.Le(2, named)) && named.value != kPassing &&
                           Succeeded(readItems.Le(named.value, item));
        EXPECT_TRUE(sound) << "the record names " << named.value;
        faults += sound ? 0 : 1;
        changes += sound && named.value != std::exchange(last, named.value) ? 1 : 0;
    }
    int status = 0;
    kill(loop, SIGKILL);
    ASSERT_EQ(waitpid(loop, &status, 0), loop);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself at its call " << WEXITSTATUS(status) - 1;
    EXPECT_GT(changes, 0) << "the writer never moved on";
}

// An intent record, or the folder's numbers, that could not be opened or read (no descriptor left, a disk that fails)
// once kept a reader looking again for seconds, and then told the file that it read as in use; and the undo that a
// writer's lock and a table's opening run first passed over the record, as if it held no operation. Either is a failure
// to reach that file: the read fails at once with its cause and its name, and so do the undo and the lock.
TEST_F(Readers, AnIntentRecordThatCannotBeReadFailsTheReaderAtOnceWithItsCauseAndName) {
    Prepare();
    StartWriter();
    Tell('c');
    std::vector<std::string> records;
    for (const std::string& name : platform::ListFiles(folder)) {
        if (name.starts_with("XXINTENCAO") && name != "XXINTENCAO.DAT")
            records.push_back(folder + name);
    }
    ASSERT_THAT(records, SizeIs(1));
    const struct {
        std::string path;
        void (FailingWrites::*fail)(int, FailingWrites::Fault);
        int error;
        HRESULT expected;
        bool undone;  // whether the undo needs the file
    } kFaults[] = {
        {records.front(), &FailingWrites::FailOpen, EMFILE, Falha(Msg::MuitosArquivosAbertos), true},
        {records.front(), &FailingWrites::FailRead, EIO, Falha(Msg::FalhaNoDisco), true},
        {folder + "XXINTENCAO.DAT", &FailingWrites::FailRead, EIO, Falha(Msg::FalhaNoDisco), false},
    };
    for (const auto& fault : kFaults) {
        for (const bool lasting : {false, true}) {
            SCOPED_TRACE(fault.path + (lasting ? ", for good" : ", once"));
            // A thread that has not looked at the folder yet, as a call of the check or of a service is.
            std::thread([&] {
                FailingWrites faults(fault.path);
                std::invoke(fault.fail, faults, 1, FailingWrites::Fault{.error = fault.error, .lasting = lasting});
                Rows read;
                HRESULT hr = read.Abrir(coupons, Leitura, Criacao::Nunca);
                Row row{};
                if (Succeeded(hr))
                    hr = read.Le(1, row);
                EXPECT_EQ(hr, fault.expected);
                EXPECT_EQ(ArquivoDaFalha(hr), fault.path);
                EXPECT_GE(faults.Failures(), 1);
                if (fault.undone && lasting) {
                    const HRESULT undo = CCFArqIntencao::Recupera(folder);
                    EXPECT_EQ(undo, fault.expected);
                    EXPECT_EQ(ArquivoDaFalha(undo), fault.path);
                    // Named as the lock that was just taken, it sent whoever mends it to a sound file.
                    CCFArqMarca lock;
                    const HRESULT locked = lock.Marcar(folder, CF_MARCA_PVDAV, "Readers");
                    EXPECT_EQ(locked, fault.expected);
                    EXPECT_EQ(ArquivoDaFalha(locked), fault.path);
                    EXPECT_FALSE(lock.EstaMarcado());
                }
                faults.Heal();
                EXPECT_EQ(CCFArqIntencao::Recupera(folder), S_OK);
                EXPECT_EQ(read.Le(1, row), S_OK);
                EXPECT_EQ(row.value, 1u);
            }).join();
        }
    }
}

// A stream of writers, played at each read of a file: an operation of the coupons' group opens in the folder (its number
// moves on) between the two looks that the read lies between. A stream that lets readers' turns through opens none
// while a reader holds its turn, as an operation does (AnOperationWaitsForAReadersTurnBeforeItTakesItsRecord).
class OperationAtEachRead : public EnvironmentLayer {
public:
    OperationAtEachRead(std::string folder, std::string file, int operations, bool letsTurnsThrough)
        : folder_(std::move(folder)), file_(std::move(file)), left_(operations), letsTurnsThrough_(letsTurnsThrough) {}

    int Read(int descriptor, std::string_view path, uint64_t offset, std::span<uint8_t> buffer,
             size_t& count) override {
        const int result = EnvironmentLayer::Read(descriptor, path, offset, buffer, count);
        if (path == file_ && left_ > 0) {
            platform::File numbers(folder_ + "XXINTENCAO.DAT", platform::OpenMode::OpenOrCreate);
            if (!letsTurnsThrough_ || numbers.TryLockShared()) {
                const uint64_t number = ++opened_;
                numbers.WriteAt(CF_MARCA_CUPOM * sizeof number, {reinterpret_cast<const uint8_t*>(&number), 8});
                --left_;
            } else {
                ++heldBack_;
            }
        }
        return result;
    }

    int Opened() const { return static_cast<int>(opened_); }
    int HeldBack() const { return heldBack_; }

private:
    const std::string folder_, file_;
    int left_;
    const bool letsTurnsThrough_;
    uint64_t opened_ = 0;
    int heldBack_ = 0;
};

// Operations that keep opening around a reader's reads once kept it looking again for a fixed count, and then told the
// file as in use, busy though the writers were. A reader waits while they move on, and takes its turn, at which those
// that let it through open no more: it reads, whether the stream ends or not.
TEST_F(Readers, AReaderBesideAStreamOfOperationsWaitsWhileTheyMoveOnAndReadsAtItsTurn) {
    const struct {
        const char* name;
        int operations;
        bool letsTurnsThrough;
    } kStreams[] = {
        {"a stream that never ends and lets a reader's turn through", INT_MAX, true},
        {"a stream that lets no turn through and ends after many", 5000, false},
    };
    for (const auto& stream : kStreams) {
        SCOPED_TRACE(stream.name);
        Prepare();
        // A thread that has not looked at the folder yet, as a call of the check or of a service is.
        std::thread([&] {
            FakeClock clock;
            Rows read;
            ASSERT_EQ(read.Abrir(coupons, Leitura, Criacao::Nunca), S_OK);
            OperationAtEachRead writers(folder, coupons, stream.operations, stream.letsTurnsThrough);
            Row row{};
            EXPECT_EQ(read.Le(2, row), S_OK);
            EXPECT_EQ(row.value, 2u);
            if (stream.letsTurnsThrough) {
                EXPECT_GT(writers.HeldBack(), 0);
                EXPECT_LT(writers.Opened(), 100);
            } else {
                EXPECT_EQ(writers.Opened(), stream.operations);
            }
        }).join();
    }
}

// A reader meets an intent record that an operation holds with no mark, as as it opens or ends, and nothing else moves
// on: its writer may be stuck there. The reader waits for it as long as a writer waits for a lock, and gives up then,
// telling the file as in use; a writer that moves on before that lets it read.
TEST_F(Readers, AReaderGivesUpOnlyOnAWriterThatHoldsARecordWithNoMarkAndMovesOnNoMoreForAsLongAsALockIsWaitedFor) {
    for (const bool movesOn : {true, false}) {
        SCOPED_TRACE(movesOn ? "the writer moves on after 40 seconds" : "the writer never moves on");
        Prepare();
        StartWriter();
        Tell('c');
        std::optional<platform::File> held{std::in_place, folder + "XXINTENCAO5.DAT", platform::OpenMode::ReadWrite};
        ASSERT_TRUE(held->TryLock());
        std::thread([&] {
            FakeClock clock;
            const auto start = platform::Uptime();
            clock.OnSleep([&] {
                if (movesOn && held && platform::Uptime() - start >= 40s)
                    held.reset();
            });
            Rows read;
            ASSERT_EQ(read.Abrir(coupons, Leitura, Criacao::Nunca), S_OK);
            Row row{};
            if (movesOn) {
                EXPECT_EQ(read.Le(3, row), S_OK);
                EXPECT_EQ(row.value, 30u);
                EXPECT_GE(clock.Slept(), 40s);
            } else {
                EXPECT_EQ(read.Le(3, row), Falha(Msg::ArquivoEmUso));
                EXPECT_GE(clock.Slept(), CCFArqMarca::kEsperaMaxima);
                EXPECT_LT(clock.Slept(), CCFArqMarca::kEsperaMaxima + 1s);
            }
        }).join();
    }
}

// A reader's turn is the exclusive lock of the folder's numbers: an operation waits for it before it takes its record,
// which a reader would find held with no mark, and opens once the turn is over; after as long as a writer waits for a
// lock it opens anyway, since the turn serves the reader's progress and never what it reads.
TEST_F(Readers, AnOperationWaitsForAReadersTurnBeforeItTakesItsRecord) {
    for (const bool turnEnds : {true, false}) {
        SCOPED_TRACE(turnEnds ? "a turn that ends" : "a turn that never ends");
        Prepare();
        StartWriter();
        Tell('c');
        std::optional<platform::File> turn{std::in_place, folder + "XXINTENCAO.DAT", platform::OpenMode::Read};
        ASSERT_TRUE(turn->TryLock());
        FakeClock clock;
        int sleeps = 0;
        bool recordFree = true;
        clock.OnSleep([&] {
            platform::File record(folder + "XXINTENCAO5.DAT", platform::OpenMode::Read);
            recordFree = recordFree && record.TryLock();
            if (++sleeps == 3 && turnEnds)
                turn.reset();
        });
        CCFArqMarca lock;
        CCFArqIntencao operation;
        Rows file;
        ASSERT_EQ(lock.Marcar(folder, CF_MARCA_CUPOM, "Readers"), S_OK);
        ASSERT_EQ(operation.Inicia(folder, CF_MARCA_CUPOM), S_OK);
        ASSERT_EQ(file.Abrir(coupons, Gravacao, Criacao::Nunca), S_OK);
        EXPECT_EQ(file.Acrescenta({40}), S_OK);
        EXPECT_EQ(file.Fechar(), S_OK);
        EXPECT_EQ(operation.Conclui(), S_OK);
        EXPECT_TRUE(recordFree);
        if (turnEnds) {
            EXPECT_EQ(sleeps, 3);
        } else {
            EXPECT_GE(clock.Slept(), CCFArqMarca::kEsperaMaxima);
            EXPECT_LT(clock.Slept(), CCFArqMarca::kEsperaMaxima + 1s);
        }
        EXPECT_THAT(SmallRowValues(coupons), ElementsAre(1, 2, 30, 40));
    }
}

}  // namespace
