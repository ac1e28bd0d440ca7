#pragma once

#include <string>
#include <vector>

#include "platform/File.h"
#include "sim/ecf/core/Memory.h"

namespace sim::ecf {

// The files of the installation's simulated printers, in the folder "Simulador" of the installation folder.
inline constexpr char kStateFile[] = "ecf.json";
inline constexpr char kTapeFile[] = "ecf-fita.txt";
inline constexpr char kJournalFile[] = "ecf-mfd.dat";
inline constexpr char kCallsFile[] = "ecf-chamadas.log";
inline constexpr char kRepliesFile[] = "ecf-respostas.log";
inline constexpr char kReceiptTapeFile[] = "nao-fiscal-fita.txt";

std::string SimulatorPath(std::string_view file);
void AppendToFile(std::string_view file, std::string_view text);
std::string ReadIfPresent(std::string_view file);

// The fiscal printer's state, locked against every other thread and process while the object lives. Without a state
// file it is a new printer, and members missing from the file take their defaults. Everything throws FileError.
class Storage {
public:
    Storage();

    State Load() const;
    void Save(const State& state, const std::vector<JournalLine>& output = {});
    static std::vector<JournalLine> Journal();

private:
    std::string path_;
    platform::File lock_;
    std::string stored_;
};

}  // namespace sim::ecf
