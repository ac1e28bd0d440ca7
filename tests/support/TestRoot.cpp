/*
 * Gives each TestRoot a folder of its own and points the environment variables at it, then fills
 * it from the source tree's resources. The free functions work on whichever root is current, so
 * they need a living TestRoot to stay inside the temporary folder.
 */
#include "tests/support/TestRoot.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/Trace.h"
#include "base/settings/Instalacao.h"
#include "base/settings/Paths.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"
#include "tests/support/BuildPaths.h"

namespace {

void UseRoot(const std::string& root) {
    setenv("ZQECF_ROOT", platform::NativePath(root).c_str(), 1);
    setenv("XDG_CONFIG_HOME", platform::NativePath(PathDentroDe(root, "user")).c_str(), 1);
    SetArquivoPerfil({});
}

}  // namespace

// Not under $TMPDIR, which may be deep: the host's socket lives here, and a socket's path is short.
TestRoot::TestRoot() : path_("/tmp/zqXXXXXX"), previousRoot_(platform::InstallationRoot()) {
    // mkdtemp replaces the X's within path_ itself, so from here on path_ holds the real name.
    if (mkdtemp(path_.data()) == nullptr)
        throw std::runtime_error("cannot create " + path_);
    // The variables must point at the new folder before the installation is prepared, since that
    // call is given only the source of the files.
    UseRoot(path_);
    PreparaInstalacao(SourcePath("resources"));
}

TestRoot::~TestRoot() {
    // The root is switched back before the folder goes, so the variables don't name a deleted one.
    UseRoot(previousRoot_);
    std::error_code unused;
    // The overload with an error code reports a failed removal without throwing, which a
    // destructor must not do.
    std::filesystem::remove_all(path_, unused);
}

std::string TestPath(std::string_view relative) {
    return platform::PathInRoot(relative);
}

std::string AddCompanyFolder(std::string_view company) {
    const std::string folder = TestPath(ConcatenaPath("Empresas", company));
    platform::CreateFolders(folder);
    if (!RegistraEmpresa(company, folder))
        throw std::runtime_error("cannot register " + folder);
    return GetPathEmpresa(company);
}

void WriteTestFile(std::string_view path, std::string_view content) {
    platform::CreateFolders(platform::ParentFolder(path));
    std::ofstream file(platform::NativePath(path), std::ios::binary);
    // Flushing inside the test brings out a full disk here; left to the file's destructor, the
    // error would go unnoticed.
    if (!(file << content << std::flush))
        throw std::runtime_error("cannot write " + std::string(path));
}

void StartTrace() {
    // Opening the stream truncates, so a trace left from before is emptied as well.
    WriteTestFile(GetPathArquivoTrace(), "");
}

std::string ReadTrace() {
    return platform::ReadFile(GetPathArquivoTrace());
}
