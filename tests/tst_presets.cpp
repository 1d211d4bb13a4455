// Presets through the real form: a preset applied leaves the form as it was saved (the
// record and the x264 vector), renamed and deleted presets keep their files in step, an
// exported preset imported on a clean profile gives the same vector, and a damaged, newer,
// unknown or out-of-range preset is refused with an alert naming the key while the form stays
// as it was. Also the store's file names, the "Last used" start, and the row's summary.

#include "app/ApplicationBuilder.h"
#include "encoder/CommandLine.h"
#include "encoder/EncodeSettings.h"
#include "encoder/FormDefaults.h"
#include "form/TessorController.h"
#include "presets/Preset.h"
#include "presets/PresetStore.h"
#include "queue/QueueDocument.h"
#include "queue/QueueStore.h"
#include "queue/SettingsSummary.h"

#include <ModalAnswerer.h>
#include <RealTools.h>
#include <SettingsFixtures.h>

#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace
{

using Change = std::function<void(EncodeSettings &)>;

// These paths stand in the vector as plain text. The blank in the source name matters: it has to
// arrive inside one argument, as the "every option" row spells out.
const QString x264 = QStringLiteral("/opt/tessor/x264");
const QString source = QStringLiteral("/media/in clip.mov");
const QString audioFile = QStringLiteral("/media/score.m4a");

// The bitrate job that sets every option (the vector of SettingsFixtures).
void everyOption(EncodeSettings &s)
{
    s.rateMode = RateMode::Bitrate;
    s.rateValue = "2500";
    s.presetTitle = "Ultra Fast";
    // The tune comes before the tuning values below, so that these have the last word over
    // whatever applyTune() puts in the same fields.
    FormDefaults::applyTune(s, 3); // Grain
    s.level = Level::Baseline30;
    s.deblockA = "-1";
    s.deblockB = "-1";
    // Strength and label go as a pair: a label that does not read as its slider is refused, so 0.5
    // needs "0.500000". Change one and the other has to follow.
    s.vaqStrength = 0.5;
    s.vaqText = "0.500000";
    s.psyRDText = "1.000000";
    s.psyTrellisText = "0.150000";
    s.fadeCompensation = 0.6;
    s.fadeCompensationText = "0.600000";
    s.sarX = "4";
    s.sarY = "3";
    s.onlyKeyframes = true;
    s.displayStats = true;
    s.customFlags = "--ref 4";
    s.audioMode = AudioMode::Alac;
    // The flags say that the values were moved away from the tune's. Without them the record is
    // refused: a deblockA that is not the tune's while deblockChanged is off gives an alert naming
    // "deblockChanged".
    s.deblockChanged = s.vaqChanged = s.psyRDChanged = true;
}

// The x264 vector of pass 1 for these settings, with the test's files in place.
QStringList vectorOf(EncodeSettings s, const QString &destination)
{
    // The record came in by value, so the caller's copy stays free of these paths. As they are the
    // same on both sides of a comparison, two vectors can differ only by the settings and the
    // destination.
    s.x264Path = x264;
    s.source = source;
    s.destination = destination;
    s.audioSource = audioFile;
    return CommandLine::build(s, 1, {});
}

QString destinationFor(const Preset &preset)
{
    // The extension brings its own dot: an MP4 preset gives "/media/in clip-export.mp4".
    return QStringLiteral("/media/in clip-export") + preset.extension();
}

// Builds a preset from the start-up values with one change on top, so a row needs to state only
// what differs. The container is set after fromSettings(), so that the caller's choice stands
// whatever was put there before.
Preset presetOf(const QString &name, const Change &change, Container container)
{
    EncodeSettings s = FormDefaults::settings();
    change(s);
    Preset preset = Preset::fromSettings(name, s);
    preset.container = container;
    return preset;
}

// A sound preset as JSON, for the refusal rows to spoil in one place. Its name, "Edited", is
// relied on later: the refusal test puts the file in the store under that name and chooses it by
// it.
QJsonObject presetJson(const Change &change)
{
    return presetOf(QStringLiteral("Edited"), change, Container::Mp4).toJson();
}

} // namespace

// Lets a test row carry a Change, since columns hold their values as meta types. The macro
// specialises a Qt template and so has to stand outside the namespace above.
Q_DECLARE_METATYPE(Change)

class PresetsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void applyLeavesTheFormAsSaved_data();
    void applyLeavesTheFormAsSaved();
    void saveAsRenameDelete();
    void exportThenImportOnACleanProfile();
    void refusedWithTheKeyAndTheFormUnchanged_data();
    void refusedWithTheKeyAndTheFormUnchanged();
    void fileNamesAreSafe_data();
    void fileNamesAreSafe();
    void firstStartOffersNoPresets();
    void lastUsed_data();
    void lastUsed();
    void queueRowNamesThePreset();
    void presetFilePlacedByHand();
    void longNameKeepsTheMenuNarrow();
    void menuOpenedAgainKeepsOneGroup();
    void renameToATakenNameGoesBackWithTheText();
    void oversizedOrSpecialFilesRefusedUnread_data();
    void oversizedOrSpecialFilesRefusedUnread();
    void longExtraOptionsAreCutShortInTheQuestion();

private:
    // Looks the controller up at each call, because rebuild() and the import test replace the
    // application. A controller or store kept in a variable across such a step would belong to the
    // application that was destroyed.
    TessorController *c() const { return m_app.controller; }
    PresetStore &store() const { return c()->presetStore(); }
    void rebuild();

    // Has to stay above m_data, whose initialiser calls it: members are initialised in the order
    // they are declared.
    RealTools m_tools;
    const QDir m_data{m_tools.dataFolder()};
    // Lives as long as the test object, so files written by one row are still there for the next.
    // Tests that use a path again have to empty or remove it first.
    QTemporaryDir m_files;
    Application m_app;
};

