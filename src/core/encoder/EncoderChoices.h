#pragma once

#include <QString>

// The tags of the form's popups and radio group that more than one part of Tessor reads, and
// the tables of titles behind them. The form builds its items from these; the command-line
// builder, the audio pre-encode and the tuning actions read the same names. A tag may also
// hold a value outside its enum (a popup can be given any item): every reader says what such
// a tag does.

// encodeMode: 0 is constant quality (one pass); 1 an average bitrate (two). 2 is a target
// size: two passes at the bitrate that makes the whole file that size; 3 a target quality:
// one pass at the CRF a search on samples found for an SSIM. Any other tag is a bitrate.
enum class RateMode : int { ConstantQuality = 0, Bitrate = 1, TargetSize = 2, TargetQuality = 3 };

// containerRadio: 1 is MP4; any other tag is Matroska.
enum class Container : int { Mp4 = 1, Mkv = 2 };

// levelPopUp: the level and profile restriction; any other tag restricts nothing.
enum class Level : int { Unrestricted = 0, Level41 = 1, Baseline30 = 2 };

// audioMode. The two AAC modes are converted by Tessor before the encoder runs; the others
// are x264's own audio options.
enum class AudioMode : int {
    AacByQuality = 0,
    AacByBitrate = 1,
    Mp3ByQuality = 2,
    Mp3ByBitrate = 3,
    Alac = 4,
    Copy = 5,
};

// ARAutoCalc: the display aspect ratio the sample aspect ratio is computed for. Square
// resets it to 1:1; any other nonzero tag outside the enum counts as a 1:1 display.
enum class DisplayAspect : int {
    Square = 0,
    Ratio4x3 = 1,
    Ratio16x9 = 2,
    Ratio178 = 3,
    Ratio235 = 4,
    Ratio1x1 = 5,
};

template <typename Choice> constexpr int tagOf(Choice choice)
{
    return static_cast<int>(choice);
}

