/*
 * Keeps the generator's exact text in a "ProgramText" property beside what the memo shows, because
 * the memo itself turns every line end into a paragraph break. Reading or copying gives back the
 * kept text while the shown text still matches it; once the shown text differs, the shown text is
 * returned with CR LF line ends.
 */
#include "memooutput.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QVariant>

namespace {

const char* const kProgramText = "ProgramText";

// The text as the memo holds it: QPlainTextEdit keeps paragraphs, not line-end characters.
QString displayedForm(QString text)
{
    // CR LF must go first: replacing lone CRs first would turn "a\r\nb" into "a\n\nb", an extra
    // empty line.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

void setProgramText(QPlainTextEdit* memo, const QString& text)
{
    memo->setProperty(kProgramText, text);
    memo->setPlainText(displayedForm(text));
}

void showBusyText(QPlainTextEdit* memo, const QString& text)
{
    setProgramText(memo, text);
    memo->repaint();
    QCoreApplication::processEvents();
}

QString programText(const QPlainTextEdit* memo)
{
    const QString shown = memo->toPlainText();
    const QVariant kept = memo->property(kProgramText);
    // Example: kept "a\r\nb" shown as "a\nb" matches and is returned as kept; if the shown text
    // became "a\nbc", it is returned as "a\r\nbc".
    if (kept.isValid() && displayedForm(kept.toString()) == shown)
        return kept.toString();
    QString text = shown;
    return text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

void copyProgramText(QPlainTextEdit* memo)
{
    // The selection only shows what was copied; the clipboard gets the kept text, not the selected
    // one.
    memo->selectAll();
    QGuiApplication::clipboard()->setText(programText(memo));
}
