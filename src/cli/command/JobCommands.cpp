#include "command/JobCommands.h"

#include "audio/AacConversion.h"
#include "encoder/CommandLine.h"
#include "job/StandaloneScript.h"
#include <QCoreApplication>

namespace JobCommands
{

Text shellText(const EncodeSettings &settings, int sourceWidth, int sourceHeight,
               AppTemporaryFolder &folder)
{
    Text result;
    QList<QStringList> commands;
    QStringList temporaries;
    QString aacPath;
    // In the order the job starts them: the audio is converted before the first pass.
    if (settings.needsAacPreEncode()) {
        AacConversion::Prepared prepared =
            AacConversion::prepare(settings, settings.audioSource, folder);
        if (!prepared.conversion) {
            result.title = prepared.failure.title;
            result.text = prepared.failure.text;
            return result;
        }
        for (const AudioConversion::Step &step : prepared.conversion->steps())
            commands.append(QStringList{step.program} + step.arguments);
        temporaries << prepared.files.aiffPath << prepared.files.aacPath;
        aacPath = prepared.files.aacPath;
        AacConversion::discard(prepared.files);
    }
    for (int pass = 1; pass <= settings.passes(); ++pass) {
        const QStringList arguments =
            CommandLine::build(settings, pass, aacPath, sourceWidth, sourceHeight);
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
