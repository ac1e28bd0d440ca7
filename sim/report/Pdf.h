#pragma once

#include <string>
#include <string_view>
#include <vector>

// Plain PDF documents of text, for the prints of the simulated ERP and the report program. Lines are Windows-1252 and
// are set in a fixed-width font, small enough for the longest line to fit across the page.
namespace sim::report {

// The whole file. Pages follow one another as the lines need; no lines still give one empty page.
std::string MakePdf(std::string_view title, const std::vector<std::string>& lines);

// What is wrong with the structure of a file made by MakePdf or by anything that keeps to the same rules (header,
// objects where the cross-reference table says, trailer, end marker); empty when nothing is.
std::string PdfProblem(std::string_view pdf);

// The lines of text of every page, in order, as MakePdf was given them.
std::vector<std::string> PdfLines(std::string_view pdf);

}  // namespace sim::report
