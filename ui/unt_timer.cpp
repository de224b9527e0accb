#include "unt_main.h"

#include "ui_page_timer.h"
#include "ui_unt_main.h"

#include "controlprops.h"
#include "memooutput.h"

#include "calc/timer.h"
#include "platform/numtext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

void Tfrm_main::setupTimerPage()
{
    m_timerPage = makePageUi<Ui::TimerPage>();
    Ui::TimerPage& page = *m_timerPage;
    page.setupUi(ui->TabSheet2);
    connect(page.ComboBox2, &QComboBox::currentIndexChanged, this, [this] { ComboBox2Change(m_timerPage->ComboBox2); });
    // Check boxes run their click handler whenever their state changes, also when set in code.
    for (QCheckBox* box : {page.CheckBox4, page.CheckBox3})
        connect(box, &QCheckBox::toggled, this, [this, box] { ComboBox2Change(box); });
    // A radio button that becomes checked, by the user or in code, runs the click handler with
    // itself as sender; ComboBox2Change relies on that when it moves "方式3" to "方式1".
    for (QRadioButton* radio : {page.RadioButton8, page.RadioButton9, page.RadioButton10, page.RadioButton11}) {
        connect(radio, &QRadioButton::toggled, this, [this, radio](bool checked) {
            if (checked)
                RadioButton8Click(radio);
        });
    }
    connect(page.Edit6, &QLineEdit::textChanged, this, [this] { Edit6Change(m_timerPage->Edit6); });
    connect(page.BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(m_timerPage->BitBtn2); });
    wireMemoCopy(page.Memo2);
}

void Tfrm_main::RadioButton8Click(QObject* Sender)
{
    const auto* radio = qobject_cast<const QRadioButton*>(Sender);
    if (!radio)
        return;
    // RadioButton8's own Tag holds the current mode, so "方式0" is known by its caption.
    const int mode = radio->text() == QStringLiteral("方式0") ? 0 : tagOf(radio);
    setTag(m_timerPage->RadioButton8, mode);
    ComboBox2Change(Sender);
    Edit6Change(Sender);
}

void Tfrm_main::ComboBox2Change(QObject* Sender)
{
    Q_UNUSED(Sender);
    Ui::TimerPage& page = *m_timerPage;
    const int timerNo = page.ComboBox2->currentIndex();
    // Timer 1 has no mode 3.
    const bool mode3Allowed = timerNo == 0;
    page.RadioButton11->setEnabled(mode3Allowed);
    if (!mode3Allowed && page.RadioButton11->isChecked())
        page.RadioButton9->setChecked(true); // runs RadioButton8Click nested: mode 1 from here on

    const int mode = tagOf(page.RadioButton8);
    const uint8_t tmod =
        TmodValue(timerNo, page.CheckBox4->isChecked(), page.CheckBox3->isChecked(), static_cast<uint8_t>(mode));
    page.Edit10->setText(QString::number(tmod));
}

void Tfrm_main::Edit6Change(QObject* Sender)
{
    Q_UNUSED(Sender);
    Ui::TimerPage& page = *m_timerPage;
    const double timeUs = strToFloatDef(page.Edit6->text().toStdString(), 0.0);
    double errorUs = 0.0;
    const int mode = tagOf(page.RadioButton8);
    const int32_t initial = CalcTimerInitial(mode, errorUs, timeUs, FMachineCycleUs);
    // 0 or less: longer than the timer counts in this mode. C or more: a time of at most half a
    // machine cycle (or a negative one), which no count gives either; TH and TL would only show
    // the overflow bit. The stored value stays as it was.
    if (initial <= 0 || initial >= TimerCounterSize(mode)) {
        page.Edit7->clear();
        page.Edit8->clear();
        page.Edit9->setText(QStringLiteral("不支持"));
        return;
    }
    const std::string hex = intToHex(initial, 4);
    setHelpKeyword(page.Edit6, QString::fromStdString(hex));
    // The same split the generated program loads (13 bits in mode 0, the reload byte in mode 2).
    const TimerRegs regs = SplitTimerInitial(mode, hex);
    page.Edit7->setText(QString::fromStdString(regs.th));
    page.Edit8->setText(QString::fromStdString(regs.tl));
    page.Edit9->setText(QString::fromStdString(formatFixed(errorUs, 10)));
}

void Tfrm_main::BitBtn2Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    Ui::TimerPage& page = *m_timerPage;
    showBusyText(page.Memo2, QStringLiteral("正在生成，请稍候..."));

    // Read only now: handlers that ran in processEvents may have changed the inputs.
    const bool useInterrupt = page.CheckBox1->isChecked();
    const std::string timerNo = std::to_string(page.ComboBox2->currentIndex());
    const std::string tmodDec = page.Edit10->text().toStdString();
    const std::string initHex = helpKeywordOf(page.Edit6).toStdString();
    if (page.RadioButton6->isChecked())
        setProgramText(page.Memo2, QString::fromStdString(MakeTimerAsm(useInterrupt, timerNo, tmodDec, initHex)));
    else if (page.RadioButton7->isChecked())
        setProgramText(page.Memo2, QString::fromStdString(MakeTimerC(useInterrupt, timerNo, tmodDec, initHex)));
}
