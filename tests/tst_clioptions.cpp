// The command line's own logic without running anything: the options as parsed, the values
// they write over a settings record, and the figures of the progress line.

#include "command/EncodeOptions.h"
#include "command/EncodeSetup.h"
#include "command/ProgressReport.h"
#include "encoder/FormDefaults.h"

#include <QTest>

// Table-driven checks of three stages: parsing an argument list, applying the parsed options to a
// settings record, and turning encoder progress into an estimate and a status line. Qt Test runs
// each slot ending in _data first, then calls the slot of the same name once per row, and QFETCH
// picks the columns up by name. Refusals are split by stage: refusedLines covers lines that
// parse() itself turns down, while the error rows of valuesOverTheRecord must parse and then fail
// in applyValues(). The slots share no state, so each row builds its own record and can run alone.
class CliOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void refusedLines_data();
    void refusedLines();
    void valuesOverTheRecord_data();
    void valuesOverTheRecord();
    void estimatedSize_data();
    void estimatedSize();
    void progressLine();
};

// Every row here must fail in parse() itself, before a value is judged. A line such as --crf 52
// does not belong here: it parses, and applyValues() refuses it later.
void CliOptionsTest::refusedLines_data()
{
    // The column names and types must match the QFETCH lines of refusedLines(), and each row
    // streams its values in this order.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("error");
    QTest::newRow("no source") << QStringList{QStringLiteral("--crf"), QStringLiteral("20")}
                               << QStringLiteral("encode")
                               << QStringLiteral("No source was given.");
    // The error column may hold just a part of the message, since the check is contains() and not
    // equality.
    QTest::newRow("two sources") << QStringList{QStringLiteral("a.mkv"), QStringLiteral("b.mkv")}
                                 << QStringLiteral("encode")
                                 << QStringLiteral("Only one source can be given");
    QTest::newRow("crf and bitrate")
        << QStringList{QStringLiteral("a.mkv"), QStringLiteral("--crf"), QStringLiteral("20"),
                       QStringLiteral("--bitrate"), QStringLiteral("900")}
        << QStringLiteral("encode")
        << QStringLiteral("--crf and --bitrate cannot be used together.");
    // The two values differ on purpose: a repeated option is an error, and neither film nor grain
    // wins.
    QTest::newRow("an option twice")
        << QStringList{QStringLiteral("a.mkv"), QStringLiteral("--tune"), QStringLiteral("film"),
                       QStringLiteral("--tune"), QStringLiteral("grain")}
        << QStringLiteral("encode") << QStringLiteral("--tune was given more than once");
    // The option stands last, so there is nothing after -o to take as its value.
    QTest::newRow("a value missing") << QStringList{QStringLiteral("a.mkv"), QStringLiteral("-o")}
                                     << QStringLiteral("encode") << QStringLiteral("Missing value");
    QTest::newRow("json and quiet")
        << QStringList{QStringLiteral("a.mkv"), QStringLiteral("--json"), QStringLiteral("--quiet")}
        << QStringLiteral("encode") << QStringLiteral("cannot be used together");
    QTest::newRow("two rate modes")
        << QStringList{QStringLiteral("a.mkv"), QStringLiteral("--bitrate"), QStringLiteral("900"),
                       QStringLiteral("--target-size"), QStringLiteral("700M")}
        << QStringLiteral("encode")
        << QStringLiteral("--bitrate and --target-size cannot be used together.");
    // An estimate writes nothing: it has nothing to overwrite.
    QTest::newRow("estimate with --overwrite")
        << QStringList{QStringLiteral("a.mkv"), QStringLiteral("--overwrite")}
        << QStringLiteral("estimate") << QStringLiteral("Unknown option 'overwrite'");
    // Adding a job runs nothing: the run's own options are not offered.
    QTest::newRow("add with --print-command")
        << QStringList{QStringLiteral("a.mkv"), QStringLiteral("--print-command")}
        << QStringLiteral("add") << QStringLiteral("Unknown option 'print-command'");
}

