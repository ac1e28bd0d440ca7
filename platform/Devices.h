#pragma once

#include <string>
#include <string_view>
#include <vector>

// What is attached to this machine. Nothing here throws: what can't be asked has no devices.
namespace platform {

struct PrinterInfo {
    std::string name;
    std::string description;  // as a rule its make and model
};

// The print queues, in the order of the list that the print service publishes.
std::vector<PrinterInfo> ListPrinters(std::string_view printcap = "/etc/printcap");

// The device files of the serial ports that have hardware behind them, such as "/dev/ttyUSB0".
std::vector<std::string> ListSerialPorts(std::string_view terminalsFolder = "/sys/class/tty");

}  // namespace platform
