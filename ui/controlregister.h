#pragma once
// Keeps a control-register row's three views in step: its eight check boxes ("CheckBox" and their
// numbers, found by name in the window), its decimal field and its hex field. The byte rules are
// in calc/controlregister.h.

#include <cstdint>

class QLineEdit;
class QObject;
class QWidget;

// Takes the row's byte from the view that changed (Sender: one of the row's boxes, its decimal
// field or its hex field; anything else changes nothing) and writes it into all three, with the
// row's signals blocked so that no handler runs for these writes. A field whose text would not
// change is not written; the hex field, when it has the focus, gets its caret after its text.
void SyncRegisterBits(QObject* Sender, QWidget* Form, QLineEdit* DecEdit, QLineEdit* HexEdit, int32_t FirstBox,
                      int32_t LastBox);
