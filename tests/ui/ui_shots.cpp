// Looks at the real window on a display (run it under xvfb-run): saves screenshots of the window
// at start-up, after "计算" in assembler and in C51, maximised, on some pages, and on the character
// code page at start-up and after "ab" and "转换", to the folder given
// (default /tmp/zorvik_shots). With --launch-time <ns> it instead prints the milliseconds from
// that wall-clock time (date +%s%N just before the start) to the first painted window, and quits.

#include "uitest.h"
#include "unt_main.h"

#include "apptitle.h"
#include "webengineloader.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>

#include <chrono>
#include <cstdio>

namespace {

// Event filter on the main window that measures launch time: on the first paint event only, it
// posts a zero-delay callback that prints the milliseconds since the given start and ends the
// event loop.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(long long startNs) : m_startNs(startNs) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // m_seen stops later paint events from scheduling a second print and quit.
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Measured once the paint has been handled and flushed to the screen.
            QTimer::singleShot(0, qApp, [this] {
                // Wall-clock nanoseconds since the epoch, the same base as date +%s%N, so the two
                // values can be subtracted.
                const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                          std::chrono::system_clock::now().time_since_epoch())
                                          .count();
                std::printf("%.1f\n", (now - m_startNs) / 1e6);
                qApp->quit();
            });
        }
        // Returning false lets the paint event go on to the window.
        return false;
    }

private:
    // Start time in nanoseconds since the epoch, taken from the command line.
    long long m_startNs;
    bool m_seen = false;
};

// Lets pending layout and painting finish by processing events in slices of at most 50 ms until
// 300 ms have passed.
void settle()
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

void shoot(const QString& folder, const QString& name)
{
    settle();
    // Window id 0 grabs the whole primary screen, not only the program's window.
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    // Saved as <folder>/<name>.png; a failed save goes unreported.
    shot.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void showNode(QTreeWidget* tree, const QStringList& path, const QString& folder, const QString& name)
{
    // nodeAt() follows the texts down from a top-level node, and selecting that node shows its
    // page.
    tree->setCurrentItem(nodeAt(tree, path));
    // The first page starts the web engine.
    QElapsedTimer t;
    t.start();
    // Waits 700 ms here, on top of the 300 ms settle inside shoot().
    while (t.elapsed() < 700)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    shoot(folder, name);
}

} // namespace

