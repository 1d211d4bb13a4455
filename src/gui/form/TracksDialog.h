#pragma once

#include "encoder/TrackChoice.h"
#include "media/TrackFacts.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;

// The source's audio and subtitle tracks, each ticked when the file keeps it, the chapters,
// and the rules the ticks make ("first", "eng,jpn"): a preset keeps the rules, so they can be
// typed too. Without a probed source only the rules show. Space ticks the current track.
class TracksDialog : public QDialog
{
    Q_OBJECT
public:
    TracksDialog(const std::optional<TrackFacts> &facts, const TrackChoice &choice, bool intoMp4,
                 QWidget *parent = nullptr);

    // What the dialog holds now; a rule that does not read stays as it was.
    TrackChoice choice() const;

    QListWidget *audioList = nullptr;
    QListWidget *subtitleList = nullptr;
    QLineEdit *audioRuleField = nullptr;
    QLineEdit *subtitleRuleField = nullptr;
    QCheckBox *chaptersCheckBox = nullptr;

    void accept() override;

private:
    void ticksChanged(QListWidget *list);
    void ruleEdited(QLineEdit *field);

    std::optional<TrackFacts> m_facts;
    TrackChoice m_choice;
    QLabel *m_problem = nullptr;
    bool m_syncing = false;
};