namespace EncoderChoices
{

// presetMode's items, tag = position. x264 is given the keyword of the selected title.
struct Preset {
    const char *title;
    const char *keyword;
};
inline constexpr Preset presets[] = {
    {QT_TRANSLATE_NOOP("PresetTitles", "Placebo"), "placebo"},
    {QT_TRANSLATE_NOOP("PresetTitles", "Very Slow"), "veryslow"},
    {QT_TRANSLATE_NOOP("PresetTitles", "Slower"), "slower"},
    {QT_TRANSLATE_NOOP("PresetTitles", "Slow"), "slow"},
    {QT_TRANSLATE_NOOP("PresetTitles", "Medium"), "medium"},
    {QT_TRANSLATE_NOOP("PresetTitles", "Fast"), "fast"},
    {QT_TRANSLATE_NOOP("PresetTitles", "Faster"), "faster"},
    {QT_TRANSLATE_NOOP("PresetTitles", "Very Fast"), "veryfast"},
    {QT_TRANSLATE_NOOP("PresetTitles", "Super Fast"), "superfast"},
    {QT_TRANSLATE_NOOP("PresetTitles", "Ultra Fast"), "ultrafast"}};
// "Medium", x264's own default.
inline constexpr int defaultPresetTag = 4;

// tuneMode's items, tag = position: the title, x264's keyword, and the values the tune
// loads into the deblocking, adaptive-quantization, psy-RD and psy-trellis sliders (x264's
// defaults for that tune).
struct Tune {
    const char *title;
    const char *keyword;
    int deblockA;
    int deblockB;
    double vaq;
    double psyRD;
    double psyTrellis;
};
inline constexpr Tune tunes[] = {
    {QT_TRANSLATE_NOOP("TuneTitles", "Default"), "default", 0, 0, 1.0, 1.0, 0.0},
    {QT_TRANSLATE_NOOP("TuneTitles", "Animation"), "animation", 1, 1, 0.6, 0.4, 0.0},
    {QT_TRANSLATE_NOOP("TuneTitles", "Film"), "film", -1, -1, 1.0, 1.0, 0.15},
    {QT_TRANSLATE_NOOP("TuneTitles", "Grain"), "grain", -2, -2, 0.5, 1.0, 0.25},
    {QT_TRANSLATE_NOOP("TuneTitles", "Fastdecode"), "fastdecode", 0, 0, 0.6, 0.4, 0.0},
};

// The AAC quality menu's items, tag = position, with afconvert's "-q" value for each.
struct AacQuality {
    const char *title;
    const char *value;
};
inline constexpr AacQuality aacQualities[] = {
    {QT_TRANSLATE_NOOP("AudioQualityTitles", "Lowest"), "0"},
    {QT_TRANSLATE_NOOP("AudioQualityTitles", "Low"), "32"},
    {QT_TRANSLATE_NOOP("AudioQualityTitles", "Medium"), "64"},
    {QT_TRANSLATE_NOOP("AudioQualityTitles", "High"), "96"},
    {QT_TRANSLATE_NOOP("AudioQualityTitles", "Highest"), "127"}};

// The titles of the other quality menus, tag = position: the MP3 qualities (x264's
// --aquality takes the tag) and the bitrates in kbit/s (--abitrate and afconvert take the
// title).
inline constexpr const char *mp3Qualities[] = {
    QT_TRANSLATE_NOOP("AudioQualityTitles", "0 (best)"),    "1", "2", "3", "4", "5", "6", "7", "8",
    QT_TRANSLATE_NOOP("AudioQualityTitles", "9 (smallest)")};
inline constexpr const char *aacBitrates[] = {"64", "96", "128", "160", "192", "256", "320"};
inline constexpr const char *mp3Bitrates[] = {"96", "128", "160", "192", "224", "256", "320"};

// The item each menu opens on: a choice that sounds good for most listening, not the
// smallest. AAC "High" (96), 160 kbit/s AAC, LAME's VBR level 2 (about 190 kbit/s, common for
// music kept to listen to), 192 kbit/s MP3. The window and the command line share them.
inline constexpr int defaultAacQualityTag = 3;
inline constexpr int defaultAacBitrateTag = 3;
inline constexpr int defaultMp3QualityTag = 2;
inline constexpr int defaultMp3BitrateTag = 3;

// A target quality's named levels, tag = position: an SSIM in dB as x264 prints it. An SSIM
// of 0.99 (20 dB) is where viewers stop telling an encode from its source in side-by-side
// tests, 0.98 (17 dB) where x264's CRF 18, its own "visually lossless" rule, usually lands,
// 0.97 (15 dB) a good streaming encode, 0.95 (13 dB) visibly softer but still clean.
struct QualityLevel {
    const char *title;
    const char *decibels;
};
inline constexpr QualityLevel qualityLevels[] = {
    {QT_TRANSLATE_NOOP("QualityLevels", "Visually lossless"), "20"},
    {QT_TRANSLATE_NOOP("QualityLevels", "High"), "17"},
    {QT_TRANSLATE_NOOP("QualityLevels", "Good"), "15"},
    {QT_TRANSLATE_NOOP("QualityLevels", "Acceptable"), "13"}};
inline constexpr int defaultQualityLevelTag = 0;

// What a popup shows for a title of these tables: its translation. The titles themselves
// are what the settings record, presets and the queue's file keep, so those read the same
// in every language; a title of no table is shown as it is.
QString shownPresetTitle(const QString &title);
QString shownTuneTitle(const QString &title);
QString shownAudioQualityTitle(const QString &title);

// Lookups; null when no row has that title or tag (titles compare exactly).
const Preset *presetWithTitle(const QString &title);
const Tune *tuneWithTitle(const QString &title);
const Tune *tuneWithTag(int tag);
const AacQuality *aacQualityWithTag(int tag);

} // namespace EncoderChoices
