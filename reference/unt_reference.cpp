#include "unt_main.h"

#include "ui_page_reference.h"
#include "ui_unt_main.h"

#include "controlevents.h"
#include "dialogs.h"
#include "mcuinfo.h"
#include "pictures.h"
#include "programinfo_html.h"
#include "reference/mcuinfo_html.h"
#include "reference/reftree.h"
#include "webbrowser.h"

#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTreeWidget>

// Outside the anonymous namespace, where Q_INIT_RESOURCE declares its function. The pictures lie in
// a static library, whose registration the linker would otherwise drop.
static void initPictureResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(refpictures);
        return true;
    }();
    (void)registered;
}

namespace {

QByteArray bytes(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

// Hides the browser, which uncovers the picture viewer, and marks a new request for the page
// area: a display still waiting for its page then leaves the area to this one.
void hideBrowser(WebBrowser* browser)
{
    browser->hide();
    browser->setVisibleProperty(false);
    browser->newRequest();
}

// The picture a hidden image control holds, decoded the first time it is asked for (not at
// start-up, which it would slow down).
QPixmap heldPicture(QLabel* image)
{
    if (image->pixmap().isNull()) {
        initPictureResources();
        QFile file(QStringLiteral(":/reference/%1.jpg").arg(image->objectName()));
        if (file.open(QIODevice::ReadOnly))
            image->setPixmap(QPixmap::fromImage(decodeJpeg(file.readAll())));
    }
    return image->pixmap();
}

} // namespace

void Tfrm_main::setupReferencePage()
{
    m_referencePage = makePageUi<Ui::ReferencePage>();
    m_referencePage->setupUi(ui->TabSheet5);
    QScrollArea* viewer = m_referencePage->ScrollBox1;
    viewer->setWidget(m_referencePage->Image2);
    m_events->onResized(viewer, [this, viewer] { ScrollBox1Resize(viewer); });

    connect(ui->TreeView1, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* node) { TreeView1Change(ui->TreeView1, node); });
    connect(ui->TreeView2, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* node) { TreeView2Change(ui->TreeView2, node); });
    connect(ui->BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(ui->BitBtn4); });
    connect(ui->BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(ui->BitBtn5); });
    // The back buttons are the window's cancel buttons: Esc presses the one that is showing.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        if (!ui->Panel4->isHidden())
            ui->BitBtn4->click();
        else if (!ui->Panel5->isHidden())
            ui->BitBtn5->click();
    });
}

void Tfrm_main::TreeView1Change(QObject* Sender, QTreeWidgetItem* Node)
{
    Q_UNUSED(Sender);
    Ui::ReferencePage& page = *m_referencePage;
    hideBrowser(page.WebBrowser1);
    if (!Node)
        return;
    const McuNodeView view = mcuNodeView(Node->text(0).toStdString());
    switch (view) {
    case McuNodeView::InterruptVectors: ShowHtmlInBrowser(page.WebBrowser1, bytes(InterruptVectorHtml())); return;
    case McuNodeView::RegisterResets: ShowHtmlInBrowser(page.WebBrowser1, bytes(RegisterResetHtml())); return;
    case McuNodeView::PinPicture:
    case McuNodeView::SchematicPicture: {
        const QString parent = Node->parent() ? Node->parent()->text(0) : QString();
        const std::optional<std::string> name = mcuPictureControl(view, parent.toStdString());
        if (!name)
            return;
        QLabel* held = image(QString::fromStdString(*name));
        page.Image2->setPixmap(held ? heldPicture(held) : QPixmap());
        ScrollBox1Resize(page.ScrollBox1);
        return;
    }
    case McuNodeView::Placeholder: ShowHtmlInBrowser(page.WebBrowser1, bytes(mcuPlaceholderHtml())); return;
    }
}

void Tfrm_main::TreeView2Change(QObject* Sender, QTreeWidgetItem* Node)
{
    Q_UNUSED(Sender);
    Ui::ReferencePage& page = *m_referencePage;
    hideBrowser(page.WebBrowser1);
    if (!Node)
        return;
    const std::optional<std::string> name = quickReferencePage(Node->text(0).toStdString());
    if (!name) {
        ShowHtmlInBrowser(page.WebBrowser1, bytes(quickReferencePlaceholderHtml()));
        return;
    }
    const TxtResourceResult stored = LoadTxtResource(QString::fromStdString(*name));
    // A page the program should carry and does not: said in a box, as an error no handler
    // expects; the browser stays hidden and the program goes on.
    if (!stored.text) {
        dialogs().showError(stored.error);
        return;
    }
    ShowHtmlInBrowser(page.WebBrowser1, *stored.text);
}

void Tfrm_main::ScrollBox1Resize(QObject* Sender)
{
    Q_UNUSED(Sender);
    Ui::ReferencePage& page = *m_referencePage;
    const QPixmap shown = page.Image2->pixmap();
    if (shown.isNull())
        return;
    const PictureArea area =
        pictureArea(shown.width(), shown.height(), page.ScrollBox1->width(), page.ScrollBox1->height());
    page.Image2->resize(area.width, area.height);
}

void Tfrm_main::BitBtn4Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    TreeView1Change(ui->TreeView1, ui->TreeView1->currentItem());
    ui->Panel4->hide();
    img_main_btn_delayClick(ui->img_main_btn_delay);
}

void Tfrm_main::BitBtn5Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    TreeView2Change(ui->TreeView2, ui->TreeView2->currentItem());
    ui->Panel5->hide();
    img_main_btn_delayClick(ui->img_main_btn_delay);
}
