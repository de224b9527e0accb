/*
 * Builds the delay page inside TabSheet1, puts the focus in the time field whenever the page is
 * shown, and generates delay code on the button. The click reads the time, refuses anything not
 * above 0, and locks the button and the crystal inputs while it runs. The code comes from
 * MakeAsmDelay or MakeCDelay, with the machine cycle that the crystal panel last computed and a
 * callback for the long-delay question.
 */
#include "unt_main.h"

#include "ui_page_delay.h"
#include "ui_unt_main.h"

#include "controlevents.h"
#include "dialogs.h"
#include "memooutput.h"

#include "calc/delay.h"
#include "platform/numtext.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

void Tfrm_main::setupDelayPage()
{
    m_delayPage = makePageUi<Ui::DelayPage>();
    m_delayPage->setupUi(ui->TabSheet1);
    connect(m_delayPage->BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(m_delayPage->BitBtn1); });
    QWidget* page = ui->TabSheet1;
    m_events->onShown(page, [this, page] { TabSheet1Show(page); });
    wireMemoCopy(m_delayPage->Memo1);
}

void Tfrm_main::BitBtn1Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    // The reading itself accepts blanks at both ends; nothing is trimmed first.
    const double t = readDecimal(m_delayPage->Edit5->text().toStdString()).value_or(0.0);
    // An unreadable time reads as 0, and the negated test also refuses NaN.
    if (!(t > 0.0)) {
        ShowMsg(QStringLiteral("延时时间无效！请重新输入"));
        m_delayPage->Edit5->setFocus();
        return;
    }

    // Locked before showBusyText, whose event processing could otherwise let a second click or a
    // crystal change run in the middle of this one.
    m_delayPage->BitBtn1->setEnabled(false);
    DisableOscInputs();
    // The inputs come back however the generation ends.
    struct Reenable {
        Tfrm_main* window;
        QWidget* button;
        ~Reenable()
        {
            button->setEnabled(true);
            window->EnableOscInputs();
        }
    } reenable{this, m_delayPage->BitBtn1};

    showBusyText(m_delayPage->Memo1, QStringLiteral("正在计算，请稍候..."));

    // The generator asks only if it calls this; it goes through dialogs(), so a test's replacement
    // gives the answer.
    const DelayQuestion ask = [] {
        return dialogs().askYesNo(QStringLiteral("提示"), QString::fromUtf8(kLongDelayQuestion));
    };
    // RadioButton4 chooses assembly; any other choice gives C.
    const std::string text = m_delayPage->RadioButton4->isChecked() ? MakeAsmDelay(t, FMachineCycleUs, ask)
                                                                    : MakeCDelay(t, FMachineCycleUs, ask);
    setProgramText(m_delayPage->Memo1, QString::fromStdString(text));
}

void Tfrm_main::TabSheet1Show(QObject* Sender)
{
    Q_UNUSED(Sender);
    m_delayPage->Edit5->setFocus();
}
