// The Preview window over the real form: the source's frame it shows is ffmpeg's own, pixel for
// pixel, with the crop on it; it follows the form's settings and its own slider, with the
// keyboard alone; and closing it stops x264 and leaves no file.

#include "app/ApplicationBuilder.h"
#include "encoder/EncoderChoices.h"
#include "form/TessorController.h"
#include "picture/PictureSection.h"
#include "preview/FrameView.h"
#include "preview/PreviewOpener.h"
#include "preview/PreviewWindow.h"
#include "widgets/PopUp.h"

#include "MediaFixtures.h"
#include "PopUpChoice.h"
#include "ProcessTable.h"
#include "RealTools.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace
{

constexpr int kTimeout = 120000;

// ffmpeg's own frame at `milliseconds`, decoded as the window decodes a PNG.
QImage ffmpegFrame(const QString &source, qint64 milliseconds, const QString &png)
{
    QProcess ffmpeg;
    ffmpeg.start(MediaFixtures::ffmpegPath(),
                 {"-v", "error", "-y", "-ss", QString::number(milliseconds / 1000.0, 'f', 3), "-i",
                  source, "-frames:v", "1", png});
    if (!ffmpeg.waitForFinished(kTimeout) || ffmpeg.exitCode() != 0)
        return {};
    return QImage(png);
}

QString accessibleName(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

} // namespace

class PreviewWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { m_tools.tearDown(); }
    void init();
    void cleanup();

    void showsFfmpegsOwnFrameWithTheCrop();
    void keyboardAlone();
    void followsTheForm();
    void closeStopsEverything();

private:
    PreviewWindow *openWithKeys();

    RealTools m_tools;
    QTemporaryDir m_out;
    Application m_app;
    QString m_clip;
};

void PreviewWindowTest::initTestCase()
{
    QString why;
    if (!RealTools::toolsBuilt(QStringLiteral("ffmpeg"), &why))
        QSKIP(qPrintable(why));
    QVERIFY(m_tools.useOwnDataHome());
    QVERIFY(m_tools.useOwnTmpdir());
    MediaFixtures::Clip clip;
    clip.seconds = 6;
    clip.audio = false;
    m_clip = m_tools.clip(QStringLiteral("clip.mkv"), clip);
    QVERIFY(!m_clip.isEmpty());
}

void PreviewWindowTest::init()
{
    RealTools::useBuiltBundle();
    m_app = buildApplication();
    m_app.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_app.window));
    m_app.controller->openSource(m_clip);
    selectItemTitled(m_app.controller->presetMode, QStringLiteral("Ultra Fast"));
}

void PreviewWindowTest::cleanup()
{
    destroyApplication(m_app);
}

// Ctrl+P on the form opens the window, its slider in hand.
PreviewWindow *PreviewWindowTest::openWithKeys()
{
    QApplication::setActiveWindow(m_app.window);
    if (!QTest::qWaitForWindowActive(m_app.window))
        return nullptr;
    QTest::keyClick(m_app.window, Qt::Key_P, Qt::ControlModifier);
    auto *opener = m_app.controller->findChild<PreviewOpener *>();
    PreviewWindow *window = opener ? opener->window() : nullptr;
    if (!window || !window->isVisible())
        return nullptr;
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window) ? window : nullptr;
}

