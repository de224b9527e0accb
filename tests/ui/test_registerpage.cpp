// The control-register page: its layout, and each row's boxes, decimal field and hex field kept in
// step as the user clicks, types, pastes, deletes and undoes.

#include "uitest.h"
#include "unt_main.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

// Tests the control-register page: six rows, one per register, each with eight check boxes for
// bits 7 down to 0, a decimal field and a hex field. kRows maps each register to the number of its
// first box and the object names of its two fields. rowState reads a row back as a bit string plus
// both field texts. Each test drives one control by clicking, typing, pasting, deleting or
// undoing, then compares whole rows. init opens TabSheet4 before each test and cleanup closes it;
// fieldsHeadersAndLegend and bitsAndBoxes show every row starts at zero.
struct Row {
    const char* reg;
    // Number of the box for bit 7; the row's other boxes follow in order down to bit 0 at firstBox
    // + 7.
    int firstBox;
    // Object names of the row's decimal and hex fields.
    const char* dec;
    const char* hex;
};

// Rows in page order, so kRows[row] matches the row index used for positions; first box numbers
// run 10, 18, 26 and on, in steps of 8.
const Row kRows[] = {{"IE", 10, "Edit16", "Edit17"},   {"IP", 18, "Edit19", "Edit20"},
                     {"TMOD", 26, "Edit22", "Edit23"}, {"TCON", 34, "Edit15", "Edit18"},
                     {"SCON", 42, "Edit21", "Edit24"}, {"PCON", 50, "Edit25", "Edit26"}};

// x of each bit column, bit 7 first; a row's bit labels and its boxes share these columns.
const int kColumns[] = {141, 177, 214, 250, 287, 323, 360, 397};

QString boxName(int n)
{
    return QStringLiteral("CheckBox%1").arg(n);
}

} // namespace

class TestRegisterPage : public QObject, private PageUnderTest {
    Q_OBJECT

private slots:
    void init() { openPage("TabSheet4", Display::Active); }
    void cleanup() { closePage(); }

    void rowLabels_data();
    void rowLabels();
    void bitsAndBoxes_data();
    void bitsAndBoxes();
    void fieldsHeadersAndLegend();
    void tabOrderRunsRowByRow();

    void boxesSetTheRow();
    void onlyTheLowestBox();
    void typingIntoTheSelectedDecimalField();
    void pastingReplacesTheDecimalText_data();
    void pastingReplacesTheDecimalText();
    void typingIntoTheHexField();
    void deletingAFieldsTextClearsTheRow_data();
    void deletingAFieldsTextClearsTheRow();
    void undoIsAChangeToo();
    void equalTextIsNotRewritten();
    void senderTextIsRewritten();
    void disabledBoxesFollowTheFields();
    void clickOnADisabledBoxDoesNothing();
    void everyRowKeepsItsOwnValue();

private:
    // Looks a box up by its number; the result is null if no such box exists, which bitsAndBoxes
    // checks.
    QCheckBox* box(int n) const { return m_window->findChild<QCheckBox*>(boxName(n)); }

    // The row's boxes from bit 7 to bit 0 as a bit string, then its two fields.
    QString rowState(const Row& row) const
    {
        QString bits;
        // For example, IE with only EA checked reads "10000000 128 80".
        for (int n = row.firstBox; n < row.firstBox + 8; ++n)
            bits += box(n)->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        return bits + QLatin1Char(' ') + text(row.dec) + QLatin1Char(' ') + text(row.hex);
    }

    // Selects the whole text of the field and types over it, one key at a time.
    void typeOver(const char* field, const QString& keys)
    {
        QLineEdit* e = edit(field);
        e->setFocus();
        // Selecting first makes the first key replace the whole text, so typing "3" leaves "3"
        // whatever the field held.
        e->selectAll();
        QTest::keyClicks(e, keys);
    }

