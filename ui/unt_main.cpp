/*
 * The main borderless window. The constructor builds the form and every page, applies the title,
 * icon, skin and background, fits the labels and wires the timer, the frame, the navigation column
 * and the crystal panel; FormCreate then shapes, centres and fills the window. The title bar does
 * its own dragging: a left press starts an 80 ms hold-off on Timer1, and moves drag the window
 * only once it has ended and the window is not maximised. Maximising is also done by hand, through
 * geometry and a saved size, with a rounded mask reapplied after each change.
 */
#include "unt_main.h"

#include "ui_unt_main.h"

#include "anchors.h"
#include "apptitle.h"
#include "controlevents.h"
#include "dialogs.h"
#include "memooutput.h"
#include "pictures.h"
#include "screenarea.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTreeWidget>

// Set by the constructor and cleared by the destructor only while it still points at that window.
Tfrm_main* frm_main = nullptr;

void ShowMsg(const QString& S)
{
    // Goes through dialogs(), so a test's replacement answers instead of a real box.
    dialogs().showMessage(S);
}

Tfrm_main::Tfrm_main(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), ui(std::make_unique<Ui::Tfrm_main>()),
      m_events(new ControlEvents(this))
{
    // Set before any setup, so it already points at this window while the pages are built.
    frm_main = this;
    ui->setupUi(this);
    // The pages are built before setUpLabels, so their labels are found by the recursive search
    // too and get their pictures and sizes.
    setupDelayPage();
    setupTimerPage();
    setupBaudPage();
    setupRegisterPage();
    setupAboutPage();
    setupCharCodePage();
    setupReferencePage();

    setWindowTitle(ApplicationTitle());
    setWindowIcon(programIcon());
    setStyleSheet(skinStyleSheet());
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(216, 224, 223));
    setPalette(background);
    setAutoFillBackground(true);
    setUpLabels();
    installAlignment(this);

    Timer1.setParent(this);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    // The length of the hold-off after a title-bar press, during which moves do not drag.
    Timer1.setInterval(80);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(&Timer1); });

    // FormCreate runs last because, through cbox_osc_selectChange, it calls handlers of several
    // pages, which must already exist.
    setupFrame();
    setupNavigation();
    setupCrystalPanel();

    FormCreate(this);
}

Tfrm_main::~Tfrm_main()
{
    if (frm_main == this)
        frm_main = nullptr;
}

// What the stored layout says of the labels beyond Qt's own properties: image controls get their
// pictures, text labels their pixel size and their size to their text.
void Tfrm_main::setUpLabels()
{
    const QList<QLabel*> labels = findChildren<QLabel*>();
    for (QLabel* label : labels) {
        const QString name = label->objectName();
        if (name.startsWith(QLatin1String("img_"))) {
            // Stored in lower case, so image() finds a control whatever the case of the name it is
            // given.
            m_images.insert(name.toLower(), label);
            const QPixmap stored = picture(name);
            if (!stored.isNull())
                label->setPixmap(stored);
            continue;
        }
        // A pixel size the layout gives a label (Designer stores point sizes only).
        if (const int pixels = label->property("PixelSize").toInt(); pixels > 0) {
            QFont font = label->font();
            font.setPixelSize(pixels);
            label->setFont(font);
        }
        if (label->property("AutoSize").toBool())
            label->adjustSize();
    }
}

void Tfrm_main::setupFrame()
{
    // Binds a member handler to a control's click, passing the control as the sender.
    const auto click = [this](QLabel* control, void (Tfrm_main::*handler)(QObject*)) {
        m_events->onClick(control, [this, control, handler] { (this->*handler)(control); });
    };
    click(ui->img_frmtit_btn_close, &Tfrm_main::img_frmtit_btn_closeClick);
    click(ui->img_frmtit_btn_min, &Tfrm_main::img_frmtit_btn_minClick);
    click(ui->img_frmtit_btn_max_restore, &Tfrm_main::img_frmtit_btn_max_restoreClick);
    QLabel* icon = ui->img_frmtit_icon;
    // A double click on the title icon closes the window.
    m_events->onDblClick(icon, [this, icon] { img_frmtit_btn_closeClick(icon); });

    QLabel* title = ui->img_frmtit_client;
    m_events->onDblClick(title, [this, title] { img_frmtit_btn_max_restoreClick(title); });
    m_events->onMouse(
        title,
        [this, title](QMouseEvent* e) {
            const QPoint at = e->position().toPoint();
            img_frmtit_clientMouseDown(title, e->button(), e->modifiers(), at.x(), at.y());
        },
        [this, title](QMouseEvent* e) {
            const QPoint at = e->position().toPoint();
            img_frmtit_clientMouseMove(title, e->modifiers(), at.x(), at.y());
        },
        [this, title](QMouseEvent* e) {
            const QPoint at = e->position().toPoint();
            img_frmtit_clientMouseUp(title, e->button(), e->modifiers(), at.x(), at.y());
        });
}