void PreviewWindowTest::showsFfmpegsOwnFrameWithTheCrop()
{
    PictureSettings picture;
    picture.cropMode = CropMode::Custom;
    picture.crop = {10, 20, 30, 40};
    m_app.controller->pictureSection->setSettings(picture);
    PreviewWindow *window = openWithKeys();
    QVERIFY(window);
    QTRY_VERIFY_WITH_TIMEOUT(!window->sourceImage().isNull(), kTimeout);

    const QImage own = ffmpegFrame(m_clip, window->position(), m_out.filePath("own.png"));
    QVERIFY(!own.isNull());
    QCOMPARE(window->sourceImage(), own);
    QCOMPARE(window->sourceView->image(), own);
    QCOMPARE(window->sourceView->kept(), QRect(10, 20, 320 - 40, 240 - 60));

    // Another moment: another frame, ffmpeg's own again.
    window->positionSlider->setValue(window->positionSlider->value() + 13);
    const qint64 moved = window->position();
    QTRY_VERIFY_WITH_TIMEOUT(
        window->sourceCaption->text().contains(QStringLiteral("0:00:0%1").arg(moved / 1000)),
        kTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(window->sourceImage(),
                              ffmpegFrame(m_clip, moved, m_out.filePath("moved.png")), kTimeout);
}

// Everything is reached and named without a mouse: the form's Ctrl+P, the slider's keys from
// anywhere in the window, Alt+C to compare, Escape to close; Tab goes round every control.
void PreviewWindowTest::keyboardAlone()
{
    auto *button = m_app.window->findChild<QToolButton *>(QStringLiteral("previewButton"));
    QVERIFY(button);
    QCOMPARE(accessibleName(button), QStringLiteral("Preview…"));
    PreviewWindow *window = openWithKeys();
    QVERIFY(window);
    QSlider *slider = window->positionSlider;
    QCOMPARE(QApplication::focusWidget(), slider);
    QCOMPARE(slider->maximum(), 59); // 6 s at 25 fps: 1.5 frames before the end, in tenths
    QCOMPARE(slider->pageStep(), 10);

    struct Key {
        Qt::Key key;
        int value;
    };
    slider->setValue(20);
    for (const Key &k : {Key{Qt::Key_PageUp, 30}, Key{Qt::Key_PageDown, 20}, Key{Qt::Key_End, 59},
                         Key{Qt::Key_Home, 0}, Key{Qt::Key_Right, 10}}) {
        QTest::keyClick(QApplication::focusWidget(), k.key);
        QCOMPARE(slider->value(), k.value);
    }
    // The slider's keys work from the buttons too.
    window->compareButton->setFocus();
    QTest::keyClick(window->compareButton, Qt::Key_End);
    QCOMPARE(slider->value(), 59);
    QTRY_VERIFY_WITH_TIMEOUT(window->positionLabel->text().startsWith(QStringLiteral("0:00:05.9")),
                             kTimeout);

    // A button's Alt key presses it, and its click follows a moment later.
    QTest::keyClick(window, Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(window->compareButton->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(!window->sourceImage().isNull(), kTimeout);
    // Compared, the encoded frame's place shows the source's picture.
    QTRY_COMPARE_WITH_TIMEOUT(window->encodedView->image(), window->sourceImage(), kTimeout);
    QTest::keyClick(window, Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(!window->compareButton->isChecked());

    QStringList unnamed;
    QList<QWidget *> controls;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible())
            continue;
        controls << w;
        if (accessibleName(w).trimmed().isEmpty())
            unnamed << w->objectName();
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    QCOMPARE(accessibleName(slider), QStringLiteral("Position:"));
    slider->setFocus();
    QList<QWidget *> walk{slider};
    for (int step = 0; step < controls.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == slider)
            break;
        walk << QApplication::focusWidget();
    }
    QCOMPARE(QApplication::focusWidget(), slider);
    QCOMPARE(walk.size(), controls.size());

    const QString folder = window->workFolder();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QVERIFY(folder.isEmpty() || !QFileInfo::exists(folder));
}

// A setting changed on the form gives a new look once it has settled, and another encoded
// frame; the bitrate mode says what its sample is; the form stays in use meanwhile.
void PreviewWindowTest::followsTheForm()
{
    PreviewWindow *window = openWithKeys();
    QVERIFY(window);
    QSignalSpy looks(window, &PreviewWindow::lookFinished);
    QVERIFY(looks.wait(kTimeout));
    QCOMPARE(looks.takeFirst().at(0).toString(), QString());
    QCOMPARE(window->encodedImage().size(), QSize(320, 240));
    const QImage fine = window->encodedImage();
    const QString fineFigures = window->figuresLabel->text();
    QVERIFY2(fineFigures.startsWith(QStringLiteral("2-second sample: ")) &&
                 fineFigures.endsWith(QStringLiteral(" for 0:00:06 of video")),
             qPrintable(fineFigures));
    QVERIFY(window->noteLabel->isHidden());

    // Typed on the form, as a user would: one look once the typing has stopped.
    TessorController *c = m_app.controller;
    c->quantizer->selectAll();
    QTest::keyClicks(c->quantizer, QStringLiteral("45"));
    QVERIFY(looks.wait(kTimeout));
    QCOMPARE(looks.takeFirst().at(0).toString(), QString());
    QVERIFY(window->encodedImage() != fine);
    QVERIFY(window->figuresLabel->text() != fineFigures);
    QTest::qWait(PreviewWindow::settleMilliseconds * 2);
    QVERIFY(looks.isEmpty());

    // A size typed: the encoded frame has it.
    PictureSettings picture;
    picture.scaleMode = ScaleMode::Custom;
    picture.scaleWidth = 160;
    picture.scaleHeight = 120;
    c->pictureSection->setSettings(picture);
    QVERIFY(looks.wait(kTimeout));
    QCOMPARE(window->encodedImage().size(), QSize(160, 120));

    // Two passes: the window says what their sample is.
    chooseItem(c->encodeMode, static_cast<int>(RateMode::Bitrate));
    c->changeRateMode(c->encodeMode);
    QVERIFY(looks.wait(kTimeout));
    QCOMPARE(looks.constLast().at(0).toString(), QString());
    QVERIFY(window->noteLabel->isVisibleTo(window));
    QVERIFY(window->noteLabel->text().contains(QStringLiteral("both passes")));
}

// Closing the window while x264 encodes a sample stops it: no process is left, and nothing of
// the preview in the app's temporary folder.
void PreviewWindowTest::closeStopsEverything()
{
    // Slow enough that the sample is still being encoded when the window closes.
    selectItemTitled(m_app.controller->presetMode, QStringLiteral("Placebo"));
    PreviewWindow *window = openWithKeys();
    QVERIFY(window);
    QTRY_VERIFY_WITH_TIMEOUT(!window->workFolder().isEmpty(), kTimeout);
    const QString sample = QDir(window->workFolder()).filePath(QStringLiteral("2-sample.mkv"));
    QTRY_VERIFY_WITH_TIMEOUT(!ProcessTable::mentioning(sample).isEmpty(), kTimeout);
    const QString folder = window->workFolder();

    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QVERIFY(ProcessTable::descendants(QCoreApplication::applicationPid()).isEmpty());
    QVERIFY(!QFileInfo::exists(folder));
    const QDir app(m_app.controller->temporaryFolder().path());
    QCOMPARE(app.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("lock")});
}

QTEST_MAIN(PreviewWindowTest)
#include "tst_previewwindow.moc"
