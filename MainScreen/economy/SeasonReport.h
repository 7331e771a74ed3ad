#pragma once
// What the season report shows and plays for each season: its clip, its picture, the change of happiness and
// health that the next end of turn brings, its two texts of table 4 and its ambient sounds.

#include <cstdint>
#include <span>
#include <string_view>

namespace thornmere {

struct SeasonSound {
    int Channel = 0; // environment channel 1..4
    std::string_view File;
};

struct SeasonReportRow {
    std::string_view Clip;               // under the game folder
    int PictureRow = 0;                  // y of the season's picture in the picture host's `Picture5`
    std::string_view HappinessLbl;       // the next end of turn's change, written as shown
    int16_t WeatherLbl = 0;              // the season's first text (table 4)
    int16_t WeatherLbl2 = 0;             // its second text (table 4)
    std::span<const SeasonSound> Sounds; // played in this order
};

// The season's picture: 344 x 227 pixels from x 85 of `Picture5`.
inline constexpr int kSeasonPictureX = 85;
inline constexpr int kSeasonPictureWidth = 344;
inline constexpr int kSeasonPictureHeight = 227;

// The row of `Season` 1..4 (autumn, winter, spring, summer); nothing for another value.
const SeasonReportRow* SeasonReportFor(uint8_t season);

} // namespace thornmere