    // Like typeOver, but the replacement arrives as one paste from the clipboard, so the field
    // sees the whole text at once.
    void pasteOver(const char* field, const QString& pasted)
    {
        QLineEdit* e = edit(field);
        e->setFocus();
        e->selectAll();
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keySequence(e, QKeySequence::Paste);
    }
};

// row is the row's index on the page; bitAddressable picks the expected tooltip and background
// colour.
void TestRegisterPage::rowLabels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bitAddressable");
    // clang-format off
    QTest::newRow("IE") << "Label30" << 0 << "中断允许(IE)" << true;
    QTest::newRow("IP") << "Label42" << 1 << "中断优先级(IP)" << true;
    QTest::newRow("TMOD") << "Label51" << 2 << "定时/计数器(TMOD)" << false;
    QTest::newRow("TCON") << "Label31" << 3 << "定时/计数器(TCON)" << true;
    QTest::newRow("SCON") << "Label68" << 4 << "串行通讯控制(SCON)" << true;
    QTest::newRow("PCON") << "Label77" << 5 << "电源控制(PCON)" << false;
    // clang-format on
}

void TestRegisterPage::rowLabels()
{
    QFETCH(QString, name);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(bool, bitAddressable);
    auto* label = m_window->findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->parentWidget()->objectName(), QStringLiteral("TabSheet4"));
    QCOMPARE(label->text(), text);
    // Rows are 48 pixels apart, so row 2's label is at y 27 + 96 = 123.
    QCOMPARE(label->pos(), QPoint(16, 27 + 48 * row));
    QCOMPARE(label->width(), 113);
    QVERIFY(label->alignment() & Qt::AlignRight);
    QCOMPARE(label->toolTip(), bitAddressable ? QStringLiteral("可位寻址") : QStringLiteral("不可位寻址"));
    // The background is filled: the label's middle, left of its text, shows the row colour.
    QImage image(label->size(), QImage::Format_RGB32);
    label->render(&image);
    QCOMPARE(image.pixelColor(2, label->height() / 2),
             bitAddressable ? QColor(0xA6, 0xCA, 0xF0) : QColor(0xC0, 0xDC, 0xC0));
    QVERIFY(label->sizeHint().width() <= label->width());

    // Bevels are numbered from 1, so row 0 uses Bevel1; each lies 13 pixels below its label's top.
    auto* bevel = m_window->findChild<QFrame*>(QStringLiteral("Bevel%1").arg(row + 1));
    QVERIFY(bevel);
    QCOMPARE(bevel->geometry(), QRect(16, 40 + 48 * row, 505, 10));
}

// Per row: the number of its first bit label, then the eight bit names and tooltips, bit 7 first;
// the labels are numbered consecutively from firstLabel.
void TestRegisterPage::bitsAndBoxes_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("firstLabel");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("hints");
    // clang-format off
    QTest::newRow("IE") << 0 << 34
        << QStringList{"EA", "-", "ET2", "ES", "ET1", "EX1", "ET0", "EX0"}
        << QStringList{"EA (地址AFH)", "- (未定义)", "ET2 (地址ADH)", "ES (地址ACH)", "ET1 (地址ABH)", "EX1 (地址AAH)", "ET0 (地址A9H)", "EX0 (地址A8H)"};
    QTest::newRow("IP") << 1 << 43
        << QStringList{"-", "-", "PT2", "PS", "PT1", "PX1", "PT0", "PX0"}
        << QStringList{"- (未定义)", "- (未定义)", "PT2 (地址BDH)", "PS (地址BCH)", "PT1 (地址BBH)", "PX1 (地址BAH)", "PT0 (地址B9H)", "PX0 (地址B8H)"};
    QTest::newRow("TMOD") << 2 << 52
        << QStringList{"GATE", "C/T", "M1", "M0", "GATE", "C/T", "M1", "M0"}
        << QStringList{"GATE (定时/计数器1)", "1计数器 0定时器 (定时/计数器1)", "方式选择位1 (定时/计数器1)", "方式选择位0 (定时/计数器1)",
                       "GATE (定时/计数器0)", "1计数器 0定时器 (定时/计数器0)", "方式选择位1 (定时/计数器0)", "方式选择位0 (定时/计数器0)"};
    QTest::newRow("TCON") << 3 << 60
        << QStringList{"TF1", "TR1", "TF0", "TR0", "IE1", "IT1", "IE0", "IT0"}
        << QStringList{"TF1 (地址8FH)", "TR1 (地址8EH)", "TF0 (地址8DH)", "TR0 (地址8CH)", "IE1 (地址8BH)", "IT1 (地址8AH)", "IE0 (地址89H)", "IT0 (地址88H)"};
    QTest::newRow("SCON") << 4 << 69
        << QStringList{"SM0", "SM1", "SM2", "REN", "TB8", "RB8", "TI", "RI"}
        << QStringList{"SM0 (地址9FH)", "SM1 (地址9EH)", "SM2 (地址9DH)", "REN (地址9CH)", "TB8 (地址9BH)", "RB8 (地址9AH)", "TI (地址99H)", "RI (地址98H)"};
    QTest::newRow("PCON") << 5 << 78
        << QStringList{"SMOD", "-", "-", "-", "GF1", "GF0", "PD", "IDL"}
        << QStringList{"SMOD 双倍波特率控制位", "- (未定义)", "- (未定义)", "- (未定义)", "GF1 通用标志", "GF0 通用标志", "PD=1时进入掉电方式", "IDL=1时进入待机方式"};
    // clang-format on
}