void PresetsTest::initTestCase()
{
    // Has to succeed before an application is built. init() deletes the whole queue directory,
    // which must be the test's own and not the user's; if either check here fails, Qt Test runs
    // none of the tests.
    QVERIFY(m_tools.useOwnDataHome());
    QVERIFY(PresetStore::defaultDirectory().startsWith(m_data.path()));
}

// Runs before each test and each data row, so no row sees the presets or the form of the one
// before.
void PresetsTest::init()
{
    // The presets go with this directory, which is why the tests can count on an empty store. It
    // is removed before the application is built, because the application reads its "Last used"
    // start from there.
    QDir(QueueStore::defaultDirectory()).removeRecursively();
    m_app = buildApplication();
}

void PresetsTest::cleanup()
{
    // Called after a failed row as well, so a check that returns early still leaves no application
    // behind for init() to build over.
    destroyApplication(m_app);
}

// A restart on the same profile: unlike init() it keeps the data folder, so the new application
// starts from what the old one wrote. The old one is destroyed first, so that two never share the
// folder.
void PresetsTest::rebuild()
{
    destroyApplication(m_app);
    m_app = buildApplication();
}

void PresetsTest::applyLeavesTheFormAsSaved_data()
{
    QTest::addColumn<Change>("change");
    // The container travels as its integer tag and is cast back in the test.
    QTest::addColumn<int>("container");
    QTest::addColumn<QStringList>("expected"); // the vector, where the row fixes it

    // The one row with the vector written out. The others compare the form's vector with the saved
    // record's, and a mistake in building that touched both sides alike would show only here.
    QTest::newRow("every option") << Change(everyOption) << tagOf(Container::Mp4)
                                  << (QStringList{x264} + everyOptionArguments(audioFile) +
                                      QStringList{"-o", "/media/in clip-export.mp4", source});
    QTest::newRow("start-up values in Matroska")
        << Change([](EncodeSettings &) {}) << tagOf(Container::Mkv) << QStringList();
    // The rate is kept as text, so "18.5" has to come back just as typed, neither rounded nor
    // padded with zeros.
    QTest::newRow("CRF typed with decimals, not yet taken")
        << Change([](EncodeSettings &s) { s.rateValue = "18.5"; }) << tagOf(Container::Mp4)
        << QStringList();
    QTest::newRow("a tune whose sliders were left alone")
        << Change([](EncodeSettings &s) { FormDefaults::applyTune(s, 1); }) << tagOf(Container::Mp4)
        << QStringList();
    // Only vaqChanged is set: the other tuning values must come back as the tune's, with their own
    // flags still off.
    QTest::newRow("only AQ moved after the tune, automatic AQ on") << Change([](EncodeSettings &s) {
        FormDefaults::applyTune(s, 2);
        s.vaqStrength = 1.35;
        s.vaqText = "1.350000";
        s.vaqChanged = true;
        s.vaqAuto = true;
    }) << tagOf(Container::Mkv) << QStringList();
    QTest::newRow("AAC by bitrate, 256") << Change([](EncodeSettings &s) {
        s.audioMode = AudioMode::AacByBitrate;
        s.audioQualityTag = 5;
        s.audioQualityTitle = "256";
    }) << tagOf(Container::Mp4) << QStringList();
    // The quality stays in the record although the mode is now Copy, and the whole record is
    // compared, so tag 6 and "320" must survive the trip through the form.
    QTest::newRow("copy after an MP3 bitrate was chosen") << Change([](EncodeSettings &s) {
        s.audioMode = AudioMode::Copy;
        s.audioQualityTag = 6;
        s.audioQualityTitle = "320";
    }) << tagOf(Container::Mp4) << QStringList();
    // Two edges of what a field takes. 1000000 is the highest bitrate accepted, as 1000001 is
    // refused in the other table, and "0040" must keep its zeros because the aspect is stored as
    // text.
    QTest::newRow("SAR typed with a leading zero, bitrate 1000000")
        << Change([](EncodeSettings &s) {
               s.rateMode = RateMode::Bitrate;
               s.rateValue = "1000000";
               s.sarX = "0040";
               s.sarY = "33";
           })
        << tagOf(Container::Mp4) << QStringList();
    // The picture: a typed crop and a height, and an automatic crop (found on no file: the
    // form looks for it on its own source) with a typed size.
    QTest::newRow("typed crop, 720 lines") << Change([](EncodeSettings &s) {
        s.picture.cropMode = CropMode::Custom;
        s.picture.crop = {0, 140, 2, 138};
        s.picture.scaleMode = ScaleMode::Lines;
        s.picture.scaleLines = 720;
    }) << tagOf(Container::Mkv) << QStringList();
    QTest::newRow("automatic crop, typed size") << Change([](EncodeSettings &s) {
        s.picture.cropMode = CropMode::Automatic;
        s.picture.scaleMode = ScaleMode::Custom;
        s.picture.scaleWidth = 1024;
        s.picture.scaleHeight = 430;
    }) << tagOf(Container::Mp4) << QStringList();
}

