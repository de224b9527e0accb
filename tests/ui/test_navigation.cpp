// The navigation column: the highlight, the page each button shows, the tree panels and their
// back buttons. Clicks go through the window, so they land on whatever lies on top.

#include "uitest.h"
#include "unt_main.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <memory>

namespace {

const char* const kButtons[] = {"img_main_btn_delay", "img_main_btn_2", "img_main_btn_3", "img_main_btn_4",
                                "img_main_btn_5",     "img_main_btn_6", "img_main_btn_7", "img_main_btn_8"};

} // namespace

class TestNavigation : public QObject, private PageUnderTest {
    Q_OBJECT

private slots:
    void init() { openWindow(Display::Active); }
    void cleanup() { closePage(); }

    void startsWithTheFirstButton()
    {
        QCOMPARE(highlighted(), QStringLiteral("img_main_btn_delay"));
        QCOMPARE(pages()->currentIndex(), 0);
        for (const char* name : kButtons)
            QCOMPARE(control<QLabel>(m_window.get(), name)->pos().x(), 8);
        QCOMPARE(control<QLabel>(m_window.get(), "img_main_btn_8")->pos().y(), 8 + 48 * 7);
        QCOMPARE(control<QLabel>(m_window.get(), "lab_btn_caption_8")->text(), QStringLiteral("关于"));
        auto* twin = control<QLabel>(m_window.get(), "lab_btn_caption_8bg");
        QCOMPARE(twin->pos(), QPoint(72, 20 + 48 * 7));
        QCOMPARE(twin->text(), QStringLiteral("关于"));
        QCOMPARE(twin->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(twin->font().pixelSize(), 14);
        QCOMPARE(control<QLabel>(m_window.get(), "lab_btn_caption_delay")->font().pixelSize(), 14);
        QVERIFY(control<QWidget>(m_window.get(), "Panel4")->isHidden());
        QVERIFY(control<QWidget>(m_window.get(), "Panel5")->isHidden());
    }

    // clang-format off
    void clicks_data()
    {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("page");
        QTest::newRow("caption 关于") << "lab_btn_caption_8" << "img_main_btn_8" << 6;
        QTest::newRow("icon 2") << "img_main_btn_icon_2" << "img_main_btn_2" << 1;
        QTest::newRow("button 3") << "img_main_btn_3" << "img_main_btn_3" << 2;
        QTest::newRow("caption 4") << "lab_btn_caption_4" << "img_main_btn_4" << 3;
        QTest::newRow("icon 7") << "img_main_btn_icon_7" << "img_main_btn_7" << 5;
        QTest::newRow("highlighted icon") << "img_main_btn_icon_delay" << "img_main_btn_delay" << 0;
    }
    // clang-format on

    void clicks()
    {
        QFETCH(QString, clicked);
        QFETCH(QString, button);
        QFETCH(int, page);
        clickOn(clicked);
        QCOMPARE(highlighted(), button);
        QCOMPARE(pages()->currentIndex(), page);
    }

    void theHighlightedButtonIgnoresClicks()
    {
        clickOn(QStringLiteral("lab_btn_caption_3"));
        pages()->setCurrentIndex(5); // so that a page change would show
        for (const char* name : {"img_main_btn_3", "lab_btn_caption_3"}) {
            clickOn(QString::fromLatin1(name));
            QCOMPARE(pages()->currentIndex(), 5);
            QCOMPARE(highlighted(), QStringLiteral("img_main_btn_3"));
        }
        // The icon's own name is never the highlighted one: its click goes through.
        clickOn(QStringLiteral("img_main_btn_icon_3"));
        QCOMPARE(pages()->currentIndex(), 2);
        QCOMPARE(highlighted(), QStringLiteral("img_main_btn_3"));
    }

    void senderRules()
    {
        // The caption's name after its 16-character prefix, at most six characters.
        m_window->img_main_btn_delayClick(control<QLabel>(m_window.get(), "lab_btn_caption_7"));
        QCOMPARE(highlighted(), QStringLiteral("img_main_btn_7"));
        // Shadow twins and other labels are no navigation.
        for (const char* name : {"lab_move_word", "lab_pubinfo_osc"}) {
            m_window->img_main_btn_delayClick(control<QLabel>(m_window.get(), name));
            QCOMPARE(highlighted(), QStringLiteral("img_main_btn_7"));
            QCOMPARE(pages()->currentIndex(), 5);
        }
        m_window->img_main_btn_delayClick(nullptr);
        QCOMPARE(pages()->currentIndex(), 5);
    }

    // clang-format off
    void treePanels_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<int>("storedLeft");
        QTest::addColumn<QString>("back");
        QTest::newRow("5: MCU data") << "lab_btn_caption_5" << "Panel4" << 68 << "BitBtn4";
        QTest::newRow("6: quick reference") << "lab_btn_caption_6" << "Panel5" << 98 << "BitBtn5";
    }
    // clang-format on

