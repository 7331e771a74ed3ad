#pragma once
// Everything the end of turn does to the windows, in one interface: the map implements it, a test records it
// and answers its dialogs from a script. The end of turn itself never touches a window; a modal dialog here
// returns once the player has closed it, and what the player chose there is already in the game state.
//
// The stage's own parts of the end of turn, the rival lords' turn and the scout's mission, come through two
// further small interfaces that each stage's scenario implements.

#include "core/MapPort.h"
#include "core/MessageLog.h"
#include "core/SoundServices.h"
#include "turn/ClsFields.h"
#include "turn/WorkSlots.h"

#include <cstdint>
#include <string_view>

namespace thornmere {

struct GameState;
class ScenarioView;

// The button of the event dialog that the caller hides.
enum class EventButton : uint8_t { None, OkAniBtn, Noanibtn };

// The two demands the church dialog puts before the player.
enum class ChurchDemand : uint8_t {
    Tax,   // pay `ChurchTax`: the dialog shows it, offers its tax buttons and text 95
    Stake, // allow a burning at the stake: "- 22" happiness, its stake buttons and text 96
};

class TurnHost : public MessageLogView,
                 public FieldPlotsView,
                 public virtual MapPort,
                 public virtual ClickSoundService {
  public:
    // The map's images, labels, scroll and flash are the port's.
    // `WarBuilding` shows the level's picture, visible, centred on the given map point.
    virtual void PlaceCastlePicture(MapPicture level, int16_t centreX, int16_t centreY) = 0;
    // The plague's skull marker on village 1..3's image; RemoveSkulls takes all of them away. Marking a
    // village already marked, or removing markers that are not there, is harmless.
    virtual void PlaceSkull(uint8_t village) = 0;
    virtual void RemoveSkulls() = 0;

    // Sounds besides PlayChannelSound and the button click (the sound services').
    // The ambience channel `FaunaChanel01` takes the file under the game folder (e.g. "\sounds\fauna01.wav")
    // and plays it.
    virtual void PlayFaunaSound(std::string_view file) = 0;

    // Modal dialogs.
    // The event dialog `MsgFrm` with a text of table 1, acting on `PendingEvent` (use OpenEventDialog).
    virtual void ShowEventDialog(TableText text, EventButton hidden) = 0;
    // The church dialog `ReligionFrm`, prepared for the demand.
    virtual void ShowChurchDemand(ChurchDemand demand) = 0;
    virtual void ShowTournamentOffer() = 0;
    // The clip window `MovieFrm`, which plays the clips that `PendingMovie` asks for.
    virtual void ShowMovieWindow() = 0;

    // Controls and handlers of other windows.
    // The people dialog's `FromTourLbl`.
    virtual void SetFromTourLbl(std::string_view caption) = 0;
    // The blacksmith dialog after its order was dropped: `ResetScrollBox`, `OkAniBtn` shown, text 136 of
    // table 4 in `Label4`, `Label6` empty.
    virtual void ResetBlacksmithOrder() = 0;
    // The site dialog shows the site's state again (`Form_Activate`), shown or not.
    virtual void RefreshWorkSite(WorkSite site) = 0;
    // The map's plunder of `SelectedVillage` (`Village2Pic_Click`).
    virtual void PlunderSelectedVillage() = 0;
    // The mouse pointer is shown again after the turn.
    virtual void ShowMousePointer() = 0;

    // ---- The rival lords' turn
    // What the rival lords need beyond the rest of the turn. The defaults suit a host whose map has no rival
    // lords (a test of the player's own turn): the rival lords then play on the game state alone.
    // The map as the stage scenario reaches it (its objects, the army choice panel, the battle hand-over).
    // The map window is both hosts and returns itself.
    [[nodiscard]] virtual ScenarioView* RivalLordsMap() { return nullptr; }
    // The war warning's countdown label `WarLbl` shows the number.
    virtual void ShowWarCountdown(uint8_t /*turns*/) {}
    // Village 1..3's image shows the plundered village (`VillageRes2` of the picture host) and, as after the
    // map's own plunder, the farm plots' small buttons are hidden.
    virtual void ShowVillagePlundered(uint8_t /*village*/) {}

  protected:
    TurnHost() = default;
    TurnHost(const TurnHost&) = default;
    TurnHost& operator=(const TurnHost&) = default;
};

// The one way to open the event dialog: its code is stored right before the dialog is shown, so no other
// dialog ever finds a code that was not meant for it.
void OpenEventDialog(GameState& state, TurnHost& host, uint8_t code, int16_t text, EventButton hidden);

// The rival lords play once per end of turn, after the seasons and before the clamping.
class RivalLordsTurn {
  public:
    virtual ~RivalLordsTurn() = default;
    virtual void RunRivalLordsTurn(GameState& state, TurnHost& host) = 0;

  protected:
    RivalLordsTurn() = default;
    RivalLordsTurn(const RivalLordsTurn&) = default;
    RivalLordsTurn& operator=(const RivalLordsTurn&) = default;
};

// The scout's mission: counted down and decided by each stage's own rule, in the realm update.
class ScoutMission {
  public:
    virtual ~ScoutMission() = default;
    virtual void ResolveScoutMission(GameState& state, TurnHost& host) = 0;

  protected:
    ScoutMission() = default;
    ScoutMission(const ScoutMission&) = default;
    ScoutMission& operator=(const ScoutMission&) = default;
};

} // namespace thornmere
