/*
 * Builds the list of commands for a job, in running order, and hands it to StandaloneScript
 * together with the temporary files those commands use. Three stages add to the list: the subtitle
 * copy, the audio conversion and the encoder passes. The later stages depend on the earlier ones,
 * since the passes read the subtitle file through changed settings and the audio through the
 * collected AAC paths. A stage that fails returns at once with a title and a text, and as the
 * script is only set at the end, its commands are then empty.
 */
#include "command/JobCommands.h"

#include "audio/AacConversion.h"
#include "audio/AacTracks.h"
#include "job/StandaloneScript.h"
#include "picture/SubtitleExtraction.h"
#include "platform/AppTemporaryFolder.h"
#include "platform/Bundle.h"

#include <QCoreApplication>
#include <QFile>

namespace JobCommands
{

Text shellText(const EncodeSettings &settings, int sourceWidth, int sourceHeight,
               AppTemporaryFolder &folder)
{
    Text result;
    QList<QStringList> commands;
    QStringList temporaries;
    QStringList aacPaths;
    // A track of the source burned in is copied out once, before anything else runs.
    EncodeSettings passSettings = settings;
    // The folder comes last in the test, so it is made here only when a track is to be burned in
    // and an encoder is set. If the test fails or no file can be named, the passes keep the
    // original settings.
    if (settings.picture.burnTrack > 0 && !settings.x264Path.isEmpty() && folder.create()) {
        const std::optional<QString> codec =
            SubtitleExtraction::codecOf(settings.source, settings.picture.burnTrack);
        const QString file =
            codec ? SubtitleExtraction::makeFile(folder.path(), *codec, nullptr) : QString();
        if (!file.isEmpty()) {
            commands.append(QStringList{Bundle::pathForResource(QStringLiteral("ffmpeg"))} +
                            SubtitleExtraction::copyArguments(
                                settings.source, settings.picture.burnTrack, *codec, file));
            temporaries << file;
            // Only the passes get the settings that point at the copied file; the audio stage
            // below goes on with the original ones.
            passSettings = SubtitleExtraction::burning(settings, file);
            QFile::remove(file);
        }
    }
    // In the order the job starts them: the audio is converted before the first pass, each
    // kept track of the source in turn when the choice keeps others than the first.
    AacTracks::Plan plan;
    if (settings.needsAacPreEncode()) {
        plan = AacTracks::plan(settings);
        if (plan.failed()) {
            result.title = AacTracks::failureTitle();
            result.text = AacTracks::failureText(settings, plan);
            return result;
        }
    }
    // When the plan keeps no track there is nothing to convert, and the passes get an empty list
    // of AAC paths.
    if (settings.needsAacPreEncode() && !plan.keepsNone()) {
        AacConversion::Prepared prepared =
            AacConversion::prepare(settings, settings.audioSource, folder, plan.tracks);
        if (!prepared.conversion) {
            result.title = prepared.failure.title;
            result.text = prepared.failure.text;
            return result;
        }
        for (const AudioConversion::Step &step : prepared.conversion->steps())
            commands.append(QStringList{step.program} + step.arguments);
        for (const AudioTemporaryFiles::Pair &pair : std::as_const(prepared.files)) {
            temporaries << pair.aiffPath << pair.aacPath;
            aacPaths << pair.aacPath;
        }
        // Only the names are needed from here on, and they were copied into the two lists above,
        // so the files can go.
        AacConversion::discard(prepared.files);
    }
    // Passes count from 1, so a two-pass job adds the commands for pass 1 and then pass 2.
    for (int pass = 1; pass <= settings.passes(); ++pass) {
        const QStringList arguments =
            AacTracks::passArguments(passSettings, plan, pass, aacPaths, sourceWidth, sourceHeight);
        if (arguments.isEmpty()) {
            result.title = QCoreApplication::translate("JobCommands", "Encoder not found");
            result.text = QCoreApplication::translate(
                "JobCommands",
                "Tessor's x264 encoder is missing from its installation. Reinstall Tessor.");
            return result;
        }
        commands.append(arguments);
    }
    result.commands = StandaloneScript::shellText(commands, temporaries);
    return result;
}

} // namespace JobCommands