// Saved through the store, applied through the menu's choice: the form reads back the
// saved record, and builds the saved vector.
void PresetsTest::applyLeavesTheFormAsSaved()
{
    QFETCH(Change, change);
    QFETCH(int, container);
    QFETCH(QStringList, expected);
    const Preset saved =
        presetOf(QStringLiteral("Series 1080p"), change, static_cast<Container>(container));
    // An empty answer means that there is nothing to refuse. Checked first, so that a row whose
    // own values break the rules is not mistaken for a failure of the store or the form.
    QCOMPARE(Preset::check(saved.settings), QString());
    QString error;
    QVERIFY2(store().save(saved, &error), qPrintable(error));

    // A form that has been somewhere else first: every control away from the start.
    QVERIFY(c()->applyPreset(presetOf(
        QStringLiteral("elsewhere"),
        [](EncodeSettings &s) {
            s.rateValue = "30";
            s.audioMode = AudioMode::AacByQuality;
            s.audioQualityTag = 0;
            s.audioQualityTitle = "Lowest";
            s.customFlags = "--bframes 2";
        },
        Container::Mkv)));
    // Chosen by name, so the record makes the whole trip: written by save(), read back from its
    // file, and put into the controls that "elsewhere" had moved.
    c()->presetChosen(saved.name);
    QCOMPARE(c()->selectedPreset, saved.name);
    QVERIFY(c()->presetsButton->text().endsWith(saved.name));

    // Read back from the form, not from the preset that was chosen, so a control that dropped or
    // reformatted a value shows up in the comparison.
    const Preset form = c()->formPreset();
    QCOMPARE(form.settings.toJson(), saved.settings.toJson());
    QCOMPARE(form.container, saved.container);
    // Each side takes its destination from its own container, so a wrong container changes the
    // vector too: ".mkv" on one side against ".mp4" on the other.
    const QStringList vector = vectorOf(form.settings, destinationFor(form));
    QCOMPARE(vector, vectorOf(saved.settings, destinationFor(saved)));
    if (!expected.isEmpty()) {
        // The count goes first, so that a missing or extra argument is reported as such.
        QCOMPARE(vector.size(), expected.size());
        QCOMPARE(vector, expected);
    }
}

// One preset goes through saving, updating, two renames and deletion. Each step starts from what
// the last one left, so the order matters: the "--ref 2" set for the update is still checked at
// the very end.
void PresetsTest::saveAsRenameDelete()
{
    QVERIFY(c()->applyPreset(presetOf("x", everyOption, Container::Mkv)));
    {
        // The answers are lined up before the call that opens the dialog, because that call
        // returns only when the dialog is closed. The braces end this answerer before a later step
        // makes its own.
        ModalAnswerer answerer;
        answerer.typeText(QStringLiteral("  Season   one "));
        c()->presetSaveAs(c()->presetsButton);
        // Nothing left pending shows that the name dialog really opened and took the text.
        QCOMPARE(answerer.pending(), 0);
    }
    // Blanks are tidied as a name is taken.
    QCOMPARE(c()->selectedPreset, QStringLiteral("Season one"));
    QString error;
    std::optional<Preset> kept = store().load(QStringLiteral("Season one"), &error);
    QVERIFY2(kept, qPrintable(error));
    QCOMPARE(kept->settings.toJson(), presetOf("x", everyOption, Container::Mkv).settings.toJson());
    QCOMPARE(kept->container, Container::Mkv);

    // Update takes the form as it is now.
    c()->customFlags->setText(QStringLiteral("--ref 2"));
    // No answerer stands ready here: updating writes over the chosen preset without a question.
    c()->presetUpdate(c()->presetsButton);
    QCOMPARE(store().load(QStringLiteral("Season one"), &error)->settings.customFlags,
             QStringLiteral("--ref 2"));

    {
        ModalAnswerer answerer;
        answerer.typeText(QStringLiteral("Season two"));
        c()->presetRename(c()->presetsButton);
        // With value(), a dialog that never opened gives an empty record and a failed comparison,
        // where at() would be out of range.
        QCOMPARE(answerer.seen().value(0).informativeText, QStringLiteral("Preset name:"));
    }
    QCOMPARE(c()->selectedPreset, QStringLiteral("Season two"));
    // A preset's file name follows from its name, so a rename has to end with the new file there
    // and the old one gone. Were the old one left, the list below would hold two.
    QVERIFY(!QFile::exists(store().filePath(QStringLiteral("Season one"))));
    QVERIFY(QFile::exists(store().filePath(QStringLiteral("Season two"))));
    QCOMPARE(store().list().presets.size(), 1);
    QCOMPARE(store().list().presets.first().name, QStringLiteral("Season two"));

    // A long name is cut short on the button, so that it cannot widen the form past a small
    // screen (800 logical pixels at twice the scale); its description has it whole.
    const QString longName = QStringLiteral("Season two, ") + QString(150, QLatin1Char('x'));
    {
        ModalAnswerer answerer;
        answerer.typeText(longName);
        c()->presetRename(c()->presetsButton);
    }
    QCOMPARE(c()->selectedPreset, longName);
    // U+2026 is the ellipsis that marks the cut.
    QVERIFY2(c()->presetsButton->text().contains(QChar(0x2026)),
             qPrintable(c()->presetsButton->text()));
    QVERIFY(c()->presetsButton->accessibleDescription().contains(longName));
    QVERIFY2(m_app.window->minimumSizeHint().width() <= 800 - 16,
             qPrintable(QString::number(m_app.window->minimumSizeHint().width())));

    // "Last used" is the app's own.
    {
        ModalAnswerer answerer;
        // Typed in another case than the app's own spelling, as the reserved name has to be
        // recognised whatever the case. The name dialog is seen first, at index 0, and the alert
        // comes after it at index 1.
        answerer.typeText(QStringLiteral("last USED"));
        answerer.clickButton(QStringLiteral("OK"));
        c()->presetSaveAs(c()->presetsButton);
        QCOMPARE(answerer.seen().value(1).title, QStringLiteral("That name is taken"));
    }
    QCOMPARE(store().list().presets.size(), 1);

    // Delete asks first; No keeps it.
    {
        ModalAnswerer answerer;
        answerer.clickButton(QStringLiteral("No"));
        c()->presetDelete(c()->presetsButton);
    }
    QCOMPARE(store().list().presets.size(), 1);
    {
        ModalAnswerer answerer;
        answerer.clickButton(QStringLiteral("Yes"));
        c()->presetDelete(c()->presetsButton);
        QCOMPARE(answerer.seen().value(0).title, QStringLiteral("Delete the preset?"));
    }
    QVERIFY(store().list().presets.isEmpty());
    QVERIFY(c()->selectedPreset.isEmpty());
    // With no preset chosen the button goes back to its own caption, whose ampersand marks the
    // shortcut letter.
    QCOMPARE(c()->presetsButton->text(), QStringLiteral("O&wn Presets"));
    // The form keeps what it had.
    QCOMPARE(c()->customFlags->text(), QStringLiteral("--ref 2"));
}

