#pragma once
// The main window Tfrm_main: one class for the whole window, its handlers named after the control
// and the event. The stored layouts are Qt Designer files: unt_main.ui holds the frame (title bar,
// banner, crystal panel, navigation column with the tree panels, the page control with its seven
// pages); each page's controls come from their own page_*.ui, applied onto the existing page.
// Where the code lives:
//   unt_main.cpp     start-up, title bar, window shape and centring, ShowMsg, memo copy
//   unt_nav.cpp      navigation column and the tree panels' back buttons
//   unt_crystal.cpp  crystal panel (the one writer of the crystal settings)
//   unt_delay.cpp    delay page
//   unt_timer.cpp    timer page
//   unt_baud.cpp     baud-rate page
//   unt_pending.cpp  handlers of the pages that are still empty
// Controls are reached through the Ui members below, by the names the layouts give them.

#include "ui_page_baud.h"
#include "ui_page_delay.h"
#include "ui_page_timer.h"
#include "ui_unt_main.h"

#include <QHash>
#include <QPixmap>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QTreeWidgetItem;

// The application title: the taskbar entry and the caption of the message boxes.
QString ApplicationTitle();

// The screen that the window centres on and maximises to, and the part of it that panels leave
// free. Normally the primary screen's; tests put in others.
struct ScreenArea {
    QRect screen;
    QRect available;
};
ScreenArea CurrentScreenArea();
void SetScreenAreaOverride(std::optional<ScreenArea> area);

// Height of the strip that a taskbar covers along the bottom edge of the screen; 0 when there is
// none there.
int32_t GetTaskbarHeight();

// The modal message box of the program: the text and one "OK" button.
void ShowMsg(const QString& S);

// The rounded window shape: the rectangle with each corner cut by an ellipse of the given size.
QRegion RoundRectRegion(int width, int height, int ellipseWidth, int ellipseHeight);

class Tfrm_main : public QWidget {
    Q_OBJECT

public:
    explicit Tfrm_main(QWidget* parent = nullptr);
    ~Tfrm_main() override;

    // Frame and title bar (unt_main.cpp)
    void FormCreate(QObject* Sender);
    void img_frmtit_btn_closeClick(QObject* Sender);
    void img_frmtit_btn_minClick(QObject* Sender);
    void img_frmtit_btn_max_restoreClick(QObject* Sender);
    void img_frmtit_clientMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                                    int X, int Y);
    void img_frmtit_clientMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void img_frmtit_clientMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                                  int X, int Y);
    void Timer1Timer(QObject* Sender);
    // Whether the window covers the screen through the maximise button or a title double-click.
    bool IsMaximised() const;
    // Selects all of a memo's text and puts the whole text, CR LF line ends kept, on the clipboard.
    void Memo1DblClick(QObject* Sender);

    // Navigation column (unt_nav.cpp)
    void img_main_btn_delayClick(QObject* Sender);
    void BitBtn4Click(QObject* Sender);
    void BitBtn5Click(QObject* Sender);

    // Crystal panel (unt_crystal.cpp)
    void cbox_osc_selectChange(QObject* Sender);
    void DisableOscInputs();
    void EnableOscInputs();

    // Delay page (unt_delay.cpp)
    void BitBtn1Click(QObject* Sender);
    void TabSheet1Show(QObject* Sender);

    // Pages still empty (unt_pending.cpp)
    void TreeView1Change(QObject* Sender, QTreeWidgetItem* Node);
    void TreeView2Change(QObject* Sender, QTreeWidgetItem* Node);
    void Button7Click(QObject* Sender);

    // Program text for an output memo: shown in it and kept exactly (CR LF line ends) for the copy.
    static void SetMemoText(QPlainTextEdit* memo, const QString& text);
    // A double-click on the memo runs Memo1DblClick with the memo as sender.
    void WireMemoCopy(QPlainTextEdit* memo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    using Handler = void (Tfrm_main::*)(QObject* Sender);
    struct Binding {
        QObject* sender = nullptr;
        Handler handler = nullptr;
    };

    void setupFrame();
    void setupNavigation();
    void setupCrystalPanel();
    void setupDelayPage();

    void onClick(QWidget* control, Handler handler);
    void onDblClick(QWidget* control, Handler handler);
    QLabel* image(const QString& name) const;
    void copyPicture(QLabel* target, const QLabel* source);
    void centreOnScreen();

    std::unique_ptr<Ui::Tfrm_main> ui;
    Ui::DelayPage m_delayPage;

    QTimer Timer1;
    QHash<QObject*, Binding> m_clickHandlers;    // by the widget that receives the mouse
    QHash<QObject*, Binding> m_dblClickHandlers;
    QHash<QString, QLabel*> m_images;            // image controls by lower-case name
    QObject* m_pressedOn = nullptr;
    // Qt drops its own maximised state whenever the program sets the geometry, and the maximised
    // geometry is the program's (the screen less a bottom taskbar), so the window keeps the state.
    bool m_maximised = false;
    QSize m_normalSize;

    bool FTitleDragging = false;
    int32_t FDragStartX = 0;
    int32_t FDragStartY = 0;
    QString FCurrentNavButton;
    double FOscMHz = 0.0;
    double FClockPeriodUs = 0.0;
    double FMachineCycleUs = 0.0;
    uint8_t FClocksPerCycle = 0;

    // Timer page (unt_timer.cpp)
public:
    void RadioButton8Click(QObject* Sender);
    void ComboBox2Change(QObject* Sender);
    void Edit6Change(QObject* Sender);
    void BitBtn2Click(QObject* Sender);

private:
    void setupTimerPage(); // wiring of the page, right after its setupUi
    Ui::TimerPage m_timerPage;

    // Baud-rate page (unt_baud.cpp)
public:
    void ComboBox3Change(QObject* Sender);
    void CheckBox8Click(QObject* Sender);
    void BitBtn3Click(QObject* Sender);

private:
    void setupBaudPage(); // wiring of the page, right after its setupUi
    Ui::BaudPage m_baudPage;
};

// The one window, while it exists.
extern Tfrm_main* frm_main;
