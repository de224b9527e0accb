#include "unt_main.h"

#include "ui_page_baud.h"
#include "ui_unt_main.h"

#include "controlprops.h"
#include "memooutput.h"

#include "calc/combaudrate.h"
#include "platform/numtext.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QColor kErrorRed{255, 0, 0};
const QColor kErrorBlack{0, 0, 0};

// The font colour of the error field is the page's record of "error too large". It goes into the
// field's own style sheet, which wins over the skin; the palette then reports it back.
void setFontColor(QLineEdit* edit, const QColor& color)
{
    edit->setStyleSheet(QStringLiteral("background-color: #F7F5EE; color: %1;").arg(color.name()));
}

QColor fontColor(const QLineEdit* edit)
{
    return edit->palette().color(QPalette::Text);
}

} // namespace

void Tfrm_main::setupBaudPage()
{
    m_baudPage = makePageUi<Ui::BaudPage>();
    Ui::BaudPage& page = *m_baudPage;
    page.setupUi(ui->TabSheet3);
    // A pick from the list changes the edit text as well, so this covers typing and picking.
    connect(page.ComboBox3, &QComboBox::editTextChanged, this, [this] { ComboBox3Change(m_baudPage->ComboBox3); });
    // Check boxes run their click handler whenever their state changes, also when set in code.
    connect(page.CheckBox2, &QCheckBox::toggled, this, [this] { ComboBox3Change(m_baudPage->CheckBox2); });
    connect(page.CheckBox8, &QCheckBox::toggled, this, [this] { CheckBox8Click(m_baudPage->CheckBox8); });
    connect(page.BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(m_baudPage->BitBtn3); });
    wireMemoCopy(page.Memo3);
}

void Tfrm_main::ComboBox3Change(QObject* Sender)
{
    Q_UNUSED(Sender);
    Ui::BaudPage& page = *m_baudPage;
    const bool doubled = page.CheckBox2->isChecked();
    // Read as typed: a blank after the digits makes the text no number.
    const int32_t wanted = BaudRateBeforeDoubling(strToIntDef(page.ComboBox3->currentText().toStdString(), 0), doubled);
    // A rate that reads as 0 cannot be computed: the last computed values stay.
    if (wanted == 0)
        return;

    // Everything is computed before anything is shown, so that a crystal far beyond any real one
    // leaves the page as the last computable rate left it.
    const std::optional<uint8_t> reload = CalcBaudReload(FClocksPerCycle, wanted, FOscMHz);
    if (!reload)
        return;
    const double actual = CalcBaudRate(FClocksPerCycle, *reload, FOscMHz);
    const std::string stored = floatToStr(actual);
    // The error compares the rate before doubling, as stored, with the halved wanted rate.
    const std::optional<double> error = CalcBaudError(strToFloatDef(stored, 0.0), wanted);
    if (!error)
        return;

    setTag(page.Edit11, *reload);
    page.Edit11->setText(QString::number(*reload));
    setHelpKeyword(page.Edit13, QString::fromStdString(stored));
    page.Edit13->setText(QString::fromStdString(doubled ? floatToStr(actual * 2) : stored));
    page.Edit12->setText(QString::fromStdString(formatFixed(*error, 2)) + QLatin1Char('%'));
    setFontColor(page.Edit12, *error > 4.5 ? kErrorRed : kErrorBlack);
}

void Tfrm_main::CheckBox8Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    Ui::BaudPage& page = *m_baudPage;
    // SCON: serial mode 1, with or without reception (REN).
    const int scon = page.CheckBox8->isChecked() ? 0x50 : 0x40;
    setTag(page.Edit14, scon);
    page.Edit14->setText(QString::number(scon));
}

void Tfrm_main::BitBtn3Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    Ui::BaudPage& page = *m_baudPage;
    if (fontColor(page.Edit12) == kErrorRed) {
        ShowMsg(QStringLiteral("误差太大，请更换晶振或修改波特率！"));
        return;
    }

    showBusyText(page.Memo3, QStringLiteral("正在生成，请稍候..."));

    // Read only now: handlers that ran in processEvents may have changed the inputs.
    const auto reload = static_cast<uint8_t>(tagOf(page.Edit11));
    const bool smod = page.CheckBox2->isChecked();
    const auto scon = static_cast<uint8_t>(tagOf(page.Edit14));
    const bool useInterrupt = page.CheckBox7->isChecked();
    if (page.RadioButton17->isChecked())
        setProgramText(page.Memo3, QString::fromStdString(MakeUartAsm(reload, smod, scon, useInterrupt)));
    else if (page.RadioButton18->isChecked())
        setProgramText(page.Memo3, QString::fromStdString(MakeUartC(reload, smod, scon, useInterrupt)));
}
