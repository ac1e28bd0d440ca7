#include "tests/support/ui/LongWork.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <memory>

std::function<std::pair<std::string, int>()> StopOnceAStepShows(Screen& screen, bool byEscape, std::string awaited) {
    auto seen = std::make_shared<std::pair<std::string, int>>();
    auto timer = std::make_shared<QTimer>();
    timer->setInterval(0);
    // The timer is held by what this returns; its own slot holds it only weakly, or the two would keep each other.
    QObject::connect(timer.get(), &QTimer::timeout, [&screen, seen, timer = timer.get(), byEscape, awaited] {
        auto* step = screen.Top().findChild<QLabel*>(u"etapa"_qs);
        if (step == nullptr || step->text().isEmpty() || !DeQt(step->text()).starts_with(awaited))
            return;
        seen->first = DeQt(step->text());
        seen->second = screen.Top().findChild<QProgressBar*>(u"progresso"_qs)->value();
        timer->stop();
        screen.Shoot("trabalho-em-curso");
        if (byEscape)
            screen.Press(Qt::Key_Escape);
        else
            screen.Click(screen.Find("cancelar"));
    });
    timer->start();
    return [seen, timer] { return *seen; };
}
