#pragma once
// The main window Tfrm_main: one class for the whole window, its handlers named after the control
// and the event. The stored layouts are Qt Designer files: unt_main.ui holds the frame (title bar,
// banner, crystal panel, navigation column with the tree panels, the page control with its seven
// pages); each page's controls come from their own page_*.ui, applied onto the existing page by the
// page's .cpp, the only file that sees that page's generated class.
// Where the code lives:
//   unt_main.cpp     start-up, title bar, window shape and centring, ShowMsg, memo copy
//   unt_nav.cpp      navigation column
//   unt_crystal.cpp  crystal panel (the one writer of the crystal settings)
//   unt_delay.cpp    delay page
//   unt_timer.cpp    timer page
//   unt_baud.cpp     baud-rate page
//   unt_register.cpp control-register page (its rows kept in step by controlregister)
//   unt_about.cpp    about page
//   charcode/unt_charcode.cpp    character code page (its layout charcode/page_charcode.ui)
//   reference/unt_reference.cpp  reference page: the two trees, the browser and the picture viewer,
//                                the tree panels' back buttons (its layout reference/page_reference.ui)
// Mechanics shared by the pages live beside the window: controlevents (clicks, double-clicks and
// hovers on plain controls), memooutput (program text in the memos), controlprops (Tag and
// HelpKeyword), inputlimit (MaxLength of edits in GBK bytes), screenarea (screen, taskbar, window
// shape), dialogs (message boxes), desktop (opening web and mail addresses).

#include <QHash>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>

class ControlEvents;
class QLabel;
class QMouseEvent;
class QPlainTextEdit;
class QTreeWidgetItem;

namespace Ui {
class Tfrm_main;
class DelayPage;
class TimerPage;
class BaudPage;
class RegisterPage;
class AboutPage;
class CharCodePage;
class ReferencePage;
} // namespace Ui

// The modal message box of the program: the text and one "OK" button.
void ShowMsg(const QString& S);

// A page's generated controls: owned by the window, but a complete type only in the page's own
// .cpp, which creates them with makePageUi() and so supplies the deleter.
template <typename T> using PageUi = std::unique_ptr<T, void (*)(T*)>;
template <typename T> PageUi<T> makePageUi()
{
    return PageUi<T>(new T, [](T* page) { delete page; });
}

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
    void img_frmtit_clientMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void img_frmtit_clientMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void img_frmtit_clientMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void Timer1Timer(QObject* Sender);
    // Whether the window covers the screen through the maximise button or a title double-click.
    bool IsMaximised() const;
    // Selects all of a memo's text and puts the whole text, CR LF line ends kept, on the clipboard.
    void Memo1DblClick(QObject* Sender);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setupFrame();
    void centreOnScreen();
    void setUpLabels();
    QLabel* image(const QString& name) const;
    void copyPicture(QLabel* target, const QLabel* source);
    // A double-click on the memo runs Memo1DblClick with the memo as sender.
    void wireMemoCopy(QPlainTextEdit* memo);

    std::unique_ptr<Ui::Tfrm_main> ui;
    ControlEvents* m_events = nullptr;
    QTimer Timer1;
    QHash<QString, QLabel*> m_images; // image controls by lower-case name
    // Qt drops its own maximised state whenever the program sets the geometry, and the maximised
    // geometry is the program's (the screen less a bottom taskbar), so the window keeps the state.
    bool m_maximised = false;
    QSize m_normalSize;
    bool FTitleDragging = false;
    int32_t FDragStartX = 0;
    int32_t FDragStartY = 0;

    // Navigation column (unt_nav.cpp)
public:
    void img_main_btn_delayClick(QObject* Sender);

private:
    void setupNavigation();
    QString FCurrentNavButton;

    // Crystal panel (unt_crystal.cpp)
public:
    void cbox_osc_selectChange(QObject* Sender);
    void DisableOscInputs();
    void EnableOscInputs();

private:
    void setupCrystalPanel();
    double FOscMHz = 0.0;
    double FClockPeriodUs = 0.0;
    double FMachineCycleUs = 0.0;
    uint8_t FClocksPerCycle = 0;

    // Delay page (unt_delay.cpp)
public:
    void BitBtn1Click(QObject* Sender);
    void TabSheet1Show(QObject* Sender);

private:
    void setupDelayPage();
    PageUi<Ui::DelayPage> m_delayPage{nullptr, nullptr};

    // Timer page (unt_timer.cpp)
public:
    void RadioButton8Click(QObject* Sender);
    void ComboBox2Change(QObject* Sender);
    void Edit6Change(QObject* Sender);
    void BitBtn2Click(QObject* Sender);

private:
    void setupTimerPage();
    PageUi<Ui::TimerPage> m_timerPage{nullptr, nullptr};

    // Baud-rate page (unt_baud.cpp)
public:
    void ComboBox3Change(QObject* Sender);
    void CheckBox8Click(QObject* Sender);
    void BitBtn3Click(QObject* Sender);

private:
    void setupBaudPage();
    PageUi<Ui::BaudPage> m_baudPage{nullptr, nullptr};

    // Control-register page (unt_register.cpp)
public:
    void CheckBox10Click(QObject* Sender); // IE
    void CheckBox18Click(QObject* Sender); // IP
    void CheckBox26Click(QObject* Sender); // TMOD
    void CheckBox34Click(QObject* Sender); // TCON
    void CheckBox42Click(QObject* Sender); // SCON
    void CheckBox50Click(QObject* Sender); // PCON

private:
    void setupRegisterPage();
    PageUi<Ui::RegisterPage> m_registerPage{nullptr, nullptr};

    // About page (unt_about.cpp)
public:
    void Label102MouseEnter(QObject* Sender);
    void Label102MouseLeave(QObject* Sender);
    void Label102Click(QObject* Sender);
    void Label100Click(QObject* Sender);

private:
    void setupAboutPage();
    PageUi<Ui::AboutPage> m_aboutPage{nullptr, nullptr};

    // Character code page (charcode/unt_charcode.cpp)
public:
    void Button1Click(QObject* Sender);
    void Button2Click(QObject* Sender);
    void Button3Click(QObject* Sender);
    void Button4Click(QObject* Sender);
    void Button5Click(QObject* Sender);
    void Button6Click(QObject* Sender);
    void Button7Click(QObject* Sender);

private:
    void setupCharCodePage();
    PageUi<Ui::CharCodePage> m_charCodePage{nullptr, nullptr};

    // Reference page and its trees (reference/unt_reference.cpp)
public:
    void TreeView1Change(QObject* Sender, QTreeWidgetItem* Node);
    void TreeView2Change(QObject* Sender, QTreeWidgetItem* Node);
    void ScrollBox1Resize(QObject* Sender);
    void BitBtn4Click(QObject* Sender);
    void BitBtn5Click(QObject* Sender);

private:
    void setupReferencePage();
    PageUi<Ui::ReferencePage> m_referencePage{nullptr, nullptr};
};

// The one window, while it exists.
extern Tfrm_main* frm_main;
