/*
 * Supplies literal data for tests and works nothing out. The settings record and the argument list
 * describe different jobs (Very Slow with deblock -2 and 3, against ultrafast with -1:-1), so one
 * is not the expected output of the other. The refused values are single changes, each a key with
 * what to put there.
 */
#include "SettingsFixtures.h"

EncodeSettings settingsWithEveryField()
{
    EncodeSettings s;
    s.x264Path = "/opt/x264 \"beta\"";
    s.source = "/m/ünïcode $(source).mov";
    s.destination = "/m/out\nline.mkv";
    s.audioSource = "/m/a'udio.flac";
    s.rateMode = RateMode::Bitrate;
    // The leading space and the unit are part of the stored text, so trimming it or keeping only
    // the number would show.
    s.rateValue = " 2500kbit";
    s.presetTitle = "Very Slow";
    s.tuneTitle = "Grain";
    s.level = Level::Baseline30;
    s.deblockA = "-2";
    s.deblockB = "3";
    s.deblockChanged = true;
    s.vaqAuto = true;
    s.vaqStrength = 0.15;
    // The six-decimal text of vaqStrength: 0.15 gives 0.150000, so change both together.
    s.vaqText = "0.150000";
    s.vaqChanged = true;
    s.psyRDText = "Off";
    s.psyTrellisText = "0.250000";
    s.psyRDChanged = true;
    s.fadeCompensation = 0.6;
    s.fadeCompensationText = "0.600000";
    s.sarX = "40";
    s.sarY = "33";
    s.onlyKeyframes = true;
    s.displayStats = true;
    s.customFlags = "--ref  4 ";
    s.audioMode = AudioMode::Mp3ByBitrate;
    s.audioQualityTag = 5;
    s.audioQualityTitle = "256";
    return s;
}

QStringList everyOptionArguments(const QString &audioFile)
{
    // An option and its value are separate items, so a space in audioFile does not split it.
    return {"--bitrate",
            "2500",
            "--pass",
            "1",
            "--preset",
            "ultrafast",
            "--tune",
            "grain",
            "--profile",
            "baseline",
            "--level",
            "3.0",
            "--filter",
            "-1:-1",
            "--aq-strength",
            "0.500000",
            "--psy-rd",
            "1.000000:0.150000",
            "--fade-compensation",
            "0.600000",
            "--sar",
            "4:3",
            "--keyint",
            "1",
            "--psnr",
            "--ssim",
            "--ref",
            "4",
            "--acodec",
            "alac",
            "--audiofile",
            audioFile};
}

QList<UnusableValue> unusableSettingsValues()
{
    return {
        {"audio mode 9", "audioMode", 9},
        {"no such x264 preset", "presetTitle", "Warp"},
        {"CRF 99", "rateValue", "99"},
        {"CRF -5", "rateValue", "-5"},
        {"psy-rd of letters", "psyRDText", "abc"},
        {"extra options on two lines", "customFlags", "--ref 4\n--output /tmp/elsewhere.264"},
    };
}
