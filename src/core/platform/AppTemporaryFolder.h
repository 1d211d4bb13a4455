#pragma once

#include <QString>

// The one private folder of a running app for its temporary files (the audio step's AIFF and
// AAC, the encoder's two-pass statistics): "Tessor.<pid>.XXXXXX" in the temporary directory,
// mode 0700, with a lock file that the app holds locked while it runs. The folder goes with
// the object; an app killed outright cannot remove it, so each app's start removes the
// folders whose lock nobody holds any more, and never one of a live app.
class AppTemporaryFolder
{
public:
    AppTemporaryFolder() = default;
    ~AppTemporaryFolder();
    AppTemporaryFolder(const AppTemporaryFolder &) = delete;
    AppTemporaryFolder &operator=(const AppTemporaryFolder &) = delete;

    // Makes the folder on first use. False, with `error` saying why, when it cannot be made.
    bool create(QString *error = nullptr);
    // Removes the folder with what it holds and gives up its lock, for an app that ends
    // without destroying this object.
    void remove();
    // The folder, or empty until create() has succeeded.
    const QString &path() const { return m_path; }

    // The user's temporary directory, where the folders are made.
    static QString temporaryDirectory();
    // Removes the folders of apps that are no longer running from `directory`.
    static void removeAbandoned(const QString &directory = temporaryDirectory());

private:
    QString m_path;
    int m_lock = -1;
};
