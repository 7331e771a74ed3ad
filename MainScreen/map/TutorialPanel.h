#pragma once
// The tutorial's panel on the map window, made by the window for the tutorial program only: the black panel
// `Picture2` at the window's left edge with its parchment, the step's text `tutLbl`, the picture `Image2`
// (and the ornament `Image5` it falls back to), `BackBtn`, `NextBtn` and the frame `Shape2` around it, the
// pin `AniPushButton1`, the finish label `VARN_Label2`; the arrow `TutArrow`, shaped from its picture's
// non-magenta pixels and transparent to the mouse; the top bar's two anchors `Image3` and `Image4`; and the
// two timers of the hidden tutorial window (the bob, 100 ms, and the blink, 150 ms).

#include "core/TutorialPanelView.h"

#include <QObject>
#include <QPointer>

namespace thornmere {

struct GameState;
class Camp1Frm;
class ResourceFrm;
class PictureBox;
class ImageControl;
class ShapeControl;
class VarnLabel;
class AniPushButton;
class GameTimer;

class TutorialPanel final : public QObject, public TutorialPanelView {
    Q_OBJECT
  public:
    TutorialPanel(Camp1Frm& map, GameState& state, const ResourceFrm* resources);
    ~TutorialPanel() override;

    void Connect(TutorialPanelEvents& events) override;
    void LayOutPanel() override;
    void ShowStepText(int16_t entry) override;
    void ClearHint() override;
    void SetFinishCaption(int16_t captionEntry) override;
    void SetTextFont(std::string_view family, int points) override;
    void SetPanelWidth(int pixels) override;
    void SetTextVisible(bool visible) override;
    void SetNextVisible(bool visible) override;
    void SetFrameVisible(bool visible) override;
    void SetFrameColor(uint8_t red, uint8_t green, uint8_t blue) override;
    void ShowFinishLabel() override;
    void ShowPicture(std::string_view control) override;
    [[nodiscard]] ArrowTarget TargetOf(std::string_view container, std::string_view target) const override;
    void PutArrowInto(std::string_view container) override;
    void SetArrowPicture(uint8_t direction) override;
    [[nodiscard]] ArrowPlace Arrow() const override;
    void MoveArrow(int left, int top) override;
    void ShowArrow() override;
    void HideArrow() override;
    void EnableTimer1() override;
    void EnableTimer2() override;
    StageEndHost* StageEnd() override;

    // The timers, for a test that drives the ticks by hand.
    [[nodiscard]] GameTimer& Timer1() const { return *timer1_; }
    [[nodiscard]] GameTimer& Timer2() const { return *timer2_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    [[nodiscard]] QWidget* Container(std::string_view name) const;
    [[nodiscard]] QImage PictureOf(std::string_view control) const;

    Camp1Frm& map_;
    GameState& state_;
    const ResourceFrm* resources_;
    TutorialPanelEvents* events_ = nullptr;
    PictureBox* panel_;
    VarnLabel* text_;
    ImageControl* picture_;
    ImageControl* ornament_;
    AniPushButton* back_;
    AniPushButton* next_;
    ShapeControl* frame_;
    AniPushButton* pin_;
    VarnLabel* finish_;
    QPointer<PictureBox> arrow_; // moves between containers
    GameTimer* timer1_;
    GameTimer* timer2_;
};

} // namespace thornmere
