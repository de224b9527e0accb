// The reference trees with the real web view, under xvfb-run: every node's page read back as the
// text the browser shows, the pictures uncovered by hiding the browser, and a click that
// overtakes a display while it waits. The web engine is loaded as the program loads it.

#include "uitest.h"
#include "unt_main.h"

#include "webbrowser.h"
#include "webengineloader.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTreeWidget>

#include <memory>

namespace {

// Upper bound for polling a page's text: a display loads asynchronously, so each check retries
// until the text appears or this many milliseconds pass.
constexpr int PageWaitMs = 15000;

// Tree paths from the root down, one caption per level; test rows append further levels to these
// shared prefixes, and kAtmel extends kMcu by one level.
const QStringList kMcu = {"单片机", "51系列单片机"};
const QStringList kAtmel = {"单片机", "51系列单片机", "Atmel"};
const QStringList kAssembler = {"单片机编程指令", "汇编语言"};
const QStringList kC51 = {"单片机编程指令", "C语言"};

} // namespace

// All slots share the one window opened in initTestCase and run in order, so each test ends with
// back() to return the window to its first page before the next row starts.
class TestReferenceBrowser : public QObject, private PageUnderTest {
    Q_OBJECT

private slots:
    // One window for the whole run, as in the program: its browser's first display starts the engine.
    void initTestCase()
    {
        useWebEngine();
        openWindow(Display::Exposed);
    }
    void cleanupTestCase()
    {
        closePage();
        // Runs after closePage, so the window and its browser are gone before the engine factory
        // is reset to empty.
        setBrowserEngineFactory({});
    }

