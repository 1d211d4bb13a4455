#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A fake x264 in a bundle directory of its own, for jobs a test must see while they run.
// Each run (counted from 1) writes down its arguments, prints one progress line at
// `percent`, then waits until the test releases it, prints x264's "encoded" line and exits.
// The bundle also links the real avconv and afconvert, so the AAC pre-encode runs for real.
class GatedEncoder
{
public:
    explicit GatedEncoder(double percent = 50.0);

    // The bundle directory to hand to Bundle::setDirectory.
    QString directory() const { return m_dir.path(); }
    bool isWaiting(int run) const;
    void release(int run) const;
    // The run has written its last line and is about to exit.
    bool hasEnded(int run) const;
    // Once released, the run ends with status 3 and prints nothing more, as a failed x264.
    void failWhenReleased(int run) const;
    QStringList arguments(int run) const;

private:
    QString file(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};
