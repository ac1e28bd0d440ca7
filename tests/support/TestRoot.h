#pragma once

#include <string>
#include <string_view>

#include "sim/common/EnvironmentLayer.h"

// A fresh installation in a temporary folder, with its registry and message files. ZQECF_ROOT and XDG_CONFIG_HOME
// point into it until it is destroyed and removed. main() gives one to every test, before the fixture is constructed.
// Syncs don't reach the disk, since nothing here has to outlive the machine.
class TestRoot : private EnvironmentLayer {
public:
    TestRoot();
    ~TestRoot() override;

    const std::string& Path() const { return path_; }

private:
    int Sync(int, std::string_view) override { return 0; }
    int StartSync(int, std::string_view) override { return 0; }

    std::string path_;
    std::string previousRoot_;
};

// A path inside the current test's root.
std::string TestPath(std::string_view relative);

// Creates and registers a company's data folder, and returns it with its trailing slash.
std::string AddCompanyFolder(std::string_view company);

// Writes a file in place, creating its folders, out of reach of FailingWrites. platform::ReadFile reads it back.
void WriteTestFile(std::string_view path, std::string_view content);

// Turns the trace on; ReadTrace returns what has been written since.
void StartTrace();
std::string ReadTrace();
