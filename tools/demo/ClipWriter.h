#pragma once
// The demo event clips: a few frames of uncompressed video in an AVI file, which GStreamer's base and good
// plugins play without any codec. Each clip is a coloured field with a light bar crossing it, so a player
// sees that it plays and a test sees its frames arrive.

#include <cstdint>
#include <vector>

namespace thornmere::demo {

struct ClipShape {
    int width = 108; // pixels; a multiple of 4 keeps the rows without padding
    int height = 80;
    int frames = 8;
    int framesPerSecond = 16;
    uint32_t background = 0x3C5AA0; // 0xRRGGBB
};

// A whole ".avi" file: one video stream of 24-bit bottom-up rows, every frame a key frame, with its index.
std::vector<uint8_t> EncodeDemoClip(const ClipShape& shape);

} // namespace thornmere::demo
