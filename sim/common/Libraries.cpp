#include "sim/common/Libraries.h"

#include <filesystem>

#include "platform/FileSystem.h"
#include "platform/Path.h"
#include "platform/Process.h"

namespace sim {

namespace {

void Link(const std::string& target, std::string_view path) {
    platform::CreateFolders(platform::ParentFolder(path));
    platform::RemoveFile(path);
    std::error_code error;
    std::filesystem::create_symlink(platform::NativePath(target), platform::NativePath(path), error);
    if (error)
        throw platform::FileError(platform::SystemErrorFromErrno(error.value()), std::string(path), error.message());
}

std::string Prefix() {
    return platform::ParentFolder(platform::ParentFolder(platform::ExecutablePath()));
}

}  // namespace

void LinkLibrary(std::string_view name, std::string_view path) {
    Link(Prefix() + "/lib/sim/" + std::string(name) + ".so", path);
}

void LinkXmlSignature(std::string_view folder) {
    Link(Prefix() + "/lib/sim/libsim_xmldsig.so", std::string(folder) + "/libsim_xmldsig.so");
}

std::string SimulatorFile(std::string_view name) {
    return Prefix() + "/share/zqecf-sim/" + std::string(name);
}

void LinkProgram(std::string_view name, std::string_view path) {
    Link(Prefix() + "/bin/" + std::string(name), path);
}

}  // namespace sim