    void nodesShowTheirPages_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("heading"); // the page's first line
        QTest::addColumn<QString>("sample");  // a text the page must hold
        // clang-format off
        QTest::newRow("单片机") << "lab_btn_caption_5" << QStringList{"单片机"} << "常用单片机资料" << "正在完善中…";
        QTest::newRow("51系列单片机") << "lab_btn_caption_5" << kMcu << "常用单片机资料" << "正在完善中…";
        QTest::newRow("中断向量表") << "lab_btn_caption_5" << kMcu + QStringList{"中断向量表"} << "中断向量表" << "0023H";
        QTest::newRow("寄存器复位值") << "lab_btn_caption_5" << kMcu + QStringList{"寄存器复位值"} << "寄存器复位值" << "不变";
        QTest::newRow("Atmel") << "lab_btn_caption_5" << kAtmel << "常用单片机资料" << "正在完善中…";
        QTest::newRow("AT89C51") << "lab_btn_caption_5" << kAtmel + QStringList{"AT89C51"} << "常用单片机资料" << "正在完善中…";
        QTest::newRow("AT89C2051") << "lab_btn_caption_5" << kAtmel + QStringList{"AT89C2051"} << "常用单片机资料" << "正在完善中…";
        QTest::newRow("PIC") << "lab_btn_caption_5" << kMcu + QStringList{"PIC"} << "常用单片机资料" << "正在完善中…";
        QTest::newRow("STC") << "lab_btn_caption_5" << kMcu + QStringList{"STC"} << "常用单片机资料" << "正在完善中…";
        QTest::newRow("AVR系列单片机") << "lab_btn_caption_5" << QStringList{"单片机", "AVR系列单片机"} << "常用单片机资料" << "正在完善中…";
        QTest::newRow("单片机编程指令") << "lab_btn_caption_6" << QStringList{"单片机编程指令"} << "编程指令速查" << "正在完善中…";
        QTest::newRow("汇编语言") << "lab_btn_caption_6" << kAssembler << "编程指令速查" << "正在完善中…";
        QTest::newRow("51汇编指令") << "lab_btn_caption_6" << kAssembler + QStringList{"51汇编指令"} << "51汇编指令" << "ADDC(Add with Carry)";
        QTest::newRow("数据传送类指令") << "lab_btn_caption_6" << kAssembler + QStringList{"51汇编指令", "数据传送类指令"} << "51汇编指令" << "MOV direct2,direct1";
        QTest::newRow("算术运算类指令") << "lab_btn_caption_6" << kAssembler + QStringList{"51汇编指令", "算术运算类指令"} << "51汇编指令" << "MUL AB";
        QTest::newRow("逻辑运算类指令") << "lab_btn_caption_6" << kAssembler + QStringList{"51汇编指令", "逻辑运算类指令"} << "51汇编指令" << "XRL direct,#data";
        QTest::newRow("控制转移类指令") << "lab_btn_caption_6" << kAssembler + QStringList{"51汇编指令", "控制转移类指令"} << "51汇编指令" << "CJNE @Ri,#data,rel";
        QTest::newRow("布尔操作类指令") << "lab_btn_caption_6" << kAssembler + QStringList{"51汇编指令", "布尔操作类指令"} << "51汇编指令" << "JBC bit,rel";
        QTest::newRow("8种常用伪指令") << "lab_btn_caption_6" << kAssembler + QStringList{"8种常用伪指令"} << "8种常伪指令" << "XBUF XDATA 1000H";
        QTest::newRow("C语言") << "lab_btn_caption_6" << kC51 << "编程指令速查" << "正在完善中…";
        QTest::newRow("C51关键字") << "lab_btn_caption_6" << kC51 + QStringList{"C51关键字"} << "C51关键字" << "reentrant";
        QTest::newRow("运算优级及结合性") << "lab_btn_caption_6" << kC51 + QStringList{"运算优级及结合性"} << "运算符优先级及结合性" << "sizeof";
        // clang-format on
    }

    // Opens the reference page, selects the node, waits until the page text starts with the
    // heading, then checks that the text holds the sample, printing the first 300 characters on
    // failure.
    void nodesShowTheirPages()
    {
        QFETCH(QString, caption);
        QFETCH(QStringList, path);
        QFETCH(QString, heading);
        QFETCH(QString, sample);
        select(caption, path);
        auto* browser = c<WebBrowser>("WebBrowser1");
        QVERIFY(browser->isVisible());
        // The heading check is retried, since pageText() returns empty until the engine exists and
        // has answered.
        QTRY_VERIFY_WITH_TIMEOUT(pageText().startsWith(heading), PageWaitMs);
        const QString text = pageText();
        QVERIFY2(text.contains(sample), qPrintable(text.left(300)));
        back(caption);
    }

    void picturesUncoverTheViewer_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QSize>("picture");
        QTest::newRow("AT89C51 管脚排列图") << (kAtmel + QStringList{"AT89C51", "管脚排列图"}) << QSize(900, 372);
        QTest::newRow("AT89C51 最小系统图") << (kAtmel + QStringList{"AT89C51", "最小系统图"}) << QSize(414, 407);
        QTest::newRow("AT89C2051 管脚排列图") << (kAtmel + QStringList{"AT89C2051", "管脚排列图"}) << QSize(314, 235);
        QTest::newRow("AT89C2051 最小系统图") << (kAtmel + QStringList{"AT89C2051", "最小系统图"}) << QSize(376, 273);
    }

    void picturesUncoverTheViewer()
    {
        QFETCH(QStringList, path);
        QFETCH(QSize, picture);
        // A page node is shown first so that the browser is visible; the picture node must then
        // hide it, which proves the picture uncovers the viewer rather than finding it already
        // hidden.
        select(QStringLiteral("lab_btn_caption_5"), kMcu + QStringList{"中断向量表"});
        select(QStringLiteral("lab_btn_caption_5"), path);
        QVERIFY(c<WebBrowser>("WebBrowser1")->isHidden());
        QVERIFY(c<QScrollArea>("ScrollBox1")->isVisible());
        // These sizes match the decoded sizes checked by test_referencepictures.
        QCOMPARE(c<QLabel>("Image2")->pixmap().size(), picture);
        back(QStringLiteral("lab_btn_caption_5"));
    }

    void aClickOvertakesADisplayDuringItsWait()
    {
        select(QStringLiteral("lab_btn_caption_6"), kC51 + QStringList{"C51关键字"});
        QTRY_VERIFY_WITH_TIMEOUT(pageText().startsWith(QStringLiteral("C51关键字")), PageWaitMs);
        auto* tree = c<QTreeWidget>("TreeView2");
        // The next display's wait runs this click on another node.
        QTimer::singleShot(0, m_window.get(), [this, tree] {
            tree->setCurrentItem(nodeAt(tree, kAssembler + QStringList{"51汇编指令", "布尔操作类指令"}));
        });
        tree->setCurrentItem(nodeAt(tree, kAssembler + QStringList{"8种常用伪指令"}));
        QVERIFY(c<WebBrowser>("WebBrowser1")->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(pageText().contains(QStringLiteral("JBC bit,rel")), PageWaitMs);
        // And it stays so: the display that was overtaken loads nothing afterwards.
        QTest::qWait(300);
        QVERIFY(pageText().contains(QStringLiteral("JBC bit,rel")));
        QVERIFY(!pageText().contains(QStringLiteral("XBUF")));
        back(QStringLiteral("lab_btn_caption_6"));
    }

private:
    // A caption ending in '5' picks TreeView1, any other TreeView2; a failed QVERIFY here returns
    // only from this helper, leaving the test to go on and fail later checks.
    void select(const QString& caption, const QStringList& path)
    {
        m_window->img_main_btn_delayClick(c<QLabel>(qPrintable(caption)));
        auto* tree = c<QTreeWidget>(caption.endsWith(QLatin1Char('5')) ? "TreeView1" : "TreeView2");
        QTreeWidgetItem* node = nodeAt(tree, path);
        QVERIFY(node);
        tree->setCurrentItem(node);
    }

    // BitBtn4 belongs to the caption ending in '5' and BitBtn5 to the other; either must bring
    // PageControl1 back to page 0.
    void back(const QString& caption)
    {
        c<QPushButton>(caption.endsWith(QLatin1Char('5')) ? "BitBtn4" : "BitBtn5")->click();
        QCOMPARE(c<QStackedWidget>("PageControl1")->currentIndex(), 0);
    }

    // The text the browser shows now; empty when it has none in time.
    QString pageText()
    {
        // No engine exists until the browser's first display has created it; empty text then lets
        // the caller's retry loop keep polling.
        BrowserEngine* engine = c<WebBrowser>("WebBrowser1")->existingEngine();
        if (!engine)
            return {};
        // Result and flag live on the heap, shared with the callback, so a callback that arrives
        // after a 5-second timeout writes to live storage instead of this function's finished
        // frame.
        auto text = std::make_shared<QString>();
        auto got = std::make_shared<bool>(false);
        engine->toPlainText([text, got](const QString& t) {
            *text = t;
            *got = true;
        });
        // Spins the event loop for up to 5000 ms, letting the engine deliver its asynchronous
        // text; on timeout the result is empty.
        if (!QTest::qWaitFor([&got] { return *got; }, 5000))
            return {};
        // Trimming drops leading whitespace so that startsWith(heading) compares against the first
        // visible line.
        return text->trimmed();
    }
};

// A hand-written main replaces QTEST_MAIN so that prepareWebEngine runs before the QApplication is
// constructed.
int main(int argc, char* argv[])
{
    prepareWebEngine();
    QApplication app(argc, argv);
    TestReferenceBrowser test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_referencebrowser.moc"
