// The rows of the sweep of every changing method, each call sent by a real client to a real host: a host that dies at
// a write of the call, or whose disk fails that write or a sync of the call in each way a disk fails. Then the host
// heals, started again without the fault, the client sends the call again as a terminal does and the next call is
// made. The host's clock runs, so that two runs never write the same bytes: what is compared is the outcome, each file
// that the call changes changed and of the size that an undisturbed run leaves, holding what it holds but for the dates,
// times and seals of its records (TimesOfRecords), no other file changed, and the stock's balances.

#include <numeric>
#include <set>
#include <thread>

#include "base/ResultadosConexao.h"
#include "data/access/remote/RegistroHost.h"
#include "data/files/CFArqChamadas.h"
#include "data/files/CFArqIntencao.h"
#include "data/records/CFDadosTipoMensagem.h"
#include "data/records/mestre/FlagCadastro.h"
#include "tests/data/services/documentos/ChangeRows.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/data/TimesOfRecords.h"
#include "tests/support/host/DiskFaults.h"
#include "tests/support/host/OneDay.h"
#include "ui/sale/util/CFControleSincronizacao.h"

namespace {

using Files = std::map<std::string, std::string>;                    // by name
using Outcome = std::map<std::string, size_t>;                       // the files changed, with their sizes
using Holdings = std::map<uint32_t, std::pair<CURRENCY, CURRENCY>>;  // by product key: written off, reserved

// The files of the locks and of their intent records, which the next writer empties, and a file about to be renamed;
// and the compressed copies, which follow their tables in their own time and are judged on their own.
bool Ignored(const std::string& name) {
    return name.starts_with("XX") || name.starts_with('.') || name.ends_with(".ZQZ");
}

// A table that a call opens is made with its record 0 and nothing else, and a file of texts with its magic alone.
bool Empty(const std::string& content) {
    return content == "ZQ" || std::ranges::all_of(content, [](char c) { return c == 0; });
}

std::string Describe(const Outcome& outcome) {
    std::string text;
    for (const auto& [name, size] : outcome)
        text += Formata(" %s (%d bytes)", name, size);
    return text.empty() ? " none" : text;
}

std::string Describe(const Holdings& stock) {
    std::string text;
    for (const auto& [product, held] : stock)
        text += Formata(" product %u: %I64d written off, %I64d reserved;", product, held.first, held.second);
    return text.empty() ? " none" : text;
}

// At most `most` of the positions 1 to `count`, spread evenly, the first and the last among them.
std::vector<int> Sample(int count, int most) {
    std::vector<int> positions;
    if (count <= most) {
        positions.resize(static_cast<size_t>(count));
        std::iota(positions.begin(), positions.end(), 1);
        return positions;
    }
    for (int i = 0; i < most; ++i)
        positions.push_back(1 + (count - 1) * i / (most - 1));
    return positions;
}

// The writes and the syncs of each row that the sweep fails: a case starts two hosts, and a few rows write some fifty
// or a hundred times, which would take each several minutes. Most rows write fewer, and are failed at each.
constexpr int kMostPositions = 12;

// The shop's day is the whole test's, made first: a case that ran past midnight would write the files of the next day
// and move its movement dates, and differ from the undisturbed run in what the call means to store.
class EveryChangeThroughTheHost : protected OneDay, public ChangeShop, public testing::WithParamInterface<Row> {
protected:
    EveryChangeThroughTheHost() : ChangeShop(Host::Real) {}

    // The next host to start fails as `setting` says, or is PXHOST itself; whichever host runs is killed.
    void NextHost(const std::optional<DiskFaultSetting>& setting) {
        company.RealHost().Kill();
        if (setting) {
            setting->Write();
            RegistraHost(BuildPath("bin/dying_host"), EscopoRegistro::Maquina);
        } else {
            DiskFaultSetting::Remove();
            RegistraHost(BuildPath("bin/PXHOST"), EscopoRegistro::Maquina);
        }
    }

