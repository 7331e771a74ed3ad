#pragma once
// The program's mouse pointer: the game's own pointers from the game folder ("\pointers\normal01.ico" and,
// while busy, "\pointers\loading01.ico"), or the system's arrow and hourglass when the display settings ask
// for the system pointer or a pointer file is missing. Hiding and showing is a switch: one show undoes any
// number of hides.

#include <QCursor>

#include <optional>

namespace thornmere {

class GameFolder;

class GameCursor {
  public:
    enum class Shape { Normal, Busy };

    // The program's one pointer.
    static GameCursor& Program();

    GameCursor() = default;
    ~GameCursor();
    GameCursor(const GameCursor&) = delete;
    GameCursor& operator=(const GameCursor&) = delete;

    // Loads the game's pointers unless the system pointer is wanted, and shows the normal one.
    void Configure(const GameFolder& folder, bool useSystemCursor);

    void SetShape(Shape shape);
    [[nodiscard]] Shape CurrentShape() const { return shape_; }

    void SetVisible(bool visible);
    [[nodiscard]] bool Visible() const { return visible_; }

    // The pointer as it is shown now; nothing when the system's normal pointer shows.
    [[nodiscard]] std::optional<QCursor> Effective() const;

  private:
    void Apply();

    std::optional<QCursor> normal_;
    std::optional<QCursor> busy_;
    Shape shape_ = Shape::Normal;
    bool visible_ = true;
    // Whether this pointer holds the application's override; it never holds more than one.
    bool overriding_ = false;
};

} // namespace thornmere
