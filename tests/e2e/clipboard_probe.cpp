// Drives the clipboard export on a real X11 display for clipboard_xcb.sh.
// Reads one command a line from the FIFO named on the command line:
//   text <copy text>    ClipboardCopyText
//   swatch <0xBBGGRR>   ClipboardCopySwatch for the probe's window
//   quit                ends the program through the normal exit path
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

  private:
    void ReadCommands()
    {
        char buffer[4096];
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n <= 0)
            return;
        pending_.append(buffer, int(n));
        for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
            Run(QString::fromUtf8(pending_.left(end)));
            pending_.remove(0, end + 1);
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
        } else if (command == QLatin1String("quit")) {
            QApplication::quit();
        }
        std::fprintf(stderr, "done: %s\n", qPrintable(line));
    }

    int fd_;
    QSocketNotifier notifier_;
    QByteArray pending_;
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
