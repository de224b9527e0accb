// Qt Test (QTEST_MAIN): the baud-rate page of the real window, driven as a user does.

#include "calc/combaudrate.h"
#include "calc/timer.h"
#include "uitest.h"
#include "unt_main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

namespace {

// The only message box expected when BitBtn3 is clicked while the error shows red. rates,
// zeroRateKeepsValues and refusesWhileRed compare m_boxes->messages against it.
const QString kTooLarge = QStringLiteral("误差太大，请更换晶振或修改波特率！");
const QColor kRed{255, 0, 0};
const QColor kBlack{0, 0, 0};

} // namespace

// Qt Test runs init before and cleanup after every test function and every data row. Each case
// therefore starts on TabSheet3 from openPage and ends with closePage.
class TestBaudPage : public QObject, private PageUnderTest {
    Q_OBJECT

private:
    // The error field's text colour, read from its palette and compared against kRed or kBlack.
    QColor errorColour() const { return edit("Edit12")->palette().color(QPalette::Text); }

    // Everything the page shows and keeps for the last computed rate.
    QStringList values() const
    {
        // Eight strings in four pairs, each a field's text followed by what the page keeps beside
        // it: reload and Tag, actual rate and HelpKeyword, error and its colour name, SCON and
        // Tag. In the doubled rows of rates_data the kept rate is half the shown one, e.g.
        // 8928.57142857143 shown against 4464.28571428571 kept.
        return {text("Edit11"), edit("Edit11")->property("Tag").toString(),
                text("Edit13"), edit("Edit13")->property("HelpKeyword").toString(),
                text("Edit12"), errorColour().name(),
                text("Edit14"), edit("Edit14")->property("Tag").toString()};
    }

    // As a paste into the box does: one change.
    void pasteRate(const QString& rate)
    {
        // selectAll followed by insert replaces the whole text in a single edit. The page sees
        // only the final rate, not the in-between texts that typing with keyClicks produces. The
        // check confirms the combo box took the text.
        QLineEdit* field = c<QComboBox>("ComboBox3")->lineEdit();
        field->selectAll();
        field->insert(rate);
        QCOMPARE(c<QComboBox>("ComboBox3")->currentText(), rate);
    }

    void pasteCrystal(const QString& mhz)
    {
        // The same single-edit replacement for the crystal box. Per crystalChangeRerunsBothPages,
        // a change here reruns both the timer page and the baud-rate page.
        QLineEdit* field = c<QComboBox>("cbox_osc_select")->lineEdit();
        field->selectAll();
        field->insert(mhz);
    }

private slots:
    void init() { openPage("TabSheet3"); }
    void cleanup() { closePage(); }

