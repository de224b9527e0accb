#include "ui/unt_main.h"

#include "ui_page_charcode.h"
#include "ui_unt_main.h"

#include "ui/inputlimit.h"

#include "charcode/GBCodeConvert.h"
#include "charcode/charpage.h"
#include "platform/codepage936.h"

#include <QLineEdit>
#include <QPushButton>

#include <string>

namespace {

// The fields hold Unicode; the conversions take the GBK text of a field, as the page's texts are.
std::string gbkText(const QLineEdit* field)
{
    return gbkFromUtf16(field->text().toStdU16String());
}

void showCharText(QLineEdit* field, const std::string& gbkBytes)
{
    field->setText(QString::fromStdU16String(shownCharText(gbkBytes)));
}

// Code texts are decimal digits and signs, the same in GBK and in Unicode.
void showCode(QLineEdit* field, const std::string& code)
{
    field->setText(QString::fromStdString(code));
}

// The hexadecimal field follows the decimal field as it reads now.
void showHex(QLineEdit* hexField, const QLineEdit* decimalField)
{
    hexField->setText(QString::fromStdString(codeHexText(gbkText(decimalField))));
}

} // namespace

void Tfrm_main::setupCharCodePage()
{
    m_charCodePage = makePageUi<Ui::CharCodePage>();
    Ui::CharCodePage& page = *m_charCodePage;
    page.setupUi(ui->TabSheet8);
    applyMaxLengths(ui->TabSheet8);
    connect(page.Button1, &QPushButton::clicked, this, [this] { Button1Click(m_charCodePage->Button1); });
    connect(page.Button2, &QPushButton::clicked, this, [this] { Button2Click(m_charCodePage->Button2); });
    connect(page.Button3, &QPushButton::clicked, this, [this] { Button3Click(m_charCodePage->Button3); });
    connect(page.Button4, &QPushButton::clicked, this, [this] { Button4Click(m_charCodePage->Button4); });
    connect(page.Button5, &QPushButton::clicked, this, [this] { Button5Click(m_charCodePage->Button5); });
    connect(page.Button6, &QPushButton::clicked, this, [this] { Button6Click(m_charCodePage->Button6); });
    connect(page.Button7, &QPushButton::clicked, this, [this] { Button7Click(m_charCodePage->Button7); });
}

void Tfrm_main::Button1Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    Ui::CharCodePage& page = *m_charCodePage;
    showCode(page.Edit28, CharToAreaCode(gbkText(page.Edit27)));
    showHex(page.Edit34, page.Edit28);
}

void Tfrm_main::Button3Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    Ui::CharCodePage& page = *m_charCodePage;
    // The field's GBK text back in UTF-16: a character GBK cannot hold reads as the "?" it became.
    showCode(page.Edit30, CharToUnicode(utf16FromGbk(gbkText(page.Edit27))));
    showHex(page.Edit35, page.Edit30);
}

void Tfrm_main::Button5Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    Ui::CharCodePage& page = *m_charCodePage;
    showCode(page.Edit32, CharToGbkCode(gbkText(page.Edit27)));
    showHex(page.Edit36, page.Edit32);
}

void Tfrm_main::Button2Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    Ui::CharCodePage& page = *m_charCodePage;
    showCharText(page.Edit29, AreaCodeToChar(gbkText(page.Edit28)));
    showHex(page.Edit34, page.Edit28);
}

void Tfrm_main::Button4Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    Ui::CharCodePage& page = *m_charCodePage;
    showCharText(page.Edit31, UnicodeToChar(gbkText(page.Edit30)));
    showHex(page.Edit35, page.Edit30);
}

void Tfrm_main::Button6Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    Ui::CharCodePage& page = *m_charCodePage;
    showCharText(page.Edit33, GbkCodeToChar(gbkText(page.Edit32)));
    showHex(page.Edit36, page.Edit32);
}

// The three codes of the character first, then the characters back from those codes.
void Tfrm_main::Button7Click(QObject* Sender)
{
    Button1Click(Sender);
    Button3Click(Sender);
    Button5Click(Sender);
    Button2Click(Sender);
    Button4Click(Sender);
    Button6Click(Sender);
}