void PresetsTest::exportThenImportOnACleanProfile()
{
    // In Qt menus and buttons an ampersand marks a shortcut letter. The name itself must keep it,
    // single and in place, in the proposed file name and again after the import.
    const Preset shared = presetOf(QStringLiteral("Shared & kept"), everyOption, Container::Mkv);
    QString error;
    QVERIFY(store().save(shared, &error));
    c()->presetChosen(shared.name);
    const QStringList before = vectorOf(c()->formPreset().settings, destinationFor(shared));
    const QString file = QDir(m_files.path()).filePath(QStringLiteral("shared.json"));
    {
        ModalAnswerer answerer;
        answerer.chooseFile(file);
        c()->presetExport(c()->presetsButton);
        QCOMPARE(answerer.seen().value(0).title, QStringLiteral("Export the preset as"));
        // Only the last part of the path is compared, as the folder proposed depends on the
        // machine.
        QCOMPARE(answerer.seen().value(0).proposed.section(u'/', -1),
                 QStringLiteral("Shared & kept.json"));
    }
    QVERIFY(QFile::exists(file));

    // A new profile: no presets, the start-up form.
    destroyApplication(m_app);
    // Removed between the two applications: the old one can no longer write to the folder, and the
    // new one finds it empty. The exported file lies in m_files and so outlives this.
    QDir(QueueStore::defaultDirectory()).removeRecursively();
    m_app = buildApplication();
    QVERIFY(store().list().presets.isEmpty());
    // A control for the comparison at the end: if the fresh form already gave the same vector, an
    // import that did nothing would pass.
    QVERIFY(vectorOf(c()->formPreset().settings, destinationFor(shared)) != before);
    {
        // Declined when its extra options are shown, nothing is taken; then accepted.
        ModalAnswerer answerer;
        // The answers are used in the order the dialogs open: the file panel first, then the
        // question about the extra options.
        answerer.chooseFile(file);
        answerer.clickButton(QStringLiteral("No"));
        c()->presetImport(c()->presetsButton);
        QCOMPARE(answerer.seen().size(), 2);
        QCOMPARE(answerer.seen().at(1).title,
                 QStringLiteral("Import a preset with extra options?"));
        // The options stand between blank lines, word for word, so that they can be told from the
        // sentences around them.
        QVERIFY(answerer.seen().at(1).informativeText.contains(QStringLiteral("\n\n--ref 4\n\n")));
    }
    QVERIFY(store().list().presets.isEmpty());
    QVERIFY(c()->selectedPreset.isEmpty());
    {
        ModalAnswerer answerer;
        answerer.chooseFile(file);
        answerer.clickButton(QStringLiteral("Yes"));
        c()->presetImport(c()->presetsButton);
        QCOMPARE(answerer.pending(), 0);
    }
    QCOMPARE(c()->selectedPreset, shared.name);
    QCOMPARE(store().list().presets.size(), 1);
    // Compared twice: the vector shows that the encoder gets the same arguments, and the record
    // that settings which leave no trace in the vector came over too.
    QCOMPARE(vectorOf(c()->formPreset().settings, destinationFor(shared)), before);
    QCOMPARE(c()->formPreset().settings.toJson(), shared.settings.toJson());
}