void CliOptionsTest::refusedLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, command);
    QFETCH(QString, error);
    // The command is part of the input because the set of known options depends on it: --overwrite
    // is unknown to estimate, and --print-command to add.
    const EncodeOptions::Parsed parsed = EncodeOptions::parse(arguments, command);
    QCOMPARE(parsed.result, EncodeOptions::Result::Error);
    // The second argument is what a failing row prints, so the log shows the message that was
    // really produced.
    QVERIFY2(parsed.error.contains(error), qPrintable(parsed.error));
}

// What each option writes, against the form's start-up record: a field named here must have
// the value given, every other field keeps its start-up value.
void CliOptionsTest::valuesOverTheRecord_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QVariantMap>("fields"); // JSON key -> value; "error" -> the refusal
    // Puts the source in front of each row's arguments, since without one parse() would fail and
    // applyValues() would never be reached.
    auto row = [](const char *name, QStringList arguments, QVariantMap fields) {
        QTest::newRow(name) << (QStringList{QStringLiteral("a.mkv")} + arguments) << fields;
    };
    // The baseline: with a source alone the record must equal the start-up record, so an option
    // that was not given may not write a default of its own.
    row("nothing", {}, {});
    // The mode is kept as a number and the value as text, so a numeric 2500 in the record would
    // fail the comparison.
    row("bitrate", {QStringLiteral("--bitrate"), QStringLiteral("2500")},
        {{QStringLiteral("rateMode"), 1}, {QStringLiteral("rateValue"), QStringLiteral("2500")}});
    row("preset keyword to title", {QStringLiteral("--preset"), QStringLiteral("veryslow")},
        {{QStringLiteral("presetTitle"), QStringLiteral("Very Slow")}});
    // One option writes several fields. The strength appears twice, as the number 0.5 and as text
    // with six decimals, and both must agree.
    row("tune loads its values as the form does",
        {QStringLiteral("--tune"), QStringLiteral("grain")},
        {{QStringLiteral("tuneTitle"), QStringLiteral("Grain")},
         {QStringLiteral("deblockA"), QStringLiteral("-2")},
         {QStringLiteral("deblockB"), QStringLiteral("-2")},
         {QStringLiteral("vaqStrength"), 0.5},
         {QStringLiteral("vaqText"), QStringLiteral("0.500000")},
         {QStringLiteral("psyTrellisText"), QStringLiteral("0.250000")}});
    row("baseline level", {QStringLiteral("--level"), QStringLiteral("baseline-3.0")},
        {{QStringLiteral("level"), 2}});
    row("10-bit depth", {QStringLiteral("--depth"), QStringLiteral("10")},
        {{QStringLiteral("outputDepth"), 10}});
    row("8-bit depth: the record as it starts", {QStringLiteral("--depth"), QStringLiteral("8")},
        {});
    // The text begins with a valid 10, so this row also shows that trailing letters are not
    // dropped.
    row("a depth x264 cannot write", {QStringLiteral("--depth"), QStringLiteral("10bit")},
        {{QStringLiteral("error"), QStringLiteral("--depth takes 8 or 10, not \"10bit\".")}});
    row("AAC quality by afconvert's value",
        {QStringLiteral("--audio"), QStringLiteral("aac-quality:96")},
        {{QStringLiteral("audioMode"), 0},
         {QStringLiteral("audioQualityTag"), 3},
         {QStringLiteral("audioQualityTitle"), QStringLiteral("High")}});
    row("MP3 quality keeps the menu's title",
        {QStringLiteral("--audio"), QStringLiteral("mp3-quality:9")},
        {{QStringLiteral("audioMode"), 2},
         {QStringLiteral("audioQualityTag"), 9},
         {QStringLiteral("audioQualityTitle"), QStringLiteral("9 (smallest)")}});
    // The tag is not the typed number here: 224 gives tag 4, and the bitrate itself is kept in the
    // title.
    row("MP3 bitrate", {QStringLiteral("--audio"), QStringLiteral("mp3-bitrate:224")},
        {{QStringLiteral("audioMode"), 3},
         {QStringLiteral("audioQualityTag"), 4},
         {QStringLiteral("audioQualityTitle"), QStringLiteral("224")}});
    row("sar and extra",
        {QStringLiteral("--sar"), QStringLiteral("64:45"), QStringLiteral("--extra"),
         QStringLiteral("--ref 4")},
        {{QStringLiteral("sarX"), QStringLiteral("64")},
         {QStringLiteral("sarY"), QStringLiteral("45")},
         {QStringLiteral("customFlags"), QStringLiteral("--ref 4")}});
    // The targets: a size as the record keeps it, an SSIM, a CRF range beside it.
    row("target size", {QStringLiteral("--target-size"), QStringLiteral("4.7gb")},
        {{QStringLiteral("rateMode"), 2}, {QStringLiteral("rateValue"), QStringLiteral("4.7G")}});
    // The range becomes a JSON array of two numbers, the lower first, while the SSIM stays text as
    // typed.
    row("target quality with its range",
        {QStringLiteral("--target-ssim"), QStringLiteral("17.5"), QStringLiteral("--crf-range"),
         QStringLiteral("18-28")},
        {{QStringLiteral("rateMode"), 3},
         {QStringLiteral("rateValue"), QStringLiteral("17.5")},
         {QStringLiteral("crfRange"), QVariantList{18, 28}}});
    row("a target size without a unit", {QStringLiteral("--target-size"), QStringLiteral("700")},
        {{QStringLiteral("error"), QStringLiteral("--target-size takes a size")}});
    row("a CRF range upside down", {QStringLiteral("--crf-range"), QStringLiteral("30-16")},
        {{QStringLiteral("error"), QStringLiteral("--crf-range takes two CRFs")}});
    // 52 is the first whole number above the accepted range of 0 to 51.
    row("crf out of range", {QStringLiteral("--crf"), QStringLiteral("52")},
        {{QStringLiteral("error"), QStringLiteral("--crf takes a whole number from 0 to 51")}});
    // The whole value has to be a number; reading just the leading 20 would let this through.
    row("crf not a number", {QStringLiteral("--crf"), QStringLiteral("20; rm")},
        {{QStringLiteral("error"), QStringLiteral("--crf takes a whole number")}});
    row("bitrate zero", {QStringLiteral("--bitrate"), QStringLiteral("0")},
        {{QStringLiteral("error"), QStringLiteral("--bitrate takes a bitrate in kbit/s")}});
    // Preset keywords are matched with their case: x264 spells this one medium, and the capital
    // letter is enough to have it refused.
    row("unknown preset", {QStringLiteral("--preset"), QStringLiteral("Medium")},
        {{QStringLiteral("error"),
          QStringLiteral("--preset Medium is not one of x264's presets")}});
    row("AAC bitrate not in the menu",
        {QStringLiteral("--audio"), QStringLiteral("aac-bitrate:100")},
        {{QStringLiteral("error"), QStringLiteral("is not an audio mode")}});
    row("sar without a colon", {QStringLiteral("--sar"), QStringLiteral("16")},
        {{QStringLiteral("error"), QStringLiteral("--sar takes X:Y")}});
    // 70000 does not fit the 16 bits that H.264 gives each side of the ratio, whose limit is
    // 65535.
    row("sar past what a stream carries", {QStringLiteral("--sar"), QStringLiteral("70000:1")},
        {{QStringLiteral("error"), QStringLiteral("--sar takes X:Y")}});
    // The picture: nothing asked writes nothing, so the record reads as before.
    row("no crop, source size",
        {QStringLiteral("--crop"), QStringLiteral("none"), QStringLiteral("--scale"),
         QStringLiteral("source")},
        {});
    // Starts a crop or scale object holding its mode alone; the rows that need more insert the
    // other keys afterwards.
    const auto mode = [](const char *name) {
        return QVariantMap{{QStringLiteral("mode"), QLatin1String(name)}};
    };
    // A single number means a height, so this object has no width: 720 gives mode lines with
    // height 720.
    QVariantMap linesScale = mode("lines");
    linesScale.insert(QStringLiteral("height"), 720);
    row("automatic crop, 720 lines",
        {QStringLiteral("--crop"), QStringLiteral("auto"), QStringLiteral("--scale"),
         QStringLiteral("720")},
        {{QStringLiteral("picture"), QVariantMap{{QStringLiteral("crop"), mode("auto")},
                                                 {QStringLiteral("scale"), linesScale}}}});
    // The edges are typed as left, top, right, bottom. All four numbers differ, so any two swapped
    // edges make the row fail.
    QVariantMap customCrop = mode("custom");
    customCrop.insert(QStringLiteral("edges"), QVariantMap{{QStringLiteral("left"), 0},
                                                           {QStringLiteral("top"), 140},
                                                           {QStringLiteral("right"), 2},
                                                           {QStringLiteral("bottom"), 138}});
    // With an x the value is width, then height: 1280x534 gives mode custom with both keys.
    QVariantMap sizeScale = mode("custom");
    sizeScale.insert(QStringLiteral("width"), 1280);
    sizeScale.insert(QStringLiteral("height"), 534);
    row("typed crop and size",
        {QStringLiteral("--crop"), QStringLiteral("0,140,2,138"), QStringLiteral("--scale"),
         QStringLiteral("1280x534")},
        {{QStringLiteral("picture"), QVariantMap{{QStringLiteral("crop"), customCrop},
                                                 {QStringLiteral("scale"), sizeScale}}}});
    // Wrong counts, a negative edge, a mix with auto and stray characters are all refused, and so
    // is 1,0,0,0, although it has four non-negative numbers: an edge of 1 is not accepted. As
    // parse() must still succeed, -2,0,0,0 has to be taken as the value of --crop and not as
    // another option.
    for (const char *crop : {"1,0,0,0", "0,0,0", "-2,0,0,0", "0,0,0,0,0", "auto,0", "2 ,2,2,2x"})
        row(qPrintable(QStringLiteral("crop %1").arg(QLatin1String(crop))),
            {QStringLiteral("--crop"), QLatin1String(crop)},
            {{QStringLiteral("error"), QStringLiteral("--crop takes auto, none or L,T,R,B")}});
    // 1 and 99999 are plain numbers like the accepted 720, so the line count is bounded at both
    // ends. The others lack a side, give a zero width, or carry a wrong separator or suffix.
    for (const char *scale : {"720p", "1", "1280x", "x720", "0x720", "99999", "1280*720"})
        row(qPrintable(QStringLiteral("scale %1").arg(QLatin1String(scale))),
            {QStringLiteral("--scale"), QLatin1String(scale)},
            {{QStringLiteral("error"), QStringLiteral("--scale takes source")}});
}

