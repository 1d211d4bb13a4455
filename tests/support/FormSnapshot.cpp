/*
 * Copies the form's file fields and the stored source size into a plain value that tests can
 * compare.
 */
#include "FormSnapshot.h"

#include "form/ControllerState.h"
#include "form/TessorController.h"

#include <QLineEdit>
#include <QtGlobal>

FormSnapshot formSnapshot(const TessorController *c)
{
    // The size comes from controllerState(), not from `c`.
    return {c->sourceFileBox->text(), c->audioSourceFileBox->text(), c->destFileBox->text(),
            controllerState().sourceWidth, controllerState().sourceHeight};
}

char *toString(const FormSnapshot &f)
{
    // QTest frees this string with delete[], which is what qstrdup's memory needs.
    return qstrdup(QStringLiteral("source \"%1\", audio \"%2\", dest \"%3\", %4x%5")
                       .arg(f.source, f.audio, f.dest)
                       .arg(f.width)
                       .arg(f.height)
                       .toUtf8()
                       .constData());
}