void TestRegisterPage::bitsAndBoxes()
{
    QFETCH(int, row);
    QFETCH(int, firstLabel);
    QFETCH(QStringList, names);
    QFETCH(QStringList, hints);
    const Row& r = kRows[row];
    // i runs from bit 7 at 0 to bit 0 at 7; label i and box firstBox + i share the column
    // kColumns[i].
    for (int i = 0; i < 8; ++i) {
        auto* label = m_window->findChild<QLabel*>(QStringLiteral("Label%1").arg(firstLabel + i));
        QVERIFY(label);
        QCOMPARE(label->text(), names[i]);
        QCOMPARE(label->pos(), QPoint(kColumns[i], 13 + 48 * row));
        QVERIFY(label->width() >= label->sizeHint().width());
        // Each name ends before the next column starts.
        if (i < 7)
            QVERIFY2(label->x() + label->sizeHint().width() < kColumns[i + 1], qPrintable(names[i]));

        QCheckBox* b = box(r.firstBox + i);
        QVERIFY(b);
        // Each box sits 14 pixels below its label, at the same x, is 17 pixels square and has no
        // text of its own.
        QCOMPARE(b->geometry(), QRect(kColumns[i], 27 + 48 * row, 17, 17));
        QCOMPARE(b->text(), QString());
        QCOMPARE(b->toolTip(), hints[i]);
        QCOMPARE(b->property("Tag").toInt(), r.firstBox + i);
        QVERIFY(!b->isChecked());
        // SCON's boxes start at 42, so 48 and 49 are its bits 1 and 0.
        const bool disabled = r.firstBox + i == 48 || r.firstBox + i == 49; // TI and RI
        QCOMPARE(b->isEnabled(), !disabled);
    }
}