    // The n-th write or sync of the call.
    DiskFaultSetting Fault(DiskFaultSetting::What what, int n, FailingWrites::Fault fault = {}) const {
        const int before = what == DiskFaultSetting::What::Sync ? start_.syncs : start_.writes;
        return {.pathPart = company.Folder(), .what = what, .n = before + n, .fault = fault};
    }

    // What the host has counted once it has done what it does after it answered, as it keeps the call's answer in
    // its memory of calls: the counts that stay as they are for a while.
    static DiskCounts Quiet() {
        DiskCounts counts = DiskCounts::Read();
        for (int still = 0, tries = 0; still < 15 && tries < 500; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const DiskCounts now = DiskCounts::Read();
            still = now.writes == counts.writes && now.syncs == counts.syncs ? still + 1 : 0;
            counts = now;
        }
        return counts;
    }

    Files Snapshot(const std::string& folder) const {
        Files files;
        for (const std::string& name : platform::ListFiles(folder)) {
            if (!Ignored(name))
                files[name] = platform::ReadFile(folder + name);
        }
        return files;
    }

    // Every file as it was before the call, with no host running.
    void Restore() const {
        const std::string folder = company.Folder();
        for (const std::string& name : platform::ListFiles(folder)) {
            if (!name.starts_with("XXMARCA") && !allUntouched_.contains(name))
                platform::RemoveFile(folder + name);
        }
        for (const auto& [name, content] : allUntouched_)
            platform::ReplaceFile(folder + name, content);
    }

    Outcome OutcomeOf(const Files& now) const {
        Outcome outcome;
        for (const auto& [name, content] : now) {
            const auto before = untouched_.find(name);
            if (before == untouched_.end() ? !Empty(content) : before->second != content)
                outcome[name] = content.size();
        }
        for (const auto& [name, content] : untouched_) {
            if (!now.contains(name) && !Empty(content))
                outcome[name] = 0;
        }
        return outcome;
    }

    // What a process that starts now finds, once it has undone what was left half done; the files stay as they are,
    // for the next host to find.
    Files Observed() const {
        const std::string copy = TestPath("observed/");
        platform::CreateFolder(copy);
        for (const std::string& name : platform::ListFiles(copy))
            platform::RemoveFile(copy + name);
        for (const std::string& name : platform::ListFiles(company.Folder()))
            platform::CopyFile(company.Folder() + name, copy + name, platform::IfExists::Replace);
        if (const HRESULT hr = CCFArqIntencao::Recupera(copy); Failed(hr))
            return {{Formata("(undoing what was left failed with 0x%08X)", hr), {}}};
        return Snapshot(copy);
    }

    // The files that differ from `reference`, which a run left, each with where: missing, or of another size, or
    // different in what its records hold beyond their times. Empty when there are none.
    static std::string Unlike(const Files& now, const Files& reference) {
        std::string unlike;
        const auto differ = [&](const std::string& name) {
            const auto a = now.find(name), b = reference.find(name);
            const bool aEmpty = a == now.end() || Empty(a->second), bEmpty = b == reference.end() || Empty(b->second);
            if (aEmpty || bEmpty) {
                if (aEmpty != bEmpty)
                    unlike += Formata(" %s (%s)", name, aEmpty ? "missing" : "not there before");
                return;
            }
            if (const auto found = TimesOfRecords::Catalogue().Differ(name, a->second, b->second))
                unlike += Formata(" %s (at byte %d, %s)", name, found->offset, found->where);
        };
        for (const auto& [name, content] : now)
            differ(name);
        for (const auto& [name, content] : reference) {
            if (!now.contains(name))
                differ(name);
        }
        return unlike;
    }

    // The stock's balances that the sweep compares are read on a connection of their own: what the call's connection
    // meets once its host was killed and started again is judged by the call's resend and the next call, and a read
    // of the sweep's is no part of the call.
    Holdings Balances(CCFAcesso& road) const {
        CCFArray<CCFDadosSaldoEstoque> balances;
        Holdings stock;
        if (Failed(road.BuscaSaldoEstoque({}, &balances)))
            stock[0] = {-1, -1};
        for (const CCFDadosSaldoEstoque& balance : balances) {
            auto& held = stock[balance.GetPonteiroProdutoServicoChave()];
            held.first += balance.GetQuantidadeBaixada();
            held.second += balance.GetQuantidadePreBaixada();
        }
        return stock;
    }

