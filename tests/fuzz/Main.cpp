// Feeds damaged copies of valid inputs to every reader of outside data, and fails on a crash, a hang or a contract
// broken. The kept cases in tests/fuzz/cases/<target>/ are fed first, every run.
//
//   mutation_harness [--target NAME]... [--iterations N] [--seed S] [--time-limit-ms T] [--keep FOLDER] [--list]
//
// Input i of a target is the same in every run with the same seed; a failing one is written to the --keep folder, to
// be kept as a case once the reader is mended.

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "platform/FileSystem.h"
#include "tests/fuzz/Mutator.h"
#include "tests/fuzz/Target.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TestRoot.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    std::vector<std::string> targets;
    uint64_t iterations = 2000;
    uint64_t seed = 1;
    std::chrono::milliseconds timeLimit{5000};
    std::string keep = ".";
    bool list = false;
};

// What is being fed, for the reports of a hang or a sanitizer's abort.
struct Current {
    // The first three fields make up the kept file's name and content; sample says which of the
    // target's samples the bytes came from, which Feed needs again on replay.
    std::string target;
    std::string label;
    std::string bytes;
    size_t sample = 0;
};
// The feeding thread fills this before Arm, and the watchdog thread reads it only while armed and
// holding the mutex, so the lock taken in Arm is what hands it over.
Current g_current;
std::string g_keep;

std::string Keep(const Current& current) {
    std::string name = current.target + "-" + current.label + ".bin";
    // Labels of damaged inputs hold a slash, which would otherwise name a subfolder: target ini
    // with label 1/42 becomes ini-1_42.bin.
    std::replace(name.begin(), name.end(), '/', '_');
    const std::filesystem::path path = std::filesystem::path(g_keep) / name;
    // As a kept case: the sample's number on the first line.
    std::ofstream(path, std::ios::binary) << current.sample << '\n' << current.bytes;
    return path.string();
}

// Only a build with the address sanitizer registers this, hence the attribute for the other
// builds.
[[maybe_unused]] void ReportAbort() {
    std::fprintf(stderr, "\nmutation_harness: died on %s input %s, kept in %s\n", g_current.target.c_str(),
                 g_current.label.c_str(), Keep(g_current).c_str());
}

// Ends the process when one input takes longer than the limit: a reader that hangs never returns to be timed.
class Watchdog {
public:
    explicit Watchdog(std::chrono::milliseconds limit) : limit_(limit), thread_([this] { Watch(); }) {}
    // The flag is set under the mutex so that Watch cannot miss it between its test and its wait.
    // The lock is released before the join, since Watch needs it to leave its loop.
    ~Watchdog() {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        changed_.notify_one();
        thread_.join();
    }

    // Nobody is notified here: Watch wakes by itself every 50 ms, so a hang is reported up to
    // about that much after the limit.
    void Arm() {
        const std::lock_guard lock(mutex_);
        deadline_ = Clock::now() + limit_;
        armed_ = true;
    }
    void Disarm() {
        const std::lock_guard lock(mutex_);
        armed_ = false;
    }

private:
    void Watch() {
        std::unique_lock lock(mutex_);
        while (!stop_) {
            // The mutex stays held through the report, so a reader that returns just now blocks in
            // Disarm and g_current cannot change while it is being written out.
            if (armed_ && Clock::now() >= deadline_) {
                std::fprintf(stderr, "\nmutation_harness: %s input %s took longer than %lld ms, kept in %s\n",
                             g_current.target.c_str(), g_current.label.c_str(), static_cast<long long>(limit_.count()),
                             Keep(g_current).c_str());
                // _Exit runs no destructors or exit handlers; the feeding thread may still be
                // inside the reader, and nothing could wait for it to finish.
                std::_Exit(3);
            }
            // The wait gives up the mutex while it sleeps, which is when Arm and Disarm get their
            // turn.
            changed_.wait_for(lock, std::chrono::milliseconds(50));
        }
    }

