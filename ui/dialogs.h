#pragma once
// The program's two kinds of box, the message with one "OK" button and the Yes/No question,
// behind one interface so that tests can answer them without a real box.

#include <QString>

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A modal box: the text, one "OK" button, captioned with the application title, no icon,
    // centred on the screen. Returns when it is closed.
    virtual void showMessage(const QString& text);
    // An error that no handler expected: the same box with an error icon. Returns when it is closed.
    virtual void showError(const QString& text);
    // A question with a question icon, Yes and No, Yes the default. It has no owner window and
    // is not modal: the rest of the program stays usable until it is answered. True for Yes.
    virtual bool askYesNo(const QString& caption, const QString& text);
};

// The dialogs in use: real boxes unless a test has put in its own.
Dialogs& dialogs();
// Puts in other dialogs (the caller keeps ownership); nullptr brings back the real boxes.
void setDialogs(Dialogs* replacement);
