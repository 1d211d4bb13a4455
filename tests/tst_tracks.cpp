// What of a source besides its video reaches the file: audio tracks, subtitles, chapters, the
// title, languages and flags. Real jobs, through the bundled encoder, on a small episode made
// by ffmpeg; every result read back with ffprobe.

#include "app/ApplicationBuilder.h"
#include "encoder/CommandLine.h"
#include "encoder/EncodeSettings.h"
#include "encoder/EncoderChoices.h"
#include "encoder/FormDefaults.h"
#include "encoder/TrackChoice.h"
#include "encoder/TrackSelection.h"
#include "form/TessorController.h"
#include "form/TracksDialog.h"
#include "form/TracksSection.h"
#include "job/EncodeJob.h"
#include "job/JobRunner.h"
#include "media/TrackFacts.h"
#include "platform/AppTemporaryFolder.h"
#include "platform/Bundle.h"
#include "presets/Preset.h"
#include "queue/QueueDocument.h"
#include "queue/QueueJob.h"
#include "widgets/PopUp.h"

#include "EpisodeFixture.h"
#include "JobEndWaiter.h"
#include "RealTools.h"
#include "StreamProbe.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace
{

// Five minutes. It also bounds the two `encode` runs of the command line, which are whole jobs in
// a process of their own.
constexpr int kJobTimeout = 300000; // ms; a wait for a job's end, never a measure of speed

// What a file holds, in one comparable text: each audio and subtitle stream as
// "codec,type,default,forced[,language[,title]]", the chapter count and the title.
struct Kept {
    // One entry per stream, in the file's own order, so comparing two lists checks the order of
    // tracks as well as their tags.
    QStringList audio;
    QStringList subtitles;
    // `keptIn` overwrites this with a count, 0 for a file without chapters, so -1 is seen just in
    // a `Kept` that was not filled.
    int chapters = -1;
    QString title;
};

// Reads the file in three passes: the audio streams, the subtitle streams, then the container for
// what belongs to no stream. A probe that prints nothing is no error here: it gives empty lists, 0
// chapters and an empty title, and the caller's comparison decides.
Kept keptIn(const QString &path)
{
    // ffprobe prints the fields in its own fixed order and leaves out a tag that a stream lacks. A
    // stream with neither language nor title therefore reads "aac,audio,1,0", with no trailing
    // commas, and the expected texts are written that way.
    const QString entries = QStringLiteral(
        "stream=codec_name,codec_type:stream_disposition=default,forced:stream_tags=language,"
        "title");
    Kept kept;
    // Without SkipEmptyParts a file with no audio would give a list of one empty string, which is
    // not equal to the empty QStringList that the tests compare with.
    kept.audio = StreamProbe::streams(path, QStringLiteral("a"), entries)
                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    kept.subtitles = StreamProbe::streams(path, QStringLiteral("s"), entries)
                         .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QProcess probe;
    // "nw=1" drops the section wrappers, so the output is bare lines: one "id=" line per chapter
    // and a "TAG:title=" line if the file has a title.
    probe.start(QStringLiteral("ffprobe"),
                {"-v", "error", "-show_entries", "chapter=id:format_tags=title", "-of",
                 "default=nw=1", path});
    probe.waitForFinished(60000);
    const QStringList lines =
        QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'));
    // The anchor matters: `filter` keeps a line that matches anywhere, so a title with "id="
    // inside it would otherwise count as a chapter.
    kept.chapters =
        static_cast<int>(lines.filter(QRegularExpression(QStringLiteral("^id="))).size());
    // "TAG:title=" is ten characters long, so `mid(10)` is the rest of the line, kept whole even
    // when the title itself holds an "=".
    for (const QString &line : lines)
        if (line.startsWith(QLatin1String("TAG:title=")))
            kept.title = line.mid(10);
    return kept;
}

// The outcome of one job as a test sees it, filled by `run` or `runQueued`.
struct Ran {
    // Stays empty when the runner refuses to start the job. Comparing it with `JobEnd::Done` then
    // fails just as a job that ended badly does.
    std::optional<JobEnd> end;
    // The waiter's error line, or the reason `startQueued` gave for refusing the entry.
    QString errorLine;
    // All the text the job showed, joined in order. `runQueued` does not listen to the job's
    // output and leaves this empty.
    QString shown;
};

} // namespace

// Lets a `TrackChoice` be a column of a data table, since QTest stores the cells by metatype. It
// has to stand at global scope, ahead of the `addColumn` and `QFETCH` that use the type.
Q_DECLARE_METATYPE(TrackChoice)

class TracksTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void probeKnowsEveryTrack();
    void rulesKeepTracks_data();
    void rulesKeepTracks();
    void ticksBecomeRules_data();
    void ticksBecomeRules();
    void choiceTravelsInJson();
    void defaultChoiceLeavesVectorAlone();

    void keptInFile_data();
    void keptInFile();
    void aacStepConvertsEachKeptTrack();
    void unreadableTracksStopTheAacJob();
    void commandLineKeepsWhatItIsTold();
    void probeOption();
    void olderQueueRunsWithDefaults();
    void presetLanguageAbsentFromSource();
    void formKeepsWhatItIsTold();

private:
    // Takes the sound from the same file as the picture. A test that wants no audio, or another
    // file's, changes `audioSource` afterwards.
    EncodeSettings settingsFor(const QString &source, const QString &destination,
                               AudioMode mode) const;
    // The episode into `name` in the case's folder, every audio track as AAC by quality.
    EncodeSettings everyTrackAsAac(const QString &name) const;
    // Runs the settings to their end and blocks until then. `queued` goes into the runner's
    // options; the form's test is the one that passes false.
    Ran run(const EncodeSettings &settings, bool queued = true);
    // Runs an entry through `startQueued`, the way a stored queue entry is run, in place of
    // `start`.
    Ran runQueued(const QueueJob &entry);

    // Shared by the whole run: clips made through it serve several tests, and it is torn down
    // once, after the last of them.
    RealTools m_tools;
    // Made once in `initTestCase` and used as a source from then on. Its tracks are the ones the
    // expected values spell out: audio eng and fra; subtitles eng, deu and a picture one in eng;
    // three chapters.
    QString m_episode;
    QString m_baselineMd5; // x264's own video of the episode's picture, with no remux
    // A new folder for each test function and each data row, so that rows writing the same file
    // name, such as "out.mkv", cannot see each other's results.
    std::unique_ptr<QTemporaryDir> m_case;
    // Handed by pointer to each `JobRunner` in these tests. The runners are locals of the
    // functions, so this member outlives them.
    AppTemporaryFolder m_folder;
};

