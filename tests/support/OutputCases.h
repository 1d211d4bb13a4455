#pragma once

#include <QMetaType>
#include <QString>

// The table of encoder output chunks and what each must leave on the progress panel, shared
// by the test of the output classifier (the rules alone) and that of the panel's parser
// (the rules through the controller's controls). Chunks are real x264 output where it
// matters.
namespace OutputCases
{

// x264 0.164's closing block, byte for byte (a 50-frame CRF encode).
extern const char kClosingInfo[];
extern const char kEncoded[];
// A progress line as x264 writes it to a pipe: two blanks and a carriage return.
extern const char kProgress[];

// What a chunk is expected to leave. A null text means "unchanged", a negative bar too.
struct Expected {
    double bar = -1;
    QString complete;
    QString fps;
    QString eta;
};

// Columns chunk (QString), currentPass, totalPasses (int), shown (bool), expected (Expected),
// attention (int): no alert is expected of any of them.
void chunkRules();
// Columns chunk, currentPass, totalPasses, expected, shown: each raises one "Encode failed"
// alert with the whole chunk, is shown once (as `shown` when that is not null) and asks for
// attention once, and the rule that took it still has its effect.
void errorChunks();
// Columns chunks (QStringList), alerts (QStringList: the text after "error message was: "),
// view (QString, what is added to the view; "*": every chunk), expected.
void splitErrors();

} // namespace OutputCases

Q_DECLARE_METATYPE(OutputCases::Expected)
