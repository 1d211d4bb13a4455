#pragma once

#include "MediaFixtures.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// What a test of the real tools sets up around itself: the built bundle, a TMPDIR and a user's
// data folder of its own, and the clips it encodes. A test object holds one as a member, sets
// it up in initTestCase (or init, for a TMPDIR per case) and lets it go in cleanupTestCase;
// whatever it changed in the environment is put back then, or when it is destroyed.
//
// Clips are made with ffmpeg once per test executable: the first ask for a clip makes it, every
// later ask for the same clip (same settings, same container) copies that file, which is much
// cheaper than encoding it again and still gives each case a file of its own.
class RealTools
{
public:
    RealTools();
    ~RealTools();
    RealTools(const RealTools &) = delete;
    RealTools &operator=(const RealTools &) = delete;

    // The bundle the build made: x264, mediainfo, the converters and their helpers.
    static QString bundleDirectory();
    // Bundle::setDirectory(bundleDirectory()): a case that swapped the bundle for its own
    // fakes puts the real one back with this.
    static void useBuiltBundle();
    // The built bundle holds `tool` and Debian's ffmpeg is installed; else `why` says which is
    // missing, for QSKIP.
    static bool toolsBuilt(const QString &tool, QString *why);
    // Debian's ffmpeg, which makes the clips, is installed.
    static bool canMakeClips();

    // TMPDIR becomes a new empty directory of the fixture's (the one a previous call made
    // goes), so that anything the app or the tools leave there shows.
    bool useOwnTmpdir();
    QString tmpdir() const;
    // What is left in the fixture's TMPDIR.
    QStringList leftInTmpdir(QDir::Filters filters = QDir::AllEntries | QDir::Hidden |
                                                     QDir::NoDotAndDotDot) const;
    // TMPDIR as it was before useOwnTmpdir; the fixture's directory goes.
    void restoreTmpdir();

    // XDG_DATA_HOME becomes `relative` in a directory of the fixture's (the directory itself
    // when empty), for the queue and presets of every app of the test, hosts included.
    bool useOwnDataHome(const QString &relative = QString());
    // What useOwnDataHome made XDG_DATA_HOME; empty before.
    QString dataHome() const;
    // The fixture's directory for the user's data, there from the start, for a test that
    // hands it to the apps it starts rather than to itself.
    QString dataFolder() const { return m_data.path(); }

    // The clip `name` in the fixture's clip folder, made as `settings` says when first asked for;
    // empty (the reason in the test log) when ffmpeg failed, or when `name` was made with other
    // settings before.
    QString clip(const QString &name, const MediaFixtures::Clip &settings);
    // A path in the clip folder, for files a test makes there itself.
    QString clipPath(const QString &name) const;
    QString clipFolder() const { return m_clips.path(); }
    // Writes a clip as `settings` says at `path` (container from its extension), copied from the
    // one made for the same settings before, if any: MediaFixtures::make, made once.
    bool makeClip(const QString &path, const MediaFixtures::Clip &settings);

    // Puts back every variable the fixture changed.
    void tearDown();

private:
    struct Made {
        MediaFixtures::Clip settings;
        QString suffix;
        QString path;
    };
    struct Saved {
        QByteArray name;
        bool wasSet;
        QByteArray value;
    };
    void save(const QByteArray &name);
    void restore(const QByteArray &name);

    QTemporaryDir m_clips;
    QTemporaryDir m_made;
    QList<Made> m_originals; // each clip made, untouched by the tests
    QList<Made> m_named;     // the clips asked for by name
    std::unique_ptr<QTemporaryDir> m_tmp;
    QTemporaryDir m_data;
    QString m_dataHome;
    QList<Saved> m_saved;
};
