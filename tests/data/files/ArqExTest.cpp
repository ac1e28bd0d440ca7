#include <cerrno>
#include <filesystem>
#include <functional>
#include <thread>

#include "base/Contencao.h"
#include "base/ResultadosConexao.h"
#include "data/files/CFArqBase.h"
#include "data/files/CFEscopoMetodo.h"
#include "tests/data/files/FilesFixture.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/FakeClock.h"

namespace {

using namespace std::chrono_literals;
using enum ModoArquivo;
using testing::ElementsAre;

struct Row {
    uint32_t value;
    char rest[20];
};
using Rows = CCFArqRegistros<Row>;

class ArqEx : public FilesFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(writer.Abrir(path, Gravacao, Criacao::SeFaltar), S_OK);
        uint32_t first = 0;
        ASSERT_EQ(writer.AcrescentaLista({{10}, {20}, {30}}, first), S_OK);
        ASSERT_EQ(first, 1u);
    }

    std::vector<uint32_t> Values() const {
        Rows reader;
        std::vector<uint32_t> values;
        EXPECT_EQ(reader.Abrir(path, Leitura, Criacao::Nunca), S_OK);
        EXPECT_EQ(reader.Percorre([&](uint32_t, const Row& row) { values.push_back(row.value); }), S_OK);
        return values;
    }

    static uint32_t ValueAt(Rows& file, uint32_t position) {
        Row row{};
        EXPECT_EQ(file.Le(position, row), S_OK);
        return row.value;
    }

    // As another process would: the engine is not told.
    void WriteFromOutside(uint32_t position, std::string_view bytes) const {
        platform::File(path, platform::OpenMode::ReadWrite).WriteAt(position * sizeof(Row), platform::AsBytes(bytes));
    }

    const std::string path = folder + "CFROWS.DAT";
    Rows writer;
};

TEST_F(ArqEx, AppendsRewritesAndLeavesZerosInAGap) {
    uint32_t position = 0;
    EXPECT_EQ(writer.Grava(position, {40}), S_OK);
    EXPECT_EQ(position, 4u);
    EXPECT_EQ(writer.Altera(2, [](Row& row) { ++row.value; }), S_OK);
    EXPECT_EQ(writer.Grava(position = 6, {60}), S_OK);
    EXPECT_THAT(Values(), ElementsAre(10, 21, 30, 40, 0, 60));
    EXPECT_EQ(ValueAt(writer, 0), 0u);
    EXPECT_EQ(writer.GetLength(), 7 * 24);

    // A lost or damaged position must not turn a rewrite into an append.
    EXPECT_EQ(writer.Regrava(0, {1}), Falha(Msg::PosicaoInvalidaNoArquivo));
    EXPECT_EQ(writer.Regrava(7, {1}), Falha(Msg::FimDeArquivo));
    EXPECT_EQ(writer.Grava(position = UINT32_MAX, {1}), Falha(Msg::PosicaoInvalidaNoArquivo));
    EXPECT_EQ(writer.GetQuantidadeRegistros(), 6);

    std::vector<Row> run;
    EXPECT_EQ(writer.LeLista(3, 2, run), S_OK);
    EXPECT_EQ(run.at(1).value, 40u);
    EXPECT_EQ(writer.LeLista(3, UINT32_MAX, run), Falha(Msg::FimDeArquivo));
}

