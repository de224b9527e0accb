// The reference trees on the real window, offscreen, with a scripted browser engine: what each node
// hands to the browser or shows in the picture viewer, the viewer's sizing, the back buttons and Esc,
// a missing stored page, and clicks that overtake a display while it waits for the browser.

#include "scriptedengine.h"
#include "uitest.h"
#include "unt_main.h"

#include "programinfo_html.h"
#include "reference/mcuinfo_html.h"
#include "reference/reftree.h"
#include "screenarea.h"
#include "webbrowser.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <memory>

namespace {

// Runs both reference trees on the real window, with a scripted browser engine in place of the web
// engine. init installs an engine factory whose engines record into m_log, finish a load as
// m_finish says, and forward a navigate callback to m_onNavigate. Each test opens a tree through
// openTree and selects nodes by their path of node texts. It then checks the loaded html, whether
// the browser or the picture viewer is showing, and the picture label's size. The data tables give
// one row per node, and everyNodeIsCovered ties their row counts to the trees' node counts.
QByteArray bytes(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

// Reads the stored picture for a hidden label's object name from the Qt resource under
// :/reference/, and returns a null image if the file cannot be opened, so a missing picture fails
// the pixel comparison in mcuNodes.
QImage storedPicture(const QString& control)
{
    QFile file(QStringLiteral(":/reference/%1.jpg").arg(control));
    return file.open(QIODevice::ReadOnly) ? QImage::fromData(file.readAll()) : QImage();
}

// Path prefixes shared by the data rows: kAtmel leads to the Atmel chips in the MCU tree, and
// kAssembler and kC51 lead to the two language branches of the quick-reference tree.
const QStringList kAtmel = {"单片机", "51系列单片机", "Atmel"};
const QStringList kAssembler = {"单片机编程指令", "汇编语言"};
const QStringList kC51 = {"单片机编程指令", "C语言"};

} // namespace

// Outside the anonymous namespace, where these macros declare their functions.
static void dropStoredPages()
{
    // Unregisters the refpages resource, so pages stored in it are reported as not found until
    // restoreStoredPages registers it again.
    Q_CLEANUP_RESOURCE(refpages);
}
static void restoreStoredPages()
{
    // aMissingPageIsAnErrorBox calls this before any of its checks, so a failing check still
    // leaves the pages registered for the tests after it.
    Q_INIT_RESOURCE(refpages);
}

class TestReferenceTrees : public QObject, private PageUnderTest {
    Q_OBJECT

private slots:
    // Runs before each test. The navigate lambda looks up m_onNavigate on every call, so a test
    // may set it after the window opens. m_finish is read only when an engine is made, which
    // happens at the first display.
    void init()
    {
        m_finish = ScriptedEngine::Finish::AtOnce;
        m_onNavigate = nullptr;
        m_log = EngineLog();
        setBrowserEngineFactory([this](QWidget* parent) {
            return std::make_unique<ScriptedEngine>(parent, m_log, m_finish, [this] {
                if (m_onNavigate)
                    m_onNavigate();
            });
        });
        // The window opens only after the factory is set, so any engine it makes is a scripted
        // one.
        openWindow(Display::Exposed);
    }

    void cleanup()
    {
        closePage();
        // The factory's lambdas capture this, so the factory is cleared once the page closes and
        // no engine can be made for a finished test object.
        setBrowserEngineFactory({});
    }

