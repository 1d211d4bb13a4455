// Tessor in other languages. The app is walked through every window and state it shows, in a
// pseudo-translation made from the sources at build time (every translated text wrapped in
// marks and a third longer): a text without the marks did not go through the translation.
// The same walk in German fails on a caption cut short, and the German form must fit the
// small screens. Numbers follow the locale; what programs read does not.
//
// A new window or state is one row of `scenes()` and, when it needs one, an arrangement: a
// lambda that puts the app in that state and names the windows to read (`show`); dialogs that
// open meanwhile are read as they open.

#include "app/ApplicationBuilder.h"
#include "encoder/CommandLine.h"
#include "encoder/EncoderChoices.h"
#include "encoder/FormDefaults.h"
#include "estimate/Estimate.h"
#include "form/TessorController.h"
#include "form/TracksSection.h"
#include "job/EncodeJob.h"
#include "job/JobRunner.h"
#include "job/SizeEstimate.h"
#include "panel/PanelController.h"
#include "picture/InterlaceDetection.h"
#include "picture/PictureFilters.h"
#include "picture/PictureSection.h"
#include "platform/Bundle.h"
#include "platform/ShownNumbers.h"
#include "platform/Translations.h"
#include "presets/Preset.h"
#include "presets/PresetStore.h"
#include "preview/PreviewOpener.h"
#include "preview/PreviewWindow.h"
#include "queue/AfterQueue.h"
#include "queue/QueueRunner.h"
#include "queue/QueueStore.h"
#include "queue/QueueWindow.h"
#include "widgets/PopUp.h"

#include <GatedEncoder.h>
#include <JobEndWaiter.h>
#include <ModalAnswerer.h>
#include <PopUpChoice.h>
#include <RealTools.h>
#include <ShownTexts.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <functional>
#include <memory>

namespace
{

constexpr int kJobTimeout = 60000;

// The marks the pseudo-translation puts around each text.
const QString kOpen = QStringLiteral("\u27e6");
const QString kClose = QStringLiteral("\u27e7");

// A line of a program's own: x264's, ffmpeg's, a command line.
bool isToolLine(const QString &line)
{
    static const QRegularExpression tool(
        QStringLiteral("^\\s*(x264|ffmpeg|ffprobe|avconv|afconvert|encoded |\\[|\\$ )"));
    return tool.match(line).hasMatch();
}

// What is left of a text once its marked parts, the lines of the programs and the data it
// may show (file names and filters' patterns, preset names, x264's keywords) are taken out;
// a letter left is a text that was not translated.
QString unmarkedPart(QString text, const QStringList &data)
{
    static const QRegularExpression marked(QStringLiteral("\u27e6[^\u27e6\u27e7]*\u27e7"));
    static const QRegularExpression patterns(
        QStringLiteral("\\((\\*|\\*\\.\\S+|\\[[^)]*)( [^)]*)?\\)"));
    for (qsizetype before = -1; before != text.size();) {
        before = text.size();
        text.replace(marked, QStringLiteral(" "));
    }
    QStringList lines = text.split(QLatin1Char('\n'));
    lines.removeIf(isToolLine);
    text = lines.join(QLatin1Char('\n'));
    text.replace(patterns, QStringLiteral(" "));
    for (const QString &item : data)
        text.replace(item, QStringLiteral(" "));
    for (const QChar ch : std::as_const(text)) {
        if (ch.isLetter())
            return text.simplified();
    }
    return {};
}

} // namespace

class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void languageChoice_data();
    void languageChoice();
    void numbers_data();
    void numbers();
    void crfWithTheLocalesSeparator();
    void pseudoWalk_data();
    void pseudoWalk();
    void germanWalk_data();
    void germanWalk();
    void germanFormFits();
    void frenchWalk_data();
    void frenchWalk();
    void frenchFormFits();
    void commandLine_data();
    void commandLine();

