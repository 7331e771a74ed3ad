/*
 * Finds the media module beside the running program, loads it with dlopen and calls its exported
 * entry function for the engine. MediaEngine does this in a static's initialiser, so a null result
 * is kept as well and a failed load is not tried again in the same process.
 */
#include "MediaModule.h"

#include <cstdio>
#include <dlfcn.h>
#include <system_error>

namespace thornmere {

namespace fs = std::filesystem;

const char* const kMediaModuleFileName = THORNMERE_MEDIA_MODULE_FILE;

fs::path MediaModulePathFor(const fs::path& programFile) {
    return programFile.parent_path() / kMediaModuleFileName;
}

media::Engine* LoadMediaEngine(const fs::path& path, std::string& error) {
    // Never closed: its players live as long as the program.
    void* module = ::dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (module == nullptr) {
        // dlerror describes the latest failure and clears it, so it is read before any other dl
        // call.
        error = ::dlerror();
        return nullptr;
    }
    auto entry = reinterpret_cast<media::EngineEntry>(::dlsym(module, media::kEngineEntryName));
    if (entry == nullptr) {
        error = path.string() + " has no " + media::kEngineEntryName;
        return nullptr;
    }
    media::Engine* engine = entry();
    // On success error is left untouched, so callers judge by the returned pointer.
    if (engine == nullptr) error = "the module gave no engine";
    return engine;
}

media::Engine* MediaEngine() {
    static media::Engine* const engine = [] {
        // The program file's own folder, whatever the working folder: the link the kernel keeps.
        std::error_code ec;
        const fs::path program = fs::read_symlink("/proc/self/exe", ec);
        std::string error;
        media::Engine* loaded = nullptr;
        // Without the link there is no folder to search, so no load is tried.
        if (ec)
            error = "the program's own file is unknown: " + ec.message();
        else
            loaded = LoadMediaEngine(MediaModulePathFor(program), error);
        if (loaded == nullptr)
            std::fprintf(stderr, "thornmere: no sound and no clips, the media module did not load: %s\n",
                         error.c_str());
        return loaded;
    }();
    return engine;
}

} // namespace thornmere