// Prepares what the tests share, in an order that matters: the bundle and the private folders
// first, then the episode, then the baseline encode, which needs all of these. A QSKIP or a failed
// check here keeps the other tests from running.
void TracksTest::initTestCase()
{
    QString why;
    if (!RealTools::toolsBuilt(QStringLiteral("x264"), &why))
        QSKIP(qPrintable(why));
    RealTools::useBuiltBundle();
    QVERIFY(m_tools.useOwnTmpdir());
    QVERIFY(m_tools.useOwnDataHome());
    m_episode = m_tools.clipPath(QStringLiteral("episode.mkv"));
    QVERIFY(EpisodeFixture::make(m_episode));

    // The same picture alone, into .mkv with no audio: the bundled x264 writes it without a
    // remux, so this is x264's video as it stands.
    const QString pictureOnly = m_tools.clipPath(QStringLiteral("picture.mkv"));
    QVERIFY(EpisodeFixture::makeVideoOnly(m_episode, pictureOnly));
    const QString baseline = m_tools.clipPath(QStringLiteral("baseline.mkv"));
    // The mode is Copy, but the audio source is cleared on the next line, so there is no sound to
    // copy and nothing that calls for a remux.
    EncodeSettings s = settingsFor(pictureOnly, baseline, AudioMode::Copy);
    s.audioSource.clear();
    const Ran ran = run(s);
    QCOMPARE(ran.end, std::optional<JobEnd>(JobEnd::Done));
    QCOMPARE(keptIn(baseline).subtitles, QStringList());
    // Later tests compare their own video with this hash. It covers the video packets, not the
    // file, so it can match across containers and track choices as long as the encoding settings
    // are the same.
    m_baselineMd5 = EpisodeFixture::videoPacketsMd5(baseline);
    QVERIFY(!m_baselineMd5.isEmpty());
}

void TracksTest::cleanupTestCase()
{
    m_tools.tearDown();
}

// QTest calls this before each test function and, for the tests with a data table, before each
// row.
void TracksTest::init()
{
    m_case = std::make_unique<QTemporaryDir>();
}

// Destroying the QTemporaryDir deletes the folder with the files the case wrote, so encodes do not
// pile up over the rows.
void TracksTest::cleanup()
{
    m_case.reset();
}

// Starts from the form's defaults and changes just what a test needs. The track choice is left at
// its default, so tests that say nothing about tracks exercise the default rules.
EncodeSettings TracksTest::settingsFor(const QString &source, const QString &destination,
                                       AudioMode mode) const
{
    EncodeSettings s = FormDefaults::settings();
    s.x264Path = Bundle::pathForResource(QStringLiteral("x264"));
    s.source = source;
    s.audioSource = source;
    s.destination = destination;
    // The baseline and the jobs compared with it must share this rate: another value gives other
    // video packets, and the hash comparison fails. The command line test passes "--crf 30" for
    // the same reason.
    s.rateValue = QStringLiteral("30");
    s.audioMode = mode;
    return s;
}

EncodeSettings TracksTest::everyTrackAsAac(const QString &name) const
{
    EncodeSettings s = settingsFor(m_episode, m_case->filePath(name), AudioMode::AacByQuality);
    // The mode alone is not enough: the AAC modes take their step from this tag. For this default
    // the conversion step's command has "-q 96", as `aacStepConvertsEachKeptTrack` checks.
    s.audioQualityTag = EncoderChoices::defaultAacQualityTag;
    s.tracks.audio = QStringLiteral("all");
    return s;
}

// Starts a job on a runner of its own, collects what it shows and waits for its end. The runner,
// the waiter and the result are locals, so one run leaves no connection behind for the next.
Ran TracksTest::run(const EncodeSettings &settings, bool queued)
{
    JobRunner runner(&m_folder);
    Ran ran;
    // Connected before `start`, so that a job announced during that call is not missed. The inner
    // connection has the job as its context and ends with it.
    connect(&runner, &JobRunner::jobStarted, this, [&ran](EncodeJob *job) {
        connect(job, &EncodeJob::outputShown, job,
                [&ran](const QString &text) { ran.shown += text; });
    });
    JobRunner::Options options;
    options.queued = queued;
    // A refused start returns with `end` empty. There is no job to wait for, and waiting would
    // just use up the time limit.
    if (!runner.start(settings, options))
        return ran;
    JobEndWaiter waiter(&runner);
    ran.end = waiter.wait(kJobTimeout);
    ran.errorLine = waiter.errorLine();
    return ran;
}

// The counterpart of `run` for a queue entry: the encoder's path is set on the runner here, and a
// refusal comes back as a text in `errorLine` with `end` left empty.
Ran TracksTest::runQueued(const QueueJob &entry)
{
    JobRunner runner(&m_folder);
    runner.setEncoderPath(Bundle::pathForResource(QStringLiteral("x264")));
    Ran ran;
    QString error;
    if (!runner.startQueued(entry, &error)) {
        ran.errorLine = error;
        return ran;
    }
    JobEndWaiter waiter(&runner);
    ran.end = waiter.wait(kJobTimeout);
    ran.errorLine = waiter.errorLine();
    return ran;
}

// Checks the facts that the other tests rest on. If this one fails, look at the probe or the
// fixture before the track rules.
void TracksTest::probeKnowsEveryTrack()
{
    QString error;
    const std::optional<TrackFacts> facts = TrackFacts::probe(m_episode, &error);
    QVERIFY2(facts, qPrintable(error));
    QCOMPARE(facts->title, QStringLiteral("Episode One"));
    QCOMPARE(facts->chapters, 3);
    QStringList audio, subtitles;
    // Numbers start at 1 within each kind, so there is an audio track 1 and a subtitle track 1. A
    // part that a track lacks is left out of its description, as the title is for the first
    // subtitle.
    for (const TrackFacts::Track &track : facts->audio)
        audio << TrackFacts::describe(track);
    for (const TrackFacts::Track &track : facts->subtitles)
        subtitles << TrackFacts::describe(track);
    QCOMPARE(audio, (QStringList{"1  aac, 1 channel, eng, \u201cMain\u201d, default",
                                 "2  aac, 1 channel, fra, \u201cCommentary\u201d"}));
    QCOMPARE(subtitles,
             (QStringList{"1  subrip, eng, default", "2  ass, deu, \u201cSigns\u201d, forced",
                          "3  hdmv_pgs_subtitle, picture, eng"}));
    // A file that does not exist gives an empty result and a reason, not facts with no tracks in
    // them.
    QVERIFY(!TrackFacts::probe(m_tools.clipPath(QStringLiteral("missing.mkv")), &error));
    QVERIFY(!error.isEmpty());
}