void TestRegisterPage::fieldsHeadersAndLegend()
{
    for (int row = 0; row < 6; ++row) {
        QLineEdit* dec = edit(kRows[row].dec);
        QLineEdit* hex = edit(kRows[row].hex);
        // For row 1 the fields are at y 24 + 48 = 72, to the right of all eight bit columns.
        QCOMPARE(dec->geometry(), QRect(432, 24 + 48 * row, 41, 22));
        QCOMPARE(hex->geometry(), QRect(480, 24 + 48 * row, 41, 22));
        QCOMPARE(dec->text(), QStringLiteral("0"));
        QCOMPARE(hex->text(), QStringLiteral("0"));
        // Three decimal digits and two hex digits are enough for 0 to 255, "255" and "FF".
        QCOMPARE(dec->maxLength(), 3);
        QCOMPARE(hex->maxLength(), 2);
        QVERIFY(dec->isEnabled() && !dec->isReadOnly() && hex->isEnabled() && !hex->isReadOnly());
    }
    QCOMPARE(c<QLabel>("Label32")->text(), QStringLiteral("十进制"));
    QCOMPARE(c<QLabel>("Label32")->pos(), QPoint(432, 8));
    QCOMPARE(c<QLabel>("Label33")->text(), QStringLiteral("十六进制"));
    QCOMPARE(c<QLabel>("Label33")->pos(), QPoint(480, 8));
    QCOMPARE(c<QLabel>("Label86")->text(), QStringLiteral("提示：鼠标移至复选框时有提示信息！"));
    QCOMPARE(c<QLabel>("Label86")->pos(), QPoint(40, 328));
    QCOMPARE(c<QLabel>("Label88")->text(), QStringLiteral("可位寻址"));
    QCOMPARE(c<QLabel>("Label88")->geometry().topLeft(), QPoint(304, 320));
    QCOMPARE(c<QLabel>("Label88")->width(), 60);
    QCOMPARE(c<QLabel>("Label89")->text(), QStringLiteral("不可位寻址"));
    QCOMPARE(c<QLabel>("Label89")->geometry().topLeft(), QPoint(304, 336));
    QCOMPARE(c<QLabel>("Label89")->width(), 60);
    // Nothing cut off on the page.
    for (const char* name : {"Label32", "Label33", "Label86", "Label88", "Label89"})
        QVERIFY2(c<QLabel>(name)->sizeHint().width() <= c<QLabel>(name)->width(), name);
}

// expected lists each row's enabled boxes, bit 7 first, then its decimal and hex fields, for all
// six rows in page order. Tab is pressed once per expected name, starting on box 10, IE's bit 7.
void TestRegisterPage::tabOrderRunsRowByRow()
{
    QStringList expected;
    for (const Row& row : kRows) {
        for (int n = row.firstBox; n < row.firstBox + 8; ++n)
            if (n != 48 && n != 49) // the disabled TI and RI take no focus
                expected << boxName(n);
        expected << QLatin1String(row.dec) << QLatin1String(row.hex);
    }
    box(10)->setFocus();
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        // The name is taken before each Tab, so the first entry is box 10 itself.
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, expected);
}

// Box 10 is IE's bit 7 and box 17 is its bit 0: 128 is 80 in hex, and 128 + 1 = 129 is 81.
void TestRegisterPage::boxesSetTheRow()
{
    const Row& ie = kRows[0];
    click(box(10)); // EA
    QCOMPARE(rowState(ie), QStringLiteral("10000000 128 80"));
    click(box(17)); // EX0
    QCOMPARE(rowState(ie), QStringLiteral("10000001 129 81"));
    // Clearing bit 7 again leaves 1, which the hex field shows here as "01", while
    // onlyTheLowestBox reaches 1 from 0 and expects "1"; back at 0, both fields read "0".
    click(box(10));
    QCOMPARE(rowState(ie), QStringLiteral("00000001 1 01"));
    click(box(17));
    QCOMPARE(rowState(ie), QStringLiteral("00000000 0 0"));
}

void TestRegisterPage::onlyTheLowestBox()
{
    // From the opening zero, bit 0 alone gives 1 in both fields.
    click(box(17));
    QCOMPARE(rowState(kRows[0]), QStringLiteral("00000001 1 1"));
}

void TestRegisterPage::typingIntoTheSelectedDecimalField()
{
    const Row& ie = kRows[0];
    // The row follows every key: "3" is 00000011, and the next "0" makes 30, which is 1E.
    typeOver(ie.dec, QStringLiteral("3"));
    QCOMPARE(rowState(ie), QStringLiteral("00000011 3 3"));
    QTest::keyClicks(edit(ie.dec), QStringLiteral("0"));
    QCOMPARE(rowState(ie), QStringLiteral("00011110 30 1E"));
    // 300 - 256 = 44, and the field's text becomes "44".
    QTest::keyClicks(edit(ie.dec), QStringLiteral("0"));
    // 300 in 8 bits: ET2, ET1 and EX1.
    QCOMPARE(rowState(ie), QStringLiteral("00101100 44 2C"));
}

