#pragma once

#include <QString>
#include <string>
#include <string_view>

// The only crossing between the system's Windows-1252 texts, literals included, and Qt's. Qt's own conversions from
// char would take them for UTF-8, and are switched off.
QString ParaQt(std::string_view texto);
std::string DeQt(const QString& texto);