private:
    enum class Language { English, Pseudo, German, French };
    struct Scene {
        QString name;
        std::function<void()> arrange;
    };
    QList<Scene> scenes();
    void scenesTable();
    // Tessor in `language`: its translation installed and the locale numbers are shown in.
    void speak(Language language);
    // Builds the app as it starts, in the language spoken now.
    void build();
    // The scene's windows at their least sizes, and its dialogs as they open, in `language`:
    // no caption, button or popup is cut short.
    void walkIn(Language language, const QString &scene);
    // The form in `language` fits the small screens in every rate mode, with a source and
    // the longest lines its estimate and its deinterlace may show, and cuts no text there.
    void formFitsIn(Language language);
    // The windows the scene shows, read once it is arranged.
    void show(QWidget *window) { m_windows.append(window); }
    void runScene(const QString &name);
    // What the dialogs seen so far said, for a scene that did not meet the ones it expected.
    QString seenTitles() const;
    // A job of the form on the gated encoder, waiting at its progress line.
    void startGatedJob();
    QString addJob(const QString &name, JobState state, const QString &line = {});

    RealTools m_tools;
    QString m_clip;
    QString m_silent;
    QString m_subtitled; // an odd size (4:2:0) with a subtitle track
    QString m_srt;
    QTemporaryDir m_out;
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<GatedEncoder> m_encoder;
    std::unique_ptr<ModalAnswerer> m_answerer;
    Application m_app;
    TessorController *c = nullptr;
    QList<QWidget *> m_windows;
    QList<ShownTexts::Text> m_dialogTexts;
    QStringList m_dialogCuts;
};

void TranslationsTest::initTestCase()
{
    QVERIFY(m_tools.useOwnDataHome());
    if (!RealTools::canMakeClips())
        QSKIP("ffmpeg is not installed");
    MediaFixtures::Clip shape;
    shape.seconds = 2;
    shape.width = 128;
    shape.height = 96;
    m_clip = m_tools.clip(QStringLiteral("walk.mkv"), shape);
    shape.audio = false;
    m_silent = m_tools.clip(QStringLiteral("silent.mkv"), shape);
    QVERIFY(!m_clip.isEmpty() && !m_silent.isEmpty());
    // The picture's filters: a source x264 cannot read at its size, with a subtitle track.
    m_srt = m_tools.clipPath(QStringLiteral("lines.srt"));
    QFile srt(m_srt);
    QVERIFY(srt.open(QIODevice::WriteOnly));
    srt.write("1\n00:00:00,200 --> 00:00:01,800\nWords\n");
    srt.close();
    m_subtitled = m_tools.clipPath(QStringLiteral("filters.mkv"));
    QProcess mux;
    mux.start(MediaFixtures::ffmpegPath(),
              {"-nostdin", "-v",   "error", "-i",   m_silent, "-i",           m_srt,
               "-map",     "0",    "-map",  "1",    "-vf",    "scale=129:97", "-pix_fmt",
               "yuv420p",  "-c:v", "ffv1",  "-c:s", "srt",    m_subtitled});
    QVERIFY(mux.waitForFinished(kJobTimeout) && mux.exitCode() == 0);
    QVERIFY2(QFileInfo::exists(QStringLiteral(TESSOR_PSEUDO_QM)), TESSOR_PSEUDO_QM);
}

void TranslationsTest::init()
{
    QDir(QueueStore::defaultDirectory()).removeRecursively();
    RealTools::useBuiltBundle();
}

void TranslationsTest::cleanup()
{
    m_answerer.reset();
    if (c)
        destroyApplication(m_app);
    c = nullptr;
    m_encoder.reset();
    m_windows.clear();
    m_dialogTexts.clear();
    m_dialogCuts.clear();
    speak(Language::English);
    RealTools::useBuiltBundle();
}

void TranslationsTest::speak(Language language)
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
    switch (language) {
    case Language::English:
        Translations::installNone();
        break;
    case Language::Pseudo:
        Translations::installNone();
        m_translator = std::make_unique<QTranslator>();
        QVERIFY(m_translator->load(QStringLiteral(TESSOR_PSEUDO_QM)));
        QCoreApplication::installTranslator(m_translator.get());
        break;
    case Language::German:
        // Whatever the German file holds now: untranslated texts stay English.
        QCOMPARE(Translations::install({QStringLiteral("de-DE")}, QLocale(QStringLiteral("de_DE"))),
                 QStringLiteral("de"));
        break;
    case Language::French:
        QCOMPARE(Translations::install({QStringLiteral("fr-FR")}, QLocale(QStringLiteral("fr_FR"))),
                 QStringLiteral("fr"));
        break;
    }
}

