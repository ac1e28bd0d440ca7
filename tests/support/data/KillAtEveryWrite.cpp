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
#include "data/records/CFDadosTipoMensagem.h"
#include "data/records/estoque/CFDadosSaldoEstoque.h"
#include "data/records/mestre/RegistrosManutencao.h"
#include "platform/FileSystem.h"
#include "tests/support/DeathAtWrite.h"
#include "tests/support/FailingWrites.h"

namespace {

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
        close(channel[0]);
        const std::string result = body();
        for (size_t sent = 0; sent < result.size();) {
            const ssize_t n = write(channel[1], result.data() + sent, result.size() - sent);
            if (n <= 0)
                _exit(kCallFailed);
            sent += static_cast<size_t>(n);
        }
        _exit(kCompleted);
    }
    close(channel[1]);
    std::string result;
    char buffer[4096];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<size_t>(n));
    close(channel[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != kCompleted)
        return std::nullopt;
    return result;
}

}  // namespace

HRESULT KillAtEveryWrite::Prepare(bool local, const std::function<HRESULT(CCFAcesso&)>& call) const {
    const std::optional<std::string> result =
        InChild([&] { return std::to_string(static_cast<uint32_t>(call(*company_.Connect(local)))); });
    return result ? static_cast<HRESULT>(std::stoul(*result)) : E_FAIL;
}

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
    std::istringstream lines(read.value_or("failed"));
    uint32_t product = 0;
    CURRENCY writtenOff = 0, reserved = 0;
    while (lines >> product >> writtenOff >> reserved) {
        stock[product].first += writtenOff;
        stock[product].second += reserved;
    }
    if (!read || *read == "failed")
        stock[0] = {-1, -1};
    return stock;
}

std::vector<std::string> KillAtEveryWrite::CheckErrors(const std::vector<std::string>& before) const {
    const std::optional<std::string> found = InChild([&] {
        const auto server = company_.Connect(false);
        CCFArray<CCFDadosTipoMensagem> messages;
        const HRESULT result = server->ExecutaCheck(
            {.ucMestre = 1, .ucConexaoTalvo = 1, .ucCupom = 1, .ucIntegracao = 1, .ucMapaResumo = 1, .ucPVDAV = 1},
            &messages);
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

HRESULT KillAtEveryWrite::Make(const Operation& operation, CCFAcesso& road, bool again) {
    if (operation.identified)
        road.IdentificaProximaOperacao(kIdentity, again);
    return operation.call(road);
}

int KillAtEveryWrite::RunChild(const Operation& operation, int n, bool again) const {
    const pid_t child = fork();
    if (child == 0) {
        int code = kCallFailed;
        {
            const auto road = company_.Connect(operation.local);
            DeathAtWrite death(n);
            const HRESULT result = Make(operation, *road, again);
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

void KillAtEveryWrite::Compare(const std::string& when, const Files& now, const Files& expected, Report& report) const {
    std::string differ;
    for (const auto& [path, content] : now) {
        if (!expected.contains(path) || expected.at(path) != content)
            differ += ' ' + path.substr(path.rfind('/') + 1) + (expected.contains(path) ? "" : " (new)");
    }
    for (const auto& [path, content] : expected) {
        if (!now.contains(path))
            differ += ' ' + path.substr(path.rfind('/') + 1) + " (gone)";
    }
    if (!differ.empty())
        report.faults.push_back(when + ": the files differ from the whole run's in" + differ);
}

KillAtEveryWrite::Report KillAtEveryWrite::Run(const Operation& operation) {
    Report report;
    // The reads open their tables, which creates the missing files: the untouched state has them already.
    const Stock stockBefore = Balances(operation);
    (void)CheckErrors({});
    const auto readByANewProcess = [&] {
        return InChild([&] { return operation.read(*company_.Connect(operation.local)); }).value_or("(no answer)");
    };
    if (operation.read)
        (void)readByANewProcess();
    const Files untouched = Snapshot(operation);
    const std::optional<std::string> whole = InChild([&] {
        const auto road = company_.Connect(operation.local);
        FailingWrites disk;
        const HRESULT result = Make(operation, *road, false);
        return result == S_OK ? std::to_string(disk.Writes()) : Formata("failed with 0x%08X", result);
    });
    if (!whole || whole->empty() || !std::isdigit(static_cast<unsigned char>(whole->front()))) {
        report.faults.push_back("the whole run " + whole.value_or("did not end"));
        return report;
    }
    report.writes = std::stoi(*whole);
    const Files wholeFiles = Snapshot(operation);
    const Stock stockWhole = Balances(operation);
    if (report.writes > operation.mostWrites) {
        report.faults.push_back(Formata("the whole run writes %d times", report.writes));
        return report;
    }
    // What the whole run leaves is the row's to judge; an interrupted one must leave no other error.
    const std::vector<std::string> errorsWhole = CheckErrors({});

    for (int n = 1; n <= report.writes + (operation.answerLost ? 1 : 0); ++n) {
        const std::string killed = Formata("killed at write %d of %d", n, report.writes);
        Restore(untouched);
        const int first = RunChild(operation, n, false);
        if (first < 0 || first == kCallFailed) {
            report.faults.push_back(killed + (first < 0 ? ": the process did not end as it should" : ": it failed"));
            continue;
        }
        report.kills += first == kDied;
        if (first == kCompleted && n <= report.writes) {
            report.faults.push_back(killed + ": it wrote less than the whole run");
            continue;
        }
        if (operation.read && first == kDied) {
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
        Compare(when, Snapshot(operation), wholeFiles, report);
        if (const Stock stock = Balances(operation); stock != stockWhole) {
            report.faults.push_back(when + ": the stock holds" + Describe(stock) + " instead of" +
                                    Describe(stockWhole) + " (before the call:" + Describe(stockBefore) + ")");
        }
        for (const std::string& error : CheckErrors(errorsWhole))
            report.faults.push_back(when + ", the check: " + error);
    }
    Restore(wholeFiles);
    return report;
}
