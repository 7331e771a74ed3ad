/*
 * Turns mouse events on the map's camp images and waypoint markers into calls on the walk logic,
 * and carries out what that logic asks for on the map, its dialogs, timers and sounds. The
 * constructor connects the timer's tick and watches the children of the map surface; eventFilter
 * then tells camps and markers apart by object name alone. The overrides further down are thin
 * forwarders that the walk calls back into. The rules and progress of a walk stay in walk_ and
 * GameState.
 */
#include "map/ArmyMoves.h"

#include "ControlEvents.h"
#include "PictureControls.h"
#include "VarnControls.h"
#include "core/GameState.h"
#include "map/AnimFrm.h"
#include "map/Camp1Frm.h"
#include "map/MapDialogs.h"
#include "map/MapViews.h"
#include "map/TimerFrm.h"

#include <QChildEvent>
#include <QMouseEvent>

#include <charconv>
#include <string>

namespace thornmere {

namespace {

// PlayWalkSound must play on the same channel that HaltWalkSound stops, or the walking sound would
// outlast the walk.
constexpr int kEnvChanel04 = 4;

// The number in a name "<prefix><number><suffix>"; 0 when the name is not of that form.
int NumberIn(std::string_view name, std::string_view prefix, std::string_view suffix) {
    if (!name.starts_with(prefix) || !name.ends_with(suffix) || name.size() <= prefix.size() + suffix.size())
        return 0;
    const std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole middle must be a number: in ArmyCamp2xImg parsing stops at the x, so the result is
    // 0. The limit of 255 lets callers cast to uint8_t without wrapping.
    if (error != std::errc() || end != digits.data() + digits.size() || number < 1 || number > 255) return 0;
    return number;
}

} // namespace

// walk_ takes *this as its view while this object is still being built; that works because
// ArmyWalk's constructor only stores the reference.
ArmyMoves::ArmyMoves(Camp1Frm& map, GameState& state, Scenario& scenario, TutorialHooks& tutorial,
                     MapDialogs& dialogs, TimerFrm& timers)
    : QObject(&map), map_(map), state_(state), dialogs_(dialogs), timers_(timers),
      walk_(state, scenario, tutorial, *this) {
    connect(&timers_.ArmyTimer, &GameTimer::Tick, this, [this] { walk_.ArmyTimer_Timer(); });
    surface_ = map_.Controls().Find("MapSurface");
    if (QWidget* surface = surface_.data()) {
        surface->installEventFilter(this);
        for (QObject* child : surface->children())
            if (child->isWidgetType()) ControlEvents::Watch(*static_cast<QWidget*>(child), *this);
    }
}

// The press must come first because it sets SelectedArmy, and the marker click walks whichever
// camp is selected. The press selects neither the garrison camp nor one without moves, so the
// caller has to release the camp from the castle beforehand.
void ArmyMoves::WalkArmyCamp(uint8_t camp, uint8_t waypoint) {
    walk_.ArmyCampImg_MouseDown(camp, 2);
    walk_.WalkTo_Click(waypoint);
}

bool ArmyMoves::eventFilter(QObject* watched, QEvent* event) {
    if (watched == surface_.data()) {
        // Map images are made on first use: each new one is watched from then on.
        if (event->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType()) ControlEvents::Watch(*static_cast<QWidget*>(child), *this);
        }
        return false;
    }
    const auto type = event->type();
    if (type != QEvent::Enter && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseMove)
        return false;
    const std::string name = watched->objectName().toStdString();
    const int camp = NumberIn(name, "ArmyCamp", "Img");
    const int marker = NumberIn(name, "WalkTo", "");
    // The two prefixes exclude each other, so at most one number is nonzero. A camp number above 3
    // is passed through untouched.
    if ((camp < 1 || camp > 3) && marker == 0) return false;
    if (type == QEvent::Enter && camp != 0) {
        // The army panel follows the pointer over the camp.
        static_cast<QWidget*>(watched)->setMouseTracking(true);
        if (map_.MapEnabled()) walk_.ArmyCampImg_MouseMove(static_cast<uint8_t>(camp));
        return false;
    }
    // While a walk has the map disabled, the event is swallowed here, so a second marker clicked
    // on the way neither changes the route nor starts events.
    if (!map_.MapEnabled()) return true;
    const auto& mouse = static_cast<const QMouseEvent&>(*event);
    if (camp != 0) {
        if (type == QEvent::MouseButtonPress)
            walk_.ArmyCampImg_MouseDown(static_cast<uint8_t>(camp),
                                        static_cast<int16_t>(VbButton(mouse.button())));
        else if (type == QEvent::MouseMove)
            walk_.ArmyCampImg_MouseMove(static_cast<uint8_t>(camp));
        return true;
    }
    // A marker's click: a left press and its release on the marker.
    if (type == QEvent::MouseButtonPress && mouse.button() == Qt::LeftButton) pressedMarker_ = watched;
    if (type == QEvent::MouseButtonRelease && mouse.button() == Qt::LeftButton) {
        // Qt sends the release to the widget that took the press even when the pointer has left
        // it, so the position is checked too: dragging off a marker cancels the click.
        const bool click = pressedMarker_ == watched &&
                           static_cast<QWidget*>(watched)->rect().contains(mouse.position().toPoint());
        // Forgotten on any left release, click or not, so an old press cannot pair with a later
        // release.
        pressedMarker_ = nullptr;
        if (click) walk_.WalkTo_Click(static_cast<uint8_t>(marker));
    }
    return true;
}

