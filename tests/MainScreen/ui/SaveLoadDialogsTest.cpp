/*
 * Drives the save and load dialogs with simulated keys and mouse clicks, then checks the files on
 * disk, the game state and what a fake host recorded. Each test works in its own temporary folder,
 * which the fixture sets as the game's folder before a dialog is built. The dialogs share the
 * fixture's state and host, so a test can change the state between two actions and the open dialog
 * sees it. The host's records pile up until a test clears them, so an expected list or count
 * covers everything since the last clearing.
 */
#include "core/LoadGameFrm.h"
#include "core/SaveGameFrm.h"

#include "AniPushButton.h"
#include "PictureClip.h"
#include "VarnControls.h"
#include "core/GameState.h"
#include "core/SaveRecord.h"
#include "platform/system/QtTestApp.h"
#include "support/FakeSaveLoadHost.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace thornmere {
namespace {

namespace fs = std::filesystem;

class SaveLoadDialogsTest : public ::testing::Test {
  protected:
    // The test name and process id keep tests that run at the same time out of each other's
    // folders, and the first removal clears what an earlier run may have left. The "Save Game"
    // folder is deliberately not made here: the save test expects the dialog to make it, and the
    // refused names must leave it absent.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path() /
                (std::string("thornmere-dialogs-") + info->name() + "-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        state_.AppPath = GameFolder(root_);
        state_.StageNumber = 13;
        state_.SaveExtension = ".s13";
        state_.Difficulty = 2;
        state_.Gold = 1234;
        state_.Rival1.RivalAlive = Bool16::True();
    }
    void TearDown() override { fs::remove_all(root_); }

