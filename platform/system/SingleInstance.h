#pragma once
// Refuses a second instance of the same program file.
//
// The lock is an advisory lock (flock) on a file in the runtime folder, named after a hash of the program
// file's canonical path, so two copies of the game in different folders run side by side and a link to the
// program counts as the program. The system drops the lock with the process that held it, so a program that
// ended without releasing it (a crash, EndProgramNow) leaves nothing that stops the next start; the file
// itself stays, empty. Taking the lock writes nothing and waits for no disk.

#include <QString>

namespace thornmere {

class SingleInstance {
  public:
    explicit SingleInstance(QString lockFile);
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
    QString lockFile_;
    int descriptor_ = -1; // open while the lock is held
};

} // namespace thornmere
