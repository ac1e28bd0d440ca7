#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// An INI file, by path; the object is only its name. Sections and keys match without regard to case, and a value
// loses the blanks and the pair of quotes around it. Safe from any thread and any process.
//
// Reads never throw: a missing or unreadable file has no values. They cost one stat while the file is unchanged.
// A write keeps the other values and the comments and replaces the file atomically, creating it but not its folder.
// It throws FileError, with InvalidParameter for a name or value that would break its line. A key written with blanks
// around it, as some makers' libraries want, keeps them in the file, in place of the key that reads the same without.
class IniFile {
public:
    struct Entry {
        std::string section;
        std::string key;
        std::string value;
    };

    explicit IniFile(std::string path) : path_(std::move(path)) {}

    const std::string& Path() const { return path_; }

    std::optional<std::string> Get(std::string_view section, std::string_view key) const;

    // Whether the file holds a NUL byte: nothing after it can be read, and no write will rewrite the file.
    bool IsDamaged() const;

    // In the order of the file.
    std::vector<std::string> Sections() const;
    std::vector<std::string> Keys(std::string_view section) const;

    void Set(std::string_view section, std::string_view key, std::string_view value) const;
    void Set(const std::vector<Entry>& entries) const;  // all or none
    void Remove(std::string_view section, std::string_view key) const;
    void RemoveSection(std::string_view section) const;
    // Removes every section that `removes` picks and then sets the entries, as one change: all or none.
    void Replace(const std::function<bool(std::string_view section)>& removes, const std::vector<Entry>& entries) const;

private:
    std::string path_;
};

}  // namespace platform
