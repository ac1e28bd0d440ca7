#pragma once

#include <string>
#include <string_view>

#include "platform/File.h"
#include "platform/SystemError.h"

namespace platform {

// A name that would reach outside its folder. To a caller that does not ask, it is a FileError of AccessDenied.
class LeavesFolder : public FileError {
public:
    explicit LeavesFolder(std::string path);
};

// A folder that the names given to it cannot lead out of, neither by ".." nor by a symbolic link: each name is
// resolved, links included, from the folder held open, and what it reaches must lie inside the folder's own real
// place, or the operation throws LeavesFolder and touches nothing. The folder itself may be reached through a link,
// since it is opened as it is named. A link that stays inside works as it would anywhere. The last part of a name
// that is replaced or removed is never followed: a link there is itself replaced or removed.
//
// Names are relative, with either slash. Every failure throws FileError.
class ConfinedFolder {
public:
    explicit ConfinedFolder(std::string_view path);
    ConfinedFolder(const ConfinedFolder&) = delete;
    ConfinedFolder& operator=(const ConfinedFolder&) = delete;
    ~ConfinedFolder();

    File OpenForReading(std::string_view name) const;

    // As the functions of the same meaning in FileSystem.h, the last part of the name never followed.
    bool CreateFileWithContent(std::string_view name, std::string_view content) const;
    void ReplaceFile(std::string_view name, std::string_view content) const;
    bool RemoveFile(std::string_view name) const;

    // Every missing folder of `name`, which names a folder.
    void CreateFolders(std::string_view name) const;

private:
    class Held;

    // The descriptor of what `name` reaches, opened only as a place; O_DIRECTORY in `flags` asks for a folder.
    Held Resolve(std::string_view name, int flags) const;

    // The folder of the name's last part, and that part.
    std::pair<Held, std::string> Split(std::string_view name) const;

    // False when the name is taken and `replace` is not asked for.
    bool Publish(std::string_view name, std::string_view content, bool replace) const;

    // The name as the caller knows it, for errors and for the environment.
    std::string Shown(std::string_view name) const;

    std::string path_;
    int descriptor_ = -1;
};

}  // namespace platform
