/*
 * Wraps dlopen: the handle belongs to a unique_ptr whose deleter closes it, so a function found
 * through it must not be called once the Library is gone.
 */
#include "platform/Library.h"

#include <dlfcn.h>

#include "platform/Cp1252.h"
#include "platform/Path.h"

namespace platform {

Library::Library(std::string_view path) {
    const std::string file = ModuleFileName(path);
    if (file.find_first_of(kSeparators) == std::string::npos)
        throw FileError(SystemError::LibraryNotFound, file, "no folder to load it from");
    // RTLD_NOW makes a library with unresolved symbols fail here instead of in the middle of a
    // later call.
    handle_.reset(dlopen(NativePath(file).c_str(), RTLD_NOW | RTLD_LOCAL));
    if (!handle_)
        throw FileError(SystemError::LibraryNotFound, file, Cp1252::FromUtf8(dlerror()));
}

void Library::Unload::operator()(void* handle) const {
    dlclose(handle);
}

void* Library::Symbol(const std::string& name) const {
    return handle_ ? dlsym(handle_.get(), name.c_str()) : nullptr;
}

}  // namespace platform