    // The check's errors, sorted, but for those of `before`.
    std::vector<std::string> CheckErrors(CCFAcesso& road, const std::vector<std::string>& before = {}) const {
        CCFArray<CCFDadosTipoMensagem> messages;
        const HRESULT result = road.ExecutaCheck(
            {.ucMestre = 1, .ucConexaoTalvo = 1, .ucCupom = 1, .ucIntegracao = 1, .ucMapaResumo = 1, .ucPVDAV = 1},
            &messages);
        if (Failed(result))
            return {Formata("the check failed with 0x%08X", result)};
        std::vector<std::string> errors;
        for (const CCFDadosTipoMensagem& message : messages) {
            if (message.GetTipoMensagem() == TipoMensagem::Erro &&
                std::ranges::find(before, message.GetMensagem()) == before.end())
                errors.push_back(message.GetMensagem());
        }
        std::ranges::sort(errors);
        return errors;
    }

    // The files that a till refreshing its replica of every table downloads, by their names in the server's folder:
    // a compressed copy by the name of the table that it copies.
    static std::set<std::string> Refreshed(CCFAcesso& server) {
        CCFArray<std::string> names;
        std::set<std::string> files;
        if (Failed(server.BuscaListaArquivos(kPrinter, FlagCadastro::Todos, &names)))
            return {"(the list of files for a terminal failed)"};
        for (const std::string& name : names)
            files.insert(name.ends_with(".ZQZ") ? name.substr(0, name.size() - 4) + ".DAT" : name);
        return files;
    }

    // What a till finds once it has refreshed its replica of every table through the host, as a till does: the list
    // of files, each downloaded, expanded and installed, the date noted on the server. Each file that it takes must be
    // the server's, a table that the server keeps compressed for it expanded, and its stock's balances the server's.
    // A refresh of a till that goes on keeps its own movement, the printer's control and its day's log and coupons.
    std::string ReplicaDisagrees(CCFAcesso& server) {
        CCFControleSincronizacao refresh;
        if (const HRESULT hr = refresh.Inicializa(TestCompany::Identity()); hr != S_OK)
            return Formata("; the till's refresh could not start, 0x%08X", hr);
        if (const HRESULT hr = refresh.GetBaseLocalFromServidor(kPrinter, FlagCadastro::Todos, false); hr != S_OK)
            return Formata("; the till's refresh of its replica failed with 0x%08X: %s", hr, refresh.GetFalha());
        CCFArray<std::string> names;
        if (const HRESULT hr = server.BuscaListaArquivos(kPrinter, FlagCadastro::Todos, &names); hr != S_OK)
            return Formata("; the list of files for a terminal failed with 0x%08X", hr);
        // The printer's control, and the files of a day, named by it: the log's and the coupons'.
        const auto movement = [](const std::string& name) {
            const auto digit = [](char c) { return c >= '0' && c <= '9'; };
            return name == Catalogo::ControleECF.nome ||
                   (name.size() > 13 && name.ends_with(".DAT") && !digit(name[name.size() - 13]) &&
                    std::all_of(name.end() - 12, name.end() - 4, digit));
        };
        std::string faults;
        for (const std::string& name : names) {
            const std::string file = name.ends_with(".ZQZ") ? name.substr(0, name.size() - 4) + ".DAT" : name;
            if (movement(file))
                continue;
            if (!platform::FileExists(company.ReplicaFolder() + file))
                faults += "; the refreshed replica lacks " + file;
            else if (platform::ReadFile(company.ReplicaFolder() + file) != platform::ReadFile(company.Folder() + file))
                faults += "; the refreshed replica's " + file + " is not the server's";
        }
        const auto replica = company.Connect(true);
        if (const Holdings held = Balances(*replica), there = Balances(server); held != there)
            faults += "; the refreshed replica's stock holds" + Describe(held) + " and the server's" + Describe(there);
        return faults;
    }

    static constexpr const char* kPrinter = "BE0001";

