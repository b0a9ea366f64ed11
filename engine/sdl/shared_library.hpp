#pragma once
// A system library opened when the game first needs it rather than at start:
// the sound mixer and the HTTP library each bring dozens of libraries of their
// own (synthesisers, sound servers, TLS, directory services), which cost every
// start time and memory before the first frame. Only fixed library names of
// the system are opened.
#include <dlfcn.h>

#include <string>

namespace rudoz {

class SharedLibrary {
public:
    // Opens the first of the names that opens; error() tells why none did.
    explicit SharedLibrary(std::initializer_list<const char*> sonames) {
        for (const char* name : sonames) {
            handle_ = dlopen(name, RTLD_NOW | RTLD_LOCAL);
            if (handle_) return;
            const char* e = dlerror();
            error_ = e ? e : std::string("cannot open ") + name;
        }
    }
    // Left open: the functions looked up stay valid until the process ends.
    ~SharedLibrary() = default;
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool loaded() const { return handle_ != nullptr; }
    const std::string& error() const { return error_; }

    // Sets `fn` to the function of that name; false (and error()) when missing.
    template <class Fn>
    bool find(Fn*& fn, const char* name) {
        fn = handle_ ? reinterpret_cast<Fn*>(dlsym(handle_, name)) : nullptr;
        if (!fn) error_ = std::string("no function ") + name;
        return fn != nullptr;
    }

private:
    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace rudoz
