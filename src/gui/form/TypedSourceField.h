#pragma once

#include <QObject>

class TessorController;

// The source field takes a typed or pasted path as a chosen file (commitTypedSource) when it
// is left or Return is pressed in it. Return there only commits the path: it does not also
// press Encode, so nobody starts a job on a file the form has not looked at yet.
class TypedSourceField : public QObject
{
    Q_OBJECT
public:
    explicit TypedSourceField(TessorController *controller);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TessorController *m_controller;
};
