#pragma once

#include <string>
#include <string_view>

// Every path that enters or leaves the platform layer is Windows-1252 and may use either slash.
namespace platform {

inline constexpr std::string_view kSeparators = "/\\";

// A path as the operating system wants it: UTF-8 with forward slashes. For handing to other libraries.
// Throws FileError when it holds a NUL, which would cut it short.
std::string NativePath(std::string_view path);

// The one name of a file that several paths reach: absolute, through every link, without "." or "..". The path as it
// stands, with forward slashes, where the system cannot tell.
std::string CanonicalPath(std::string_view path);

std::string WithForwardSlashes(std::string_view path);

// The folder that ZQECF_ROOT names, absolute and without a trailing slash; empty when the variable is not set.
std::string InstallationRoot();

// A name inside the installation root; empty when there is no root, so that nothing lands in the current folder.
std::string PathInRoot(std::string_view name);

// Where the user's own settings go, below $XDG_CONFIG_HOME or ~/.config. Not created; empty for a user without a home.
std::string UserSettingsFolder();

// The installation's own, created when missing; empty when there is no root. Not the machine's shared one, because the
// host's clients may read and write in it.
std::string TemporaryFolder();

// The file that stands for a program or library here: "X.exe" is "X" and "X.dll" is "X.so", in any case of the
// extension. Other names stay as they are.
std::string ModuleFileName(std::string_view name);

// '*' and '?' wildcards, without regard to case. A final ".*" also matches a name that has no dot.
bool MatchesWildcard(std::string_view name, std::string_view pattern);

}  // namespace platform