// Each rule is tried on both lists of the episode, which differ on purpose: audio is eng, fra and
// subtitles are eng, deu, eng. The same text can so keep one audio track and two subtitles, or
// none of one kind.
void TracksTest::rulesKeepTracks_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QList<bool>>("audio");
    QTest::addColumn<QList<bool>>("subtitles");
    QTest::newRow("all") << "all" << QList<bool>{true, true} << QList<bool>{true, true, true};
    // The capital letter is deliberate: the words of a rule are matched without regard to case.
    QTest::newRow("none") << "None" << QList<bool>{false, false}
                          << QList<bool>{false, false, false};
    QTest::newRow("first") << "first" << QList<bool>{true, false}
                           << QList<bool>{true, false, false};
    QTest::newRow("a language") << "fra" << QList<bool>{false, true}
                                << QList<bool>{false, false, false};
    // Spaces around the parts are ignored and the parts add up. No audio track is deu, so just
    // number 1 stays; of the subtitles, deu is the second and 1 the first, so both stay. The order
    // of the parts does not matter.
    QTest::newRow("languages and numbers")
        << " deu , 1 " << QList<bool>{true, false} << QList<bool>{true, true, false};
    QTest::newRow("one language, two tracks")
        << "eng" << QList<bool>{true, false} << QList<bool>{true, false, true};
    QTest::newRow("a language nobody has")
        << "jpn" << QList<bool>{false, false} << QList<bool>{false, false, false};
    // A number beyond the list is no error, it matches nothing: there are two audio tracks, so
    // none is kept, while the third subtitle is.
    QTest::newRow("past the last track")
        << "3" << QList<bool>{false, false} << QList<bool>{false, false, true};
    // The semicolon is not a separator. Text that is no rule keeps nothing, in place of falling
    // back to all or to the first.
    QTest::newRow("not a rule") << "eng;fra" << QList<bool>{false, false}
                                << QList<bool>{false, false, false};
}

// `kept` answers with one flag per track, in the order of the tracks, so the lengths are compared
// along with the values.
void TracksTest::rulesKeepTracks()
{
    QFETCH(QString, rule);
    QFETCH(QList<bool>, audio);
    QFETCH(QList<bool>, subtitles);
    const std::optional<TrackFacts> facts = TrackFacts::probe(m_episode, nullptr);
    QVERIFY(facts);
    QCOMPARE(TrackSelection::kept(rule, facts->audio), audio);
    QCOMPARE(TrackSelection::kept(rule, facts->subtitles), subtitles);
}

// The way back, from ticked boxes to the text of a rule, on the subtitles eng, deu, eng. The words
// all, none and first win where they fit, then languages, and numbers come last.
void TracksTest::ticksBecomeRules_data()
{
    QTest::addColumn<QList<bool>>("ticks");
    QTest::addColumn<QString>("rule");
    QTest::newRow("every track") << QList<bool>{true, true, true} << "all";
    QTest::newRow("no track") << QList<bool>{false, false, false} << "none";
    // "eng" would be wrong here, as it also keeps the third track, and "first" is preferred to the
    // plain number 1.
    QTest::newRow("the first") << QList<bool>{true, false, false} << "first";
    // Two tracks share "eng": the language would keep both, so the numbers stand.
    QTest::newRow("one of a language's two") << QList<bool>{false, false, true} << "3";
    // One track alone has this language, so the rule can name it. Such a rule carries over to
    // another source, where the track may stand at another place.
    QTest::newRow("a language that is the track") << QList<bool>{false, true, false} << "deu";
    QTest::newRow("languages that are the tracks") << QList<bool>{true, true, true} << "all";
    // Both eng tracks are ticked and the deu one is not, so the language describes the ticks
    // exactly and no numbers are needed.
    QTest::newRow("first and a picture one") << QList<bool>{true, false, true} << "eng";
}

// Checks the rule's text and then feeds it to `kept`, so a rule that reads well but selects other
// tracks than the ticked ones fails too.
void TracksTest::ticksBecomeRules()
{
    QFETCH(QList<bool>, ticks);
    QFETCH(QString, rule);
    const std::optional<TrackFacts> facts = TrackFacts::probe(m_episode, nullptr);
    QVERIFY(facts);
    QCOMPARE(TrackSelection::ruleFor(ticks, facts->subtitles), rule);
    // Whatever the rule, it keeps the ticked tracks again.
    QCOMPARE(TrackSelection::kept(rule, facts->subtitles), ticks);
}

void TracksTest::choiceTravelsInJson()
{
    // No job runs in this test, so the destination is just a text and nothing is written there.
    EncodeSettings s = settingsFor(m_episode, QStringLiteral("/tmp/out.mkv"), AudioMode::Copy);
    // The default writes no key: a record reads as it did before tracks were chosen.
    QVERIFY(!s.toJson().contains(QStringLiteral("tracks")));
    s.tracks = TrackChoice{QStringLiteral("eng,jpn"), QStringLiteral("none"), false};
    const QJsonObject json = s.toJson();
    // The whole object is compared, so an added or renamed key fails here. These names are part of
    // the stored format.
    QCOMPARE(json.value(QStringLiteral("tracks")).toObject(),
             (QJsonObject{{"audio", "eng,jpn"}, {"subtitles", "none"}, {"chapters", false}}));
    QString error;
    const std::optional<EncodeSettings> back = EncodeSettings::fromJson(json, &error);
    QVERIFY2(back, qPrintable(error));
    QCOMPARE(back->tracks, s.tracks);

    // A preset carries the rules, not the file.
    const Preset preset = Preset::fromSettings(QStringLiteral("Anime"), s);
    const std::optional<Preset> read = Preset::fromDocument(preset.toDocument(), &error);
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(read->settings.tracks, s.tracks);
    // Source, destination and container all differ from those the preset was made from, and the
    // track rules must arrive unchanged all the same.
    EncodeSettings other =
        settingsFor(QStringLiteral("/films/b.mkv"), "/films/b.mp4", AudioMode::Copy);
    QCOMPARE(read->appliedTo(other).tracks, s.tracks);

    // What cannot be a choice is refused, naming the key.
    QJsonObject bad = json;
    // `insert` replaces the good value. The semicolon in the audio rule is the one difference from
    // a choice that was read back above, so the refusal can have no other cause.
    bad.insert(QStringLiteral("tracks"),
               QJsonObject{{"audio", "eng;jpn"}, {"subtitles", "none"}, {"chapters", false}});
    QVERIFY(!EncodeSettings::fromJson(bad, &error));
    QVERIFY2(error.contains(QLatin1String("\"tracks\"")), qPrintable(error));
}