TEST_F(ArqEx, ScansAcrossBuffersAndStopsWhenTold) {
    std::vector<Row> many(5000);
    for (uint32_t i = 0; i < many.size(); ++i)
        many[i].value = (i + 4) * 10;
    uint32_t position = 0;
    ASSERT_EQ(writer.AcrescentaLista(many, position), S_OK);

    uint32_t matches = 0;
    EXPECT_EQ(writer.Percorre([&](uint32_t at, const Row& row) { matches += row.value == at * 10; }), S_OK);
    EXPECT_EQ(matches, 5003u);
    EXPECT_EQ(writer.Percorre([](uint32_t at, const Row&) { return at == 2 ? E_ABORT : S_OK; }), E_ABORT);

    Row found;
    EXPECT_EQ(writer.Procura([](const Row& row) { return row.value > 40'000; }, position, found), S_OK);
    EXPECT_EQ(std::pair(position, found.value), std::pair(4001u, 40'010u));
    EXPECT_EQ(writer.Procura([](const Row& row) { return row.value == 1; }, position, found), S_OK);
    EXPECT_EQ(std::pair(position, found.value), std::pair(0u, 0u));
}

TEST_F(ArqEx, OpenTellsWhyItFails) {
    WriteTestFile(folder + "CFRO.DAT", std::string(24, '\0'));
    platform::SetReadOnly(folder + "CFRO.DAT", true);
    const struct {
        std::string name;
        ModoArquivo mode;
        Criacao creation;
        HRESULT result;
    } cases[] = {
        {folder + "CFNONE.DAT", Gravacao, Criacao::Nunca, MakeResult(0x80043EB7)},
        {folder + "no/CFNONE.DAT", Leitura, Criacao::SeFaltar, Falha(16063)},
        {folder + "CFRO.DAT", Gravacao, Criacao::Nunca, Falha(16081)},
        {folder + "CFRO.DAT", Leitura, Criacao::Nunca, S_OK},
        {path, Gravacao, Criacao::Nunca, Falha(16110)},
        {path, Recriacao, Criacao::Nunca, Falha(16110)},
        {path, ModoArquivo{'X'}, Criacao::Nunca, Falha(16179)},
        {"", Leitura, Criacao::SeFaltar, Falha(16179)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Rows().Abrir(c.name, c.mode, c.creation), c.result) << c.name << static_cast<char>(c.mode);
        EXPECT_EQ(ArquivoDaFalha(c.result), Failed(c.result) ? c.name : "") << "the file of the failure";
    }
    EXPECT_FALSE(platform::FileExists(folder + "CFNONE.DAT"));
    EXPECT_THAT(Values(), ElementsAre(10, 20, 30));
}

// The file of a failure is known to the thread that met it only: one on a thread that the call starts for itself is
// told without a file by the call.
TEST_F(ArqEx, TheFileOfAFailureOnAThreadOfItsOwnStaysOnThatThread) {
    std::string onItsThread;
    HRESULT result = S_OK;
    IniciaThreadProtegida(
        [&] {
            const HRESULT hr = Rows().Abrir(folder + "CFNONE.DAT", Leitura, Criacao::Nunca);
            onItsThread = ArquivoDaFalha(hr);
            return hr;
        },
        result)
        .join();
    EXPECT_EQ(result, MakeResult(0x80043EB7));
    EXPECT_EQ(onItsThread, folder + "CFNONE.DAT");
    EXPECT_EQ(ArquivoDaFalha(result), "");
}

TEST_F(ArqEx, ReopensByItselfWithoutEmptyingTheFileAgain) {
    ASSERT_EQ(writer.Abrir(path, Recriacao, Criacao::Nunca), S_OK);
    EXPECT_EQ(writer.Acrescenta({1}), S_OK);
    EXPECT_EQ(writer.Fechar(), S_OK);
    EXPECT_EQ(writer.Acrescenta({2}), S_OK);
    EXPECT_THAT(Values(), ElementsAre(1, 2));

    ASSERT_EQ(writer.Abrir(path, Leitura, Criacao::Nunca), S_OK);
    EXPECT_EQ(writer.Acrescenta({3}), Falha(Msg::AcessoNegadoAoArquivo));
}

TEST_F(ArqEx, SeesAWriteOfThisProcessAtOnceWhoeverReadsInBetween) {
    Rows reader, other;
    ASSERT_EQ(reader.Abrir(folder + "./CFROWS.DAT", Leitura, Criacao::Nunca), S_OK);
    ASSERT_EQ(other.Abrir(path, Leitura, Criacao::Nunca), S_OK);
    EXPECT_EQ(ValueAt(reader, 2), 20u);
    std::thread([&] { EXPECT_EQ(writer.Regrava(2, {21}), S_OK); }).join();
    EXPECT_EQ(ValueAt(other, 1), 10u);
    EXPECT_EQ(ValueAt(reader, 2), 21u);
}

TEST_F(ArqEx, SeesAnotherProcessAfterAMinuteAReopenOrALock) {
    FakeClock clock;
    Rows reader;
    ASSERT_EQ(reader.Abrir(path, Leitura, Criacao::Nunca), S_OK);
    EXPECT_EQ(ValueAt(reader, 2), 20u);
    WriteFromOutside(2, "\x01");
    clock.Advance(60'000ms);
    EXPECT_EQ(ValueAt(reader, 2), 20u);
    clock.Advance(1ms);
    EXPECT_EQ(ValueAt(reader, 2), 1u);

    WriteFromOutside(2, "\x02");
    EXPECT_EQ(reader.Fechar(), S_OK);
    EXPECT_EQ(ValueAt(reader, 2), 2u);

    WriteFromOutside(2, "\x03");
    CCFArqMarca lock;
    ASSERT_EQ(lock.Marcar(folder, CF_MARCA_CUPOM, ""), S_OK);
    EXPECT_EQ(ValueAt(reader, 2), 3u);
}

TEST_F(ArqEx, ATornTailIsNeverARecord) {
    Row row;
    WriteFromOutside(4, "torn");
    EXPECT_EQ(writer.Le(4, row), Falha(Msg::FimDeArquivo));
    EXPECT_THAT(Values(), ElementsAre(10, 20, 30));
    EXPECT_EQ(writer.Acrescenta({40}), S_OK);

    WriteFromOutside(5, "torn");
    uint32_t position = 6;
    EXPECT_EQ(writer.Grava(position, {60}), S_OK);
    EXPECT_THAT(Values(), ElementsAre(10, 20, 30, 40, 0, 60));
}

// A reader that measured the file with its torn tail reads the record that an append then put over it, past the size
// that it measured.
TEST_F(ArqEx, AReaderReadsTheRecordAppendedOverATornTailThatItMeasured) {
    WriteFromOutside(4, "torn");
    Rows reader;
    ASSERT_EQ(reader.Abrir(path, Leitura, Criacao::Nunca), S_OK);
    uint32_t count = 0;
    ASSERT_EQ(reader.Conta(count), S_OK);
    ASSERT_EQ(count, 3u);
    ASSERT_EQ(writer.Acrescenta({40}), S_OK);
    EXPECT_EQ(ValueAt(reader, 4), 40u);
}

// What such a file holds is a short record 0, which a writer of record 0 may leave; the first append keeps it.
TEST_F(ArqEx, AFileShorterThanItsHeaderStillAppendsAtRecordOne) {
    for (const std::string content : {"", "short"}) {
        for (const bool written : {false, true}) {
            WriteTestFile(path, written ? "" : content);
            ASSERT_EQ(writer.Abrir(path, Gravacao, Criacao::SeFaltar), S_OK);
            if (written) {
                ASSERT_EQ(writer.CCFArqEx::GravaRegistroZero(content.data(), content.size()), S_OK);
            }
            Row row;
            EXPECT_EQ(writer.LeRegistroZero(row), Falha(Msg::FimDeArquivo));
            EXPECT_EQ(writer.GetQuantidadeRegistros(), -1);
            EXPECT_THAT(Values(), ElementsAre());
            EXPECT_EQ(writer.Acrescenta({7}), S_OK);
            EXPECT_THAT(Values(), ElementsAre(7));
            EXPECT_EQ(platform::ReadFile(path).substr(0, sizeof(Row)),
                      content + std::string(sizeof(Row) - content.size(), '\0'))
                << written;
        }
    }
}

// However much of a write over a record reaches the disk before it fails, the file holds what it held.
TEST_F(ArqEx, AWriteInPlaceThatFailsLeavesTheRecordThatWasThere) {
    WriteFromOutside(0, "head");
    for (const bool shortFile : {false, true}) {
        if (shortFile) {
            WriteTestFile(path, "head");
            ASSERT_EQ(writer.Abrir(path, Gravacao, Criacao::Nunca), S_OK);
        }
        const std::string before = platform::ReadFile(path);
        const std::function<HRESULT()> writes[] = {
            [&] {
                uint32_t position = 2;
                return writer.Grava(position, {99, "changed"});
            },
            [&] {
                return writer.Regrava(3, {99, "changed"});
            },
            [&] { return writer.Altera(1, [](Row& row) { row.value = 99; }); },
            [&] {
                return writer.GravaRegistroZero({99, "changed"});
            },
        };
        for (size_t i = shortFile ? 3 : 0; i < std::size(writes); ++i) {
            for (const size_t reached : {size_t{0}, size_t{1}, sizeof(Row) / 2, sizeof(Row) - 1}) {
                FailingWrites disk;
                disk.FailWrite(1, {.bytesWritten = reached});
                EXPECT_EQ(writes[i](), Falha(Msg::DiscoCheio)) << i << " " << reached;
                disk.Heal();
                EXPECT_EQ(platform::ReadFile(path), before) << i << " " << reached;
            }
        }
    }
}

TEST_F(ArqEx, AFullDiskKeepsTheEarlierRecordsAndNoPartOfTheNewOnes) {
    FailingWrites disk;
    disk.FailWrite(1, {.bytesWritten = sizeof(Row) + 5});
    uint32_t first = 0;
    EXPECT_EQ(writer.AcrescentaLista({{40}, {50}}, first), Falha(Msg::DiscoCheio));
    EXPECT_EQ(first, 0u);
    EXPECT_THAT(Values(), ElementsAre(10, 20, 30));

    disk.FailWrite(1, {.bytesWritten = 3});
    EXPECT_EQ(Rows().Abrir(folder + "CFNEW.DAT", Leitura, Criacao::SeFaltar), Falha(Msg::DiscoCheio));
    EXPECT_THAT(platform::ListFiles(folder), ElementsAre("CFROWS.DAT"));
}

// A writer keeps the size while it holds the file; it learns it again after a reopen, and after a write that failed.
TEST_F(ArqEx, AppendsAtTheEndThatTheFileReallyHas) {
    ASSERT_EQ(writer.Fechar(), S_OK);
    Rows other;
    ASSERT_EQ(other.Abrir(path, Gravacao, Criacao::Nunca), S_OK);
    EXPECT_EQ(other.Acrescenta({40}), S_OK);
    ASSERT_EQ(other.Fechar(), S_OK);
    EXPECT_EQ(writer.Acrescenta({50}), S_OK);

    FailingWrites disk;
    disk.FailWrite(1, {.bytesWritten = 5});
    EXPECT_EQ(writer.Acrescenta({60}), Falha(Msg::DiscoCheio));
    EXPECT_EQ(writer.Acrescenta({60}), S_OK);
    EXPECT_EQ(writer.GetQuantidadeRegistros(), 6);
    EXPECT_THAT(Values(), ElementsAre(10, 20, 30, 40, 50, 60));
}

TEST_F(ArqEx, AFailedSyncIsStillReportedByTheClose) {
    FailingWrites disk;
    disk.FailSync(1);
    EXPECT_EQ(writer.Sincroniza(), Falha(Msg::FalhaNoDisco));
    EXPECT_EQ(writer.Fechar(), Falha(Msg::FalhaNoDisco));
    EXPECT_FALSE(writer.EstaAberto());
}

// The reader has found the file missing and is writing its header when a writer creates and fills it.
TEST_F(ArqEx, AReaderThatCreatesAFileLeavesAWritersRecordsAlone) {
    struct Interloper : EnvironmentLayer {
        int Write(int descriptor, std::string_view name, uint64_t offset, std::span<const uint8_t> bytes) override {
            if (const auto once = std::exchange(action, nullptr))
                once();
            return EnvironmentLayer::Write(descriptor, name, offset, bytes);
        }
        std::function<void()> action;
    } interloper;
    interloper.action = [&] {
        EXPECT_EQ(writer.Abrir(folder + "CFNEW.DAT", Gravacao, Criacao::SeFaltar), S_OK);
        EXPECT_EQ(writer.Acrescenta({7}), S_OK);
    };
    Rows reader;
    ASSERT_EQ(reader.Abrir(folder + "CFNEW.DAT", Leitura, Criacao::SeFaltar), S_OK);
    EXPECT_EQ(ValueAt(reader, 1), 7u);
}

// Within a read's scope, a reader of a missing file finds it empty, as it would be once made, and makes nothing: no
// file, no header, not even on a disk that cannot take a byte; it finds the file as soon as a writer has made it.
TEST_F(ArqEx, WithinAReadAReaderOfAMissingFileFindsItEmptyMakesNothingAndFindsItOnceWritten) {
    const std::string missing = folder + "CFNEW.DAT";
    Rows reader;
    uint32_t count = 1;
    CCFEscopoMetodo leitura(Natureza::Leitura, "Teste::Leitura");
    {
        FailingWrites disk;
        disk.FailWrite(1, {.bytesWritten = 0});
        ASSERT_EQ(reader.Abrir(missing, Leitura, Criacao::SeFaltar), S_OK);
        EXPECT_TRUE(reader.EstaAberto());
        EXPECT_EQ(reader.Conta(count), S_OK);
        EXPECT_EQ(count, 0u);
        EXPECT_EQ(reader.GetLength(), static_cast<int64_t>(sizeof(Row)));
        EXPECT_EQ(ValueAt(reader, 0), 0u);
        Row row{};
        EXPECT_EQ(reader.Le(1, row), Falha(Msg::FimDeArquivo));
        EXPECT_EQ(reader.Percorre([&](uint32_t, const Row&) { ADD_FAILURE(); }), S_OK);
    }
    EXPECT_THAT(platform::ListFiles(folder), ElementsAre("CFROWS.DAT"));

    // The writer is another thread's.
    std::thread([&] {
        Rows other;
        ASSERT_EQ(other.Abrir(missing, Gravacao, Criacao::SeFaltar), S_OK);
        ASSERT_EQ(other.Acrescenta({7}), S_OK);
        ASSERT_EQ(other.Fechar(), S_OK);
    }).join();
    EXPECT_EQ(reader.Conta(count), S_OK);
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(ValueAt(reader, 1), 7u);
    EXPECT_EQ(reader.Fechar(), S_OK);
    EXPECT_EQ(leitura.Termina(S_OK), S_OK);
}

// Within a read's scope, a writer of a missing file finds it empty too, takes no lock on it and has its write refused;
// the same writer's write made after the read creates the file.
TEST_F(ArqEx, AWriterOfAMissingFileWithinAReadMakesItOnlyOnceTheReadIsOver) {
    const std::string missing = folder + "CFNEW.DAT";
    Rows file;
    {
        CCFEscopoMetodo leitura(Natureza::Leitura, "Teste::Leitura");
        ASSERT_EQ(file.Abrir(missing, Gravacao, Criacao::SeFaltar), S_OK);
        EXPECT_EQ(ValueAt(file, 0), 0u);
        Rows rival;
        EXPECT_EQ(rival.Abrir(missing, Gravacao, Criacao::SeFaltar), S_OK);
        EXPECT_EQ(file.Acrescenta({1}), Falha(Msg::LeituraGravaria));
        EXPECT_EQ(Rows().Abrir(missing, Recriacao, Criacao::SeFaltar), Falha(Msg::LeituraGravaria));
        EXPECT_THAT(platform::ListFiles(folder), ElementsAre("CFROWS.DAT"));
        EXPECT_EQ(leitura.Termina(S_OK), S_OK);
    }
    EXPECT_EQ(file.Acrescenta({1}), S_OK);
    EXPECT_EQ(file.Fechar(), S_OK);
    EXPECT_THAT(platform::ListFiles(folder), ElementsAre("CFNEW.DAT", "CFROWS.DAT"));
    Rows reader;
    ASSERT_EQ(reader.Abrir(missing, Leitura, Criacao::Nunca), S_OK);
    EXPECT_EQ(ValueAt(reader, 1), 1u);
}

}  // namespace

namespace {

struct SealedRow {
    uint32_t value;
    char rest[28];
    char szMD5[32];
};
using SealedRows = CCFArqRegistros<SealedRow>;

// A file of two sealed records, 1 and 2, and a writer of it.
class FailedRepair : public FilesFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(writer.Abrir(path, Gravacao, Criacao::SeFaltar), S_OK);
        uint32_t first = 0;
        ASSERT_EQ(writer.AcrescentaLista({{1}, {2}}, first), S_OK);
        before = platform::ReadFile(path);
    }

    SealedRow Stored(uint32_t position) const {
        SealedRow row{};
        const std::string bytes = platform::ReadFile(path);
        std::memcpy(&row, bytes.data() + position * sizeof row,
                    std::min(sizeof row, bytes.size() - position * sizeof row));
        return row;
    }

    const std::string path = folder + "CFSEALED.DAT";
    SealedRows writer;
    std::string before;
};

// A reader that could not open or read a file for a cause that is not the file's own must not take that for a fact
// about the data: the watch of its thread keeps the first such failure with the file, and nothing that the file is.
TEST_F(ArqEx, AWatchKeepsTheFirstFailureToReachAFileButNothingThatTheFileIs) {
    ASSERT_EQ(writer.Fechar(), S_OK);
    platform::CreateFolder(folder + "CFFOLDER.DAT");
    const struct {
        std::string_view what;
        std::string file;
        std::function<void(FailingWrites&)> fault;
        HRESULT result;
        bool kept;
    } kCases[] = {
        {"no descriptor left", path, [](FailingWrites& f) { f.FailOpen(1, {.error = EMFILE}); },
         Falha(Msg::MuitosArquivosAbertos), true},
        {"a disk that fails", path, [](FailingWrites& f) { f.FailRead(1, {.error = EIO}); }, Falha(Msg::FalhaNoDisco),
         true},
        {"access refused", path, [](FailingWrites& f) { f.FailOpen(1, {.error = EACCES}); },
         Falha(Msg::AcessoNegadoAoArquivo), true},
        {"a cause the layer does not name", path, [](FailingWrites& f) { f.FailRead(1, {.error = ENOLINK}); },
         Falha(Msg::ErroDeArquivo), true},
        {"a missing file", folder + "CFNONE.DAT", [](FailingWrites&) {}, Falha(Msg::ArquivoNaoEncontrado), false},
        {"a folder in its place", folder + "CFFOLDER.DAT", [](FailingWrites&) {}, Falha(Msg::NaoEhArquivo), false},
    };
    for (const auto& c : kCases) {
        const CCFVigiaAcesso watch;
        {
            FailingWrites faults(c.file);
            c.fault(faults);
            Rows reader;
            Row row{};
            const HRESULT opened = reader.Abrir(c.file, Leitura, Criacao::Nunca);
            EXPECT_EQ(Failed(opened) ? opened : reader.Le(1, row), c.result) << c.what;
            // Past the end is the file's own.
            if (Succeeded(opened)) {
                EXPECT_EQ(reader.Le(9, row), Falha(Msg::FimDeArquivo)) << c.what;
            }
        }
        EXPECT_EQ(EhFalhaDeAcesso(c.result), c.kept) << c.what;
        EXPECT_EQ(EhFalhaDaExecucao(c.result), c.kept) << c.what;
        EXPECT_EQ(watch.GetFalha(), c.kept ? c.result : S_OK) << c.what;
        EXPECT_EQ(watch.GetArquivo(), c.kept ? c.file : "") << c.what;
        {
            // An inner watch sees only what fails in its life, and the outer one keeps its first.
            const CCFVigiaAcesso inner;
            EXPECT_EQ(CCFVigiaAcesso::DaThread(), &inner);
            GuardaArquivoDaFalha(Falha(Msg::FalhaNoDisco), "other");
            EXPECT_EQ(inner.GetArquivo(), "other");
        }
        EXPECT_EQ(CCFVigiaAcesso::DaThread(), &watch);
        EXPECT_EQ(watch.GetArquivo(), c.kept ? c.file : "") << c.what;
    }
    EXPECT_EQ(CCFVigiaAcesso::DaThread(), nullptr);
}

// A read that failed because the host went away, or could not be started, failed the run as a disk that fails does; a
// read that found its record past the end of the file, or its data invalid, found a fact about the file.
TEST(FailureOfARun, IsAFailureToReachTheRecordAndNeverOneThatTheRecordIs) {
    for (const HRESULT run : {RPC_S_SERVER_UNAVAILABLE, RPC_S_CALL_FAILED, CO_E_SERVER_EXEC_FAILURE, RPC_E_DISCONNECTED,
                              E_OUTOFMEMORY, Falha(Msg::FalhaNoDisco)})
        EXPECT_TRUE(EhFalhaDaExecucao(run)) << run;
    for (const HRESULT finding : {S_OK, S_FALSE, Falha(Msg::FimDeArquivo), Falha(Msg::DadosInvalidos),
                                  Falha(Msg::ArquivoIncompleto), ResultFromSystemError(2)})
        EXPECT_FALSE(EhFalhaDaExecucao(finding)) << finding;
}

}  // namespace

// A write over a sealed record that fails part of the way on a disk that stays full cannot be undone at once. The
// process puts the record back before any writer of it reads or writes the file again, and fails that writer while it
// cannot; so the change that follows the healing reseals a record that only this system's failed write had broken,
// as the same change of a record broken outside the system keeps its seal broken.
TEST_F(FailedRepair, ARecordThatThisProcessTornIsPutBackBeforeItsNextWriterReadsIt) {
    const auto change = [](SealedRows& file) { return file.Altera(1, [](SealedRow& row) { row.value = 10; }); };
    for (const bool sameWriter : {true, false}) {
        for (const size_t reached : {size_t{1}, sizeof(SealedRow) / 2, sizeof(SealedRow) - 12}) {
            SCOPED_TRACE(testing::Message() << reached << (sameWriter ? " same writer" : " next writer"));
            {
                FailingWrites disk;
                disk.FailWrite(1, {.lasting = true, .bytesWritten = reached});
                EXPECT_EQ(change(writer), Falha(Msg::DiscoCheio));
                EXPECT_NE(platform::ReadFile(path), before) << "the restoring write failed too";
                EXPECT_FALSE(TemSeloValido(Stored(1)));
                EXPECT_EQ(change(writer), Falha(Msg::DiscoCheio)) << "the repair comes first, and fails";
                SealedRow row;
                EXPECT_EQ(writer.Le(1, row), Falha(Msg::DiscoCheio));
            }
            SealedRows next;
            SealedRows& healed = sameWriter ? writer : next;
            if (!sameWriter) {
                ASSERT_EQ(writer.Fechar(), S_OK);
                ASSERT_EQ(next.Abrir(path, Gravacao, Criacao::Nunca), S_OK);
            }
            SealedRow row;
            ASSERT_EQ(healed.Le(1, row), S_OK);
            EXPECT_EQ(row.value, 1u);
            EXPECT_EQ(platform::ReadFile(path), before);
            ASSERT_EQ(change(healed), S_OK);
            EXPECT_EQ(Stored(1).value, 10u);
            EXPECT_TRUE(TemSeloValido(Stored(1)));
            ASSERT_EQ(healed.Regrava(1, {1}), S_OK);
            ASSERT_EQ(platform::ReadFile(path), before);
            if (!sameWriter) {
                ASSERT_EQ(next.Fechar(), S_OK);
                ASSERT_EQ(writer.Abrir(path, Gravacao, Criacao::Nunca), S_OK);
            }
        }
    }
}

// What another process wrote over the record after the failure is not undone.
TEST_F(FailedRepair, NoRepairUndoesWhatAnotherProcessWroteSince) {
    {
        FailingWrites disk;
        disk.FailWrite(1, {.lasting = true, .bytesWritten = 20});
        EXPECT_EQ(writer.Regrava(2, {7}), Falha(Msg::DiscoCheio));
    }
    ASSERT_EQ(writer.Fechar(), S_OK);
    SealedRow outside{.value = 8, .rest = {}, .szMD5 = {}};
    ASSERT_TRUE(CCFGeradorMD5::GravaMD5Registro(&outside, sizeof outside));
    platform::File(path, platform::OpenMode::ReadWrite)
        .WriteAt(2 * sizeof outside, {reinterpret_cast<const uint8_t*>(&outside), sizeof outside});
    SealedRow row;
    ASSERT_EQ(writer.Abrir(path, Gravacao, Criacao::Nunca), S_OK);
    ASSERT_EQ(writer.Le(2, row), S_OK);
    EXPECT_EQ(row.value, 8u);
}

// A change in place seals again a record whose seal held and a gap of zeros that the engine left, and keeps the seal of
// one that was changed outside the system.
TEST_F(FailedRepair, AChangeInPlaceResealsOnlyASoundRecordOrAGap) {
    uint32_t position = 4;
    ASSERT_EQ(writer.Grava(position, {4}), S_OK);
    ASSERT_EQ(writer.Fechar(), S_OK);
    platform::File(path, platform::OpenMode::ReadWrite).WriteAt(2 * sizeof(SealedRow) + 1, platform::AsBytes("x"));
    ASSERT_EQ(writer.Abrir(path, Gravacao, Criacao::Nunca), S_OK);
    for (const auto& [at, sealed] : {std::pair{1u, true}, {2u, false}, {3u, true}}) {
        ASSERT_EQ(writer.Altera(at, [](SealedRow& row) { row.value += 10; }), S_OK);
        EXPECT_EQ(TemSeloValido(Stored(at)), sealed) << at;
    }
}

// A writer of the process that names the torn file another way, by another path to its folder or through a link,
// puts it back as well before it reads it.
TEST_F(FailedRepair, AWriterThatNamesTheFileAnotherWayPutsItBackToo) {
    const std::string link = folder + "CFLINK.DAT";
    std::filesystem::create_symlink(path, link);
    for (const std::string& other : {folder + "./CFSEALED.DAT", link}) {
        SCOPED_TRACE(other);
        {
            FailingWrites disk;
            disk.FailWrite(1, {.lasting = true, .bytesWritten = 20});
            EXPECT_EQ(writer.Regrava(1, {7}), Falha(Msg::DiscoCheio));
        }
        ASSERT_EQ(writer.Fechar(), S_OK);
        SealedRows next;
        ASSERT_EQ(next.Abrir(other, Gravacao, Criacao::Nunca), S_OK);
        SealedRow row;
        ASSERT_EQ(next.Le(1, row), S_OK);
        EXPECT_EQ(row.value, 1u);
        EXPECT_TRUE(platform::ReadFile(path) == before);
        ASSERT_EQ(next.Fechar(), S_OK);
        ASSERT_EQ(writer.Abrir(path, Gravacao, Criacao::Nunca), S_OK);
    }
}