void TranslationsTest::build()
{
    m_app = buildApplication();
    c = m_app.controller;
    c->queueRunner->open();
    m_answerer = std::make_unique<ModalAnswerer>();
    m_answerer->setInspector([this](QWidget *dialog) {
        m_dialogTexts += ShownTexts::of(dialog);
        m_dialogCuts += ShownTexts::cut(dialog);
    });
}

QString TranslationsTest::addJob(const QString &name, JobState state, const QString &line)
{
    JobQueue &queue = c->queueRunner->queue();
    QueueJob job;
    job.source = m_clip;
    job.destination = QDir(m_out.path()).filePath(name + QStringLiteral(".mp4"));
    job.settings = FormDefaults::settings().toJson();
    const QString id = queue.add(job);
    if (state == JobState::Running) {
        queue.markRunning(id);
        queue.setProgress(id, 1, 2, 37.5);
    } else if (state != JobState::Waiting) {
        queue.finish(id, state, line);
    }
    return id;
}

void TranslationsTest::startGatedJob()
{
    m_encoder = std::make_unique<GatedEncoder>(37.5);
    Bundle::setDirectory(m_encoder->directory());
    c->setX264Path(Bundle::pathForResource(QStringLiteral("x264")));
    c->openSource(m_silent);
    c->destFileBox->setText(QDir(m_out.path()).filePath(QStringLiteral("walk-export.mkv")));
    QFile::remove(c->destFileBox->text());
    c->encode(nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(m_encoder->isWaiting(1), kJobTimeout);
    QTRY_VERIFY(m_app.panel->completeLabel->text().contains(QLatin1String("37")));
    show(m_app.encodePanel);
}

QList<TranslationsTest::Scene> TranslationsTest::scenes()
{
    auto queueWindow = [this] { return static_cast<QueueWindow *>(m_app.queueWindow); };
    auto job = [this]() -> EncodeJob * { return c->jobRunner()->job(); };
    return {
        {QStringLiteral("form, no presets yet"),
         [this] {
             c->refreshPresetsMenu();
             show(m_app.window);
         }},
        {QStringLiteral("form with a source, bitrate and AAC by bitrate"),
         [this] {
             c->openSource(m_clip);
             chooseItem(c->encodeMode, tagOf(RateMode::Bitrate));
             chooseItem(c->audioMode, tagOf(AudioMode::AacByBitrate));
             QVERIFY(!c->sizeEstimateLabel->text().isEmpty());
             show(m_app.window);
         }},
        {QStringLiteral("presets menu with a preset chosen and the last used"),
         [this] {
             QString error;
             QVERIFY(c->presetStore().save(
                 Preset::fromSettings(QStringLiteral("Series"), FormDefaults::settings()), &error));
             c->rememberLastUsed(FormDefaults::settings());
             c->presetChosen(QStringLiteral("Series"));
             c->refreshPresetsMenu();
             show(m_app.window);
         }},
        {QStringLiteral("form editing a queued job"),
         [this, queueWindow] {
             addJob(QStringLiteral("edited"), JobState::Waiting);
             queueWindow()->selectJob(c->queueRunner->queue().jobs().constFirst().id);
             queueWindow()->editSelected();
             show(m_app.window);
         }},
        {QStringLiteral("panel running"), [this] { startGatedJob(); }},
        {QStringLiteral("panel paused"),
         [this, job] {
             startGatedJob();
             m_app.encodePanel->findChild<QPushButton *>(QStringLiteral("pausePanelButton"))
                 ->click();
             QTRY_VERIFY(job() && job()->isPaused());
         }},
        {QStringLiteral("panel done"),
         [this] {
             startGatedJob();
             JobEndWaiter end(c->jobRunner());
             m_encoder->release(1);
             QVERIFY(end.wait(kJobTimeout));
         }},
        {QStringLiteral("panel failed, and its alert"),
         [this] {
             startGatedJob();
             JobEndWaiter end(c->jobRunner());
             m_answerer->cancel();
             m_encoder->failWhenReleased(1);
             m_encoder->release(1);
             QVERIFY(end.wait(kJobTimeout));
         }},
        {QStringLiteral("panel cancelled, after its question"),
         [this] {
             startGatedJob();
             JobEndWaiter end(c->jobRunner());
             m_answerer->clickAccept();
             m_app.panel->closePanelButton->click();
             QVERIFY(end.wait(kJobTimeout));
         }},
        {QStringLiteral("queue window, empty"),
         [queueWindow, this] {
             queueWindow()->show();
             show(queueWindow());
         }},
        {QStringLiteral("queue window with a job in each state"),
         [this, queueWindow] {
             addJob(QStringLiteral("waiting"), JobState::Waiting);
             addJob(QStringLiteral("running"), JobState::Running);
             addJob(QStringLiteral("done"), JobState::Done);
             const QString failed = addJob(QStringLiteral("failed"), JobState::Failed,
                                           QStringLiteral("x264 [error]: invalid argument"));
             addJob(QStringLiteral("cancelled"), JobState::Cancelled);
             addJob(QStringLiteral("interrupted"), JobState::Interrupted);
             queueWindow()->show();
             queueWindow()->selectJob(failed);
             show(queueWindow());
         }},
        {QStringLiteral("Add Files: the folder panel and the summary"),
         [this, queueWindow] {
             queueWindow()->show();
             QSignalSpy added(queueWindow(), &QueueWindow::filesAdded);
             m_answerer->chooseFile(m_out.path());
             m_answerer->cancel();
             const QString notVideo = QDir(m_out.path()).filePath(QStringLiteral("notes.txt"));
             QFile(notVideo).open(QIODevice::WriteOnly);
             queueWindow()->addFilesFrom({m_clip, notVideo});
             QVERIFY(added.wait(kJobTimeout));
             show(queueWindow());
         }},
        {QStringLiteral("when-done dialog"),
         [this, queueWindow] {
             AfterQueue *after = queueWindow()->afterQueue();
             after->setCountdownSeconds(3600);
             after->setChoice(AfterQueue::Choice::Quit);
             after->begin();
             QVERIFY(after->dialog());
             show(after->dialog());
         }},
        {QStringLiteral("alerts and questions of Encode and the presets"),
         [this] {
             const QString existing = QDir(m_out.path()).filePath(QStringLiteral("exists.mkv"));
             QFile(existing).open(QIODevice::WriteOnly);
             for (int i = 0; i < 5; ++i)
                 m_answerer->cancel();
             c->encode(nullptr); // no source
             c->openSource(m_clip);
             c->destFileBox->setText(QStringLiteral("out.avi"));
             c->encode(nullptr);
             c->destFileBox->setText(existing);
             c->encode(nullptr); // the overwrite question
             c->quantizer->setText(QString());
             c->encode(nullptr);
             c->SARXField->setText(QString());
             c->quantizer->setText(QStringLiteral("20"));
             c->encode(nullptr);
             c->SARXField->setText(QStringLiteral("1"));
             m_answerer->typeText(QString());
             m_answerer->cancel();
             c->presetSaveAs(nullptr); // a name left empty
             QVERIFY2(m_answerer->pending() == 0, qPrintable(seenTitles()));
             show(m_app.window);
         }},
        {QStringLiteral("file panels"),
         [this, queueWindow] {
             for (int i = 0; i < 5; ++i)
                 m_answerer->cancel();
             c->sourceBrowse(nullptr);
             c->audioSourceBrowse(nullptr);
             c->destBrowse(nullptr);
             c->presetImport(nullptr);
             queueWindow()->addFiles();
             QCOMPARE(m_answerer->pending(), 0);
         }},
        {QStringLiteral("form with Deinterlace found, a track to burn in and an odd size"),
         [this] {
             PictureFilters *filters = c->pictureSection->filters;
             c->openSource(m_subtitled);
             chooseItem(filters->deinterlacePopUp, static_cast<int>(DeinterlaceMode::Automatic));
             QTRY_VERIFY_WITH_TIMEOUT(!filters->detection().isRunning(), kJobTimeout);
             QTRY_VERIFY_WITH_TIMEOUT(filters->burnPopUp->findData(1) >= 0, kJobTimeout);
             chooseItem(filters->burnPopUp, 1);
             show(m_app.window);
         }},
        {QStringLiteral("the subtitle file panel, a file chosen to burn in"),
         [this] {
             m_answerer->chooseFile(m_srt);
             c->pictureSection->filters->chooseSubtitleFile();
             QCOMPARE(m_answerer->pending(), 0);
             show(m_app.window);
         }},
        {QStringLiteral("Preview window with its frames, a two-pass job burning in a track"),
         [this] {
             c->openSource(m_subtitled);
             chooseItem(c->encodeMode, tagOf(RateMode::Bitrate));
             QTRY_VERIFY_WITH_TIMEOUT(c->pictureSection->filters->burnPopUp->findData(1) >= 0,
                                      kJobTimeout);
             chooseItem(c->pictureSection->filters->burnPopUp, 1);
             auto *opener = c->findChild<PreviewOpener *>();
             QVERIFY(opener);
             opener->open();
             PreviewWindow *preview = opener->window();
             QVERIFY(preview);
             QSignalSpy looked(preview, &PreviewWindow::lookFinished);
             QVERIFY(looked.wait(kJobTimeout));
             QCOMPARE(looked.constFirst().constFirst().toString(), QString());
             show(preview);
         }},
        {QStringLiteral("Watch Folders and the track list"),
         [this, queueWindow] {
             m_answerer->cancel();
             queueWindow()->openWatchFolders();
             c->openSource(m_clip);
             QTRY_VERIFY(c->tracksSection->tracksButton->isEnabled());
             m_answerer->cancel();
             c->tracksSection->tracksButton->click();
             QCOMPARE(m_answerer->pending(), 0);
         }},
    };
}

QString TranslationsTest::seenTitles() const
{
    QStringList titles;
    for (const ModalAnswerer::Seen &seen : m_answerer->seen())
        titles << seen.title;
    return titles.join(QStringLiteral(" | "));
}

void TranslationsTest::scenesTable()
{
    QTest::addColumn<QString>("scene");
    for (const Scene &scene : scenes())
        QTest::newRow(qPrintable(scene.name)) << scene.name;
}

void TranslationsTest::runScene(const QString &name)
{
    for (const Scene &scene : scenes()) {
        if (scene.name == name)
            scene.arrange();
    }
}

void TranslationsTest::pseudoWalk_data()
{
    scenesTable();
}

void TranslationsTest::pseudoWalk()
{
    QFETCH(QString, scene);
    speak(Language::Pseudo);
    build();
    runScene(scene);
    if (QTest::currentTestFailed())
        return;

    // What the app may show untranslated: the files and names the scene gave it, x264's
    // keywords and its own lines, and Tessor's name.
    QStringList data{m_clip,
                     m_silent,
                     m_subtitled,
                     m_srt,
                     m_out.path(),
                     QStringLiteral("Tessor"),
                     QStringLiteral("Series"),
                     QStringLiteral("x264 [error]: invalid argument")};
    for (const QString &path : {m_clip, m_silent, m_subtitled, m_srt})
        data << QFileInfo(path).fileName() << QFileInfo(path).completeBaseName()
             << QFileInfo(path).absolutePath();
    for (const QString &name : QDir(m_out.path()).entryList(QDir::Files))
        data << QDir(m_out.path()).filePath(name) << name << QFileInfo(name).completeBaseName();
    for (const char *job : {"waiting", "running", "done", "failed", "cancelled", "interrupted",
                            "edited", "walk-export"})
        data << QDir(m_out.path()).filePath(QLatin1String(job)) + QStringLiteral(".mp4")
             << QLatin1String(job) + QStringLiteral(".mp4") << QString::fromLatin1(job);
    for (const auto &preset : EncoderChoices::presets)
        data << QString::fromLatin1(preset.keyword);
    for (const auto &tune : EncoderChoices::tunes)
        data << QString::fromLatin1(tune.keyword);
    // The clips' codecs, as ffprobe names them in the track list.
    data << QStringLiteral(".mp4") << QStringLiteral(".mkv") << QStringLiteral("mpeg4")
         << QStringLiteral("aac");
    // The longest first, so that a path goes before its file's name.
    std::sort(data.begin(), data.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });

    QList<ShownTexts::Text> texts = m_dialogTexts;
    for (QWidget *window : std::as_const(m_windows))
        texts += ShownTexts::of(window);
    QVERIFY(!texts.isEmpty());
    QStringList untranslated;
    for (const ShownTexts::Text &text : std::as_const(texts)) {
        if (const QString left = unmarkedPart(text.text, data); !left.isEmpty())
            untranslated << QStringLiteral("%1: \"%2\"").arg(text.where, text.text);
    }
    untranslated.removeDuplicates();
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
}