    // The extension has to match the SaveExtension set in SetUp, or the tests would look for files
    // the dialogs neither list nor write.
    [[nodiscard]] fs::path File(const std::string& name) const {
        return root_ / "Save Game" / (name + ".s13");
    }
    // The bytes a save of this state must hold, as a vector so that they compare directly with a
    // file read back and can be resized to make a bad record.
    static std::vector<uint8_t> RecordOf(const SavedState& state) {
        const SaveRecord record = CopyStateToSaveRecord(state);
        return {record.begin(), record.end()};
    }
    static void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
        fs::create_directories(path.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a dialog can read it.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A saved game of this stage with its own gold.
    void WriteSave(const std::string& name, int32_t gold, uint8_t stage = 13) const {
        // Changes a copy, so state_ keeps its gold of 1234 and a later load can be told from no
        // load. The file name ends in .s13 whatever the stage, which is how a stage 12 record
        // comes to be listed and then refused.
        SavedState saved = state_;
        saved.StageNumber = stage;
        saved.Gold = gold;
        WriteBytes(File(name), RecordOf(saved));
    }

    // Handling the pending events lets the window settle before a test clicks at positions inside
    // it.
    static void Show(GameWindow& window) {
        window.show();
        QCoreApplication::processEvents();
    }
    // Replaces the text by real key presses, so the box's own limits apply, such as its twenty
    // characters. An empty text just leaves the box cleared.
    static void Type(QWidget& window, const char* box, const QString& text) {
        auto* edit = window.findChild<VarnTextBox*>(box);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    static void Enter(QWidget& window, const char* box) {
        QTest::keyClick(window.findChild<VarnTextBox*>(box), Qt::Key_Return);
    }
    static void Click(QWidget& window, const char* button) {
        QTest::mouseClick(window.findChild<AniPushButton*>(button), Qt::LeftButton);
    }
    static QStringList Listed(QWidget& window) {
        QStringList rows;
        auto* list = window.findChild<QListWidget*>("FileLst");
        for (int row = 0; row < list->count(); ++row) rows << list->item(row)->text();
        return rows;
    }
    // Rows are not widgets, so the click goes to the list's viewport at the centre of the row's
    // rectangle. The assertion leaves only this helper when the row is missing or doubled; the
    // calling test goes on with its next line.
    static void Choose(QWidget& window, const QString& file) {
        auto* list = window.findChild<QListWidget*>("FileLst");
        const auto found = list->findItems(file, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << file.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
    }
    static QString Text(QWidget& window, const char* box) {
        return window.findChild<VarnTextBox*>(box)->Text();
    }

    fs::path root_;
    GameState state_;
    // Records what the dialogs ask for. In these tests 126 follows a save and 127 a failed one,
    // 128 a rename and 129 a refused one, 130 a load and 131 a refused one, and 132 a reserved or
    // unusable name.
    test::FakeSaveLoadHost host_;
};

TEST_F(SaveLoadDialogsTest, SavingWritesTheRecordUnderTheNameAndClosesTheMenu) {
    SaveGameFrm dialog(state_, host_);
    Show(dialog);
    Type(dialog, "FileNameTxt", "My game");
    Click(dialog, "OkAniBtn");
    EXPECT_EQ(ReadWholeFile(File("My game")), RecordOf(state_)) << "the \"Save Game\" folder is made";
    EXPECT_EQ(host_.Messages, std::vector<int16_t>{126});
    EXPECT_EQ(host_.MenuHidden, 1);
    EXPECT_FALSE(dialog.isVisible());

    // Saving under a listed name overwrites it without a question; Enter in the name box saves too.
    state_.Gold = 99;
    Show(dialog);
    EXPECT_EQ(Listed(dialog), QStringList{"My game.s13"});
    Choose(dialog, "My game.s13");
    // Choosing a row puts the name in the box without its extension; the save adds the extension
    // back, so the same file is written.
    EXPECT_EQ(Text(dialog, "FileNameTxt"), "My game");
    Enter(dialog, "FileNameTxt");
    EXPECT_EQ(ReadWholeFile(File("My game")), RecordOf(state_));
    EXPECT_EQ(host_.Messages, (std::vector<int16_t>{126, 126}));
    EXPECT_TRUE(Text(dialog, "FileNameTxt").isEmpty());
}

// A press plays its click through the dialogs' services, while the program has sound: a button the button
// click, the list and the name boxes the check click, a key in a name box the player types in the check
// click; the load dialog's name box takes no typing and plays nothing for a key.
// The decoration is the program's own picture: it shows whatever the game folder holds (here, no picture).
TEST_F(SaveLoadDialogsTest, BothBoxesShowTheirDecoration) {
    SaveGameFrm save(state_, host_);
    LoadGameFrm load(state_, host_);
    for (GameWindow* dialog : {static_cast<GameWindow*>(&save), static_cast<GameWindow*>(&load)}) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        Show(*dialog);
        auto* sprite = dialog->findChild<SpriteControl*>("SpriteControl1");
        ASSERT_NE(sprite, nullptr);
        const QImage shown = sprite->grab().toImage();
        ASSERT_FALSE(shown.isNull());
        const QColor middle = shown.pixelColor(shown.width() / 2, shown.height() / 2);
        // The three channels add up to at most 765, so a sum over 150 means an average above 50 a
        // channel, which a black or nearly black middle cannot reach.
        EXPECT_GT(middle.red() + middle.green() + middle.blue(), 150)
            << "the middle of the decoration is dark";
    }
}

TEST_F(SaveLoadDialogsTest, PressesPlayTheirClicksOnlyWithSound) {
    SaveGameFrm save(state_, host_);
    LoadGameFrm load(state_, host_);
    struct Case {
        GameWindow* dialog;
        const char* control;
        bool key;
        const char* click; // nothing: no click
    };
    const Case cases[] = {
        {&save, "OkAniBtn", false, "click"},          {&save, "Noanibtn", false, "click"},
        {&save, "FileLst", false, "check click"},     {&save, "FileNameTxt", false, "check click"},
        {&save, "RenameTxt", false, "check click"},   {&save, "RenameTxt", true, "check click"},
        {&load, "OkAniBtn", false, "click"},          {&load, "DelAnibtn", false, "click"},
        {&load, "Noanibtn", false, "click"},          {&load, "FileLst", false, "check click"},
        {&load, "FileNameTxt", false, "check click"}, {&load, "FileNameTxt", true, nullptr},
    };
    // Both rounds use the same two dialogs, so the sound setting has to be read at the press and
    // not kept from construction.
    for (const bool sound : {true, false}) {
        state_.SoundAvailable = sound ? Bool16::True() : Bool16::False();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.dialog->objectName().toStdString() + " " + c.control +
                         (c.key ? " key" : " press") + (sound ? "" : ", no sound"));
            Show(*c.dialog);
            // Cleared after the dialog is shown, so that only the press itself counts.
            host_.Trace.clear();
            auto* control = c.dialog->findChild<QWidget*>(c.control);
            ASSERT_NE(control, nullptr);
            if (c.key) {
                QTest::keyPress(control, Qt::Key_A);
            } else {
                // A press without its release: the trace is checked before any release, so the
                // click must sound on the way down.
                QTest::mousePress(control, Qt::LeftButton);
            }
            // The whole trace is compared, so a press that plays its click twice fails as well.
            const std::vector<std::string> expected =
                sound && c.click != nullptr ? std::vector<std::string>{c.click} : std::vector<std::string>{};
            EXPECT_EQ(host_.Trace, expected);
        }
    }
}

TEST_F(SaveLoadDialogsTest, ReservedAndUnsafeNamesAreRefusedInAnyLetterCaseAndNothingIsWritten) {
    SaveGameFrm dialog(state_, host_);
    Show(dialog);
    // The first three names are reserved ones in mixed letter case; the others hold a path
    // separator or a colon.
    for (const QString name : {"QuickSave", "quicksave", "FIRSTSAVE", "../lobbypack", "a:b", "x\\y"}) {
        SCOPED_TRACE(name.toStdString());
        host_.Messages.clear();
        Type(dialog, "FileNameTxt", name);
        Click(dialog, "OkAniBtn");
        EXPECT_EQ(host_.Messages, std::vector<int16_t>{132});
        // An empty name gives no message, so a second 132 also shows that the refusal left the
        // name in the box.
        Enter(dialog, "FileNameTxt");
        EXPECT_EQ(host_.Messages, (std::vector<int16_t>{132, 132}));
        EXPECT_TRUE(dialog.isVisible());
    }
    EXPECT_FALSE(fs::exists(root_ / "Save Game"));
    // Counts the entries of the game folder itself, because "../lobbypack" would land there and
    // not in "Save Game".
    EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 0);
    EXPECT_EQ(host_.MenuHidden, 0);