// Track options reach the encoder's arguments just where the choice departs from the default. With
// the default, none of the three may appear.
void TracksTest::defaultChoiceLeavesVectorAlone()
{
    EncodeSettings s = settingsFor(m_episode, QStringLiteral("/tmp/out.mkv"), AudioMode::Copy);
    const QStringList plain = CommandLine::build(s, 1, {});
    QVERIFY(!plain.contains(QLatin1String("--audio-tracks")));
    QVERIFY(!plain.contains(QLatin1String("--subtitle-tracks")));
    QVERIFY(!plain.contains(QLatin1String("--no-chapters")));
    // The subtitle rule is left alone, and so "--subtitle-tracks" must be missing from the
    // expected arguments even though the other two options are there.
    s.tracks.audio = QStringLiteral("fra");
    s.tracks.chapters = false;
    const QStringList chosen = CommandLine::build(s, 1, {});
    // Before "-o", the destination and the source.
    QStringList expected = plain.mid(0, plain.size() - 3);
    expected << "--audio-tracks"
             << "fra"
             << "--no-chapters" << plain.mid(plain.size() - 3);
    QCOMPARE(chosen, expected);
}

// Each row names a container, an audio mode and a track choice, with the streams the finished file
// must hold. Expected streams are in `keptIn`'s format, where the two digits are the default and
// forced flags: "ass,subtitle,0,1,deu,Signs" is forced and not default.
void TracksTest::keptInFile_data()
{
    QTest::addColumn<QString>("container");
    // An int and not an `AudioMode`, so that -1 can stand for a case the enumeration does not
    // have.
    QTest::addColumn<int>("mode"); // an AudioMode; -1: no audio source
    QTest::addColumn<TrackChoice>("choice");
    QTest::addColumn<QStringList>("audio");
    QTest::addColumn<QStringList>("subtitles");
    QTest::addColumn<int>("chapters");
    QTest::addColumn<QString>("shownLine");
    // A separate audio file chosen in place of the source's sound: it replaces every track.
    QTest::addColumn<bool>("separateAudio");

    const QString main = QStringLiteral("aac,audio,1,0,eng,Main");
    const QString commentary = QStringLiteral("aac,audio,0,0,fra,Commentary");
    const QStringList mkvSubtitles{"subrip,subtitle,1,0,eng", "ass,subtitle,0,1,deu,Signs",
                                   "hdmv_pgs_subtitle,subtitle,0,0,eng"};
    // `keptInFile` casts these back with `static_cast<AudioMode>`, so the tag of a mode has to be
    // the value of its enumerator.
    const int copy = tagOf(AudioMode::Copy);
    const int aacByQuality = tagOf(AudioMode::AacByQuality);
    const int aacByBitrate = tagOf(AudioMode::AacByBitrate);
    // Shows what the default choice means: the first audio track, every subtitle and the chapters.
    QTest::newRow("mkv, copy, defaults") << "mkv" << copy << TrackChoice() << QStringList{main}
                                         << mkvSubtitles << 3 << QString() << false;
    QTest::newRow("mkv, copy, all audio")
        << "mkv" << copy << TrackChoice{"all", "all", true} << QStringList{main, commentary}
        << mkvSubtitles << 3 << QString() << false;
    // The kept track is now the file's only audio, yet its default flag stays 0 as in the source.
    // The codec changes while language and title stay.
    QTest::newRow("mkv, mp3, fra, no subtitles, no chapters")
        << "mkv" << tagOf(AudioMode::Mp3ByQuality) << TrackChoice{"fra", "none", false}
        << QStringList{"mp3,audio,0,0,fra,Commentary"} << QStringList() << 0 << QString() << false;
    // ffmpeg makes the first of several tracks of a kind the default where none is: here the
    // kept subtitles are none of them a default one, and must not become one.
    QTest::newRow("mkv, copy, the second and third subtitles: still no default")
        << "mkv" << copy << TrackChoice{"first", "2,3", true} << QStringList{main}
        << QStringList{"ass,subtitle,0,1,deu,Signs", "hdmv_pgs_subtitle,subtitle,0,0,eng"} << 3
        << QString() << false;
    // The rule for audio is "all", but without an audio source there is nothing for it to keep.
    QTest::newRow("mkv, no audio, deu subtitles")
        << "mkv" << -1 << TrackChoice{"all", "deu", true} << QStringList()
        << QStringList{"ass,subtitle,0,1,deu,Signs"} << 3 << QString() << false;
    // With the default choice the converted track carries no language or title, unlike the rows
    // below, where a rule was chosen and the source's tags come along.
    QTest::newRow("mkv, aac, defaults: the first track as before")
        << "mkv" << aacByBitrate << TrackChoice() << QStringList{"aac,audio,1,0"} << mkvSubtitles
        << 3 << QString() << false;
    // Each kept track converted on its own, in the source's order, with its own tags.
    QTest::newRow("mkv, aac by bitrate, both audio tracks")
        << "mkv" << aacByBitrate << TrackChoice{"all", "all", true} << QStringList{main, commentary}
        << mkvSubtitles << 3 << QString() << false;
    QTest::newRow("mkv, aac by quality, both audio tracks, no subtitles")
        << "mkv" << aacByQuality << TrackChoice{"eng,fra", "none", true}
        << QStringList{main, commentary} << QStringList() << 3 << QString() << false;
    QTest::newRow("mkv, aac, the second track alone")
        << "mkv" << aacByBitrate << TrackChoice{"fra", "none", false} << QStringList{commentary}
        << QStringList() << 0 << QString() << false;
    // The rule matches no track, so there is nothing to convert. The job must still succeed and
    // give a file without sound.
    QTest::newRow("mkv, aac, a language the source lacks: no audio")
        << "mkv" << aacByQuality << TrackChoice{"jpn", "all", true} << QStringList() << mkvSubtitles
        << 3 << QString() << false;
    // The added file has no tags, so the expected entry has none either, and `keptInFile` has no
    // language by which to check its pitch.
    QTest::newRow("mkv, aac, separate audio file in place of both tracks")
        << "mkv" << aacByBitrate << TrackChoice{"all", "all", true} << QStringList{"aac,audio,1,0"}
        << mkvSubtitles << 3 << QString() << true;
    // MP4 keeps no track titles (its muxer has no place for them) and has a chapter track.
    QTest::newRow("mp4, copy, defaults: text as mov_text, the picture one left out")
        << "mp4" << copy << TrackChoice() << QStringList{"aac,audio,1,0,eng"}
        << QStringList{"mov_text,subtitle,1,0,eng", "mov_text,subtitle,0,1,deu"} << 3
        << "x264 [info]: subtitle track 3 (hdmv_pgs_subtitle, eng) is left out: an .mp4 file "
           "cannot hold picture subtitles; choose an .mkv destination to keep it"
        << false;
    // The picture subtitle is dropped by the rule "none" and not for the container's sake, so no
    // message about a track being left out may appear.
    QTest::newRow("mp4, alac, both audio tracks, no subtitles")
        << "mp4" << tagOf(AudioMode::Alac) << TrackChoice{"1,2", "none", true}
        << QStringList{"alac,audio,1,0,eng", "alac,audio,0,0,fra"} << QStringList() << 3
        << QString() << false;
    QTest::newRow("mp4, aac by quality, both audio tracks, no subtitles")
        << "mp4" << aacByQuality << TrackChoice{"1,2", "none", true}
        << QStringList{"aac,audio,1,0,eng", "aac,audio,0,0,fra"} << QStringList() << 3 << QString()
        << false;
    // "1,2" names the two text subtitles. Unlike the copy row with default rules, the picture one
    // was not asked for, so the job has nothing to report.
    QTest::newRow("mp4, aac by bitrate, both audio tracks, text subtitles")
        << "mp4" << aacByBitrate << TrackChoice{"all", "1,2", true}
        << QStringList{"aac,audio,1,0,eng", "aac,audio,0,0,fra"}
        << QStringList{"mov_text,subtitle,1,0,eng", "mov_text,subtitle,0,1,deu"} << 3 << QString()
        << false;
}

