// Qt Test (QTEST_MAIN): the character code page of the real window, driven as a user does: its
// controls, the codes it shows at start-up and for the awkward inputs, and the byte limits of its
// input fields for typed, pasted and input-method text.

#include "platform/codepage936.h"
#include "uitest.h"
#include "unt_main.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

#include <string>

namespace {

// What a field shows for GBK bytes that the code page conversion makes something of.
QString fromGbk(const std::string& bytes)
{
    return QString::fromStdU16String(utf16FromGbk(bytes));
}

const QString kHan = QStringLiteral("汉");

} // namespace

class TestCharPage : public QObject, private PageUnderTest {
    Q_OBJECT

private:
    // Types each character as a key that produces it, as a keyboard layout or a compose key does.
    void type(QLineEdit* field, const QString& text)
    {
        for (const QChar ch : text) {
            QTest::sendKeyEvent(QTest::Press, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }

    // The field emptied as a user does it: everything selected, then Delete.
    void clear(QLineEdit* field)
    {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QCOMPARE(field->text(), QString());
    }

    void replaceText(QLineEdit* field, const QString& text)
    {
        clear(field);
        type(field, text);
        QCOMPARE(field->text(), text);
    }

    void paste(QLineEdit* field, const QString& clip)
    {
        QGuiApplication::clipboard()->setText(clip);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }

    void commit(QLineEdit* field, const QString& preedit, const QString& committed)
    {
        QInputMethodEvent event(preedit, {});
        event.setCommitString(committed);
        QCoreApplication::sendEvent(field, &event);
    }

    void press(const QString& button) { QTest::mouseClick(c<QPushButton>(qPrintable(button)), Qt::LeftButton); }

private slots:
    void init() { openPage("TabSheet6"); }

    void cleanup()
    {
        QVERIFY2(m_boxes->messages.isEmpty(), qPrintable(m_boxes->messages.join(QLatin1Char('|'))));
        closePage();
    }

    // The seventh page holds a page control with one visible tab that fills it.
    void pageControl()
    {
        auto* sheet = c<QWidget>("TabSheet6");
        auto* tabs = c<QTabWidget>("PageControl2");
        QCOMPARE(c<QStackedWidget>("PageControl1")->indexOf(sheet), 5);
        QCOMPARE(tabs->parentWidget(), sheet);
        QCOMPARE(tabs->geometry(), sheet->rect());
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(tabs->tabText(0), QStringLiteral("汉字内码查看器"));
        QCOMPARE(tabs->currentWidget(), c<QWidget>("TabSheet8"));
        QVERIFY(tabs->tabBar()->isVisible());
    }

    // Start-up ran "转换" on the stored "汉": the fields show its codes and the characters back.
    void layout_data()
    {
        addControlColumns();
        controlRow("Label87", "TabSheet8", {24, 31, 0, 0}, "汉字");
        controlRow("Edit27", "TabSheet8", {96, 27, 121, 22}, "汉");
        controlRow("Button7", "TabSheet8", {232, 25, 113, 25}, "转换");
        controlRow("Button1", "TabSheet8", {232, 57, 32, 25}, "GBC");
        controlRow("Button3", "TabSheet8", {263, 57, 50, 25}, "Unicode");
        controlRow("Button5", "TabSheet8", {312, 57, 32, 25}, "GBK");
        controlRow("Label94", "TabSheet8", {96, 104, 0, 0}, "十进制");
        controlRow("Label95", "TabSheet8", {160, 104, 0, 0}, "十六进制");
        controlRow("Label91", "TabSheet8", {24, 128, 0, 0}, "区位码(GBC)");
        controlRow("Edit28", "TabSheet8", {96, 123, 57, 22}, "2626");
        controlRow("Edit34", "TabSheet8", {160, 123, 57, 22}, "0A42");
        controlRow("Button2", "TabSheet8", {232, 121, 113, 25}, "转为 汉字");
        controlRow("Edit29", "TabSheet8", {96, 155, 121, 22}, "汉");
        controlRow("Bevel7", "TabSheet8", {24, 184, 321, 10}, "");
        controlRow("Label92", "TabSheet8", {24, 208, 0, 0}, "Unicode码");
        controlRow("Edit30", "TabSheet8", {96, 203, 57, 22}, "27721");
        controlRow("Edit35", "TabSheet8", {160, 203, 57, 22}, "6C49");
        controlRow("Button4", "TabSheet8", {232, 201, 113, 25}, "转为 汉字");
        controlRow("Edit31", "TabSheet8", {96, 235, 121, 22}, "汉");
        controlRow("Bevel8", "TabSheet8", {16, 264, 321, 10}, "");
        controlRow("Label93", "TabSheet8", {24, 288, 0, 0}, "GBK内码");
        controlRow("Edit32", "TabSheet8", {96, 283, 57, 22}, "47802");
        controlRow("Edit36", "TabSheet8", {160, 283, 57, 22}, "BABA");
        controlRow("Button6", "TabSheet8", {232, 281, 113, 25}, "转为 汉字");
        controlRow("Edit33", "TabSheet8", {96, 315, 121, 22}, "汉");
    }

    void layout() { checkControlRow(m_window.get()); }

    void fieldSettings()
    {
        for (const char* name : {"Edit34", "Edit35", "Edit36", "Edit29", "Edit31", "Edit33"}) {
            QVERIFY2(edit(name)->isReadOnly(), name);
            QCOMPARE(edit(name)->palette().color(QPalette::Base), QColor(0xEA, 0xEA, 0xEA));
        }
        for (const char* name : {"Edit27", "Edit28", "Edit30", "Edit32"}) {
            QVERIFY2(!edit(name)->isReadOnly(), name);
            QVERIFY2(edit(name)->palette().color(QPalette::Base) != QColor(0xEA, 0xEA, 0xEA), name);
            // The limit is the page's own: Qt's would also cut what the program writes.
            QCOMPARE(edit(name)->maxLength(), 32767);
        }
        // The bevels draw a line along their bottom edge.
        for (const char* name : {"Bevel7", "Bevel8"}) {
            const QImage image = c<QFrame>(name)->grab().toImage();
            const QColor background = image.pixelColor(image.width() / 2, 1);
            QVERIFY2(image.pixelColor(image.width() / 2, image.height() - 2) != background, name);
        }
    }

    void tabOrder()
    {
        showActive(m_window.get());
        const QStringList order = {"Edit27", "Button1", "Edit28", "Button2", "Edit29", "Button3",
                                   "Edit30", "Button4", "Edit31", "Button5", "Edit32", "Button6",
                                   "Edit33", "Button7", "Edit34", "Edit35",  "Edit36"};
        edit("Edit27")->setFocus();
        QCOMPARE(QApplication::focusWidget()->objectName(), order.first());
        for (qsizetype i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), order.at(i));
        }
    }