void PresetsTest::refusedWithTheKeyAndTheFormUnchanged_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("key"); // what the alert names

    // Starts from a sound preset and spoils a single key in the JSON. Working on the JSON allows
    // values that the record's own types cannot express, such as text turned into a number. With
    // remove set the key is taken out and the value goes unused.
    const auto edited = [](const Change &change, const char *key, const QJsonValue &value,
                           bool remove = false) {
        QJsonObject json = presetJson(change);
        if (remove)
            json.remove(QLatin1String(key));
        else
            json.insert(QLatin1String(key), value);
        return QJsonDocument(json).toJson();
    };
    const Change none = [](EncodeSettings &) {};
    // Cut off in the middle of a key. Nothing can be read from it, so the alert has no key to name
    // and says "damaged" instead.
    QTest::newRow("damaged") << QByteArray("{\"format\": \"tessor-preset\", \"vers") << "damaged";
    QTest::newRow("not an object") << QByteArray("[1, 2]") << "damaged";
    QTest::newRow("newer format") << edited(none, "version", 2) << "\"version\"";
    QTest::newRow("not a preset") << edited(none, "format", "tessor-queue") << "\"format\"";
    QTest::newRow("unknown key") << edited(none, "frobnicate", true) << "\"frobnicate\"";
    // A preset has no place for files, so "source" is refused by name, just like the unknown key
    // above.
    QTest::newRow("a file path") << edited(none, "source", "/etc/passwd") << "\"source\"";
    QTest::newRow("missing key") << edited(none, "tuneTitle", {}, true) << "\"tuneTitle\"";
    // The number 4 is refused where the text "4", as everyOption() has it, is taken.
    QTest::newRow("wrong type") << edited(none, "sarX", 4) << "\"sarX\"";
    QTest::newRow("CRF 52") << edited(none, "rateValue", "52") << "\"rateValue\"";
    QTest::newRow("CRF with a sign") << edited(none, "rateValue", "-1") << "\"rateValue\"";
    // The rate is judged by its mode, and the start-up record is in CRF mode. The bitrate rows
    // therefore switch the mode first; left in CRF, they would test the wrong limits.
    QTest::newRow("bitrate 0") << edited([](EncodeSettings &s) { s.rateMode = RateMode::Bitrate; },
                                         "rateValue", "0")
                               << "\"rateValue\"";
    QTest::newRow("bitrate past the maximum")
        << edited([](EncodeSettings &s) { s.rateMode = RateMode::Bitrate; }, "rateValue", "1000001")
        << "\"rateValue\"";
    QTest::newRow("SAR 0") << edited(none, "sarY", "0") << "\"sarY\"";
    QTest::newRow("SAR 65536") << edited(none, "sarX", "65536") << "\"sarX\"";
    QTest::newRow("rate mode 7") << edited(none, "rateMode", 7) << "\"rateMode\"";
    QTest::newRow("no such x264 preset")
        << edited(none, "presetTitle", "Warp") << "\"presetTitle\"";
    QTest::newRow("no such tune") << edited(none, "tuneTitle", "Cartoon") << "\"tuneTitle\"";
    QTest::newRow("level 3") << edited(none, "level", 3) << "\"level\"";
    // The flag is set and the label agrees with the strength, so the range is the one thing left
    // to refuse and the alert has to name "vaqStrength".
    QTest::newRow("AQ past its slider") << edited(
                                               [](EncodeSettings &s) {
                                                   s.vaqChanged = true;
                                                   s.vaqText = "2.500000";
                                               },
                                               "vaqStrength", 2.5)
                                        << "\"vaqStrength\"";
    // The mirror of the row above: the strength keeps its start-up value and the label alone is
    // changed, so the alert names the label.
    QTest::newRow("a label that does not read as its slider")
        << edited([](EncodeSettings &s) { s.vaqChanged = true; }, "vaqText", "0.9")
        << "\"vaqText\"";
    QTest::newRow("deblock 7") << edited([](EncodeSettings &s) { s.deblockChanged = true; },
                                         "deblockA", "7")
                               << "\"deblockA\"";
    // The key that is edited and the key that is named differ here: deblockA holds a value the
    // tune does not have, and what contradicts it is the flag saying nothing was moved.
    QTest::newRow("tuning that is not the tune's, yet not moved")
        << edited(none, "deblockA", "2") << "\"deblockChanged\"";
    QTest::newRow("audio mode 9") << edited(none, "audioMode", 9) << "\"audioMode\"";
    QTest::newRow("a quality past the menu")
        << edited(none, "audioQualityTag", 12) << "\"audioQualityTag\"";
    QTest::newRow("container avi") << edited(none, "container", "avi") << "\"container\"";
}

// Imported, or chosen from the store: the alert names the key, the form stays whole.
void PresetsTest::refusedWithTheKeyAndTheFormUnchanged()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, key);
    // The form is moved well away from the start-up values first. Most of the refused presets are
    // built from those values, so one applied even in part would change something here.
    QVERIFY(c()->applyPreset(presetOf(QStringLiteral("before"), everyOption, Container::Mkv)));
    const QJsonObject form = c()->encodeSettings().toJson();
    const QString destination = c()->destFileBox->text();

    const QString file = QDir(m_files.path()).filePath(QStringLiteral("refused.json"));
    QFile out(file);
    // One path serves all the rows, so the file is emptied first; the end of a longer document
    // must not remain behind a shorter one.
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(document);
    // Closed before the import, which opens the file by its path and would otherwise miss what is
    // still buffered.
    out.close();
    {
        ModalAnswerer answerer;
        answerer.chooseFile(file);
        answerer.clickButton(QStringLiteral("OK"));
        c()->presetImport(c()->presetsButton);
        QCOMPARE(answerer.seen().size(), 2);
        const ModalAnswerer::Seen alert = answerer.seen().at(1);
        QCOMPARE(alert.title, QStringLiteral("The preset could not be imported"));
        QVERIFY2(alert.informativeText.contains(key), qPrintable(alert.informativeText));
    }
    QCOMPARE(c()->encodeSettings().toJson(), form);
    QCOMPARE(c()->destFileBox->text(), destination);
    QVERIFY(store().list().presets.isEmpty());

    // The same file put in the store by hand: listed as unreadable, refused when chosen.
    QVERIFY(QDir().mkpath(store().directory()));
    // The place where the store itself would keep a preset named "Edited". Some of the documents
    // have no readable name inside, and this path is what lets presetChosen() find them.
    const QString kept = store().filePath(QStringLiteral("Edited"));
    // The copy fails if the target exists, so this relies on the empty store that init() left.
    QVERIFY(QFile::copy(file, kept));
    QCOMPARE(store().list().problems.size(), 1);
    {
        ModalAnswerer answerer;
        answerer.clickButton(QStringLiteral("OK"));
        c()->presetChosen(QStringLiteral("Edited"));
        // A single dialog this time: choosing from the store opens no file panel, so the alert is
        // the first one seen.
        QCOMPARE(answerer.seen().size(), 1);
        QVERIFY2(answerer.seen().at(0).informativeText.contains(key),
                 qPrintable(answerer.seen().at(0).informativeText));
    }
    QCOMPARE(c()->encodeSettings().toJson(), form);
    QVERIFY(c()->selectedPreset.isEmpty());
}

