#pragma once
// Qt's own texts in the user's language: the standard buttons of the message boxes and the Yes/No
// question, and the edit fields' context menus, as the desktop's other programs show them. The
// program's own texts are not translated.

class QLocale;

// Puts in Qt's translations for `locale` from the system's Qt translation folder (Debian package
// qt6-translations-l10n), in place of those put in by an earlier call. False when there are none
// for that language: Qt's texts then stay English.
bool installQtTranslations(const QLocale& locale);
