/*
 * Shows a source frame beside the same frame after a short sample encode, and repeats this as the
 * form or the slider changes. Changes go through settle(), which restarts a timer; when it runs
 * out, look() reads the form, works out what would be encoded and starts the PreviewRun if that
 * differs from last time. The run reports back through signals that fill the two panes, and
 * lookFinished is emitted at the end with an empty text or the error. m_asked remembers the last
 * question, and stop() forgets it along with the run.
 */
#include "preview/PreviewWindow.h"

#include "picture/PictureGeometry.h"
#include "preview/FrameGrab.h"
#include "preview/FrameView.h"
#include "preview/PreviewTexts.h"
#include "sample/SampleEncode.h"
#include "widgets/WindowKeys.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>
#include <cmath>

namespace
{

// The slider's unit: a tenth of a second.
constexpr int tenth = 100;

QWidget *pane(QLabel *caption, FrameView *view)
{
    auto *widget = new QWidget;
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caption);
    layout->addWidget(view, 1);
    return widget;
}

// findChildren() also returns controls inside child windows, and the Preview window is itself a
// child of the form. Comparing window() leaves those out. Controls added to the form after this
// call are not followed.
template <typename Control, typename Signal, typename Slot>
void onEachChange(QWidget *form, Signal signal, QObject *receiver, const Slot &slot)
{
    for (Control *control : form->findChildren<Control *>()) {
        if (control->window() == form)
            QObject::connect(control, signal, receiver, slot);
    }
}

} // namespace

// The window is a child of the form, but the Qt::Window flag makes it a top-level window of its
// own. Signals from the form are connected near the end, once the widgets their handlers use
// exist.
PreviewWindow::PreviewWindow(std::function<Form()> readForm, QWidget *form)
    : QWidget(form, Qt::Window), m_readForm(std::move(readForm))
{
    setObjectName(QStringLiteral("previewWindow"));
    setWindowRole(QStringLiteral("previewWindow"));
    setWindowTitle(tr("Preview"));

    positionSlider = new QSlider(Qt::Horizontal);
    positionSlider->setObjectName(QStringLiteral("positionSlider"));
    positionSlider->setToolTip(
        tr("The moment of the source to look at: arrows move a second, Page Up and Page Down "
           "a tenth of the source, Home and End to its start and end"));
    auto *positionCaption = new QLabel(tr("&Position:"));
    positionCaption->setBuddy(positionSlider);
    positionLabel = new QLabel;
    positionLabel->setObjectName(QStringLiteral("positionLabel"));

    sourceCaption = new QLabel(tr("Source"));
    encodedCaption = new QLabel(tr("Encoded"));
    sourceView = new FrameView;
    sourceView->setObjectName(QStringLiteral("sourceView"));
    sourceView->setAccessibleName(tr("Source frame"));
    encodedView = new FrameView;
    encodedView->setObjectName(QStringLiteral("encodedView"));
    encodedView->setAccessibleName(tr("Encoded frame"));
    splitter = new QSplitter(Qt::Horizontal);
    splitter->setObjectName(QStringLiteral("frameSplitter"));
    // Neither pane can be dragged down to nothing, so both frames stay in view.
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(pane(sourceCaption, sourceView));
    splitter->addWidget(pane(encodedCaption, encodedView));

    figuresLabel = new QLabel;
    figuresLabel->setObjectName(QStringLiteral("figuresLabel"));
    figuresLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    noteLabel = new QLabel;
    noteLabel->setObjectName(QStringLiteral("noteLabel"));
    noteLabel->setWordWrap(true);
    noteLabel->hide();

    compareButton = new QPushButton(tr("&Compare"));
    compareButton->setObjectName(QStringLiteral("compareButton"));
    compareButton->setCheckable(true);
    compareButton->setToolTip(tr("Show the source's picture in the encoded frame's place, "
                                 "cropped and sized as it, to see what the encode changes "
                                 "(Alt+C again to go back)"));
    closeButton = new QPushButton(tr("C&lose"));
    closeButton->setObjectName(QStringLiteral("closeButton"));

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(positionCaption);
    top->addWidget(positionSlider, 1);
    top->addWidget(positionLabel);
    layout->addLayout(top);
    layout->addWidget(splitter, 1);
    layout->addWidget(figuresLabel);
    layout->addWidget(noteLabel);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(compareButton);
    bottom->addStretch(1);
    bottom->addWidget(closeButton);
    layout->addLayout(bottom);

    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(compareButton, &QPushButton::toggled, this, &PreviewWindow::showCompared);
    // The time beside the slider follows at once, while the costly look waits until the slider
    // rests.
    connect(positionSlider, &QSlider::valueChanged, this, [this] {
        showPosition();
        settle();
    });
    (new WindowKeys(this))->setEscape({}, [this] { close(); });
    // The slider's own keys, from wherever the focus is in the window.
    const std::pair<Qt::Key, QAbstractSlider::SliderAction> keys[] = {
        {Qt::Key_PageUp, QAbstractSlider::SliderPageStepAdd},
        {Qt::Key_PageDown, QAbstractSlider::SliderPageStepSub},
        {Qt::Key_Home, QAbstractSlider::SliderToMinimum},
        {Qt::Key_End, QAbstractSlider::SliderToMaximum},
    };
    for (const auto &[key, action] : keys) {
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        // The action is copied into the lambda by name because a structured binding cannot be
        // captured directly in C++17, and the loop's variables are gone by the time a key is
        // pressed.
        connect(shortcut, &QShortcut::activated, positionSlider,
                [this, action = action] { positionSlider->triggerAction(action); });
    }

    // Each settle() starts the interval again, so a burst of changes leads to one look after the
    // last of them.
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMilliseconds);
    connect(&m_settle, &QTimer::timeout, this, &PreviewWindow::look);
    followForm(form);
    // Large enough for two frames side by side, never larger than the screen it opens on.
    QSize size(960, 540);
    if (const QScreen *screen = form ? form->screen() : nullptr)
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    // On a screen with 1024×768 available, nine tenths is 922×691, so the window opens at 922×540.
    resize(size);
}