int main(int argc, char* argv[])
{
    // Started as the program starts, so that the launch time counts what the web engine costs.
    if (qEnvironmentVariableIsEmpty("ZORVIK_PROBE_NO_WEBENGINE")) {
        // Set up before QApplication is constructed; giving ZORVIK_PROBE_NO_WEBENGINE any
        // non-empty value skips this, so a start can be timed without the web engine.
        prepareWebEngine();
        useWebEngine();
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(ApplicationTitle());
    const QStringList args = QCoreApplication::arguments();

    // The value must follow as a second argument; without it, the run takes screenshots and uses
    // "--launch-time" as the folder.
    if (args.size() > 2 && args.at(1) == QLatin1String("--launch-time")) {
        Tfrm_main window;
        // toLongLong() yields 0 for text that is not a number.
        FirstPaint probe(args.at(2).toLongLong());
        window.installEventFilter(&probe);
        window.show();
        // Runs until FirstPaint quits the application.
        return app.exec();
    }

    const QString folder = args.size() > 1 ? args.at(1) : QStringLiteral("/tmp/zorvik_shots");
    QDir().mkpath(folder);
    // Records the program's message boxes and answers its questions instead of showing them, so no
    // modal box halts the scripted steps.
    ScriptedDialogs boxes;
    Tfrm_main window;
    window.show();
    shoot(folder, QStringLiteral("1_startup"));

    // BitBtn1 is clicked with the start-up choice, then again after RadioButton5 is checked, for
    // the assembler and C51 shots.
    window.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    shoot(folder, QStringLiteral("2_asm"));
    window.findChild<QRadioButton*>(QStringLiteral("RadioButton5"))->setChecked(true);
    window.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    shoot(folder, QStringLiteral("3_c51"));

    // The same handler maximises on the first call and restores on the second.
    window.img_frmtit_btn_max_restoreClick(window.findChild<QLabel*>(QStringLiteral("img_frmtit_btn_max_restore")));
    shoot(folder, QStringLiteral("4_maximised"));
    window.img_frmtit_btn_max_restoreClick(window.findChild<QLabel*>(QStringLiteral("img_frmtit_btn_max_restore")));
    // Pages are switched by calling the handler directly, with a caption label as the sender.
    window.img_main_btn_delayClick(window.findChild<QLabel*>(QStringLiteral("lab_btn_caption_7")));
    shoot(folder, QStringLiteral("6_charcode"));
    // The text is replaced in one edit before Button7 is clicked.
    auto* character = window.findChild<QLineEdit*>(QStringLiteral("Edit27"));
    character->selectAll();
    character->insert(QStringLiteral("ab"));
    window.findChild<QPushButton*>(QStringLiteral("Button7"))->click();
    shoot(folder, QStringLiteral("7_charcode_ab"));
    for (const char* button : {"lab_btn_caption_2", "lab_btn_caption_5", "lab_btn_caption_8"}) {
        window.img_main_btn_delayClick(window.findChild<QLabel*>(QLatin1String(button)));
        shoot(folder, QStringLiteral("5_%1").arg(QLatin1String(button)));
    }
    window.img_main_btn_delayClick(window.findChild<QLabel*>(QStringLiteral("lab_btn_caption_4")));
    window.findChild<QCheckBox*>(QStringLiteral("CheckBox10"))->setChecked(true);
    window.findChild<QCheckBox*>(QStringLiteral("CheckBox17"))->setChecked(true);
    window.findChild<QLineEdit*>(QStringLiteral("Edit21"))->setText(QStringLiteral("3"));
    window.findChild<QLineEdit*>(QStringLiteral("Edit23"))->setText(QStringLiteral("f"));
    shoot(folder, QStringLiteral("6_registers"));
    window.img_main_btn_delayClick(window.findChild<QLabel*>(QStringLiteral("lab_btn_caption_8")));
    window.Label102MouseEnter(window.findChild<QLabel*>(QStringLiteral("Label102")));
    shoot(folder, QStringLiteral("7_about_hover"));

    window.img_main_btn_delayClick(window.findChild<QLabel*>(QStringLiteral("lab_btn_caption_5")));
    auto* mcu = window.findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
    const QStringList atmel = {"单片机", "51系列单片机", "Atmel"};
    showNode(mcu, {"单片机", "51系列单片机", "中断向量表"}, folder, QStringLiteral("8_mcu_vectors"));
    showNode(mcu, {"单片机", "51系列单片机", "寄存器复位值"}, folder, QStringLiteral("8_mcu_resets"));
    showNode(mcu, atmel + QStringList{"AT89C51", "管脚排列图"}, folder, QStringLiteral("8_mcu_89c51_pins"));
    showNode(mcu, atmel + QStringList{"AT89C51", "最小系统图"}, folder, QStringLiteral("8_mcu_89c51_system"));
    showNode(mcu, atmel + QStringList{"AT89C2051", "管脚排列图"}, folder, QStringLiteral("8_mcu_89c2051_pins"));
    showNode(mcu, atmel + QStringList{"AT89C2051", "最小系统图"}, folder, QStringLiteral("8_mcu_89c2051_system"));
    showNode(mcu, atmel, folder, QStringLiteral("8_mcu_placeholder"));
    window.findChild<QPushButton*>(QStringLiteral("BitBtn4"))->click();
    window.img_main_btn_delayClick(window.findChild<QLabel*>(QStringLiteral("lab_btn_caption_6")));
    auto* quick = window.findChild<QTreeWidget*>(QStringLiteral("TreeView2"));
    const QStringList assembler = {"单片机编程指令", "汇编语言"};
    const QStringList c51 = {"单片机编程指令", "C语言"};
    showNode(quick, assembler + QStringList{"51汇编指令"}, folder, QStringLiteral("9_quick_asm51"));
    showNode(quick, assembler + QStringList{"51汇编指令", "数据传送类指令"}, folder, QStringLiteral("9_quick_mov"));
    showNode(quick, assembler + QStringList{"51汇编指令", "布尔操作类指令"}, folder, QStringLiteral("9_quick_boolean"));
    showNode(quick, assembler + QStringList{"8种常用伪指令"}, folder, QStringLiteral("9_quick_8code"));
    showNode(quick, c51 + QStringList{"C51关键字"}, folder, QStringLiteral("9_quick_c51_key"));
    showNode(quick, c51 + QStringList{"运算优级及结合性"}, folder, QStringLiteral("9_quick_c51_symbol"));
    showNode(quick, c51, folder, QStringLiteral("9_quick_placeholder"));

    // Prints the recorded messages joined by '|', an empty line when there were none, and returns
    // without entering the event loop.
    std::printf("%s\n", qPrintable(boxes.messages.join(QLatin1Char('|'))));
    return 0;
}