    // The expected texts of Edit11 to Edit14 are the 12 MHz, 12-clock, 2400 bps results, the same
    // ones the first row of rates_data derives.
    void layout_data()
    {
        addControlColumns();
        controlRow("Label23", "TabSheet3", {16, 12, 0, 0}, "波特率");
        controlRow("ComboBox3", "TabSheet3", {80, 8, 161, 22}, "2400");
        controlRow("Label24", "TabSheet3", {248, 12, 0, 0}, "bps");
        controlRow("CheckBox2", "TabSheet3", {288, 12, 81, 17}, "波特率加倍");
        controlRow("CheckBox8", "TabSheet3", {376, 12, 73, 17}, "允许接收");
        controlRow("CheckBox9", "TabSheet3", {448, 12, 57, 17}, "方式1");
        controlRow("GroupBox4", "TabSheet3", {16, 40, 505, 65}, "选择定时器及工作方式");
        controlRow("Label25", "GroupBox4", {16, 30, 0, 0}, "定时器");
        controlRow("ComboBox4", "GroupBox4", {64, 26, 161, 22}, "T1");
        controlRow("CheckBox6", "GroupBox4", {168, 21, 81, 17}, "GATE");
        controlRow("CheckBox5", "GroupBox4", {168, 37, 81, 17}, "作为计数器");
        controlRow("RadioButton13", "GroupBox4", {272, 30, 57, 17}, "方式0", "13位定时器/计数器");
        controlRow("RadioButton14", "GroupBox4", {328, 30, 57, 17}, "方式1", "16位定时器/计数器");
        controlRow("RadioButton15", "GroupBox4", {384, 30, 57, 17}, "方式2",
                   "8位自动重装载定时器，当溢出时自动将TH存放的值装入TL");
        controlRow("RadioButton16", "GroupBox4", {440, 30, 57, 17}, "方式3",
                   "定时器0作为一个双8位定时器计数器；定时器1无此方式");
        controlRow("Label26", "TabSheet3", {16, 123, 0, 0}, "定时器初值");
        controlRow("Edit11", "TabSheet3", {80, 120, 41, 22}, "243");
        controlRow("Label28", "TabSheet3", {128, 123, 0, 0}, "实际波特率");
        controlRow("Edit13", "TabSheet3", {192, 120, 129, 22}, "2403.84615384615");
        controlRow("Label27", "TabSheet3", {332, 123, 0, 0}, "误差");
        controlRow("Edit12", "TabSheet3", {360, 120, 65, 22}, "0.16%");
        controlRow("Label29", "TabSheet3", {438, 123, 0, 0}, "SCON");
        controlRow("Edit14", "TabSheet3", {472, 120, 49, 22}, "80");
        controlRow("GroupBox5", "TabSheet3", {16, 152, 505, 217}, "示例代码");
        controlRow("RadioButton17", "GroupBox5", {24, 24, 73, 17}, "汇编代码");
        controlRow("RadioButton18", "GroupBox5", {104, 24, 73, 17}, "C代码");
        controlRow("BitBtn3", "GroupBox5", {184, 19, 75, 25}, "生成");
        controlRow("CheckBox7", "GroupBox5", {344, 24, 105, 17}, "启用串口中断");
        controlRow("Memo3", "GroupBox5", {8, 48, 489, 161}, "", "双击复制");
    }

    void layout() { checkControlRow(m_window.get()); }

    void startsWithTheStoredSettings()
    {
        QStringList rates;
        auto* box = c<QComboBox>("ComboBox3");
        for (int i = 0; i < box->count(); ++i)
            rates << box->itemText(i);
        // The 18 rates in list order. pickedAndTypedRates relies on this count and on 4800
        // following 2400.
        QCOMPARE(rates.join(QLatin1Char(' ')), QStringLiteral("75 110 134 150 300 600 1200 1800 2400 4800 7200 "
                                                              "9600 14400 19200 38400 57600 115200 128000"));
        QVERIFY(box->isEditable());
        QCOMPARE(values(),
                 (QStringList{"243", "243", "2403.84615384615", "2403.84615384615", "0.16%", "#000000", "80", "80"}));
        QVERIFY(!c<QCheckBox>("CheckBox2")->isChecked());
        QVERIFY(c<QCheckBox>("CheckBox8")->isChecked());
        QVERIFY(c<QRadioButton>("RadioButton17")->isChecked());
        QVERIFY(c<QCheckBox>("CheckBox7")->isChecked());
        for (const char* name : {"Edit11", "Edit12", "Edit13", "Edit14"}) {
            QVERIFY(edit(name)->isReadOnly());
            QCOMPARE(edit(name)->palette().color(QPalette::Base), QColor(247, 245, 238));
        }
        QVERIFY(c<QPlainTextEdit>("Memo3")->isReadOnly());
        QCOMPARE(c<QPlainTextEdit>("Memo3")->palette().color(QPalette::Base), QColor(247, 245, 238));
        QVERIFY(c<QPlainTextEdit>("Memo3")->toPlainText().isEmpty());
    }

