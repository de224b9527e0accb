#include "inputlimit.h"

#include "platform/editlimit.h"

#include <QLineEdit>
#include <QValidator>
#include <QVariant>

#include <algorithm>

namespace {

const char* const kMaxLength = "MaxLength";

// A validator sees every change of the text, the user's and the program's. setText clears the
// undo history and every user edit adds a step to it, so a change with no undo step behind it is
// the program's own and passes whole.
class GbkLengthValidator : public QValidator {
public:
    GbkLengthValidator(QLineEdit* edit, int maxBytes)
        : QValidator(edit), m_edit(edit), m_maxBytes(static_cast<std::size_t>(maxBytes)), m_before(edit->text())
    {
        connect(edit, &QLineEdit::textChanged, this, [this] { m_before = m_edit->text(); });
    }

    State validate(QString& input, int& pos) const override
    {
        if (!m_edit->isUndoAvailable())
            return Acceptable;
        const LimitedEdit limited = limitEdit(m_before.toStdU16String(), input.toStdU16String(),
                                              static_cast<std::size_t>(std::max(pos, 0)), m_maxBytes);
        const QString text = QString::fromStdU16String(limited.text);
        if (text == input)
            return Acceptable;
        // Nothing of the insertion fits: the edit is refused and undone, with no change signal.
        if (text == m_before)
            return Invalid;
        input = text;
        pos = static_cast<int>(limited.cursor);
        return Acceptable;
    }

private:
    QLineEdit* m_edit;
    std::size_t m_maxBytes;
    QString m_before; // the text before the change under validation
};

} // namespace

void applyMaxLengths(QWidget* root)
{
    const QList<QLineEdit*> edits = root->findChildren<QLineEdit*>();
    for (QLineEdit* edit : edits) {
        const QVariant maxLength = edit->property(kMaxLength);
        if (maxLength.isValid())
            edit->setValidator(new GbkLengthValidator(edit, maxLength.toInt()));
    }
}