// Runs one row's job and checks the file from four sides: the tags and flags, the chapters and
// title, the sound itself, and the video, which must be the baseline's whatever was kept beside
// it.
void TracksTest::keptInFile()
{
    QFETCH(QString, container);
    QFETCH(int, mode);
    QFETCH(TrackChoice, choice);
    QFETCH(QStringList, audio);
    QFETCH(QStringList, subtitles);
    QFETCH(int, chapters);
    QFETCH(QString, shownLine);
    QFETCH(bool, separateAudio);

    const QString destination = m_case->filePath(QStringLiteral("out.") + container);
    EncodeSettings s = settingsFor(m_episode, destination,
                                   mode < 0 ? AudioMode::Copy : static_cast<AudioMode>(mode));
    // An empty audio source is what means no sound. The Copy mode passed above is just there
    // because the settings need some mode.
    if (mode < 0)
        s.audioSource.clear();
    // The clip has no video and one channel. `clip` returns an empty path when it fails, which
    // would otherwise turn this row into one with no audio.
    if (separateAudio) {
        MediaFixtures::Clip sound;
        sound.video = false;
        sound.audioChannels = 1;
        s.audioSource = m_tools.clip(QStringLiteral("sound.mka"), sound);
        QVERIFY(!s.audioSource.isEmpty());
    }
    // This mode needs the title as well as the tag; the tag is also the index into `aacBitrates`,
    // so the two must be set from the same constant. The quality mode below gets a tag alone.
    if (s.audioMode == AudioMode::AacByBitrate) {
        s.audioQualityTag = EncoderChoices::defaultAacBitrateTag;
        s.audioQualityTitle =
            QString::fromLatin1(EncoderChoices::aacBitrates[EncoderChoices::defaultAacBitrateTag]);
    }
    if (s.audioMode == AudioMode::AacByQuality)
        s.audioQualityTag = EncoderChoices::defaultAacQualityTag;
    s.tracks = choice;
    const Ran ran = run(s);
    QCOMPARE(ran.end, std::optional<JobEnd>(JobEnd::Done));
    QVERIFY2(ran.errorLine.isEmpty(), qPrintable(ran.errorLine));

    const Kept kept = keptIn(destination);
    QCOMPARE(kept.audio, audio);
    QCOMPARE(kept.subtitles, subtitles);
    QCOMPARE(kept.chapters, chapters);
    // The title does not depend on the track choice: it is expected in every row, also where
    // chapters and subtitles are turned off.
    QCOMPARE(kept.title, QStringLiteral("Episode One"));
    // Each tagged track is the sound of the source's track of that language, not only its tags.
    for (qsizetype i = 0; i < kept.audio.size(); ++i) {
        const QString &track = kept.audio.at(i);
        // The episode's eng track is a tone of 440 Hz and its fra track one of 660 Hz.
        // "aac,audio,0,0,fra,Commentary" gives 660; an entry without a language gives -1 and is
        // not checked.
        const int pitch = track.contains(QLatin1String(",eng"))   ? 440
                          : track.contains(QLatin1String(",fra")) ? 660
                                                                  : -1;
        // The encoders' start and end blur a count of 2 s by a few periods.
        const int heard = EpisodeFixture::audioPitch(destination, static_cast<int>(i));
        // With 20 Hz to either side, an eng track must be heard between 420 and 460 Hz, far from
        // 660, so tracks with swapped sound but right tags fail here.
        if (pitch > 0)
            QVERIFY2(qAbs(heard - pitch) <= 20,
                     qPrintable(track + QStringLiteral(": %1 Hz").arg(heard)));
    }
    QCOMPARE(StreamProbe::video(destination), QStringLiteral("h264,160,120"));
    QCOMPARE(EpisodeFixture::videoPacketsMd5(destination), m_baselineMd5);
    // Works both ways: the message must appear where a row expects it, and a row that expects none
    // fails if the job says that something was left out.
    if (!shownLine.isEmpty())
        QVERIFY2(ran.shown.contains(shownLine), qPrintable(ran.shown));
    else
        QVERIFY2(!ran.shown.contains(QLatin1String("left out")), qPrintable(ran.shown));
}

