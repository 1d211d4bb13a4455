/*
 * Lets the user pick which audio tracks, subtitles and chapters are kept, with each kind of track
 * shown both as a tick list and as a text rule. The rule field is what counts in the end: a tick
 * rewrites the rule, a readable typed rule resets the ticks, and the result is read from the
 * fields and the chapters box alone. OK closes the dialog only once both rules read, after which
 * the caller takes the result from choice().
 */
#include "form/TracksDialog.h"

#include "encoder/TrackSelection.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

// Without facts the result is empty, as for a source that has no such track; the constructor tells
// the two apart by looking at m_facts itself.
QList<TrackFacts::Track> tracksOf(const std::optional<TrackFacts> &facts, bool audio)
{
    if (!facts)
        return {};
    return audio ? facts->audio : facts->subtitles;
}

// The ticks come out in row order, which is the order of the tracks, so entry i belongs to track i
// when ruleFor pairs the two lists.
QList<bool> ticksOf(const QListWidget *list)
{
    QList<bool> ticks;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->flags() & Qt::ItemIsUserCheckable)
            ticks << (list->item(i)->checkState() == Qt::Checked);
    return ticks;
}

} // namespace

// The facts may be absent: the lists then show only a message, while both rules and the chapters
// box can still be set.
TracksDialog::TracksDialog(const std::optional<TrackFacts> &facts, const TrackChoice &choice,
                           bool intoMp4, QWidget *parent)
    : QDialog(parent), m_facts(facts), m_choice(choice)
{
    setWindowTitle(tr("Tracks"));
    setObjectName(QStringLiteral("tracksDialog"));
    auto *layout = new QVBoxLayout(this);

    // Builds one group, and sets the member pointers through the references list and field, so it
    // has to run for both kinds before anything below uses them.
    auto section = [&](const QString &title, bool audio, QListWidget *&list, QLineEdit *&field,
                       const QString &rule, const QString &allText) {
        auto *box = new QGroupBox(title);
        auto *boxLayout = new QVBoxLayout(box);
        list = new QListWidget;
        list->setObjectName(audio ? QStringLiteral("audioTrackList")
                                  : QStringLiteral("subtitleTrackList"));
        list->setAccessibleName(title);
        const QList<TrackFacts::Track> tracks = tracksOf(m_facts, audio);
        const QList<bool> kept = TrackSelection::kept(rule, tracks);
        // The rows get their ticks before itemChanged is connected, so filling the list does not
        // rewrite the rule the dialog was opened with.
        for (qsizetype i = 0; i < tracks.size(); ++i) {
            QString text = TrackFacts::describe(tracks[i]);
            if (!audio && intoMp4 && tracks[i].picture)
                text += tr(" (left out of an .mp4)");
            auto *item = new QListWidgetItem(text, list);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(kept[i] ? Qt::Checked : Qt::Unchecked);
        }
        if (!m_facts)
            new QListWidgetItem(tr("Choose a source to see its tracks."), list);
        else if (tracks.isEmpty())
            new QListWidgetItem(audio ? tr("The source has no audio track.")
                                      : tr("The source has no subtitle track."),
                                list);
        // At most five rows show before the list scrolls: with rows 20 high and a frame of 1, 100
        // + 2 + 4 = 106. Row 0 always exists to be measured, since a list without tracks holds a
        // message row.
        list->setMaximumHeight(list->sizeHintForRow(0) * 5 + 2 * list->frameWidth() + 4);
        // Wide enough for the longest line, within a small screen.
        list->setMinimumWidth(
            std::min(list->sizeHintForColumn(0) + 2 * list->frameWidth() + 24, 900));
        if (list->count() > 0)
            list->setCurrentRow(0);
        boxLayout->addWidget(list);

        auto *ruleRow = new QHBoxLayout;
        field = new QLineEdit(rule);
        field->setObjectName(audio ? QStringLiteral("audioRuleField")
                                   : QStringLiteral("subtitleRuleField"));
        field->setToolTip(tr("all, none, first, or track numbers and languages separated by "
                             "commas (2, eng,jpn); a preset keeps this rule"));
        // Each rule its own Alt key.
        auto *label = new QLabel(audio ? tr("&Rule:") : tr("Ru&le:"));
        label->setBuddy(field);
        auto *all = new QPushButton(allText);
        all->setObjectName(audio ? QStringLiteral("allAudioButton")
                                 : QStringLiteral("allSubtitlesButton"));
        // Push buttons in a dialog are auto-default, so Return in a rule field could otherwise
        // press this one.
        all->setAutoDefault(false);
        ruleRow->addWidget(label);
        ruleRow->addWidget(field, 1);
        ruleRow->addWidget(all);
        boxLayout->addLayout(ruleRow);
        layout->addWidget(box);

        // The connections outlive this call, so they capture copies of the pointers.
        QListWidget *l = list;
        QLineEdit *f = field;
        connect(list, &QListWidget::itemChanged, this, [this, l] { ticksChanged(l); });
        // textEdited reports only the user's typing, so the setText in ticksChanged does not come
        // back here as an edit.
        connect(field, &QLineEdit::textEdited, this, [this, f] { ruleEdited(f); });
        connect(all, &QPushButton::clicked, this, [this, f] {
            f->setText(QStringLiteral("all"));
            // setText emits no textEdited, so the ticks are brought into line by a direct call.
            ruleEdited(f);
        });
    };
    section(tr("Audio tracks (each in the form's audio mode)"), true, audioList, audioRuleField,
            m_choice.audio, tr("Keep all &audio tracks"));
    section(tr("Subtitles"), false, subtitleList, subtitleRuleField, m_choice.subtitles,
            tr("Keep all &subtitles"));

    chaptersCheckBox = new QCheckBox(
        m_facts ? tr("Keep the &chapters (%n in the source)", nullptr, m_facts->chapters)
                : tr("Keep the &chapters"));
    chaptersCheckBox->setObjectName(QStringLiteral("chaptersCheckBox"));
    chaptersCheckBox->setChecked(m_choice.chapters);
    layout->addWidget(chaptersCheckBox);
    auto *note = new QLabel(tr("The title, and each kept track's language, title and default "
                               "and forced flags, always come along."));
    note->setWordWrap(true);
    layout->addWidget(note);
    m_problem = new QLabel;
    m_problem->setObjectName(QStringLiteral("tracksProblem"));
    m_problem->setWordWrap(true);
    m_problem->hide();
    layout->addWidget(m_problem);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    audioList->setFocus();
}

