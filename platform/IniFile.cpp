/*
 * Reads are answered from one process-wide cache of parsed documents, keyed by path and checked
 * with a stat on each call. Writes bypass the cache: under a lock on the folder they read the file
 * anew, change their own parsed copy and put the whole text in place. The cache is not told of a
 * write; the new file's stamp differs, so the next read parses again. Cached documents are shared
 * as const, so a reader may go on using one that the cache has dropped.
 */
#include "platform/IniFile.h"

#include <mutex>

#define SI_IMPLEMENTATION  // the packaged library holds no instance for our comparison
#define SI_NO_CONVERSION
#include <SimpleIni.h>
#include <sys/stat.h>

#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"

namespace platform {
namespace {

using namespace std::chrono;
using namespace std::string_view_literals;

using Document = CSimpleIniTempl<char, Cp1252::LessNoCase, SI_ConvertA<char>>;

// File times move in ticks, so a second change within one tick may leave the stamp as it was.
constexpr auto kSettlingTime = 20ms;
constexpr size_t kCachedFiles = 32;

// Tells one state of a file from another. A replaced file has another inode, and an edit in place
// moves the change time, which, unlike the modification time, a program cannot set back to an
// earlier value.
struct Stamp {
    ino_t inode = 0;
    off_t size = 0;
    Time changed;

