#include "unt_main.h"

#include "anchors.h"
#include "dialogs.h"
#include "pictures.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTreeWidget>

#include <cmath>

Tfrm_main* frm_main = nullptr;

namespace {

std::optional<ScreenArea> g_screenOverride;

// The text as the memo holds it: QPlainTextEdit keeps paragraphs, not line-end characters.
QString displayedForm(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString programTextOf(const QPlainTextEdit* memo)
{
    const QString shown = memo->toPlainText();
    const QVariant kept = memo->property("ProgramText");
    if (kept.isValid() && displayedForm(kept.toString()) == shown)
        return kept.toString();
    // Text put in some other way: program text has CR LF line ends throughout.
    QString text = shown;
    return text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

} // namespace

QString ApplicationTitle()
{
    return QStringLiteral("Zorvik");
}

ScreenArea CurrentScreenArea()
{
    if (g_screenOverride)
        return *g_screenOverride;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return {screen->geometry(), screen->availableGeometry()};
    return {};
}

void SetScreenAreaOverride(std::optional<ScreenArea> area)
{
    g_screenOverride = area;
}

int32_t GetTaskbarHeight()
{
    const ScreenArea area = CurrentScreenArea();
    if (!area.available.isValid())
        return 0;
    // A panel along the bottom edge ends the free area above the screen's bottom edge; panels at
    // the top, left or right leave that edge where it is.
    const int panelTop = area.available.bottom() + 1 - area.screen.top();
    const int screenHeight = area.screen.height();
    if (panelTop > 0 && panelTop < screenHeight)
        return screenHeight - panelTop;
    return 0;
}

void ShowMsg(const QString& S)
{
    dialogs().showMessage(S);
}

QRegion RoundRectRegion(int width, int height, int ellipseWidth, int ellipseHeight)
{
    if (width <= 0 || height <= 0)
        return {};
    ellipseWidth = std::min(ellipseWidth, width);
    ellipseHeight = std::min(ellipseHeight, height);
    if (ellipseWidth < 2 || ellipseHeight < 2)
        return QRegion(0, 0, width, height);
    // A corner pixel stays when its outer corner lies inside the corner ellipse; rows further in
    // than the ellipse's half height are whole.
    const double rx = ellipseWidth / 2.0;
    const double ry = ellipseHeight / 2.0;
    const int cornerRows = static_cast<int>(std::ceil(ry));
    QRegion region(0, cornerRows, width, height - 2 * cornerRows);
    for (int row = 0; row < cornerRows; ++row) {
        const double dy = (ry - row) / ry;
        const double inside = rx * std::sqrt(std::max(0.0, 1.0 - dy * dy));
        const int inset = static_cast<int>(std::ceil(rx - inside - 1e-9));
        const int span = width - 2 * inset;
        if (span <= 0)
            continue;
        region += QRect(inset, row, span, 1);
        region += QRect(inset, height - 1 - row, span, 1);
    }
    return region;
}

Tfrm_main::Tfrm_main(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), ui(std::make_unique<Ui::Tfrm_main>())
{
    frm_main = this;
    ui->setupUi(this);
    m_delayPage.setupUi(ui->TabSheet1);
    m_timerPage.setupUi(ui->TabSheet2);
    setupTimerPage();
    m_baudPage.setupUi(ui->TabSheet3);
    setupBaudPage();

    setWindowTitle(ApplicationTitle());
    setWindowIcon(programIcon());
    setStyleSheet(skinStyleSheet());
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(216, 224, 223));
    setPalette(background);
    setAutoFillBackground(true);

    const QList<QLabel*> labels = findChildren<QLabel*>();
    for (QLabel* label : labels) {
        const QString name = label->objectName();
        if (name.startsWith(QLatin1String("img_"))) {
            m_images.insert(name.toLower(), label);
            const QPixmap stored = picture(name);
            if (!stored.isNull())
                label->setPixmap(stored);
        } else if (label->property("AutoSize").toBool()) {
            label->adjustSize();
        }
    }
    installAlignment(this);

    Timer1.setParent(this);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(80);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(&Timer1); });

    setupFrame();
    setupNavigation();
    setupCrystalPanel();
    setupDelayPage();

    FormCreate(this);
}

Tfrm_main::~Tfrm_main()
{
    if (frm_main == this)
        frm_main = nullptr;
}

void Tfrm_main::setupFrame()
{
    onClick(ui->img_frmtit_btn_close, &Tfrm_main::img_frmtit_btn_closeClick);
    onDblClick(ui->img_frmtit_icon, &Tfrm_main::img_frmtit_btn_closeClick);
    onClick(ui->img_frmtit_btn_min, &Tfrm_main::img_frmtit_btn_minClick);
    onClick(ui->img_frmtit_btn_max_restore, &Tfrm_main::img_frmtit_btn_max_restoreClick);
    onDblClick(ui->img_frmtit_client, &Tfrm_main::img_frmtit_btn_max_restoreClick);
    ui->img_frmtit_client->installEventFilter(this);
}

