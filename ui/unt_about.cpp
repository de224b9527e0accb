/*
 * Builds the About page inside TabSheet7 and makes its two labels, the web address and the mail
 * address, behave as links through the window's control events. Entering either label shows it
 * blue and bold, and leaving puts back the application's text colour without bold. A click hands
 * the web address, or the mail address as a mailto address, to desktop() to open.
 */
#include "unt_main.h"

#include "ui_page_about.h"
#include "ui_unt_main.h"

#include "contact.h"
#include "controlevents.h"
#include "desktop.h"

#include <QApplication>
#include <QLabel>
#include <QUrl>

namespace {

void setLinkLook(QLabel* label, const QColor& colour, bool bold)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    QFont font = label->font();
    font.setBold(bold);
    // Italic, underline and strike-out are cleared each time, so only colour and weight ever
    // change.
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    label->setFont(font);
    // The label keeps its size to its text, bold or not.
    label->adjustSize();
}

} // namespace

void Tfrm_main::setupAboutPage()
{
    m_aboutPage = makePageUi<Ui::AboutPage>();
    m_aboutPage->setupUi(ui->TabSheet7);
    m_aboutPage->Label102->setText(QStringLiteral("网站：") + QLatin1String(kWebAddress));
    m_aboutPage->Label100->setText(QStringLiteral("邮箱：") + QLatin1String(kMailAddress));
    // Both labels share the enter and leave handlers, which act only on the label passed in.
    for (QLabel* link : {m_aboutPage->Label102, m_aboutPage->Label100}) {
        m_events->onEnter(link, [this, link] { Label102MouseEnter(link); });
        m_events->onLeave(link, [this, link] { Label102MouseLeave(link); });
    }
    QLabel* web = m_aboutPage->Label102;
    QLabel* mail = m_aboutPage->Label100;
    m_events->onClick(web, [this, web] { Label102Click(web); });
    m_events->onClick(mail, [this, mail] { Label100Click(mail); });
}

void Tfrm_main::Label102MouseEnter(QObject* Sender)
{
    // A sender that is not a QLabel is ignored.
    if (auto* label = qobject_cast<QLabel*>(Sender))
        setLinkLook(label, QColor(0x00, 0x00, 0xFF), true);
}

void Tfrm_main::Label102MouseLeave(QObject* Sender)
{
    if (auto* label = qobject_cast<QLabel*>(Sender))
        setLinkLook(label, QApplication::palette().color(QPalette::WindowText), false);
}

void Tfrm_main::Label102Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    desktop().openAddress(QUrl(QString::fromLatin1(kWebAddress)));
}

void Tfrm_main::Label100Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    desktop().openAddress(QUrl(QStringLiteral("mailto:") + QLatin1String(kMailAddress)));
}