void CliOptionsTest::valuesOverTheRecord()
{
    QFETCH(QStringList, arguments);
    QFETCH(QVariantMap, fields);
    const EncodeOptions::Parsed parsed = EncodeOptions::parse(arguments, QStringLiteral("encode"));
    // A failed QCOMPARE returns from the slot, so applyValues() is never given the options of a
    // line that did not parse.
    QCOMPARE(parsed.result, EncodeOptions::Result::Ok);
    EncodeSettings settings = FormDefaults::settings();
    QString error;
    const bool taken = EncodeSetup::applyValues(settings, parsed.options, &error);
    // For a row that expects a refusal, applyValues() must return false and leave its reason in
    // error; there is no record to compare then.
    if (fields.contains(QStringLiteral("error"))) {
        QVERIFY(!taken);
        QVERIFY2(error.contains(fields.value(QStringLiteral("error")).toString()),
                 qPrintable(error));
        return;
    }
    QVERIFY2(taken, qPrintable(error));
    // Built from a second start-up record, not from settings, which applyValues() has already
    // changed. Comparing whole objects also catches a field that was written without being named
    // in the row.
    QJsonObject expected = FormDefaults::settings().toJson();
    // insert() replaces a key that exists and adds one that does not. Nested maps and lists become
    // JSON objects and arrays through fromVariant().
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        expected.insert(it.key(), QJsonValue::fromVariant(it.value()));
    QCOMPARE(settings.toJson(), expected);
}