// Both texts are expected to give 255: "$FF" read as a hex number, and -1 as all eight bits set.
void TestRegisterPage::pastingReplacesTheDecimalText_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::newRow("$FF") << QStringLiteral("$FF");
    QTest::newRow("-1") << QStringLiteral("-1");
}

void TestRegisterPage::pastingReplacesTheDecimalText()
{
    QFETCH(QString, pasted);
    pasteOver(kRows[0].dec, pasted);
    QCOMPARE(rowState(kRows[0]), QStringLiteral("11111111 255 FF"));
}

void TestRegisterPage::typingIntoTheHexField()
{
    const Row& ie = kRows[0];
    // Hex digits are accepted in either case and shown in capitals: "f" is 15, 00001111.
    typeOver(ie.hex, QStringLiteral("f"));
    QCOMPARE(rowState(ie), QStringLiteral("00001111 15 F"));
    QCOMPARE(edit(ie.hex)->cursorPosition(), 1);

    // Two digits: the field keeps them and the caret stays after them.
    QTest::keyClicks(edit(ie.hex), QStringLiteral("1"));
    // F1 is 15 * 16 + 1 = 241.
    QCOMPARE(rowState(ie), QStringLiteral("11110001 241 F1"));
    QCOMPARE(edit(ie.hex)->cursorPosition(), 2);

    // A character that is not a hex digit reads as 0, the field shows "0", and the caret stays
    // after it.
    typeOver(ie.hex, QStringLiteral("G"));
    QCOMPARE(rowState(ie), QStringLiteral("00000000 0 0"));
    QCOMPARE(edit(ie.hex)->cursorPosition(), 1);

    // A lower-case pair from the middle of the text.
    typeOver(ie.hex, QStringLiteral("a"));
    // Home puts the caret before "a", so typing "c" makes "ca", 12 * 16 + 10 = 202; the caret ends
    // after both digits, not after the typed "c".
    QTest::keyClick(edit(ie.hex), Qt::Key_Home);
    QTest::keyClicks(edit(ie.hex), QStringLiteral("c"));
    QCOMPARE(rowState(ie), QStringLiteral("11001010 202 CA"));
    QCOMPARE(edit(ie.hex)->cursorPosition(), 2);
}

void TestRegisterPage::deletingAFieldsTextClearsTheRow_data()
{
    QTest::addColumn<bool>("hexField");
    QTest::newRow("decimal") << false;
    QTest::newRow("hex") << true;
}

void TestRegisterPage::deletingAFieldsTextClearsTheRow()
{
    QFETCH(bool, hexField);
    const Row& tmod = kRows[2];
    // 21 is 16 + 4 + 1, bits 4, 2 and 0, which is 15 in hex.
    typeOver(tmod.dec, QStringLiteral("21"));
    QCOMPARE(rowState(tmod), QStringLiteral("00010101 21 15"));
    const char* field = hexField ? tmod.hex : tmod.dec;
    edit(field)->setFocus();
    edit(field)->selectAll();
    // Deleting the selected text leaves the field empty, and empty counts as 0 for the boxes and
    // both fields.
    QTest::keyClick(edit(field), Qt::Key_Delete);
    QCOMPARE(rowState(tmod), QStringLiteral("00000000 0 0"));
}

void TestRegisterPage::undoIsAChangeToo()
{
    const Row& tcon = kRows[3];
    typeOver(tcon.dec, QStringLiteral("16"));
    QCOMPARE(rowState(tcon), QStringLiteral("00010000 16 10"));
    // A caret move ends the typing that one undo takes back.
    QTest::keyClick(edit(tcon.dec), Qt::Key_Left);
    QTest::keyClick(edit(tcon.dec), Qt::Key_End);
    // After End the caret follows "16", so the "0" makes 160, A0 in hex, bits 7 and 5.
    QTest::keyClicks(edit(tcon.dec), QStringLiteral("0"));
    QCOMPARE(rowState(tcon), QStringLiteral("10100000 160 A0"));
    // Undo takes back only the "0", and the restored "16" sets the row just as typing did.
    edit(tcon.dec)->undo();
    QCOMPARE(rowState(tcon), QStringLiteral("00010000 16 10"));
}

