#pragma once

#include "queue/QueueJob.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The saved queue: one JSON document with a format name and version, then the jobs in order.
namespace QueueDocument
{

constexpr int kFormatVersion = 1;

QByteArray toJson(const QList<QueueJob> &jobs);

// The jobs of a saved document, or nothing with `error` saying what is wrong: not JSON, not
// a queue, a version this build does not know, a job with a missing, unknown or mistyped
// field, or two jobs with one id. Nothing is guessed: a queue read wrongly could overwrite
// the wrong files.
std::optional<QList<QueueJob>> fromJson(const QByteArray &document, QString *error);

} // namespace QueueDocument
