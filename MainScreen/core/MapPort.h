#pragma once
// The county map as the logic sees it: one port for everything the turn engine, the scenario, the rival
// lords, the restore and the realm's dialogs ask of the map window. Objects are named by MapObject (a shared
// control and its number, or a stage's own object by its name), pictures by MapPicture and the bars' labels
// by MapLabel; places are in whole pixels of `MapSurface`.
//
// The map window implements it once; the host interfaces that reach the map (ScenarioView, TurnHost) extend
// it, so a map that is both hosts is still one port.

#include "core/MapObject.h"

#include <cstdint>

namespace thornmere {

class MapPort {
  public:
    virtual ~MapPort() = default;

    // Objects. The object's current place and size (an image takes the size of its picture).
    [[nodiscard]] virtual MapRect ObjectRect(MapObject object) = 0;
    virtual void MoveObject(MapObject object, int16_t left, int16_t top) = 0;
    virtual void SetObjectVisible(MapObject object, bool visible) = 0;
    [[nodiscard]] virtual bool IsObjectVisible(MapObject object) = 0;
    virtual void SetObjectPicture(MapObject object, MapPicture picture) = 0;
    // Puts the object at the front of the map's stacking order.
    virtual void BringToFront(MapObject object) = 0;
    // Elements of the control arrays (`FlagImg`, `EFlagImg1`, `EFlagImg2`, `ScullImg`): creating an element
    // that exists leaves it as it is, removing one that does not exist does nothing. A new element is hidden.
    virtual void CreateElement(MapObject element) = 0;
    virtual void RemoveElement(MapObject element) = 0;

    // `MapSurface` moves to the given left and top: the map's scroll position.
    virtual void ScrollMapTo(MapPoint leftTop) = 0;
    // The timer window's one-shot flash round the object (`FlashTarget` := the object, its timer on).
    virtual void FlashObject(MapObject object) = 0;

    // The bars' labels.
    virtual void SetLabelNumber(MapLabel label, int32_t value) = 0;
    virtual void ClearLabel(MapLabel label) = 0;
    virtual void SetLabelColour(MapLabel label, uint32_t colour) = 0;

  protected:
    MapPort() = default;
    MapPort(const MapPort&) = default;
    MapPort& operator=(const MapPort&) = default;
};

// A map that shows nothing: for a host without a map window (the rival lords' turn on the state alone, runs
// where only the state matters). Every object has no place and counts as visible.
class NullMapPort : public virtual MapPort {
  public:
    [[nodiscard]] MapRect ObjectRect(MapObject) override { return {}; }
    void MoveObject(MapObject, int16_t, int16_t) override {}
    void SetObjectVisible(MapObject, bool) override {}
    [[nodiscard]] bool IsObjectVisible(MapObject) override { return true; }
    void SetObjectPicture(MapObject, MapPicture) override {}
    void BringToFront(MapObject) override {}
    void CreateElement(MapObject) override {}
    void RemoveElement(MapObject) override {}
    void ScrollMapTo(MapPoint) override {}
    void FlashObject(MapObject) override {}
    void SetLabelNumber(MapLabel, int32_t) override {}
    void ClearLabel(MapLabel) override {}
    void SetLabelColour(MapLabel, uint32_t) override {}
};

// A port that passes every call on to the map window's port, or does nothing while there is none yet: for the
// hosts that reach the map through another window (the dialogs, attached to the map after they are made; the
// sites' handlers). An object of no map has no place and is not visible.
class MapPortOn : public virtual MapPort {
  public:
    [[nodiscard]] MapRect ObjectRect(MapObject object) override {
        MapPort* map = PortTarget();
        return map != nullptr ? map->ObjectRect(object) : MapRect{};
    }
    void MoveObject(MapObject object, int16_t left, int16_t top) override {
        if (MapPort* map = PortTarget()) map->MoveObject(object, left, top);
    }
    void SetObjectVisible(MapObject object, bool visible) override {
        if (MapPort* map = PortTarget()) map->SetObjectVisible(object, visible);
    }
    [[nodiscard]] bool IsObjectVisible(MapObject object) override {
        MapPort* map = PortTarget();
        return map != nullptr && map->IsObjectVisible(object);
    }
    void SetObjectPicture(MapObject object, MapPicture picture) override {
        if (MapPort* map = PortTarget()) map->SetObjectPicture(object, picture);
    }
    void BringToFront(MapObject object) override {
        if (MapPort* map = PortTarget()) map->BringToFront(object);
    }
    void CreateElement(MapObject element) override {
        if (MapPort* map = PortTarget()) map->CreateElement(element);
    }
    void RemoveElement(MapObject element) override {
        if (MapPort* map = PortTarget()) map->RemoveElement(element);
    }
    void ScrollMapTo(MapPoint leftTop) override {
        if (MapPort* map = PortTarget()) map->ScrollMapTo(leftTop);
    }
    void FlashObject(MapObject object) override {
        if (MapPort* map = PortTarget()) map->FlashObject(object);
    }
    void SetLabelNumber(MapLabel label, int32_t value) override {
        if (MapPort* map = PortTarget()) map->SetLabelNumber(label, value);
    }
    void ClearLabel(MapLabel label) override {
        if (MapPort* map = PortTarget()) map->ClearLabel(label);
    }
    void SetLabelColour(MapLabel label, uint32_t colour) override {
        if (MapPort* map = PortTarget()) map->SetLabelColour(label, colour);
    }

  protected:
    // The map window's port, or none.
    [[nodiscard]] virtual MapPort* PortTarget() = 0;
};

} // namespace thornmere