void Tfrm_main::FormCreate(QObject* Sender)
{
    Q_UNUSED(Sender);
    // Qt widgets paint through a back buffer already.
    FTitleDragging = false;
    setMask(RoundRectRegion(width(), height(), 4, 4));
    centreOnScreen();

    const QLabel* selected = ui->img_btn_bg_se;
    const QLabel* normal = ui->img_btn_bg_nose;
    copyPicture(ui->img_main_btn_delay, selected);
    for (QLabel* button : {ui->img_main_btn_2, ui->img_main_btn_3, ui->img_main_btn_4, ui->img_main_btn_5,
                           ui->img_main_btn_6, ui->img_main_btn_7, ui->img_main_btn_8})
        copyPicture(button, normal);

    img_main_btn_delayClick(ui->img_main_btn_delay);
    cbox_osc_selectChange(ui->cbox_osc_select);
    ui->TreeView1->expandAll();
    ui->TreeView2->expandAll();
    Button7Click(findChild<QObject*>(QStringLiteral("Button7")));
}

void Tfrm_main::centreOnScreen()
{
    const QRect screen = CurrentScreenArea().screen;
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
    setMask(RoundRectRegion(width(), height(), 0, 0));
    const QRect screen = CurrentScreenArea().screen;
    if (!m_maximised) {
        m_normalSize = size();
        move(screen.topLeft());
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

void Tfrm_main::img_frmtit_clientMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                                           int X, int Y)
{
    Q_UNUSED(Sender);
    Q_UNUSED(Shift);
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
    if (FTitleDragging && !Timer1.isActive() && !m_maximised)
        move(x() + X - FDragStartX, y() + Y - FDragStartY);
}

void Tfrm_main::img_frmtit_clientMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                                         int X, int Y)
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
    Timer1.stop();
}

void Tfrm_main::Memo1DblClick(QObject* Sender)
{
    auto* memo = qobject_cast<QPlainTextEdit*>(Sender);
    if (!memo)
        return;
    memo->selectAll();
    QGuiApplication::clipboard()->setText(programTextOf(memo));
}

void Tfrm_main::SetMemoText(QPlainTextEdit* memo, const QString& text)
{
    memo->setProperty("ProgramText", text);
    memo->setPlainText(displayedForm(text));
}

void Tfrm_main::WireMemoCopy(QPlainTextEdit* memo)
{
    // The memo's mouse events arrive at its viewport.
    m_dblClickHandlers.insert(memo->viewport(), {memo, &Tfrm_main::Memo1DblClick});
    memo->viewport()->installEventFilter(this);
}

void Tfrm_main::onClick(QWidget* control, Handler handler)
{
    m_clickHandlers.insert(control, {control, handler});
    control->installEventFilter(this);
}

void Tfrm_main::onDblClick(QWidget* control, Handler handler)
{
    m_dblClickHandlers.insert(control, {control, handler});
    control->installEventFilter(this);
}

QLabel* Tfrm_main::image(const QString& name) const
{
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

bool Tfrm_main::eventFilter(QObject* watched, QEvent* event)
{
    const bool titleSurface = watched == ui->img_frmtit_client;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        if (titleSurface)
            img_frmtit_clientMouseDown(watched, mouse->button(), mouse->modifiers(), at.x(), at.y());
        if (m_clickHandlers.contains(watched) && mouse->button() == Qt::LeftButton)
            m_pressedOn = watched;
        // Labels take the press themselves, so that the move and release come back to them.
        return qobject_cast<QLabel*>(watched) && (titleSurface || m_clickHandlers.contains(watched) ||
                                                  m_dblClickHandlers.contains(watched));
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (titleSurface) {
            const QPoint at = mouse->position().toPoint();
            img_frmtit_clientMouseMove(watched, mouse->modifiers(), at.x(), at.y());
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        if (titleSurface)
            img_frmtit_clientMouseUp(watched, mouse->button(), mouse->modifiers(), at.x(), at.y());
        const bool clicked = m_pressedOn == watched && mouse->button() == Qt::LeftButton &&
                             static_cast<QWidget*>(watched)->rect().contains(at);
        if (m_pressedOn == watched || mouse->button() == Qt::LeftButton)
            m_pressedOn = nullptr;
        if (clicked) {
            const Binding binding = m_clickHandlers.value(watched);
            (this->*binding.handler)(binding.sender);
            return true;
        }
        return qobject_cast<QLabel*>(watched) && (titleSurface || m_clickHandlers.contains(watched) ||
                                                  m_dblClickHandlers.contains(watched));
    }
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const auto it = m_dblClickHandlers.constFind(watched);
        if (it != m_dblClickHandlers.constEnd() && mouse->button() == Qt::LeftButton) {
            const Binding binding = *it;
            (this->*binding.handler)(binding.sender);
            // The second press of a double-click is a press as well.
            if (titleSurface && !isHidden()) {
                const QPoint at = mouse->position().toPoint();
                img_frmtit_clientMouseDown(watched, mouse->button(), mouse->modifiers(), at.x(), at.y());
            }
            return true;
        }
        if (titleSurface) {
            const QPoint at = mouse->position().toPoint();
            img_frmtit_clientMouseDown(watched, mouse->button(), mouse->modifiers(), at.x(), at.y());
            return true;
        }
        return false;
    }
    case QEvent::Show:
        // Only when the page is turned to or the window first shown, not when the desktop
        // brings a minimised window back.
        if (watched == ui->TabSheet1 && !event->spontaneous())
            TabSheet1Show(watched);
        return false;
    default:
        return QWidget::eventFilter(watched, event);
    }
}
