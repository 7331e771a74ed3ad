/*
 * Asks the media engine once which elements it lacks and keeps the list in a function-local
 * static, so whether playback is possible is simply whether that list is empty.
 */
#include "MediaBackend.h"

#include "MediaModule.h"

#include <cstdio>

namespace thornmere {

namespace {

std::vector<std::string> FindMissingElements() {
    media::Engine* engine = MediaEngine();
    // One entry is enough to make MediaBackendCanPlay false; MediaEngine has already printed why.
    if (engine == nullptr) return {kMediaModuleFileName};
    std::vector<std::string> missing = engine->MissingElements();
    if (!missing.empty()) {
        std::string names;
        for (const std::string& name : missing) names += " " + name;
        std::fprintf(stderr, "thornmere: no sound and no clips, the media backend lacks:%s\n", names.c_str());
    }
    return missing;
}

} // namespace

const std::vector<std::string>& MissingMediaElements() {
    static const std::vector<std::string> missing = FindMissingElements();
    return missing;
}

bool MediaBackendCanPlay() {
    return MissingMediaElements().empty();
}

} // namespace thornmere