    // An empty name does nothing at all; the boxes take twenty characters.
    host_.Messages.clear();
    Type(dialog, "FileNameTxt", "");
    Click(dialog, "OkAniBtn");
    EXPECT_TRUE(host_.Messages.empty());
    EXPECT_TRUE(dialog.isVisible());
    // Twenty-one keys are typed and the last one, the "s", is dropped.
    Type(dialog, "FileNameTxt", "Twenty-one characters");
    EXPECT_EQ(Text(dialog, "FileNameTxt"), "Twenty-one character");
}

TEST_F(SaveLoadDialogsTest, RenamingNeverOverwritesAndRefusesReservedNamesOnBothSides) {
    WriteSave("Mine", 1);
    WriteSave("Yours", 2);
    WriteSave("QuickSave", 3);
    const auto mine = ReadWholeFile(File("Mine"));
    const auto yours = ReadWholeFile(File("Yours"));
    SaveGameFrm dialog(state_, host_);
    Show(dialog);
    EXPECT_EQ(Listed(dialog), (QStringList{"Mine.s13", "QuickSave.s13", "Yours.s13"}));

    struct Case {
        const char* from;
        const char* to;
        int16_t message;
    };
    // "YOURS" clashes with Yours even where the file system tells letter case apart. Message 129
    // covers both a taken new name and a missing old one ("Gone"), while 132 covers a reserved or
    // unusable name on either side.
    for (const Case c :
         {Case{"Mine", "YOURS", 129}, Case{"Mine", "Yours", 129}, Case{"quickSAVE", "Old", 132},
          Case{"Mine", "firstsave", 132}, Case{"Mine", "../Mine", 132}, Case{"Gone", "New", 129}}) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        host_.Messages.clear();
        Type(dialog, "FileNameTxt", c.from);
        Type(dialog, "RenameTxt", c.to);
        Enter(dialog, "RenameTxt");
        EXPECT_EQ(host_.Messages, std::vector<int16_t>{c.message});
        // Both files are compared byte for byte after each case, so neither a move nor an
        // overwrite can go unnoticed.
        EXPECT_EQ(ReadWholeFile(File("Mine")), mine);
        EXPECT_EQ(ReadWholeFile(File("Yours")), yours);
        EXPECT_TRUE(fs::exists(File("QuickSave")));
        EXPECT_TRUE(dialog.isVisible());
    }

    host_.Messages.clear();
    Choose(dialog, "Mine.s13");
    Type(dialog, "RenameTxt", "Renamed");
    Enter(dialog, "RenameTxt");
    EXPECT_EQ(host_.Messages, std::vector<int16_t>{128});
    EXPECT_FALSE(fs::exists(File("Mine")));
    EXPECT_EQ(ReadWholeFile(File("Renamed")), mine);
    // The list is read without showing the dialog again, so the rename has to refresh it, with the
    // new name in its sorted place.
    EXPECT_EQ(Listed(dialog), (QStringList{"QuickSave.s13", "Renamed.s13", "Yours.s13"}));
    EXPECT_TRUE(Text(dialog, "FileNameTxt").isEmpty());
    EXPECT_TRUE(Text(dialog, "RenameTxt").isEmpty());
    EXPECT_TRUE(dialog.isVisible()) << "renaming keeps the dialog open";

    // Cancel empties both boxes and closes the dialog, nothing else.
    Type(dialog, "FileNameTxt", "a");
    Type(dialog, "RenameTxt", "b");
    Click(dialog, "Noanibtn");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(Text(dialog, "FileNameTxt").isEmpty());
    EXPECT_TRUE(Text(dialog, "RenameTxt").isEmpty());
    // The one message is still that of the rename above; cancelling adds none.
    EXPECT_EQ(host_.Messages, std::vector<int16_t>{128});
    EXPECT_EQ(host_.MenuHidden, 0);
}

