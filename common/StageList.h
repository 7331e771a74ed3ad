#pragma once
// The programs of the game's stages: each stage's number, program file and save extension. The launcher, the
// stage end, the intro and outro stand-ins and the demo maker read this list; the stage programs' own code
// (their scenarios) stays in the stage library, so a program that starts stages needs none of it.
//
// A stage's saves carry ".s" and its number filled to four characters with "_" (".s13", ".s1_"). The tutorial
// is the stage whose entry says so; the campaign's last stage is the highest number that is not the tutorial.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace thornmere {

struct StageListing {
    uint8_t Number = 0;
    std::string_view ProgramFile;   // in the game folder, "stage13pack.vx"
    std::string_view SaveExtension; // four characters, ".s13"
    bool Tutorial = false;
    bool OutroFollows =
        false; // winning it ends a part of the campaign: the outro comes before the next stage
};

inline constexpr std::array<StageListing, 18> kStageList = {{
    {1, "stage1pack.vx", ".s1_", false, false},
    {2, "stage2pack.vx", ".s2_", false, false},
    {3, "stage3pack.vx", ".s3_", false, false},
    {4, "stage4pack.vx", ".s4_", false, false},
    {5, "stage5pack.vx", ".s5_", false, false},
    {6, "stage6pack.vx", ".s6_", false, false},
    {7, "stage7pack.vx", ".s7_", false, true},
    {8, "stage8pack.vx", ".s8_", false, false},
    {9, "stage9pack.vx", ".s9_", false, false},
    {10, "stage10pack.vx", ".s10", false, false},
    {11, "stage11pack.vx", ".s11", false, false},
    {12, "stage12pack.vx", ".s12", false, false},
    {13, "stage13pack.vx", ".s13", false, true},
    {14, "stage14pack.vx", ".s14", false, false},
    {15, "stage15pack.vx", ".s15", false, false},
    {16, "stage16pack.vx", ".s16", false, false},
    {17, "stage17pack.vx", ".s17", false, true},
    {18, "trainingpack.vx", ".s18", true, false},
}};

// The entry of a stage number; nothing for a number that names no stage.
constexpr const StageListing* FindStageListing(int number) {
    for (const StageListing& stage : kStageList) {
        if (stage.Number == number) return &stage;
    }
    return nullptr;
}

// The tutorial's stage number.
constexpr uint8_t TutorialStage() {
    for (const StageListing& stage : kStageList) {
        if (stage.Tutorial) return stage.Number;
    }
    return 0;
}

constexpr bool IsTutorialStage(int number) {
    const StageListing* stage = FindStageListing(number);
    return stage != nullptr && stage->Tutorial;
}

// The campaign's stages run from 1 to this one, the tutorial not among them.
constexpr uint8_t LastCampaignStage() {
    uint8_t last = 0;
    for (const StageListing& stage : kStageList) {
        if (!stage.Tutorial && stage.Number > last) last = stage.Number;
    }
    return last;
}

// The campaign stage played after winning `stage`: the next number, the last stage after itself.
constexpr uint8_t CampaignStageAfter(const StageListing& stage) {
    const uint8_t last = LastCampaignStage();
    return stage.Number < last ? static_cast<uint8_t>(stage.Number + 1) : last;
}

constexpr bool IsCampaignStage(int number) {
    const StageListing* stage = FindStageListing(number);
    return stage != nullptr && !stage->Tutorial;
}

} // namespace thornmere
