#pragma once

#include <QString>

class TessorController;

// What choosing a file may change on the form: the three file fields and the stored size.
struct FormSnapshot {
    QString source, audio, dest;
    int width, height;
    bool operator==(const FormSnapshot &) const = default;
};

// The form of `controller` as it stands now.
FormSnapshot formSnapshot(const TessorController *controller);

// How QCOMPARE prints a snapshot.
char *toString(const FormSnapshot &f);