    void layout()
    {
        auto* page = c<QWidget>("TabSheet5");
        auto* viewer = c<QScrollArea>("ScrollBox1");
        auto* browser = c<WebBrowser>("WebBrowser1");
        QCOMPARE(viewer->parentWidget(), page);
        // The viewer's 2-pixel frame leaves an inside of 542 by 380, the size the picture label
        // takes in the picture rows and in viewerSizing.
        QCOMPARE(viewer->size(), QSize(546, 384));
        QCOMPARE(viewer->frameWidth(), 2);
        // With equal geometry, showing the browser covers the viewer completely, and hiding it
        // uncovers the picture.
        QCOMPARE(browser->geometry(), viewer->geometry());
        QCOMPARE(viewer->widget(), c<QLabel>("Image2"));
        QCOMPARE(c<QLabel>("Image2")->pos(), QPoint(0, 0));
        QVERIFY(c<QLabel>("Image2")->pixmap().isNull());
        QCOMPARE(c<QLabel>("Image2")->alignment(), Qt::AlignCenter);
        // The browser lies over the viewer.
        const QList<QObject*> children = page->children();
        // A later child is painted above an earlier sibling, so the browser must have the higher
        // index.
        QVERIFY(children.indexOf(browser) > children.indexOf(viewer));
        // These labels only hold the pictures; Image2 shows one of them.
        for (const char* held : {"img_at89c51pin", "img_at89c2051pin", "img_at89c51sch", "img_at89c2051sch"})
            QVERIFY(c<QLabel>(held)->isHidden());
        // Nothing is loaded at start, nor made: the web engine starts with the first display.
        QCOMPARE(m_log.made, 0);
        // No current item in either tree means nothing has been displayed yet.
        QVERIFY(!c<QTreeWidget>("TreeView1")->currentItem());
        QVERIFY(!c<QTreeWidget>("TreeView2")->currentItem());
    }

    // One row per MCU tree node, given as its path of node texts from the top. A picture row has
    // no html, names the hidden label whose picture Image2 must show, and gives the label's
    // expected size; every other row expects exactly one load of its html.
    void mcuNodes_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QByteArray>("html"); // what the browser is given; empty for a picture
        QTest::addColumn<QString>("picture"); // the hidden image whose picture shows
        QTest::addColumn<QSize>("imageSize");
        const QByteArray none;
        // Branch nodes without a table of their own all load this same placeholder page.
        const QByteArray placeholder = bytes(mcuPlaceholderHtml());
        // clang-format off
        QTest::newRow("单片机") << QStringList{"单片机"} << placeholder << QString() << QSize();
        QTest::newRow("51系列单片机") << QStringList{"单片机", "51系列单片机"} << placeholder << QString() << QSize();
        QTest::newRow("中断向量表") << QStringList{"单片机", "51系列单片机", "中断向量表"} << bytes(InterruptVectorHtml()) << QString() << QSize();
        QTest::newRow("寄存器复位值") << QStringList{"单片机", "51系列单片机", "寄存器复位值"} << bytes(RegisterResetHtml()) << QString() << QSize();
        QTest::newRow("Atmel") << kAtmel << placeholder << QString() << QSize();
        QTest::newRow("AT89C51") << kAtmel + QStringList{"AT89C51"} << placeholder << QString() << QSize();
        // The AT89C51 pin picture row expects a label 900 wide, wider than the viewer's 542
        // inside; its schematic row expects 407 high, taller than 380.
        QTest::newRow("AT89C51 管脚排列图") << kAtmel + QStringList{"AT89C51", "管脚排列图"} << none << "img_at89c51pin" << QSize(900, 380);
        QTest::newRow("AT89C51 最小系统图") << kAtmel + QStringList{"AT89C51", "最小系统图"} << none << "img_at89c51sch" << QSize(542, 407);
        QTest::newRow("AT89C2051") << kAtmel + QStringList{"AT89C2051"} << placeholder << QString() << QSize();
        QTest::newRow("AT89C2051 管脚排列图") << kAtmel + QStringList{"AT89C2051", "管脚排列图"} << none << "img_at89c2051pin" << QSize(542, 380);
        QTest::newRow("AT89C2051 最小系统图") << kAtmel + QStringList{"AT89C2051", "最小系统图"} << none << "img_at89c2051sch" << QSize(542, 380);
        QTest::newRow("PIC") << QStringList{"单片机", "51系列单片机", "PIC"} << placeholder << QString() << QSize();
        QTest::newRow("STC") << QStringList{"单片机", "51系列单片机", "STC"} << placeholder << QString() << QSize();
        QTest::newRow("AVR系列单片机") << QStringList{"单片机", "AVR系列单片机"} << placeholder << QString() << QSize();
        // clang-format on
    }

