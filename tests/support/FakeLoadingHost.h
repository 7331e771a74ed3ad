/*
 * Answers the loading window from public fields that a test sets beforehand and reads back
 * afterwards. Requests add to the lists or counters and carry nothing out, and the channels and
 * the two timers are handed out as this object's own members, so the host must outlive whoever
 * holds them.
 */
#pragma once
// The loading window's host as a test wants it: the machine's answers are set by the test, and every request
// (display modes, fades, messages, the program's end, the set-up) is recorded.

#include "GameTimer.h"
#include "SoundRoutines.h"
#include "core/LoadingFrm.h"

#include <QElapsedTimer>
#include <QString>

#include <string>
#include <vector>

namespace thornmere::test {

class FakeLoadingHost : public LoadingHost {
  public:
    bool AcquireSingleInstance() override { return singleInstance; }
    int PixelsPerInch() override { return pixelsPerInch; }
    int SoundDeviceCount() override { return soundDevices; }
    bool RequestDisplayMode(int width, int height, int bitsPerPixel) override {
        modes.push_back(std::to_string(width) + "x" + std::to_string(height) + "x" +
                        std::to_string(bitsPerPixel));
        return true;
    }
    // The resolution is recorded before it is judged, so a refused one such as 4 or -1 still
    // appears in `fades`; 0 to 3 succeed.
    bool PrepareFade(int resolution) override {
        fades.push_back(resolution);
        return resolution >= 0 && resolution <= 3;
    }
    void MessageBox(const QString& text) override { messages.push_back(text); }
    void EndProgram() override { ++ended; }
    SoundChannels* Channels() override { return &channels; }
    GameTimer& LoadingTimer() override { return loadingTimer; }
    GameTimer& RandomizeTimer() override { return randomizeTimer; }
    void SetUpNewStage() override {
        // Measured at the first set-up only, and only if the test has started `handOver`, since an
        // unstarted QElapsedTimer has no defined elapsed time. A result of 0 ms counts as
        // measured; -1 means not yet.
        if (handOver.isValid() && handOverMilliseconds < 0) handOverMilliseconds = handOver.elapsed();
        ++setUps;
    }

    bool singleInstance = true;
    int pixelsPerInch = 120;
    int soundDevices = 1;
    std::vector<std::string> modes;
    std::vector<int> fades;
    std::vector<QString> messages;
    int ended = 0;
    int setUps = 0;
    SoundChannels channels;
    GameTimer loadingTimer{100, false};
    GameTimer randomizeTimer{10, false};
    QElapsedTimer handOver;
    qint64 handOverMilliseconds = -1;
};

} // namespace thornmere::test
