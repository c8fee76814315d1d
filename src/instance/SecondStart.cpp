#include "instance/SecondStart.h"

#include "formats/Formats.h"
#include "formats/UserFormat.h"
#include "instance/AppInstance.h"

namespace tintora
{

InstanceRequest InstanceRequestFor(const CommandLine &line)
{
    if (line.mode == CommandLine::Mode::Pick) {
        if (line.formats.isEmpty())
            return InstanceRequest::pick(QString());
        const OutputFormat &format = line.formats.first();
        // The instance copies in a user format with the template this start
        // read, and prints with: both are written by the same template.
        return format.builtIn ? InstanceRequest::pick(QString::fromLatin1(format.builtIn->name))
                              : InstanceRequest::pickWithTemplate(format.tmpl);
    }
    if (line.mode == CommandLine::Mode::Window && line.color)
        return InstanceRequest::selectColor(*line.color);
    return InstanceRequest::activate();
}

QString UncopiedPickText()
{
    return QStringLiteral(
        "the color was not copied: this Wayland desktop takes a copy only after a click or a "
        "key press in Tintora's window");
}

CommandOutput SecondStartOutput(const QString &program, const AppInstanceExchange &exchange)
{
    CommandOutput output;
    const auto complain = [&](const QString &text) {
        output.err = program + QStringLiteral(": ") + text + QLatin1Char('\n');
        output.status = 1;
        return output;
    };
    if (!exchange.asked)
        return output;
    const std::optional<InstanceAnswer> &answer = exchange.answer;
    switch (exchange.request.kind) {
    case InstanceRequest::Kind::Activate:
        // As ever: the running instance that does not answer is left alone.
        return output;
    case InstanceRequest::Kind::Color:
        if (answer && answer->kind == InstanceAnswer::Kind::Ok)
            return output;
        return complain(QStringLiteral("the running Tintora did not take the color"));
    case InstanceRequest::Kind::Pick:
        break;
    }
    if (!answer)
        return complain(QStringLiteral("the running Tintora did not answer the pick: it ended first, or it "
                                       "is a version that cannot pick for a command line"));
    // A user format's text is written here from the colour, with the
    // template the window copied with: the start's own writing, not the
    // answer's text, which only had to fit one bounded line.
    const QString printed = exchange.request.tmpl.isEmpty()
                                ? answer->text
                                : ApplyColorTemplate(exchange.request.tmpl, answer->color);
    switch (answer->kind) {
    case InstanceAnswer::Kind::Picked:
        output.out = printed + QLatin1Char('\n');
        return output;
    case InstanceAnswer::Kind::Uncopied:
        // Picked all the same: the colour is printed, and the exit is 0.
        output.out = printed + QLatin1Char('\n');
        output.err = program + QStringLiteral(": ") + UncopiedPickText() + QLatin1Char('\n');
        return output;
    case InstanceAnswer::Kind::Cancelled:
        return complain(QStringLiteral("the pick was cancelled"));
    case InstanceAnswer::Kind::Failed:
        return complain(answer->text.isEmpty() ? QStringLiteral("the pick failed") : answer->text);
    case InstanceAnswer::Kind::Busy:
        return complain(QStringLiteral("the running Tintora is busy: a pick or a dialog is under way"));
    case InstanceAnswer::Kind::Ok:
        break;
    }
    return complain(QStringLiteral("the running Tintora answered the pick with something else"));
}

} // namespace tintora
