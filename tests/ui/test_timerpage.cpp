// Qt Test (QTEST_MAIN): the timer page of the real window, driven as a user does.

#include "calc/timer.h"
#include "uitest.h"
#include "unt_main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

// Each test slot gets a fresh window opened on the page TabSheet2 by init() and closed by
// cleanup(), so no test sees settings another test left behind; the helpers reach controls by
// object name through PageUnderTest.
class TestTimerPage : public QObject, private PageUnderTest {
    Q_OBJECT

private:
    // The page keeps the chosen mode in the Tag property of RadioButton8, whichever radio button
    // is checked, so this reads the mode number 0 to 3 from there.
    int mode() const { return c<QRadioButton>("RadioButton8")->property("Tag").toInt(); }
    // The stored initial value as four hex digits, kept in Edit6's HelpKeyword property; it stays
    // put when a time cannot be reached, while Edit7 and Edit8 are emptied, so the tests check
    // both.
    QString initialValue() const { return edit("Edit6")->property("HelpKeyword").toString(); }

    // As a paste does: one change, so no shorter time on the way stores its value.
    void pasteTime(const QString& time)
    {
        QLineEdit* field = edit("Edit6");
        field->selectAll();
        field->insert(time);
        // Confirms the field took the text unchanged, so a test never goes on with a time the
        // field rejected or altered.
        QCOMPARE(field->text(), time);
    }

    void typeCrystal(const QString& mhz)
    {
        QComboBox* box = c<QComboBox>("cbox_osc_select");
        // Typing into the combo box's own line edit follows the path a user takes to enter a
        // crystal frequency; the old text is selected first so the keys replace it.
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), mhz);
        QCOMPARE(box->currentText(), mhz);
    }

    void chooseTimer(int index)
    {
        QComboBox* box = c<QComboBox>("ComboBox2");
        // Moves one entry per key press, as from the keyboard, so the box emits its user signals;
        // the index must be one the box holds, since at either end a key press leaves currentIndex
        // where it is.
        while (box->currentIndex() < index)
            QTest::keyClick(box, Qt::Key_Down);
        while (box->currentIndex() > index)
            QTest::keyClick(box, Qt::Key_Up);
    }