    void treePanels()
    {
        QFETCH(QString, caption);
        QFETCH(QString, panel);
        QFETCH(int, storedLeft);
        QFETCH(QString, back);
        auto* tree = m_window->findChild<QWidget*>(panel);
        QVERIFY(tree);
        QCOMPARE(tree->geometry(), QRect(storedLeft, 8, 194, 397));

        clickOn(QStringLiteral("lab_btn_caption_2"));
        clickOn(caption);
        QCOMPARE(pages()->currentIndex(), 4);
        QVERIFY(tree->isVisible());
        QCOMPARE(tree->geometry(), QRect(8, 8, 194, 397));
        // The panel covers the buttons: a click where button 3 lies reaches the panel.
        clickOn(QStringLiteral("img_main_btn_3"));
        QCOMPARE(pages()->currentIndex(), 4);

        // Back to the delay page, with the focus in the delay field.
        m_window->findChild<QPushButton*>(back)->click();
        QVERIFY(tree->isHidden());
        QCOMPARE(highlighted(), QStringLiteral("img_main_btn_delay"));
        QCOMPARE(pages()->currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(m_window.get(), "Edit5"));

        // Once moved, a panel stays at x 8; Esc presses the back button of the one showing.
        clickOn(caption);
        QCOMPARE(tree->pos(), QPoint(8, 8));
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QVERIFY(tree->isHidden());
        QCOMPARE(pages()->currentIndex(), 0);
    }

    void treePanelsFollowTheWindowHeight()
    {
        clickOn(QStringLiteral("lab_btn_caption_5"));
        m_window->img_frmtit_btn_max_restoreClick(nullptr);
        auto* panel = control<QWidget>(m_window.get(), "Panel4");
        QCOMPARE(panel->pos(), QPoint(8, 8));
        QCOMPARE(panel->height(), m_window->height() - 574 + 397);
        m_window->img_frmtit_btn_max_restoreClick(nullptr);
        QCOMPARE(panel->geometry(), QRect(8, 8, 194, 397));
    }

    void returningToTheDelayPageFocusesTheDelayField()
    {
        clickOn(QStringLiteral("lab_btn_caption_2"));
        QVERIFY(QApplication::focusWidget() != control<QLineEdit>(m_window.get(), "Edit5"));
        clickOn(QStringLiteral("img_main_btn_icon_delay"));
        QCOMPARE(pages()->currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(m_window.get(), "Edit5"));
    }

private:
    QStackedWidget* pages() const { return control<QStackedWidget>(m_window.get(), "PageControl1"); }

    // The one button with the selected picture, 194 wide; the others must show the normal one.
    QString highlighted() const
    {
        const QImage selected = control<QLabel>(m_window.get(), "img_btn_bg_se")->pixmap().toImage();
        const QImage normal = control<QLabel>(m_window.get(), "img_btn_bg_nose")->pixmap().toImage();
        QString found;
        for (const char* name : kButtons) {
            const QLabel* button = control<QLabel>(m_window.get(), name);
            const QImage shows = button->pixmap().toImage();
            if (shows == selected && button->width() == 194) {
                if (!found.isEmpty())
                    return QStringLiteral("more than one");
                found = QString::fromLatin1(name);
            } else if (shows != normal || button->width() != 187) {
                return QStringLiteral("%1 shows neither picture").arg(QLatin1String(name));
            }
        }
        return found;
    }

    // A click at a point of the control that no sibling covers, as a user would make it.
    void clickOn(const QString& name)
    {
        auto* target = m_window->findChild<QWidget*>(name);
        QVERIFY(target);
        const QPoint at = target->mapTo(m_window.get(), QPoint(4, target->height() / 2));
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, at);
    }
};

QTEST_MAIN(TestNavigation)
#include "test_navigation.moc"