void TranslationsTest::germanWalk_data()
{
    scenesTable();
}

// Every caption, button and popup shown has the width its German text needs, in each window at
// its least size and in each dialog as it opens.
void TranslationsTest::germanWalk()
{
    QFETCH(QString, scene);
    walkIn(Language::German, scene);
}

void TranslationsTest::frenchWalk_data()
{
    scenesTable();
}

// The same in French, whose texts run longer than the English in other places than the German.
void TranslationsTest::frenchWalk()
{
    QFETCH(QString, scene);
    walkIn(Language::French, scene);
}

void TranslationsTest::walkIn(Language language, const QString &scene)
{
    speak(language);
    build();
    runScene(scene);
    if (QTest::currentTestFailed())
        return;
    QStringList cut = m_dialogCuts;
    for (QWidget *window : std::as_const(m_windows)) {
        window->resize(window->minimumSizeHint().expandedTo(window->minimumSize()));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        cut += ShownTexts::cut(window);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
}

// The German form fits a 1366x768 screen, and a 1600x1000 one at twice the scale (800x500
// logical pixels), with room for the window manager's frame.
void TranslationsTest::germanFormFits()
{
    formFitsIn(Language::German);
}

void TranslationsTest::frenchFormFits()
{
    formFitsIn(Language::French);
}

void TranslationsTest::formFitsIn(Language language)
{
    speak(language);
    build();
    c->openSource(m_clip);
    const auto longest = [](const QStringList &texts) {
        return *std::max_element(
            texts.begin(), texts.end(), [](const QString &a, const QString &b) {
                return QFontMetrics(QApplication::font()).horizontalAdvance(a) <
                       QFontMetrics(QApplication::font()).horizontalAdvance(b);
            });
    };
    // What the automatic deinterlace may say beside the source's picture.
    QLabel *fields = c->pictureSection->filters->fieldsStatus;
    fields->setText(longest({PictureFilters::tr("Looked at once a source is chosen"),
                             PictureFilters::tr("Looking for interlacing…"),
                             PictureFilters::tr("Not found: looked for at the encode"),
                             InterlaceDetection::describe(FieldOrder::Progressive),
                             InterlaceDetection::describe(FieldOrder::TopFirst),
                             InterlaceDetection::describe(FieldOrder::BottomFirst)}));
    fields->setVisible(true);
    // The longest lines under the rate: a long film's planned size, and an estimate by samples
    // of a large file that takes hours.
    SizeEstimate::Planned planned;
    planned.bytes = 999'000'000;
    planned.seconds = 36000;
    planned.audioLeftOut = true;
    Estimate estimate;
    estimate.bytes = 999'000'000;
    estimate.lowBytes = 888'000'000;
    estimate.highBytes = 999'000'000;
    estimate.seconds = 39540;
    const QSize room(800 - 16, 500 - 36);
    for (RateMode mode : {RateMode::ConstantQuality, RateMode::Bitrate, RateMode::TargetSize,
                          RateMode::TargetQuality}) {
        chooseItem(c->encodeMode, tagOf(mode));
        // A target quality's line says what its search will cost, with a source.
        const QString shown = c->sizeEstimateLabel->text();
        if (mode != RateMode::ConstantQuality)
            c->sizeEstimateLabel->setText(
                longest({shown, SizeEstimate::plannedText(planned), estimate.text()}));
        c->sizeEstimateLabel->setVisible(mode != RateMode::ConstantQuality);
        const QSize least = m_app.window->minimumSizeHint();
        QVERIFY2(least.width() <= room.width() && least.height() <= room.height(),
                 qPrintable(QStringLiteral("mode %1: %2x%3")
                                .arg(tagOf(mode))
                                .arg(least.width())
                                .arg(least.height())));
        m_app.window->resize(least);
        m_app.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_app.window));
        const QStringList cut = ShownTexts::cut(m_app.window);
        QVERIFY2(cut.isEmpty(),
                 qPrintable(QStringLiteral("mode %1: ").arg(tagOf(mode)) + cut.join(", ")));
    }
}