void TestRegisterPage::equalTextIsNotRewritten()
{
    const Row& ip = kRows[1];
    typeOver(ip.dec, QStringLiteral("12"));
    // The caret in the middle stays where typing leaves it: the text is the value's own.
    edit(ip.dec)->setCursorPosition(1);
    // Inserting "5" at position 1 makes 152 = 128 + 16 + 8, 98 in hex.
    QTest::keyClicks(edit(ip.dec), QStringLiteral("5"));
    QCOMPARE(rowState(ip), QStringLiteral("10011000 152 98"));
    QCOMPARE(edit(ip.dec)->cursorPosition(), 2);
}

void TestRegisterPage::senderTextIsRewritten()
{
    const Row& ip = kRows[1];
    // "007" reads as 7, but the field's text is replaced by "7"; in the same way "x" reads as 0
    // and becomes "0".
    typeOver(ip.dec, QStringLiteral("007"));
    QCOMPARE(rowState(ip), QStringLiteral("00000111 7 7"));
    typeOver(ip.dec, QStringLiteral("x"));
    QCOMPARE(rowState(ip), QStringLiteral("00000000 0 0"));
}

void TestRegisterPage::disabledBoxesFollowTheFields()
{
    // 3 sets SCON's bits 1 and 0, boxes 48 and 49, which change even though they are disabled.
    typeOver(kRows[4].dec, QStringLiteral("3"));
    QCOMPARE(rowState(kRows[4]), QStringLiteral("00000011 3 3"));
    QVERIFY(box(48)->isChecked() && box(49)->isChecked());
    QVERIFY(!box(48)->isEnabled() && !box(49)->isEnabled());
    // Hex "50" is 80, bits 6 and 4, and clears both disabled boxes again.
    typeOver(kRows[4].hex, QStringLiteral("50"));
    QCOMPARE(rowState(kRows[4]), QStringLiteral("01010000 80 50"));
}

void TestRegisterPage::clickOnADisabledBoxDoesNothing()
{
    // Clicks on the disabled boxes leave the row at 0; after REN, bit 4 = 16, another click on 48
    // still changes nothing.
    click(box(48));
    click(box(49));
    QCOMPARE(rowState(kRows[4]), QStringLiteral("00000000 0 0"));
    click(box(45)); // REN
    click(box(48));
    QCOMPARE(rowState(kRows[4]), QStringLiteral("00010000 16 10"));
}

void TestRegisterPage::everyRowKeepsItsOwnValue()
{
    const QStringList values = {"1", "2", "4", "8", "16", "32"};
    // Each row gets a different power of two, and then one box in TMOD is clicked.
    for (int row = 0; row < 6; ++row)
        typeOver(kRows[row].dec, values[row]);
    click(box(26)); // TMOD's GATE of timer 1
    QCOMPARE(rowState(kRows[0]), QStringLiteral("00000001 1 1"));
    QCOMPARE(rowState(kRows[1]), QStringLiteral("00000010 2 2"));
    // Only TMOD changes, to 4 + 128 = 132, 84 in hex.
    QCOMPARE(rowState(kRows[2]), QStringLiteral("10000100 132 84"));
    QCOMPARE(rowState(kRows[3]), QStringLiteral("00001000 8 8"));
    QCOMPARE(rowState(kRows[4]), QStringLiteral("00010000 16 10"));
    QCOMPARE(rowState(kRows[5]), QStringLiteral("00100000 32 20"));
}

QTEST_MAIN(TestRegisterPage)
#include "test_registerpage.moc"
