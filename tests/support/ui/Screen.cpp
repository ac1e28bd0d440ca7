/*
 * Drives real Qt windows from a test by sending key and mouse events to them. One application,
 * started by the first Screen, serves the whole process. Each input goes through Top, which picks
 * the window that a user could reach and activates it first. Modal windows block the code that
 * opens them, so a repeating timer looks for them from inside their own event loop and runs the
 * queued actions there, in the order they were queued.
 */
#include "tests/support/ui/Screen.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/Cp1252.h"
#include "tests/support/FakeClock.h"
#include "ui/framework/dialogo/CFAplicacao.h"
#include "ui/framework/dialogo/CFDialog.h"
#include "ui/framework/dialogo/CFTemporizador.h"

namespace {

class Application;
// Declared ahead of the class because the exit handler in Start names it: std::atexit takes a
// plain function, which cannot capture `this`.
extern Application* const g_application;

// Qt has to be taken down before main returns.
class Application : public testing::Environment {
public:
    void Start() {
        if (application_)
            return;
        // Qt reads this while the application is constructed, so it has to be set before the
        // emplace below.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_LOGGING_RULES", "default.warning=false");
        application_.emplace(argc_, argv_);
        // Otherwise closing the last window of one test would ask the application to quit while
        // later tests still need it.
        QApplication::setQuitOnLastWindowClosed(false);
        // A program that runs no tests, such as a benchmark, never tears its environments down; the exit would take
        // Qt's own statics down first. A handler registered now runs before those that Qt registered until now.
        std::atexit([] { g_application->TearDown(); });
    }

    // Resetting an empty optional does nothing, so googletest and the exit handler may both call
    // this.
    void TearDown() override { application_.reset(); }

private:
    // QApplication keeps referring to argc and argv, so they are members, declared before
    // application_ to outlive it.
    char name_[6] = "tests";
    int argc_ = 1;
    char* argv_[2] = {name_, nullptr};
    std::optional<CCFAplicacao> application_;
};

Application* const g_application =
    static_cast<Application*>(testing::AddGlobalTestEnvironment(CriaParaQt<Application>()));

// QPoint(0, 0) counts as null and so means the centre; QPoint(1, 0) is taken as given.
QPoint InWindow(QWidget& widget, QPoint point) {
    return widget.mapTo(widget.window(), point.isNull() ? widget.rect().center() : point);
}

}  // namespace

Screen::Screen() {
    g_application->Start();
    watch_ = std::make_unique<QTimer>();
    // A timer doesn't fire inside its own call, where the next modal window may open.
    QObject::connect(
        watch_.get(), &QTimer::timeout, watch_.get(), [this] { AttendToModal(); }, Qt::QueuedConnection);
    watch_->start(std::chrono::milliseconds(2));
}

Screen::~Screen() {
    EXPECT_TRUE(actions_.empty()) << "a modal window that was expected did not open";
}

void Screen::Show(QWidget& window) {
    if (auto* dialog = dynamic_cast<CCFDialog*>(&window))
        dialog->Cria();
    // A QPointer, so it turns null when the window is destroyed, and Top then throws instead of
    // using it.
    shown_ = &window;
    window.show();
    Top();
}

void Screen::OnNextModal(std::function<void(QWidget&)> action) {
    actions_.push_back(std::move(action));
}

// attended_ holds the windows whose actions are still running. A tick during an action passes over
// its window, but a second modal window opened by that action is attended by a nested call, which
// finishes first; hence pop_back removes the right entry.
void Screen::AttendToModal() {
    const QPointer<QWidget> window = QApplication::activeModalWidget();
    if (!window || attended_.contains(window))
        return;
    attended_.push_back(window);
    const std::string title = DeQt(window->windowTitle());
    if (actions_.empty()) {
        ADD_FAILURE() << "an unexpected modal window opened: " << title;
    } else {
        // Taken off the queue before it runs, since a modal window that it opens takes the next
        // action from the front.
        const auto action = std::move(actions_.front());
        actions_.pop_front();
        EXPECT_NO_THROW(action(Top()));
        EXPECT_FALSE(window && window->isVisible()) << "a modal window was left open: " << title;
    }
    attended_.pop_back();
    // Hiding a QDialog ends its exec, so a window left open fails the test rather than hanging it.
    if (window)
        window->hide();
}