void TranslationsTest::languageChoice_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("taken");
    QTest::newRow("German") << QStringList{QStringLiteral("de-DE")} << "de";
    QTest::newRow("a region without a file of its own")
        << QStringList{QStringLiteral("fr-CA")} << "fr";
    QTest::newRow("English first wins")
        << QStringList{QStringLiteral("en-US"), QStringLiteral("de")} << "";
    QTest::newRow("a language Tessor lacks, then French")
        << QStringList{QStringLiteral("es-ES"), QStringLiteral("fr-FR")} << "fr";
    QTest::newRow("none Tessor has") << QStringList{QStringLiteral("es-ES")} << "";
    QTest::newRow("the C locale") << QStringList{QStringLiteral("C")} << "";
}

// The first of the user's languages Tessor has a translation for, English before it winning;
// Qt's own texts in the same language when Debian's translations are installed.
void TranslationsTest::languageChoice()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, taken);
    QCOMPARE(Translations::install(languages, QLocale::c()), taken);
    const QString qtsCancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    if (taken.isEmpty())
        QCOMPARE(qtsCancel, QStringLiteral("Cancel"));
    else if (QFileInfo::exists(Translations::qtTranslationsFolder() + QStringLiteral("/qtbase_") +
                               taken + QStringLiteral(".qm")))
        QCOMPARE(qtsCancel, taken == QLatin1String("de") ? QStringLiteral("Abbrechen")
                                                         : QStringLiteral("Annuler"));
}

