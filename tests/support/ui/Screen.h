#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ui/framework/dialogo/TextoQt.h"

class FakeClock;

// A user in front of an offscreen display. Keys and clicks enter as the window system's would, and go to the window on
// top. Make it before any widget; the first one starts the application, which then lasts as long as the process.
class Screen {
public:
    Screen();
    ~Screen();

    // Shows a window without waiting for it to close. A CCFDialog gets its OnInitDialog.
    void Show(QWidget& window);
    // Queues what the user does in the next modal window that opens. If that is left open, or if a modal window opens
    // with nothing queued, the test fails and the window is closed.
    void OnNextModal(std::function<void(QWidget& window)> action);

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    // Alt with that letter, as a user presses a button by its mnemonic from inside any box. Qt shows the button down
    // for a moment before it clicks it; this returns once it has.
    void PressMnemonic(Qt::Key letter);
    // A line feed is Enter.
    void Type(std::string_view text);
    // In the middle, unless a point is given.
    void Click(QWidget& widget, QPoint point = {});
    void DoubleClick(QWidget& widget, QPoint point = {});
    // Replaces the text of the line edit of that objectName as a user does (click, select all, delete, type), and
    // stays in it.
    void TypeOver(std::string_view name, std::string_view text);
    // The same, then leaves it with Tab.
    void TypeInto(std::string_view name, std::string_view text);

    // Lets that much time pass on the test's clock. The screens' timers fire as it passes their deadlines, in order,
    // each with the events that it caused delivered before the next.
    void Wait(FakeClock& clock, std::chrono::milliseconds duration);

    // The objectName of the control that has the focus.
    std::string Focus();
    // A control of the window on top, by its objectName. Throws when there is none.
    template <class T = QWidget>
    T& Find(std::string_view name) {
        if (T* found = dynamic_cast<T*>(Top().findChild<QWidget*>(ParaQt(name))))
            return *found;
        throw std::runtime_error("no control named " + std::string(name));
    }
    QWidget& Top();

    // Saves the window on top as <name>.png in the folder that ZQECF_SCREENSHOTS names, when that is set.
    void Shoot(std::string_view name);

private:
    void Send(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers);
    void AttendToModal();

    QPointer<QWidget> shown_;
    QList<QWidget*> attended_;
    std::deque<std::function<void(QWidget&)>> actions_;
    std::unique_ptr<QTimer> watch_;
};