// Without a window manager nothing gives the focus back when a window closes.
QWidget& Screen::Top() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return *popup;
    QWidget* const window = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : shown_.data();
    if (!window)
        throw std::runtime_error("no window is on show");
    if (window->isVisible() && QApplication::activeWindow() != window) {
        window->activateWindow();
        QApplication::processEvents();
    }
    return *window;
}

void Screen::Send(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    // The press may close and destroy the window, so the release is sent only if it still exists.
    const QPointer<QWindow> window = Top().windowHandle();
    QTest::simulateEvent(window, true, key, modifiers, text, false);
    if (window)
        QTest::simulateEvent(window, false, key, modifiers, text, false);
}

void Screen::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier))
        key = Qt::Key_Backtab;
    QString text;
    // Key codes up to this one equal their Latin-1 characters: Key_A is 0x41 and gives "a", or "A"
    // with Shift. Return and Delete lie above it and carry no text.
    if (key <= Qt::Key_ydiaeresis && !(modifiers & (Qt::ControlModifier | Qt::AltModifier)))
        text = modifiers & Qt::ShiftModifier ? QChar(key) : QChar(key).toLower();
    Send(key, text, modifiers);
}

void Screen::PressMnemonic(Qt::Key letter) {
    Press(letter, Qt::AltModifier);
    QList<QPointer<QAbstractButton>> pressed;
    for (QAbstractButton* button : Top().findChildren<QAbstractButton*>())
        if (button->isDown())
            pressed.push_back(button);
    for (const QPointer<QAbstractButton>& button : pressed)
        EXPECT_TRUE(QTest::qWaitFor([&button] { return !button || !button->isDown(); }));
}

void Screen::Type(std::string_view text) {
    for (const char c : text) {
        if (c == '\n')
            Press(Qt::Key_Return);
        else
            Send(static_cast<Qt::Key>(Cp1252::ToUnicode(Cp1252::ToUpper(c))), ParaQt({&c, 1}),
                 c == Cp1252::ToLower(c) ? Qt::NoModifier : Qt::ShiftModifier);
    }
}

void Screen::Click(QWidget& widget, QPoint point) {
    Top();
    QTest::mouseClick(widget.window()->windowHandle(), Qt::LeftButton, {}, InWindow(widget, point));
}

void Screen::DoubleClick(QWidget& widget, QPoint point) {
    Top();
    QTest::mouseDClick(widget.window()->windowHandle(), Qt::LeftButton, {}, InWindow(widget, point));
}

void Screen::TypeOver(std::string_view name, std::string_view text) {
    QLineEdit& box = Find<QLineEdit>(name);
    Click(box);
    box.selectAll();
    Press(Qt::Key_Delete);
    Type(text);
}

void Screen::TypeInto(std::string_view name, std::string_view text) {
    TypeOver(name, text);
    Press(Qt::Key_Tab);
}

void Screen::Wait(FakeClock& clock, std::chrono::milliseconds duration) {
    using std::chrono::milliseconds;
    // With timers due in 300 and 700 ms, a wait of 500 advances 300, fires the first, stops at the
    // second and advances the remaining 200 at the end. An overdue timer advances the clock by 0,
    // never backwards.
    const milliseconds end = platform::Uptime() + duration;
    // A timer that starts itself again at once would keep the time from passing.
    for (int round = 0; round < 100000; ++round) {
        const std::optional<milliseconds> next = CCFTemporizador::GetProximoPrazo();
        if (!next || *next > end)
            break;
        clock.Advance(std::max(*next - platform::Uptime(), milliseconds(0)));
        CCFTemporizador::DisparaVencidos();
        QApplication::processEvents();
    }
    clock.Advance(std::max(end - platform::Uptime(), milliseconds(0)));
}

std::string Screen::Focus() {
    const QWidget* const control = Top().focusWidget();
    return control ? DeQt(control->objectName()) : "";
}

void Screen::Shoot(std::string_view name) {
    const QString folder = qEnvironmentVariable("ZQECF_SCREENSHOTS");
    if (!folder.isEmpty()) {
        EXPECT_TRUE(Top().grab().save(folder + ParaQt("/" + std::string(name) + ".png")));
    }
}
