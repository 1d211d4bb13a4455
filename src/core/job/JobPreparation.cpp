/*
 * Reads a source in a chain of asynchronous steps. next() clears the flag of the first need still
 * set, starts its helper and returns; the helper's finish stores the result and calls next()
 * again, until no need is left and ready() goes out. The facts come first because both detections
 * take values from them. A single process object serves the two probes in turn.
 */
#include "job/JobPreparation.h"

#include "media/FileIdentity.h"
#include "platform/Bundle.h"

#include <QTimer>

JobPreparation::Needs JobPreparation::runnable(Needs needs, const QString &source)
{
    // Only the two probes are checked here; the crop and fields needs pass through as they came.
    if (source.isEmpty() || Bundle::pathForResource(QStringLiteral("mediainfo")).isNull())
        needs.facts = false;
    if (source.isEmpty() || Bundle::pathForResource(QStringLiteral("ffprobe")).isNull() ||
        !FileIdentity::of(source))
        needs.colour = false;
    return needs;
}

JobPreparation::JobPreparation(QObject *parent) : QObject(parent)
{
    // The detections keep one handler each for the life of the object, unlike the probe, whose
    // handler changes with the tool it runs.
    connect(&m_cropDetection, &CropDetection::finished, this,
            [this](const QString &, const CropDetection::Result &result) {
                m_crop = result;
                next();
            });
    connect(&m_interlaceDetection, &InterlaceDetection::finished, this,
            [this](const QString &, const InterlaceDetection::Result &result) {
                m_fields = result;
                next();
            });
}

void JobPreparation::start(const QString &source, const Needs &needs, const VideoFacts &known)
{
    stop();
    m_source = source;
    m_left = needs;
    m_facts = known;
    m_colour = ColourFacts();
    m_crop = CropDetection::Result();
    m_fields = InterlaceDetection::Result();
    m_running = true;
    // Never from inside start(): the job connects and returns first.
    QTimer::singleShot(0, this, [this] {
        if (m_running)
            next();
    });
}

void JobPreparation::stop()
{
    // Cleared before the helpers are stopped, so that a finish arriving during or after the stop
    // ends at the guard in next(), without a further step or ready().
    m_running = false;
    m_probe.disconnect(this);
    m_probe.stop();
    m_cropDetection.stop();
    m_interlaceDetection.stop();
}

void JobPreparation::next()
{
    if (!m_running)
        return;
    // A step whose helper is missing, or a source that is no file to be read twice, leaves
    // its facts unknown, as the job's readings always have.
    if (m_left.facts) {
        m_left.facts = false;
        const QString tool = Bundle::pathForResource(QStringLiteral("mediainfo"));
        if (!tool.isNull() && !m_source.isEmpty()) {
            // Drops the handler of an earlier run; left connected, it would also receive this
            // run's output and call next() a second time.
            m_probe.disconnect(this);
            connect(&m_probe, &AsyncProcess::finished, this,
                    [this](const SyncProcess::Result &result) {
                        // Output is parsed whenever the tool started, whatever its exit; the
                        // colours below need a run that succeeded and otherwise keep the defaults
                        // set in start().
                        m_facts = result.started
                                      ? VideoFacts::fromInform(QString::fromUtf8(result.output))
                                      : VideoFacts();
                        next();
                    });
            m_probe.start(tool, {VideoFacts::informArgument(), m_source});
            return;
        }
        // Facts that were asked for but cannot be read replace the known ones with unknown, and
        // the same call falls through to the next need.
        m_facts = VideoFacts();
    }
    if (m_left.colour) {
        m_left.colour = false;
        const QString tool = Bundle::pathForResource(QStringLiteral("ffprobe"));
        // A pipe or a device is read once, by x264.
        if (!tool.isNull() && !m_source.isEmpty() && FileIdentity::of(m_source)) {
            m_probe.disconnect(this);
            connect(&m_probe, &AsyncProcess::finished, this,
                    [this](const SyncProcess::Result &result) {
                        if (result.succeeded())
                            m_colour = ColourFacts::fromProbeOutput(result.output);
                        next();
                    });
            m_probe.start(tool, ColourFacts::probeArguments(m_source));
            return;
        }
    }
    if (m_left.crop) {
        m_left.crop = false;
        m_cropDetection.start(m_source, m_facts.width, m_facts.height, m_facts.seconds);
        return;
    }
    if (m_left.fields) {
        m_left.fields = false;
        m_interlaceDetection.start(m_source, m_facts.seconds);
        return;
    }
    // Cleared before the signal, so a receiver of ready() already sees isRunning() as false.
    m_running = false;
    emit ready();
}
