// The window frame: start-up, shape, centring above the taskbar, maximise and restore, the title
// bar's buttons and dragging, the message boxes and the memo copy.

#include "uitest.h"
#include "unt_main.h"

#include "screenarea.h"

#include "calc/delay.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>

#include <memory>

namespace {

// Every test starts on this screen: 1024 x 768 with the available area ending 30 px above the
// bottom. From it the centred window's top-left is ((1024 − 772) / 2, (768 − 574) / 2 − 30 / 2) =
// (126, 97 − 15) = (126, 82), the geometry the tests below expect.
const ScreenArea kScreen1024 = {QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 738)}; // 30 px taskbar below

// QPixmap has no equality operator, so two labels' pictures are compared as images, pixel by
// pixel.
QImage imageOf(const QLabel* label)
{
    return label->pixmap().toImage();
}

// A point inside `control`, in the coordinates of its window.
QPoint inWindow(const QWidget* control, QPoint local)
{
    // QTest mouse events go to the window handle in window coordinates, so each click is
    // dispatched by Qt to whatever widget lies at that point, as a user's would be.
    return control->mapTo(control->window(), local);
}

} // namespace

class TestMainWindow : public QObject, private PageUnderTest {
    Q_OBJECT

private slots:
    // Several tests close the window with its own buttons; without this the last closed window
    // would end the application's event loop in the middle of the run.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // The override comes before the window opens, so its constructor already centres against
    // kScreen1024.
    void init()
    {
        SetScreenAreaOverride(kScreen1024);
        openWindow(Display::Hidden);
    }

    // The window is closed before the override is cleared, the reverse of init, so it never sees
    // the real screen; centring and maximiseWithoutTaskbarCoversTheScreen also rely on this reset.
    void cleanup()
    {
        closePage();
        SetScreenAreaOverride(std::nullopt);
    }

