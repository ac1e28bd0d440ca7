/*
 * Proves that an operation survives being interrupted at each of its writes. Runs first has
 * Prepare record a baseline: the files before the call, after it and after a next call, and the
 * number of writes and syncs. Kills then repeats the call in forked processes that die at write n,
 * and Failures repeats it with a disk that fails at write or sync n. Both put the untouched files
 * back before each case, send the call again, and compare files, next call and consistency check
 * with the baseline. Processes hand their findings back as text through a pipe, and a Report
 * gathers the faults.
 */
#include "tests/support/data/KillAtEveryWrite.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "base/Codigos.h"
#include "base/text/Formata.h"
#include "data/files/CFArqIntencao.h"
#include "data/files/CFControleArqReplicacao.h"
#include "data/records/CFDadosTipoMensagem.h"
#include "data/records/estoque/CFDadosSaldoEstoque.h"
#include "data/records/mestre/FlagCadastro.h"
#include "data/records/mestre/RegistrosManutencao.h"
#include "platform/FileSystem.h"
#include "tests/support/DeathAtWrite.h"
#include "tests/support/FailingWrites.h"

namespace {

// The tables that the services change in place and the terminals download as compressed copies: the stock and the
// fiscal printers.
constexpr uint32_t kCopiedTables = FlagCadastro::EstoqueProdutos | FlagCadastro::EmissoresECF;

// Calls `atEnd` as each operation of the process ends, concluded or undone, once its files hold it whole: the last
// thing that an end does is to zero the mark at the head of its intent record and sync that record.
class OperationEnds : public EnvironmentLayer {
public:
    explicit OperationEnds(std::function<void()> atEnd) : atEnd_(std::move(atEnd)) {}

    // Tracks, per descriptor, whether the last write to an intent record was zeros at its head.
    // Any other write to the record takes the descriptor off the list again, so a sync that
    // follows a newly written mark is not taken for an end.
    int Write(int descriptor, std::string_view path, uint64_t offset, std::span<const uint8_t> bytes) override {
        if (IntentRecord(path)) {
            if (offset == 0 && !bytes.empty() && std::ranges::all_of(bytes, [](uint8_t b) { return b == 0; }))
                emptied_.push_back(descriptor);
            else
                std::erase(emptied_, descriptor);
        }
        return EnvironmentLayer::Write(descriptor, path, offset, bytes);
    }

    // The real sync comes first, so that atEnd_ runs when the zeroed mark is already on the disk.
    // After a failed sync the descriptor stays listed, and a later sync that succeeds still
    // reports the end. Erasing it makes each end count once, however many syncs follow.
    int Sync(int descriptor, std::string_view path) override {
        const int result = EnvironmentLayer::Sync(descriptor, path);
        if (result == 0 && IntentRecord(path) && std::erase(emptied_, descriptor) != 0)
            atEnd_();
        return result;
    }

private:
    static bool IntentRecord(std::string_view path) { return path.find("XXINTENCAO") != std::string_view::npos; }

