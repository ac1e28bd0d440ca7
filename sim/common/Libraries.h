#pragma once

#include <string_view>

namespace sim {

// Makes `path` a link to the simulated library of that name, which lies in lib/sim beside the running program's folder.
// Whatever was at the path goes. Throws FileError.
void LinkLibrary(std::string_view name, std::string_view path);

// Links into `folder` the XML signature code that the simulated signer and tax office share: an installed one finds it
// beside its own link.
void LinkXmlSignature(std::string_view folder);

// A data file of the simulators, such as "demo.json", in share/zqecf-sim beside the running program's folder.
std::string SimulatorFile(std::string_view name);

// The same for a simulated program of the running program's folder, such as "PXRELAT".
void LinkProgram(std::string_view name, std::string_view path);

}  // namespace sim
