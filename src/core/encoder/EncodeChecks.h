#pragma once

#include <QString>
#include <optional>

// The checks an encode passes before anything runs, the same for Encode, Add to Queue and
// the command line, with the refusal the user is told: what went wrong and what to do.
namespace EncodeChecks
{

struct Refusal {
    QString title;
    QString text;
};

struct Request {
    QString source;
    QString destination;
    QString audioSource;
    QString x264Path;
    // The source was read and accepted (its picture size is known): a typed path is not
    // enough.
    bool sourceAccepted = false;
};

// The first check that fails, in the order the form has always made them; none when the
// encode can start.
std::optional<Refusal> check(const Request &request);

// Whether both paths name one existing file, whatever links lead to it.
bool isSameFile(const QString &a, const QString &b);

} // namespace EncodeChecks
