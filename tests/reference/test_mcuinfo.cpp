// Qt Test (offscreen): the browser display against a scripted engine, for what a real engine
// cannot be made to do on demand: never finish, finish at once, or run another display mid-wait.

#include "mcuinfo.h"
#include "scriptedengine.h"
#include "webbrowser.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

class TestMcuInfo : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void engineMadeOnFirstDisplayOnly();
    void bytesReachTheEngineUnchanged_data();
    void bytesReachTheEngineUnchanged();
    void pendingEventsRunEvenWhenReadyAtOnce();
    void streamLoadsFromItsFirstByte();
    void unreadableStreamLoadsNothing_data();
    void unreadableStreamLoadsNothing();
    void visibilityFollowsTheVisibleFlag_data();
    void visibilityFollowsTheVisibleFlag();
    void noEngineStillShowsTheControl();
    void engineThatNeverFinishesIsGivenUp();
    void twoDisplaysInARow();
    void overtakenDisplayLeavesTheLaterRequest_data();
    void overtakenDisplayLeavesTheLaterRequest();
    void browserClosedDuringTheWait();

private:
    void useEngine(ScriptedEngine::Finish finish, std::function<void()> onNavigate = {});

    EngineLog m_log;
    std::unique_ptr<QWidget> m_window;
    WebBrowser* m_browser = nullptr;
};

void TestMcuInfo::init()
{
    m_log = {};
    m_window = std::make_unique<QWidget>();
    m_window->resize(400, 300);
    m_browser = new WebBrowser(m_window.get());
    m_browser->setObjectName(QStringLiteral("WebBrowser1"));
    m_browser->setGeometry(0, 0, 400, 300);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    useEngine(ScriptedEngine::Finish::AfterTimer);
}

void TestMcuInfo::cleanup()
{
    m_window.reset();
    setBrowserEngineFactory({});
}

void TestMcuInfo::useEngine(ScriptedEngine::Finish finish, std::function<void()> onNavigate)
{
    setBrowserEngineFactory([this, finish, onNavigate](QWidget* parent) {
        return std::make_unique<ScriptedEngine>(parent, m_log, finish, onNavigate);
    });
}

void TestMcuInfo::engineMadeOnFirstDisplayOnly()
{
    QCOMPARE(m_browser->existingEngine(), nullptr);
    ShowHtmlInBrowser(m_browser, "a");
    QCOMPARE(m_log.made, 1);
    BrowserEngine* engine = m_browser->existingEngine();
    QVERIFY(engine);
    ShowHtmlInBrowser(m_browser, "b");
    QCOMPARE(m_log.made, 1);
    QCOMPARE(m_browser->existingEngine(), engine);
    // The engine's view covers the whole control, and grows with it.
    QCOMPARE(engine->widget()->parentWidget(), m_browser);
    m_browser->resize(320, 200);
    QTRY_COMPARE(engine->widget()->geometry(), m_browser->rect());
}

void TestMcuInfo::bytesReachTheEngineUnchanged_data()
{
    QTest::addColumn<QByteArray>("html");
    // clang-format off
    QTest::newRow("plain text") << QByteArray("just text, no markup");
    QTest::newRow("GBK heading") << QByteArray("<h1>\xD6\xD0\xB6\xCF\xCF\xF2\xC1\xBF\xB1\xED</h1>");
    QTest::newRow("ellipsis A1 AD at the end") << QByteArray("<center>\xD5\xFD\xD4\xDA\xCD\xEA\xC9\xC6\xD6\xD0\xA1\xAD");
    QTest::newRow("CR LF and lone LF kept") << QByteArray("<p>a\r\nb\nc\r</p>");
    QTest::newRow("NUL inside") << QByteArray("a\0b", 3);
    QTest::newRow("what looks like a BOM") << QByteArray("\xEF\xBB\xBFx");
    QTest::newRow("empty") << QByteArray();
    // clang-format on
}

