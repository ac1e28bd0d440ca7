/*
 * Walks the objects that the dynamic linker has loaded and stops, by returning 1, at the first
 * whose file name starts with the given text.
 */
#include "platform/LoadedLibraries.h"

#include <link.h>

#include "platform/Cp1252.h"

namespace platform {

std::string LoadedLibraryPath(std::string_view name) {
    struct Search {
        std::string_view name;
        std::string found;
    } search{name, {}};
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* data) {
            Search& search = *static_cast<Search*>(data);
            const std::string_view path = library->dlpi_name;
            // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is
            // compared.
            if (path.substr(path.rfind('/') + 1).starts_with(search.name))
                search.found = path;
            return search.found.empty() ? 0 : 1;
        },
        &search);
    return Cp1252::FromUtf8(search.found);
}

}  // namespace platform