    // Timer 1 in mode 2 and serial mode 1 are shown, not chosen.
    void fixedSetUpCannotBeChanged()
    {
        QVERIFY(c<QCheckBox>("CheckBox9")->isChecked());
        QVERIFY(!c<QCheckBox>("CheckBox9")->isEnabled());
        QVERIFY(!c<QComboBox>("ComboBox4")->isEnabled());
        QVERIFY(c<QCheckBox>("CheckBox6")->isHidden());
        QVERIFY(c<QCheckBox>("CheckBox5")->isHidden());
        for (const char* name : {"RadioButton13", "RadioButton14", "RadioButton16"})
            QVERIFY(!c<QRadioButton>(name)->isEnabled());
        QVERIFY(c<QRadioButton>("RadioButton15")->isEnabled());
        // Clicking every fixed button, including the disabled ones and the already checked
        // RadioButton15, and pressing Up in the disabled timer box must leave the checks, the T1
        // choice and all eight values unchanged.
        const QStringList before = values();
        for (const char* name : {"CheckBox9", "RadioButton13", "RadioButton14", "RadioButton15", "RadioButton16"})
            click(m_window->findChild<QAbstractButton*>(QString::fromLatin1(name)));
        QTest::keyClick(c<QComboBox>("ComboBox4"), Qt::Key_Up);
        QVERIFY(c<QCheckBox>("CheckBox9")->isChecked());
        QVERIFY(c<QRadioButton>("RadioButton15")->isChecked());
        QCOMPARE(c<QComboBox>("ComboBox4")->currentText(), QStringLiteral("T1"));
        QCOMPARE(values(), before);
    }

    // clang-format off
    void rates_data()
    {
        // Each row gives the crystal in MHz, the object name of a clock radio button, the wanted
        // rate and doubling, then the expected reload, shown rate, kept rate, error text and red
        // state. Example: 12 MHz at 12 clocks gives 1e6 counts per second; 1e6/(32·2400) ≈ 13.02
        // rounds to 13, so the reload is 256−13 = 243 and the actual rate is 1e6/(32·13) ≈
        // 2403.85, which is 0.16 % high.
        QTest::addColumn<QString>("crystal");
        QTest::addColumn<QString>("clocks");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<bool>("doubled");
        QTest::addColumn<QString>("reload");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("red");
        const char* t12 = "rdio_pubinfo_clock_12t";
        const char* t1 = "rdio_pubinfo_clock_1t";
        QTest::newRow("2400") << "12" << t12 << "2400" << false << "243" << "2403.84615384615"
                              << "2403.84615384615" << "0.16%" << false;
        // 1e6/(32·9600) ≈ 3.26 rounds to 3, giving reload 253 and 1e6/96 ≈ 10416.67. That is 8.51
        // % off, so red.
        QTest::newRow("9600") << "12" << t12 << "9600" << false << "253" << "10416.6666666667"
                              << "10416.6666666667" << "8.51%" << true;
        // Doubling halves the divisor: 1e6/(16·9600) ≈ 6.51 rounds to 7, giving reload 249 and
        // 1e6/(16·7) ≈ 8928.57, 6.99 % off. The kept rate is half of the shown one.
        QTest::newRow("9600 doubled") << "12" << t12 << "9600" << true << "249" << "8928.57142857143"
                                      << "4464.28571428571" << "6.99%" << true;
        QTest::newRow("4800 doubled") << "12" << t12 << "4800" << true << "243" << "4807.69230769231"
                                      << "2403.84615384615" << "0.16%" << false;
        QTest::newRow("11.0592 9600") << "11.0592" << t12 << "9600" << false << "253" << "9600" << "9600" << "0%"
                                      << false;
        QTest::newRow("11.0592 19200 doubled") << "11.0592" << t12 << "19200" << true << "253" << "19200" << "9600"
                                               << "0%" << false;
        // 921600/(32·115200) = 0.25 rounds to 0, giving reload 0, which counts as 256. The result
        // is 921600/(32·256) = 112.5 bps, 99.9 % off.
        QTest::newRow("11.0592 115200") << "11.0592" << t12 << "115200" << false << "0" << "112.5" << "112.5"
                                        << "99.9%" << true;
        QTest::newRow("11.0592 1T 115200") << "11.0592" << t1 << "115200" << false << "253" << "115200"
                                           << "115200" << "0%" << false;
        // 1045 bps for 1000 wanted: exactly 4.5 %, not above it.
        QTest::newRow("4.5 % exactly") << "0.3344" << t1 << "1000" << false << "246" << "1045" << "1045" << "4.5%"
                                       << false;
        // 13063 bps for 12500 wanted: 4.504 %, above 4.5 % though it shows as 4.5%.
        QTest::newRow("4.504 %") << "4.18016" << t1 << "12500" << false << "246" << "13063" << "13063" << "4.5%"
                                 << true;
        // 75 halves to 38, and 1e6/(32·38) ≈ 822 counts do not fit: 256−822 wraps to 202, leaving
        // 54 counts. The shown 1e6/(16·54) ≈ 1157.41 is measured against 76, twice the halved
        // rate: (1157.41−76)/76 ≈ 1422.9 %.
        QTest::newRow("75 doubled halves to 38") << "12" << t12 << "75" << true << "202" << "1157.40740740741"
                                                 << "578.703703703704" << "1422.9%" << true;
        // −2400 gives −13 counts, and 256+13 wraps to reload 13, which means 243 counts and
        // 1e6/(32·243) ≈ 128.6. The error is taken against the signed rate: (128.6+2400)/2400 ≈
        // 105.36 %.
        QTest::newRow("negative") << "12" << t12 << "-2400" << false << "13" << "128.600823045268"
                                  << "128.600823045268" << "105.36%" << true;
        // A leading blank is accepted and $960 reads as hexadecimal 0x960 = 2400, so the results
        // match the 2400 row.
        QTest::newRow("leading blank, hex") << "12" << t12 << " $960" << false << "243" << "2403.84615384615"
                                            << "2403.84615384615" << "0.16%" << false;
    }
    // clang-format on

