// Not a test: the figures of the browser display with the real engine, on a display (run it under
// xvfb-run). A top-level window holds a browser; each display's time is taken from the call to the
// moment the new page's colour is on the screen, for the first display (the engine starts then) and
// for later ones, with the resident memory of the program and of the engine's helper processes
// before and after. With --shot <file.png> it saves a screenshot of a GBK page with a table.

#include "mcuinfo.h"
#include "platform/codepage936.h"
#include "webbrowser.h"
#include "webengineloader.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

// One memory figure of a process in kB, from /proc: VmRSS from status, Pss from smaps_rollup.
long memoryKb(const QString& pid, const char* file, const QByteArray& key)
{
    QFile status(QStringLiteral("/proc/%1/%2").arg(pid, QLatin1String(file)));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLong();
    return 0;
}

struct Memory {
    long rss = 0; // resident, shared libraries counted whole in every process
    long pss = 0; // proportional: shared pages split among the processes that map them
};

Memory memoryOf(const QString& pid)
{
    return {memoryKb(pid, "status", "VmRSS:"), memoryKb(pid, "smaps_rollup", "Pss:")};
}

// Parent process of a process, from /proc; -1 when unknown.
long parentOf(const QString& pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    const int close = text.lastIndexOf(')');
    const QList<QByteArray> fields = text.mid(close + 2).split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() : -1;
}

// Memory of every process below this one (the engine's helper processes).
Memory helpers()
{
    std::vector<std::pair<long, long>> processes; // pid, parent
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool number = false;
        const long pid = entry.toLong(&number);
        if (number)
            processes.emplace_back(pid, parentOf(entry));
    }
    std::vector<long> ours{static_cast<long>(getpid())};
    Memory total;
    for (std::size_t i = 0; i < ours.size(); ++i)
        for (const auto& [pid, parent] : processes)
            if (parent == ours[i]) {
                ours.push_back(pid);
                const Memory one = memoryOf(QString::number(pid));
                total.rss += one.rss;
                total.pss += one.pss;
            }
    return total;
}

void printMemory(const char* when)
{
    const Memory own = memoryOf(QStringLiteral("self"));
    const Memory engine = helpers();
    std::printf("memory %-28s program RSS %6ld kB PSS %6ld kB; helper processes RSS %6ld kB PSS %6ld kB\n", when,
                own.rss, own.pss, engine.rss, engine.pss);
}

QByteArray colouredPage(const char* colour, int n)
{
    return QByteArray::fromStdString(
        gbkFromUtf8(QStringLiteral("<body style=\"margin:0;background:%1\"><h1>第 %2 页</h1></body>")
                        .arg(QLatin1String(colour))
                        .arg(n)
                        .toStdString()));
}