void PresetsTest::fileNamesAreSafe_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("presets"); // how many the store keeps once all are saved
    QTest::newRow("separators and dots")
        << QStringList{"../../etc/passwd", "a/b", "a\\b", ".."} << 4;
    // One preset whatever the case, as on a disk that ignores it: the last one saved.
    QTest::newRow("case") << QStringList{"Series", "series", "SERIES"} << 1;
    QTest::newRow("characters file systems refuse")
        << QStringList{"CON", "a:b*c?", "tab\there", "trailing dot.", "\"quoted\" <x> |y|"} << 5;
    // Two of these names have no letter or digit that the check on file names would let through as
    // it stands, yet they need names of their own. "Épisodes" and "Episodes" must not fall
    // together either.
    QTest::newRow("beyond ASCII") << QStringList{"Épisodes", "シリーズ", "🎬", "Episodes"} << 4;
    // The two names differ in their last character, the 300th, while a file name may have 80 at
    // most. Cutting them short would make them one, so the rest of the name has to count in some
    // other way.
    QTest::newRow("very long") << QStringList{QString(300, u'x'), QString(299, u'x') + u'y'} << 2;
}

void PresetsTest::fileNamesAreSafe()
{
    QFETCH(QStringList, names);
    QFETCH(int, presets);
    QSet<QString> files;
    for (const QString &name : names) {
        const QString file = PresetStore::fileNameFor(name);
        // No separator and no leading dot: the name can neither lead to another folder nor become
        // "..", and the file is not hidden.
        QVERIFY2(!file.contains(u'/') && !file.contains(u'\\') && !file.startsWith(u'.'),
                 qPrintable(file));
        QVERIFY2(file.size() <= 80, qPrintable(file));
        // Capitals are ruled out as well, so two names cannot differ by case alone and then meet
        // on a disk that ignores it.
        for (const QChar ch : file)
            QVERIFY2(ch.isLower() || ch.isDigit() || ch == u'-' || ch == u'.', qPrintable(file));
        // A set, so names that share a file count once: the three spellings of "Series" leave one
        // entry.
        files.insert(file);
        QString error;
        QVERIFY2(store().save(presetOf(
                                  name, [](EncodeSettings &) {}, Container::Mp4),
                              &error),
                 qPrintable(error));
        // Checked on the real path after saving: "../../etc/passwd" still lands directly in the
        // store's folder.
        QCOMPARE(QFileInfo(store().filePath(name)).absolutePath(),
                 QFileInfo(store().directory()).absoluteFilePath());
    }
    QCOMPARE(files.size(), presets);
    // Each keeps its own name inside, spelt as last saved.
    const QList<Preset> listed = store().list().presets;
    QCOMPARE(listed.size(), presets);
    for (const Preset &preset : listed)
        QVERIFY2(names.contains(preset.name), qPrintable(preset.name));
    // Several names on one file mean that each save replaced the one before, so the spelling left
    // is the last, "SERIES".
    if (presets == 1)
        QCOMPARE(listed.first().name, names.last());
}

void PresetsTest::firstStartOffersNoPresets()
{
    // Building the application must not create the folder; it comes with the first thing saved.
    QVERIFY(!QFile::exists(store().directory()));
    c()->refreshPresetsMenu();
    QStringList texts;
    for (QAction *action : c()->presetsMenu->actions()) {
        if (!action->isSeparator())
            texts << action->text() + (action->isEnabled() ? "" : " (off)");
    }
    // The comparison covers the order and the state together. Entries that need a chosen preset
    // are off, while saving and importing stay on.
    QCOMPARE(texts, (QStringList{"No presets yet (off)", "&Save As…", "&Update (off)",
                                 "&Rename… (off)", "&Delete (off)", "&Import…", "&Export… (off)",
                                 "Start With &Last Used Settings"}));
    EncodeSettings form = c()->encodeSettings();
    // The tool's path is no part of what is compared here, so it is cleared before the form is
    // held against the start-up values.
    form.x264Path.clear();
    QCOMPARE(form.toJson(), FormDefaults::settings().toJson());
    // Looking at the menu writes nothing.
    QVERIFY(!QFile::exists(store().directory()));
}

void PresetsTest::lastUsed_data()
{
    QTest::addColumn<bool>("on");
    QTest::newRow("off: the start-up form") << false;
    QTest::newRow("on: the last job's settings") << true;
}

void PresetsTest::lastUsed()
{
    QFETCH(bool, on);
    EncodeSettings job = FormDefaults::settings();
    everyOption(job);
    job.source = source;
    job.destination = QStringLiteral("/media/in clip-export.mkv");
    job.audioSource = audioFile;
    // What a starting job leaves behind.
    c()->rememberLastUsed(job);
    if (on) {
        // This is a switch, and it turns the setting on only because init() left a fresh profile
        // where it is off.
        c()->toggleStartWithLastUsed(nullptr);
        QVERIFY(store().startsWithLastUsed());
    }
    // The choice at start-up is made while the application is built, so a second one is needed to
    // see it, on the same data folder.
    rebuild();
    EncodeSettings form = c()->encodeSettings();
    form.x264Path.clear();
    if (on) {
        // The expected record is made from the job by fromSettings(), which leaves its files out,
        // so an exact match also shows that no path was carried over.
        QCOMPARE(form.toJson(), Preset::fromSettings({}, job).settings.toJson());
        // Nothing in this test picks a container apart from the ".mkv" at the end of the job's
        // destination.
        QCOMPARE(c()->formPreset().container, Container::Mkv);
        QCOMPARE(c()->selectedPreset, PresetStore::lastUsedName);
    } else {
        QCOMPARE(form.toJson(), FormDefaults::settings().toJson());
        QVERIFY(c()->selectedPreset.isEmpty());
    }
    // No file is carried over: the form's files stay empty.
    QVERIFY(c()->sourceFileBox->text().isEmpty());
}