    void mcuNodes()
    {
        QFETCH(QStringList, path);
        QFETCH(QByteArray, html);
        QFETCH(QString, picture);
        QFETCH(QSize, imageSize);
        // Both captions lead to TabSheet5: lab_btn_caption_5 brings up TreeView1, and
        // lab_btn_caption_6 brings up TreeView2.
        openTree("lab_btn_caption_5");
        auto* tree = c<QTreeWidget>("TreeView1");
        QTreeWidgetItem* node = nodeAt(tree, path);
        QVERIFY(node);
        // With Finish::AtOnce the display is complete when this call returns, so the log can be
        // checked right away.
        tree->setCurrentItem(node);
        auto* browser = c<WebBrowser>("WebBrowser1");
        if (picture.isEmpty()) {
            // A page node loads exactly its html once, and the browser shows over the viewer.
            QCOMPARE(m_log.loads, QList<QByteArray>{html});
            QVERIFY(browser->isVisible());
            return;
        }
        // A picture node sends nothing to the browser, which hides to uncover the viewer.
        QVERIFY(m_log.loads.isEmpty());
        QVERIFY(browser->isHidden());
        QVERIFY(c<QScrollArea>("ScrollBox1")->isVisible());
        auto* image = c<QLabel>("Image2");
        // Both sides are converted to one format so that pixels are compared, not the storage
        // format of the pixmap.
        QCOMPARE(image->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                 storedPicture(picture).convertToFormat(QImage::Format_RGB32));
        QCOMPARE(image->pixmap().toImage(), c<QLabel>(qPrintable(picture))->pixmap().toImage());
        QCOMPARE(image->size(), imageSize);
    }