    // The call made on `road` once the host that it knew was killed and another started, as a terminal makes it: the
    // first call on the object of a host that is gone may find it gone, and is answered RPC_S_SERVER_UNAVAILABLE
    // having reached no host; the next goes on a new object of the new host (CCFServidores).
    static HRESULT Resent(const Call& call, CCFAcesso& road) {
        HRESULT hr = call(road);
        for (int tries = 0; hr == RPC_S_SERVER_UNAVAILABLE && tries < 2; ++tries)
            hr = call(road);
        return hr;
    }

    // A new connection of a client, with its first call made: what the host writes from its start to there is no
    // part of the row's call.
    std::unique_ptr<CCFBufferDados> Client() const {
        auto road = company.Connect(false);
        CCFDadosMestre master;
        EXPECT_EQ(road->LeMestre(&master), S_OK);
        return road;
    }

    // The undisturbed run that every case is compared with: false, with the fault, when it did not end as it should.
    bool Baseline(const Call& call, std::vector<std::string>& faults) {
        {
            // The reads open their tables, which makes the missing files: the untouched state has them already.
            auto road = Client();
            (void)CheckErrors(*road);
            (void)Balances(*road);
        }
        company.RealHost().Kill();
        for (const std::string& name : platform::ListFiles(company.Folder()))
            allUntouched_[name] = platform::ReadFile(company.Folder() + name);
        untouched_ = Snapshot(company.Folder());

        NextHost(DiskFaultSetting{.pathPart = company.Folder()});
        {
            auto road = Client();
            start_ = DiskCounts::Read();
        }
        NextHost(std::nullopt);
        noneFiles_ = Snapshot(company.Folder());
        none_ = OutcomeOf(noneFiles_);

        // Two undisturbed runs need not write equally often: the host's memory of calls keeps a call in the place that
        // its client's key gives, which an operation notes in its intent record with the bytes that it held when the
        // place lies within that file, and without when past its end. The cases fail the writes and syncs that both
        // runs make, and a case that meets no fault is made again.
        std::unique_ptr<CCFBufferDados> road;
        for (int run = 0; run < 2; ++run) {
            // A second apart, so that the times that the call writes differ and the comparison is seen to free them.
            if (run == 1)
                std::this_thread::sleep_for(std::chrono::milliseconds(1100));
            Restore();
            NextHost(DiskFaultSetting{.pathPart = company.Folder()});
            road = Client();
            if (const DiskCounts start = DiskCounts::Read();
                start.writes != start_.writes || start.syncs != start_.syncs) {
                faults.push_back(
                    Formata("a client's first call makes the host write %d times and sync %d times, "
                            "and then %d and %d",
                            start_.writes, start_.syncs, start.writes, start.syncs));
                return false;
            }
            if (const HRESULT hr = call(*road); hr != S_OK) {
                faults.push_back(Formata("the undisturbed run failed with 0x%08X", hr));
                return false;
            }
            const DiskCounts end = Quiet();
            writes_ = run == 0 ? end.writes - start_.writes : std::min(writes_, end.writes - start_.writes);
            syncs_ = run == 0 ? end.syncs - start_.syncs : std::min(syncs_, end.syncs - start_.syncs);
            NextHost(std::nullopt);
            const Files files = Snapshot(company.Folder());
            const Outcome whole = OutcomeOf(files);
            if (run == 1 && whole != whole_) {
                faults.push_back("two undisturbed runs leave" + Describe(whole_) + " and" + Describe(whole));
                return false;
            }
            if (const std::string unlike = Unlike(files, wholeFiles_); run == 1 && !unlike.empty()) {
                faults.push_back("two undisturbed runs a second apart differ beyond their times in" + unlike);
                return false;
            }
            whole_ = whole;
            wholeFiles_ = files;
        }
        stockWhole_ = Balances(*company.Connect(false));
        if (whole_ == none_) {
            faults.push_back("the undisturbed run changes no file");
            return false;
        }
        nextResult_ = Resent(call, *road);
        next_ = OutcomeOf(Snapshot(company.Folder()));
        errorsNext_ = CheckErrors(*road);
        // A till's refresh brings what the call changed: a table of which it downloads a copy, the settings, the
        // stock. The others' replicas have nothing of the call's to agree on.
        const std::set<std::string> refreshed = Refreshed(*road);
        refreshes_ = std::ranges::any_of(whole_, [&](const auto& changed) { return refreshed.contains(changed.first); });
        if (refreshes_) {
            if (const std::string disagree = ReplicaDisagrees(*road); !disagree.empty()) {
                faults.push_back("after the undisturbed run and the next call" + disagree);
                return false;
            }
        }
        return true;
    }