void PresetsTest::queueRowNamesThePreset()
{
    // The form names its preset while it holds it; a control changed since, it does not.
    QString error;
    QVERIFY(store().save(presetOf(QStringLiteral("Series"), everyOption, Container::Mkv), &error));
    QVERIFY(c()->formPreset().name.isEmpty());
    c()->presetChosen(QStringLiteral("Series"));
    QCOMPARE(c()->formPreset().name, QStringLiteral("Series"));
    // One edited control is enough: the name stands for the form only while the form equals the
    // preset, so a queued job is not labelled with settings it does not have.
    c()->customFlags->setText(QStringLiteral("--ref 1"));
    QVERIFY(c()->formPreset().name.isEmpty());

    QueueJob job;
    job.id = QStringLiteral("a");
    // Start-up values, which is why the summary below goes on with CRF 20 and medium after the
    // preset's name.
    job.settings = FormDefaults::settings().toJson();
    job.presetName = QStringLiteral("Series 1080p");
    QVERIFY(SettingsSummary::of(job.settings, job.presetName)
                .startsWith(QStringLiteral("Preset: Series 1080p · CRF 20 · medium")));
    QCOMPARE(SettingsSummary::of(job.settings, {}), SettingsSummary::of(job.settings));
    // The queue file keeps the name, and one without it still reads.
    QueueJob plain = job;
    plain.id = QStringLiteral("b");
    plain.presetName.clear();
    // Jobs keep their order in the file, so index 1 is the one without a name. Its key must be
    // missing altogether, not present with empty text.
    const QByteArray saved = QueueDocument::toJson({job, plain});
    QVERIFY(!QJsonDocument::fromJson(saved).object()["jobs"].toArray()[1].toObject().contains(
        "preset"));
    const auto read = QueueDocument::fromJson(saved, &error);
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(read->at(0).presetName, job.presetName);
    QVERIFY(read->at(1).presetName.isEmpty());
}

// A preset copied into the folder under a file name of its own is listed, can be chosen,
// renamed and deleted as any other.
void PresetsTest::presetFilePlacedByHand()
{
    QVERIFY(QDir().mkpath(store().directory()));
    const Preset own = presetOf(QStringLiteral("From a friend"), everyOption, Container::Mkv);
    // Not the file name the store would derive from "From a friend", so the store has to go by the
    // name inside the file.
    const QString byHand = QDir(store().directory()).filePath(QStringLiteral("friend.preset.json"));
    {
        QFile file(byHand);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(own.toDocument());
    }
    QCOMPARE(store().list().presets.size(), 1);
    QVERIFY(store().list().problems.isEmpty());
    c()->presetChosen(own.name);
    QCOMPARE(c()->selectedPreset, own.name);
    QCOMPARE(c()->formPreset().settings.toJson(), own.settings.toJson());
    {
        ModalAnswerer answerer;
        answerer.typeText(QStringLiteral("Kept"));
        c()->presetRename(c()->presetsButton);
        QCOMPARE(answerer.pending(), 0);
    }
    // The rename has to remove the file the preset really came from. Looking only for the file
    // name derived from the old name would leave this one behind, and the preset would be listed
    // twice.
    QVERIFY(!QFile::exists(byHand));
    QCOMPARE(store().list().presets.value(0).name, QStringLiteral("Kept"));
    {
        ModalAnswerer answerer;
        answerer.clickButton(QStringLiteral("Yes"));
        c()->presetDelete(c()->presetsButton);
    }
    QVERIFY(store().list().presets.isEmpty());
}

// A 300-character name is cut short in the menu (whole in its tooltip): the menu stays far
// narrower than a small screen.
void PresetsTest::longNameKeepsTheMenuNarrow()
{
    // 7 characters and 293 more make the 300.
    const QString longName = QStringLiteral("Series ") + QString(293, QLatin1Char('w'));
    QString error;
    QVERIFY2(store().save(presetOf(longName, everyOption, Container::Mp4), &error),
             qPrintable(error));
    c()->refreshPresetsMenu();
    QVERIFY2(c()->presetsMenu->sizeHint().width() <= 700,
             qPrintable(QString::number(c()->presetsMenu->sizeHint().width())));
    // Presets come before the fixed entries, so with one saved it is the first action.
    QAction *item = c()->presetsMenu->actions().value(0);
    QVERIFY(item);
    QCOMPARE(item->toolTip(), longName);
    // The text shown is cut short, so the choice has to go by the full name; going by the text
    // would find no preset.
    item->trigger();
    QCOMPARE(c()->selectedPreset, longName);
}

// The menu is rebuilt each time it opens: however often, it holds one group, of the presets
// it lists now, and choosing one still unchecks the other.
void PresetsTest::menuOpenedAgainKeepsOneGroup()
{
    QString error;
    for (const char *name : {"Alpha", "Beta"})
        QVERIFY(store().save(presetOf(QLatin1String(name), everyOption, Container::Mp4), &error));
    QMenu *menu = c()->presetsMenu;
    for (int opening = 0; opening < 3; ++opening) {
        // popup() returns at once, where exec() would wait for the menu to close. Each opening
        // rebuilds the menu, so groups left behind would add up to three after this loop.
        menu->popup(c()->presetsButton->mapToGlobal(QPoint()));
        QVERIFY(menu->isVisible());
        menu->hide();
    }
    const QList<QActionGroup *> groups = menu->findChildren<QActionGroup *>();
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups.first()->actions().size(), 2);
    // The presets are listed in the order of their names, so index 1 is Beta.
    groups.first()->actions().at(1)->trigger();
    QCOMPARE(c()->selectedPreset, QStringLiteral("Beta"));
    QVERIFY(!groups.first()->actions().at(0)->isChecked());
}

