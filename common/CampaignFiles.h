#pragma once
// The campaign hand-over files: "\LGame.vx" (load flag), "\Options.vx" (difficulty), "\levelinfo.vx" (the
// stage to play next) and "\camp.vx" (the highest stage opened). Each holds one unsigned decimal number and
// CR LF, and is always rewritten whole. No reader has a default: a missing file, or one without a number from
// 0 to 255, is reported as such and each caller applies its own rule.

#include "GameFolder.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace thornmere {

enum class HandOverFile { LGame, Options, levelinfo, camp };

// "\LGame.vx", "\Options.vx", "\levelinfo.vx", "\camp.vx".
std::string_view HandOverFileName(HandOverFile file);

enum class HandOverState {
    Ok,
    Missing,  // the file does not exist or cannot be read
    NoNumber, // the file does not start with a number from 0 to 255
};

struct HandOverNumber {
    HandOverState state = HandOverState::Missing;
    uint8_t value = 0; // meaningful only when state is Ok

    [[nodiscard]] bool ok() const { return state == HandOverState::Ok; }
};

// The first number of the file's content (blanks around it allowed, anything after its line ignored).
HandOverNumber ParseHandOverNumber(std::span<const uint8_t> content);
// The whole content of a file holding value: its digits and CR LF.
std::vector<uint8_t> FormatHandOverNumber(uint8_t value);

HandOverNumber ReadHandOverFile(const GameFolder& folder, HandOverFile file);
// Replaces the file's whole content (created when missing) without ever leaving a half-written file.
// False when it could not be written; the file is then as it was.
bool WriteHandOverFile(const GameFolder& folder, HandOverFile file, uint8_t value);

} // namespace thornmere
