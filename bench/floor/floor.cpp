// The start-up floor: a bare Qt Widgets window with one menu and one
// horizontal scroll bar, the size of the main window. Whatever the real
// program costs beyond this is its own.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollBar>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace
{

// The program's start-up marks, written the same way (TINTORA_STARTUP_TRACE)
// so that the benchmark compares phase with phase. Nothing of the program is
// linked in: the floor stays Qt alone.
void Mark(const char *name)
{
    static FILE *const trace = [] {
        const char *path = std::getenv("TINTORA_STARTUP_TRACE");
        return path && *path ? std::fopen(path, "ae") : nullptr;
    }();
    if (!trace)
        return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(trace, "%s %lld\n", name, static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(trace);
}

// Marks the first paint of the window's surface.
class FirstPaint : public QObject
{
  public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            Mark("paint");
        }
        return false;
    }
};

} // namespace

int main(int argc, char **argv)
{
    Mark("main");
    QApplication app(argc, argv);
    Mark("application");
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tintora floor"));
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    QObject::connect(file->addAction(QStringLiteral("E&xit")), &QAction::triggered, &window, &QWidget::close);
    auto *surface = new QWidget(&window);
    auto *bar = new QScrollBar(Qt::Horizontal, surface);
    bar->setRange(0, 255);
    bar->setGeometry(56, 17, 201, 16);
    window.setCentralWidget(surface);
    window.setFixedSize(313, 233 + window.menuBar()->sizeHint().height());
    surface->installEventFilter(new FirstPaint(&window));
    Mark("window");
    window.show();
    Mark("shown");
    return app.exec();
}