void TracksDialog::ticksChanged(QListWidget *list)
{
    // ruleEdited sets the boxes one by one, and each change arrives here. With three ticked tracks
    // and a typed rule that keeps just the second, unticking row 0 would already replace the typed
    // text with a rule for rows 1 and 2.
    if (m_syncing)
        return;
    const bool audio = list == audioList;
    const QString rule = TrackSelection::ruleFor(ticksOf(list), tracksOf(m_facts, audio));
    (audio ? audioRuleField : subtitleRuleField)->setText(rule);
    m_problem->hide();
}

void TracksDialog::ruleEdited(QLineEdit *field)
{
    const bool audio = field == audioRuleField;
    const QString rule = TrackChoice::normalRule(field->text(), nullptr);
    // Half-typed text that does not read leaves the ticks at the last readable rule, with no
    // complaint until OK.
    if (rule.isEmpty())
        return;
    QListWidget *list = audio ? audioList : subtitleList;
    const QList<bool> kept = TrackSelection::kept(rule, tracksOf(m_facts, audio));
    m_syncing = true;
    for (int i = 0; i < list->count() && i < kept.size(); ++i)
        list->item(i)->setCheckState(kept[i] ? Qt::Checked : Qt::Unchecked);
    m_syncing = false;
    m_problem->hide();
}

TrackChoice TracksDialog::choice() const
{
    // Starts from the choice the dialog was given, so a rule that does not read falls back to the
    // earlier one.
    TrackChoice choice = m_choice;
    const QString audio = TrackChoice::normalRule(audioRuleField->text(), nullptr);
    const QString subtitles = TrackChoice::normalRule(subtitleRuleField->text(), nullptr);
    if (!audio.isEmpty())
        choice.audio = audio;
    if (!subtitles.isEmpty())
        choice.subtitles = subtitles;
    choice.chapters = chaptersCheckBox->isChecked();
    return choice;
}

void TracksDialog::accept()
{
    // A rule that does not read is told here, where it can be mended, not at the encode.
    for (QLineEdit *field : {audioRuleField, subtitleRuleField}) {
        QString why;
        if (TrackChoice::normalRule(field->text(), &why).isEmpty()) {
            m_problem->setText(why);
            m_problem->show();
            field->setFocus();
            return;
        }
    }
    QDialog::accept();
}
