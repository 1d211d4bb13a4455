/*
 * Writes a shell script as x264 and steers it through marker files in the temporary folder. The
 * script numbers its runs in "count" and leaves args, waiting and ended files with that number;
 * the test answers with release and fail files.
 */
#include "GatedEncoder.h"

#include <QDir>
#include <QFile>

GatedEncoder::GatedEncoder(double percent)
{
    // The arguments are written before "waiting" appears, so they are complete once isWaiting() is
    // true. "%2%%" becomes "50.0%%" here, and the shell's printf makes "50.0%" of it.
    const QString script =
        QStringLiteral("#!/bin/sh\nD='%1'\n"
                       "n=$(cat \"$D/count\" 2>/dev/null || echo 0)\nn=$((n + 1))\necho \"$n\" > "
                       "\"$D/count\"\n"
                       "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$D/args.$n\"\n"
                       "printf '[%2%%] 1/4 frames, 5.00 fps, 100.00 kb/s, eta 0:00:01  \\r'\n"
                       "touch \"$D/waiting.$n\"\n"
                       "while [ ! -e \"$D/release.$n\" ]; do sleep 0.05; done\n"
                       "[ -e \"$D/fail.$n\" ] && { touch \"$D/ended.$n\"; exit 3; }\n"
                       "printf 'encoded 4 frames, 5.00 fps, 100.00 kb/s\\n'\n"
                       "touch \"$D/ended.$n\"\n")
            .arg(m_dir.path())
            .arg(percent, 0, 'f', 1);
    QFile x264(file(QStringLiteral("x264")));
    if (!x264.open(QIODevice::WriteOnly) || x264.write(script.toUtf8()) < 0)
        qFatal("cannot write the fake x264");
    x264.close();
    x264.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const char *tool : {"avconv", "afconvert", "mediainfo"}) {
        const QString real = QDir(QString::fromUtf8(TESSOR_BUNDLE_DIR)).filePath(tool);
        QFile::link(real, file(QString::fromLatin1(tool)));
    }
}

bool GatedEncoder::isWaiting(int run) const
{
    return QFile::exists(file(QStringLiteral("waiting.%1").arg(run)));
}

bool GatedEncoder::hasEnded(int run) const
{
    return QFile::exists(file(QStringLiteral("ended.%1").arg(run)));
}

void GatedEncoder::failWhenReleased(int run) const
{
    // Opening the file creates it, which is all the script looks for. It must exist before
    // release(), since the script checks for it as soon as its wait ends.
    QFile(file(QStringLiteral("fail.%1").arg(run))).open(QIODevice::WriteOnly);
}

void GatedEncoder::release(int run) const
{
    QFile(file(QStringLiteral("release.%1").arg(run))).open(QIODevice::WriteOnly);
}

QStringList GatedEncoder::arguments(int run) const
{
    QFile args(file(QStringLiteral("args.%1").arg(run)));
    if (!args.open(QIODevice::ReadOnly))
        return {};
    QStringList list = QString::fromUtf8(args.readAll()).split(QLatin1Char('\n'));
    // Each argument ends with a newline, so the split leaves an empty last piece: "a\nb\n" gives
    // "a", "b" and "".
    list.removeLast();
    return list;
}
