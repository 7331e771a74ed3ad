#pragma once
// The in-game menu's family of dialogs over the map: the menu itself (made once, only hidden), the quit
// confirmation, the event clips, the map preview, the information boxes and the cheat box. The menu's
// options act on the map, its timer window and its channels through this host.

#include "dialogs/DialogType.h"
#include "dialogs/MenuFrm.h"

#include <QPointer>

#include <memory>
#include <string>
#include <string_view>

namespace thornmere {

class CheatFrm;
class MapDialogWindows;

class MapMenuDialogs final : public MenuFrmHost {
  public:
    explicit MapMenuDialogs(MapDialogWindows& dialogs);
    ~MapMenuDialogs() override;
    MapMenuDialogs(const MapMenuDialogs&) = delete;
    MapMenuDialogs& operator=(const MapMenuDialogs&) = delete;

    // Opens a dialog of the family: the menu, the quit confirmation, the clips, the map preview, the
    // information boxes or the cheat box.
    void Show(DialogType dialog);
    // The save and load dialogs' OK takes the player back to the map.
    void HideMenu();
    // The quit confirmation, modal.
    void ShowMainScreenExit();
    // The open cheat box's text (empty while none is open) and its closing.
    [[nodiscard]] std::string CheatBoxText() const;
    void CloseCheatBox();

    // MenuOptionsHost
    RestoreView& MapView() override;
    void SetMapAnimations(bool on) override;
    void SwitchMusic(bool on) override;
    void SetMusicVolume(int16_t volume) override;
    void SetSoundVolume(int16_t volume) override;
    void SetTooltips(bool on) override;
    // MenuFrmHost
    DialogHost& Dialogs() override;
    SaveLoadHost& SaveLoad() override;
    GameTimer* MenuFadeTimer() override;

  private:
    MapDialogWindows& dialogs_;
    std::unique_ptr<MenuFrm> menu_;
    QPointer<CheatFrm> cheatBox_;
};

} // namespace thornmere