    // The call made on a host that dies or fails as `setting` says, then sent again to a healed host and followed by
    // the next call: the faults found. A run that writes less than the undisturbed ones may meet no fault at their
    // last write: it is made again, with another client's key, and left uncounted when it never meets it.
    std::string Case(const Call& call, const DiskFaultSetting& setting) {
        std::string faults;
        for (int tries = 0; tries < 5; ++tries) {
            faults = Made(call, setting);
            if (!faults.starts_with(kNoFault))
                break;
        }
        return faults;
    }

    static constexpr std::string_view kNoFault = "; met no fault";

    std::string Made(const Call& call, const DiskFaultSetting& setting) {
        company.RealHost().Kill();
        Restore();
        NextHost(setting);
        auto road = Client();
        const HRESULT first = call(*road);
        // A host may die after it answered, at a write of what follows the call's operation.
        const bool met = setting.what == DiskFaultSetting::What::Kill
                             ? first == RPC_S_SERVER_UNAVAILABLE || (Quiet(), company.RealHost().Id() == 0)
                             : Quiet().failures > 0;
        NextHost(std::nullopt);
        std::string faults;
        if (!met)
            return Formata("%s, answered 0x%08X", kNoFault, first);
        const Files between = Observed();
        const std::string unlikeWhole = Unlike(between, wholeFiles_);
        if (first == S_OK && !unlikeWhole.empty())
            faults += Formata("; answered 0x%08X, and the files then differ from what the call leaves in", first) +
                      unlikeWhole;
        else if (first != S_OK && !InSteps(GetParam().method) && !unlikeWhole.empty()) {
            if (const std::string unlikeNone = Unlike(between, noneFiles_); !unlikeNone.empty())
                faults += Formata("; answered 0x%08X, and the files then hold", first) + Describe(OutcomeOf(between)) +
                          ", differing from what the call leaves in" + unlikeWhole + " and from what it finds in" +
                          unlikeNone;
        }

        // Sent again as a terminal does: on the same connection, which sends a call whose answer it lost with the
        // identity that it had. Refused as one that may have been applied, or was, the user looks, and makes it
        // again as a new call if it was not; a list of several operations its sender sends again as a new call, and
        // the services store each of its records once by its contents.
        HRESULT again = S_OK;
        if (first != S_OK) {
            again = Resent(call, *road);
            const bool applied =
                again == Falha(Msg::ChamadaFeitaSemResposta) || again == Falha(Msg::RespostaNaoGuardada);
            const bool unknown = again == Falha(Msg::ChamadaSemRespostaAntesDoReinicio);
            if ((applied || unknown) &&
                (!GetParam().identified || (unknown && !Unlike(Observed(), wholeFiles_).empty())))
                again = call(*Client());
            else if (applied)
                again = S_OK;
            if (again != S_OK)
                faults += Formata("; answered 0x%08X, and sent again 0x%08X", first, again);
        }
        if (const Files after = Snapshot(company.Folder()); !Unlike(after, wholeFiles_).empty())
            faults += Formata("; answered 0x%08X, sent again 0x%08X, and the files hold", first, again) +
                      Describe(OutcomeOf(after)) + " instead of" + Describe(whole_) + ", differing in" +
                      Unlike(after, wholeFiles_);
        if (const Holdings stock = Balances(*company.Connect(false)); stock != stockWhole_)
            faults += "; the stock holds" + Describe(stock) + " instead of" + Describe(stockWhole_);

        if (const HRESULT next = Resent(call, *road); next != nextResult_)
            faults += Formata("; the next call answers 0x%08X, after the undisturbed run 0x%08X", next, nextResult_);
        if (const Outcome after = OutcomeOf(Snapshot(company.Folder())); after != next_)
            faults += "; after the next call the files hold" + Describe(after) + " instead of" + Describe(next_);
        for (const std::string& error : CheckErrors(*road, errorsNext_))
            faults += "; the check: " + error;
        if (const std::string disagree = KillAtEveryWrite::CopiesDisagree(*road, company.Folder(), kPrinter);
            !disagree.empty())
            faults += "; " + disagree;
        if (refreshes_)
            faults += ReplicaDisagrees(*road);
        return faults;
    }