// Shows the page and returns the milliseconds until the screen shows its colour at the sampling
// point (the lower half of the browser, below the heading); -1 if it never came.
double timeToPainted(QWidget* window, WebBrowser* browser, const QByteArray& html, QRgb colour, double* callMs)
{
    const QPoint sample = browser->mapTo(window, QPoint(browser->width() / 2, browser->height() * 3 / 4));
    QScreen* screen = window->screen();
    QElapsedTimer clock;
    clock.start();
    browser->hide();
    browser->setVisibleProperty(false);
    ShowHtmlInBrowser(browser, html);
    *callMs = clock.nsecsElapsed() / 1e6;
    while (clock.elapsed() < 10000) {
        const QImage pixel = screen->grabWindow(window->winId(), sample.x(), sample.y(), 1, 1).toImage();
        if (!pixel.isNull() && (pixel.pixel(0, 0) & 0xFFFFFF) == (colour & 0xFFFFFF))
            return clock.nsecsElapsed() / 1e6;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return -1;
}

int figures(QWidget* window, WebBrowser* browser)
{
    printMemory("before the first display:");
    double callMs = 0;
    const double first = timeToPainted(window, browser, colouredPage("#FF0000", 1), qRgb(255, 0, 0), &callMs);
    std::printf("first display: %.1f ms to painted (call returned after %.1f ms)\n", first, callMs);
    QTest::qWait(500);
    printMemory("after the first display:");

    std::vector<double> later;
    std::vector<double> calls;
    const char* colours[] = {"#00FF00", "#0000FF"};
    const QRgb rgbs[] = {qRgb(0, 255, 0), qRgb(0, 0, 255)};
    for (int i = 0; i < 20; ++i) {
        later.push_back(timeToPainted(window, browser, colouredPage(colours[i % 2], i + 2), rgbs[i % 2], &callMs));
        calls.push_back(callMs);
    }
    std::sort(later.begin(), later.end());
    std::sort(calls.begin(), calls.end());
    std::printf("later displays (%zu): median %.1f ms, min %.1f, max %.1f to painted; call median %.1f ms\n",
                later.size(), later[later.size() / 2], later.front(), later.back(), calls[calls.size() / 2]);
    printMemory("after 20 more displays:");
    return first < 0 || later.front() < 0 ? 1 : 0;
}

int shot(QWidget* window, WebBrowser* browser, const QString& file)
{
    const QByteArray html = QByteArray::fromStdString(
        gbkFromUtf8("<h3 style=\"color:#1F4E79\">中断向量表</h3>"
                    "<table border=1 cellspacing=0 cellpadding=4 style=\"border-collapse:collapse\">"
                    "<tr style=\"background:#1F4E79;color:white\"><th>中断源</th><th>入口地址</th><th>优先级</th></tr>"
                    "<tr style=\"background:#DDEBF7\"><td>外部中断0 (INT0)</td><td>0003H</td><td>最高</td></tr>"
                    "<tr><td>定时器T0</td><td>000BH</td><td>↓</td></tr>"
                    "<tr style=\"background:#DDEBF7\"><td>外部中断1 (INT1)</td><td>0013H</td><td>↓</td></tr>"
                    "<tr><td>定时器T1</td><td>001BH</td><td>↓</td></tr>"
                    "<tr style=\"background:#FCE4D6\"><td>串行口 (RI/TI)</td><td>0023H</td><td>最低</td></tr>"
                    "</table><p style=\"color:#C00000\">正在完善中…</p>"));
    double callMs = 0;
    // The same page with a marker colour first, so the wait ends on something this display drew.
    timeToPainted(window, browser, "<body style=\"background:#FF00FF\"></body>", qRgb(255, 0, 255), &callMs);
    ShowHtmlInBrowser(browser, html);
    const QPoint sample = browser->mapTo(window, QPoint(browser->width() / 2, browser->height() * 3 / 4));
    const bool painted = QTest::qWaitFor(
        [&] {
            const QImage pixel = window->screen()->grabWindow(window->winId(), sample.x(), sample.y(), 1, 1).toImage();
            return (pixel.pixel(0, 0) & 0xFFFFFF) == 0xFFFFFF;
        },
        10000);
    if (!painted)
        std::printf("the page did not show in time\n");
    QTest::qWait(300);
    const bool saved = window->screen()->grabWindow(window->winId()).save(file);
    std::printf("%s %s\n", saved ? "saved" : "could not save", qPrintable(file));
    return saved ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    prepareWebEngine();
    QApplication app(argc, argv);
    useWebEngine();
    QWidget window;
    window.resize(546, 384);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* browser = new WebBrowser(&window);
    browser->setObjectName(QStringLiteral("WebBrowser1"));
    layout->addWidget(browser);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QTest::qWait(200);
    const QStringList args = QApplication::arguments();
    const int shotAt = args.indexOf(QStringLiteral("--shot"));
    if (shotAt >= 0 && shotAt + 1 < args.size())
        return shot(&window, browser, args.at(shotAt + 1));
    return figures(&window, browser);
}