void TestMcuInfo::bytesReachTheEngineUnchanged()
{
    QFETCH(QByteArray, html);
    ShowHtmlInBrowser(m_browser, html);
    QCOMPARE(m_log.loads.size(), 1);
    QCOMPARE(m_log.loads.first(), html);
    QCOMPARE(m_log.loads.first().size(), html.size());
}

// The wait is a loop whose test follows each pass: pending events run once even when the engine
// reports complete straight away.
void TestMcuInfo::pendingEventsRunEvenWhenReadyAtOnce()
{
    useEngine(ScriptedEngine::Finish::AtOnce);
    bool ran = false;
    QTimer::singleShot(0, m_window.get(), [&ran] { ran = true; });
    ShowHtmlInBrowser(m_browser, "x");
    QVERIFY(ran);
    QCOMPARE(m_log.polls, 1);
    QCOMPARE(m_log.loads, QList<QByteArray>{"x"});
}

void TestMcuInfo::streamLoadsFromItsFirstByte()
{
    QBuffer stream;
    stream.setData("0123456789");
    QVERIFY(stream.open(QIODevice::ReadOnly));
    QVERIFY(stream.seek(7));
    QCOMPARE(LoadHtmlStream(m_browser, &stream), HtmlLoad::Loaded);
    QCOMPARE(m_log.loads, QList<QByteArray>{"0123456789"});
}

void TestMcuInfo::unreadableStreamLoadsNothing_data()
{
    QTest::addColumn<bool>("noStream");
    QTest::newRow("stream not open") << false;
    QTest::newRow("no stream") << true;
}

void TestMcuInfo::unreadableStreamLoadsNothing()
{
    QFETCH(bool, noStream);
    QBuffer closed;
    closed.setData("abc");
    m_browser->hide();
    m_browser->setVisibleProperty(false);
    QCOMPARE(LoadHtmlStream(m_browser, noStream ? nullptr : &closed), HtmlLoad::Unreadable);
    QVERIFY(m_log.loads.isEmpty());
    QCOMPARE(m_log.navigations, 1);
    QVERIFY(!m_browser->isVisible());
}

void TestMcuInfo::visibilityFollowsTheVisibleFlag_data()
{
    QTest::addColumn<bool>("visibleFlag");
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<bool>("shownAfter");
    // clang-format off
    QTest::newRow("flag false, hidden: shown") << false << false << true;
    QTest::newRow("flag false, shown: stays") << false << true << true;
    QTest::newRow("flag true, hidden: stays hidden") << true << false << false;
    QTest::newRow("flag true, shown: stays shown") << true << true << true;
    // clang-format on
}

void TestMcuInfo::visibilityFollowsTheVisibleFlag()
{
    QFETCH(bool, visibleFlag);
    QFETCH(bool, shownBefore);
    QFETCH(bool, shownAfter);
    m_browser->setVisible(shownBefore);
    m_browser->setVisibleProperty(visibleFlag);
    ShowHtmlInBrowser(m_browser, "page");
    QCOMPARE(m_browser->isVisible(), shownAfter);
    QCOMPARE(m_browser->Visible(), visibleFlag);
    QCOMPARE(m_browser->property("Visible").toBool(), visibleFlag);
    QCOMPARE(m_log.loads, QList<QByteArray>{"page"});
}

void TestMcuInfo::noEngineStillShowsTheControl()
{
    setBrowserEngineFactory({});
    m_browser->hide();
    m_browser->setVisibleProperty(false);
    QElapsedTimer clock;
    clock.start();
    ShowHtmlInBrowser(m_browser, "page");
    QVERIFY(clock.elapsed() < 1000);
    QVERIFY(m_browser->isVisible());
    QCOMPARE(m_browser->existingEngine(), nullptr);
    QCOMPARE(m_log.made, 0);
    ShowHtmlInBrowser(nullptr, "page"); // no control at all: nothing happens
}

