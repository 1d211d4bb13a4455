#pragma once

#include "media/ColourFacts.h"

#include <QObject>
#include <optional>

class PopUp;
class QLabel;
struct EncodeSettings;

// The form's output depth and its source line: the popup "8-bit / 10-bit", and beside the
// source what its picture is ("10-bit, HDR10 (BT.2020, PQ)"). A source of more than 8 bits,
// or HDR, is given 10-bit and the line says so; a depth the user picked by hand stays
// whatever source comes next. Baseline has no 10-bit, so that pair is refused as it is picked
// and again before an encode; an HDR source in 8 bits is warned about, not refused.
class DepthSection : public QObject
{
    Q_OBJECT
public:
    // The level popup is the form's; the popup and the line are made here, for the form to
    // place.
    DepthSection(PopUp *levelPopUp, QObject *parent = nullptr);

    PopUp *popUp() const { return m_popUp; }
    QLabel *sourceLine() const { return m_sourceLine; }
    int depth() const;

    // The source the form now holds, with what its probe found of its picture (none when it
    // was not read).
    void sourceChosen(const std::optional<ColourFacts> &colour);
    // A preset's depth: shown as it stands, until a source that needs 10 bits.
    void applyDepth(int depth);
    // The user's own pick in the popup, and in the level popup.
    void depthPicked();
    void levelPicked();

    // Before an encode or Add to Queue: false after the Baseline refusal, or when the user
    // does not go on with an HDR source in 8 bits.
    bool passesChecks(const EncodeSettings &settings) const;

private:
    void show(int depth);
    void updateLine();
    bool baseline() const;

    PopUp *m_levelPopUp;
    PopUp *m_popUp;
    QLabel *m_sourceLine;
    std::optional<ColourFacts> m_colour;
    bool m_pickedByUser = false;
    bool m_proposed = false;
    int m_previousLevel = 0;
    int m_level = 0;
};
