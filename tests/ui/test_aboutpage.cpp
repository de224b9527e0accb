// The about page: its texts and places, the links' hover look, and the addresses their clicks
// hand to the desktop (recorded, never opened).

#include "uitest.h"
#include "unt_main.h"

#include "contact.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>

// Qt Test calls init before and cleanup after every test function, and for each data row, so every
// check runs on TabSheet7 opened by openPage and is followed by closePage.
class TestAboutPage : public QObject, private PageUnderTest {
    Q_OBJECT

private slots:
    void init() { openPage("TabSheet7"); }
    void cleanup() { closePage(); }

    void texts_data()
    {
        addControlColumns();
        // The link texts are built from the contact constants with a three-character prefix, so
        // these rows follow kWebAddress and kMailAddress if they change. web and mail are locals,
        // so the constData pointers stay valid through the controlRow calls below.
        const QByteArray web = QByteArray("网站：") + kWebAddress;
        const QByteArray mail = QByteArray("邮箱：") + kMailAddress;
        // clang-format off
        controlRow("Label90", "TabSheet7", QRect(24, 24, 0, 0), "关于本软件");
        controlRow("Label96", "TabSheet7", QRect(48, 48, 0, 0), "本软件是一款单片机开发辅助工具，提供常用51系列单片机的参数计算和资料查询功能。");
        controlRow("Label97", "TabSheet7", QRect(24, 104, 0, 0), "版本  v1.0");
        controlRow("Label99", "TabSheet7", QRect(24, 184, 0, 0), "联系我们");
        controlRow("Label102", "TabSheet7", QRect(48, 208, 0, 0), web.constData());
        controlRow("Label100", "TabSheet7", QRect(48, 232, 0, 0), mail.constData());
        // clang-format on
    }

    void texts()
    {
        // On top of the row's own checks, every unhovered label must use the application's
        // window-text colour and a non-bold font.
        checkControlRow(m_window.get());
        QFETCH(QString, name);
        auto* label = c<QLabel>(qPrintable(name));
        QCOMPARE(label->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));
        QVERIFY(!label->font().bold());
        // Only the two contact labels, Label102 and Label100, must show the pointing-hand cursor;
        // every other row expects the arrow.
        const bool link = name == QLatin1String("Label102") || name == QLatin1String("Label100");
        QCOMPARE(label->cursor().shape(), link ? Qt::PointingHandCursor : Qt::ArrowCursor);
        // Everything lies inside the page.
        QVERIFY(label->geometry().right() < c<QWidget>("TabSheet7")->width());
    }

    void hoverHighlightsOneLink_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("other");
        QTest::newRow("web") << QStringLiteral("Label102") << QStringLiteral("Label100");
        QTest::newRow("mail") << QStringLiteral("Label100") << QStringLiteral("Label102");
    }

    // Hovering one link must turn it blue (0,0,255) and bold while the other link keeps the normal
    // colour. Leaving must restore the colour and a plain font, with no bold, italic, underline or
    // strike-out left over.
    void hoverHighlightsOneLink()
    {
        QFETCH(QString, link);
        QFETCH(QString, other);
        auto* hovered = c<QLabel>(qPrintable(link));
        auto* untouched = c<QLabel>(qPrintable(other));
        const QColor windowText = QApplication::palette().color(QPalette::WindowText);

        enter(hovered);
        QCOMPARE(hovered->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(hovered->font().bold());
        // Still sized to its text in bold.
        QVERIFY(hovered->width() >= hovered->sizeHint().width());
        QCOMPARE(untouched->palette().color(QPalette::WindowText), windowText);
        QVERIFY(!untouched->font().bold());

        leave(hovered);
        QCOMPARE(hovered->palette().color(QPalette::WindowText), windowText);
        const QFont font = hovered->font();
        QVERIFY(!font.bold() && !font.italic() && !font.underline() && !font.strikeOut());
        QCOMPARE(untouched->palette().color(QPalette::WindowText), windowText);
    }

    void clicksHandTheAddressToTheDesktop()
    {
        // Both clicks land at (10,5), inside each label. The expected list is in click order: the
        // web address as it is, then the mail address under a mailto: scheme.
        QTest::mouseClick(c<QLabel>("Label102"), Qt::LeftButton, {}, QPoint(10, 5));
        QTest::mouseClick(c<QLabel>("Label100"), Qt::LeftButton, {}, QPoint(10, 5));
        const QList<QUrl> expected = {QUrl(QString::fromLatin1(kWebAddress)),
                                      QUrl(QStringLiteral("mailto:") + QLatin1String(kMailAddress))};
        QCOMPARE(m_desktop->opened, expected);
        // What each label shows after its word is what its click opens.
        QCOMPARE(c<QLabel>("Label102")->text().mid(3), expected[0].toString());
        QCOMPARE(c<QLabel>("Label100")->text().mid(3), expected[1].path());
        QVERIFY(expected[0].isValid() && expected[1].isValid());
    }

    void anAddressThatCannotBeOpenedChangesNothing()
    {
        // With opens false, the handed-over URL is refused. The click must still be passed on
        // once, but the label text must not change, no message box may appear, and PageControl1
        // must stay on TabSheet7.
        m_desktop->opens = false;
        auto* web = c<QLabel>("Label102");
        const QString before = web->text();
        QTest::mouseClick(web, Qt::LeftButton, {}, QPoint(10, 5));
        QCOMPARE(m_desktop->opened.size(), 1);
        QCOMPARE(web->text(), before);
        QVERIFY(m_boxes->messages.isEmpty());
        QCOMPARE(c<QStackedWidget>("PageControl1")->currentWidget()->objectName(), QStringLiteral("TabSheet7"));
    }

    void aPressThatEndsOutsideIsNoClick()
    {
        auto* web = c<QLabel>("Label102");
        QTest::mousePress(web, Qt::LeftButton, {}, QPoint(10, 5));
        // The press is on the label and the release is 20 pixels below its bottom edge. A click
        // needs both, so nothing may be handed over.
        QTest::mouseRelease(web, Qt::LeftButton, {}, QPoint(10, web->height() + 20));
        QVERIFY(m_desktop->opened.isEmpty());
    }

private:
    // Sends a QEnterEvent at local (5,5), with the scene and global positions both mapped to
    // screen coordinates. The event goes straight to the widget, so the hover handling runs
    // without moving the real cursor.
    static void enter(QWidget* widget)
    {
        QEnterEvent event(QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), widget->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(widget, &event);
    }
    static void leave(QWidget* widget)
    {
        // A bare Leave event is enough to end the hover started by enter.
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(widget, &event);
    }
};

// QTEST_MAIN supplies main, which creates the application and runs each private slot as a test.
// The .moc include provides the meta-object code that Q_OBJECT needs for a class declared in a
// .cpp file.
QTEST_MAIN(TestAboutPage)
#include "test_aboutpage.moc"