void CliOptionsTest::estimatedSize_data()
{
    QTest::addColumn<QString>("chunk");
    QTest::addColumn<double>("frameRate");
    // newRow checks the type of each streamed value against its column, hence qint64(...) and 25.0
    // in the rows instead of plain integers.
    QTest::addColumn<qint64>("bytes"); // -1: none
    // 100 frames at 25 per second last 4 seconds, and 800 kb/s over 4 seconds is 3,200,000 bits,
    // or 400,000 bytes. The 80.00 fps in the text is the encoding speed and plays no part.
    QTest::newRow("one line") << QStringLiteral(
                                     "[42.0%] 42/100 frames, 80.00 fps, 800.00 kb/s, eta 0:00:01")
                              << 25.0 << qint64(400000);
    // A carriage return separates the two reports. The last one counts: 400 kb/s over 4 seconds
    // gives 200,000 bytes, where the first would give 800,000.
    QTest::newRow("the newest of two")
        << QStringLiteral("[1.0%] 1/100 frames, 3.00 fps, 1600.00 kb/s, eta 0:00:30\r"
                          "[50.0%] 50/100 frames, 90.00 fps, 400.00 kb/s, eta 0:00:01\r")
        << 25.0 << qint64(200000);
    // Without a frame rate the 100 frames have no duration, so no estimate is expected, not a
    // zero.
    QTest::newRow("frame rate unknown")
        << QStringLiteral("[42.0%] 42/100 frames, 80.00 fps, 800.00 kb/s, eta 0:00:01") << 0.0
        << qint64(-1);
    QTest::newRow("no progress line")
        << QStringLiteral("x264 [info]: profile High") << 25.0 << qint64(-1);
}

