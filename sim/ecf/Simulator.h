#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sim/ecf/core/State.h"

// How tests and the demo shop set up and watch the simulated printers of the current installation. The system itself
// reaches them only through the makers' libraries. Everything here throws FileError.
namespace sim::ecf {

enum class Model { Bematech, Bematech0909, Daruma, Elgin, Epson, Sweda };

// Every model, for what must hold on each printer.
inline constexpr Model kModels[] = {Model::Bematech, Model::Bematech0909, Model::Daruma,
                                    Model::Elgin,    Model::Epson,        Model::Sweda};

// Puts the maker's libraries into the installation folder, gives the printer that model's identity and names the
// maker in the settings file. The rest of the state stays: a new printer has the defaults of State.
void Install(Model model);

// The three libraries of the non-fiscal printer. It shares the fiscal printer's faults "off" and "calls" and its log.
void InstallReceiptPrinter();

State Inspect();

// The way to set up a printer and to inject faults: Change([](State& s) { s.faults.paperOut = true; }).
void Change(const std::function<void(State&)>& change);
void Inject(const CallFault& fault);

// What was printed so far, with a line feed after each line. On disk the tapes are UTF-8, for people to read.
std::string Tape();
std::string ReceiptTape();

// The calls since the last time, while State::logCalls is set: "Elgin_ProgramaAliquota(1800|#0)". Integers get a "#".
std::vector<std::string> TakeCalls();

// The texts written into reply buffers since the last time, while State::logCalls is set, as the caller got them,
// each with the function that wrote it: {"Bematech_FI_GrandeTotal", "000000000012345678"}.
std::vector<std::pair<std::string, std::string>> TakeReplies();

}  // namespace sim::ecf
