#pragma once
// The two sound services that windows without pictures ask for too: the timer window's channels (the
// start-up, every dialog family) and the button click (the end of turn, every dialog family). Plain C++, so
// that the logic's hosts extend them as the dialogs' services do (core/DialogServices.h), as virtual bases:
// one object may serve them all.

namespace thornmere {

struct SoundChannels;

class ChannelsService {
  public:
    virtual ~ChannelsService() = default;
    // The timer window's channels, or nothing when the program has none.
    virtual SoundChannels* Channels() = 0;

  protected:
    ChannelsService() = default;
    ChannelsService(const ChannelsService&) = default;
    ChannelsService& operator=(const ChannelsService&) = default;
};

class ClickSoundService {
  public:
    virtual ~ClickSoundService() = default;
    // The button click on `ClickChanel02` (called only while the program has sound).
    virtual void PlayClickSound() = 0;

  protected:
    ClickSoundService() = default;
    ClickSoundService(const ClickSoundService&) = default;
    ClickSoundService& operator=(const ClickSoundService&) = default;
};

} // namespace thornmere