    void quickReferenceNodes_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("page"); // empty: the placeholder
        // clang-format off
        QTest::newRow("单片机编程指令") << QStringList{"单片机编程指令"} << QString();
        QTest::newRow("汇编语言") << kAssembler << QString();
        QTest::newRow("51汇编指令") << kAssembler + QStringList{"51汇编指令"} << "asm51";
        QTest::newRow("数据传送类指令") << kAssembler + QStringList{"51汇编指令", "数据传送类指令"} << "asm51_mov";
        QTest::newRow("算术运算类指令") << kAssembler + QStringList{"51汇编指令", "算术运算类指令"} << "asm51_arithmetic";
        QTest::newRow("逻辑运算类指令") << kAssembler + QStringList{"51汇编指令", "逻辑运算类指令"} << "asm51_logic";
        QTest::newRow("控制转移类指令") << kAssembler + QStringList{"51汇编指令", "控制转移类指令"} << "asm51_controlmov";
        QTest::newRow("布尔操作类指令") << kAssembler + QStringList{"51汇编指令", "布尔操作类指令"} << "asm51_boolean";
        QTest::newRow("8种常用伪指令") << kAssembler + QStringList{"8种常用伪指令"} << "asm51_8code";
        QTest::newRow("C语言") << kC51 << QString();
        QTest::newRow("C51关键字") << kC51 + QStringList{"C51关键字"} << "c51_key";
        QTest::newRow("运算优级及结合性") << kC51 + QStringList{"运算优级及结合性"} << "c51_symbol";
        // clang-format on
    }

    void quickReferenceNodes()
    {
        QFETCH(QStringList, path);
        QFETCH(QString, page);
        openTree("lab_btn_caption_6");
        auto* tree = c<QTreeWidget>("TreeView2");
        QTreeWidgetItem* node = nodeAt(tree, path);
        QVERIFY(node);
        tree->setCurrentItem(node);
        // Stored pages are read with LoadTxtResource, so each row is compared against the page
        // text itself.
        const QByteArray expected =
            page.isEmpty() ? bytes(quickReferencePlaceholderHtml()) : *LoadTxtResource(page).text;
        QCOMPARE(m_log.loads, QList<QByteArray>{expected});
        QVERIFY(c<WebBrowser>("WebBrowser1")->isVisible());
        // A page that is found raises no error box, unlike in aMissingPageIsAnErrorBox.
        QVERIFY(m_boxes->errors.isEmpty());
    }

    // Adding a node to either tree changes this count and fails the test until the node gets a
    // row: 14 in mcuNodes_data and 12 in quickReferenceNodes_data.
    void everyNodeIsCovered()
    {
        // The tables above name every node of both trees.
        int nodes = 0;
        // QTreeWidgetItemIterator visits items at every depth, not just the top-level items.
        for (const char* name : {"TreeView1", "TreeView2"})
            for (QTreeWidgetItemIterator it(c<QTreeWidget>(name)); *it; ++it)
                ++nodes;
        QCOMPARE(nodes, 14 + 12);
    }

    void pictureStaysUnderAPage()
    {
        openTree("lab_btn_caption_5");
        auto* tree = c<QTreeWidget>("TreeView1");
        // The AT89C2051 pin picture goes into Image2; the table selected next must leave that
        // pixmap untouched under the browser.
        tree->setCurrentItem(nodeAt(tree, kAtmel + QStringList{"AT89C2051", "管脚排列图"}));
        const QImage shown = c<QLabel>("Image2")->pixmap().toImage();
        tree->setCurrentItem(nodeAt(tree, {"单片机", "51系列单片机", "中断向量表"}));
        QVERIFY(c<WebBrowser>("WebBrowser1")->isVisible());
        QCOMPARE(c<QLabel>("Image2")->pixmap().toImage(), shown);
        // No node: the browser hides and the last picture shows again.
        tree->setCurrentItem(nullptr);
        QVERIFY(c<WebBrowser>("WebBrowser1")->isHidden());
        QCOMPARE(c<QLabel>("Image2")->pixmap().toImage(), shown);
    }

    // Follows the label's size through each resize of the viewer. The label fills the 542 by 380
    // inside, unless the picture is wider; then the label takes the picture's width and the
    // horizontal scroll bar opens.
    void viewerSizing()
    {
        openTree("lab_btn_caption_5");
        auto* tree = c<QTreeWidget>("TreeView1");
        auto* viewer = c<QScrollArea>("ScrollBox1");
        auto* image = c<QLabel>("Image2");
        // Nothing shown yet: nothing to fit.
        m_window->ScrollBox1Resize(viewer);
        QCOMPARE(image->size(), QSize(517, 380));

        tree->setCurrentItem(nodeAt(tree, kAtmel + QStringList{"AT89C51", "管脚排列图"}));
        QCOMPARE(image->size(), QSize(900, 380));
        // A positive maximum means the 900-wide label overflows the viewer and can be scrolled.
        QVERIFY(viewer->horizontalScrollBar()->maximum() > 0);

        // A picture exactly as wide as the viewer is not wider than it.
        image->setPixmap(QPixmap(546, 100));
        m_window->ScrollBox1Resize(viewer);
        // 546 is the viewer's outer width, so the label is held to the 542 inside rather than
        // taking 546.
        QCOMPARE(image->size(), QSize(542, 380));

        // Maximising resizes the viewer, which refits the picture; restoring brings it back.
        tree->setCurrentItem(nodeAt(tree, kAtmel + QStringList{"AT89C2051", "管脚排列图"}));
        QCOMPARE(image->size(), QSize(542, 380));
        auto* maximise = c<QLabel>("img_frmtit_btn_max_restore");
        // Maximising resizes the viewer with the window; the label then equals the viewer less the
        // 2-pixel frame on each side.
        m_window->img_frmtit_btn_max_restoreClick(maximise);
        QVERIFY(viewer->width() > 546);
        QCOMPARE(image->size(), QSize(viewer->width() - 4, viewer->height() - 4));
        // A second click restores the window, and the sizes return to 546 by 384 and 542 by 380.
        m_window->img_frmtit_btn_max_restoreClick(maximise);
        QCOMPARE(viewer->size(), QSize(546, 384));
        QCOMPARE(image->size(), QSize(542, 380));
    }

    // Each row opens one tree, optionally selects a node, and presses that tree's back button;
    // loads is how many pages the scripted engine has loaded by then.
    void backButtons_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("selected"); // empty: no node selected
        QTest::addColumn<int>("loads");
        // clang-format off
        QTest::newRow("MCU data, none selected") << "lab_btn_caption_5" << "Panel4" << "BitBtn4" << QStringList() << 0;
        // A selection gives three loads: one when it is picked, one when its tree is opened again,
        // and one from the back button's own display of the node.
        QTest::newRow("MCU data, a table") << "lab_btn_caption_5" << "Panel4" << "BitBtn4" << QStringList{"单片机", "51系列单片机", "中断向量表"} << 3;
        QTest::newRow("quick reference, none selected") << "lab_btn_caption_6" << "Panel5" << "BitBtn5" << QStringList() << 0;
        QTest::newRow("quick reference, a page") << "lab_btn_caption_6" << "Panel5" << "BitBtn5" << QStringList{"单片机编程指令", "C语言", "C51关键字"} << 3;
        // clang-format on
    }

    void backButtons()
    {
        QFETCH(QString, caption);
        QFETCH(QString, panel);
        QFETCH(QString, button);
        QFETCH(QStringList, selected);
        QFETCH(int, loads);
        openTree(qPrintable(caption));
        // Panel4 and BitBtn4 belong to TreeView1; Panel5 and BitBtn5 belong to TreeView2.
        auto* tree = c<QTreeWidget>(panel == QLatin1String("Panel4") ? "TreeView1" : "TreeView2");
        if (!selected.isEmpty()) {
            tree->setCurrentItem(nodeAt(tree, selected));
            // Away and back: the page shows again for the selection the tree kept.
            m_window->img_main_btn_delayClick(c<QLabel>("lab_btn_caption_2"));
            m_window->img_main_btn_delayClick(c<QLabel>(qPrintable(caption)));
        }
        QTest::mouseClick(c<QPushButton>(qPrintable(button)), Qt::LeftButton);
        // Back hides the tree's panel and returns PageControl1 to its first page.
        QVERIFY(c<QWidget>(qPrintable(panel))->isHidden());
        QCOMPARE(c<QStackedWidget>("PageControl1")->currentIndex(), 0);
        QCOMPARE(m_log.loads.size(), loads);
        // The tree keeps its selection through back; with nothing selected, the browser stays
        // hidden.
        if (!selected.isEmpty())
            QCOMPARE(tree->currentItem(), nodeAt(tree, selected));
        else
            QVERIFY(c<WebBrowser>("WebBrowser1")->isHidden());
    }

    // Esc acts on whichever tree panel is open: one press closes the quick-reference panel, and
    // another closes the MCU panel. The key is sent to the window itself, which is shown active
    // first.
    void escapePressesTheVisibleBackButton()
    {
        showActive(m_window.get());
        openTree("lab_btn_caption_6");
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QVERIFY(c<QWidget>("Panel5")->isHidden());
        QCOMPARE(c<QStackedWidget>("PageControl1")->currentIndex(), 0);
        openTree("lab_btn_caption_5");
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QVERIFY(c<QWidget>("Panel4")->isHidden());
        QCOMPARE(c<QStackedWidget>("PageControl1")->currentIndex(), 0);
    }

    void aMissingPageIsAnErrorBox()
    {
        openTree("lab_btn_caption_6");
        auto* tree = c<QTreeWidget>("TreeView2");
        // The resource is missing only across the two selections below.
        dropStoredPages();
        tree->setCurrentItem(nodeAt(tree, kAssembler + QStringList{"51汇编指令"}));
        tree->setCurrentItem(nodeAt(tree, kC51 + QStringList{"C51关键字"}));
        restoreStoredPages();
        // Each missing page raises one error box naming it, in selection order, and neither
        // reaches the browser.
        QCOMPARE(m_boxes->errors, (QStringList{"Resource asm51 not found", "Resource c51_key not found"}));
        QVERIFY(m_log.loads.isEmpty());
        QVERIFY(c<WebBrowser>("WebBrowser1")->isHidden());
        // The program goes on: the next node shows its page.
        tree->setCurrentItem(nodeAt(tree, kC51));
        QCOMPARE(m_log.loads, QList<QByteArray>{bytes(quickReferencePlaceholderHtml())});
        QVERIFY(c<WebBrowser>("WebBrowser1")->isVisible());
    }

    // With Finish::AfterTimer a load ends only after a timer runs, so a selection scheduled from
    // the first navigation arrives while that display waits. The clicked guard makes the hook act
    // only once, since the overtaking selection navigates as well.
    void aClickOnANodeOvertakesAWaitingDisplay()
    {
        m_finish = ScriptedEngine::Finish::AfterTimer;
        openTree("lab_btn_caption_6");
        auto* tree = c<QTreeWidget>("TreeView2");
        bool clicked = false;
        m_onNavigate = [&] {
            if (clicked)
                return;
            clicked = true;
            // While the first page waits for the browser, the user picks another node.
            QTimer::singleShot(0, m_window.get(), [&] { tree->setCurrentItem(nodeAt(tree, kC51)); });
        };
        // This call runs the event loop: afterwards the scheduled selection has happened, and only
        // the overtaking node's placeholder was loaded, never the asm51 page.
        tree->setCurrentItem(nodeAt(tree, kAssembler + QStringList{"51汇编指令"}));
        QVERIFY(clicked);
        QCOMPARE(m_log.loads, QList<QByteArray>{bytes(quickReferencePlaceholderHtml())});
        QVERIFY(c<WebBrowser>("WebBrowser1")->isVisible());
    }

    void aPictureOvertakesAWaitingDisplay()
    {
        // The same race, but the overtaking node is a picture, so the waiting table must neither
        // load nor show the browser over it.
        m_finish = ScriptedEngine::Finish::AfterTimer;
        openTree("lab_btn_caption_5");
        auto* tree = c<QTreeWidget>("TreeView1");
        bool clicked = false;
        m_onNavigate = [&] {
            if (clicked)
                return;
            clicked = true;
            QTimer::singleShot(0, m_window.get(), [&] {
                tree->setCurrentItem(nodeAt(tree, kAtmel + QStringList{"AT89C51", "最小系统图"}));
            });
        };
        tree->setCurrentItem(nodeAt(tree, {"单片机", "51系列单片机", "寄存器复位值"}));
        QVERIFY(clicked);
        // The table's display gave way: the picture stays uncovered.
        QVERIFY(m_log.loads.isEmpty());
        QVERIFY(c<WebBrowser>("WebBrowser1")->isHidden());
        // 542 by 407 is the size mcuNodes expects for the AT89C51 schematic, so the picture itself
        // is what shows.
        QCOMPARE(c<QLabel>("Image2")->size(), QSize(542, 407));
    }

    void backDuringAWaitingDisplay()
    {
        m_finish = ScriptedEngine::Finish::AfterTimer;
        openTree("lab_btn_caption_5");
        auto* tree = c<QTreeWidget>("TreeView1");
        bool clicked = false;
        m_onNavigate = [&] {
            if (clicked)
                return;
            clicked = true;
            // Back is pressed while the table still waits for the browser.
            QTimer::singleShot(0, m_window.get(), [&] { c<QPushButton>("BitBtn4")->click(); });
        };
        tree->setCurrentItem(nodeAt(tree, {"单片机", "51系列单片机", "中断向量表"}));
        QVERIFY(clicked);
        QVERIFY(c<QWidget>("Panel4")->isHidden());
        QCOMPARE(c<QStackedWidget>("PageControl1")->currentIndex(), 0);
        // The back button's own display of the selected node is the one that loaded.
        QCOMPARE(m_log.loads, QList<QByteArray>{bytes(InterruptVectorHtml())});
    }

private:
    // Opens a tree panel through its navigation caption, as a click does.
    void openTree(const char* caption)
    {
        m_window->img_main_btn_delayClick(c<QLabel>(caption));
        // Both trees live on TabSheet5, the page that also holds the viewer and the browser.
        QCOMPARE(c<QStackedWidget>("PageControl1")->currentWidget(), c<QWidget>("TabSheet5"));
    }

    // Copied into each engine when the factory makes it, so a test sets it before opening a tree.
    ScriptedEngine::Finish m_finish = ScriptedEngine::Finish::AtOnce;
    // Called through each engine's navigate callback, and does nothing while null. Tests capture
    // their own locals in it, and init clears it before the next test.
    std::function<void()> m_onNavigate;
    // Shared by every engine the factory makes: made counts the engines, and loads lists the html
    // of each recorded load in order.
    EngineLog m_log;
};

QTEST_MAIN(TestReferenceTrees)
#include "test_referencetrees.moc"
