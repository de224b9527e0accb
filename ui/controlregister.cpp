/*
 * Reads one byte from whichever of the row's views changed, using the rules in calc, then writes
 * it into the boxes and both fields. Field texts are converted to GBK before the rules read them.
 * The boxes are looked up by object name on every call.
 */
#include "controlregister.h"

#include "controlprops.h"

#include "calc/controlregister.h"
#include "platform/codepage936.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QWidget>

#include <optional>
#include <vector>

namespace {

// The field texts as the rules read them: GBK bytes, as every text of the program is.
std::string bytesOf(const QLineEdit* edit)
{
    const QString text = edit->text();
    // The QString's UTF-16 units are viewed in place and converted, with no intermediate copy.
    return gbkFromUtf16(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
}

void writeText(QLineEdit* edit, const std::string& text)
{
    const QString value = QString::fromStdString(text);
    // Skipping an unchanged text keeps the field's caret and selection where they are.
    if (edit->text() != value)
        edit->setText(value);
}

} // namespace

void SyncRegisterBits(QObject* Sender, QWidget* Form, QLineEdit* DecEdit, QLineEdit* HexEdit, int32_t FirstBox,
                      int32_t LastBox)
{
    // Nothing happens for a null argument or an empty box range.
    if (!Sender || !Form || !DecEdit || !HexEdit || FirstBox > LastBox)
        return;
    std::vector<QCheckBox*> boxes; // FirstBox to LastBox
    for (int32_t n = FirstBox; n <= LastBox; ++n)
        boxes.push_back(Form->findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(n)));

    std::optional<uint8_t> value;
    // A box sender must carry a Tag in the row's range. Unchecked and missing boxes count as clear
    // bits.
    if (qobject_cast<QCheckBox*>(Sender)) {
        const int tag = tagOf(Sender);
        if (tag < FirstBox || tag > LastBox)
            return;
        std::vector<bool> checked;
        for (const QCheckBox* box : boxes)
            checked.push_back(box && box->isChecked());
        value = RegisterValueFromBoxes(checked);
    } else if (Sender->objectName() == DecEdit->objectName()) {
        value = RegisterValueFromDecimal(bytesOf(DecEdit));
    } else if (Sender->objectName() == HexEdit->objectName()) {
        value = HexStrToByte(bytesOf(HexEdit));
    }
    // When the rules give no byte, every view is left unchanged.
    if (!value)
        return;

    // Released in reverse order at the end of the scope: the row's handlers are back then.
    std::vector<QSignalBlocker> detached;
    detached.reserve(boxes.size() + 2);
    for (QCheckBox* box : boxes)
        if (box)
            detached.emplace_back(box);
    detached.emplace_back(DecEdit);
    detached.emplace_back(HexEdit);

    // LastBox holds bit 0. With boxes 1 to 8 and the value 5, boxes 8 and 6 are checked. Boxes
    // past the eighth bit are cleared.
    for (int32_t n = LastBox; n >= FirstBox; --n) {
        const int bit = LastBox - n;
        if (QCheckBox* box = boxes[static_cast<std::size_t>(n - FirstBox)])
            box->setChecked(bit < 8 && ((*value >> bit) & 1) != 0);
    }
    writeText(DecEdit, RegisterDecimalText(*value));
    // The hex text depends on the field's current text as well as the byte. The caret is computed
    // from the text just written.
    writeText(HexEdit, RegisterHexText(*value, bytesOf(HexEdit)));
    if (HexEdit->hasFocus())
        HexEdit->setCursorPosition(RegisterHexCaret(bytesOf(HexEdit)));
}
