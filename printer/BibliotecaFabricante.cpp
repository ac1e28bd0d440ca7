#include "printer/BibliotecaFabricante.h"

#include "base/settings/Paths.h"

BibliotecaFabricante::BibliotecaFabricante(std::string_view arquivo) {
    platform::Attempt([&] { m_biblioteca = platform::Library(PathDentroDe(GetPathInstalacao(), arquivo)); });
}
