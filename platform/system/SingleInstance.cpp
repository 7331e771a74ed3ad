#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace thornmere {

SingleInstance::SingleInstance(QString lockFile) : lockFile_(std::move(lockFile)) {}

SingleInstance::~SingleInstance() {
    Release();
}

QString SingleInstance::LockFileFor(const QString& programFile) {
    const QFileInfo info(programFile);
    const QString canonical =
        info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    const QByteArray hash = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha1).toHex();
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return folder + "/thornmere-" + QString::fromLatin1(hash) + ".lock";
}

bool SingleInstance::TryAcquire() {
    if (descriptor_ >= 0) return true;
    // Close-on-exec: a program started from this one must not inherit, and so keep, the lock.
    const int descriptor =
        ::open(QFile::encodeName(lockFile_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) return true; // no lock can be made here
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        descriptor_ = descriptor;
        return true;
    }
    const bool heldElsewhere = errno == EWOULDBLOCK;
    ::close(descriptor);
    return !heldElsewhere;
}

void SingleInstance::Release() {
    if (descriptor_ < 0) return;
    // The file stays: removing it could let a starting instance lock a file no longer under this name.
    ::close(descriptor_);
    descriptor_ = -1;
}

} // namespace thornmere
