#pragma once
// A map for the restore to draw on: it records every call in order and keeps the controls' places, so that
// moves computed from sizes can be checked. An image takes the size of the picture it is given.

#include "core/RestoreGame.h"

#include <map>
#include <string>
#include <vector>

namespace thornmere::test {

class RecordingRestoreView : public RestoreView {
  public:
    void SetPicture(std::string_view control, std::string_view picture) override {
        Log("SetPicture " + std::string(control) + " " + std::string(picture));
        pictures[std::string(control)] = std::string(picture);
        if (auto size = pictureSizes.find(std::string(picture)); size != pictureSizes.end()) {
            ControlPlace& place = places[std::string(control)];
            place.Width = size->second.Width;
            place.Height = size->second.Height;
        }
    }
    void SetVisible(std::string_view control, bool shown) override {
        Log("SetVisible " + std::string(control) + (shown ? " true" : " false"));
        visible[std::string(control)] = shown;
    }
    void Move(std::string_view control, double left, double top) override {
        Log("Move " + std::string(control) + " " + Number(left) + " " + Number(top));
        ControlPlace& place = places[std::string(control)];
        place.Left = left;
        place.Top = top;
    }
    [[nodiscard]] ControlPlace Place(std::string_view control) const override {
        const auto place = places.find(std::string(control));
        return place == places.end() ? ControlPlace{} : place->second;
    }
    void SetCaption(std::string_view control, std::string_view caption) override {
        Log("SetCaption " + std::string(control) + " \"" + std::string(caption) + "\"");
        captions[std::string(control)] = std::string(caption);
    }
    void ShowTableText(std::string_view control, TableText text) override {
        Log("ShowTableText " + std::string(control) + " " + std::to_string(text.Kind) + ":" +
            std::to_string(text.Entry));
    }
    void RestoreArmyPositions(uint8_t mode) override { Log("RestoreArmyPositions " + std::to_string(mode)); }
    void ResetScrollBox() override { Log("ResetScrollBox"); }

    static std::string Number(double value) {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text;
    }

    std::vector<std::string> calls;
    std::map<std::string, ControlPlace> places;
    std::map<std::string, ControlPlace> pictureSizes; // width and height of each picture of the host
    std::map<std::string, std::string> pictures;
    std::map<std::string, bool> visible;
    std::map<std::string, std::string> captions;

  private:
    void Log(std::string call) { calls.push_back(std::move(call)); }
};

} // namespace thornmere::test
