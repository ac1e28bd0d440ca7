#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class QWidget;

// F1. Which help file and topic belong to a control is read from "<product>.ContextHelp" in the help folder.

// The name under which the map lists the controls of the screen library.
inline constexpr std::string_view kModuloTelas = "PXTELA.dll";

struct TopicoAjuda {
    std::string arquivo;  // a full path
    std::string link;

    bool operator==(const TopicoAjuda&) const = default;
};

// What the map lacks stays empty, and both do when it can't be read.
TopicoAjuda LeMapaAjuda(std::string_view modulo, uint32_t idControle, std::string_view nomeProduto);

// A control without a number has that of its nearest parent with one.
void SetIdAjuda(QWidget& controle, uint32_t id);

// Opens the control's topic in the desktop's viewer. False, in silence, when there is none.
bool MostraAjudaContexto(const QWidget& controle, std::string_view modulo, std::string_view nomeProduto);