void TranslationsTest::numbers_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("bigSize");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("frames");
    QTest::addColumn<QString>("duration");
    QTest::addColumn<QString>("fps");

    // Qt's own locale data: no system locale needs to be installed.
    QTest::newRow("en_US") << "en_US"
                           << "10.6 MB"
                           << "1.23 GB"
                           << "12.5%"
                           << "1,234"
                           << "1:32:10"
                           << "23.45";
    QTest::newRow("de_DE") << "de_DE"
                           << "10,6 MB"
                           << "1,23 GB"
                           << "12,5%"
                           << "1.234"
                           << "1:32:10"
                           << "23,45";
    QTest::newRow("fr_FR") << "fr_FR"
                           << "10,6 MB"
                           << "1,23 GB"
                           << "12,5%" << QStringLiteral("1\u202f234") << "1:32:10"
                           << "23,45";
    QTest::newRow("C") << "C"
                       << "10.6 MB"
                       << "1.23 GB"
                       << "12.5%"
                       << "1234"
                       << "1:32:10"
                       << "23.45";
}

// Without a translation, so the figures alone are seen; a translation may still write "%1 %"
// or "%1 Mo".
void TranslationsTest::numbers()
{
    QFETCH(QString, locale);
    QFETCH(QString, size);
    QFETCH(QString, bigSize);
    QFETCH(QString, percent);
    QFETCH(QString, frames);
    QFETCH(QString, duration);
    QFETCH(QString, fps);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(SizeEstimate::sizeText(10'600'000), size);
    QCOMPARE(SizeEstimate::sizeText(1'234'000'000), bigSize);
    QCOMPARE(ShownNumbers::percent(12.5, 1), percent);
    QCOMPARE(ShownNumbers::whole(1234), frames);
    QCOMPARE(SizeEstimate::durationText(5530), duration);
    // x264's figures are read in the C locale and shown in the user's.
    QCOMPARE(ShownNumbers::fromC(QStringLiteral("23.45")), fps);
    QCOMPARE(ShownNumbers::toC(fps), QStringLiteral("23.45"));
    // Text that is no plain number passes unchanged both ways.
    for (const QString &text : {QStringLiteral("0:01:23"), QStringLiteral("1.2.3"),
                                QStringLiteral("-1.5"), QStringLiteral("007")}) {
        QCOMPARE(ShownNumbers::fromC(text), text);
        QCOMPARE(ShownNumbers::toC(text), text);
    }
}

// A CRF typed with the German separator reaches x264 as the same text the English form gives,
// as typed; taken by the field, both become its whole part.
void TranslationsTest::crfWithTheLocalesSeparator()
{
    QStringList vectors;
    QStringList records;
    for (const auto &[locale, typed] : {std::pair{"en_US", "23.5"}, std::pair{"de_DE", "23,5"}}) {
        QLocale::setDefault(QLocale(QLatin1String(locale)));
        build();
        c->sourceFileBox->setText(m_clip);
        c->destFileBox->setText(QDir(m_out.path()).filePath(QStringLiteral("crf.mkv")));
        c->quantizer->clear();
        QTest::keyClicks(c->quantizer, QString::fromLatin1(typed));
        QCOMPARE(c->quantizer->text(), QString::fromLatin1(typed));
        QVERIFY(c->quantizer->hasAcceptableInput());
        vectors << c->buildCommandLine().join(QLatin1Char(' '));
        records << c->encodeSettings().rateValue;
        c->quantStepperSet(c->quantizer);
        QCOMPARE(c->quantizer->text(), QStringLiteral("23"));
        m_answerer.reset();
        destroyApplication(m_app);
        c = nullptr;
    }
    QVERIFY(vectors.constFirst().contains(QLatin1String(" --crf 23.5 ")));
    QCOMPARE(vectors.constLast(), vectors.constFirst());
    QCOMPARE(records, QStringList({QStringLiteral("23.5"), QStringLiteral("23.5")}));
}

void TranslationsTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("json");
    QTest::newRow("refused: no such source, JSON")
        << QStringList{QStringLiteral("encode"), QStringLiteral("/nonexistent/clip.mkv"),
                       QStringLiteral("--json")}
        << true;
    QTest::newRow("x264 fails, JSON") << QStringList{QStringLiteral("encode"),
                                                     QStringLiteral("SOURCE"),
                                                     QStringLiteral("-o"),
                                                     QStringLiteral("OUT"),
                                                     QStringLiteral("--extra=--no-such-option"),
                                                     QStringLiteral("--json")}
                                      << true;
    QTest::newRow("help") << QStringList{QStringLiteral("encode"), QStringLiteral("--help")}
                          << false;
}

// The JSON events are the same bytes in every locale; --help speaks the user's language once
// its text is translated.
void TranslationsTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, json);
    arguments.replaceInStrings(QStringLiteral("SOURCE"), m_clip);
    // One destination for all: the events name it.
    const QTemporaryDir out;
    arguments.replaceInStrings(QStringLiteral("OUT"), out.filePath(QStringLiteral("x.mkv")));
    QMap<QString, QByteArray> outputs;
    for (const char *lang : {"C.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        const QStringList &line = arguments;
        QProcess tessor;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC"})
            environment.remove(QLatin1String(name));
        environment.insert(QStringLiteral("LANG"), QLatin1String(lang));
        tessor.setProcessEnvironment(environment);
        tessor.start(QStringLiteral(TESSOR_APP), line);
        QVERIFY(tessor.waitForFinished(kJobTimeout));
        outputs.insert(QLatin1String(lang), tessor.readAllStandardOutput());
    }
    const QByteArray english = outputs.value(QStringLiteral("C.UTF-8"));
    QVERIFY(!english.isEmpty());
    if (json) {
        QVERIFY(english.contains("\"event\":\"failed\""));
        QCOMPARE(outputs.value(QStringLiteral("de_DE.UTF-8")), english);
        QCOMPARE(outputs.value(QStringLiteral("fr_FR.UTF-8")), english);
        return;
    }
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/i18n/tessor_de.qm")));
    const QString usage = QStringLiteral("Usage: tessor encode [options] SOURCE\n"
                                         "       tessor encode --settings FILE [options] [SOURCE]\n"
                                         "Encode SOURCE with x264 as the form would, without a "
                                         "window.\n\n");
    const QString translated = german.translate("EncodeOptions", usage.toUtf8().constData());
    if (translated.isEmpty())
        QSKIP("the German translation has no text for tessor encode --help yet");
    QVERIFY(QString::fromUtf8(outputs.value(QStringLiteral("de_DE.UTF-8"))).startsWith(translated));
}

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