// In the AAC modes each kept track is converted in turn, avconv then afconvert, before the
// first pass: the job tells its clients every file and command in that order, gives the pass
// one "--audiofile" per track, keeps one uncompressed track on disk at a time, and leaves no
// file of its own behind.
void TracksTest::aacStepConvertsEachKeptTrack()
{
    const EncodeSettings s = everyTrackAsAac(QStringLiteral("steps.mkv"));
    JobRunner runner(&m_folder);
    // `made` is the job's own list of its temporary files. It is filled from a signal, and the
    // checks below use its entries by position.
    QStringList made, shown;
    QList<QStringList> commands;
    bool firstAiffGoneBeforeSecondTrack = false;
    connect(&runner, &JobRunner::jobStarted, this, [&](EncodeJob *job) {
        connect(job, &EncodeJob::temporariesMade, job,
                [&](const QStringList &paths) { made = paths; });
        connect(job, &EncodeJob::commandStarting, job,
                [&](const QStringList &arguments) { commands << arguments; });
        connect(job, &EncodeJob::outputShown, job, [&](const QString &text) {
            shown << text;
            // The moment is what counts: when the second track's heading is shown, the first
            // uncompressed file must already be gone. An empty list gives false, which keeps
            // `at(0)` from being reached and makes the check below fail.
            if (text.startsWith(QLatin1String("Audio track 2:")))
                firstAiffGoneBeforeSecondTrack = !made.isEmpty() && !QFile::exists(made.at(0));
        });
    });
    JobRunner::Options options;
    options.queued = true;
    QVERIFY(runner.start(s, options));
    JobEndWaiter waiter(&runner);
    QCOMPARE(waiter.wait(kJobTimeout), std::optional<JobEnd>(JobEnd::Done));

    // Each track's AIFF and AAC, then the one mark the encoder waits for.
    QCOMPARE(made.size(), 5);
    // The order of the list is AIFF 1, AAC 1, AIFF 2, AAC 2, mark. The comparisons below rely on
    // it: `at(1)` and `at(3)` are the files that the encoder gets.
    QVERIFY(made.at(4).endsWith(QLatin1String(".converting")));
    QStringList programs;
    // `value(0)` gives an empty text for an empty command, so that the comparison of names fails
    // in place of the access.
    for (const QStringList &command : std::as_const(commands))
        programs << QFileInfo(command.value(0)).fileName();
    QCOMPARE(programs, (QStringList{"avconv", "afconvert", "avconv", "afconvert", "x264"}));
    // avconv counts streams from 0 while the rules and messages count from 1: track 1 is "0:a:0"
    // and track 2 is "0:a:1".
    QCOMPARE(commands.at(0).mid(1), (QStringList{"-i", m_episode, "-map", "0:a:0", made.at(0)}));
    QCOMPARE(commands.at(1).mid(1),
             (QStringList{"-d", "aac", "-q", "96", "-o", made.at(1), made.at(0)}));
    QCOMPARE(commands.at(2).mid(1), (QStringList{"-i", m_episode, "-map", "0:a:1", made.at(2)}));
    QCOMPARE(commands.at(3).mid(1),
             (QStringList{"-d", "aac", "-q", "96", "-o", made.at(3), made.at(2)}));
    const QStringList &pass = commands.at(4);
    // The four arguments from the first "--audiofile" on are compared together, so the two pairs
    // must stand side by side and in the order of the source's tracks.
    const qsizetype first = pass.indexOf(QStringLiteral("--audiofile"));
    QCOMPARE(pass.mid(first, 4),
             (QStringList{"--audiofile", made.at(1), "--audiofile", made.at(3)}));
    QVERIFY(pass.contains(QStringLiteral("--audio-tracks")));
    QVERIFY(firstAiffGoneBeforeSecondTrack);
    // The encoder's lines come between the step's, as they happen.
    const QString lines = shown.join(QString());
    const qsizetype track1 =
        lines.indexOf(QStringLiteral("Audio track 1:\nAudio conversion pass 1...\n"));
    const qsizetype track2 =
        lines.indexOf(QStringLiteral("Audio track 2:\nAudio conversion pass 1...\n"));
    // An absent heading has index -1. The first condition catches that for track 1, and the second
    // for track 2 as well, since it must lie past an index of at least 0.
    QVERIFY2(track1 >= 0 && track2 > track1, qPrintable(lines));
    // The job has ended but its runner is still alive, so the files were removed by the job's end
    // and not by the destruction of the runner.
    for (const QString &path : std::as_const(made))
        QVERIFY2(!QFile::exists(path), qPrintable(path));
}

// An AAC job that must know the source's tracks and cannot read them (no ffprobe on the PATH)
// starts nothing and says why, with what to do.
void TracksTest::unreadableTracksStopTheAacJob()
{
    // An empty folder as the whole PATH makes a lookup of ffprobe by name fail while the rest of
    // the setup stays as it is.
    QTemporaryDir noTools;
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(noTools.path()));
    // A failed QVERIFY returns from the function at once. The guard puts PATH back on that way out
    // too; otherwise each later test would fail to find ffprobe.
    const auto restore = qScopeGuard([&path] { qputenv("PATH", path); });
    const EncodeSettings s = everyTrackAsAac(QStringLiteral("unread.mkv"));
    JobRunner runner(&m_folder);
    QStringList alerts, commands;
    connect(&runner, &JobRunner::jobStarted, this, [&](EncodeJob *job) {
        // Title and text are added in pairs, so `value(0)` is the first alert's title and
        // `value(1)` its text. `value` gives an empty string if no alert came, and the comparison
        // reports that.
        connect(job, &EncodeJob::alertRequested, job,
                [&](const QString &title, const QString &text) { alerts << title << text; });
        connect(job, &EncodeJob::commandStarting, job,
                [&](const QStringList &arguments) { commands << arguments.value(0); });
    });
    JobRunner::Options options;
    options.queued = true;
    QVERIFY(runner.start(s, options));
    JobEndWaiter waiter(&runner);
    QCOMPARE(waiter.wait(kJobTimeout), std::optional<JobEnd>(JobEnd::Failed));
    // Not even the first conversion may have been started: the tracks are read before any command
    // is.
    QCOMPARE(commands, QStringList());
    QCOMPARE(alerts.value(0), QStringLiteral("Audio conversion failed"));
    QVERIFY2(alerts.value(1).contains(QStringLiteral("The audio tracks of %1 could not be read: "
                                                     "No program named ffprobe was found")
                                          .arg(m_episode)) &&
                 alerts.value(1).contains(QLatin1String("Keep only the first audio track")),
             qPrintable(alerts.value(1)));
    QVERIFY(!QFileInfo::exists(s.destination));
}

