#include "sim/report/RunTable.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace sim::report {
namespace {

constexpr uint16_t kKindAmount = 32, kKindQuantity = 34;
constexpr size_t kMaxColumnWidth = 60;

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

// A row's values, with the escapes of the generator undone ("\;", "\\"); a line end ("\r", "\n") shows as a blank, so
// that a value stays within its cell.
std::vector<std::string> Values(std::string_view row) {
    std::vector<std::string> values(1);
    for (size_t i = 0; i < row.size(); ++i) {
        if (row[i] == ';') {
            values.emplace_back();
        } else if (row[i] == '\\' && i + 1 < row.size()) {
            const char next = row[++i];
            values.back() += next == 'r' || next == 'n' ? ' ' : next;
        } else {
            values.back() += row[i];
        }
    }
    return values;
}

uint16_t Number(std::string_view text, std::string_view what) {
    uint16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error("the " + std::string(what) + " of a field is not a number: " + std::string(text));
    return value;
}

std::vector<Field> ReadFields(std::string_view line) {
    std::vector<Field> fields;
    if (line.empty())
        return fields;
    for (const std::string_view described : Split(line, ';')) {
        const std::vector<std::string_view> parts = Split(described, ':');
        if (parts.size() != 3 && parts.size() != 4)
            throw std::runtime_error("a field is not described as code:kind:width[:heading]: " +
                                     std::string(described));
        Field field{Number(parts[0], "code"), Number(parts[1], "kind"), Number(parts[2], "width")};
        if (parts.size() == 4)
            field.heading = parts[3];
        if (std::ranges::none_of(fields, [&](const Field& known) { return known.code == field.code; }))
            fields.push_back(std::move(field));
    }
    return fields;
}

struct Column {
    const Field* field;
    std::string heading;
    size_t width;
};

std::vector<Column> ColumnsOf(const Run& run) {
    std::vector<Column> columns;
    for (const Field& field : run.fields) {
        std::string heading = field.heading.empty() ? std::to_string(field.code) : field.heading;
        const size_t width = std::min(heading.size(), kMaxColumnWidth);
        columns.push_back({&field, std::move(heading), width});
    }
    for (const Row& row : run.rows) {
        for (size_t i = 0; i < row.values.size(); ++i) {
            if (i == columns.size())
                columns.push_back({nullptr, {}, 1});
            columns[i].width = std::clamp(row.values[i].size(), columns[i].width, kMaxColumnWidth);
        }
    }
    return columns;
}

bool IsNumber(const Column& column) {
    return column.field != nullptr && (column.field->kind == kKindAmount || column.field->kind == kKindQuantity);
}

std::string Cell(std::string_view value, const Column& column) {
    const std::string text(value.substr(0, column.width));
    const std::string padding(column.width - text.size(), ' ');
    return IsNumber(column) ? padding + text : text + padding;
}

std::string Line(const std::vector<Column>& columns, const std::vector<std::string>& values) {
    std::string line;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            line += " | ";
        line += Cell(i < values.size() ? std::string_view(values[i]) : std::string_view(), columns[i]);
    }
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

std::vector<std::string> Header(const std::vector<Column>& columns) {
    std::vector<std::string> headings;
    for (const Column& column : columns)
        headings.push_back(column.heading);
    return headings;
}

size_t WidthOf(const std::vector<Column>& columns) {
    size_t width = 0;
    for (const Column& column : columns)
        width += column.width + 3;
    return columns.empty() ? 0 : width - 3;
}

}  // namespace

Run ReadRun(std::string_view text) {
    std::vector<std::string_view> lines = Split(text, '\n');
    for (std::string_view& line : lines) {
        if (line.ends_with('\r'))
            line.remove_suffix(1);
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    if (lines.size() < 2)
        throw std::runtime_error("the file has no title and no fields");
    Run run{.title = std::string(lines[0]), .fields = ReadFields(lines[1])};
    for (size_t i = 2; i < lines.size(); ++i) {
        const bool subordinate = lines[i].starts_with("  ");
        const std::string_view values = subordinate ? lines[i].substr(2) : lines[i];
        Row& row = run.rows.emplace_back(Row{.subordinate = subordinate});
        row.values = Values(values);
    }
    return run;
}

std::vector<std::string> TableLines(const Run& run) {
    const std::vector<Column> columns = ColumnsOf(run);
    const size_t width = WidthOf(columns);
    std::vector<std::string> table{run.title, std::string(std::max(width, run.title.size()), '=')};
    table.push_back(Line(columns, Header(columns)));
    table.push_back(std::string(width, '-'));
    size_t records = 0;
    for (const Row& row : run.rows) {
        table.push_back(Line(columns, row.values));
        records += row.subordinate ? 0 : 1;
    }
    table.push_back(std::string(width, '-'));
    table.push_back(std::to_string(records) + (records == 1 ? " registro" : " registros"));
    return table;
}

}  // namespace sim::report
