#pragma once
// Whether this machine can play sounds and clips at all.
//
// Qt's media player on Linux plays through GStreamer, whose elements come in plugin packages that nothing
// links: on a machine without them, making a QMediaPlayer crashes inside Qt. So every sound channel and clip
// player asks here first, and a machine that cannot play keeps the game silent and its clips unplayable. A
// program without its media module cannot play either. Either is said once on the error stream.

#include <string>
#include <vector>

namespace thornmere {

// The GStreamer elements that Qt's media player builds its pipeline from, missing on this machine (none when
// it can play), or the media module's file name when it did not load. Asked of the GStreamer registry once
// per process.
const std::vector<std::string>& MissingMediaElements();

// True when the media backend has every element it needs.
bool MediaBackendCanPlay();

} // namespace thornmere
