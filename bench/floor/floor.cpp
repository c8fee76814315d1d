// The start-up floor: a bare Qt Widgets window with one menu and one
// horizontal scroll bar, the size of the main window. Whatever the real
// program costs beyond this is its own.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollBar>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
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
    window.show();
    return app.exec();
}
