// The crystal panel: reading the frequency, the panel texts and the delay range for each crystal
// and clock mode, the refusals, and the locking of the inputs.

#include "uitest.h"
#include "unt_main.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>
#include <memory>

namespace {

// The five texts the crystal panel shows, in the order shown() reads them: the clock-cycle,
// machine-cycle and rate labels, then the minimum and maximum delay fields Edit3 and Edit4.
// operator== lets QCOMPARE compare a whole panel in one step.
struct Shown {
    QString clock, machine, rate, minDelay, maxDelay;
    bool operator==(const Shown& o) const
    {
        return clock == o.clock && machine == o.machine && rate == o.rate && minDelay == o.minDelay &&
               maxDelay == o.maxDelay;
    }
};

// QTest finds this overload for Shown, so a failing QCOMPARE prints both panels as their five
// texts joined by " | ".
char* toString(const Shown& s)
{
    return QTest::toString(QStringList{s.clock, s.machine, s.rate, s.minDelay, s.maxDelay}.join(QLatin1String(" | ")));
}

} // namespace

class TestCrystal : public QObject, private PageUnderTest {
    Q_OBJECT

private slots:
    // The window stays hidden because the crystal panel is read and driven only through its
    // controls.
    void init() { openWindow(Display::Hidden); }
    void cleanup() { closePage(); }