    const std::chrono::milliseconds limit_;
    std::mutex mutex_;
    std::condition_variable changed_;
    Clock::time_point deadline_;
    bool armed_ = false;
    bool stop_ = false;
    // Declared last because members are built in this order: the thread starts running Watch at
    // once and uses the mutex, the condition and both flags.
    std::thread thread_;
};

// Only inputs whose Feed returned are counted and timed. One that threw changes none of these, and
// Run's subtractions depend on that.
struct Figures {
    uint64_t inputs = 0;
    uint64_t accepted = 0;
    std::chrono::microseconds slowest{0};
    std::chrono::microseconds total{0};
};

// Feeds one input under the watchdog. False, with the input kept, when the reader broke its contract.
bool FeedOne(const std::string& name, Target& target, Watchdog& watchdog, Figures& figures, const std::string& bytes,
             size_t sample, const std::string& label) {
    // Must come before Arm, or a hang could be reported under the previous input's name.
    g_current = {name, label, bytes, sample};
    const auto start = Clock::now();
    watchdog.Arm();
    try {
        figures.accepted += target.Feed(bytes, sample) ? 1 : 0;
    } catch (const std::exception& fault) {
        // A Fault, or an exception that escaped a reader which promised none.
        watchdog.Disarm();
        std::fprintf(stderr, "mutation_harness: %s input %s: %s; kept in %s\n", name.c_str(), label.c_str(),
                     fault.what(), Keep(g_current).c_str());
        return false;
    }
    watchdog.Disarm();
    const auto spent = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    figures.slowest = std::max(figures.slowest, spent);
    figures.total += spent;
    ++figures.inputs;
    return true;
}

// The kept cases, by name; each begins with the number of the sample that it stands for and a line feed.
std::vector<std::pair<std::string, std::string>> KeptCases(const std::string& target) {
    std::vector<std::pair<std::string, std::string>> cases;
    const std::filesystem::path folder = SourcePath("tests/fuzz/cases/" + target);
    if (!std::filesystem::is_directory(folder))
        return cases;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        cases.emplace_back(entry.path().filename().string(), platform::ReadFile(entry.path().string()));
    // The directory iterator gives no particular order; sorting makes every run feed the cases in
    // the same one.
    std::ranges::sort(cases);
    return cases;
}

