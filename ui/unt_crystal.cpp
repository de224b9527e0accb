#include "unt_main.h"

#include "ui_unt_main.h"

#include "calc/crystal.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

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
    const std::optional<CrystalTiming> timing =
        CrystalTimingFromText(ui->cbox_osc_select->currentText().toStdString(), clocks);
    if (!timing) {
        ShowMsg(QStringLiteral("无效的晶振！"));
        return;
    }

    FClocksPerCycle = clocks;
    FOscMHz = timing->oscMHz;
    FClockPeriodUs = timing->clockPeriodUs;
    FMachineCycleUs = timing->machineCycleUs;

    const CrystalPanelTexts texts = CrystalPanelTextsFor(*timing);
    const auto show = [](QLabel* label, const std::string& text) {
        label->setText(QString::fromStdString(text));
        label->adjustSize();
    };
    show(ui->lab_pubinfo_clock_cycle, texts.clockPeriod);
    show(ui->lab_pubinfo_machine_cycle, texts.machineCycle);
    show(ui->lab_pubinfo_cmd_count, texts.rate);
    // The delay page's range fields.
    findChild<QLineEdit*>(QStringLiteral("Edit3"))->setText(QString::fromStdString(texts.minDelay));
    findChild<QLineEdit*>(QStringLiteral("Edit4"))->setText(QString::fromStdString(texts.maxDelay));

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
