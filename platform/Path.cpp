/*
 * Converts paths between the program's form and the system's, finds the standard folders and
 * matches names. The folders come from environment variables, read anew on each call, and an empty
 * string is passed up from one function to the next to mean that there is no such folder.
 */
#include "platform/Path.h"

#include <cstdlib>
#include <filesystem>

#include "platform/Cp1252.h"
#include "platform/SystemError.h"

namespace platform {
namespace {

// A relative value is resolved against the folder that is current at the time of the call.
// Trailing slashes go, so "/opt/app//" gives "/opt/app", but a lone "/" stays.
std::string FolderFromVariable(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0')
        return {};
    std::error_code unused;
    std::string folder = Cp1252::FromUtf8(*value == '/' ? value : std::filesystem::absolute(value, unused).native());
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

// Remembers only the last star and, on a mismatch, lets it take one more character. For "abcbd"
// and "a*bd" the star first takes nothing, fails at "c", and grows to "bc", after which "bd" fits.
bool MatchesExactly(std::string_view name, std::string_view pattern) {
    size_t n = 0;
    size_t p = 0;
    size_t star = std::string_view::npos;
    size_t nameAtStar = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            nameAtStar = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++nameAtStar;
        } else {
            return false;
        }
    }
    // The name is used up, so what is left of the pattern may only be stars, which match nothing.
    return pattern.find_first_not_of('*', p) == std::string_view::npos;
}

}  // namespace

std::string NativePath(std::string_view path) {
    if (path.find('\0') != std::string_view::npos)
        throw FileError(SystemError::InvalidName, std::string(path), "NUL in a path");
    // No byte of a multi-byte character is a backslash, so the slashes may be turned after the conversion.
    std::string native = Cp1252::ToUtf8(path);
    std::ranges::replace(native, '\\', '/');
    return native;
}

std::string CanonicalPath(std::string_view path) {
    std::error_code unknown;
    // The weak form also accepts a path whose last parts do not exist yet: it resolves the part
    // that exists and tidies the rest.
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(NativePath(path), unknown);
    return unknown ? WithForwardSlashes(path) : Cp1252::FromUtf8(canonical.native());
}

std::string WithForwardSlashes(std::string_view path) {
    std::string result(path);
    std::ranges::replace(result, '\\', '/');
    return result;
}

std::string InstallationRoot() {
    return FolderFromVariable("ZQECF_ROOT");
}

std::string PathInRoot(std::string_view name) {
    std::string path = InstallationRoot();
    if (!path.empty())
        path.append("/").append(name);
    return path;
}

std::string UserSettingsFolder() {
    if (const std::string settings = FolderFromVariable("XDG_CONFIG_HOME"); !settings.empty())
        return settings + "/zqecf";
    const std::string home = FolderFromVariable("HOME");
    return home.empty() ? home : home + "/.config/zqecf";
}

std::string TemporaryFolder() {
    const std::string folder = PathInRoot("Temp");
    // An existing folder is no error, and a real failure shows when the folder is used. Only the
    // last level is created, so a missing root is not made.
    if (std::error_code reportedOnUse; !folder.empty())
        std::filesystem::create_directory(NativePath(folder), reportedOnUse);
    return folder;
}

// The extension is compared in upper case but the stem is cut from the name as given:
// "Bin\Foo.DLL" becomes "Bin\Foo.so".
std::string ModuleFileName(std::string_view name) {
    const std::string upper = Cp1252::ToUpper(name);
    const std::string_view stem = name.substr(0, name.rfind('.'));
    if (upper.ends_with(".EXE"))
        return std::string(stem);
    if (upper.ends_with(".DLL"))
        return std::string(stem) + ".so";
    return std::string(name);
}

bool MatchesWildcard(std::string_view name, std::string_view pattern) {
    std::string upperName = Cp1252::ToUpper(name);
    // "README" is compared as "README.", so that both "*.*" and "readme.*" match it.
    if (pattern.ends_with(".*") && name.find('.') == std::string_view::npos)
        upperName += '.';
    return MatchesExactly(upperName, Cp1252::ToUpper(pattern));
}

}  // namespace platform
