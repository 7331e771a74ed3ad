#pragma once
// The media module (sounds and clips on Qt's media player), loaded at run time from beside the program file.
//
// Qt Multimedia, GStreamer and the sound server's client are some thirty libraries, which the programs no
// longer link: the sound-device probe loads the module at launch (the first screen's count of audio outputs
// needs Qt Multimedia), and the module loads GStreamer only for the first player. A program without the
// module (or whose module does not load) runs as on a machine without a media backend: no audio output, no
// sounds, clips that end at once; it says so once on its error stream.

#include "MediaEngine.h"

#include <filesystem>
#include <string>

namespace thornmere {

// The module's file name, the same in every game folder (the build names it).
extern const char* const kMediaModuleFileName;

// Where a program file finds its module: beside itself.
std::filesystem::path MediaModulePathFor(const std::filesystem::path& programFile);

// The engine of the module at path, or nullptr (and why in error) when the file does not load or has no
// engine.
media::Engine* LoadMediaEngine(const std::filesystem::path& path, std::string& error);

// This program's engine, loaded once (from any thread; a second caller waits for the first); nullptr without
// the module.
media::Engine* MediaEngine();

} // namespace thornmere