// ---- ArmyWalkView

ScenarioView& ArmyMoves::MapView() {
    return map_.Views();
}

void ArmyMoves::ShowHint(TableText text) {
    map_.Views().ShowHelperText(text);
}

void ArmyMoves::ShowEvent(uint8_t code, TableText text, EventButton hidden) {
    dialogs_.ShowEvent(code, text, hidden);
}

void ArmyMoves::ShowStocks() {
    MapViews& views = map_.Views();
    views.SetLabelNumber(MapLabel::GoldLbl, state_.Gold);
    views.SetLabelNumber(MapLabel::WoodLbl, state_.Wood);
    views.SetLabelNumber(MapLabel::StoneLbl, state_.Stone);
    views.SetLabelNumber(MapLabel::OreLbl, state_.Ore);
}

void ArmyMoves::SetMapEnabled(bool enabled) {
    map_.SetMapEnabled(enabled);
}

void ArmyMoves::SetArmyTimer(bool enabled) {
    timers_.ArmyTimer.SetEnabled(enabled);
}

bool ArmyMoves::ArmyTimerEnabled() const {
    return timers_.ArmyTimer.Enabled();
}

void ArmyMoves::PlayWalkSound(std::string_view file) {
    map_.Views().PlayChannelSound(kEnvChanel04, file);
}

void ArmyMoves::HaltWalkSound() {
    timers_.Channels.EnvChanel04.Stop();
}

void ArmyMoves::StartWalkAnimation(uint8_t walkDirection) {
    map_.Anim().StartWalk(walkDirection);
}

void ArmyMoves::StopWalkAnimations() {
    map_.Anim().TurnTimersOff();
}

void ArmyMoves::ShowSoldier(uint8_t camp, uint8_t walkDirection) {
    map_.Views().ShowPicture(Map(MapControl::ArmyCampImg, camp),
                             "SoldierRes" + std::to_string(walkDirection));
}

void ArmyMoves::ShowCampStatus(uint8_t camp, bool movesLeft) {
    map_.Views().SetObjectPicture(Map(MapControl::CampStatusImg, camp),
                                  movesLeft ? MapPicture::CampStatusRes1 : MapPicture::CampStatusRes2);
}

void ArmyMoves::ClearHint() {
    map_.ClearHint();
}

void ArmyMoves::ShowArmyPanel(int16_t soldiers, std::string_view moves, int32_t morale) {
    // The army panel's labels are the bottom bar's own, not the logic's.
    const auto show = [this](std::string_view label, const QString& caption) {
        if (auto* l = map_.Controls().Get<VarnLabel>(label)) l->SetCaption(caption);
    };
    show("ArmyNumLbl", QString::number(soldiers));
    // A string_view need not end in a null character, so its length is passed along.
    show("WalkLbl", QString::fromUtf8(moves.data(), static_cast<qsizetype>(moves.size())));
    show("MoralLbl", QString::number(morale));
}

void ArmyMoves::ShowArmyCampDialog() {
    dialogs_.ShowDialog(DialogType::ArmyCampFrm);
}

void ArmyMoves::ShowArmySplitDialog() {
    dialogs_.ShowDialog(DialogType::ArmySplitFrm);
}

} // namespace thornmere
