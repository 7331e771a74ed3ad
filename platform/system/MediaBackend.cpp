#include "MediaBackend.h"

#include <array>
#include <gst/gst.h>

namespace thornmere {

namespace {

// What the player, its video output and its audio output make as soon as they exist: without the decoder bin
// the player's constructor fails, without the converters its outputs link nothing.
constexpr std::array kPlayerElements = {
    "uridecodebin", "input-selector", "queue",        "identity", "fakesink",      "typefind",
    "videoconvert", "videoscale",     "audioconvert", "volume",   "audioresample", "autoaudiosink",
};

std::vector<std::string> FindMissingElements() {
    std::vector<std::string> missing;
    if (!gst_init_check(nullptr, nullptr, nullptr)) {
        missing.emplace_back("gstreamer");
        return missing;
    }
    for (const char* name : kPlayerElements) {
        GstElementFactory* factory = gst_element_factory_find(name);
        if (factory == nullptr)
            missing.emplace_back(name);
        else
            gst_object_unref(factory);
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