PreviewWindow::~PreviewWindow()
{
    stop();
}

void PreviewWindow::followForm(QWidget *form)
{
    if (!form)
        return;
    // Every control of the form itself that holds a setting (not those of this window or
    // of the form's other windows), whichever area of the form added it.
    const auto settleLater = [this] { settle(); };
    // These signals also come when code sets a control, so loading a preset is noticed like
    // typing; the many changes it makes are gathered into one look by the timer.
    onEachChange<QLineEdit>(form, &QLineEdit::textChanged, this, settleLater);
    onEachChange<QComboBox>(form, &QComboBox::currentIndexChanged, this, settleLater);
    onEachChange<QAbstractSlider>(form, &QAbstractSlider::valueChanged, this, settleLater);
    onEachChange<QAbstractButton>(form, &QAbstractButton::toggled, this, settleLater);
    onEachChange<QSpinBox>(form, &QSpinBox::valueChanged, this, settleLater);
}

QString PreviewWindow::workFolder() const
{
    return m_run ? m_run->workFolder() : QString();
}

// In milliseconds: a slider value of 125 is 12.5 seconds, or 12500.
qint64 PreviewWindow::position() const
{
    return static_cast<qint64>(positionSlider->value()) * tenth;
}

// A hidden window ignores changes; showEvent() reads the form afresh when it comes back.
void PreviewWindow::settle()
{
    if (isVisible())
        m_settle.start();
}

void PreviewWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Makes look() treat the question as new, so a window shown again, also after being minimised,
    // does not stop at the comparison with the last one.
    m_asked.clear();
    look();
    positionSlider->setFocus();
}

void PreviewWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Minimised is hidden too, but the window is still there: only a real close stops it.
    if (!isMinimized())
        stop();
}

// Stops the run here as well because hideEvent() leaves it alone while the window is minimised,
// and a minimised window can be closed too.
void PreviewWindow::closeEvent(QCloseEvent *event)
{
    stop();
    QWidget::closeEvent(event);
}

// Clearing m_asked matters as much as ending the run: otherwise the next look() with the same
// settings would find nothing changed and start nothing. The images and the slider's place are
// kept.
void PreviewWindow::stop()
{
    m_settle.stop();
    m_asked.clear();
    // The run's folder goes with it, and every file in it.
    m_run.reset();
}

void PreviewWindow::showPosition()
{
    positionLabel->setText(
        tr("%1 of %2")
            .arg(PreviewTexts::positionText(position()),
                 PreviewTexts::positionText(static_cast<qint64>(m_seconds * 1000.0))));
}

