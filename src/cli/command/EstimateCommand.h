#pragma once

#include <QStringList>

// `tessor estimate SOURCE [encode options] [--json]`: the size and time an encode would have,
// from samples of the source encoded as the job would encode them (SampleEstimation), at nice
// 10. Reads the line and checks as `tessor encode` does, writes nothing. Needs a
// QCoreApplication; returns the exit status.
namespace EstimateCommand
{
int run(const QStringList &arguments);
}
