/*
 * Finds rows in the header's constant tables, by title or by tag, and translates titles for
 * display. Lookups take the untranslated title, so a shown title must not be passed back to them.
 * The returned pointers refer to the tables themselves and are never owned by the caller.
 */
#include "encoder/EncoderChoices.h"

#include <QCoreApplication>
#include <cstddef>

namespace EncoderChoices
{

namespace
{

template <typename Row, std::size_t N>
const Row *withTitle(const Row (&rows)[N], const QString &title)
{
    for (const Row &row : rows) {
        if (title == QLatin1String(row.title))
            return &row;
    }
    return nullptr;
}

template <typename Row, std::size_t N> const Row *withTag(const Row (&rows)[N], int tag)
{
    // The tag is the row's index: with five tunes, 4 gives the last row, while 5 and -1 give null.
    return tag >= 0 && tag < static_cast<int>(N) ? &rows[tag] : nullptr;
}

} // namespace

QString shownPresetTitle(const QString &title)
{
    return QCoreApplication::translate("PresetTitles", title.toUtf8().constData());
}

QString shownTuneTitle(const QString &title)
{
    return QCoreApplication::translate("TuneTitles", title.toUtf8().constData());
}

QString shownAudioQualityTitle(const QString &title)
{
    return QCoreApplication::translate("AudioQualityTitles", title.toUtf8().constData());
}

const Preset *presetWithTitle(const QString &title)
{
    return withTitle(presets, title);
}

const Tune *tuneWithTitle(const QString &title)
{
    return withTitle(tunes, title);
}

const Tune *tuneWithTag(int tag)
{
    return withTag(tunes, tag);
}

const AacQuality *aacQualityWithTag(int tag)
{
    return withTag(aacQualities, tag);
}

} // namespace EncoderChoices
