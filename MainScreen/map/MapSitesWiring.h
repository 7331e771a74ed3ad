#pragma once
// The map window's handlers of its sites, plots, other armies, info panel and army-choice panel: the mouse on
// every map image these know (found by name, whenever the image is made) goes to the sites' logic, which
// reaches the map back through MapSitesView. The public operations here are those other windows call on the
// map (`WoodCutterImg1_Click`, `Village2Pic_Click` ...).

#include "VbTypes.h"
#include "map/ArmyChoice.h"
#include "map/MapSitesView.h"
#include "turn/ClsFields.h"
#include "turn/WorkSlots.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <array>
#include <string>

class QWidget;

namespace thornmere {

struct GameState;
class Scenario;
class TutorialHooks;
class MapDialogs;
class Camp1Frm;
class ImageControl;
class TimerFrm;
struct CastleSite;

class MapSiteHandlers final : public QObject, public MapSitesView, public MapPortOn {
    Q_OBJECT
  public:
    MapSiteHandlers(Camp1Frm& map, GameState& state, Scenario& scenario, TutorialHooks& tutorial,
                    MapDialogs& dialogs, TimerFrm& timers);

    // Public operations of the map.
    void WoodCutterImg1_Click();
    void StoneCutterImg1_Click();
    void OreCutterImg1_Click();
    // The realm overview's shortcut to a site: the site's handler, only while the site's image lies on the
    // map surface (a map without the site keeps its image in the holder, and the shortcut does nothing).
    void SiteShortcut(WorkSite site);
    // Plunders the village `SelectedVillage` names (the end of turn and the rival lords set it first).
    void Village2Pic_Click();
    void ShowFieldLegend(Bool16 show);
    void ShowSmallFieldsBtns(Bool16 show);

    // MapSitesView
    void PlayChannelSound(int channel, std::string_view file) override;
    void ShowHelperText(TableText text) override;
    void ClearHelperText() override;
    void SetInfoLine(InfoLine line, TableText text) override;
    void SetFieldLegendVisible(bool visible) override;
    void MoveSmallButton(SmallButton button, int16_t left, int16_t top) override;
    void SetSmallButtonVisible(SmallButton button, bool visible) override;
    void ShowDialog(DialogType dialog) override;
    void ShowCastleBuildInfo() override;
    void HideMarkers() override;
    void StartBattle(const BattleLaunch& launch) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    [[nodiscard]] MapPort* PortTarget() override;

  private:
    void Watch(QWidget& image);
    [[nodiscard]] bool Knows(const std::string& name) const;
    void MouseDown(const std::string& name, int button);
    void MouseUp(const std::string& name, int button);
    void MouseMove(const std::string& name, QPoint at);
    void CastleSite_MouseMove(const CastleSite& castle, QPoint at);
    void Click(const std::string& name);
    void Pointer(const char* element, const std::string& site, QPoint at, int dx, int dy);
    // Hides the flag (and the crown) that follow the pointer over the castle site.
    void HidePointers(const CastleSite& castle);
    void MapSurface_Click();
    void ArmyLst_Click();
    void Okanibtn2_Click();
    ImageControl& SmallButtonImage(SmallButton button);

    Camp1Frm& map_;
    GameState& state_;
    Scenario& scenario_;
    TutorialHooks& tutorial_;
    MapDialogs& dialogs_;
    TimerFrm& timers_;
    ClsFields fields_;
    const ArmyChoiceRules& armyChoice_; // the stage's
    QPointer<QWidget> pressed_;         // the image a left press went down on, for its click
    QWidget* surface_ = nullptr;
};

} // namespace thornmere
