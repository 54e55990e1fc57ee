#include "state/SettingsFile.h"

#include "core/AtomicWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

constexpr qint64 longestFile = 64 * 1024; // a settings file is a few lines; more is not one

const char *modeName(AccessSettings::Mode mode)
{
    switch (mode) {
    case AccessSettings::Mode::OneSwitch:
        return "one-switch";
    case AccessSettings::Mode::TwoSwitches:
        return "two-switches";
    case AccessSettings::Mode::Off:
        break;
    }
    return "off";
}

} // namespace

QString SettingsFile::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/settings.conf");
}

AccessSettings SettingsFile::read(const QString &path)
{
    AccessSettings settings;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return settings;
    const QByteArray bytes = file.read(longestFile + 1);
    if (bytes.size() > longestFile)
        return settings;
    for (const QString &line : QString::fromUtf8(bytes).split(QLatin1Char('\n'))) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (line.trimmed().startsWith(QLatin1Char('#')) || equals < 0)
            continue;
        const QString name = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (name == QLatin1String("scan")) {
            for (AccessSettings::Mode mode :
                 {AccessSettings::Mode::Off, AccessSettings::Mode::OneSwitch, AccessSettings::Mode::TwoSwitches})
                if (value == QLatin1String(modeName(mode)))
                    settings.mode = mode;
        } else {
            for (const AccessSettings::Timing &timing : AccessSettings::timings)
                if (name == QLatin1String(timing.key))
                    AccessSettings::parseSeconds(value, timing.span, &(settings.*timing.ms));
        }
    }
    return settings;
}

bool SettingsFile::write(const QString &path, const AccessSettings &settings, QString *error)
{
    QString text = QStringLiteral("# Tessary's settings, kept from one start to the next.\n"
                                  "# scan: off, one-switch or two-switches; scan-seconds: 0.5 to 10;\n"
                                  "# hold-seconds and ignore-seconds: 0 (off) to 5; sign-seconds: 0.6 to 5\n"
                                  "scan=%1\n")
                       .arg(QLatin1String(modeName(settings.mode)));
    for (const AccessSettings::Timing &timing : AccessSettings::timings)
        text += QStringLiteral("%1=%2\n").arg(QLatin1String(timing.key)).arg(double(settings.*timing.ms) / 1000.0);
    const AtomicWrite written = AtomicWrite::write(path, text.toUtf8());
    if (!written.done())
        *error = written.reason;
    return written.done();
}
