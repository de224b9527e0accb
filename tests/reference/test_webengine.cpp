// Qt Test under xvfb-run: the browser display with the real Qt WebEngine view, read back as the
// page's text. One browser serves every case, as in the program; its first display starts the engine.

#include "mcuinfo.h"
#include "platform/codepage936.h"
#include "webbrowser.h"
#include "webengineloader.h"

#include <QApplication>
#include <QFile>
#include <QOpenGLContext>
#include <QTest>
#include <QTimer>

#include <memory>
#include <unistd.h>

namespace {

constexpr int PageWaitMs = 10000;

// The real engine, with a record of what reached it.
class RecordingEngine : public BrowserEngine {
public:
    RecordingEngine(std::unique_ptr<BrowserEngine> engine, QList<QByteArray>& loads)
        : m_engine(std::move(engine)), m_loads(loads)
    {
    }

    void navigateBlank() override { m_engine->navigateBlank(); }
    bool isComplete() const override { return m_engine->isComplete(); }
    void loadHtml(const QByteArray& html) override
    {
        m_loads.append(html);
        m_engine->loadHtml(html);
    }
    QWidget* widget() override { return m_engine->widget(); }
    void toPlainText(const std::function<void(const QString&)>& done) override { m_engine->toPlainText(done); }

private:
    std::unique_ptr<BrowserEngine> m_engine;
    QList<QByteArray>& m_loads;
};

// Whether the web engine's libraries are in the process yet.
bool webEngineLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

QByteArray gbk(const char* utf8)
{
    return QByteArray::fromStdString(gbkFromUtf8(utf8));
}

} // namespace

class TestWebEngine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void settingsMadeBeforeTheApplication();
    void pageShowsItsText_data();
    void pageShowsItsText();
    void emptyTextGivesAnEmptyShownPage();
    void twoDisplaysInARow();
    void displaysWhileThePreviousPageStillLoads();
    void visibleFlagTrueLeavesTheControlAsItWas_data();
    void visibleFlagTrueLeavesTheControlAsItWas();
    void displayOvertakenDuringItsWait();

private:
    // The page's text as the engine reports it; a null string if it gave none in time.
    QString pageText();
    void display(const QByteArray& html);

    std::unique_ptr<QWidget> m_window;
    WebBrowser* m_browser = nullptr;
    QList<QByteArray> m_loads;
};

void TestWebEngine::initTestCase()
{
    setBrowserEngineFactory(
        [this](QWidget* parent) { return std::make_unique<RecordingEngine>(loadWebEngine(parent), m_loads); });
    m_window = std::make_unique<QWidget>();
    m_window->resize(640, 480);
    m_browser = new WebBrowser(m_window.get());
    m_browser->setObjectName(QStringLiteral("WebBrowser1"));
    m_browser->setGeometry(0, 0, 640, 480);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestWebEngine::init()
{
    m_loads.clear();
    // As the tree handlers leave it before a display.
    m_browser->hide();
    m_browser->setVisibleProperty(false);
}

void TestWebEngine::cleanupTestCase()
{
    m_window.reset();
    setBrowserEngineFactory({});
}

QString TestWebEngine::pageText()
{
    BrowserEngine* engine = m_browser->existingEngine();
    if (!engine)
        return {};
    auto text = std::make_shared<QString>();
    auto got = std::make_shared<bool>(false);
    engine->toPlainText([text, got](const QString& t) {
        *text = t;
        *got = true;
    });
    if (!QTest::qWaitFor([&got] { return *got; }, 5000))
        return {};
    return *text;
}

void TestWebEngine::display(const QByteArray& html)
{
    ShowHtmlInBrowser(m_browser, html);
}

// main() ran prepareWebEngine() on top of the flags ctest sets (--disable-gpu): every flag once. The
// web engine itself is not loaded before the first display, as in the program.
void TestWebEngine::settingsMadeBeforeTheApplication()
{
    QVERIFY(!webEngineLoaded());
    QVERIFY(!QOpenGLContext::globalShareContext());
    const QList<QByteArray> flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").split(' ');
    for (const QByteArray flag : {"--disable-background-networking", "--disable-component-update",
                                  "--disable-domain-reliability", "--no-pings", "--disable-gpu"})
        QVERIFY2(flags.count(flag) == 1, flag.constData());
    if (geteuid() == 0)
        QCOMPARE(qgetenv("QTWEBENGINE_DISABLE_SANDBOX"), QByteArray("1"));
}

void TestWebEngine::pageShowsItsText_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("no markup") << QByteArray("Plain words, no markup at all") << QStringLiteral("Plain words, no markup at all");
    QTest::newRow("GBK heading") << gbk("<h1>中断向量表</h1>") << QStringLiteral("中断向量表");
    QTest::newRow("GBK without markup") << gbk("寄存器复位值 TMOD") << QStringLiteral("寄存器复位值 TMOD");
    QTest::newRow("placeholder with GBK ellipsis") << gbk("<center><br><br><br><br><br><h1>编程指令速查</h1>正在完善中…")
                                                   << QStringLiteral("编程指令速查\n正在完善中…");
    QTest::newRow("table") << gbk("<table border=1><tr><td>中断源</td><td>0003H</td></tr></table>")
                           << QStringLiteral("中断源\t0003H");
    // clang-format on
}