    // clang-format off
    void workedValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("clock");
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("minDelay");
        QTest::addColumn<QString>("maxDelay");
        // Worked row for 12 MHz in 12T mode. The clock cycle is 1/12 us, which shows as 0.08333.
        // The machine cycle is 12 clocks, or 1 us. The rate is 1e6 instructions a second, which is
        // 100 units of ten thousand. The minimum delay is two machine cycles, or 2 us.
        QTest::newRow("12, 12T") << "12" << "12t" << "0.08333" << "1" << "100" << "2" << "8506441218";
        QTest::newRow("11.0592, 12T") << "11.0592" << "12t" << "0.09042" << "1.08507" << "92.16" << "2.17013888888889"
                                      << "9230079446.61458";
        QTest::newRow("12, 1T") << "12" << "1t" << "0.08333" << "0.08333" << "1200" << "0.166666666666667"
                                << "708870101.5";
        // 1/12.8 is exactly 0.078125, so the tie at the fifth decimal shows as 0.07813. The
        // machine cycle is 12 × 0.078125 = 0.9375.
        QTest::newRow("12.8, 12T: 0.078125 rounds up") << "12.8" << "12t" << "0.07813" << "0.9375" << "106.67" << "1.875"
                                                       << "7974788641.875";
        // At 0.0001 MHz the machine cycle is 120000 us. That gives about 8.3 instructions a
        // second, and at two decimals of ten thousands that shows as 0.
        QTest::newRow("0.0001, 12T") << "0.0001" << "12t" << "10000" << "120000" << "0" << "240000" << "1.02077294616E15";
        QTest::newRow("blanks around") << " 12 " << "12t" << "0.08333" << "1" << "100" << "2" << "8506441218";
        QTest::newRow("control characters around") << "\t12\r\n" << "12t" << "0.08333" << "1" << "100" << "2"
                                                    << "8506441218";
        QTest::newRow("exponent") << "1.2e1" << "12t" << "0.08333" << "1" << "100" << "2" << "8506441218";
        QTest::newRow("6T") << "12" << "6t" << "0.08333" << "0.5" << "200" << "1" << "4253220609";
        QTest::newRow("4T") << "12" << "4t" << "0.08333" << "0.33333" << "300" << "0.666666666666667"
                            << "2835480406";
    }
    // clang-format on

    void workedValues()
    {
        QFETCH(QString, text);
        QFETCH(QString, mode);
        // The mode is clicked before the text is set, so the computation that setEditText triggers
        // already uses that mode.
        control<QRadioButton>(m_window.get(), qPrintable(QStringLiteral("rdio_pubinfo_clock_") + mode))->click();
        control<QComboBox>(m_window.get(), "cbox_osc_select")->setEditText(text);
        QFETCH(QString, clock);
        QFETCH(QString, machine);
        QFETCH(QString, rate);
        QFETCH(QString, minDelay);
        QFETCH(QString, maxDelay);
        QCOMPARE(shown(), expected(clock, machine, rate, minDelay, maxDelay));
        QVERIFY(m_boxes->messages.isEmpty());
    }

    void typingAndPickingRecompute()
    {
        auto* box = control<QComboBox>(m_window.get(), "cbox_osc_select");
        // Twenty preset crystals, running from 0.032768 in the first item to 33 in the last.
        QCOMPARE(box->count(), 20);
        QCOMPARE(box->itemText(0), QStringLiteral("0.032768"));
        QCOMPARE(box->itemText(19), QStringLiteral("33"));

        box->lineEdit()->selectAll();
        // keyClicks enters one character at a time, so the panel recomputes for "1", "12", "12."
        // and "12.8". The empty message list shows that none of these steps was refused.
        QTest::keyClicks(box->lineEdit(), QStringLiteral("12.8"));
        QCOMPARE(shown(), expected("0.07813", "0.9375", "106.67", "1.875", "7974788641.875"));
        QVERIFY(m_boxes->messages.isEmpty());

        // A pick from the list: the item above the stored "12" is 11.0592.
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(box->currentText(), QStringLiteral("11.0592"));
        QCOMPARE(shown(), expected("0.09042", "1.08507", "92.16", "2.17013888888889", "9230079446.61458"));
    }

    void everyRefusedTextOnTheWayGivesTheMessage()
    {
        auto* box = control<QComboBox>(m_window.get(), "cbox_osc_select");
        box->setFocus();
        box->lineEdit()->selectAll();
        // The texts on the way are "", "0", "0." and "0.5". The first three are refused, which
        // gives three messages. Only "0.5" is accepted.
        QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);      // ""
        QTest::keyClicks(box->lineEdit(), QStringLiteral("0.5")); // "0", "0.", "0.5"
        QCOMPARE(m_boxes->messages, QStringList(3, QStringLiteral("无效的晶振！")));
        // 0.5 MHz in 12T gives a 2 us clock and a 24 us machine cycle. 1e6/24 is about 41667 a
        // second, which shows as 4.17.
        QCOMPARE(shown(), expected("2", "24", "4.17", "48", "204154589232"));
    }

    // clang-format off
    void refusedTextsChangeNothing_data()
    {
        QTest::addColumn<QString>("text");
        // The refused texts are: no number, zero, a negative, a comma decimal, empty, a trailing
        // unit, values below the normal double range, 1e308, and 1e400, which overflows a double.
        for (const char* text : {"abc", "0", "-12", "11,0592", "", "12MHz", "1e-310", "1e308", "4.9e-324", "1e400"})
            QTest::newRow(text) << QString::fromLatin1(text);
    }
    // clang-format on

    void refusedTextsChangeNothing()
    {
        QFETCH(QString, text);
        auto* box = control<QComboBox>(m_window.get(), "cbox_osc_select");
        // An accepted value is set first so that "before" is a known, computed panel that the
        // refused text must leave alone.
        box->setEditText(QStringLiteral("11.0592"));
        const Shown before = shown();
        box->setEditText(text);
        QCOMPARE(m_boxes->messages, QStringList{QStringLiteral("无效的晶振！")});
        QCOMPARE(box->currentText(), text); // the typed text stays
        QCOMPARE(shown(), before);

        // A clock mode chosen now reads the same text and is refused as well.
        control<QRadioButton>(m_window.get(), "rdio_pubinfo_clock_1t")->click();
        // The click reads the combo text again and raises the second message.
        QCOMPARE(m_boxes->messages.size(), 2);
        QCOMPARE(shown(), before);
        // The next accepted text brings everything in step, in the mode now chosen.
        box->setEditText(QStringLiteral("12"));
        // In 1T one machine cycle is one clock, 0.08333 us, so 12 MHz gives 1200 units of ten
        // thousand.
        QCOMPARE(shown(), expected("0.08333", "0.08333", "1200", "0.166666666666667", "708870101.5"));
    }

    // clang-format off
    void absurdCrystalsShowNoInfinity_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("1e300") << "1e300" << "12t" << true;
        QTest::newRow("1e-300") << "1e-300" << "12t" << false;
        // Paired with the refused 1e-300 row, this puts the lower acceptance limit between 1e-300
        // and 1e-296 in 12T.
        QTest::newRow("1e-296") << "1e-296" << "12t" << true;
        QTest::newRow("1e305, 1T") << "1e305" << "1t" << false;
        QTest::newRow("1e-310") << "1e-310" << "12t" << false;
        QTest::newRow("1e308") << "1e308" << "12t" << false;
        QTest::newRow("1.7e308") << "1.7e308" << "1t" << false;
    }
    // clang-format on

    void absurdCrystalsShowNoInfinity()
    {
        QFETCH(QString, text);
        QFETCH(QString, mode);
        QFETCH(bool, accepted);
        control<QRadioButton>(m_window.get(), qPrintable(QStringLiteral("rdio_pubinfo_clock_") + mode))->click();
        control<QComboBox>(m_window.get(), "cbox_osc_select")->setEditText(text);
        // A message appears exactly when the row expects a refusal.
        QCOMPARE(m_boxes->messages.isEmpty(), accepted);
        // The check covers every line edit and label in the window, not only the panel.
        for (const QLineEdit* edit : m_window->findChildren<QLineEdit*>())
            QVERIFY2(sound(edit->text()), qPrintable(edit->objectName() + QLatin1String(": ") + edit->text()));
        for (const QLabel* label : m_window->findChildren<QLabel*>())
            QVERIFY2(sound(label->text()), qPrintable(label->objectName() + QLatin1String(": ") + label->text()));
    }

    void inputsLockAndUnlockInOrder()
    {
        const QList<QWidget*> inputs = {control<QWidget>(m_window.get(), "cbox_osc_select"),
                                        control<QWidget>(m_window.get(), "rdio_pubinfo_clock_12t"),
                                        control<QWidget>(m_window.get(), "rdio_pubinfo_clock_6t"),
                                        control<QWidget>(m_window.get(), "rdio_pubinfo_clock_4t"),
                                        control<QWidget>(m_window.get(), "rdio_pubinfo_clock_1t")};
        // These are the combo and the four clock radios. Disabling must reach each of them, and
        // enabling must restore each one.
        m_window->DisableOscInputs();
        for (QWidget* input : inputs)
            QVERIFY(!input->isEnabled());
        m_window->EnableOscInputs();
        for (QWidget* input : inputs)
            QVERIFY(input->isEnabled());
    }

