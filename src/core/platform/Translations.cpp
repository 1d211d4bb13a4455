/*
 * Looks up a translation for the user's languages and attaches it to the running application.
 * install() first drops what an earlier call attached, sets the default locale for numbers, then
 * walks the languages in order, trying each from its full name down to its bare language, until
 * English or a loadable file ends the search. The two guarded pointers remember what is attached,
 * so that the next install() or installNone() can take it off.
 */
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace Translations
{

namespace
{

const QString ownFolder = QStringLiteral(":/i18n");

// The translators installed now, owned by the application object.
QPointer<QTranslator> ownTranslator;
QPointer<QTranslator> qtTranslator;

// The pointers turn null when the application object deletes its children, and after the delete
// here, so a repeated call finds nothing to do.
void removeInstalled()
{
    for (QPointer<QTranslator> *installed : {&ownTranslator, &qtTranslator}) {
        if (*installed) {
            QCoreApplication::removeTranslator(*installed);
            delete installed->data();
        }
    }
}

// "de-CH" is tried as de_CH, then de.
QStringList namesFor(const QString &language)
{
    QString name = language;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    QStringList names{name};
    // Cuts one part at a time: "zh-Hant-TW" gives zh_Hant_TW, zh_Hant, zh.
    while (name.contains(QLatin1Char('_'))) {
        name.truncate(name.lastIndexOf(QLatin1Char('_')));
        names << name;
    }
    return names;
}

// "en-GB" arrives first as en_GB, which does not match, and then as en, which does.
bool isEnglish(const QString &name)
{
    return name == QLatin1String("en") || name == QLatin1String("C") ||
           name == QLatin1String("POSIX");
}

QTranslator *loaded(const QString &file, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder))
        return translator;
    delete translator;
    return nullptr;
}

} // namespace

QStringList userLanguages()
{
    return QLocale::system().uiLanguages();
}

QString install(const QStringList &languages, const QLocale &numbers)
{
    // Done before the search, so that a list ending in English leaves no earlier translation
    // behind.
    removeInstalled();
    QLocale::setDefault(numbers);
    for (const QString &language : languages) {
        for (const QString &name : namesFor(language)) {
            if (isEnglish(name))
                return {};
            QTranslator *own = loaded(QStringLiteral("tessor_") + name, ownFolder);
            if (!own)
                continue;
            ownTranslator = own;
            QCoreApplication::installTranslator(own);
            // Qt's own texts in the same language, when Debian's translations are installed.
            for (const QString &qtName : namesFor(language)) {
                // Finding none is no failure: Tessor's own translation stays, and its language is
                // still returned.
                if (QTranslator *qt =
                        loaded(QStringLiteral("qtbase_") + qtName, qtTranslationsFolder())) {
                    qtTranslator = qt;
                    QCoreApplication::installTranslator(qt);
                    break;
                }
            }
            // The file's own language: "de" for a user's de_DE.
            return own->language();
        }
    }
    return {};
}

void installNone()
{
    removeInstalled();
    QLocale::setDefault(QLocale::c());
}

QString qtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

} // namespace Translations
