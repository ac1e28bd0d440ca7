#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clock.h"
#include "platform/File.h"

// Whole files and folders, by path. The questions never throw; everything else throws FileError (see Attempt).
namespace platform {

struct FileInfo {
    uint64_t size = 0;
    Time modified;  // by the machine's real clock
    bool isFolder = false;
    bool readOnly = false;  // nobody has permission to write it
};

// Empty when the path can't be reached.
std::optional<FileInfo> GetFileInfo(std::string_view path);
bool FileExists(std::string_view path);  // and is not a folder
bool FolderExists(std::string_view path);

std::string ReadFile(std::string_view path);

// Writes beside the file, syncs and renames: a reader, or a crash, finds the old content or the new, never a part.
// A file that was there keeps its permissions, unless OwnerOnly is asked for.
void ReplaceFile(std::string_view path, std::string_view content, Permissions permissions = Permissions::Shared);

// The same for content that is too large for memory. When the writer throws, the old file stays.
void ReplaceFileWith(std::string_view path, const std::function<void(File&)>& write,
                     Permissions permissions = Permissions::Shared);

// As ReplaceFile, for a file that is replaced over and over: the content is written into `spare`, a file kept beside
// it, which then trades names with it, so that no file is made or deleted each time. `spare` keeps what `path` held.
// Writers of the same file take turns on a lock of its folder. The file that a reader holds open becomes the spare of
// the next replacement but one, so a reader that may be that slow takes the same turn. Anything but a file of the
// writer's own under the spare's name is taken away first; where it cannot be, or the folder cannot be locked, the file
// is replaced as ReplaceFile does, and so it is always in a folder that has once refused to be synced.
void ReplaceFileThroughSpare(std::string_view path, std::string_view spare, std::string_view content);

// Makes a file appear with its whole content. False, and nothing changes, when it already exists.
bool CreateFileWithContent(std::string_view path, std::string_view content);

// Creates an empty file of a new name in the temporary folder, for its owner only, and returns its path.
std::string CreateTemporaryFile(std::string_view prefix);

enum class IfExists { Fail, Replace };  // Fail throws FileExists

// Atomic and durable. Both paths must be on one file system.
void RenameFile(std::string_view from, std::string_view to, IfExists ifExists);

// The copy appears whole or not at all, and keeps the modification time.
void CopyFile(std::string_view from, std::string_view to, IfExists ifExists);

// False when there was no such file.
bool RemoveFile(std::string_view path);

// Removes the drafts that the replacement of a file of the folder leaves when its process is killed before their
// rename: a dot, digits and ".tmp". Only for a caller that keeps every writer of the folder away meanwhile. Gives how
// many it removed; one that cannot be removed is left.
size_t RemoveDrafts(std::string_view folder);

void SetModificationTime(std::string_view path, Time time);
void SetReadOnly(std::string_view path, bool readOnly);

// A folder that already exists is no error. CreateFolder makes one level, CreateFolders every missing one.
void CreateFolder(std::string_view path);
void CreateFolders(std::string_view path);

// The folder must be empty.
void RemoveFolder(std::string_view path);

// Everything before the last separator; "." for a bare name.
std::string ParentFolder(std::string_view path);

// The names that match (see MatchesWildcard), sorted without regard to case. A missing folder has none.
std::vector<std::string> ListFiles(std::string_view folder, std::string_view pattern = "*");
std::vector<std::string> ListFolders(std::string_view folder, std::string_view pattern = "*");

}  // namespace platform