private:
    static Shown expected(const char* clock, const char* machine, const char* rate, const char* minDelay,
                          const char* maxDelay)
    {
        // Only the labels carry fixed wording around the number. The two delay fields hold the
        // bare number.
        return {QStringLiteral("时钟周期 %1us").arg(QLatin1String(clock)),
                QStringLiteral("机器周期 %1us").arg(QLatin1String(machine)),
                QStringLiteral("每秒大约执行 %1 万条指令").arg(QLatin1String(rate)), QLatin1String(minDelay),
                QLatin1String(maxDelay)};
    }
    static Shown expected(const QString& clock, const QString& machine, const QString& rate, const QString& minDelay,
                          const QString& maxDelay)
    {
        // Each qPrintable buffer lives until the end of this full expression, which is long enough
        // for the inner call to copy it into a QString.
        return expected(qPrintable(clock), qPrintable(machine), qPrintable(rate), qPrintable(minDelay),
                        qPrintable(maxDelay));
    }

    Shown shown() const
    {
        return {control<QLabel>(m_window.get(), "lab_pubinfo_clock_cycle")->text(),
                control<QLabel>(m_window.get(), "lab_pubinfo_machine_cycle")->text(),
                control<QLabel>(m_window.get(), "lab_pubinfo_cmd_count")->text(),
                control<QLineEdit>(m_window.get(), "Edit3")->text(),
                control<QLineEdit>(m_window.get(), "Edit4")->text()};
    }

    static bool sound(const QString& text)
    {
        // A text fails if it contains "inf" or "nan" in any letter case, inside any word.
        return !text.contains(QLatin1String("inf"), Qt::CaseInsensitive) &&
               !text.contains(QLatin1String("nan"), Qt::CaseInsensitive);
    }
};

QTEST_MAIN(TestCrystal)
#include "test_crystal.moc"