    std::function<void()> atEnd_;
    // Descriptors of intent records zeroed at the head but not yet synced.
    std::vector<int> emptied_;
};

// Files in one text that a pipe carries, and back: for each file its name and its bytes, each after its size.
void Put(std::string& out, const std::string& text) {
    // The size makes any byte allowed in the text, colons, line breaks and NULs included: "ab"
    // becomes "2:ab".
    out += std::to_string(text.size()) + ':' + text;
}

// Each state is its number of files, itself written with Put, and then name and content in turn.
// One state with a file "a" that holds "xyz" gives "1:11:a3:xyz": the count "1:1", the name "1:a"
// and the content "3:xyz".
std::string Serialized(const std::vector<std::map<std::string, std::string>>& states) {
    std::string out;
    for (const auto& files : states) {
        Put(out, std::to_string(files.size()));
        for (const auto& [name, content] : files) {
            Put(out, name);
            Put(out, content);
        }
    }
    return out;
}

// The inverse of Serialized, for its output alone: the sizes are taken at their word, and a size
// that is no number makes std::stoul throw. Empty input gives no states.
std::vector<std::map<std::string, std::string>> Deserialized(std::string_view in) {
    const auto take = [&in] {
        const size_t colon = in.find(':');
        const size_t size = std::stoul(std::string(in.substr(0, colon)));
        // Copied out before the view moves past it; the colon's position counts from the old
        // start.
        std::string text(in.substr(colon + 1, size));
        in.remove_prefix(colon + 1 + size);
        return text;
    };
    std::vector<std::map<std::string, std::string>> states;
    while (!in.empty()) {
        auto& files = states.emplace_back();
        for (size_t count = std::stoul(take()); count > 0; --count) {
            // Taken in a statement of its own because an assignment evaluates its right side
            // first: with both calls in one line the content would be read as the name.
            std::string name = take();
            files[name] = take();
        }
    }
    return states;
}

// Exit codes of the forked processes. No process here exits with kDied by its own choice: Kills
// reads 0 as the death at the chosen write. InChild accepts kCompleted alone.
constexpr int kCompleted = 1, kDied = 0, kCallFailed = 2, kAppliedBefore = 3;

// Every run of an identified operation makes the same call again.
constexpr IdentidadeChamada kIdentity{
    .chave = {'K', 'i', 'l', 'l', 'A', 't', 'E', 'v', 'e', 'r', 'y', 'W', 'r', 'i', 't', 'e'}, .sequencia = 1};

// Never part of a state: the files of the locks and of their intent records, which the next writer empties, and a
// file about to be renamed, which is deleted or renamed at the next write of its table.
bool AlwaysIgnored(const std::string& name) {
    return name.starts_with("XX") || name.starts_with('.');
}

std::string Describe(const std::map<uint32_t, std::pair<CURRENCY, CURRENCY>>& stock) {
    std::string text;
    // The quantities are printed as the raw integers that CURRENCY holds, with no decimal point.
    for (const auto& [product, held] : stock)
        text += Formata(" product %u: %I64d written off, %I64d reserved;", product, held.first, held.second);
    return text.empty() ? " none" : text;
}

// Runs `body` in a forked process and gives what it returned; empty when the process ended otherwise. The services
// keep caches in their process, which a file put back under them would leave stale: the test's own process runs none.
std::optional<std::string> InChild(const std::function<std::string()>& body) {
    int channel[2];
    if (pipe(channel) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        // The child keeps only the writing end, and the parent below only the reading one.
        close(channel[0]);
        const std::string result = body();
        // A pipe may take less than it is offered, so the rest is offered again until all of it is
        // sent.
        for (size_t sent = 0; sent < result.size();) {
            const ssize_t n = write(channel[1], result.data() + sent, result.size() - sent);
            if (n <= 0)
                _exit(kCallFailed);
            sent += static_cast<size_t>(n);
        }
        // _exit rather than exit: the exit handlers and stdio buffers inherited from the test's
        // process must not run or be flushed a second time here.
        _exit(kCompleted);
    }
    // While the parent held a writing end itself, read would never report the end of the text and
    // the loop below would hang.
    close(channel[1]);
    std::string result;
    char buffer[4096];
    // The pipe is drained before waitpid. The other way round, a child with more text than the
    // pipe holds would block in write while the parent waited for it to exit.
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<size_t>(n));
    close(channel[0]);
    int status = 0;
    // The text counts only if the child sent all of it: a signal or another exit code discards
    // what arrived. A failed fork also ends here, since without a writer the loop above stops at
    // once.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != kCompleted)
        return std::nullopt;
    return result;
}

}  // namespace

