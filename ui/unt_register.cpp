#include "unt_main.h"

#include "ui_page_register.h"
#include "ui_unt_main.h"

#include "controlregister.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

// A row: its first and last box, its two fields and its handler.
struct RegisterRow {
    int32_t firstBox;
    int32_t lastBox;
    QLineEdit* Ui::RegisterPage::*decEdit;
    QLineEdit* Ui::RegisterPage::*hexEdit;
    void (Tfrm_main::*handler)(QObject*);
};

const RegisterRow kRows[] = {
    {10, 17, &Ui::RegisterPage::Edit16, &Ui::RegisterPage::Edit17, &Tfrm_main::CheckBox10Click}, // IE
    {18, 25, &Ui::RegisterPage::Edit19, &Ui::RegisterPage::Edit20, &Tfrm_main::CheckBox18Click}, // IP
    {26, 33, &Ui::RegisterPage::Edit22, &Ui::RegisterPage::Edit23, &Tfrm_main::CheckBox26Click}, // TMOD
    {34, 41, &Ui::RegisterPage::Edit15, &Ui::RegisterPage::Edit18, &Tfrm_main::CheckBox34Click}, // TCON
    {42, 49, &Ui::RegisterPage::Edit21, &Ui::RegisterPage::Edit24, &Tfrm_main::CheckBox42Click}, // SCON
    {50, 57, &Ui::RegisterPage::Edit25, &Ui::RegisterPage::Edit26, &Tfrm_main::CheckBox50Click}, // PCON
};

enum Row { IE, IP, TMOD, TCON, SCON, PCON };

void syncRow(QObject* sender, QWidget* form, Ui::RegisterPage& page, Row row)
{
    const RegisterRow& r = kRows[row];
    SyncRegisterBits(sender, form, page.*r.decEdit, page.*r.hexEdit, r.firstBox, r.lastBox);
}

} // namespace

void Tfrm_main::setupRegisterPage()
{
    m_registerPage = makePageUi<Ui::RegisterPage>();
    m_registerPage->setupUi(ui->TabSheet4);
    // Each row's handler runs for its own boxes' clicks (a box set in code counts as a click) and
    // for every change of its two fields' texts, typed, pasted, deleted or undone.
    for (const RegisterRow& row : kRows) {
        const auto handler = row.handler;
        for (int32_t n = row.firstBox; n <= row.lastBox; ++n) {
            QCheckBox* box = ui->TabSheet4->findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(n));
            connect(box, &QCheckBox::toggled, this, [this, box, handler] { (this->*handler)(box); });
        }
        for (QLineEdit* field : {(*m_registerPage).*row.decEdit, (*m_registerPage).*row.hexEdit})
            connect(field, &QLineEdit::textChanged, this, [this, field, handler] { (this->*handler)(field); });
    }
}

void Tfrm_main::CheckBox10Click(QObject* Sender)
{
    syncRow(Sender, this, *m_registerPage, IE);
}

void Tfrm_main::CheckBox18Click(QObject* Sender)
{
    syncRow(Sender, this, *m_registerPage, IP);
}

void Tfrm_main::CheckBox26Click(QObject* Sender)
{
    syncRow(Sender, this, *m_registerPage, TMOD);
}

void Tfrm_main::CheckBox34Click(QObject* Sender)
{
    syncRow(Sender, this, *m_registerPage, TCON);
}

void Tfrm_main::CheckBox42Click(QObject* Sender)
{
    syncRow(Sender, this, *m_registerPage, SCON);
}

void Tfrm_main::CheckBox50Click(QObject* Sender)
{
    syncRow(Sender, this, *m_registerPage, PCON);
}
