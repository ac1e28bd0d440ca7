// PXRELAT, the report program: lays the file of a report run out as a table, in a PDF file beside it, and shows it in
// the desktop's viewer of PDF files or prints it to that file.
//
//     PXRELAT -E<file of the run> -TV     <file of the run without its extension>.pdf, opened in the viewer; on a
//                                         desktop without one, the table on standard output and exit code 3
//     PXRELAT -E<file of the run> -TI     the same file, whose name it writes

#include <iostream>
#include <span>
#include <string>
#include <string_view>

#include "base/settings/Paths.h"
#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "sim/report/Pdf.h"
#include "sim/report/RunTable.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: PXRELAT -E<file of a report run> [-TV | -TI]\n\n"
    "Lays the rows of a run of the report generator out as a table in a PDF file of the same name beside it, and\n"
    "shows it in the desktop's viewer of PDF files (-TV, the default) or prints it to that file (-TI).\n";

// The viewer's own exit code is no concern of ours, only whether the desktop found one.
constexpr int kNoViewer = 3;

struct Options {
    std::string file;
    bool print = false;
    bool ok = true;
};

bool OpenInViewer(const std::string& pdf) {
    try {
        platform::Process opener("xdg-open", {Cp1252::ToUtf8(pdf)});
        return opener.Wait() == 0;
    } catch (const std::exception&) {
        return false;
    }
}

Options Read(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.size() > 2 && (argument[0] == '-' || argument[0] == '/') && (argument[1] | 0x20) == 'e')
            options.file = Cp1252::FromUtf8(argument.substr(2));
        else if (argument == "-TI" || argument == "/TI")
            options.print = true;
        else if (argument != "-TV" && argument != "/TV")
            options.ok = false;
    }
    options.ok = options.ok && !options.file.empty();
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    for (const std::string_view argument : std::span(argv + 1, argv + argc)) {
        if (argument == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (argument == "--version") {
            std::cout << "PXRELAT " ZQ_VERSAO "\n";
            return 0;
        }
    }
    const Options options = Read(argc, argv);
    if (!options.ok) {
        std::cout << kUsage;
        return 2;
    }
    try {
        const sim::report::Run run = sim::report::ReadRun(platform::ReadFile(options.file));
        const std::vector<std::string> table = sim::report::TableLines(run);
        const std::string pdf = AlteraExtensao(options.file, "pdf");
        platform::ReplaceFile(pdf, sim::report::MakePdf(run.title, table));
        if (options.print) {
            std::cout << Cp1252::ToUtf8(pdf) << '\n';
            return 0;
        }
        if (OpenInViewer(pdf))
            return 0;
        for (const std::string& line : table)
            std::cout << Cp1252::ToUtf8(line) << '\n';
        platform::PrintErrorLine("PXRELAT: no viewer of PDF files opened " + Cp1252::ToUtf8(pdf));
        return kNoViewer;
    } catch (const std::exception& error) {
        platform::PrintErrorLine("PXRELAT: " + Cp1252::ToUtf8(options.file) + ": " + error.what());
        return 1;
    }
}
