#include "unt_main.h"

#include "crystal.h"
#include "platform/numtext.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

namespace {

// Blanks and control characters cut off at both ends.
QString trimmed(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= 0x20)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 0x20)
        --last;
    return text.mid(first, last - first);
}

QString fromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

// In this order: the frequency box, then the four clock modes.
void setOscInputsEnabled(Ui::Tfrm_main& ui, bool enabled)
{
    const std::initializer_list<QWidget*> inputs = {ui.cbox_osc_select, ui.rdio_pubinfo_clock_12t,
                                                    ui.rdio_pubinfo_clock_6t, ui.rdio_pubinfo_clock_4t,
                                                    ui.rdio_pubinfo_clock_1t};
    for (QWidget* input : inputs)
        input->setEnabled(enabled);
}

} // namespace

void Tfrm_main::setupCrystalPanel()
{
    // A pick from the list changes the edit text as well, so this covers typing and picking.
    connect(ui->cbox_osc_select, &QComboBox::editTextChanged, this,
            [this] { cbox_osc_selectChange(ui->cbox_osc_select); });
    for (QRadioButton* radio : {ui->rdio_pubinfo_clock_12t, ui->rdio_pubinfo_clock_6t, ui->rdio_pubinfo_clock_4t,
                                ui->rdio_pubinfo_clock_1t}) {
        connect(radio, &QRadioButton::toggled, this, [this, radio](bool checked) {
            if (checked)
                cbox_osc_selectChange(radio);
        });
    }
}

void Tfrm_main::cbox_osc_selectChange(QObject* Sender)
{
    Q_UNUSED(Sender);
    const std::optional<double> read = readDecimal(trimmed(ui->cbox_osc_select->currentText()).toStdString());
    const double f = read.value_or(0.0);

    uint8_t clocks = FClocksPerCycle;
    if (ui->rdio_pubinfo_clock_12t->isChecked())
        clocks = 12;
    else if (ui->rdio_pubinfo_clock_6t->isChecked())
        clocks = 6;
    else if (ui->rdio_pubinfo_clock_4t->isChecked())
        clocks = 4;
    else if (ui->rdio_pubinfo_clock_1t->isChecked())
        clocks = 1;

    // Besides texts that are not above 0, a crystal whose timing cannot be held in 64-bit floats
    // (around 1e-307 MHz and below, or so fast that the instruction rate overflows) is refused
    // with the same message, so that no page ever computes with it.
    const std::optional<CrystalTiming> timing = f > 0.0 ? CrystalTimingFor(f, clocks) : std::nullopt;
    if (!timing) {
        ShowMsg(QStringLiteral("无效的晶振！"));
        return;
    }

    FClocksPerCycle = clocks;
    FOscMHz = f;
    FClockPeriodUs = timing->clockPeriodUs;
    FMachineCycleUs = timing->machineCycleUs;

    const auto show = [](QLabel* label, const char* format, const std::string& number) {
        label->setText(QString::fromUtf8(format).replace(QLatin1String("%s"), fromStd(number)));
        label->adjustSize();
    };
    show(ui->lab_pubinfo_clock_cycle, "时钟周期 %sus", formatFixed(FClockPeriodUs, 5));
    show(ui->lab_pubinfo_machine_cycle, "机器周期 %sus", formatFixed(FMachineCycleUs, 5));
    show(ui->lab_pubinfo_cmd_count, "每秒大约执行 %s 万条指令", formatFixed(timing->rateTenThousands, 2));

    m_delayPage.Edit3->setText(fromStd(floatToStr(timing->minDelayUs)));
    m_delayPage.Edit4->setText(fromStd(floatToStr(timing->maxDelayUs)));

    Edit6Change(findChild<QObject*>(QStringLiteral("Edit6")));
    ComboBox2Change(findChild<QObject*>(QStringLiteral("ComboBox2")));
    ComboBox3Change(findChild<QObject*>(QStringLiteral("ComboBox3")));
    CheckBox8Click(findChild<QObject*>(QStringLiteral("CheckBox8")));
}

void Tfrm_main::DisableOscInputs()
{
    setOscInputsEnabled(*ui, false);
}

void Tfrm_main::EnableOscInputs()
{
    setOscInputsEnabled(*ui, true);
}
