#pragma once

#include "app/Forms.h"
#include "core/ProgramFolder.h"
#include "forms/Shell.h"
#include "state/Module1.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <array>

// A program folder in a temporary directory with a catalogue of the given counts and one small
// picture per item, loaded as at start. Window objects, shared state and the shell start fresh,
// and fatal errors and messages are recorded instead of shown.
class ProgramFixture
{
public:
    explicit ProgramFixture(std::array<int, 5> counts = {3, 3, 3, 3, 3}, bool load = true)
        : m_counts(counts)
    {
        Forms::destroyAll();
        Shell::resetForTesting();
        Module1::intCategory = Variant();
        Module1::intSound = Variant();
        Shell::setFatalHandlerForTesting([this](const QString &message) { fatalErrors << message; });
        Shell::setMessageHandlerForTesting([this](QWidget *, const QString &text) {
            messages << text;
            if (onMessage)
                onMessage(text);
        });
        ProgramFolder::setPathForTesting(m_dir.path());
        QDir(m_dir.path()).mkpath(QStringLiteral("pics"));
        QDir(m_dir.path()).mkpath(QStringLiteral("sounds"));
        QByteArray catalogue;
        for (int k = 1; k <= 5; ++k) {
            catalogue += QByteArray::number(counts[k - 1]) + "\r\n";
            for (int i = 1; i <= counts[k - 1]; ++i) {
                catalogue += "\"" + pictureName(k, i).toUtf8() + "\",\"" + word(k, i).toUtf8() + "\",\""
                             + soundName(k, i).toUtf8() + "\"\r\n";
                QImage image(40, 30, QImage::Format_RGB32);
                image.fill(colour(k, i));
                image.save(m_dir.path() + QStringLiteral("/pics/") + pictureName(k, i));
            }
        }
        writeCatalogue(catalogue);
        if (load)
            Module1::LoadPicData();
    }

    ~ProgramFixture()
    {
        Forms::destroyAll();
        Shell::setFatalHandlerForTesting({});
        Shell::setMessageHandlerForTesting({});
        Shell::resetForTesting();
        ProgramFolder::setPathForTesting(QString());
    }

    void writeCatalogue(const QByteArray &bytes)
    {
        QFile file(m_dir.path() + QStringLiteral("/picdata.txt"));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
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

    QStringList fatalErrors;
    QStringList messages;
    std::function<void(const QString &)> onMessage;

private:
    std::array<int, 5> m_counts;
    QTemporaryDir m_dir;
};
