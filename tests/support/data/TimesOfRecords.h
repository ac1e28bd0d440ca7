#pragma once

// Two versions of a stored file compared as what they hold, but for when they were written: runs of the same call
// made at different moments write different dates and times, and a sealed record a different seal over them.
//
// What may differ comes from the record's layout, read from the stored layouts' declarations by the names that they
// give their fields: the dates, months and times (ulData..., ulHora..., ulMesAno...), and the seal (szMD5), which may
// differ only where both records' seals hold. Every other byte must be equal, so that a record written in part, torn
// or written over by another is found though its file keeps its size. A file of no fixed record of the catalogue (the
// variable texts and whatever else a folder holds) must be equal byte for byte.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/files/DescricaoArquivo.h"

class TimesOfRecords {
public:
    struct Field {
        std::string name;
        size_t offset = 0;
        size_t size = 0;
    };

    // The layout of one stored record, as its declaration gives it.
    struct Layout {
        std::string record;  // the struct's name
        size_t size = 0;
        std::vector<Field> fields;
        std::vector<bool> time;  // by byte: within a date, a month or a time
        std::optional<Field> seal;

        const Field* FieldAt(size_t offset) const;
    };

    // Where two versions of a file first differ beyond their times.
    struct Difference {
        size_t offset = 0;
        std::string where;  // the record and its field, or the file's size
    };

    // Read once from the catalogue of record files and their layouts' declarations.
    static const TimesOfRecords& Catalogue();

    // The layout of the records of the file of that name (of any period of its table), null for a file that is none
    // of the catalogue's.
    const Layout* LayoutOf(std::string_view fileName) const;

    // Empty when `one` and `other`, two versions of the file `fileName`, differ in nothing but their times.
    std::optional<Difference> Differ(std::string_view fileName, std::string_view one, std::string_view other) const;

    // The layouts that could not be read whole from their declarations, each with why: none, or the comparison would
    // compare nothing but bytes for their files.
    const std::vector<std::string>& Unread() const { return m_unread; }

private:
    TimesOfRecords();

    struct Table {
        std::string stem;
        Periodicidade periodicity = Periodicidade::Unico;
        const Layout* layout = nullptr;
    };

    std::map<std::string, Layout> m_layouts;  // by the record's name
    std::vector<Table> m_tables;
    std::vector<std::string> m_unread;
};