private slots:
    void init() { openPage("TabSheet2"); }

    void cleanup()
    {
        // Any message box the page raised during the test fails it, with the texts joined by '|'
        // in the failure message; this has to run before closePage() releases the recorder.
        QVERIFY2(m_boxes->messages.isEmpty(), qPrintable(m_boxes->messages.join(QLatin1Char('|'))));
        closePage();
    }

    void layout_data()
    {
        addControlColumns();
        // Each row gives object name, parent name, geometry (width 0 means placed at its top left
        // and sized to its text), caption and tooltip; the values 100, FF, 9C, 0 and 1 below are
        // the start-up results for T0 in mode 1.
        controlRow("GroupBox3", "TabSheet2", {16, 4, 505, 61}, "定时方式");
        controlRow("Label21", "GroupBox3", {16, 30, 0, 0}, "定时器");
        controlRow("ComboBox2", "GroupBox3", {56, 26, 97, 22}, "T0");
        controlRow("CheckBox4", "GroupBox3", {168, 21, 81, 17}, "GATE");
        controlRow("CheckBox3", "GroupBox3", {168, 37, 81, 17}, "作为计数器");
        controlRow("RadioButton8", "GroupBox3", {264, 30, 57, 17}, "方式0", "13位定时器/计数器");
        controlRow("RadioButton9", "GroupBox3", {320, 30, 57, 17}, "方式1", "16位定时器/计数器");
        controlRow("RadioButton10", "GroupBox3", {376, 30, 57, 17}, "方式2",
                   "8位自动重装载定时器，当溢出时自动将TH存放的值装入TL");
        controlRow("RadioButton11", "GroupBox3", {432, 30, 57, 17}, "方式3",
                   "定时器0作为一个双8位定时器计数器；定时器1无此方式");
        controlRow("Label15", "TabSheet2", {16, 84, 0, 0}, "定时时间");
        controlRow("Edit6", "TabSheet2", {72, 80, 153, 22}, "100");
        controlRow("Label16", "TabSheet2", {232, 84, 0, 0}, "微秒");
        controlRow("Label17", "TabSheet2", {296, 84, 0, 0}, "初值");
        controlRow("Label18", "TabSheet2", {344, 67, 0, 0}, "TH");
        controlRow("Edit7", "TabSheet2", {344, 80, 49, 22}, "FF");
        controlRow("Label19", "TabSheet2", {400, 67, 0, 0}, "TL");
        controlRow("Edit8", "TabSheet2", {400, 80, 49, 22}, "9C");
        controlRow("Label20", "TabSheet2", {16, 110, 0, 0}, "误差");
        controlRow("Edit9", "TabSheet2", {72, 106, 153, 22}, "0");
        controlRow("Label22", "TabSheet2", {232, 110, 0, 0}, "微秒");
        controlRow("Label14", "TabSheet2", {296, 110, 0, 0}, "TMOD");
        controlRow("Edit10", "TabSheet2", {344, 106, 105, 22}, "1");
        controlRow("GroupBox2", "TabSheet2", {16, 138, 505, 235}, "示例代码");
        controlRow("RadioButton6", "GroupBox2", {24, 24, 73, 17}, "汇编代码");
        controlRow("RadioButton7", "GroupBox2", {104, 24, 73, 17}, "C代码");
        controlRow("BitBtn2", "GroupBox2", {184, 19, 75, 25}, "生成");
        controlRow("CheckBox1", "GroupBox2", {344, 24, 105, 17}, "启用定时器中断");
        controlRow("Memo2", "GroupBox2", {8, 48, 489, 177}, "", "双击复制");
    }

    void layout() { checkControlRow(m_window.get()); }

    void startsWithTheStoredSettings()
    {
        // The timer box holds exactly two entries, T0 and T1, the only indices chooseTimer() is
        // given.
        QCOMPARE(c<QComboBox>("ComboBox2")->count(), 2);
        QCOMPARE(c<QComboBox>("ComboBox2")->itemText(1), QStringLiteral("T1"));
        QVERIFY(!c<QCheckBox>("CheckBox4")->isChecked());
        QVERIFY(!c<QCheckBox>("CheckBox3")->isChecked());
        // Start-up state is T0, no GATE, no counter, mode 1, so 100 µs stores 65536 - 100 = 65436
        // = 0xFF9C.
        QVERIFY(c<QRadioButton>("RadioButton9")->isChecked());
        QVERIFY(c<QRadioButton>("RadioButton11")->isEnabled());
        QCOMPARE(mode(), 1);
        QCOMPARE(initialValue(), QStringLiteral("FF9C"));
        QVERIFY(c<QRadioButton>("RadioButton6")->isChecked());
        QVERIFY(c<QCheckBox>("CheckBox1")->isChecked());
        // The four result fields and the memo are read-only and share the background colour
        // 247,245,238.
        for (const char* name : {"Edit7", "Edit8", "Edit9", "Edit10"}) {
            QVERIFY(edit(name)->isReadOnly());
            QCOMPARE(edit(name)->palette().color(QPalette::Base), QColor(247, 245, 238));
        }
        QVERIFY(c<QPlainTextEdit>("Memo2")->isReadOnly());
        QCOMPARE(c<QPlainTextEdit>("Memo2")->palette().color(QPalette::Base), QColor(247, 245, 238));
        QCOMPARE(c<QPlainTextEdit>("Memo2")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }

    // clang-format off
    void modes_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("th");
        QTest::addColumn<QString>("tl");
        QTest::addColumn<QString>("tmod");
        QTest::addColumn<QString>("stored");
        // Mode 0 counts 13 bits (TL the low 5), mode 2 reloads TL from TH.
        QTest::newRow("方式0") << "RadioButton8" << 0 << "FC" << "1C" << "0" << "1F9C";
        // With 100 counts for 100 µs, mode 0 gives 8192 - 100 = 8092 = 0x1F9C, TH = 8092 >> 5 =
        // 0xFC and TL = 8092 & 31 = 0x1C; mode 1 gives 65536 - 100 = 0xFF9C.
        QTest::newRow("方式1") << "RadioButton9" << 1 << "FF" << "9C" << "1" << "FF9C";
        // Mode 2 counts 8 bits: 256 - 100 = 156 = 0x9C in both TH and TL, stored as 009C; for T0,
        // TMOD equals the mode number.
        QTest::newRow("方式2") << "RadioButton10" << 2 << "9C" << "9C" << "2" << "009C";
        QTest::newRow("方式3") << "RadioButton11" << 3 << "00" << "9C" << "3" << "009C";
    }
    // clang-format on

    void modes()
    {
        QFETCH(QString, radio);
        QFETCH(int, mode);
        QFETCH(QString, th);
        QFETCH(QString, tl);
        QFETCH(QString, tmod);
        QFETCH(QString, stored);
        // Start from another mode, so that every row changes it.
        click(c<QRadioButton>(mode == 2 ? "RadioButton11" : "RadioButton10"));
        click(m_window->findChild<QRadioButton*>(radio));
        // this-> is needed because the fetched local mode hides the helper of the same name.
        QCOMPARE(this->mode(), mode);
        QCOMPARE(text("Edit7"), th);
        QCOMPARE(text("Edit8"), tl);
        // Every mode reaches exactly 100 counts for 100 µs, so the error stays 0.
        QCOMPARE(text("Edit9"), QStringLiteral("0"));
        QCOMPARE(text("Edit10"), tmod);
        QCOMPARE(initialValue(), stored);
    }

    // RadioButton8's Tag is the store of the mode, so its caption alone makes it mode 0.
    void captionMakesModeZero()
    {
        // Starting from mode 2 means the click below has to change the stored mode.
        click(c<QRadioButton>("RadioButton10"));
        QCOMPARE(mode(), 2);
        click(c<QRadioButton>("RadioButton8"));
        QCOMPARE(mode(), 0);
        QCOMPARE(text("Edit10"), QStringLiteral("0"));
        // Only radio buttons choose a mode.
        m_window->RadioButton8Click(c<QComboBox>("ComboBox2"));
        QCOMPARE(mode(), 0);
    }

    // clang-format off
    void tmodBits_data()
    {
        QTest::addColumn<int>("timer");
        QTest::addColumn<bool>("gate");
        QTest::addColumn<bool>("counter");
        QTest::addColumn<QString>("tmod");
        // TMOD is shown in decimal: T0's mode sits in the low two bits, so mode 1 gives 1; T1 uses
        // the upper four bits, 1 << 4 = 16.
        QTest::newRow("T0") << 0 << false << false << "1";
        QTest::newRow("T1") << 1 << false << false << "16";
        // GATE adds 8 and counter adds 4 within T0's four bits, 1 + 8 + 4 = 13; for T1 they are
        // 128 and 64, giving 16 + 128 + 64 = 208 and 16 + 64 = 80.
        QTest::newRow("T0 GATE counter") << 0 << true << true << "13";
        QTest::newRow("T1 GATE counter") << 1 << true << true << "208";
        QTest::newRow("T1 counter") << 1 << false << true << "80";
    }
    // clang-format on

    void tmodBits()
    {
        QFETCH(int, timer);
        QFETCH(bool, gate);
        QFETCH(bool, counter);
        QFETCH(QString, tmod);
        chooseTimer(timer);
        if (gate)
            click(c<QCheckBox>("CheckBox4"));
        if (counter)
            click(c<QCheckBox>("CheckBox3"));
        QCOMPARE(text("Edit10"), tmod);
        // Timer and bits change TMOD only.
        QCOMPARE(text("Edit7"), QStringLiteral("FF"));
        QCOMPARE(text("Edit8"), QStringLiteral("9C"));
        QCOMPARE(text("Edit9"), QStringLiteral("0"));
        QCOMPARE(initialValue(), QStringLiteral("FF9C"));
    }

    // clang-format off
    void times_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("th");
        QTest::addColumn<QString>("tl");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("stored");
        // The text the error field shows when no count reaches the time; TH and TL are then empty.
        const QString no = QStringLiteral("不支持");
        // Unreachable times keep the value stored last (at start-up, or on choosing the mode).
        QTest::newRow("mode 1 longest") << "RadioButton9" << "65535" << "00" << "01" << "0" << "0001";
        // 65534.5 counts rounds half to even, to 65534, leaving 2; the error is reached time minus
        // asked time, 65534 - 65534.5 = -0.5.
        QTest::newRow("tie to even") << "RadioButton9" << "65534.5" << "00" << "02" << "-0.5" << "0002";
        // 65535.5 rounds to even 65536, a count as large as the counter itself, so it cannot be
        // reached and FF9C from start-up stays stored.
        QTest::newRow("tie to C") << "RadioButton9" << "65535.5" << "" << "" << no << "FF9C";
        QTest::newRow("mode 1 too long") << "RadioButton9" << "65536" << "" << "" << no << "FF9C";
        // In mode 2, 255 counts leave 1 in both TH and TL while the stored value is 0001.
        QTest::newRow("mode 2 longest") << "RadioButton10" << "255" << "01" << "01" << "0" << "0001";
        QTest::newRow("mode 2 too long") << "RadioButton10" << "256" << "" << "" << no << "009C";
        QTest::newRow("mode 0 longest") << "RadioButton8" << "8191" << "00" << "01" << "0" << "0001";
        // 8192 - 1000 = 7192 = 0x1C18; TH = 7192 >> 5 = 224 = 0xE0 and TL = 7192 & 31 = 24 = 0x18.
        QTest::newRow("mode 0 1000") << "RadioButton8" << "1000" << "E0" << "18" << "0" << "1C18";
        QTest::newRow("rounds down") << "RadioButton9" << "100.4" << "FF" << "9C" << "-0.4" << "FF9C";
        // 100.6 rounds to 101 counts: 65536 - 101 = 0xFF9B and error 101 - 100.6 = 0.4, while the
        // row above rounds 100.4 to 100 with error -0.4.
        QTest::newRow("rounds up") << "RadioButton9" << "100.6" << "FF" << "9B" << "0.4" << "FF9B";
        // Surrounding blanks are accepted and 1e3 reads as 1000: 65536 - 1000 = 0xFC18.
        QTest::newRow("blanks and exponent") << "RadioButton9" << " 1e3 " << "FC" << "18" << "0" << "FC18";
        // Beyond 2^31 machine cycles nothing is reachable, also where the low 32 bits of the count
        // would look like a plausible value (4294967396 = 2^32 + 100).
        QTest::newRow("2^31 cycles") << "RadioButton9" << "2147483648" << "" << "" << no << "FF9C";
        QTest::newRow("2^32 + 100") << "RadioButton9" << "4294967396" << "" << "" << no << "FF9C";
        QTest::newRow("1e30") << "RadioButton9" << "1e30" << "" << "" << no << "FF9C";
        QTest::newRow("-1e30") << "RadioButton9" << "-1e30" << "" << "" << no << "FF9C";
        // A time of at most half a machine cycle, or below 0, gives the counter size or more:
        // no count times it.
        QTest::newRow("1e400 reads as 0") << "RadioButton9" << "1e400" << "" << "" << no << "FF9C";
        // 0.5 counts rounds to even 0, which would need a reload equal to the whole counter.
        QTest::newRow("half a cycle") << "RadioButton9" << "0.5" << "" << "" << no << "FF9C";
        // Empty text and letters are unreachable times, shown without any message box, since
        // cleanup() would fail on one.
        QTest::newRow("empty") << "RadioButton9" << "" << "" << "" << no << "FF9C";
        QTest::newRow("letters") << "RadioButton9" << "abc" << "" << "" << no << "FF9C";
        QTest::newRow("negative") << "RadioButton9" << "-100" << "" << "" << no << "FF9C";
        // Zero counts in mode 2 would need a reload of 256, one more than TL holds.
        QTest::newRow("mode 2 zero") << "RadioButton10" << "0" << "" << "" << no << "009C";
    }
    // clang-format on

    void times()
    {
        QFETCH(QString, radio);
        QFETCH(QString, time);
        QFETCH(QString, th);
        QFETCH(QString, tl);
        QFETCH(QString, error);
        QFETCH(QString, stored);
        // The mode is chosen before the paste, so the time is computed for that mode and the value
        // stored beforehand is the one choosing it set.
        click(m_window->findChild<QRadioButton*>(radio));
        pasteTime(time);
        QCOMPARE(text("Edit7"), th);
        QCOMPARE(text("Edit8"), tl);
        QCOMPARE(text("Edit9"), error);
        QCOMPARE(initialValue(), stored);
    }

    void otherCrystal()
    {
        typeCrystal(QStringLiteral("11.0592"));
        // At 11.0592 MHz, 100 µs is 100 × 11.0592 / 12 = 92.16 counts, rounded to 92: 65536 - 92 =
        // 0xFFA4, error 92 × 12 / 11.0592 - 100 = -0.1736111111.
        QCOMPARE(text("Edit7"), QStringLiteral("FF"));
        QCOMPARE(text("Edit8"), QStringLiteral("A4"));
        QCOMPARE(text("Edit9"), QStringLiteral("-0.1736111111"));
        pasteTime(QStringLiteral("1000"));
        // 1000 µs is 921.6 counts, rounded to 922: 65536 - 922 = 64614 = 0xFC66, error 922 × 12 /
        // 11.0592 - 1000 = 0.4340277778.
        QCOMPARE(text("Edit7"), QStringLiteral("FC"));
        QCOMPARE(text("Edit8"), QStringLiteral("66"));
        QCOMPARE(text("Edit9"), QStringLiteral("0.4340277778"));
        QCOMPARE(initialValue(), QStringLiteral("FC66"));
    }

    void timerOneHasNoModeThree()
    {
        auto* mode1 = c<QRadioButton>("RadioButton9");
        auto* mode3 = c<QRadioButton>("RadioButton11");
        // Mode 3 is chosen on T0 first, so switching to T1 has to move away from it.
        click(mode3);
        QCOMPARE(text("Edit10"), QStringLiteral("3"));
        QCOMPARE(text("Edit7"), QStringLiteral("00"));

        // T1 has no mode 3, so the page disables it, falls back to mode 1 and recalculates: TMOD
        // 16 and FF9C again.
        chooseTimer(1);
        QVERIFY(!mode3->isEnabled());
        QVERIFY(!mode3->isChecked());
        QVERIFY(mode1->isChecked());
        QCOMPARE(mode(), 1);
        QCOMPARE(text("Edit10"), QStringLiteral("16"));
        QCOMPARE(text("Edit7"), QStringLiteral("FF"));
        QCOMPARE(text("Edit8"), QStringLiteral("9C"));

        // Back on T0, mode 3 is offered again but not selected; mode 1 stays and TMOD returns to
        // 1.
        chooseTimer(0);
        QVERIFY(mode3->isEnabled());
        QVERIFY(mode1->isChecked());
        QCOMPARE(text("Edit10"), QStringLiteral("1"));
        // A disabled "方式3" takes no click.
        chooseTimer(1);
        click(mode3);
        QVERIFY(mode1->isChecked());
        QCOMPARE(mode(), 1);
    }

    // clang-format off
    void generate_data()
    {
        QTest::addColumn<bool>("cCode");
        QTest::addColumn<bool>("interrupt");
        QTest::addColumn<int>("timer");
        QTest::addColumn<QString>("modeRadio");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("tmod");
        QTest::addColumn<QString>("initHex");
        QTest::newRow("defaults, assembler") << false << true << 0 << "RadioButton9" << "100" << "1" << "FF9C";
        QTest::newRow("defaults, C51") << true << true << 0 << "RadioButton9" << "100" << "1" << "FF9C";
        // T1 in mode 2 gives TMOD 2 << 4 = 32; 200 counts leave 256 - 200 = 56 = 0x38, passed as
        // 0038.
        QTest::newRow("T1 mode 2, C51, no interrupt")
            << true << false << 1 << "RadioButton10" << "200" << "32" << "0038";
        // Mode 0 at 1000 µs gives 0x1C18, the same value times() checks.
        QTest::newRow("T0 mode 0, assembler") << false << true << 0 << "RadioButton8" << "1000" << "0" << "1C18";
        // While "不支持" shows, the last reachable value is what the program gets.
        QTest::newRow("unreachable time") << false << true << 0 << "RadioButton9" << "70000" << "1" << "FF9C";
    }
    // clang-format on

    void generate()
    {
        QFETCH(bool, cCode);
        QFETCH(bool, interrupt);
        QFETCH(int, timer);
        QFETCH(QString, modeRadio);
        QFETCH(QString, time);
        QFETCH(QString, tmod);
        QFETCH(QString, initHex);
        if (cCode)
            click(c<QRadioButton>("RadioButton7"));
        if (!interrupt)
            click(c<QCheckBox>("CheckBox1"));
        // The time is pasted after the timer and mode are set, so it is computed for them.
        chooseTimer(timer);
        click(m_window->findChild<QRadioButton*>(modeRadio));
        pasteTime(time);
        click(c<QPushButton>("BitBtn2"));

        const std::string timerNo = std::to_string(timer);
        // The expected program comes from MakeTimerC or MakeTimerAsm with the timer number, TMOD
        // and stored hex as strings, so any difference means the page passed other values.
        const std::string expected = cCode
                                         ? MakeTimerC(interrupt, timerNo, tmod.toStdString(), initHex.toStdString())
                                         : MakeTimerAsm(interrupt, timerNo, tmod.toStdString(), initHex.toStdString());
        auto* memo = c<QPlainTextEdit>("Memo2");
        const QString program = QString::fromStdString(expected);
        // The copy holds the program's CRLF line ends exactly, while the memo shows them as plain
        // newlines.
        QCOMPARE(copied(memo), program);
        // Guards the next check: with no CRLF in the program the replace would change nothing, and
        // the comparison would not test the line ends.
        QVERIFY(program.contains(QLatin1String("\r\n")));
        QCOMPARE(memo->toPlainText(), QString(program).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        // The copy leaves the whole text selected.
        QCOMPARE(memo->textCursor().selectionStart(), 0);
        QCOMPARE(memo->textCursor().selectionEnd(), memo->toPlainText().size());
        QVERIFY(c<QPushButton>("BitBtn2")->isEnabled());
    }

    // The busy text is up while waiting events run, and the values are read after them.
    void generateReadsAfterWaitingEvents()
    {
        QString shownMeanwhile;
        // A zero-delay single shot fires only when events are processed, here inside the click
        // while generation lets waiting events run; it records the memo text then and switches to
        // T1.
        QTimer::singleShot(0, m_window.get(), [&] {
            shownMeanwhile = c<QPlainTextEdit>("Memo2")->toPlainText();
            chooseTimer(1);
        });
        click(c<QPushButton>("BitBtn2"));
        QCOMPARE(shownMeanwhile, QStringLiteral("正在生成，请稍候..."));
        // The program is built for T1 with TMOD 16, which shows the settings are read after the
        // waiting events, not at the click.
        QCOMPARE(copied(c<QPlainTextEdit>("Memo2")), QString::fromStdString(MakeTimerAsm(true, "1", "16", "FF9C")));
    }

    // The crystal panel reruns the page; program text stays until the next "生成".
    void crystalChangeKeepsProgramText()
    {
        // Generating with the defaults first puts program text in the memo for the crystal change
        // to keep.
        click(c<QPushButton>("BitBtn2"));
        const QString before = copied(c<QPlainTextEdit>("Memo2"));
        // At 6 MHz, 100 µs is 50 counts: 65536 - 50 = 0xFFCE, so only TL changes, to CE.
        typeCrystal(QStringLiteral("6"));
        QCOMPARE(text("Edit7"), QStringLiteral("FF"));
        QCOMPARE(text("Edit8"), QStringLiteral("CE"));
        QCOMPARE(copied(c<QPlainTextEdit>("Memo2")), before);
        click(c<QPushButton>("BitBtn2"));
        // The next 生成 picks up the new value FFCE.
        QCOMPARE(copied(c<QPlainTextEdit>("Memo2")), QString::fromStdString(MakeTimerAsm(true, "0", "1", "FFCE")));
    }
};

QTEST_MAIN(TestTimerPage)
#include "test_timerpage.moc"
