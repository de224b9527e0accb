#pragma once
// Helpers for the window tests: answering the program's boxes and finding controls by name.

#include "dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <functional>

// Stands in for the real boxes while it lives: records every message and question and answers
// the questions from `answers` in turn (Yes once they run out).
class ScriptedDialogs : public Dialogs {
public:
    struct Question {
        QString caption;
        QString text;
    };

    ScriptedDialogs() { setDialogs(this); }
    ~ScriptedDialogs() override { setDialogs(nullptr); }
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    void showMessage(const QString& text) override { messages.append(text); }

    bool askYesNo(const QString& caption, const QString& text) override
    {
        questions.append({caption, text});
        if (whileAsking)
            whileAsking();
        return answers.isEmpty() ? true : answers.takeFirst();
    }

    void clear()
    {
        messages.clear();
        questions.clear();
        answers.clear();
        whileAsking = nullptr;
    }

    QStringList messages;
    QList<Question> questions;
    QList<bool> answers;
    // Runs while a question is open, as a user could act on the window then.
    std::function<void()> whileAsking;
};

// The control of that name and class under `root`; fails the test when there is none.
template <typename T>
T* control(const QWidget* root, const char* name)
{
    T* found = root->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        QTest::qFail(qPrintable(QStringLiteral("no control %1").arg(QLatin1String(name))), __FILE__, __LINE__);
    return found;
}
