/*
 * Converts text between Windows-1252 and QString, going through UTF-8 both ways.
 */
#include "ui/framework/dialogo/TextoQt.h"

#include "platform/Cp1252.h"

QString ParaQt(std::string_view texto) {
    return QString::fromStdString(Cp1252::ToUtf8(texto));
}

std::string DeQt(const QString& texto) {
    return Cp1252::FromUtf8(texto.toStdString());
}