// Runs a call that sets the scene, in a process of its own, and keeps what it changes in the
// files. The result travels as an unsigned decimal: E_FAIL, 0x80004005, goes as 2147500037 and is
// cast back. A process that does not end properly gives E_FAIL too.
HRESULT KillAtEveryWrite::Prepare(bool local, const std::function<HRESULT(CCFAcesso&)>& call) const {
    const std::optional<std::string> result =
        InChild([&] { return std::to_string(static_cast<uint32_t>(call(*company_.Connect(local)))); });
    return result ? static_cast<HRESULT>(std::stoul(*result)) : E_FAIL;
}

// Reads the whole content of both folders' files into memory, under folder and name together, so
// that files of the same name in the two folders stay apart. Names that start with one of the
// operation's ignored prefixes are left out.
KillAtEveryWrite::Files KillAtEveryWrite::Snapshot(const Operation& operation) const {
    Files files;
    for (const std::string& folder : {company_.Folder(), company_.ReplicaFolder()}) {
        for (const std::string& name : platform::ListFiles(folder)) {
            const auto starts = [&](const std::string& start) { return name.starts_with(start); };
            if (!AlwaysIgnored(name) && !std::ranges::any_of(operation.ignored, starts))
                files[folder + name] = platform::ReadFile(folder + name);
        }
    }
    return files;
}

// Makes the folders hold the snapshot and nothing else, apart from the XXMARCA files. Whatever
// Snapshot left out is deleted too, intent records among them: one that stayed from the previous
// case could have its old bytes undone over the files put back here.
void KillAtEveryWrite::Restore(const Files& files) const {
    for (const std::string& folder : {company_.Folder(), company_.ReplicaFolder()}) {
        for (const std::string& name : platform::ListFiles(folder)) {
            if (!name.starts_with("XXMARCA") && !files.contains(folder + name))
                platform::RemoveFile(folder + name);
        }
    }
    for (const auto& [path, content] : files)
        platform::ReplaceFile(path, content);
}

// Adds up the stock by product, as the service answers it. Records "1 20000 0" and "1 10000 5000"
// give product 1 the pair 30000 and 5000.
KillAtEveryWrite::Stock KillAtEveryWrite::Balances(const Operation& operation) const {
    const std::optional<std::string> read = InChild([&] {
        const auto road = company_.Connect(operation.local);
        CCFArray<CCFDadosSaldoEstoque> balances;
        if (Failed(road->BuscaSaldoEstoque({}, &balances)))
            return std::string("failed");
        std::string text;
        for (const CCFDadosSaldoEstoque& balance : balances)
            text += Formata("%u %I64d %I64d\n", balance.GetPonteiroProdutoServicoChave(),
                            balance.GetQuantidadeBaixada(), balance.GetQuantidadePreBaixada());
        return text;
    });
    Stock stock;
    // The word "failed" does not parse as a product number, so the loop then reads nothing.
    std::istringstream lines(read.value_or("failed"));
    uint32_t product = 0;
    CURRENCY writtenOff = 0, reserved = 0;
    while (lines >> product >> writtenOff >> reserved) {
        stock[product].first += writtenOff;
        stock[product].second += reserved;
    }
    // Product 0 with negative quantities marks a failed read, which would otherwise look like a
    // stock with no records.
    if (!read || *read == "failed")
        stock[0] = {-1, -1};
    return stock;
}

