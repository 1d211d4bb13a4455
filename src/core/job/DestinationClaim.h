#pragma once

#include <QString>

// One destination is written by one job at a time, whichever Tessor process runs it (two
// windows, a window and `tessor encode`, a queue run): a job claims its destination while it
// runs, and a second job to the same file is refused at its start instead of overwriting the
// first one's file at its end.
//
// A claim is an exclusive lock (flock) on a small file named after the destination's absolute
// path, in a folder only this user can enter (under $XDG_RUNTIME_DIR, else /tmp). The kernel
// drops the lock when its process dies however it dies, so no claim outlives its job.
class DestinationClaim
{
public:
    DestinationClaim() = default;
    ~DestinationClaim() { release(); }
    DestinationClaim(const DestinationClaim &) = delete;
    DestinationClaim &operator=(const DestinationClaim &) = delete;

    // Claims `destination` for this process. False when another job holds it; `refusal` then
    // says so, with what to do. A claim that cannot be made at all (no private folder for
    // claims) does not stop the job: the final rename still never replaces a file that
    // appeared meanwhile.
    bool claim(const QString &destination, QString *refusal);
    void release();

    // The folder the claims are kept in, made private to this user; empty when it cannot be.
    static QString folder();

private:
    int m_fd = -1;
    QString m_path;
};