    void startUp()
    {
        Tfrm_main& w = *m_window;
        QCOMPARE(w.windowTitle(), QStringLiteral("Zorvik"));
        QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
        // (126, 82) is the centred position worked out from kScreen1024; 772 x 574 is the window
        // size used throughout.
        QCOMPARE(w.geometry(), QRect(126, 82, 772, 574));
        QCOMPARE(control<QLabel>(&w, "lab_frmtit_caption")->text(), QStringLiteral("Zorvik  v1.0"));
        QCOMPARE(control<QLabel>(&w, "lab_frmtit_caption_bg")->pos(), QPoint(33, 6));
        QCOMPARE(control<QStackedWidget>(&w, "PageControl1")->currentIndex(), 0);
        QCOMPARE(control<QComboBox>(&w, "cbox_osc_select")->currentText(), QStringLiteral("12"));
        QVERIFY(control<QRadioButton>(&w, "rdio_pubinfo_clock_12t")->isChecked());
        // 0.08333 is 1 / 12 µs, one period of the 12 MHz value in the combo box above.
        QCOMPARE(control<QLabel>(&w, "lab_pubinfo_clock_cycle")->text(), QStringLiteral("时钟周期 0.08333us"));
        QCOMPARE(control<QLineEdit>(&w, "Edit3")->text(), QStringLiteral("2"));
        QCOMPARE(control<QLineEdit>(&w, "Edit4")->text(), QStringLiteral("8506441218"));
        QVERIFY(m_boxes->messages.isEmpty());

        // The bands add up to the window; the pictures are in place.
        QCOMPARE(control<QWidget>(&w, "pnl_client_area")->geometry(), QRect(0, 129, 772, 440));
        // The bands stack without gaps: the client area runs from 129 to 129 + 440 = 569, where
        // this 5 px strip starts and ends at 574, the window height.
        QCOMPARE(control<QWidget>(&w, "pnl_frm_bottom")->geometry(), QRect(0, 569, 772, 5));
        QCOMPARE(control<QWidget>(&w, "pnl_clientarea_show")->geometry(), QRect(205, 8, 554, 398));
        QVERIFY(!control<QLabel>(&w, "img_frmtit_client")->pixmap().isNull());
        // A restored window's maximise/restore button shows the maximise picture;
        // maximiseAndRestoreWithTheButton checks the swap.
        QCOMPARE(imageOf(control<QLabel>(&w, "img_frmtit_btn_max_restore")),
                 imageOf(control<QLabel>(&w, "img_frmtit_btn_max")));

        // The focus check needs the window shown and active, since a hidden window has no focus
        // widget.
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(&w, "Edit5"));
    }

    void roundedCorners()
    {
        // A 772 x 574 region with 4 x 4 corner rounding, the shape the window's mask must equal.
        const QRegion shape = RoundRectRegion(772, 574, 4, 4);
        QCOMPARE(shape.boundingRect(), QRect(0, 0, 772, 574));
        // Each corner loses two pixels of its outer row and one of the next.
        for (const QPoint& corner : {QPoint(0, 0), QPoint(771, 0), QPoint(0, 573), QPoint(771, 573)}) {
            // dx and dy point inward from each corner: +1 along a left or top edge, −1 along a
            // right or bottom one. For (771, 0), (770, 0) and (771, 1) must be cut off while (769,
            // 0), (770, 1) and (771, 2) stay inside.
            const int dx = corner.x() == 0 ? 1 : -1;
            const int dy = corner.y() == 0 ? 1 : -1;
            QVERIFY(!shape.contains(corner));
            QVERIFY(!shape.contains(corner + QPoint(dx, 0)));
            QVERIFY(!shape.contains(corner + QPoint(0, dy)));
            QVERIFY(shape.contains(corner + QPoint(2 * dx, 0)));
            QVERIFY(shape.contains(corner + QPoint(dx, dy)));
            QVERIFY(shape.contains(corner + QPoint(0, 2 * dy)));
        }
        // Zero rounding gives the plain rectangle, with no pixel removed.
        QCOMPARE(RoundRectRegion(10, 10, 0, 0), QRegion(0, 0, 10, 10));
        QCOMPARE(m_window->mask(), shape);
    }

    // clang-format off
    void centring_data()
    {
        // Each row fits x = (width − 772) / 2 and y = (height − 574) / 2 − taskbar / 2 in integer
        // division, the taskbar being the gap between the screen's and the available area's bottom
        // edges.
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<int>("taskbar");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("1024x768, taskbar below") << QRect(0, 0, 1024, 768) << QRect(0, 0, 1024, 738) << 30 << QPoint(126, 82);
        QTest::newRow("no taskbar") << QRect(0, 0, 1024, 768) << QRect(0, 0, 1024, 768) << 0 << QPoint(126, 97);
        // A taskbar at the left or top leaves the bottom edge alone, so its height counts as 0 and
        // the window sits at the plain centre, 97.
        QTest::newRow("taskbar at the left") << QRect(0, 0, 1024, 768) << QRect(30, 0, 994, 768) << 0 << QPoint(126, 97);
        QTest::newRow("taskbar at the top") << QRect(0, 0, 1024, 768) << QRect(0, 30, 1024, 738) << 0 << QPoint(126, 97);
        // (1023 − 772) / 2 = 125.5 truncates to 125.
        QTest::newRow("1023 wide") << QRect(0, 0, 1023, 768) << QRect(0, 0, 1023, 738) << 30 << QPoint(125, 82);
        // x = 28 / 2 = 14; y = 26 / 2 − 31 / 2 = 13 − 15 = −2, so the window may start above the
        // screen's top edge.
        QTest::newRow("800x600, 31 px taskbar") << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 569) << 31 << QPoint(14, -2);
        // Both offsets go negative, (−132 / 2, −94 / 2); the window is not pushed back onto the
        // screen.
        QTest::newRow("smaller than the window") << QRect(0, 0, 640, 480) << QRect(0, 0, 640, 480) << 0 << QPoint(-66, -47);
    }
    // clang-format on

    void centring()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, available);
        QFETCH(int, taskbar);
        QFETCH(QPoint, topLeft);
        SetScreenAreaOverride(ScreenArea{screen, available});
        QCOMPARE(GetTaskbarHeight(), taskbar);
        // A fresh window, built after this row's override, because m_window was centred against
        // kScreen1024 when init opened it.
        Tfrm_main window;
        QCOMPARE(window.geometry(), QRect(topLeft, QSize(772, 574)));
    }

    void maximiseAndRestoreWithTheButton()
    {
        Tfrm_main& w = *m_window;
        showAndWait();
        auto* button = control<QLabel>(&w, "img_frmtit_btn_max_restore");
        QCOMPARE(button->toolTip(), QStringLiteral("最大化"));

        // (7, 8) lies inside the 15 x 16 button picture.
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, inWindow(button, QPoint(7, 8)));
        QVERIFY(w.IsMaximised());
        // Maximising fills the available area, 1024 x 738, leaving the 30 px taskbar uncovered.
        QCOMPARE(w.geometry(), QRect(0, 0, 1024, 738));
        // The mask is rebuilt for the new size, keeping the same corner rounding.
        QCOMPARE(w.mask(), RoundRectRegion(1024, 738, 4, 4));
        QCOMPARE(button->toolTip(), QStringLiteral("还原"));
        QCOMPARE(imageOf(button), imageOf(control<QLabel>(&w, "img_frmtit_btn_restore")));
        // The frame follows the new size: the buttons keep to the right edge, the frame grows.
        QCOMPARE(button->pos(), QPoint(730 + 252, 5));
        QCOMPARE(control<QWidget>(&w, "pnl_clientarea_show")->size(), QSize(554 + 252, 398 + 164));
        QCOMPARE(control<QWidget>(&w, "lab_move_word")->pos(), QPoint(208, 413 + 164));

        // A second click returns to the centred geometry from before the maximise.
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, inWindow(button, QPoint(7, 8)));
        QVERIFY(!w.IsMaximised());
        QCOMPARE(w.geometry(), QRect(126, 82, 772, 574));
        QCOMPARE(w.mask(), RoundRectRegion(772, 574, 4, 4));
        QCOMPARE(button->toolTip(), QStringLiteral("最大化"));
        QCOMPARE(imageOf(button), imageOf(control<QLabel>(&w, "img_frmtit_btn_max")));
        QCOMPARE(button->pos(), QPoint(730, 5));
        QCOMPARE(control<QWidget>(&w, "pnl_clientarea_show")->size(), QSize(554, 398));
    }

    void maximiseWithoutTaskbarCoversTheScreen()
    {
        SetScreenAreaOverride(ScreenArea{QRect(0, 0, 1280, 800), QRect(0, 0, 1280, 800)});
        // Calling the click handler directly with a null sender works on the hidden window. The
        // override was changed after the window was centred, so the maximised size must come from
        // the screen area read at the time of the click.
        m_window->img_frmtit_btn_max_restoreClick(nullptr);
        QCOMPARE(m_window->geometry(), QRect(0, 0, 1280, 800));
    }

    void doubleClickOnTheTitleToggles()
    {
        Tfrm_main& w = *m_window;
        showAndWait();
        const QPoint title = inWindow(control<QLabel>(&w, "img_frmtit_client"), QPoint(300, 12));
        // (300, 12) is on the title surface and away from the caption and buttons that lie over
        // it.
        QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, title);
        QCOMPARE(w.geometry(), QRect(0, 0, 1024, 738));
        QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, title);
        QCOMPARE(w.geometry(), QRect(126, 82, 772, 574));
        QVERIFY(w.isVisible());
    }

    void doubleClickOnTheIconCloses()
    {
        Tfrm_main& w = *m_window;
        showAndWait();
        auto* icon = control<QLabel>(&w, "img_frmtit_icon");
        // A single click on the icon must not close the window; only the double click below does.
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, inWindow(icon, QPoint(10, 8)));
        QVERIFY(w.isVisible());
        QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, inWindow(icon, QPoint(10, 8)));
        QVERIFY(!w.isVisible());
    }

    void closeAndMinimiseButtons()
    {
        Tfrm_main& w = *m_window;
        showAndWait();
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {},
                          inWindow(control<QLabel>(&w, "img_frmtit_btn_min"), QPoint(7, 8)));
        QVERIFY(w.windowState() & Qt::WindowMinimized);
        // A minimised window takes no clicks, so it is restored and exposed again before the close
        // button is clicked.
        w.showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {},
                          inWindow(control<QLabel>(&w, "img_frmtit_btn_close"), QPoint(7, 8)));
        QVERIFY(!w.isVisible());
    }

    void dragWaitsForTheHoldOff()
    {
        Tfrm_main& w = *m_window;
        showAndWait();
        auto* surface = control<QLabel>(&w, "img_frmtit_client");
        auto* timer = control<QTimer>(&w, "Timer1");
        const QPoint press = inWindow(surface, QPoint(100, 10));
        const QPoint pointer = inWindow(surface, QPoint(131, 12));

        // A press on the title surface starts the 80 ms hold-off on Timer1 instead of dragging at
        // once; moves during it leave the window where it is.
        QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, press);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 80);
        QTest::mouseMove(w.windowHandle(), inWindow(surface, QPoint(120, 11)));
        QCOMPARE(w.pos(), QPoint(126, 82)); // still held off

        // Calling the tick slot directly ends the hold-off without waiting 80 ms, and it stops the
        // timer.
        w.Timer1Timer(timer); // the tick
        QVERIFY(!timer->isActive());
        // The first move after the hold-off covers the whole way from the press point.
        QTest::mouseMove(w.windowHandle(), pointer);
        // The press was at (100, 10) on the surface and the pointer is now at (131, 12), an offset
        // of (31, 2), so the window moves from (126, 82) to (157, 84); the earlier move to (120,
        // 11) is not counted twice.
        QCOMPARE(w.pos(), QPoint(126 + 31, 82 + 2));
        // The press point stays under the pointer: the window follows each further step.
        const QPoint underPointer = press + QPoint(5, 1);
        QTest::mouseMove(w.windowHandle(), underPointer);
        QCOMPARE(w.pos(), QPoint(157 + 5, 84 + 1));

        // After the release, a move of (20, 3) must leave the window at (162, 85).
        QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, press);
        QTest::mouseMove(w.windowHandle(), press + QPoint(20, 3));
        QCOMPARE(w.pos(), QPoint(162, 85)); // a release ends the drag
    }

    void holdOffEndsByItself()
    {
        Tfrm_main& w = *m_window;
        showAndWait();
        auto* timer = control<QTimer>(&w, "Timer1");
        QTest::mousePress(w.windowHandle(), Qt::LeftButton, {},
                          inWindow(control<QLabel>(&w, "img_frmtit_client"), QPoint(100, 10)));
        QVERIFY(timer->isActive());
        // QTRY spins the event loop for up to two seconds, so the real timer can fire and end the
        // hold-off.
        QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), 2000);
        // The release ends the press so no drag stays open when cleanup closes the window.
        QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {},
                            inWindow(control<QLabel>(&w, "img_frmtit_client"), QPoint(100, 10)));
    }

    void rightButtonAndMaximisedDragNothing()
    {
        Tfrm_main& w = *m_window;
        showAndWait();
        auto* timer = control<QTimer>(&w, "Timer1");
        auto* surface = control<QLabel>(&w, "img_frmtit_client");

        // A right press during a hold-off stops it and drags nothing.
        QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, inWindow(surface, QPoint(100, 10)));
        // The right press comes while the left button is still held, during the hold-off.
        QTest::mousePress(w.windowHandle(), Qt::RightButton, {}, inWindow(surface, QPoint(100, 10)));
        QVERIFY(!timer->isActive());
        QTest::mouseMove(w.windowHandle(), inWindow(surface, QPoint(150, 20)));
        QCOMPARE(w.pos(), QPoint(126, 82));
        QTest::mouseRelease(w.windowHandle(), Qt::RightButton, {}, inWindow(surface, QPoint(150, 20)));
        QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, inWindow(surface, QPoint(150, 20)));

        // Once maximised, a press, a tick and a move must leave the geometry at the full available
        // area: a maximised window is not dragged.
        w.img_frmtit_btn_max_restoreClick(nullptr);
        QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, inWindow(surface, QPoint(100, 10)));
        w.Timer1Timer(timer);
        QTest::mouseMove(w.windowHandle(), inWindow(surface, QPoint(150, 20)));
        QCOMPARE(w.geometry(), QRect(0, 0, 1024, 738));
        QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, inWindow(surface, QPoint(150, 20)));
    }

    // clang-format off
    void pressesOverTheSurfaceDoNotDrag_data()
    {
        QTest::addColumn<QString>("name");
        // The controls that lie on top of the title surface; a press on any of them must not start
        // a drag.
        for (const char* name : {"lab_frmtit_caption", "lab_frmtit_caption_bg", "img_frmtit_icon", "img_frmtit_btn_min",
                                 "img_frmtit_btn_max_restore", "img_frmtit_btn_close"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    // clang-format on

    void pressesOverTheSurfaceDoNotDrag()
    {
        QFETCH(QString, name);
        Tfrm_main& w = *m_window;
        showAndWait();
        auto* over = w.findChild<QWidget*>(name);
        QVERIFY(over);
        // (2, 3) is inside each of these controls, so the press lands on the control and not on
        // the surface below.
        const QPoint press = inWindow(over, QPoint(2, 3));
        QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, press);
        QVERIFY(!control<QTimer>(&w, "Timer1")->isActive());
        // Even if the tick comes (here called directly with a null sender), no drag follows a
        // press that did not start a hold-off.
        w.Timer1Timer(nullptr);
        QTest::mouseMove(w.windowHandle(), press + QPoint(5, 30));
        QCOMPARE(w.geometry(), QRect(126, 82, 772, 574));
        // Released away from the control, so the press is not a click.
        QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, press + QPoint(5, 30));
        // The close button and the icon were pressed but not clicked, so the window must still be
        // showing.
        QVERIFY(w.isVisible());
    }

    void memoDoubleClickCopiesTheProgramText()
    {
        Tfrm_main& w = *m_window;
        showAndWait();
        control<QPushButton>(&w, "BitBtn1")->click();
        auto* memo = control<QPlainTextEdit>(&w, "Memo1");
        // The clipboard must match this routine exactly, the text built from 1000 and 1.0.
        const QString routine = QString::fromStdString(MakeAsmDelay(1000, 1.0));
        // The routine has CRLF line ends, so the comparison below covers them as well.
        QVERIFY(routine.contains(QLatin1String("\r\n")));

        QGuiApplication::clipboard()->clear();
        const QPoint inside = inWindow(memo->viewport(), QPoint(40, 30));
        QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, inside);
        QCOMPARE(QGuiApplication::clipboard()->text(), routine);
        // characterCount includes the document's final paragraph separator, hence the − 1: the
        // selection covers the whole text.
        QCOMPARE(memo->textCursor().selectionStart(), 0);
        QCOMPARE(memo->textCursor().selectionEnd(), memo->document()->characterCount() - 1);

        // Any other sender copies nothing.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        // Called directly with a sender other than the memo, the handler must leave the clipboard
        // as it was.
        w.Memo1DblClick(control<QLineEdit>(&w, "Edit5"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    }

    void realMessageBox()
    {
        // With no recorder set, ShowMsg opens a real QMessageBox, which blocks until answered.
        setDialogs(nullptr); // the real boxes for this test
        QString caption, text, buttons;
        bool iconless = false;
        // The single shot runs inside the modal box's event loop, reads its state and clicks the
        // first button so ShowMsg can return.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            caption = box->windowTitle();
            text = box->text();
            iconless = box->icon() == QMessageBox::NoIcon;
            for (QAbstractButton* b : box->buttons())
                buttons += b->text();
            box->buttons().first()->click();
        });
        ShowMsg(QStringLiteral("无效的晶振！"));
        // The recorder is restored before the checks, because a failing check returns from the
        // slot at once.
        setDialogs(m_boxes.get());
        QCOMPARE(caption, QStringLiteral("Zorvik"));
        QCOMPARE(text, QStringLiteral("无效的晶振！"));
        // Some styles add a mnemonic ampersand to the button text, so it is removed before
        // comparing.
        QCOMPARE(buttons.remove(QLatin1Char('&')), QStringLiteral("OK"));
        QVERIFY(iconless);
    }

    // clang-format off
    void realQuestionLeavesTheWindowUsable_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    // clang-format on

    void realQuestionLeavesTheWindowUsable()
    {
        QFETCH(bool, yes);
        Tfrm_main& w = *m_window;
        showAndWait();
        setDialogs(nullptr);
        bool checked = false;
        QTimer::singleShot(0, this, [&] {
            QMessageBox* box = nullptr;
            // The question box is not modal, so activeModalWidget cannot find it; it is looked up
            // among the visible top-level widgets instead.
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* b = qobject_cast<QMessageBox*>(top); b && b->isVisible())
                    box = b;
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), QStringLiteral("提示"));
            QCOMPARE(box->icon(), QMessageBox::Question);
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
            QVERIFY(!box->isModal());
            QVERIFY(!QApplication::activeModalWidget());
            QVERIFY(!box->parentWidget());
            // The window still takes input while the question is open.
            auto* caption = control<QLabel>(&w, "lab_btn_caption_2");
            // The caption of button 2 is clicked while the question is open; the page must switch
            // to 1, so the window still takes input.
            QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, inWindow(caption, QPoint(5, 5)));
            QCOMPARE(control<QStackedWidget>(&w, "PageControl1")->currentIndex(), 1);
            checked = true;
            box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        // askYesNo does not return until the box is answered, so the single shot runs while it
        // waits; checked proves that the lambda ran.
        const bool answer = dialogs().askYesNo(QStringLiteral("提示"), QString::fromUtf8(kLongDelayQuestion));
        setDialogs(m_boxes.get());
        QVERIFY(checked);
        QCOMPARE(answer, yes);
    }

private:
    void showAndWait()
    {
        m_window->show();
        // A failing QVERIFY here returns only from this helper, but the failure is still recorded
        // for the test.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
};

// QTEST_MAIN creates the QApplication and runs every private slot in declaration order, calling
// init and cleanup around each test function.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
