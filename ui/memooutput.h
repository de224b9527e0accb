#pragma once
// The read-only memos that show generated program text. A memo keeps the text exactly as the
// generator wrote it (CR LF line ends), shows a busy text at once before a slow step, and a copy
// puts the whole kept text on the clipboard.

#include <QString>

class QPlainTextEdit;

void setProgramText(QPlainTextEdit* memo, const QString& text);
// The text and a repaint now, then pending events run (handlers may run inside).
void showBusyText(QPlainTextEdit* memo, const QString& text);
// The text as it was put in; text that came in another way gets CR LF line ends.
QString programText(const QPlainTextEdit* memo);
// Selects all of the memo's text and puts the program text on the clipboard.
void copyProgramText(QPlainTextEdit* memo);
