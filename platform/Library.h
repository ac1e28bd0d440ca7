#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/SystemError.h"

namespace platform {

// A shared library loaded at run time, until the object is destroyed. Its symbols stay private to it.
class Library {
public:
    Library() = default;

    // Loads exactly that file ("X.dll" means "X.so"). A path without a folder is refused, not searched for.
    // Throws FileError with LibraryNotFound.
    explicit Library(std::string_view path);

    bool IsLoaded() const { return handle_ != nullptr; }

    // Null when the library has no such function, or none is loaded: Find<int(const char*)>("Open").
    template <class Function>
    Function* Find(const std::string& name) const {
        return reinterpret_cast<Function*>(Symbol(name));
    }

private:
    struct Unload {
        void operator()(void* handle) const;
    };

    void* Symbol(const std::string& name) const;

    std::unique_ptr<void, Unload> handle_;
};

}  // namespace platform
