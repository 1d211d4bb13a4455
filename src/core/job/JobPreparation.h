#pragma once

#include "media/ColourFacts.h"
#include "media/VideoFacts.h"
#include "picture/CropDetection.h"
#include "picture/InterlaceDetection.h"
#include "process/AsyncProcess.h"

#include <QObject>
#include <QString>

// What a job must read of its source before its first pass, when the record does not hold it
// for this very file: the picture's facts (mediainfo), its colours (ffprobe), the automatic
// crop (cropdetect) and automatic deinterlacing (idet). Each runs beside the event loop, one
// after another (the detections need the facts' size and length), so the window takes input
// and the job can be cancelled meanwhile; `ready` follows once, from the event loop, when all
// are read. What could not be read stays unknown, as the job's readings always did.
class JobPreparation : public QObject
{
    Q_OBJECT
public:
    struct Needs {
        bool facts = false;
        bool colour = false;
        bool crop = false;
        bool fields = false;
        bool any() const { return facts || colour || crop || fields; }
    };

    // `needs` without the readings that cannot run here (their helper is missing, or the
    // source is no file to be read twice): they would find nothing, at once, and a job that
    // has nothing left to read starts without waiting for the event loop.
    static Needs runnable(Needs needs, const QString &source);

    explicit JobPreparation(QObject *parent = nullptr);
    // Reads what `needs` names of `source`; `known` are the facts to use when they are not
    // read again.
    void start(const QString &source, const Needs &needs, const VideoFacts &known);
    // Stops the reading under way at once; no `ready`.
    void stop();
    bool isRunning() const { return m_running; }

    const VideoFacts &facts() const { return m_facts; }
    const ColourFacts &colour() const { return m_colour; }
    const CropDetection::Result &crop() const { return m_crop; }
    const InterlaceDetection::Result &fields() const { return m_fields; }

signals:
    void ready();

private:
    void next();

    QString m_source;
    Needs m_left;
    bool m_running = false;
    AsyncProcess m_probe;
    CropDetection m_cropDetection;
    InterlaceDetection m_interlaceDetection;
    VideoFacts m_facts;
    ColourFacts m_colour;
    CropDetection::Result m_crop;
    InterlaceDetection::Result m_fields;
};