// Runs from the timer and from showEvent(). It handles a missing source, then sets up a new one,
// then compares the question with the last, and only after that touches the notes, the crop
// outline and the run.
void PreviewWindow::look()
{
    m_settle.stop();
    const Form form = m_readForm();
    const EncodeSettings &settings = form.settings;
    if (settings.source.isEmpty() || !settings.sourceFacts) {
        stop();
        // Forgetting the name makes the same file count as new when chosen again, so the slider is
        // set up for it once more.
        m_source.clear();
        m_sourceImage = m_encodedImage = QImage();
        sourceView->clear(tr("Choose a source on the form first."));
        encodedView->clear(QString());
        figuresLabel->clear();
        noteLabel->hide();
        positionSlider->setEnabled(false);
        return;
    }
    const VideoFacts &video = settings.sourceFacts->video;
    // The slider's range and place are set only when the source changes; a change of settings
    // keeps the moment being looked at.
    if (settings.source != m_source) {
        m_source = settings.source;
        m_seconds = video.seconds;
        m_sourceImage = m_encodedImage = QImage();
        sourceView->clear(QString());
        encodedView->clear(QString());
        // The last frame starts a frame and a half before the end, where one is sure to be.
        const double last = m_seconds - (video.frameRate > 0 ? 1.5 / video.frameRate : 0.1);
        // Keeps the slider's changes below from calling settle() and so asking for a second look
        // while this one is under way. The label is brought up to date by showPosition()
        // afterwards.
        const QSignalBlocker quiet(positionSlider);
        // For 60 seconds at 25 frames a second, the last moment is 59.94, so the slider runs from
        // 0 to 599 and starts at 199, or 19.9 seconds. Sources too short for this get a range of
        // just 0.
        positionSlider->setRange(0, std::max(0, static_cast<int>(std::floor(last * 10.0))));
        positionSlider->setSingleStep(10);
        // A tenth of the range, but at least one second, so a page never moves less than an arrow
        // key.
        positionSlider->setPageStep(std::max(10, positionSlider->maximum() / 10));
        // A third in: past the opening titles, where the film is.
        positionSlider->setValue(positionSlider->maximum() / 3);
    }
    // With a single possible moment there is nothing to slide to.
    positionSlider->setEnabled(positionSlider->maximum() > 0);
    showPosition();

    const qint64 at = position();
    const auto duration = static_cast<qint64>(m_seconds * 1000.0);
    const EncodeSettings sample = PreviewRun::sampleSettings(settings);
    // The question is the moment plus the sample's x264 arguments for each pass. A change on the
    // form that alters none of these starts no new encode.
    QStringList asked{QString::number(at)};
    for (int pass = 1; pass <= settings.passes(); ++pass)
        asked << SampleEncode::arguments(sample, pass, FrameGrab::sampleSpan(at, duration),
                                         QString(), video.width, video.height, false);
    if (asked == m_asked)
        return;
    // Stored before the run starts and kept if it fails, so the same question is not tried again
    // until something changes or the window is shown anew.
    m_asked = asked;

    // What the sample does otherwise than the job, said where the figures are.
    QStringList notes;
    if (settings.passes() > 1)
        notes << tr("A two-pass job's sample is encoded in both passes, the second with what "
                    "the first found in these two seconds.");
    // Tests the sample's settings, not the form's: the note appears only when the sample really
    // has no crop to apply.
    if (settings.picture.cropMode == CropMode::Automatic && !sample.picture.appliedCrop())
        notes << tr("The automatic crop has not been found yet: this frame is encoded "
                    "uncropped.");
    noteLabel->setText(notes.join(QLatin1Char(' ')));
    noteLabel->setVisible(!notes.isEmpty());

    const PictureGeometry plan =
        PictureGeometry::plan(sample.picture, sample.picture.appliedCrop(), video.width,
                              video.height, sample.customFlags);
    // Turns the four cut edges into the rectangle that remains: 1920×1080 with 140 cut at top and
    // bottom gives 1920×800 starting at 0, 140. Unknown dimensions give an empty one, which draws
    // no crop.
    m_kept =
        video.width > 0 && video.height > 0
            ? QRect(plan.crop.left, plan.crop.top, video.width - plan.crop.left - plan.crop.right,
                    video.height - plan.crop.top - plan.crop.bottom)
            : QRect();
    sourceView->setKept(m_kept);

    // One run serves successive looks, so its signals are connected once; after stop() a new one
    // is made and connected here.
    if (!m_run) {
        m_run = std::make_unique<PreviewRun>(form.folder);
        connect(m_run.get(), &PreviewRun::sourceFrameReady, this, &PreviewWindow::sourceFrameReady);
        connect(m_run.get(), &PreviewRun::encodedFrameReady, this,
                &PreviewWindow::encodedFrameReady);
        connect(m_run.get(), &PreviewRun::failed, this, &PreviewWindow::failed);
        connect(m_run.get(), &PreviewRun::stepStarted, this, &PreviewWindow::stepStarted);
    }
    PreviewRun::Request request;
    // The run receives the form's own settings; the sample version above serves the comparison,
    // the notes and the crop outline.
    request.settings = settings;
    request.width = video.width;
    request.height = video.height;
    request.position = at;
    request.duration = duration;
    m_run->start(request);
}