void CliOptionsTest::estimatedSize()
{
    QFETCH(QString, chunk);
    QFETCH(double, frameRate);
    QFETCH(qint64, bytes);
    const std::optional<qint64> estimate = ProgressReport::estimatedBytes(chunk, frameRate);
    // An absent estimate is turned into -1 to match the column, which works because a real size is
    // never negative.
    QCOMPARE(estimate.value_or(-1), bytes);
}

void CliOptionsTest::progressLine()
{
    ProgressReport::Figures figures;
    figures.pass = 1;
    figures.passes = 2;
    // Shown with one decimal as 42.3%. As the first of two passes it is 42.25 / 2 = 21.125 of the
    // job, shown as 21 %.
    figures.percent = 42.25;
    figures.fps = QStringLiteral("80.00");
    figures.eta = QStringLiteral("0:01:02");
    // The megabyte is a million bytes here: 12,345,678 reads as 12.3 MB.
    figures.estimatedBytes = 12'345'678;
    QCOMPARE(ProgressReport::line(figures),
             QStringLiteral("42.3%  pass 1/2  80.00 fps  eta 0:01:02  est. size 12.3 MB  21 % of "
                            "the job"));
    // Pass 2 starts again at 0 %: the job's own figure goes on from the half.
    figures.pass = 2;
    // One finished pass and 26 % of the second make (100 + 26) / 2 = 63 % of the job.
    figures.percent = 26.0;
    // Empty texts and an absent size must drop out together with their labels and spacing, leaving
    // no gap in the line.
    figures.fps.clear();
    figures.eta.clear();
    figures.estimatedBytes.reset();
    QCOMPARE(ProgressReport::line(figures), QStringLiteral("26.0%  pass 2/2  63 % of the job"));
}

// Supplies a main() without a GUI application, so the test runs without a display. The moc include
// below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(CliOptionsTest)
#include "tst_clioptions.moc"