// Gives the errors of a full check that are not in `before`, which must be sorted, as the lists
// returned here are. Repeats count: an error found twice now and once before is given once. A
// check that fails or does not end comes back as an error itself.
std::vector<std::string> KillAtEveryWrite::CheckErrors(const std::vector<std::string>& before) const {
    const std::optional<std::string> found = InChild([&] {
        const auto server = company_.Connect(false);
        CCFArray<CCFDadosTipoMensagem> messages;
        const HRESULT result = server->ExecutaCheck(
            {.ucMestre = 1, .ucConexaoTalvo = 1, .ucCupom = 1, .ucIntegracao = 1, .ucMapaResumo = 1, .ucPVDAV = 1},
            &messages);
        // Each message ends with a NUL, this one too, because the loop below drops any text that
        // no NUL closes.
        if (Failed(result))
            return Formata("the check failed with 0x%08X", result) + '\0';
        std::string errors;
        for (const CCFDadosTipoMensagem& message : messages) {
            if (message.GetTipoMensagem() == TipoMensagem::Erro)
                errors += message.GetMensagem() + '\0';
        }
        return errors;
    });
    if (!found)
        return {"the check did not end"};
    std::vector<std::string> errors;
    for (size_t start = 0, end; (end = found->find('\0', start)) != std::string::npos; start = end + 1)
        errors.push_back(found->substr(start, end - start));
    // What the files held before the call is no fault of its.
    std::ranges::sort(errors);
    std::vector<std::string> news;
    std::ranges::set_difference(errors, before, std::back_inserter(news));
    return news;
}

// Makes the operation's call on the given connection. An identified one carries sequence 1 the
// first time and whenever it is sent again, with `again` telling the two apart; the next call
// carries sequence 2, so it is a different call and no repeat.
HRESULT KillAtEveryWrite::Make(const Operation& operation, CCFAcesso& road, bool again, bool next) {
    if (operation.identified) {
        IdentidadeChamada identity = kIdentity;
        identity.sequencia += next ? 1 : 0;
        road.IdentificaProximaOperacao(identity, again);
    }
    return operation.call(road);
}

