/*
 * Gives tests temporary folders, redirects environment variables to them and caches encoded clips.
 * A variable's earlier value is saved before its first change; restoring puts it back and forgets
 * it, so a later change saves afresh. Clips are cached by settings and suffix in a private folder
 * and copied out, while named clips are also remembered by path. The destructor runs tearDown
 * again, which then finds nothing left to restore.
 */
#include "RealTools.h"

#include "platform/Bundle.h"

#include <QFile>
#include <QFileInfo>
#include <QtDebug>

RealTools::RealTools() = default;

RealTools::~RealTools()
{
    tearDown();
}

QString RealTools::bundleDirectory()
{
    return QString::fromUtf8(TESSOR_BUNDLE_DIR);
}

void RealTools::useBuiltBundle()
{
    Bundle::setDirectory(bundleDirectory());
}

// `why` is written only when the answer is false and must not be null.
bool RealTools::toolsBuilt(const QString &tool, QString *why)
{
    if (!QFileInfo(QDir(bundleDirectory()).filePath(tool)).isExecutable()) {
        *why = QStringLiteral("the bundled tools are not built here");
        return false;
    }
    if (!canMakeClips()) {
        *why = QStringLiteral("ffmpeg is not installed");
        return false;
    }
    return true;
}

bool RealTools::canMakeClips()
{
    return !MediaFixtures::ffmpegPath().isEmpty();
}

void RealTools::save(const QByteArray &name)
{
    for (const Saved &saved : std::as_const(m_saved)) {
        // The first saved value wins: a second useOwnDataHome would otherwise save the fixture's
        // own folder as the value to put back.
        if (saved.name == name)
            return;
    }
    // Whether the variable was set is kept apart from its value, as qgetenv gives an empty array
    // for an unset one too.
    m_saved.append({name, qEnvironmentVariableIsSet(name.constData()), qgetenv(name.constData())});
}

void RealTools::restore(const QByteArray &name)
{
    for (qsizetype i = 0; i < m_saved.size(); ++i) {
        const Saved saved = m_saved.at(i);
        if (saved.name != name)
            continue;
        if (saved.wasSet)
            qputenv(name.constData(), saved.value);
        else
            qunsetenv(name.constData());
        m_saved.removeAt(i);
        return;
    }
}

bool RealTools::useOwnTmpdir()
{
    // Made where TMPDIR pointed before the fixture, never inside the previous case's directory.
    restore("TMPDIR");
    // Needed again because the restore above dropped the saved entry.
    save("TMPDIR");
    m_tmp = std::make_unique<QTemporaryDir>();
    // On failure TMPDIR already has its earlier value back, so the test does not run with a folder
    // that was never made.
    if (!m_tmp->isValid())
        return false;
    qputenv("TMPDIR", QFile::encodeName(m_tmp->path()));
    return true;
}

QString RealTools::tmpdir() const
{
    return m_tmp ? m_tmp->path() : QString();
}

QStringList RealTools::leftInTmpdir(QDir::Filters filters) const
{
    return m_tmp ? QDir(m_tmp->path()).entryList(filters) : QStringList();
}

void RealTools::restoreTmpdir()
{
    // The variable goes back first, so TMPDIR does not name a folder that has just been removed.
    restore("TMPDIR");
    m_tmp.reset();
}

bool RealTools::useOwnDataHome(const QString &relative)
{
    if (!m_data.isValid())
        return false;
    save("XDG_DATA_HOME");
    // The subfolder is only named here, not created.
    m_dataHome = relative.isEmpty() ? m_data.path() : m_data.filePath(relative);
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome));
    return true;
}

QString RealTools::dataHome() const
{
    return m_dataHome;
}

QString RealTools::clipPath(const QString &name) const
{
    return m_clips.filePath(name);
}

QString RealTools::clip(const QString &name, const MediaFixtures::Clip &settings)
{
    const QString path = clipPath(name);
    for (const Made &made : std::as_const(m_named)) {
        if (made.path != path)
            continue;
        // Returns the existing file without copying it again, so changes a test made to it remain.
        if (made.settings == settings)
            return path;
        qWarning().noquote() << "the clip" << name << "was made with other settings before";
        return {};
    }
    if (!makeClip(path, settings))
        return {};
    m_named.append({settings, QFileInfo(path).suffix(), path});
    return path;
}

bool RealTools::makeClip(const QString &path, const MediaFixtures::Clip &settings)
{
    const QString suffix = QFileInfo(path).suffix();
    for (const Made &made : std::as_const(m_originals)) {
        if (made.settings == settings && made.suffix == suffix) {
            // QFile::copy does not overwrite, so an older file at the path has to go first.
            QFile::remove(path);
            return QFile::copy(made.path, path);
        }
    }
    // Kept apart from the clip folder, where a test may change or remove its files.
    const QString original =
        m_made.filePath(QStringLiteral("clip%1.%2").arg(m_originals.size()).arg(suffix));
    // A failed clip is not recorded, so the next attempt takes the same number: with two originals
    // made, it is clip2 both times.
    if (!MediaFixtures::make(original, settings))
        return false;
    m_originals.append({settings, suffix, original});
    QFile::remove(path);
    return QFile::copy(original, path);
}

void RealTools::tearDown()
{
    restoreTmpdir();
    restore("XDG_DATA_HOME");
}
