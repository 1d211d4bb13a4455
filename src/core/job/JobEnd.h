#pragma once

#include <QMetaType>

// How an encode job ended, as every client of the job hears it.
enum class JobEnd { Done, Failed, Cancelled };

Q_DECLARE_METATYPE(JobEnd)
