#pragma once

#include "encoder/EncodeSettings.h"
#include "preview/PreviewRun.h"

#include <QImage>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

class AppTemporaryFolder;
class FrameView;
class QLabel;
class QPushButton;
class QSlider;
class QSplitter;

// "Preview": a moment of the source as it is, with the crop drawn on it, beside the same
// frame as the form's settings encode it (a 2-second sample around it encoded by the real
// x264 and decoded back, PreviewRun), and the bitrate the sample came to. It follows the form:
// a changed setting or another position starts a new look once the changes have settled
// (a newer look drops the one under way); the work runs beside the event loop, so the form
// and this window stay in use, and closing the window stops it and removes its files.
class PreviewWindow : public QWidget
{
    Q_OBJECT
public:
    // What the window reads of the form for each look.
    struct Form {
        EncodeSettings settings;
        AppTemporaryFolder *folder = nullptr; // the app's temporary folder
    };

    // `form` is the form's window: every control in it that holds a setting is followed.
    PreviewWindow(std::function<Form()> readForm, QWidget *form);
    ~PreviewWindow() override;

    // How long the form and the slider must hold still before a look starts.
    static constexpr int settleMilliseconds = 400;

    QSlider *positionSlider = nullptr; // tenths of a second into the source
    QLabel *positionLabel = nullptr;
    FrameView *sourceView = nullptr;
    FrameView *encodedView = nullptr;
    QLabel *sourceCaption = nullptr;
    QLabel *encodedCaption = nullptr;
    QLabel *figuresLabel = nullptr; // the sample's bitrate and what it implies
    QLabel *noteLabel = nullptr;    // what the sample does unlike the job
    QPushButton *compareButton = nullptr;
    QPushButton *closeButton = nullptr;
    QSplitter *splitter = nullptr;

    // The frames as read from ffmpeg's PNG files, before any scaling for the screen.
    const QImage &sourceImage() const { return m_sourceImage; }
    const QImage &encodedImage() const { return m_encodedImage; }
    // The folder the running look writes in; empty while none has started.
    QString workFolder() const;
    // The position shown, in milliseconds.
    qint64 position() const;

signals:
    // A look ended: its encoded frame is shown, or `error` says why not.
    void lookFinished(const QString &error);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void followForm(QWidget *form);
    void settle();
    void look();
    void stop();
    void showPosition();
    void showCompared();
    void sourceFrameReady(const QString &png);
    void encodedFrameReady(const QString &png, const PreviewRun::Sample &sample);
    void failed(const QString &error);
    void stepStarted(PreviewRun::Step step);

    std::function<Form()> m_readForm;
    std::unique_ptr<PreviewRun> m_run;
    QTimer m_settle;
    // What the last look was asked: its sample's vector and position; a look that would
    // ask the same again is not started.
    QStringList m_asked;
    QString m_source;
    double m_seconds = 0.0;
    QImage m_sourceImage;
    QImage m_encodedImage;
    QRect m_kept;
};
