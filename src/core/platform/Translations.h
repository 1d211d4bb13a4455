#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// Tessor in the user's language. The English texts in the sources are the texts shown when no
// translation is chosen; a translation (translations/tessor_LANG.ts, built into the program
// as :/i18n/tessor_LANG.qm) is taken for the first of the user's languages that has one, and
// Qt's own (qtbase_LANG.qm, for the buttons and texts of its dialogs) for the same language.
// English anywhere before it in the list wins: the sources are English.
namespace Translations
{

// The user's languages as Qt reads them (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), best first.
QStringList userLanguages();

// Installs the translations for the first of `languages` that Tessor has, and makes
// `numbers` the locale numbers are shown in (the system's: LC_ALL, LC_NUMERIC, LANG).
// Returns the language taken ("de"), or an empty string for English. Needs a
// QCoreApplication; called again, it replaces what an earlier call installed.
QString install(const QStringList &languages = userLanguages(),
                const QLocale &numbers = QLocale::system());

// No translation, and numbers in the C locale: for output that programs read (--json),
// which must be the same in every locale.
void installNone();

// The folder of Qt's own translations.
QString qtTranslationsFolder();

} // namespace Translations
