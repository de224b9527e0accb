#pragma once
// Hands a web or "mailto:" address to the desktop's default handler, behind an interface so that
// tests can see what would be opened without opening anything.

class QUrl;

class Desktop {
public:
    virtual ~Desktop() = default;
    // False when the desktop could not open it; callers show nothing either way.
    virtual bool openAddress(const QUrl& address);
};

// The desktop in use: the real one unless a test has put in its own.
Desktop& desktop();
// Puts in another (the caller keeps ownership); nullptr brings back the real one.
void setDesktop(Desktop* replacement);
