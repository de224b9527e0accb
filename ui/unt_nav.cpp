/*
 * Gives the navigation column's labels one click handler, which highlights the clicked button and
 * shows the page whose index is that button's Tag. Icon and caption labels are mapped by name to
 * their button's image, so any part of a button selects it. A click on the current button does
 * nothing. Buttons 5 and 6 also run their tree's change handler and show that tree's panel.
 */
#include "unt_main.h"

#include "ui_unt_main.h"

#include "controlevents.h"
#include "controlprops.h"

#include <QLabel>
#include <QTreeWidget>

void Tfrm_main::setupNavigation()
{
    const QList<QLabel*> labels = ui->pnl_clientarea_btn_panel->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        const QString name = label->objectName();
        const bool button = name.startsWith(QLatin1String("img_main_btn_"));
        // Caption labels whose names end in "bg" get no click.
        const bool caption = name.startsWith(QLatin1String("lab_btn_caption_")) && !name.endsWith(QLatin1String("bg"));
        if (button || caption)
            m_events->onClick(label, [this, label] { img_main_btn_delayClick(label); });
    }
}

void Tfrm_main::img_main_btn_delayClick(QObject* Sender)
{
    auto* sender = qobject_cast<QLabel*>(Sender);
    if (!sender)
        return;
    const QString name = sender->objectName();
    QLabel* target = nullptr;
    if (name.startsWith(QLatin1String("img_"))) {
        if (name == FCurrentNavButton)
            return;
        target = sender;
        if (name.contains(QLatin1String("_main_btn_icon_"))) {
            QString buttonName = name;
            // Dropping the 5-character "icon_" maps e.g. "img_main_btn_icon_delay" to
            // "img_main_btn_delay".
            buttonName.remove(buttonName.indexOf(QLatin1String("icon_")), 5);
            target = image(buttonName);
        }
    } else if (name.contains(QLatin1String("lab_btn_caption_"))) {
        // The caption's own part of the name, after the 16-character prefix, at most 6 characters.
        const QString buttonName = QStringLiteral("img_main_btn_") + name.mid(16, 6);
        if (buttonName == FCurrentNavButton)
            return;
        target = image(buttonName);
    }
    // Neither a button part nor a caption: there is no page to show.
    if (!target)
        return;

    // The old button gets the plain background back before the new one gets the selected one; the
    // name is empty before the first selection.
    if (!FCurrentNavButton.isEmpty())
        copyPicture(image(FCurrentNavButton), ui->img_btn_bg_nose);
    copyPicture(target, ui->img_btn_bg_se);
    FCurrentNavButton = target->objectName();
    const int pageIndex = tagOf(target);

    ui->PageControl1->setCurrentIndex(pageIndex);
    ui->PageControl1->repaint();

    if (FCurrentNavButton == QLatin1String("img_main_btn_5")) {
        // A panel standing right of the edge is put back at x 8.
        if (ui->Panel4->x() > 0)
            ui->Panel4->move(8, ui->Panel4->y());
        TreeView1Change(ui->TreeView1, ui->TreeView1->currentItem());
        ui->Panel4->show();
    } else if (FCurrentNavButton == QLatin1String("img_main_btn_6")) {
        if (ui->Panel5->x() > 0)
            ui->Panel5->move(8, ui->Panel5->y());
        TreeView2Change(ui->TreeView2, ui->TreeView2->currentItem());
        ui->Panel5->show();
    }
}
