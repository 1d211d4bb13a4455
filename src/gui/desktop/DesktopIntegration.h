#pragma once

#include "app/ApplicationBuilder.h"

#include <QObject>
#include <memory>

class FileDropHandler;
class HandedOverFiles;
class JobEndNotifier;
class JobRecord;
class PanelActions;
class PanelTitleProgress;
class RememberedPlaces;
class SleepInhibitor;

// Everything that makes the built application a desktop one, attached to it from outside:
// drops, files handed over by a later start, remembered folders and window place, the panel's
// title, its Copy Command and Save Log buttons, the end-of-job notification and the sleep
// inhibitor. main() and the tests attach it the same way; destroy it before the application.
class DesktopIntegration
{
public:
    explicit DesktopIntegration(const Application &app);
    ~DesktopIntegration();
    DesktopIntegration(const DesktopIntegration &) = delete;
    DesktopIntegration &operator=(const DesktopIntegration &) = delete;

    // `tessor FILE`: the file is taken as the source exactly as if chosen in the panel;
    // what cannot be taken is refused with an alert.
    void openArgument(const QString &argument, const QString &workingDirectory);

    // Says once, with an alert, that the settings file could not be read and where it was
    // kept. main() calls it once the window is up; nothing when the file was fine.
    void reportSettingsProblem();

    RememberedPlaces &places() { return *m_places; }
    FileDropHandler &drops() { return *m_drops; }
    // What a later start of Tessor hands to this window (see SingleInstance).
    HandedOverFiles &handedOver() { return *m_handedOver; }
    JobRecord &record() { return *m_record; }
    PanelActions &panelActions() { return *m_panelActions; }
    SleepInhibitor &sleepInhibitor() { return *m_inhibitor; }

private:
    Application m_app;
    std::unique_ptr<RememberedPlaces> m_places;
    FileDropHandler *m_drops;
    HandedOverFiles *m_handedOver;
    JobRecord *m_record;
    PanelActions *m_panelActions;
    PanelTitleProgress *m_title;
    JobEndNotifier *m_notifier;
    SleepInhibitor *m_inhibitor;
};
