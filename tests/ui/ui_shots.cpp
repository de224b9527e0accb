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

#include <chrono>
#include <cstdio>

namespace {

class FirstPaint : public QObject {
public:
    explicit FirstPaint(long long startNs) : m_startNs(startNs) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Measured once the paint has been handled and flushed to the screen.
            QTimer::singleShot(0, qApp, [this] {
                const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                          std::chrono::system_clock::now().time_since_epoch())
                                          .count();
                std::printf("%.1f\n", (now - m_startNs) / 1e6);
                qApp->quit();
            });
        }
        return false;
    }

private:
    long long m_startNs;
    bool m_seen = false;
};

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
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    shot.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

int main(int argc, char* argv[])
{
    // Started as the program starts, so that the launch time counts what the web engine costs.
    if (qEnvironmentVariableIsEmpty("ZORVIK_PROBE_NO_WEBENGINE")) {
        prepareWebEngine();
        useWebEngine();
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(ApplicationTitle());
    const QStringList args = QCoreApplication::arguments();

    if (args.size() > 2 && args.at(1) == QLatin1String("--launch-time")) {
        Tfrm_main window;
        FirstPaint probe(args.at(2).toLongLong());
        window.installEventFilter(&probe);
        window.show();
        return app.exec();
    }

    const QString folder = args.size() > 1 ? args.at(1) : QStringLiteral("/tmp/zorvik_shots");
    QDir().mkpath(folder);
    ScriptedDialogs boxes;
    Tfrm_main window;
    window.show();
    shoot(folder, QStringLiteral("1_startup"));

    window.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    shoot(folder, QStringLiteral("2_asm"));
    window.findChild<QRadioButton*>(QStringLiteral("RadioButton5"))->setChecked(true);
    window.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    shoot(folder, QStringLiteral("3_c51"));

    window.img_frmtit_btn_max_restoreClick(window.findChild<QLabel*>(QStringLiteral("img_frmtit_btn_max_restore")));
    shoot(folder, QStringLiteral("4_maximised"));
    window.img_frmtit_btn_max_restoreClick(window.findChild<QLabel*>(QStringLiteral("img_frmtit_btn_max_restore")));
    window.img_main_btn_delayClick(window.findChild<QLabel*>(QStringLiteral("lab_btn_caption_7")));
    shoot(folder, QStringLiteral("6_charcode"));
    auto* character = window.findChild<QLineEdit*>(QStringLiteral("Edit27"));
    character->selectAll();
    QTest::keyClicks(character, QStringLiteral("ab"));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Button7")), Qt::LeftButton);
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

    std::printf("%s\n", qPrintable(boxes.messages.join(QLatin1Char('|'))));
    return 0;
}