    bool operator==(const Stamp&) const = default;
};

// Empty for whatever makes stat fail, not only for a missing file. A path with a NUL throws from
// NativePath instead.
std::optional<Stamp> StampOf(const std::string& path) {
    struct stat status {};
    if (path.empty() || stat(NativePath(path).c_str(), &status) != 0)
        return std::nullopt;
    return Stamp{status.st_ino, status.st_size,
                 Time(seconds(status.st_ctim.tv_sec) + nanoseconds(status.st_ctim.tv_nsec))};
}

std::shared_ptr<Document> Parse(const std::string& path, const std::string& text) {
    auto document = std::make_shared<Document>();
    // SimpleIni's error codes are negative, while some of its successes are positive, so the test
    // is not for zero.
    if (document->LoadData(text) < 0)
        throw FileError(SystemError::GeneralFailure, path, "not an INI file");
    return document;
}

std::shared_ptr<Document> Parse(const std::string& path) {
    return Parse(path, ReadFile(path));
}

class Cache {
public:
    // Null for a file that is missing.
    std::shared_ptr<const Document> Load(const std::string& path) {
        // The clock and the stamp are both taken before the file is read. If the file changes in
        // between, newer text is filed under the older stamp, and the next call sees the
        // difference and parses again.
        const Time now = system_clock::now();
        const auto stamp = StampOf(path);
        if (!stamp)
            return nullptr;
        // Held through the parse as well, so threads that miss at the same time take turns, and a
        // later one can find the document that the first one stored.
        const std::lock_guard lock(mutex_);
        if (const auto found = files_.find(path); found != files_.end() && found->second.first == *stamp)
            return found->second.second;
        const std::shared_ptr<const Document> document = Parse(path);
        // A full cache is emptied as a whole instead of choosing an entry to drop. Documents
        // already handed out live on through their shared pointers.
        if (files_.size() >= kCachedFiles)
            files_.clear();
        // A file changed 10 ms ago is parsed and returned but not kept, since another change could
        // still bear the same stamp; at 30 ms it is kept. A change time ahead of the clock gives a
        // negative age, which is not kept either.
        if (now - stamp->changed > kSettlingTime)
            files_[path] = {*stamp, document};
        return document;
    }

private:
    std::mutex mutex_;
    std::map<std::string, std::pair<Stamp, std::shared_ptr<const Document>>> files_;
};

std::shared_ptr<const Document> Load(const std::string& path) {
    // Never destroyed: static destructors still write to the trace, which reads the settings.
    static union Immortal {
        // A union does not destroy its members by itself, so with the empty destructor below the
        // cache outlives the end of main.
        Cache cache{};
        ~Immortal() {}
    } shared;
    std::shared_ptr<const Document> document;
    // When the load fails, the pointer stays null, and callers treat an unreadable file like a
    // missing one.
    Attempt([&] { document = shared.cache.Load(path); });
    return document;
}

std::string Serialise(Document& document) {
    std::string lines;
    document.SetSpaces(false);
    document.Save(lines);
    std::string text;
    // Relies on Save ending its lines with a bare line feed: "a=1\n" goes out as "a=1\r\n".
    for (const char c : lines) {
        if (c == '\n')
            text += '\r';
        text += c;
    }
    return text;
}

// The read, the change and the replacement all happen under the folder's lock; otherwise two
// writers could start from the same text and one change would be lost. Replacing comes last, so an
// exception from `change` leaves the file as it was.
void Edit(const std::string& path, const std::function<void(Document&)>& change) {
    if (path.empty())
        throw FileError(SystemError::PathNotFound, path, "no folder for the settings; is ZQECF_ROOT set?");
    // Each write puts a new file in place, so writers queue on the folder.
    File folder = File::OpenFolder(ParentFolder(path));
    folder.Lock();
    // Anything in the file's place is read, so that a folder there is told as no file rather than as a refusal.
    const std::string before = GetFileInfo(path) ? ReadFile(path) : std::string();
    // The parser stops at a NUL byte, so rewriting such a file would silently drop every setting after it.
    if (before.find('\0') != std::string::npos)
        throw FileError(SystemError::GeneralFailure, path, "holds a NUL byte; rewriting it would lose what follows");
    const auto document = Parse(path, before);
    change(*document);
    ReplaceFile(path, Serialise(*document));
}

// Refuses what would be read back as something else: a key "a=b" with the value "c" would return
// as the key "a" with the value "b=c". A value may hold "=", because the line is split at the
// first one.
bool FitsItsLine(const IniFile::Entry& entry) {
    const auto lacks = [](std::string_view text, std::string_view bytes) {
        return text.find_first_of(bytes) == std::string_view::npos;
    };
    // The sv suffix keeps the NUL as the third character of the set; as a plain C string the
    // literal would end before it.
    return !entry.section.empty() && lacks(entry.section, "]") && !entry.key.empty() && lacks(entry.key, "=") &&
           lacks(entry.key.substr(0, 1), "[;#") && lacks(entry.section + entry.key + entry.value, "\r\n\0"sv);
}

// For " a b " the first other character is at 1 and the last at 3, so 3 characters remain: "a b".
// Text of nothing but blanks gives an empty string.
std::string WithoutBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string()
                                           : std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// Copies the names, because pItem points into the document's own memory. The result therefore
// stays valid when the document is released or its sections are deleted.
std::vector<std::string> InFileOrder(Document::TNamesDepend& names) {
    names.sort(Document::Entry::LoadOrder());
    std::vector<std::string> result;
    for (const auto& name : names)
        result.emplace_back(name.pItem);
    return result;
}

}  // namespace

// `document` must stay in scope until the value is copied, as `stored` points into it. A key with
// an empty value gives an empty string, not nullopt.
std::optional<std::string> IniFile::Get(std::string_view section, std::string_view key) const {
    const auto document = Load(path_);
    const char* stored =
        document ? document->GetValue(std::string(section).c_str(), std::string(key).c_str()) : nullptr;
    if (stored == nullptr)
        return std::nullopt;
    const std::string_view value = stored;
    // The size test keeps a lone quote from counting as both ends of a pair. Only the outer pair
    // goes: a value with two quotes on each side keeps one on each.
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return std::string(quoted ? value.substr(1, value.size() - 2) : value);
}

// Looks at the raw bytes, since a parsed document no longer shows that it was cut short. A file
// that is missing or cannot be read counts as not damaged.
bool IniFile::IsDamaged() const {
    std::string text;
    return Attempt([&] {
               if (FileExists(path_))
                   text = ReadFile(path_);
           }) &&
           text.find('\0') != std::string::npos;
}

std::vector<std::string> IniFile::Sections() const {
    const auto document = Load(path_);
    Document::TNamesDepend names;
    if (document)
        document->GetAllSections(names);
    return InFileOrder(names);
}

std::vector<std::string> IniFile::Keys(std::string_view section) const {
    const auto document = Load(path_);
    Document::TNamesDepend names;
    if (document)
        document->GetAllKeys(std::string(section).c_str(), names);
    return InFileOrder(names);
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value) const {
    Set({Entry{std::string(section), std::string(key), std::string(value)}});
}

void IniFile::Set(const std::vector<Entry>& entries) const {
    // The predicate picks no section, so Replace only checks and sets the entries.
    Replace([](std::string_view) { return false; }, entries);
}

void IniFile::Replace(const std::function<bool(std::string_view section)>& removes,
                      const std::vector<Entry>& entries) const {
    // Checked before Edit, so one bad entry refuses the whole list before the file is locked or
    // read.
    if (!std::ranges::all_of(entries, FitsItsLine))
        throw FileError(SystemError::InvalidParameter, path_, "a setting does not fit one line");
    Edit(path_, [&](Document& document) {
        Document::TNamesDepend names;
        document.GetAllSections(names);
        for (const std::string& section : InFileOrder(names)) {
            // A null key deletes the whole section. The loop runs over copied names, so deleting
            // does not disturb it.
            if (removes(section))
                document.Delete(section.c_str(), nullptr);
        }
        // Runs after the removals, so a section that is both removed and listed ends up with just
        // its new entries. Of two entries with the same name, the later wins.
        for (const Entry& entry : entries) {
            // The file reads a key without its blanks, so such a key written again takes the place of its reading.
            if (const std::string bare = WithoutBlanks(entry.key); bare != entry.key)
                document.Delete(entry.section.c_str(), bare.c_str());
            document.SetValue(entry.section.c_str(), entry.key.c_str(), entry.value.c_str());
        }
    });
}

// A key that is not there is no error, as Delete's result is not looked at; the file is still
// written again. A section that loses its last key stays.
void IniFile::Remove(std::string_view section, std::string_view key) const {
    Edit(path_, [&](Document& document) { document.Delete(std::string(section).c_str(), std::string(key).c_str()); });
}

void IniFile::RemoveSection(std::string_view section) const {
    Edit(path_, [&](Document& document) { document.Delete(std::string(section).c_str(), nullptr); });
}

}  // namespace platform
