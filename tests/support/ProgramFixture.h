#pragma once

#include "app/Windows.h"
#include "widgets/Messages.h"
#include "widgets/WindowRunner.h"
#include "state/Context.h"
#include "support/RecordingPlayer.h"
#include "support/SmallFolder.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>

// A program folder in a temporary directory with a catalogue of the given counts and one small
// picture per item, and the program's context, runner and windows made for it, as main() makes
// them, with a recording player; the catalogue loaded as at start unless told otherwise. Fatal
// errors and messages are recorded instead of shown.
class ProgramFixture : public Messages
{
public:
    explicit ProgramFixture(std::array<int, 5> counts = {3, 3, 3, 3, 3}, bool load = true,
                            const AccessSettings &settings = {})
        : access(settings)
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("pics"));
        QDir(m_dir.path()).mkpath(QStringLiteral("sounds"));
        QByteArray catalogue;
        for (int k = 1; k <= 5; ++k) {
            catalogue += QByteArray::number(counts[k - 1]) + "\r\n";
            for (int i = 1; i <= counts[k - 1]; ++i) {
                catalogue += SmallFolder::itemLine(pictureName(k, i), word(k, i), soundName(k, i)) + "\r\n";
                QImage image(40, 30, QImage::Format_RGB32);
                image.fill(colour(k, i));
                image.save(m_dir.path() + QStringLiteral("/pics/") + pictureName(k, i));
            }
        }
        writeCatalogue(catalogue);
        if (load)
            context.loadCatalog();
    }

    void fatal(const QString &message) override { fatalErrors << message; }
    void message(QWidget *, const QString &text, const QImage &picture) override
    {
        messages << text;
        messagePictures << picture;
        if (onMessage)
            onMessage(text);
    }

    void writeCatalogue(const QByteArray &bytes)
    {
        QFile file(m_dir.path() + QStringLiteral("/picdata.txt"));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }

    // Runs a handler as a click would.
    void handle(const std::function<void()> &handler) { runner.run(handler); }

    // A control of a window, found by its name as a test from outside would.
    template <class T = QWidget>
    static T *control(const QWidget &window, const QString &name)
    {
        T *found = window.findChild<T *>(name);
        if (!found)
            throw std::logic_error(qPrintable(QStringLiteral("%1 shows no %2").arg(window.objectName(), name)));
        return found;
    }

    // Whether any window of the run is on screen.
    static bool anyWindowShown()
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget *w) { return w->isVisible(); });
    }

    QString folder() const { return m_dir.path(); }
    QString soundPath(int k, int i) const { return m_dir.path() + QStringLiteral("/sounds/") + soundName(k, i); }
    QString cuePath(const QString &cue) const { return m_dir.path() + QStringLiteral("/sounds/") + cue; }

    static QString pictureName(int k, int i) { return QStringLiteral("k%1-%2.png").arg(k).arg(i); }
    static QString soundName(int k, int i) { return QStringLiteral("k%1-%2.wav").arg(k).arg(i); }
    static QString word(int k, int i) { return QStringLiteral("word %1-%2").arg(k).arg(i); }
    // Each item's picture is one flat colour, so a test can tell from a pixel which item is on show.
    static QColor colour(int k, int i) { return QColor(40 * k, 5 * i, 200); }
    static int itemOfColour(int k, QColor c) { return c.red() == 40 * k ? c.green() / 5 : 0; }

private:
    QTemporaryDir m_dir;

public:
    QStringList fatalErrors;
    QStringList messages;
    QList<QImage> messagePictures; // beside each message, null where it has none
    std::function<void(const QString &)> onMessage;

    RecordingPlayer player;
    Context context{m_dir.path(), &player};
    WindowRunner runner{*this};
    AccessSettings access;
    Windows windows{runner, access, context};
};