void TracksTest::commandLineKeepsWhatItIsTold()
{
    const QString destination = m_case->filePath(QStringLiteral("cli.mkv"));
    QProcess tessor;
    // The `encode` command must work without a display. With both variables removed, the child
    // process does not inherit the platform that the tests themselves run on.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    tessor.setProcessEnvironment(env);
    // The rate matches the one in `settingsFor`, so the video can be compared with the baseline.
    // Nothing is said about chapters, so the default applies and all three are expected.
    tessor.start(QStringLiteral(TESSOR_APP),
                 {"encode", "--crf", "30", "--audio", "copy", "--audio-tracks", "fra",
                  "--subtitles", "none", "--quiet", "-o", destination, m_episode});
    QVERIFY(tessor.waitForFinished(kJobTimeout));
    QVERIFY2(tessor.exitCode() == 0, tessor.readAllStandardError().constData());
    const Kept kept = keptIn(destination);
    QCOMPARE(kept.audio, QStringList{"aac,audio,0,0,fra,Commentary"});
    QCOMPARE(kept.subtitles, QStringList());
    QCOMPARE(kept.chapters, 3);
    QCOMPARE(kept.title, QStringLiteral("Episode One"));
    QCOMPARE(EpisodeFixture::videoPacketsMd5(destination), m_baselineMd5);

    // A rule that is none is refused before anything runs.
    tessor.start(QStringLiteral(TESSOR_APP), {"encode", "--subtitles", "eng;deu", "-o",
                                              m_case->filePath("bad.mkv"), m_episode});
    QVERIFY(tessor.waitForFinished(kJobTimeout));
    // 2 is the code for arguments that are refused. A file that cannot be found gives 1, as
    // `probeOption` checks, so scripts can tell the two apart.
    QCOMPARE(tessor.exitCode(), 2);
    QVERIFY(QString::fromLocal8Bit(tessor.readAllStandardError())
                .contains(QLatin1String("--subtitles takes all, none, first")));
    QVERIFY(!QFileInfo::exists(m_case->filePath("bad.mkv")));
}

void TracksTest::probeOption()
{
    QProcess tessor;
    tessor.start(QStringLiteral(TESSOR_APP), {"encode", "--probe", m_episode});
    QVERIFY(tessor.waitForFinished(60000));
    QCOMPARE(tessor.exitCode(), 0);
    // The text is compared whole, blanks and line ends included, so a change of wording or order
    // in the output has to be made here too.
    QCOMPARE(QString::fromUtf8(tessor.readAllStandardOutput()),
             QStringLiteral("Title: Episode One\nChapters: 3\nAudio tracks: 2\n"
                            "  1  aac, 1 channel, eng, \u201cMain\u201d, default\n"
                            "  2  aac, 1 channel, fra, \u201cCommentary\u201d\n"
                            "Subtitle tracks: 3\n"
                            "  1  subrip, eng, default\n"
                            "  2  ass, deu, \u201cSigns\u201d, forced\n"
                            "  3  hdmv_pgs_subtitle, picture, eng\n"));

    tessor.start(QStringLiteral(TESSOR_APP), {"encode", "--probe", "--json", m_episode});
    QVERIFY(tessor.waitForFinished(60000));
    QCOMPARE(tessor.exitCode(), 0);
    const QJsonObject json = QJsonDocument::fromJson(tessor.readAllStandardOutput()).object();
    QCOMPARE(json.value("title").toString(), QStringLiteral("Episode One"));
    QCOMPARE(json.value("chapters").toInt(), 3);
    const QJsonObject second = json.value("audio").toArray().at(1).toObject();
    QCOMPARE(second.value("language").toString(), QStringLiteral("fra"));
    QCOMPARE(second.value("title").toString(), QStringLiteral("Commentary"));
    // The entry at index 1 of the array has the number 2: numbers in the JSON count from 1, as
    // they do in the rules, and can be used in a rule as they are.
    QCOMPARE(second.value("number").toInt(), 2);
    const QJsonObject picture = json.value("subtitles").toArray().at(2).toObject();
    QVERIFY(picture.value("picture").toBool());

    // The case's folder is new and empty, so the file is certain to be missing. The same QProcess
    // can be started again because each run before was waited for.
    tessor.start(QStringLiteral(TESSOR_APP),
                 {"encode", "--probe", m_case->filePath(QStringLiteral("none.mkv"))});
    QVERIFY(tessor.waitForFinished(60000));
    QCOMPARE(tessor.exitCode(), 1);
    QVERIFY(tessor.readAllStandardError().contains("could not be found"));
}

void TracksTest::olderQueueRunsWithDefaults()
{
    // A queue as this version writes it for a job with no track choice is byte for byte what
    // the versions before it wrote: it holds no "tracks" key.
    const QString destination = m_case->filePath(QStringLiteral("queued.mkv"));
    QueueJob entry =
        QueueJob::waitingFor(settingsFor(m_episode, destination, AudioMode::Copy), false);
    entry.id = QStringLiteral("job-1");
    const QByteArray document = QueueDocument::toJson({entry});
    // Looks at the raw text with the quotes, so the key is found wherever in the document it might
    // be nested.
    QVERIFY(!document.contains("\"tracks\""));
    QString error;
    const std::optional<QList<QueueJob>> jobs = QueueDocument::fromJson(document, &error);
    QVERIFY2(jobs && jobs->size() == 1, qPrintable(error));
    // Runs the entry that was read back and not the one built above, so the defaults at work are
    // those given to a record without the key.
    const Ran ran = runQueued(jobs->first());
    QCOMPARE(ran.end, std::optional<JobEnd>(JobEnd::Done));
    const Kept kept = keptIn(destination);
    QCOMPARE(kept.audio, QStringList{"aac,audio,1,0,eng,Main"});
    QCOMPARE(kept.subtitles.size(), 3);
    QCOMPARE(kept.chapters, 3);
    QCOMPARE(kept.title, QStringLiteral("Episode One"));
}

