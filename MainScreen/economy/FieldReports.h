#pragma once
// The crop field and pasture reports: what one harvest of the plots yields, as the last end of turn computed
// it. Opening a report recomputes nothing.

#include <cstdint>

namespace thornmere {

struct GameState;

enum class FieldReportKind : uint8_t { Crops, Cattle };

struct FieldReport {
    int16_t TitleText = 0;   // table 3: `FrmTitleLbl`
    int16_t CaptionText = 0; // table 3: `VARN_Label1`
    int32_t Total = 0;       // after "+": the whole harvest of the worked plots
    int16_t Workers = 0;     // `PeopleLbl`
    int32_t PlotYield = 0;   // `FieldLbl`: one plot before pests
    int16_t PeoplePerPlot = 0;
    int16_t Pests = 0;    // birds or wolves
    int16_t NetYield = 0; // after "+": one plot after pests
};

[[nodiscard]] FieldReport ReportFields(const GameState& state, FieldReportKind kind);

} // namespace thornmere