TEST_F(SaveLoadDialogsTest, AFailedSaveSaysSoAndTheGameGoesOn) {
    WriteBytes(root_ / "Save Game", {1, 2, 3}); // a file where the folder should be
    SaveGameFrm dialog(state_, host_);
    Show(dialog);
    Type(dialog, "FileNameTxt", "Mine");
    Click(dialog, "OkAniBtn");
    EXPECT_EQ(host_.Messages, std::vector<int16_t>{127});
    // A failed save closes the menu and the dialog just as a good one does, unlike a refused name,
    // which leaves both open.
    EXPECT_EQ(host_.MenuHidden, 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(ReadWholeFile(root_ / "Save Game"), (std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(SaveLoadDialogsTest, LoadingRestoresTheChosenGameOrChangesNothing) {
    WriteSave("Good", 777);
    WriteSave("Other stage", 555, 12);
    std::vector<uint8_t> shortRecord = RecordOf(state_);
    // A record of 791 bytes has the wrong length, and its refusal gives the same message as a
    // record of another stage.
    shortRecord.resize(791);
    WriteBytes(File("Short"), shortRecord);

    LoadGameFrm dialog(state_, host_);
    Show(dialog);
    EXPECT_EQ(Listed(dialog), (QStringList{"Good.s13", "Other stage.s13", "Short.s13"}));
    // Nothing chosen: no row looks chosen, no date shows, OK and delete do nothing.
    EXPECT_EQ(dialog.findChild<QListWidget*>("FileLst")->currentItem(), nullptr);
    EXPECT_EQ(dialog.findChild<QLabel*>("FileDateLbl")->text().toStdString(), "");
    Click(dialog, "OkAniBtn");
    Click(dialog, "DelAnibtn");
    EXPECT_TRUE(host_.Messages.empty());
    EXPECT_TRUE(dialog.isVisible());

    for (const char* refused : {"Other stage.s13", "Short.s13"}) {
        SCOPED_TRACE(refused);
        host_.Messages.clear();
        host_.Map.calls.clear();
        // Every refused load closes the dialog, so it must be shown again for the next file.
        Show(dialog);
        Choose(dialog, refused);
        Click(dialog, "OkAniBtn");
        EXPECT_EQ(host_.Messages, std::vector<int16_t>{131});
        // The stage 12 file holds 555 gold, so an unchanged 1234 shows that nothing was copied
        // before the refusal.
        EXPECT_EQ(state_.Gold, 1234);
        EXPECT_EQ(state_.StageNumber, 13);
        EXPECT_TRUE(host_.Map.calls.empty()) << "a refused file draws nothing";
        EXPECT_FALSE(dialog.isVisible());
    }

    host_.Messages.clear();
    Show(dialog);
    Choose(dialog, "Good.s13");
    EXPECT_EQ(Text(dialog, "FileNameTxt"), "Good");
    // The expected text is built from the file's own time in the system's locale, so the test
    // holds on a machine with other date settings.
    EXPECT_EQ(
        dialog.findChild<QLabel*>("FileDateLbl")->text(),
        QLocale::system().toString(QFileInfo(QString::fromStdString(File("Good").string())).lastModified(),
                                   QLocale::ShortFormat));
    Click(dialog, "OkAniBtn");
    EXPECT_EQ(host_.Messages, std::vector<int16_t>{130});
    EXPECT_EQ(state_.Gold, 777);
    EXPECT_FALSE(host_.Map.calls.empty()) << "the map shows the loaded game";
    // This count is not cleared between loads: two refused files and one good one make three, so a
    // refused load hides the menu too.
    EXPECT_EQ(host_.MenuHidden, 3);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(Text(dialog, "FileNameTxt").isEmpty());
}

TEST_F(SaveLoadDialogsTest, DeletingRemovesTheChosenFileButNeverAReservedOne) {
    WriteSave("Mine", 1);
    WriteSave("FirstSave", 2);
    WriteBytes(root_ / "Save Game" / "QUICKSAVE.s13", RecordOf(state_));
    LoadGameFrm dialog(state_, host_);
    Show(dialog);
    // The upper-case name shows that the reserved names are matched without regard to letter case
    // here as well.
    for (const char* reserved : {"FirstSave.s13", "QUICKSAVE.s13"}) {
        SCOPED_TRACE(reserved);
        host_.Messages.clear();
        Choose(dialog, reserved);
        Click(dialog, "DelAnibtn");
        EXPECT_EQ(host_.Messages, std::vector<int16_t>{132});
    }
    EXPECT_TRUE(fs::exists(File("FirstSave")));
    EXPECT_TRUE(fs::exists(root_ / "Save Game" / "QUICKSAVE.s13"));

    host_.Messages.clear();
    Choose(dialog, "Mine.s13");
    Click(dialog, "DelAnibtn");
    EXPECT_FALSE(fs::exists(File("Mine")));
    // A delete that works gives no message; the emptied name and date and the shorter list are its
    // only signs.
    EXPECT_TRUE(host_.Messages.empty());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(Text(dialog, "FileNameTxt").isEmpty());
    EXPECT_EQ(dialog.findChild<QLabel*>("FileDateLbl")->text().toStdString(), "")
        << "the date of a file that has gone";
    EXPECT_EQ(Listed(dialog), (QStringList{"FirstSave.s13", "QUICKSAVE.s13"}));
}

TEST_F(SaveLoadDialogsTest, CancelAsksToGoBackToTheTitleOnlyWhenTheStartUpOpenedTheDialog) {
    WriteSave("Mine", 1);
    LoadGameFrm dialog(state_, host_);

    Show(dialog);
    Choose(dialog, "Mine.s13");
    Click(dialog, "Noanibtn");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(Text(dialog, "FileNameTxt").isEmpty());
    EXPECT_EQ(host_.ExitShown, 0);
    EXPECT_EQ(state_.PendingEvent, 0);

    // Set on a dialog that already exists and has been cancelled once, so the flag must be read
    // afresh and not at construction.
    state_.LoadGameFlag = 1;
    Show(dialog);
    Click(dialog, "Noanibtn");
    EXPECT_EQ(host_.ExitShown, 1);
    // Cancelling now leaves an event pending along with the question, where the plain cancel above
    // left PendingEvent at 0.
    EXPECT_EQ(state_.PendingEvent, 106);
    EXPECT_TRUE(dialog.isVisible()) << "the dialog stays behind the question";
    EXPECT_TRUE(host_.Messages.empty());
}

} // namespace
} // namespace thornmere