void TracksTest::presetLanguageAbsentFromSource()
{
    // A preset for Japanese films, applied to a source with no Japanese track: the tracks are
    // simply not there and the job runs.
    EncodeSettings made = settingsFor(QString(), QString(), AudioMode::Copy);
    made.tracks = TrackChoice{QStringLiteral("jpn"), QStringLiteral("jpn,eng"), true};
    QString error;
    const std::optional<Preset> preset = Preset::fromDocument(
        Preset::fromSettings(QStringLiteral("Anime"), made).toDocument(), &error);
    QVERIFY2(preset, qPrintable(error));
    const QString destination = m_case->filePath(QStringLiteral("anime.mkv"));
    const EncodeSettings s =
        preset->appliedTo(settingsFor(m_episode, destination, AudioMode::Copy));
    const Ran ran = run(s);
    QCOMPARE(ran.end, std::optional<JobEnd>(JobEnd::Done));
    const Kept kept = keptIn(destination);
    // "jpn" is the whole audio rule and matches nothing, so the file has no sound. There is no
    // fallback to the first track.
    QCOMPARE(kept.audio, QStringList());
    // In "jpn,eng" the missing language is passed over and the other still counts: subtitles 1 and
    // 3 are eng and stay, the deu one goes.
    QCOMPARE(kept.subtitles,
             (QStringList{"subrip,subtitle,1,0,eng", "hdmv_pgs_subtitle,subtitle,0,0,eng"}));
    QCOMPARE(EpisodeFixture::videoPacketsMd5(destination), m_baselineMd5);
}

// Goes the whole way through the window: file fields, the track dialog by keyboard, the settings
// the form builds from them, and a job run with those settings.
void TracksTest::formKeepsWhatItIsTold()
{
    Application app = buildApplication();
    TessorController *c = app.controller;
    app.window->show();
    c->sourceFileBox->setText(m_episode);
    c->audioSourceFileBox->setText(m_episode);
    const QString destination = m_case->filePath(QStringLiteral("form.mkv"));
    c->destFileBox->setText(destination);
    c->audioMode->selectItemWithTag(tagOf(AudioMode::Copy));
    // The handler is called by the test itself after the selection, so the form takes on the new
    // mode before its settings are read.
    c->changeAudioMode(c->audioMode);
    // The facts are not there as soon as the fields are set. This lets events run until they
    // arrive, and the summary below cannot give its counts before that.
    QTRY_VERIFY(c->tracksSection->facts().has_value());
    QCOMPARE(c->tracksSection->summary(),
             QStringLiteral("Keeps 1 of 2 audio, 3 of 3 subtitles, chapters"));

    // The track list, by keyboard: down to the second audio track, Space; up, Space; to the
    // subtitles' rule, "none"; Return.
    QString focused, audioRule;
    QList<Qt::CheckState> subtitleTicks;
    // The button's click opens a modal dialog and does not return until it closes. The timer fires
    // within the dialog's own event loop, so it must be started before the click.
    QTimer answer;
    answer.setInterval(20);
    connect(&answer, &QTimer::timeout, this, [&] {
        // There is no modal window until the dialog is up. The timer then simply tries again 20 ms
        // later.
        auto *dialog = qobject_cast<TracksDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before the first key, since the keys run event handling and another tick would
        // type everything twice.
        answer.stop();
        focused =
            QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        // The list opens with just the first track ticked, by the default rule. Down and Space
        // tick the second, Up and Space clear the first, which leaves fra alone.
        QTest::keyClick(dialog->audioList, Qt::Key_Down);
        QTest::keyClick(dialog->audioList, Qt::Key_Space);
        QTest::keyClick(dialog->audioList, Qt::Key_Up);
        QTest::keyClick(dialog->audioList, Qt::Key_Space);
        audioRule = dialog->audioRuleField->text();
        dialog->subtitleRuleField->setFocus();
        // With the old rule selected, typing replaces it; otherwise "none" would be mixed into the
        // text that is already there.
        dialog->subtitleRuleField->selectAll();
        QTest::keyClicks(dialog->subtitleRuleField, QStringLiteral("none"));
        // Read before Return is pressed, to show that the boxes follow the typed rule while the
        // dialog is still open.
        for (int i = 0; i < dialog->subtitleList->count(); ++i)
            subtitleTicks << dialog->subtitleList->item(i)->checkState();
        QTest::keyClick(dialog->subtitleRuleField, Qt::Key_Return);
        // Whatever the keys did, the dialog does not stay open.
        if (dialog->isVisible())
            dialog->reject();
    });
    answer.start();
    c->tracksSection->tracksButton->click();
    // The focus was noted before any key was sent: the dialog has to open with the audio list
    // ready for the keyboard.
    QCOMPARE(focused, QStringLiteral("audioTrackList"));
    QCOMPARE(audioRule, QStringLiteral("fra"));
    QCOMPARE(subtitleTicks, QList<Qt::CheckState>(3, Qt::Unchecked));
    // The chapters box was not touched and stays true. Both rules arrive as text: one derived from
    // the ticks, the other as it was typed.
    QCOMPARE(c->encodeSettings().tracks,
             (TrackChoice{QStringLiteral("fra"), QStringLiteral("none"), true}));
    QCOMPARE(c->tracksSection->summary(),
             QStringLiteral("Keeps 1 of 2 audio, 0 of 3 subtitles, chapters"));

    // Takes the settings from the form once more, unchanged, and runs them as a job that is not
    // queued.
    const Ran ran = run(c->encodeSettings(), false);
    QCOMPARE(ran.end, std::optional<JobEnd>(JobEnd::Done));
    const Kept kept = keptIn(destination);
    QCOMPARE(kept.audio, QStringList{"aac,audio,0,0,fra,Commentary"});
    QCOMPARE(kept.subtitles, QStringList());
    QCOMPARE(kept.chapters, 3);
    // Comes last, because `c` and the widgets used above belong to this application.
    destroyApplication(app);
}

// Creates the QApplication that the form's test needs for its widgets, then runs the private slots
// in the order of their declaration.
QTEST_MAIN(TracksTest)
#include "tst_tracks.moc"