// Makes the call in a process that is to die at its write n, and gives the exit code, or -1 when
// the fork failed or a signal ended the process.
int KillAtEveryWrite::RunChild(const Operation& operation, int n, bool again) const {
    const pid_t child = fork();
    if (child == 0) {
        int code = kCallFailed;
        {
            // The inner block destroys the connection and the death before _exit, which runs no
            // destructors.
            const auto road = company_.Connect(operation.local);
            // Set up after the connection, just as Prepare sets up its counter, so that n means
            // the same write in both.
            DeathAtWrite death(n);
            const HRESULT result = Make(operation, *road, again);
            // A resend may be told that the call was already made but its answer is not to be had.
            // That is a good end for an identified call sent again, and a failure for any other.
            const bool appliedBefore =
                operation.identified && again &&
                (result == Falha(Msg::ChamadaFeitaSemResposta) || result == Falha(Msg::RespostaNaoGuardada));
            code = result == S_OK ? kCompleted : appliedBefore ? kAppliedBefore : kCallFailed;
        }
        _exit(code);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Lists the files that differ, each name after a space, and gives an empty text when none does: "
// A B (new) C (gone)" for one changed, one added and one missing.
std::string KillAtEveryWrite::Compared(const Files& now, const Files& expected) {
    // A table that a call opens is made with its record 0 and nothing else, and a file of texts with its magic alone,
    // which is no data of the call's; and the compressed copies follow the tables in their own time, which
    // CopiesDisagree judges.
    const auto empty = [](const std::string& content) {
        // A file of no bytes passes as well, since all_of holds for an empty range.
        return content == "ZQ" || std::ranges::all_of(content, [](char c) { return c == 0; });
    };
    const auto copy = [](const std::string& path) { return path.ends_with(".ZQZ"); };
    std::string differ;
    for (const auto& [path, content] : now) {
        // Emptiness excuses only a file that the other side lacks. One present on both sides must
        // match byte for byte.
        if (copy(path) || (expected.contains(path) ? expected.at(path) == content : empty(content)))
            continue;
        differ += ' ' + path.substr(path.rfind('/') + 1) + (expected.contains(path) ? "" : " (new)");
    }
    for (const auto& [path, content] : expected) {
        if (!now.contains(path) && !copy(path) && !empty(content))
            differ += ' ' + path.substr(path.rfind('/') + 1) + " (gone)";
    }
    return differ;
}

// Whether the files stand where a call of several steps may stop: before it, after it, or at the
// end of a step that the whole run recorded.
bool KillAtEveryWrite::StepsWhole(const Files& now, const Baseline& baseline) {
    return Compared(now, baseline.untouched).empty() || Compared(now, baseline.whole).empty() ||
           std::ranges::any_of(baseline.steps, [&](const Files& step) { return Compared(now, step).empty(); });
}

void KillAtEveryWrite::Compare(const std::string& when, const Files& now, const Files& expected, Report& report) const {
    if (const std::string differ = Compared(now, expected); !differ.empty())
        report.faults.push_back(when + ": the files differ from the whole run's in" + differ);
}

// The flag says whether the fault strikes a sync or a write, and so which of the baseline's counts
// Failures runs through.
const std::vector<KillAtEveryWrite::DiskFault>& KillAtEveryWrite::DiskFaults() {
    static const std::vector<DiskFault> ways{
        {"a write that fails once", false, {}},
        {"a write that puts 7 bytes on the disk", false, {.bytesWritten = 7}},
        {"a disk that stays full", false, {.lasting = true}},
        {"a sync that fails once", true, {.error = EIO}},
        {"a sync that keeps failing", true, {.error = EIO, .lasting = true}},
    };
    return ways;
}

// Records what the interrupted runs are measured against, and must start from the files as the
// call should find them. Gives false, with a fault in the report, when the whole run fails, writes
// too often, or the next call does not end. The files are left as the next call made them, so a
// user of the baseline restores first.
bool KillAtEveryWrite::Prepare(const Operation& operation, Baseline& baseline, Report& report) const {
    // The reads open their tables, which creates the missing files: the untouched state has them already.
    (void)CheckErrors({});
    if (operation.read)
        (void)InChild([&] { return operation.read(*company_.Connect(operation.local)); });
    baseline.untouched = Snapshot(operation);
    const std::optional<std::string> whole = InChild([&] {
        const auto road = company_.Connect(operation.local);
        FailingWrites disk;
        // A call of steps leaves the files at the end of one of its steps, or as they were.
        std::vector<Files> steps;
        std::optional<OperationEnds> ends;
        // An operation that must be whole or absent has no valid state in between, so its steps
        // are not recorded.
        if (!operation.wholeOrNone)
            ends.emplace([&] { steps.push_back(Snapshot(operation)); });
        const HRESULT result = Make(operation, *road, false);
        ends.reset();
        return result == S_OK ? Formata("%d %d\n", disk.Writes(), disk.Syncs()) + Serialized(steps)
                              : Formata("failed with 0x%08X", result);
    });
    // A run that worked answers with its counts first, as in "12 5" and a line break, and a failed
    // one with a word; the first character tells them apart.
    if (!whole || whole->empty() || !std::isdigit(static_cast<unsigned char>(whole->front()))) {
        report.faults.push_back("the whole run " + whole.value_or("did not end"));
        return false;
    }
    std::istringstream(*whole) >> report.writes >> report.syncs;
    // The states start after the first line break. Later ones may belong to the contents of files.
    baseline.steps = Deserialized(std::string_view(*whole).substr(whole->find('\n') + 1));
    baseline.whole = Snapshot(operation);
    // Each write costs a case of its own and the limit also bounds the resends in Kills, so a
    // longer run is refused.
    if (report.writes > operation.mostWrites) {
        report.faults.push_back(Formata("the whole run writes %d times", report.writes));
        return false;
    }
    // The next call runs on the files of the whole run, before anything is restored. Its answer
    // need not be S_OK: an interrupted run must lead to the same one.
    const std::optional<std::string> next = InChild([&] {
        return std::to_string(static_cast<uint32_t>(Make(operation, *company_.Connect(operation.local), false, true)));
    });
    if (!next) {
        report.faults.push_back("the next call after the whole run did not end");
        return false;
    }
    baseline.nextResult = static_cast<HRESULT>(std::stoul(*next));
    baseline.next = Snapshot(operation);
    // What the whole run and the next call leave is the row's to judge; an interrupted one must leave no other error.
    baseline.errorsNext = CheckErrors({});
    return true;
}

// Each fault starts with a semicolon, ready to follow the description of the case.
std::string KillAtEveryWrite::NextCallOn(CCFAcesso& road, const Operation& operation, const Baseline& baseline) const {
    const HRESULT result = Make(operation, road, false, true);
    std::string faults;
    if (result != baseline.nextResult)
        faults = Formata("; the next call answers 0x%08X, after the whole run 0x%08X", result, baseline.nextResult);
    if (const std::string differ = Compared(Snapshot(operation), baseline.next); !differ.empty())
        faults += "; the next call leaves files that differ from what it leaves after the whole run in" + differ;
    return faults;
}

// Makes the next call in a new process, which has nothing cached. FailedAndSentAgain makes it on
// the connection that met the fault instead.
void KillAtEveryWrite::NextCall(const Operation& operation, const Baseline& baseline, const std::string& when,
                                Report& report) const {
    const std::optional<std::string> faults =
        InChild([&] { return NextCallOn(*company_.Connect(operation.local), operation, baseline); });
    if (!faults)
        report.faults.push_back(when + ": the next call did not end");
    else if (!faults->empty())
        report.faults.push_back(when + *faults);
}

// Checks the compressed copies that Compared passes over. Asking for the list comes first, and
// just the .ZQZ names it gives are compared with their tables. Any answer but S_OK counts as a
// fault, success codes included.
std::string KillAtEveryWrite::CopiesDisagree(CCFAcesso& server, const std::string& folder, std::string_view printer) {
    CCFArray<std::string> names;
    if (const HRESULT hr = server.BuscaListaArquivos(printer, kCopiedTables, &names); hr != S_OK)
        return Formata("the list of files for a terminal failed with 0x%08X", hr);
    std::string disagree;
    for (const std::string& name : names) {
        if (name.ends_with(".ZQZ") &&
            CCFControleArqReplicacao::ConfereCopia(folder + name) != CCFControleArqReplicacao::Conferencia::Igual)
            disagree += ' ' + name;
    }
    return disagree.empty() ? disagree : "the copies that a terminal downloads are not their tables:" + disagree;
}

std::string KillAtEveryWrite::CopiesDisagree(const Operation& operation) const {
    return InChild([&] { return CopiesDisagree(*company_.Connect(false), company_.Folder(), operation.printer); })
        .value_or("the list of files for a terminal did not end");
}

// To be called once the next call has been made: errorsNext was taken at that point of the whole
// run, so an earlier check would be held against the wrong state.
void KillAtEveryWrite::CheckAfter(const Operation& operation, const Baseline& baseline, const std::string& when,
                                  Report& report) const {
    for (const std::string& error : CheckErrors(baseline.errorsNext))
        report.faults.push_back(when + ", the check: " + error);
    if (const std::string disagree = CopiesDisagree(operation); !disagree.empty())
        report.faults.push_back(when + ": " + disagree);
}

// Runs inside the child that Failures forks, and keeps one connection throughout, so that what the
// process holds in memory after the failure is tested along with the files.
std::string KillAtEveryWrite::FailedAndSentAgain(const Operation& operation, const Baseline& baseline,
                                                 const DiskFault& way, int n) const {
    const auto road = company_.Connect(operation.local);
    HRESULT result = S_OK;
    int failures = 0;
    {
        // The faulty disk lasts for this block only. Even a lasting fault is over when the call is
        // sent again.
        FailingWrites disk;
        if (way.sync)
            disk.FailSync(n, way.fault);
        else
            disk.FailWrite(n, way.fault);
        result = Make(operation, *road, false);
        failures = disk.Failures();
    }
    // Each n lies within the counts of the whole run, so a fault that is never met means the call
    // took another course.
    if (failures == 0)
        return Formata("; answered 0x%08X without meeting the fault", result);
    // What a process that starts now reads, once it has undone what the failure left half done.
    const std::optional<std::string> read = InChild([&] {
        for (const std::string& folder : {company_.Folder(), company_.ReplicaFolder()})
            std::ignore = CCFArqIntencao::Recupera(folder);
        // The answer decides what the files may hold: after S_OK the whole run's, after a failure
        // the untouched ones or, for a call of steps, the end of one of them.
        const Files now = Snapshot(operation);
        if (result != S_OK && !operation.wholeOrNone && StepsWhole(now, baseline))
            return std::string();
        return Compared(now, result == S_OK ? baseline.whole : baseline.untouched);
    });
    std::string faults;
    if (!read)
        faults += "; a new process did not end";
    else if (!read->empty())
        faults += Formata("; answered 0x%08X, and a new process finds the files differ from %s in", result,
                          result == S_OK          ? "the whole run's"
                          : operation.wholeOrNone ? "the untouched ones"
                                                  : "the untouched ones and from the end of each step") +
                  *read;
    // A call that answered S_OK is not sent again. A failed one must succeed now, or be known as
    // applied, and leave what the whole run leaves.
    if (result != S_OK) {
        const HRESULT again = Make(operation, *road, true);
        const bool appliedBefore = operation.identified && (again == Falha(Msg::ChamadaFeitaSemResposta) ||
                                                            again == Falha(Msg::RespostaNaoGuardada));
        if (again != S_OK && !appliedBefore)
            faults += Formata("; answered 0x%08X, and sent again 0x%08X", result, again);
        if (const std::string differ = Compared(Snapshot(operation), baseline.whole); !differ.empty())
            faults += Formata("; answered 0x%08X, and sent again it leaves the files different from the whole run's in",
                              result) +
                      differ;
    }
    return faults + NextCallOn(*road, operation, baseline);
}

// Tries each way of failing at each write or sync. With 10 writes and 4 syncs, the three write
// faults and two sync faults make 3 * 10 + 2 * 4 = 38 cases.
void KillAtEveryWrite::Failures(const Operation& operation, const Baseline& baseline, Report& report) const {
    for (const DiskFault& way : DiskFaults()) {
        const int count = way.sync ? report.syncs : report.writes;
        for (int n = 1; n <= count; ++n) {
            const std::string when = Formata("%s, at %s %d of %d", way.name, way.sync ? "sync" : "write", n, count);
            Restore(baseline.untouched);
            ++report.cases;
            const std::optional<std::string> faults =
                InChild([&] { return FailedAndSentAgain(operation, baseline, way, n); });
            if (!faults)
                report.faults.push_back(when + ": the process did not end as it should");
            else if (!faults->empty())
                report.faults.push_back(when + *faults);
            CheckAfter(operation, baseline, when, report);
        }
    }
}

void KillAtEveryWrite::Kills(const Operation& operation, const Baseline& baseline, Report& report) const {
    // The stock is read once from each baseline state: the whole run's is what each case must
    // reach, and the earlier one only helps to explain a fault.
    Restore(baseline.untouched);
    const Stock stockBefore = Balances(operation);
    Restore(baseline.whole);
    const Stock stockWhole = Balances(operation);
    const auto readByANewProcess = [&] {
        return InChild([&] { return operation.read(*company_.Connect(operation.local)); }).value_or("(no answer)");
    };

    // With answerLost there is one more round, past the last write: the call completes, and is
    // then sent again as if its answer had not arrived.
    for (int n = 1; n <= report.writes + (operation.answerLost ? 1 : 0); ++n) {
        // Shares the kills out among several runs: with `of` 3 and `part` 1, this one takes writes
        // 2, 5 and 8.
        if ((n - 1) % operation.kills.of != operation.kills.part)
            continue;
        const std::string killed = Formata("killed at write %d of %d", n, report.writes);
        Restore(baseline.untouched);
        ++report.cases;
        const int first = RunChild(operation, n, false);
        if (first < 0 || first == kCallFailed) {
            report.faults.push_back(killed + (first < 0 ? ": the process did not end as it should" : ": it failed"));
            continue;
        }
        report.kills += first == kDied;
        // Reaching the end without dying is right only in the extra round for a lost answer.
        if (first == kCompleted && n <= report.writes) {
            report.faults.push_back(killed + ": it wrote less than the whole run");
            continue;
        }
        if (!operation.wholeOrNone && first == kDied) {
            (void)InChild([&] {
                for (const std::string& folder : {company_.Folder(), company_.ReplicaFolder()})
                    std::ignore = CCFArqIntencao::Recupera(folder);
                return std::string();
            });
            // Taken after the undoing, since a kill within a step leaves files that match no state
            // until then.
            if (const Files now = Snapshot(operation); !StepsWhole(now, baseline))
                report.faults.push_back(killed + ": once what it left half done is undone, the files hold no end of " +
                                        "a step of it, and differ from the untouched ones in" +
                                        Compared(now, baseline.untouched));
        }
        if (operation.read && first == kDied) {
            // Read before the explicit undoing below, and once more after it. The two must agree,
            // or a new process would show data of an operation that never concluded.
            const std::string read = readByANewProcess();
            (void)InChild([&] {
                for (const std::string& folder : {company_.Folder(), company_.ReplicaFolder()})
                    std::ignore = CCFArqIntencao::Recupera(folder);
                return std::string();
            });
            if (const std::string undone = readByANewProcess(); read != undone)
                report.faults.push_back(killed + ": a new process reads " + read + ", where the files hold " + undone +
                                        " once what the kill left half done is undone");
        }
        // The resends, each killed one write further on, until one ends.
        int resends = 0;
        // Every resend continues from what the last death left, with no restoring between them. If
        // the deaths are at writes 1 and 2 and the third resend ends, `resends` is 3. Should none
        // end within mostWrites, the comparison below judges the files as they are.
        for (int m = 1; m <= operation.mostWrites; ++m) {
            const int again = RunChild(operation, m, true);
            ++resends;
            if (again == kDied) {
                ++report.kills;
                continue;
            }
            if (again != kCompleted && again != kAppliedBefore)
                report.faults.push_back(Formata("%s, resent and killed at write %d: it %s", killed.c_str(), m,
                                                again < 0 ? "did not end as it should" : "failed"));
            break;
        }
        const std::string when = Formata("%s, then sent %d times", killed.c_str(), resends);
        Compare(when, Snapshot(operation), baseline.whole, report);
        // Compared in quantities besides the bytes of the files, so that a fault says which
        // product was written off or reserved twice or not at all.
        if (const Stock stock = Balances(operation); stock != stockWhole) {
            report.faults.push_back(when + ": the stock holds" + Describe(stock) + " instead of" +
                                    Describe(stockWhole) + " (before the call:" + Describe(stockBefore) + ")");
        }
        // Before CheckAfter, whose list of known errors includes those that the next call leaves.
        NextCall(operation, baseline, when, report);
        CheckAfter(operation, baseline, when, report);
    }
}

// Runs the chosen kinds of interruption over one baseline. With neither chosen, the whole run and
// its next call are still made and their faults reported.
KillAtEveryWrite::Report KillAtEveryWrite::Runs(const Operation& operation, bool kills, bool failures) const {
    Report report;
    if (Baseline baseline; Prepare(operation, baseline, report)) {
        if (kills)
            Kills(operation, baseline, report);
        if (failures)
            Failures(operation, baseline, report);
        // Leaves the files as one uninterrupted call does, without the next call, for the test to
        // go on from. After a failed Prepare nothing is put back.
        Restore(baseline.whole);
    }
    return report;
}
