#include "dialogs.h"

#include "apptitle.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>

namespace {
Dialogs* g_replacement = nullptr;
} // namespace

void Dialogs::showMessage(const QString& text)
{
    // No parent: the box centres itself on the screen.
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok);
    box.exec();
}

void Dialogs::showError(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), text, QMessageBox::Ok);
    box.exec();
}

bool Dialogs::askYesNo(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    box.setWindowModality(Qt::NonModal);
    // A local loop rather than exec(): exec() would make the box application-modal.
    QEventLoop loop;
    QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    box.show();
    loop.exec();
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

Dialogs& dialogs()
{
    static Dialogs real;
    return g_replacement ? *g_replacement : real;
}

void setDialogs(Dialogs* replacement)
{
    g_replacement = replacement;
}
