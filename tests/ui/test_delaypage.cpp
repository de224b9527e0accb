// The delay page: reading the wanted delay, the generated routine or error text, the question
// before the long search, and the controls locked while a routine is generated.

#include "uitest.h"
#include "unt_main.h"

#include "calc/delay.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <memory>

namespace {

// The memo shows this text while the long-search question is open.
const QString kBusy = QStringLiteral("正在计算，请稍候...");
// These are the generate button, the crystal combo and the four clock radios. They are disabled
// while the question is open, and every test expects them enabled again afterwards.
const char* const kLockedInputs[] = {"BitBtn1",
                                     "cbox_osc_select",
                                     "rdio_pubinfo_clock_12t",
                                     "rdio_pubinfo_clock_6t",
                                     "rdio_pubinfo_clock_4t",
                                     "rdio_pubinfo_clock_1t"};

} // namespace

class TestDelayPage : public QObject, private PageUnderTest {
    Q_OBJECT

private slots:
    // The window is shown active because refusedDelays checks where keyboard focus ends up.
    void init() { openWindow(Display::Active); }
    void cleanup() { closePage(); }

    void layout()
    {
        auto* banner = control<QLabel>(m_window.get(), "Label12");
        QCOMPARE(banner->geometry(), QRect(16, 48, 340, 23));
        QCOMPARE(banner->text(), QStringLiteral("超精确延时，延时误差小于机器周期！"));
        QCOMPARE(banner->palette().color(QPalette::WindowText), QColor(255, 255, 0));
        QVERIFY(banner->font().bold());
        QCOMPARE(banner->font().pixelSize(), 19);
        auto* memo = memo1();
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->toolTip(), QStringLiteral("双击复制"));
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(memo->palette().color(QPalette::Base), QColor(0xF7, 0xF5, 0xEE));
        // The memo's top-left corner in TabSheet1's coordinates, through whatever widgets lie in
        // between.
        QCOMPARE(memo->mapTo(m_window->findChild<QWidget*>(QStringLiteral("TabSheet1")), QPoint(0, 0)),
                 QPoint(16 + 8, 80 + 80));
        QVERIFY(control<QLineEdit>(m_window.get(), "Edit3")->isReadOnly());
        QCOMPARE(edit5()->text(), QStringLiteral("1000"));
        QVERIFY(control<QRadioButton>(m_window.get(), "RadioButton4")->isChecked());
        // Opening the page generates nothing, so the memo starts empty.
        QVERIFY(memo->toPlainText().isEmpty());
    }

    // clang-format off
    void generatesTheRoutine_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("c51");
        QTest::addColumn<double>("delay");
        QTest::newRow("1000, assembler") << "1000" << false << 1000.0;
        QTest::newRow("1000, C51") << "1000" << true << 1000.0;
        QTest::newRow("blanks around") << "  1000 " << false << 1000.0;
        QTest::newRow("exponent") << "1e3" << true << 1000.0;
        QTest::newRow("fraction") << "12.5" << false << 12.5;
    }
    // clang-format on

    void generatesTheRoutine()
    {
        QFETCH(QString, typed);
        QFETCH(bool, c51);
        QFETCH(double, delay);
        if (c51)
            QTest::mouseClick(control<QRadioButton>(m_window.get(), "RadioButton5"), Qt::LeftButton, {}, QPoint(4, 8));
        edit5()->setText(typed);
        QTest::mouseClick(button(), Qt::LeftButton);
        // 1.0 is the machine cycle in us for the stored 12 MHz crystal in 12T, the same value the
        // crystal test works out for that case.
        const std::string expected = c51 ? MakeCDelay(delay, 1.0) : MakeAsmDelay(delay, 1.0);
        // QPlainTextEdit returns "\n" line ends, so the generator's CRLF is converted before
        // comparing.
        QCOMPARE(memo1()->toPlainText(),
                 QString::fromStdString(expected).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        QVERIFY(memo1()->toPlainText().startsWith(c51 ? QLatin1String("void") : QLatin1String("DELAY")));
        QVERIFY(m_boxes->messages.isEmpty());
        QVERIFY(m_boxes->questions.isEmpty());
        expectUnlocked();
    }

    void usesTheCurrentMachineCycle()
    {
        control<QComboBox>(m_window.get(), "cbox_osc_select")->setEditText(QStringLiteral("11.0592"));
        QTest::mouseClick(button(), Qt::LeftButton);
        // The machine cycle is read from the crystal when the button is pressed: 12/11.0592 ≈
        // 1.08507 us.
        QCOMPARE(memo1()->toPlainText(), QString::fromStdString(MakeAsmDelay(1000, 12.0 / 11.0592))
                                             .replace(QLatin1String("\r\n"), QLatin1String("\n")));
    }

    // clang-format off
    void refusedDelays_data()
    {
        QTest::addColumn<QString>("typed");
        for (const char* text : {"", "0", "-5", "1000us", "1,5", "abc", "1e400"})
            QTest::newRow(text) << QString::fromLatin1(text);
    }
    // clang-format on

    void refusedDelays()
    {
        QFETCH(QString, typed);
        // A routine is generated first so that a refused click can be seen to leave real text in
        // the memo unchanged.
        QTest::mouseClick(button(), Qt::LeftButton);
        const QString previous = memo1()->toPlainText();
        edit5()->setText(typed);
        button()->setFocus();
        QTest::mouseClick(button(), Qt::LeftButton);
        QCOMPARE(m_boxes->messages, QStringList{QStringLiteral("延时时间无效！请重新输入")});
        QCOMPARE(QApplication::focusWidget(), edit5());
        QCOMPARE(memo1()->toPlainText(), previous);
        expectUnlocked();
    }

    // clang-format off
    void errorTextsGoIntoTheMemo_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // 1 us is below two machine cycles, which is 2 us at the stored crystal. 9000000000 is
        // above the 8506441218 maximum shown for a 1 us cycle. These errors go into the memo
        // without a message box.
        QTest::newRow("below two cycles") << "1" << "延时时间小于两机器周期";
        QTest::newRow("above the range") << "9000000000" << "延时时间大于最大范围";
        QTest::newRow("far above") << "1e300" << "延时时间大于最大范围";
    }
    // clang-format on

    void errorTextsGoIntoTheMemo()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        edit5()->setText(typed);
        QTest::mouseClick(button(), Qt::LeftButton);
        QCOMPARE(memo1()->toPlainText(), shown);
        QVERIFY(m_boxes->messages.isEmpty());
        expectUnlocked();
    }

    // clang-format off
    void longSearchAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    // clang-format on

    void longSearchAsksFirst()
    {
        QFETCH(bool, yes);
        edit5()->setText(QStringLiteral("100000000"));
        // One answer is queued for the single question. whileAsking runs while that question is
        // open.
        m_boxes->answers = {yes};
        bool lockedWhileAsking = false;
        QString memoWhileAsking;
        int pageWhileAsking = -1;
        m_boxes->whileAsking = [&] {
            lockedWhileAsking = true;
            for (const char* name : kLockedInputs)
                lockedWhileAsking = lockedWhileAsking && !control<QWidget>(m_window.get(), name)->isEnabled();
            memoWhileAsking = memo1()->toPlainText();
            // The rest of the window works meanwhile.
            m_window->img_main_btn_delayClick(control<QLabel>(m_window.get(), "lab_btn_caption_2"));
            pageWhileAsking = control<QStackedWidget>(m_window.get(), "PageControl1")->currentIndex();
        };
        QTest::mouseClick(button(), Qt::LeftButton);

        QCOMPARE(m_boxes->questions.size(), 1);
        QCOMPARE(m_boxes->questions.first().caption, QStringLiteral("提示"));
        QCOMPARE(m_boxes->questions.first().text,
                 QStringLiteral("您输入的延时时间较长，生成时间需要1分钟左右，是否继续？"));
        QVERIFY(lockedWhileAsking);
        QCOMPARE(memoWhileAsking, kBusy);
        QCOMPARE(pageWhileAsking, 1);
        if (yes)
            QCOMPARE(memo1()->toPlainText(), QString::fromStdString(MakeAsmDelay(100000000, 1.0))
                                                 .replace(QLatin1String("\r\n"), QLatin1String("\n")));
        else
            QCOMPARE(memo1()->toPlainText(), QStringLiteral("未知"));
        expectUnlocked();
    }

    void crystalChangeKeepsTheRoutine()
    {
        QTest::mouseClick(button(), Qt::LeftButton);
        const QString routine = memo1()->toPlainText();
        control<QComboBox>(m_window.get(), "cbox_osc_select")->setEditText(QStringLiteral("24"));
        QCOMPARE(memo1()->toPlainText(), routine);
        // At 24 MHz in 12T the machine cycle is 0.5 us, so the two-cycle minimum in Edit3 becomes
        // 1. The memo still shows the routine made for the old crystal.
        QCOMPARE(control<QLineEdit>(m_window.get(), "Edit3")->text(), QStringLiteral("1"));
    }

private:
    QLineEdit* edit5() const { return control<QLineEdit>(m_window.get(), "Edit5"); }
    QPushButton* button() const { return control<QPushButton>(m_window.get(), "BitBtn1"); }
    QPlainTextEdit* memo1() const { return control<QPlainTextEdit>(m_window.get(), "Memo1"); }

    void expectUnlocked() const
    {
        for (const char* name : kLockedInputs)
            QVERIFY2(control<QWidget>(m_window.get(), name)->isEnabled(), name);
    }
};

QTEST_MAIN(TestDelayPage)
#include "test_delaypage.moc"