void TestWebEngine::pageShowsItsText()
{
    QFETCH(QByteArray, html);
    QFETCH(QString, text);
    display(html);
    QVERIFY(webEngineLoaded());
    QVERIFY(QOpenGLContext::globalShareContext());
    QCOMPARE(m_loads, QList<QByteArray>{html});
    QVERIFY(m_browser->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(pageText().trimmed(), text, PageWaitMs);
}

void TestWebEngine::emptyTextGivesAnEmptyShownPage()
{
    display("<p>something before</p>");
    QTRY_COMPARE_WITH_TIMEOUT(pageText(), QStringLiteral("something before"), PageWaitMs);
    m_browser->hide();
    display(QByteArray());
    QVERIFY(m_browser->isVisible());
    QCOMPARE(m_loads.last(), QByteArray());
    QTRY_VERIFY_WITH_TIMEOUT(pageText().isEmpty() && !pageText().isNull(), PageWaitMs);
}

void TestWebEngine::twoDisplaysInARow()
{
    display(gbk("<h2>第一页 ALPHA</h2><p>first</p>"));
    QTRY_COMPARE_WITH_TIMEOUT(pageText(), QStringLiteral("第一页 ALPHA\n\nfirst"), PageWaitMs);
    display(gbk("<p>第二页 BETA</p>"));
    QTRY_COMPARE_WITH_TIMEOUT(pageText(), QStringLiteral("第二页 BETA"), PageWaitMs);
    QVERIFY(!pageText().contains(QStringLiteral("ALPHA")));
}

// Quick clicks: each display starts while the page of the one before may still be loading. Every
// one of them must get its page to the engine (none may give up at the bound), and the last stays.
void TestWebEngine::displaysWhileThePreviousPageStillLoads()
{
    QList<QByteArray> pages;
    for (int i = 0; i < 16; ++i) {
        pages.append(gbk("<p>第") + QByteArray::number(i) + gbk("页</p>"));
        display(pages.last());
        QTest::qWait(i * 7 % 50);
    }
    QCOMPARE(m_loads, pages);
    QTRY_COMPARE_WITH_TIMEOUT(pageText(), QStringLiteral("第15页"), PageWaitMs);
}

void TestWebEngine::visibleFlagTrueLeavesTheControlAsItWas_data()
{
    QTest::addColumn<bool>("shownBefore");
    QTest::newRow("already shown") << true;
    QTest::newRow("hidden") << false;
}

void TestWebEngine::visibleFlagTrueLeavesTheControlAsItWas()
{
    QFETCH(bool, shownBefore);
    const QByteArray html = shownBefore ? "<b>shown before</b>" : "<b>hidden before</b>";
    m_browser->setVisible(shownBefore);
    m_browser->setVisibleProperty(true);
    display(html);
    QCOMPARE(m_browser->isVisible(), shownBefore);
    QCOMPARE(m_loads, QList<QByteArray>{html});
    QTRY_COMPARE_WITH_TIMEOUT(pageText(), QString::fromLatin1(shownBefore ? "shown before" : "hidden before"),
                              PageWaitMs);
}

// A click on another node during the wait runs a second display inside the first; the page that
// stays is the second one, and the first loads nothing after it.
void TestWebEngine::displayOvertakenDuringItsWait()
{
    bool nestedDone = false;
    QTimer::singleShot(0, m_browser, [this, &nestedDone] {
        m_browser->hide();
        m_browser->setVisibleProperty(false);
        display(gbk("<p>后来的 LATER</p>"));
        nestedDone = true;
    });
    display(gbk("<p>先前的 EARLIER</p>"));
    QVERIFY(nestedDone);
    QCOMPARE(m_loads, QList<QByteArray>{gbk("<p>后来的 LATER</p>")});
    QVERIFY(m_browser->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(pageText(), QStringLiteral("后来的 LATER"), PageWaitMs);
}

int main(int argc, char* argv[])
{
    prepareWebEngine();
    QApplication app(argc, argv);
    TestWebEngine test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_webengine.moc"
