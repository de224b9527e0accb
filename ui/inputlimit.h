#pragma once
// The MaxLength of an edit, in GBK bytes: a limit on what the user types, pastes, drops or commits
// from an input method, cut to the room left at a character boundary. The program's own writes
// are never cut, which rules out QLineEdit::maxLength (it cuts setText too). The limit is the
// edit's "MaxLength" property, set in its layout.

class QWidget;

// Every edit under `root` that has a "MaxLength" property gets its limit.
void applyMaxLengths(QWidget* root);