    void rates()
    {
        QFETCH(QString, crystal);
        QFETCH(QString, clocks);
        QFETCH(QString, rate);
        QFETCH(bool, doubled);
        QFETCH(QString, reload);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        QFETCH(QString, error);
        QFETCH(bool, red);
        pasteCrystal(crystal);
        click(m_window->findChild<QRadioButton*>(clocks));
        // Start from a value that no row shows, so every row recomputes.
        pasteRate(QStringLiteral("300"));
        // Doubling is clicked before the wanted rate is pasted, so the wanted rate is the last
        // change and its results are what the checks read.
        if (doubled)
            click(c<QCheckBox>("CheckBox2"));
        pasteRate(rate);
        QCOMPARE(text("Edit11"), reload);
        QCOMPARE(edit("Edit11")->property("Tag").toInt(), reload.toInt());
        QCOMPARE(text("Edit13"), shown);
        QCOMPARE(edit("Edit13")->property("HelpKeyword").toString(), stored);
        QCOMPARE(text("Edit12"), error);
        QCOMPARE(errorColour(), red ? kRed : kBlack);
        QVERIFY(m_boxes->messages.isEmpty());

        // Generating tests the red state. Red rows must raise only kTooLarge and leave Memo3
        // empty; other rows must fill Memo3 without any box.
        click(c<QPushButton>("BitBtn3"));
        QCOMPARE(m_boxes->messages, red ? QStringList{kTooLarge} : QStringList{});
        QCOMPARE(c<QPlainTextEdit>("Memo3")->toPlainText().isEmpty(), red);
    }

    void pickedAndTypedRates()
    {
        auto* box = c<QComboBox>("ComboBox3");
        // Down from the stored 2400 picks 4800. 1e6/(32·4800) ≈ 6.51 rounds to 7, giving reload
        // 249, 6.99 % off.
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->currentText(), QStringLiteral("4800"));
        QCOMPARE(text("Edit11"), QStringLiteral("249"));
        QCOMPARE(text("Edit12"), QStringLiteral("6.99%"));

