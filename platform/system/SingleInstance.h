#pragma once
// Refuses a second instance of the same program file.
//
// The lock is a QLockFile in the runtime folder, named after a hash of the program file's canonical path, so
// two copies of the game in different folders run side by side and a link to the program counts as the
// program. A lock left by a program that ended without releasing it (a crash, EndProgramNow) is found stale
// and taken over.

#include <QString>
#include <memory>

class QLockFile;

namespace thornmere {

class SingleInstance {
  public:
    explicit SingleInstance(const QString& lockFile);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // The lock file of a program file: in the runtime folder (the temporary folder when there is none).
    static QString LockFileFor(const QString& programFile);

    // True when this is the only instance (the lock is now held). False when another instance holds it. When
    // no lock can be made at all (a folder that cannot be written) the program is let run: true.
    bool TryAcquire();
    // Lets the next instance run.
    void Release();

  private:
    std::unique_ptr<QLockFile> lock_;
};

} // namespace thornmere