    DiskCounts start_;    // what a client's first call makes the host count
    int writes_ = 0;      // of the call
    int syncs_ = 0;       // of the call
    Files allUntouched_;  // every file, the locks' too
    Files untouched_;
    Files noneFiles_, wholeFiles_;
    Outcome none_, whole_, next_;
    Holdings stockWhole_;
    HRESULT nextResult_ = S_OK;
    bool refreshes_ = false;  // whether a till's refresh brings a file that the call changes
    std::vector<std::string> errorsNext_;
};

TEST_P(EveryChangeThroughTheHost, EndsDoneOnceWhicheverWriteAHostDiesAtOrItsFailingDiskHits) {
    ASSERT_THAT(TimesOfRecords::Catalogue().Unread(), IsEmpty());
    ASSERT_TRUE(GetParam().prepare) << NameOf(GetParam().method)
                                    << " changes what is stored, and the sweep has no call that makes it";
    const Call call = GetParam().prepare(*this);
    ASSERT_FALSE(HasFatalFailure());
    std::vector<std::string> faults;
    ASSERT_TRUE(Baseline(call, faults)) << faults.front();

    int cases = 0, unmet = 0;
    // False when the case met no fault at the last write or sync of the undisturbed runs.
    const auto made = [&](const std::string& found, int n, int count) {
        if (n == count && found.starts_with(EveryChangeThroughTheHost::kNoFault)) {
            ++unmet;
            return false;
        }
        ++cases;
        return !found.empty();
    };
    for (const int n : Sample(writes_, kMostPositions)) {
        if (const std::string found = Case(call, Fault(DiskFaultSetting::What::Kill, n)); made(found, n, writes_))
            faults.push_back(Formata("killed at write %d of %d", n, writes_) + found);
    }
    for (const KillAtEveryWrite::DiskFault& way : KillAtEveryWrite::DiskFaults()) {
        const int count = way.sync ? syncs_ : writes_;
        for (const int n : Sample(count, kMostPositions)) {
            const DiskFaultSetting setting =
                Fault(way.sync ? DiskFaultSetting::What::Sync : DiskFaultSetting::What::Write, n, way.fault);
            if (const std::string found = Case(call, setting); made(found, n, count))
                faults.push_back(Formata("%s, at %s %d of %d", way.name, way.sync ? "sync" : "write", n, count) +
                                 found);
        }
    }
    RecordProperty("writes", writes_);
    RecordProperty("syncs", syncs_);
    RecordProperty("cases", cases);
    RecordProperty("unmet", unmet);
    RecordProperty("changes", Describe(whole_));
    RecordProperty("refreshed", refreshes_);
    EXPECT_GT(syncs_, 0);
    EXPECT_THAT(faults, IsEmpty());
    EXPECT_TRUE(StillTheDay()) << "the sweep ran past the day that it keeps to, and its runs are not comparable";
}

// The rows of the server's road: a terminal's replica is changed in the terminal's own process, which no host serves.
// Nor a row whose failing disk ends the process that makes the call (its `diskFault`): a host that dies or fails
// under that call ends the sweep's own process.
std::vector<Row> RowsOfTheServer() {
    std::vector<Row> rows;
    std::ranges::copy_if(RowsOfTheHost(), std::back_inserter(rows),
                         [](const Row& row) { return !row.local && !row.diskFault; });
    return rows;
}

INSTANTIATE_TEST_SUITE_P(EachMethod, EveryChangeThroughTheHost, testing::ValuesIn(RowsOfTheServer()), Name);

}  // namespace