// Renaming to a name another preset has, and declining to replace it, comes back to the
// rename dialog with the name as typed; nothing changed meanwhile.
void PresetsTest::renameToATakenNameGoesBackWithTheText()
{
    QString error;
    for (const char *name : {"Alpha", "Beta"})
        QVERIFY(store().save(presetOf(QLatin1String(name), everyOption, Container::Mp4), &error));
    c()->presetChosen(QStringLiteral("Alpha"));
    {
        ModalAnswerer answerer;
        // Differs from "Beta" in its case and its trailing blank, and must still count as the same
        // name.
        answerer.typeText(QStringLiteral("beta "));
        answerer.clickButton(QStringLiteral("No"));
        // Closes the rename dialog that comes back after the No. The three dialogs seen are the
        // rename, the question and the rename again.
        answerer.cancel();
        c()->presetRename(c()->presetsButton);
        QCOMPARE(answerer.seen().size(), 3);
        QCOMPARE(answerer.seen().at(1).title, QStringLiteral("Replace the preset?"));
        QCOMPARE(answerer.seen().at(2).kind, QStringLiteral("input"));
        // The text comes back with its blank, as typed and not as tidied.
        QCOMPARE(answerer.seen().at(2).proposed, QStringLiteral("beta "));
    }
    QCOMPARE(c()->selectedPreset, QStringLiteral("Alpha"));
    QCOMPARE(store().list().presets.size(), 2);
}

// Preset files are read only when they are regular files of a sane size: a huge file, a
// device that never ends, a pipe nobody writes to and a folder are refused at once, unread,
// with what they are.
void PresetsTest::oversizedOrSpecialFilesRefusedUnread_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("said");
    // The words in capitals are not paths: the test puts a file, pipe or folder of its own in
    // their place. The device is used as it is.
    QTest::newRow("50 MB") << "BIG"
                           << "50.0 MB";
    QTest::newRow("/dev/zero") << "/dev/zero"
                               << "not a regular file";
    QTest::newRow("a pipe") << "PIPE"
                            << "not a regular file";
    QTest::newRow("a folder") << "FOLDER"
                              << "a folder";
}

void PresetsTest::oversizedOrSpecialFilesRefusedUnread()
{
    QFETCH(QString, path);
    QFETCH(QString, said);
    const QDir files(m_files.path());
    if (path == QLatin1String("BIG")) {
        path = files.filePath(QStringLiteral("big.json"));
        QFile big(path);
        QVERIFY(big.open(QIODevice::WriteOnly));
        // Sets the size without writing 50 MB of content. The message counts in powers of ten, so
        // 50,000,000 bytes read as "50.0 MB".
        QVERIFY(big.resize(50 * 1000 * 1000));
    } else if (path == QLatin1String("PIPE")) {
        path = files.filePath(QStringLiteral("pipe.json"));
        // A pipe left by an earlier run of this row would make mkfifo fail.
        QFile::remove(path);
        QCOMPARE(QProcess::execute(QStringLiteral("mkfifo"), {path}), 0);
    } else if (path == QLatin1String("FOLDER")) {
        path = files.filePath(QStringLiteral("folder.json"));
        QVERIFY(QDir().mkpath(path));
    }
    QString error;
    // An import that tried to read the pipe or the device would not fail but hang here, as neither
    // comes to an end.
    QVERIFY(!PresetStore::importFile(path, &error));
    QVERIFY2(error.contains(said), qPrintable(error));

    // Through the window (where its file panel can pick it): one alert, nothing imported.
    if (QFileInfo(path).isFile()) {
        // Of the four paths only the large file gets this far; a device, a pipe and a folder are
        // not files to isFile().
        ModalAnswerer answerer;
        answerer.chooseFile(path);
        answerer.clickButton(QStringLiteral("OK"));
        c()->presetImport(c()->presetsButton);
        QCOMPARE(answerer.seen().size(), 2);
        QCOMPARE(answerer.seen().at(1).title, QStringLiteral("The preset could not be imported"));
        QVERIFY2(answerer.seen().at(1).informativeText.contains(said),
                 qPrintable(answerer.seen().at(1).informativeText));
    }
    QVERIFY(store().list().presets.isEmpty());
}

// Extra options of most of a megabyte: the question shows their start and end and how long
// they are, the whole of them (up to a bound) in a scrolling view under Show Details….
void PresetsTest::longExtraOptionsAreCutShortInTheQuestion()
{
    // Each round adds 8 characters, so the loop ends after 112,500 rounds at exactly 900,000.
    QString flags;
    while (flags.size() < 900 * 1000)
        flags += QStringLiteral("--ref 4 ");
    const QString file = QDir(m_files.path()).filePath(QStringLiteral("long.json"));
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // Just over 900 kB, this file is still accepted for reading, unlike the one of 50 MB, so
        // the import gets as far as the question.
        out.write(presetOf(
                      QStringLiteral("Long"),
                      [&flags](EncodeSettings &s) { s.customFlags = flags; }, Container::Mp4)
                      .toDocument());
    }
    ModalAnswerer answerer;
    answerer.chooseFile(file);
    answerer.clickButton(QStringLiteral("No"));
    c()->presetImport(c()->presetsButton);
    QCOMPARE(answerer.seen().size(), 2);
    const QString text = answerer.seen().at(1).informativeText;
    QCOMPARE(answerer.seen().at(1).title, QStringLiteral("Import a preset with extra options?"));
    QVERIFY2(text.size() < 1000, qPrintable(QString::number(text.size())));
    // The length given is that of the options as stored, 900000, with the trailing blank counted.
    QVERIFY2(text.contains(QStringLiteral("%1 characters long").arg(flags.size())),
             qPrintable(text));
    QVERIFY(store().list().presets.isEmpty());
}

// Provides the application object that the widgets of the real form need before init() builds
// them.
QTEST_MAIN(PresetsTest)
#include "tst_presets.moc"
