#include "state/SettingsFile.h"

#include "core/AtomicWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

constexpr qint64 longestFile = 64 * 1024; // a settings file is a few lines; more is not one

const char *modeName(ScanSettings::Mode mode)
{
    switch (mode) {
    case ScanSettings::Mode::OneSwitch:
        return "one-switch";
    case ScanSettings::Mode::TwoSwitches:
        return "two-switches";
    case ScanSettings::Mode::Off:
        break;
    }
    return "off";
}

} // namespace

QString SettingsFile::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/settings.conf");
}

ScanSettings SettingsFile::read(const QString &path)
{
    ScanSettings scan;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return scan;
    const QByteArray bytes = file.read(longestFile + 1);
    if (bytes.size() > longestFile)
        return scan;
    for (const QString &line : QString::fromUtf8(bytes).split(QLatin1Char('\n'))) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (line.trimmed().startsWith(QLatin1Char('#')) || equals < 0)
            continue;
        const QString name = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (name == QLatin1String("scan")) {
            for (ScanSettings::Mode mode :
                 {ScanSettings::Mode::Off, ScanSettings::Mode::OneSwitch, ScanSettings::Mode::TwoSwitches})
                if (value == QLatin1String(modeName(mode)))
                    scan.mode = mode;
        } else if (name == QLatin1String("scan-seconds")) {
            int stepMs = 0;
            if (ScanSettings::parseSeconds(value, &stepMs))
                scan.stepMs = stepMs;
        }
    }
    return scan;
}

bool SettingsFile::write(const QString &path, const ScanSettings &scan, QString *error)
{
    const QString text = QStringLiteral("# Tessary's settings, kept from one start to the next.\n"
                                        "# scan: off, one-switch or two-switches; scan-seconds: 0.5 to 10\n"
                                        "scan=%1\nscan-seconds=%2\n")
                             .arg(QLatin1String(modeName(scan.mode)))
                             .arg(double(scan.stepMs) / 1000.0);
    const AtomicWrite written = AtomicWrite::write(path, text.toUtf8());
    if (!written.done())
        *error = written.reason;
    return written.done();
}