// The notes lie over whatever frames the panes still show, and setImage() removes them when the
// new ones arrive. Finding the frame's place and encoding share one text.
void PreviewWindow::stepStarted(PreviewRun::Step step)
{
    switch (step) {
    case PreviewRun::Step::SourceFrame:
        sourceView->setNote(tr("Reading the source's frame…"));
        encodedView->setNote(tr("Waiting for the source's frame…"));
        break;
    case PreviewRun::Step::Subtitles:
        encodedView->setNote(tr("Reading the subtitles to burn in…"));
        break;
    case PreviewRun::Step::FramePlace:
    case PreviewRun::Step::Sample:
        encodedView->setNote(tr("Encoding a 2-second sample with x264…"));
        break;
    case PreviewRun::Step::EncodedFrame:
        encodedView->setNote(tr("Decoding the encoded frame…"));
        break;
    }
}

void PreviewWindow::sourceFrameReady(const QString &png)
{
    // Read whole now: the file goes with the next look at another moment.
    m_sourceImage = QImage(png);
    sourceView->setImage(m_sourceImage);
    sourceView->setKept(m_kept);
    sourceCaption->setText(tr("Source at %1: %2×%3")
                               .arg(PreviewTexts::positionText(position()))
                               .arg(m_sourceImage.width())
                               .arg(m_sourceImage.height()));
    // With Compare on, the other pane shows the source too, so it has to be redrawn from the new
    // frame.
    if (compareButton->isChecked())
        showCompared();
}

void PreviewWindow::encodedFrameReady(const QString &png, const PreviewRun::Sample &sample)
{
    m_encodedImage = QImage(png);
    const Form form = m_readForm();
    // The whole source's length, not the sample's, passed on with the sample's figures; 0 when the
    // form has no facts by now.
    const double seconds =
        form.settings.sourceFacts ? form.settings.sourceFacts->video.seconds : 0.0;
    figuresLabel->setText(
        PreviewTexts::sampleFigures(sample.seconds, sample.kilobitsPerSecond, seconds));
    encodedCaption->setText(
        tr("Encoded: %1×%2").arg(m_encodedImage.width()).arg(m_encodedImage.height()));
    // Comes after the caption is set because it has the last word: with Compare on, it puts the
    // source's picture and caption back.
    showCompared();
    emit lookFinished(QString());
}

void PreviewWindow::failed(const QString &error)
{
    // Dropped so that showCompared() cannot bring back a frame from an earlier look beside this
    // error. The source's image stays.
    m_encodedImage = QImage();
    encodedView->clear(error);
    encodedCaption->setText(tr("Encoded"));
    figuresLabel->setText(error);
    emit lookFinished(error);
}

// Decides what the right pane shows from the button and the images held, so it can be called after
// any of them changes. Both pictures get the same shape: a kept 1920×800 encoded at 1280×534 is
// drawn at exactly 2.4 to 1, and switching does not make it jump.
void PreviewWindow::showCompared()
{
    // The encoded picture displays in the kept part's shape: x264 keeps the display aspect.
    const QSizeF shape = m_kept.isEmpty() ? QSizeF() : QSizeF(m_kept.size());
    if (compareButton->isChecked() && !m_sourceImage.isNull()) {
        // Cuts the source's image to the kept part, so both pictures cover the same area.
        encodedView->setImage(m_kept.isEmpty() ? m_sourceImage : m_sourceImage.copy(m_kept), shape);
        encodedCaption->setText(tr("Source, as the encoded frame shows it (Compare)"));
        return;
    }
    // With no encoded frame yet, the pane is left as it is, its note included.
    if (m_encodedImage.isNull())
        return;
    encodedView->setImage(m_encodedImage, shape);
    encodedCaption->setText(
        tr("Encoded: %1×%2").arg(m_encodedImage.width()).arg(m_encodedImage.height()));
}
