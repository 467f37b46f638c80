#pragma once

#include "platform/data/event.h"
#include "platform/data/failure.h"

#include <QDir>
#include <sched.h>
#include <sys/mount.h>

namespace firm::test {

// The message of the Failure that the work throws.
inline QString failureOf(const Handler& work) {
    try {
        work();
    } catch (const Failure& failure) {
        return failure.message();
    }
    return "no failure";
}

// While this lives the folder lies on a disk that is mounted read-only, as this thread alone sees it, and is
// made if need be. It is not so where the test may not mount disks: see `mounted`.
class ReadOnlyDisk {
public:
    explicit ReadOnlyDisk(QString folder) : folder_(std::move(folder)) {
        QDir().mkpath(folder_);
        static const bool ownMounts =
            unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        const QByteArray path = folder_.toLocal8Bit();
        mounted = ownMounts && mount(path, path, nullptr, MS_BIND, nullptr) == 0;
        if (mounted && mount(nullptr, path, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            umount(path);
            mounted = false;
        }
    }
    ~ReadOnlyDisk() {
        if (mounted)
            umount2(folder_.toLocal8Bit().constData(), MNT_DETACH); // files may still be open there
    }
    Q_DISABLE_COPY_MOVE(ReadOnlyDisk)

    bool mounted = false;

private:
    QString folder_;
};

} // namespace firm::test
