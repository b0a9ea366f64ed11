#pragma once
// A system library opened when the game first needs it rather than at start:
// the sound mixer and the HTTP library each bring dozens of libraries of their
// own (synthesisers, sound servers, TLS, directory services), which cost every
// start time and memory before the first frame. Only fixed library names of
// the system are opened.
//
// A library's functions are listed once, by the names its header declares:
//
//   #define MIXER_FUNCTIONS(F) F(Mix_Init) F(Mix_OpenAudio)
//   struct Mixer { RUDOZ_LIBRARY_FUNCTIONS(MIXER_FUNCTIONS) };
//   Mixer mix;
//   std::string why;
//   if (load_library(mix, {"libSDL2_mixer-2.0.so.0"}, why)) mix.Mix_Init(0);
//
// which gives each member the type of the function of that name, so a name
// and its type cannot disagree.
#include <dlfcn.h>

#include <string>
#include <vector>

namespace rudoz {

class SharedLibrary {
public:
    // Opens the first of the names that opens; error() tells why none did.
    explicit SharedLibrary(const std::vector<const char*>& sonames) {
        std::string tried, last_error;
        size_t n = 0;
        for (const char* name : sonames) {
            handle_ = dlopen(name, RTLD_NOW | RTLD_LOCAL);
            if (handle_) {
                name_ = name;
                return;
            }
            const char* e = dlerror();
            last_error = e ? e : std::string("cannot open ") + name;
            tried += (n == 0 ? "" : n + 1 == sonames.size() ? " or " : ", ") + std::string(name);
            ++n;
        }
        error_ = n == 0 ? "no system library named" : "no system library " + tried + " (" + last_error + ")";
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
        if (!fn && handle_) error_ = name_ + " has no function " + name;
        return fn != nullptr;
    }

private:
    void* handle_ = nullptr;
    std::string name_;
    std::string error_;
};

// The members of a struct of library functions (see above) and its
// `find_all`, which looks every one of them up.
#define RUDOZ_LIBRARY_FUNCTION_MEMBER(name) decltype(&::name) name = nullptr;
#define RUDOZ_LIBRARY_FUNCTION_FIND(name) &&lib.find(name, #name)
#define RUDOZ_LIBRARY_FUNCTIONS(LIST)                                                   \
    LIST(RUDOZ_LIBRARY_FUNCTION_MEMBER)                                                 \
    bool find_all(::rudoz::SharedLibrary& lib) { return lib.loaded() LIST(RUDOZ_LIBRARY_FUNCTION_FIND); }

// Opens the first of `sonames` that opens and sets every function of `fns`.
// All of them, or none: false, with the functions left null and `error`
// saying which library or function is missing, so the caller can say so once
// and go on without the feature.
template <class Functions>
bool load_library(Functions& fns, const std::vector<const char*>& sonames, std::string& error) {
    SharedLibrary lib(sonames);
    if (fns.find_all(lib)) return true;
    fns = Functions{};
    error = lib.error();
    return false;
}

}  // namespace rudoz