bool Run(const TargetKind& kind, const Options& options, Watchdog& watchdog) {
    const TestRoot root;
    const std::unique_ptr<Target> made = kind.make();
    Target& target = *made;
    const std::string& name = kind.name;
    const std::vector<std::string> samples = target.Prepare();
    Figures figures;
    bool clean = true;
    for (size_t i = 0; i < samples.size(); ++i) {
        clean = FeedOne(name, target, watchdog, figures, samples[i], i, "sample" + std::to_string(i)) && clean;
        // Each sample must be accepted, so after sample 2 the count must be 3. A sample that threw
        // was not counted and ends the target here too.
        if (figures.accepted != i + 1) {
            std::fprintf(stderr, "mutation_harness: %s refuses its own sample %zu\n", name.c_str(), i);
            return false;
        }
    }
    for (const auto& [file, content] : KeptCases(name)) {
        // A file holding "3", a line feed and "abc" gives sample 3 and the bytes "abc". Without a
        // line feed the whole text is read as the number and the bytes are empty; text that is no
        // number gives sample 0.
        const size_t end = content.find('\n');
        const size_t sample = std::strtoul(content.substr(0, end).c_str(), nullptr, 10);
        const std::string bytes = end == std::string::npos ? std::string() : content.substr(end + 1);
        // The number is capped at the last sample, in case the target now has fewer than when the
        // case was kept. FeedOne stands before the && so that the remaining cases are still fed
        // after one fails.
        clean = FeedOne(name, target, watchdog, figures, bytes, std::min(sample, samples.size() - 1), file) && clean;
    }
    // Cannot wrap below zero: getting this far means that every sample was fed and counted.
    const uint64_t kept = figures.inputs - samples.size();
    const uint64_t acceptedBefore = figures.accepted;
    // Unlike the kept cases, damaged inputs stop at the first failure, and none are fed if a kept
    // case failed.
    for (uint64_t i = 0; i < options.iterations && clean; ++i) {
        // A new mutator for each input lets input i be made again without making those before it.
        // The draws below must keep their order, or the same seed would give other bytes.
        Mutator mutator(Mutator::SeedOf(options.seed, name, i));
        const size_t sample = mutator.Below(samples.size());
        const std::string bytes = mutator.Mutate(samples[sample], samples);
        clean = FeedOne(name, target, watchdog, figures, bytes, sample,
                        std::to_string(options.seed) + "/" + std::to_string(i));
    }
    // With 5 samples, 2 kept cases and 2007 inputs counted, 2000 were damaged. The refused column
    // is these less the ones accepted since acceptedBefore was taken.
    const uint64_t damaged = figures.inputs - kept - samples.size();
    std::printf("%-20s %7zu %6llu %8llu %8llu %10.1f %9.2f%s\n", name.c_str(), samples.size(),
                static_cast<unsigned long long>(kept), static_cast<unsigned long long>(damaged),
                static_cast<unsigned long long>(damaged - (figures.accepted - acceptedBefore)),
                figures.slowest.count() / 1000.0, figures.total.count() / 1e6, clean ? "" : "  FAILED");
    std::fflush(stdout);
    return clean;
}

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        const auto value = [&]() -> std::string {
            // Moves the loop's own index on to the value, so the loop does not read it as an
            // option. When none is left, argv[i - 1] is still the option's name.
            if (++i == argc) {
                std::fprintf(stderr, "mutation_harness: %s needs a value\n", argv[i - 1]);
                std::exit(2);
            }
            return argv[i];
        };
        if (option == "--target")
            options.targets.push_back(value());
        else if (option == "--iterations")
            options.iterations = std::stoull(value());
        else if (option == "--seed")
            options.seed = std::stoull(value());
        else if (option == "--time-limit-ms")
            options.timeLimit = std::chrono::milliseconds(std::stoll(value()));
        else if (option == "--keep")
            options.keep = value();
        else if (option == "--list")
            options.list = true;
        else {
            std::fprintf(stderr,
                         "usage: mutation_harness [--target NAME]... [--iterations N] [--seed S] "
                         "[--time-limit-ms T] [--keep FOLDER] [--list]\n");
            std::exit(2);
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = Parse(argc, argv);
    // Set before the callback below is registered, because ReportAbort reaches it through Keep.
    g_keep = options.keep;
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(ReportAbort);
#endif
    const std::vector<TargetKind> targets = AllTargets();
    if (options.list) {
        for (const TargetKind& target : targets)
            std::printf("%s\n", target.name.c_str());
        return 0;
    }
    for (const std::string& name : options.targets) {
        // A misspelt name would otherwise match no target, feed nothing and end with 0 as if all
        // had passed.
        if (std::ranges::none_of(targets, [&](const TargetKind& target) { return target.name == name; })) {
            std::fprintf(stderr, "mutation_harness: no target %s\n", name.c_str());
            return 2;
        }
    }
    std::printf("seed %llu, %llu damaged inputs per target, at most %lld ms each\n",
                static_cast<unsigned long long>(options.seed), static_cast<unsigned long long>(options.iterations),
                static_cast<long long>(options.timeLimit.count()));
    std::printf("%-20s %7s %6s %8s %8s %10s %9s\n", "target", "samples", "kept", "damaged", "refused", "slowest ms",
                "total s");
    // One watchdog thread serves all the targets, and is stopped and joined when main returns.
    Watchdog watchdog(options.timeLimit);
    bool clean = true;
    for (const TargetKind& target : targets) {
        // Without --target every target runs. Run stands before the && so that a failure in one
        // does not skip the next.
        if (options.targets.empty() || std::ranges::find(options.targets, target.name) != options.targets.end())
            clean = Run(target, options, watchdog) && clean;
    }
    // 1 means that a target failed; 2 is a mistake on the command line and 3 an input over the
    // time limit.
    return clean ? 0 : 1;
}
