// Qt's own texts in the user's language: the buttons of the real message box and Yes/No question
// under a Chinese, a German and the C locale, read off the boxes on screen; the program's own
// texts stay as they are under every locale.

#include "uitest.h"
#include "unt_main.h"

#include "dialogs.h"
#include "qttranslations.h"

#include "calc/delay.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <memory>

namespace {

// The open box: the modal message box, or the question, which is not modal.
QMessageBox* openBox()
{
    if (auto* modal = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        return modal;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible())
            return box;
    return nullptr;
}

// Runs `show`, which opens a real box and returns when it is closed; meanwhile `inspect` gets the
// box and answers it.
void whileBoxIsOpen(const std::function<void()>& show, const std::function<void(QMessageBox*)>& inspect)
{
    bool seen = false;
    QTimer::singleShot(0, qApp, [&] {
        QMessageBox* box = openBox();
        if (!box)
            return;
        seen = true;
        inspect(box);
        // A failed check returns before the answer: close the box so that the test goes on.
        if (box->isVisible())
            box->done(-1);
    });
    show();
    QVERIFY(seen);
}

// Every text the window shows or hints, in object order.
QStringList windowTexts(const QWidget* window)
{
    QStringList texts{window->windowTitle()};
    for (const QWidget* w : window->findChildren<QWidget*>())
        texts << w->objectName() + QLatin1Char('=') + shownText(w) + QLatin1Char('|') + w->toolTip();
    return texts;
}

} // namespace

class TestQtTranslations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void cleanup() { installQtTranslations(QLocale::c()); }

    // clang-format off
    void standardButtons_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("qmFile"); // Qt's own file for the language; empty: none
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        QTest::newRow("zh_CN") << "zh_CN" << "qtbase_zh_CN" << "确定" << "是(&Y)" << "否(&N)";
        QTest::newRow("zh_TW") << "zh_TW" << "qtbase_zh_TW" << "確定" << "是(&Y)" << "否(&N)";
        QTest::newRow("de_DE") << "de_DE" << "qtbase_de" << "OK" << "&Ja" << "&Nein";
        QTest::newRow("C") << "C" << "" << "OK" << "&Yes" << "&No";
    }
    // clang-format on

    void standardButtons()
    {
        QFETCH(QString, locale);
        QFETCH(QString, qmFile);
        QFETCH(QString, ok);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        // The expected texts are those of Qt's translation file for the language.
        if (!qmFile.isEmpty()) {
            QTranslator qt;
            QVERIFY(qt.load(qmFile, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
            const auto shown = [&qt](const char* source) {
                const QString t = qt.translate("QPlatformTheme", source);
                return t.isEmpty() ? QString::fromLatin1(source) : t;
            };
            QCOMPARE(shown("OK"), ok);
            QCOMPARE(shown("&Yes"), yes);
            QCOMPARE(shown("&No"), no);
        }
        QCOMPARE(installQtTranslations(QLocale(locale)), !qmFile.isEmpty());

        setDialogs(nullptr);
        whileBoxIsOpen([] { ShowMsg(QStringLiteral("无效的晶振！")); },
                       [&](QMessageBox* box) {
                           QCOMPARE(box->buttons().size(), 1);
                           QCOMPARE(box->button(QMessageBox::Ok)->text(), ok);
                           // The program's own texts are never translated.
                           QCOMPARE(box->text(), QStringLiteral("无效的晶振！"));
                           QCOMPARE(box->windowTitle(), QStringLiteral("Zorvik"));
                           box->button(QMessageBox::Ok)->click();
                       });
        bool answer = true;
        whileBoxIsOpen(
            [&] { answer = dialogs().askYesNo(QStringLiteral("提示"), QString::fromUtf8(kLongDelayQuestion)); },
            [&](QMessageBox* box) {
                QCOMPARE(box->buttons().size(), 2);
                QCOMPARE(box->button(QMessageBox::Yes)->text(), yes);
                QCOMPARE(box->button(QMessageBox::No)->text(), no);
                QCOMPARE(box->text(), QString::fromUtf8(kLongDelayQuestion));
                QCOMPARE(box->windowTitle(), QStringLiteral("提示"));
                box->button(QMessageBox::No)->click();
            });
        QVERIFY(!answer);
    }

    void programTextsStayUnderEveryLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("zh_CN") << QStringLiteral("zh_CN");
        QTest::newRow("de_DE") << QStringLiteral("de_DE");
    }

    void programTextsStayUnderEveryLocale()
    {
        QFETCH(QString, locale);
        ScriptedDialogs boxes;
        RecordingDesktop desktop;
        QStringList untranslated;
        {
            Tfrm_main window;
            untranslated = windowTexts(&window);
        }
        QVERIFY(installQtTranslations(QLocale(locale)));
        Tfrm_main window;
        QCOMPARE(windowTexts(&window), untranslated);
        QVERIFY(boxes.messages.isEmpty());
    }
};

QTEST_MAIN(TestQtTranslations)
#include "test_qttranslations.moc"
