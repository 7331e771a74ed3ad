#pragma once
// A map port that records every call in order ("SetPicture WarBuilding KeepRes", "Move SelectorImg(0) 100
// 130") and keeps the objects' places, pictures, visibility and the labels' captions, all by the map's
// control names. An image takes the size its picture has in `pictureSizes`. The fakes of the interfaces that
// extend the port (the restore's, the economy's, the sites') record through it.

#include "core/MapPort.h"

#include <map>
#include <string>
#include <vector>

namespace thornmere::test {

class RecordingMapPort : public virtual MapPort {
  public:
    [[nodiscard]] MapRect ObjectRect(MapObject object) override {
        const auto place = places.find(MapObjectName(object));
        return place == places.end() ? MapRect{} : place->second;
    }
    void MoveObject(MapObject object, int16_t left, int16_t top) override {
        const std::string name = MapObjectName(object);
        Log("Move " + name + " " + std::to_string(left) + " " + std::to_string(top));
        MapRect& place = places[name];
        place.left = left;
        place.top = top;
    }
    void SetObjectVisible(MapObject object, bool shown) override {
        const std::string name = MapObjectName(object);
        Log("SetVisible " + name + (shown ? " true" : " false"));
        visible[name] = shown;
    }
    [[nodiscard]] bool IsObjectVisible(MapObject object) override {
        const auto shown = visible.find(MapObjectName(object));
        return shown != visible.end() && shown->second;
    }
    void SetObjectPicture(MapObject object, MapPicture picture) override {
        const std::string name = MapObjectName(object);
        const std::string pictureName(MapPictureName(picture));
        Log("SetPicture " + name + " " + pictureName);
        pictures[name] = pictureName;
        if (auto size = pictureSizes.find(pictureName); size != pictureSizes.end()) {
            MapRect& place = places[name];
            place.width = size->second.width;
            place.height = size->second.height;
        }
    }
    void BringToFront(MapObject object) override { Log("BringToFront " + MapObjectName(object)); }
    void CreateElement(MapObject element) override { Log("CreateElement " + MapObjectName(element)); }
    void RemoveElement(MapObject element) override { Log("RemoveElement " + MapObjectName(element)); }
    void ScrollMapTo(MapPoint leftTop) override {
        Log("ScrollMapTo " + std::to_string(leftTop.x) + " " + std::to_string(leftTop.y));
    }
    void FlashObject(MapObject object) override { Log("Flash " + MapObjectName(object)); }
    void SetLabelNumber(MapLabel label, int32_t value) override {
        const std::string name(MapLabelName(label));
        Log("SetLabelNumber " + name + " " + std::to_string(value));
        captions[name] = std::to_string(value);
    }
    void ClearLabel(MapLabel label) override {
        const std::string name(MapLabelName(label));
        Log("ClearLabel " + name);
        captions[name].clear();
    }
    void SetLabelColour(MapLabel label, uint32_t colour) override {
        Log("SetLabelColour " + std::string(MapLabelName(label)) + " " + std::to_string(colour));
    }

    std::vector<std::string> calls;
    std::map<std::string, MapRect> places;       // by control name
    std::map<std::string, MapRect> pictureSizes; // width and height of each picture of the host, by its name
    std::map<std::string, std::string> pictures;
    std::map<std::string, bool> visible;
    std::map<std::string, std::string> captions; // by label name

  protected:
    void Log(std::string call) { calls.push_back(std::move(call)); }
};

} // namespace thornmere::test
