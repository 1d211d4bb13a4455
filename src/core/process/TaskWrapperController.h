#pragma once

class QString;

// The three callbacks a TaskWrapper makes, all on the main thread, in this order:
// processStarted once, appendOutput once per chunk, processFinished once.
class TaskWrapperController
{
public:
    virtual ~TaskWrapperController() = default;
    // One read of the child's merged output, decoded as UTF-8 on its own; a null QString
    // when those bytes are not valid UTF-8.
    virtual void appendOutput(const QString &chunk) = 0;
    virtual void processStarted() = 0;
    virtual void processFinished() = 0;
};