// A browser that never reports its blank page ready must not hang the window: the wait ends at its
// bound, keeps the window's events running meanwhile, loads nothing and still shows the control.
void TestMcuInfo::engineThatNeverFinishesIsGivenUp()
{
    useEngine(ScriptedEngine::Finish::Never);
    m_browser->hide();
    m_browser->setVisibleProperty(false);
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
    ticker.start(100);
    QElapsedTimer clock;
    clock.start();
    ShowHtmlInBrowser(m_browser, "never shown");
    const qint64 took = clock.elapsed();
    QVERIFY2(took >= BrowserReadyWaitMs - 50, qPrintable(QString::number(took)));
    QVERIFY2(took < BrowserReadyWaitMs + 2000, qPrintable(QString::number(took)));
    QVERIFY2(ticks >= BrowserReadyWaitMs / 100 / 2, qPrintable(QString::number(ticks)));
    QVERIFY(m_log.loads.isEmpty());
    QVERIFY(m_browser->isVisible());
}

void TestMcuInfo::twoDisplaysInARow()
{
    ShowHtmlInBrowser(m_browser, "first");
    ShowHtmlInBrowser(m_browser, "second");
    QCOMPARE(m_log.navigations, 2);
    QCOMPARE(m_log.loads, (QList<QByteArray>{"first", "second"}));
    QString text;
    m_browser->engine()->toPlainText([&text](const QString& t) { text = t; });
    QCOMPARE(text, QStringLiteral("second"));
}

// A click during the wait runs its handler inside the first display. Whatever that later request
// does (another display, or a picture that hides the browser), the first display then loads nothing
// and leaves the control as the later request left it.
void TestMcuInfo::overtakenDisplayLeavesTheLaterRequest_data()
{
    QTest::addColumn<bool>("laterIsDisplay");
    QTest::newRow("later display") << true;
    QTest::newRow("later picture") << false;
}

void TestMcuInfo::overtakenDisplayLeavesTheLaterRequest()
{
    QFETCH(bool, laterIsDisplay);
    bool nestedDone = false;
    useEngine(ScriptedEngine::Finish::AfterTimer, [this, laterIsDisplay, &nestedDone] {
        if (m_log.navigations != 1)
            return;
        // Posted, so that it runs among the pending events of the first display's wait.
        QTimer::singleShot(0, m_browser, [this, laterIsDisplay, &nestedDone] {
            m_browser->hide();
            m_browser->setVisibleProperty(false);
            if (laterIsDisplay)
                ShowHtmlInBrowser(m_browser, "later");
            else
                m_browser->newRequest();
            nestedDone = true;
        });
    });
    m_browser->hide();
    m_browser->setVisibleProperty(false);
    QElapsedTimer clock;
    clock.start();
    ShowHtmlInBrowser(m_browser, "earlier");
    QVERIFY(nestedDone);
    QVERIFY(clock.elapsed() < BrowserReadyWaitMs);
    if (laterIsDisplay) {
        QCOMPARE(m_log.loads, QList<QByteArray>{"later"});
        QVERIFY(m_browser->isVisible());
    } else {
        QVERIFY(m_log.loads.isEmpty());
        QVERIFY(!m_browser->isVisible());
    }
}

// Closing the window from a handler run during the wait takes the browser away under the display.
void TestMcuInfo::browserClosedDuringTheWait()
{
    useEngine(ScriptedEngine::Finish::Never,
              [this] { QTimer::singleShot(0, m_window.get(), [this] { delete m_browser; }); });
    QPointer<WebBrowser> browser{m_browser};
    m_browser->setVisibleProperty(false);
    ShowHtmlInBrowser(m_browser, "gone");
    QVERIFY(!browser);
    QVERIFY(m_log.loads.isEmpty());
}

QTEST_MAIN(TestMcuInfo)
#include "test_mcuinfo.moc"