void Tfrm_main::FormCreate(QObject* Sender)
{
    Q_UNUSED(Sender);
    // Qt widgets paint through a back buffer already.
    FTitleDragging = false;
    // The constructor has finished laying out the form, so width() and height() are its final
    // size.
    setMask(RoundRectRegion(width(), height(), 4, 4));
    centreOnScreen();

    const QLabel* selected = ui->img_btn_bg_se;
    const QLabel* normal = ui->img_btn_bg_nose;
    // The delay button starts out selected and the other seven unselected.
    copyPicture(ui->img_main_btn_delay, selected);
    for (QLabel* button : {ui->img_main_btn_2, ui->img_main_btn_3, ui->img_main_btn_4, ui->img_main_btn_5,
                           ui->img_main_btn_6, ui->img_main_btn_7, ui->img_main_btn_8})
        copyPicture(button, normal);

    img_main_btn_delayClick(ui->img_main_btn_delay);
    // Computes the crystal values and, through them, every page that depends on the crystal.
    cbox_osc_selectChange(ui->cbox_osc_select);
    ui->TreeView1->expandAll();
    ui->TreeView2->expandAll();
    Button7Click(findChild<QObject*>(QStringLiteral("Button7")));
}

void Tfrm_main::centreOnScreen()
{
    const QRect screen = CurrentScreenArea().screen;
    // The taskbar strip is left out of the height. Example: screen 1080 high, taskbar 40, window
    // 600 gives a top of (1080 − 40 − 600) / 2 = 220.
    move(screen.left() + (screen.width() - width()) / 2,
         screen.top() + (screen.height() - GetTaskbarHeight() - height()) / 2);
}

void Tfrm_main::img_frmtit_btn_closeClick(QObject* Sender)
{
    Q_UNUSED(Sender);
    close();
}

void Tfrm_main::img_frmtit_btn_minClick(QObject* Sender)
{
    Q_UNUSED(Sender);
    showMinimized();
}

void Tfrm_main::img_frmtit_btn_max_restoreClick(QObject* Sender)
{
    Q_UNUSED(Sender);
    // Ellipse sizes of 0 give the whole rectangle while the geometry changes; the rounded mask for
    // the new size is put back at the end.
    setMask(RoundRectRegion(width(), height(), 0, 0));
    const QRect screen = CurrentScreenArea().screen;
    if (!m_maximised) {
        // Only the size is saved: restoring centres the window again rather than returning it to
        // where it was.
        m_normalSize = size();
        move(screen.topLeft());
        // Example: a 1920 x 1080 screen with a 40-pixel bottom taskbar gives 1920 x 1040 at the
        // screen's top left.
        setGeometry(screen.left(), screen.top(), screen.width(), screen.height() - GetTaskbarHeight());
        m_maximised = true;
        copyPicture(ui->img_frmtit_btn_max_restore, ui->img_frmtit_btn_restore);
        ui->img_frmtit_btn_max_restore->setToolTip(QStringLiteral("还原"));
    } else {
        resize(m_normalSize);
        centreOnScreen();
        m_maximised = false;
        copyPicture(ui->img_frmtit_btn_max_restore, ui->img_frmtit_btn_max);
        ui->img_frmtit_btn_max_restore->setToolTip(QStringLiteral("最大化"));
    }
    setMask(RoundRectRegion(width(), height(), 4, 4));
}

bool Tfrm_main::IsMaximised() const
{
    return m_maximised;
}

void Tfrm_main::img_frmtit_clientMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                                           int Y)
{
    Q_UNUSED(Sender);
    Q_UNUSED(Shift);
    // Only the left button drags. The press point is in title-label coordinates.
    FTitleDragging = Button == Qt::LeftButton;
    FDragStartX = X;
    FDragStartY = Y;
    // Enabling a running hold-off does not restart it.
    if (!FTitleDragging)
        Timer1.stop();
    else if (!Timer1.isActive())
        Timer1.start();
}

void Tfrm_main::img_frmtit_clientMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y)
{
    Q_UNUSED(Sender);
    Q_UNUSED(Shift);
    // The title label moves with the window, so the press point stays under the cursor and each
    // move shifts the window by the cursor's distance from that point.
    if (FTitleDragging && !Timer1.isActive() && !m_maximised)
        move(x() + X - FDragStartX, y() + Y - FDragStartY);
}

void Tfrm_main::img_frmtit_clientMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                                         int Y)
{
    Q_UNUSED(Sender);
    Q_UNUSED(Button);
    Q_UNUSED(Shift);
    Q_UNUSED(X);
    Q_UNUSED(Y);
    FTitleDragging = false;
}

void Tfrm_main::Timer1Timer(QObject* Sender)
{
    Q_UNUSED(Sender);
    // Stopping on the first timeout makes the hold-off fire once.
    Timer1.stop();
}

void Tfrm_main::Memo1DblClick(QObject* Sender)
{
    if (auto* memo = qobject_cast<QPlainTextEdit*>(Sender))
        copyProgramText(memo);
}

void Tfrm_main::wireMemoCopy(QPlainTextEdit* memo)
{
    // The memo's mouse events arrive at its viewport.
    m_events->onDblClick(memo->viewport(), [this, memo] { Memo1DblClick(memo); });
}

QLabel* Tfrm_main::image(const QString& name) const
{
    // A null pointer when no image control has that name.
    return m_images.value(name.toLower());
}

void Tfrm_main::copyPicture(QLabel* target, const QLabel* source)
{
    if (!target || !source)
        return;
    const QPixmap pixmap = source->pixmap();
    target->setPixmap(pixmap);
    // Images without a picture of their own take the size of the one they show.
    if (!pixmap.isNull() && !target->hasScaledContents())
        target->resize(pixmap.size());
}

void Tfrm_main::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The shape follows the size whoever changes it (the desktop may adjust a maximised window).
    setMask(RoundRectRegion(width(), height(), 4, 4));
}
