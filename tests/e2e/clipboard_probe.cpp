// Drives the clipboard export on a real X11 display for clipboard_xcb.sh.
// Reads one command a line from the FIFO named on the command line and runs
// it on the next click into its window, as the program copies on a click:
// the click's time stamp is what lets the copier take the clipboard from a
// program that took it later than any earlier event.
//   text <copy text>    ClipboardCopyText
//   swatch <BBGGRR>     ClipboardCopySwatch for the probe's window
//   quit                ends at once, through the normal exit path
// The window title tells the script where it is: "clipboard-probe armed N"
// once command N is read, "clipboard-probe done N" once it has run.
#include "clipboard/ClipboardText.h"
#include "clipboard/SwatchImage.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace tintora
{
namespace
{

class ProbeWindow : public QWidget
{
  public:
    explicit ProbeWindow(int fd) : fd_(fd), notifier_(fd, QSocketNotifier::Read)
    {
        setWindowTitle(QStringLiteral("clipboard-probe"));
        resize(160, 60);
        connect(&notifier_, &QSocketNotifier::activated, this, [this] { ReadCommands(); });
    }

  protected:
    void mousePressEvent(QMouseEvent *) override
    {
        if (armed_.isEmpty())
            return;
        Run(armed_);
        armed_.clear();
        setWindowTitle(QStringLiteral("clipboard-probe done %1").arg(count_));
    }

  private:
    void ReadCommands()
    {
        char buffer[4096];
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n <= 0)
            return;
        pending_.append(buffer, int(n));
        for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
            const QString line = QString::fromUtf8(pending_.left(end));
            pending_.remove(0, end + 1);
            if (line == QLatin1String("quit")) {
                QApplication::quit();
                return;
            }
            armed_ = line;
            ++count_;
            setWindowTitle(QStringLiteral("clipboard-probe armed %1").arg(count_));
        }
    }

    void Run(const QString &line)
    {
        const QString command = line.section(QLatin1Char(' '), 0, 0);
        const QString argument = line.section(QLatin1Char(' '), 1);
        if (command == QLatin1String("text")) {
            ClipboardCopyText(argument);
        } else if (command == QLatin1String("swatch")) {
            bool ok = false;
            const qint32 color = qint32(argument.toUInt(&ok, 16));
            if (ok)
                ClipboardCopySwatch(color, this);
        }
        std::fprintf(stderr, "done: %s\n", qPrintable(line));
    }

    int fd_;
    QSocketNotifier notifier_;
    QByteArray pending_;
    QString armed_;
    int count_ = 0;
};

} // namespace
} // namespace tintora

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: clipboard_probe <command fifo>\n");
        return 2;
    }
    // Read and write, so the FIFO never reports its end while the script
    // opens and closes it between commands.
    const int fd = ::open(argv[1], O_RDWR | O_NONBLOCK);
    if (fd < 0) {
        std::perror(argv[1]);
        return 2;
    }
    tintora::ProbeWindow window(fd);
    window.show();
    const int status = app.exec();
    ::close(fd);
    return status;
}
