#include "platform/Devices.h"

#include <fstream>

#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"

namespace platform {

std::vector<PrinterInfo> ListPrinters(std::string_view printcap) {
    std::vector<PrinterInfo> printers;
    std::ifstream file(NativePath(printcap));
    // An entry is "name|alias|description:option:option:"; indented lines only continue its options.
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || std::string_view("# \t:").find(line.front()) != std::string_view::npos)
            continue;
        const std::string names = Cp1252::FromUtf8(line.substr(0, line.find(':')));
        printers.push_back({names.substr(0, names.find('|')), names.substr(names.rfind('|') + 1)});
    }
    return printers;
}

std::vector<std::string> ListSerialPorts(std::string_view terminalsFolder) {
    std::vector<std::string> names, ports;
    Attempt([&] { names = ListFolders(terminalsFolder, "tty*"); });
    for (const std::string& name : names) {
        const std::string folder = std::string(terminalsFolder) + '/' + name;
        // The kernel lists a fixed number of built-in ports, and gives type 0 to those that the machine lacks.
        std::string type;
        std::ifstream(NativePath(folder + "/type")) >> type;
        if (FolderExists(folder + "/device") && type != "0")
            ports.push_back("/dev/" + name);
    }
    return ports;
}

}  // namespace platform
