#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The file that the simulated report generator writes for a run (sim/erp/README.md), laid out as a table for a person.
namespace sim::report {

struct Field {
    uint16_t code = 0;
    uint16_t kind = 0;
    uint16_t width = 0;
    std::string heading;  // as the report's user named the field in the generator; empty for none
};

struct Row {
    bool subordinate = false;
    std::vector<std::string> values;
};

struct Run {
    std::string title;
    std::vector<Field> fields;  // each code once, in the order of its first description
    std::vector<Row> rows;
};

// Throws std::runtime_error, saying what, for a file that is not a run.
Run ReadRun(std::string_view text);

// The title, a header of the fields' headings (their codes where they have none), then the rows under it: a record
// fills its fields, and its subordinate lines, which carry every field too, leave the record's ones empty. Numbers are
// aligned on the right. Windows-1252, without line ends.
std::vector<std::string> TableLines(const Run& run);

}  // namespace sim::report