        box->lineEdit()->selectAll();
        // Typed key by key, the page recomputes as each character arrives, and the final 1200
        // gives 1e6/(32·1200) ≈ 26.04, rounded to 26, so reload 230.
        QTest::keyClicks(box->lineEdit(), QStringLiteral("1200"));
        QCOMPARE(box->currentText(), QStringLiteral("1200"));
        QCOMPARE(text("Edit11"), QStringLiteral("230"));
        QCOMPARE(text("Edit13"), QStringLiteral("1201.92307692308"));
        QCOMPARE(errorColour(), kBlack);
        // Typed texts are not added to the list.
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        // 18 is the length of the stored list in startsWithTheStoredSettings.
        QCOMPARE(box->count(), 18);
    }

    // A wanted rate that reads as 0 cannot be computed: the page keeps the last one, red included.
    // clang-format off
    void zeroRateKeepsValues_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<bool>("doubled");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("letters") << "abc" << false;
        QTest::newRow("0") << "0" << false;
        // A trailing blank makes the rate read as 0, whereas the leading blank in rates_data is
        // accepted.
        QTest::newRow("blank after the digits") << "2400 " << false;
        QTest::newRow("beyond 32 bits") << "99999999999" << false;
        // With doubling, 1 and −1 halve to 0, just as 1 halved and rounded down would.
        QTest::newRow("1 doubled") << "1" << true;
        QTest::newRow("-1 doubled") << "-1" << true;
    }
    // clang-format on

    void zeroRateKeepsValues()
    {
        QFETCH(QString, rate);
        QFETCH(bool, doubled);
        if (doubled)
            click(c<QCheckBox>("CheckBox2"));
        // 19200 at 12 MHz is red, so the kept state includes red. That is how the later click can
        // show that a refusal still follows the kept values.
        pasteRate(QStringLiteral("19200"));
        const QStringList kept = values();
        QCOMPARE(errorColour(), kRed);
        pasteRate(rate);
        QCOMPARE(values(), kept);
        // The crystal panel's rerun keeps them too.
        pasteCrystal(QStringLiteral("11.0592"));
        QCOMPARE(values(), kept);
        QVERIFY(m_boxes->messages.isEmpty());
        // Still red: "生成" refuses.
        click(c<QPushButton>("BitBtn3"));
        QCOMPARE(m_boxes->messages, QStringList{kTooLarge});

        // Recomputation resumes at the 11.0592 MHz crystal set above: 921600/(32·2400) = 12 counts
        // gives 244, and doubled, 921600/(16·2400) = 24 counts gives 232.
        pasteRate(QStringLiteral("2400"));
        QCOMPARE(text("Edit11"), doubled ? QStringLiteral("232") : QStringLiteral("244"));
        QCOMPARE(errorColour(), kBlack);
    }

    void receptionChangesOnlyScon()
    {
        pasteRate(QStringLiteral("9600"));
        QStringList before = values();
        // Clearing reception must change only the SCON pair, from 80 to 64, which are 0x50 and
        // 0x40, the two bytes generate passes on. Checking it again must restore all eight values.
        click(c<QCheckBox>("CheckBox8"));
        QStringList after = values();
        QCOMPARE(after.mid(0, 6), before.mid(0, 6));
        QCOMPARE(after.mid(6), (QStringList{"64", "64"}));
        click(c<QCheckBox>("CheckBox8"));
        QCOMPARE(values(), before);
    }

    void refusesWhileRed()
    {
        auto* memo = c<QPlainTextEdit>("Memo3");
        click(c<QPushButton>("BitBtn3"));
        // A program is generated at the green 2400 default first, so the refusal at 9600 can be
        // shown to leave it in Memo3 with BitBtn3 still enabled.
        const QString program = copied(memo);
        QVERIFY(!program.isEmpty());
        pasteRate(QStringLiteral("9600"));
        click(c<QPushButton>("BitBtn3"));
        QCOMPARE(m_boxes->messages, QStringList{kTooLarge});
        QCOMPARE(copied(memo), program);
        QVERIFY(c<QPushButton>("BitBtn3")->isEnabled());
    }

    // clang-format off
    void generate_data()
    {
        QTest::addColumn<QString>("crystal");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<bool>("doubled");
        QTest::addColumn<bool>("reception");
        QTest::addColumn<bool>("interrupt");
        QTest::addColumn<bool>("cCode");
        QTest::addColumn<int>("reload");
        QTest::newRow("defaults, assembler") << "12" << "2400" << false << true << true << false << 243;
        QTest::newRow("defaults, C51") << "12" << "2400" << false << true << true << true << 243;
        QTest::newRow("doubled, no reception, no interrupt, C51")
            << "12" << "4800" << true << false << false << true << 243;
        QTest::newRow("11.0592 9600, assembler, no interrupt")
            << "11.0592" << "9600" << false << true << false << false << 253;
        // A rate that reads as 0 leaves the last computed values, and they are what the program gets.
        QTest::newRow("empty rate") << "11.0592" << "" << false << true << true << false << 244;
    }
    // clang-format on

    void generate()
    {
        QFETCH(QString, crystal);
        QFETCH(QString, rate);
        QFETCH(bool, doubled);
        QFETCH(bool, reception);
        QFETCH(bool, interrupt);
        QFETCH(bool, cCode);
        QFETCH(int, reload);
        pasteCrystal(crystal);
        if (doubled)
            click(c<QCheckBox>("CheckBox2"));
        if (!reception)
            click(c<QCheckBox>("CheckBox8"));
        if (!interrupt)
            click(c<QCheckBox>("CheckBox7"));
        if (cCode)
            click(c<QRadioButton>("RadioButton18"));
        pasteRate(rate);
        click(c<QPushButton>("BitBtn3"));

        // SCON is 0x50 with reception and 0x40 without. The expected program comes from the same
        // generators with the reload byte, doubling and the interrupt choice.
        const auto scon = static_cast<uint8_t>(reception ? 0x50 : 0x40);
        const auto byte = static_cast<uint8_t>(reload);
        const std::string expected =
            cCode ? MakeUartC(byte, doubled, scon, interrupt) : MakeUartAsm(byte, doubled, scon, interrupt);
        const QString program = QString::fromStdString(expected);
        auto* memo = c<QPlainTextEdit>("Memo3");
        // The copied text keeps CRLF line ends, the memo shows LF, and after generating the whole
        // text is selected.
        QCOMPARE(copied(memo), program);
        QCOMPARE(memo->toPlainText(), QString(program).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        QCOMPARE(memo->textCursor().selectionEnd(), memo->toPlainText().size());
        QVERIFY(m_boxes->messages.isEmpty());
    }

    // The red test comes before the waiting events run, the values are read after them.
    void generateReadsAfterWaitingEvents()
    {
        QString shownMeanwhile;
        // The zero-delay timer fires during the click's event processing, while Memo3 shows the
        // waiting text. It switches to the red 9600 rate and clears reception. No box appears
        // because the red test ran before, yet the program uses reload 253 and 0x40, the values
        // after the change.
        QTimer::singleShot(0, m_window.get(), [&] {
            shownMeanwhile = c<QPlainTextEdit>("Memo3")->toPlainText();
            pasteRate(QStringLiteral("9600"));
            click(c<QCheckBox>("CheckBox8"));
        });
        click(c<QPushButton>("BitBtn3"));
        QCOMPARE(shownMeanwhile, QStringLiteral("正在生成，请稍候..."));
        QVERIFY(m_boxes->messages.isEmpty());
        QCOMPARE(copied(c<QPlainTextEdit>("Memo3")), QString::fromStdString(MakeUartAsm(253, false, 0x40, true)));
    }

    // The crystal panel reruns both pages; program text already shown stays.
    void crystalChangeRerunsBothPages()
    {
        auto* timerMemo = c<QPlainTextEdit>("Memo2");
        auto* baudMemo = c<QPlainTextEdit>("Memo3");
        // Both generate buttons are clicked first so each memo holds a program. After the crystal
        // change, the timer fields and baud values are recomputed (2400 at 11.0592 MHz is exactly
        // 12 counts, 0 %) while both programs stay as copied.
        click(c<QPushButton>("BitBtn2"));
        click(c<QPushButton>("BitBtn3"));
        const QString timerProgram = copied(timerMemo);
        const QString baudProgram = copied(baudMemo);
        QCOMPARE(timerProgram, QString::fromStdString(MakeTimerAsm(true, "0", "1", "FF9C")));

        pasteCrystal(QStringLiteral("11.0592"));
        QCOMPARE(text("Edit7"), QStringLiteral("FF"));
        QCOMPARE(text("Edit8"), QStringLiteral("A4"));
        QCOMPARE(text("Edit10"), QStringLiteral("1"));
        QCOMPARE(values(), (QStringList{"244", "244", "2400", "2400", "0%", "#000000", "80", "80"}));
        QCOMPARE(copied(timerMemo), timerProgram);
        QCOMPARE(copied(baudMemo), baudProgram);
    }

    // No crystal that the panel takes may put inf or NaN into a field; where the reload value has
    // no integer form the baud-rate page keeps what it showed.
    // clang-format off
    void extremeCrystals_data()
    {
        QTest::addColumn<QString>("crystal");
        QTest::addColumn<bool>("baudKept");
        QTest::addColumn<QString>("timerError");
        QTest::newRow("1e300 MHz") << "1e300" << true << "不支持";
        QTest::newRow("1e20 MHz") << "1e20" << true << "不支持";
        QTest::newRow("1e15 MHz") << "1e15" << false << "不支持";
        QTest::newRow("1e-290 MHz") << "1e-290" << false << "不支持";
    }
    // clang-format on

    void extremeCrystals()
    {
        QFETCH(QString, crystal);
        QFETCH(bool, baudKept);
        QFETCH(QString, timerError);
        pasteRate(QStringLiteral("9600"));
        const QStringList before = values();
        pasteCrystal(crystal);
        QVERIFY(m_boxes->messages.isEmpty());
        QCOMPARE(text("Edit9"), timerError);
        // At 1e300 and 1e20 MHz the reload has no integer form, so all eight values must stay. At
        // 1e15 and 1e-290 they must change.
        if (baudKept)
            QCOMPARE(values(), before);
        else
            QVERIFY(values() != before);
        // Every line edit in the window is checked, not just this page's. Lowercasing also catches
        // inf and nan written with capital letters, and the failure message names the field.
        for (const QLineEdit* field : m_window->findChildren<QLineEdit*>()) {
            const QString shown = field->text().toLower();
            QVERIFY2(!shown.contains(QLatin1String("inf")) && !shown.contains(QLatin1String("nan")),
                     qPrintable(field->objectName() + QLatin1String(": ") + shown));
        }
    }

    void doubleClickCopiesWholeProgram()
    {
        // The default is assembler output (RadioButton17). Its copy has 49 CRLF line ends, ends
        // with END, and has no LF without a preceding CR.
        click(c<QPushButton>("BitBtn3"));
        const QString program = copied(c<QPlainTextEdit>("Memo3"));
        QCOMPARE(program.count(QLatin1String("\r\n")), 49);
        QVERIFY(program.endsWith(QLatin1String("END\r\n")));
        QVERIFY(!program.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
    }
};

QTEST_MAIN(TestBaudPage)
#include "test_baudpage.moc"