    // One row a case: what the user puts into which field, the button, then "field=text" for each
    // field the row checks.
    void conversions_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("shown");
        const QString a0a0 = QStringLiteral("Edit29=") + fromGbk("\xA0\xA0");
        const QString lead81 = QStringLiteral("Edit33=") + fromGbk("\x81\x3F");
        // clang-format off
        QTest::newRow("empty") << "Edit27" << "" << "Button7" << QStringList{
            "Edit28=", "Edit30=", "Edit32=", "Edit34=0000", "Edit35=0000", "Edit36=0000",
            "Edit29=", "Edit31=", "Edit33="};
        QTest::newRow("a") << "Edit27" << "a" << "Button7" << QStringList{
            "Edit28=", "Edit34=0000", "Edit29=", "Edit30=97", "Edit35=0061", "Edit31=a",
            "Edit32=24832", "Edit36=6100", "Edit33=a"};
        QTest::newRow("ab") << "Edit27" << "ab" << "Button7" << QStringList{
            "Edit28=-63-62", "Edit34=0000", a0a0, "Edit30=97", "Edit35=0061", "Edit31=a",
            "Edit32=24930", "Edit36=6162", "Edit33=ab"};
        QTest::newRow("1601") << "Edit28" << "1601" << "Button2" << QStringList{"Edit29=啊", "Edit34=0641"};
        QTest::newRow("99999") << "Edit30" << "99999" << "Button4" << QStringList{"Edit31=", "Edit35=1869F"};
        QTest::newRow("-1") << "Edit30" << "-1" << "Button4" << QStringList{"Edit31=?", "Edit35=FFFFFFFF"};
        QTest::newRow("$6C49") << "Edit30" << "$6C49" << "Button4" << QStringList{"Edit31=汉", "Edit35=6C49"};
        QTest::newRow("65") << "Edit32" << "65" << "Button6" << QStringList{"Edit33=", "Edit36=0041"};
        QTest::newRow("24832") << "Edit32" << "24832" << "Button6" << QStringList{"Edit33=a", "Edit36=6100"};
        // The codes of a character GBK cannot hold are those of the "?" it becomes.
        QTest::newRow("not in GBK") << "Edit27" << "\u0400" << "Button7" << QStringList{
            "Edit28=", "Edit30=63", "Edit35=003F", "Edit32=16128", "Edit36=3F00", "Edit31=?", "Edit33=?"};
        // A byte pair that is no GBK character shows as the conversion makes those two bytes.
        QTest::newRow("no GBK pair") << "Edit32" << "33087" << "Button6" << QStringList{lead81, "Edit36=813F"};
        QTest::newRow("control bytes") << "Edit28" << "9999" << "Button2" << QStringList{
            "Edit29=\x03\x03", "Edit34=270F"};
        QTest::newRow("not a number") << "Edit28" << "汉" << "Button2" << QStringList{a0a0, "Edit34=0000"};
        QTest::newRow("one button") << "Edit27" << "a" << "Button5" << QStringList{
            "Edit32=24832", "Edit36=6100", "Edit28=2626", "Edit30=27721", "Edit33=汉"};
        // clang-format on
    }

    void conversions()
    {
        QFETCH(QString, field);
        QFETCH(QString, input);
        QFETCH(QString, button);
        QFETCH(QStringList, shown);
        replaceText(edit(qPrintable(field)), input);
        press(button);
        for (const QString& expected : shown) {
            const qsizetype at = expected.indexOf(QLatin1Char('='));
            const QString name = expected.left(at);
            QCOMPARE(name + QLatin1Char('=') + text(qPrintable(name)), expected);
        }
    }

    // The decimal fields take codes of their own; a typed code counts only when a button is pressed.
    void typedCodeWaitsForItsButton()
    {
        replaceText(edit("Edit32"), QStringLiteral("65"));
        QCOMPARE(text("Edit36"), QStringLiteral("BABA"));
        QCOMPARE(text("Edit33"), kHan);
        press(QStringLiteral("Button6"));
        QCOMPARE(text("Edit36"), QStringLiteral("0041"));
    }

    // clang-format off
    void typed_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("two letters") << "Edit27" << "abc" << "ab";
        QTest::newRow("one Chinese") << "Edit27" << "汉字" << "汉";
        QTest::newRow("Chinese after a letter") << "Edit27" << "a汉" << "a";
        QTest::newRow("letter after Chinese") << "Edit27" << "汉a" << "汉";
        QTest::newRow("area code of four") << "Edit28" << "12345" << "1234";
        QTest::newRow("Chinese in the area code") << "Edit28" << "汉汉汉" << "汉汉";
        QTest::newRow("UTF-16 code of five") << "Edit30" << "123456" << "12345";
        QTest::newRow("GBK code of five") << "Edit32" << "654321" << "65432";
    }
    // clang-format on

    void typed()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QLineEdit* target = edit(qPrintable(field));
        clear(target);
        type(target, typed);
        QCOMPARE(target->text(), shown);
        QCOMPARE(target->cursorPosition(), shown.size());
    }

    // clang-format off
    void pasted_data()
    {
        QTest::addColumn<QString>("before");   // the field's text, all selected when "selected"
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("shown");
        QTest::newRow("two Chinese over the stored one") << "汉" << true << "汉字" << "汉";
        QTest::newRow("three letters") << "" << false << "abc" << "ab";
        QTest::newRow("never half a character") << "" << false << "a汉" << "a";
        QTest::newRow("after a letter") << "a" << false << "bc" << "ab";
        QTest::newRow("no room for Chinese") << "a" << false << "汉" << "a";
        QTest::newRow("nothing fits") << "汉" << false << "x" << "汉";
        QTest::newRow("line of text") << "" << false << "ab\r\ncd" << "ab";
    }
    // clang-format on

    void pasted()
    {
        QFETCH(QString, before);
        QFETCH(bool, selected);
        QFETCH(QString, clip);
        QFETCH(QString, shown);
        QLineEdit* field = edit("Edit27");
        replaceText(field, before);
        if (selected)
            field->selectAll();
        paste(field, clip);
        QCOMPARE(field->text(), shown);
        // The edit menu's "Paste" goes the same way.
        replaceText(field, before);
        if (selected)
            field->selectAll();
        QGuiApplication::clipboard()->setText(clip);
        field->paste();
        QCOMPARE(field->text(), shown);
    }

    // clang-format off
    void inputMethod_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("preedit");    // composing first, when not empty
        QTest::addColumn<QString>("committed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one character") << "" << "han" << "汉" << "汉";
        QTest::newRow("two characters") << "" << "hanzi" << "汉字" << "汉";
        QTest::newRow("no room after a letter") << "a" << "zi" << "字" << "a";
        QTest::newRow("letters from the method") << "" << "" << "abc" << "ab";
        QTest::newRow("full field") << "ab" << "" << "汉" << "ab";
    }
    // clang-format on

    void inputMethod()
    {
        QFETCH(QString, before);
        QFETCH(QString, preedit);
        QFETCH(QString, committed);
        QFETCH(QString, shown);
        QLineEdit* field = edit("Edit27");
        replaceText(field, before);
        if (!preedit.isEmpty()) {
            commit(field, preedit, QString());
            QCOMPARE(field->text(), before); // composing text is not the field's yet
        }
        commit(field, QString(), committed);
        QCOMPARE(field->text(), shown);
        // The field goes on working after a cut commit.
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(field->text(), shown.left(shown.size() - 1));
    }

    // "ab" gives the area code "-63-62", six bytes in a field that takes four from the user.
    void programWritesAreNotCut()
    {
        QLineEdit* code = edit("Edit28");
        replaceText(edit("Edit27"), QStringLiteral("ab"));
        press(QStringLiteral("Button7"));
        QCOMPARE(code->text(), QStringLiteral("-63-62"));

        code->end(false);
        type(code, QStringLiteral("7"));
        QCOMPARE(code->text(), QStringLiteral("-63-62"));
        QTest::keyClick(code, Qt::Key_Backspace);
        QCOMPARE(code->text(), QStringLiteral("-63-6"));
        type(code, QStringLiteral("7"));
        QCOMPARE(code->text(), QStringLiteral("-63-6"));
        code->selectAll();
        type(code, QStringLiteral("16012"));
        QCOMPARE(code->text(), QStringLiteral("1601"));
        press(QStringLiteral("Button2"));
        QCOMPARE(text("Edit29"), QStringLiteral("啊"));
    }
};

QTEST_MAIN(TestCharPage)
#include "test_charpage.moc"
