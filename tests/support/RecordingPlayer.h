#pragma once

#include "media/SoundPlayer.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

// Stands in for the sound device in tests: remembers every path it is asked to play and counts
// the calls to prepare and the pauses asked for (without waiting them out), and can run a callback
// while "playing", so a test can act in the middle of a sound.
class RecordingPlayer : public SoundPlayer
{
public:
    using DuringPlay = std::function<void(const QString &path)>;

    void play(const QString &path) override
    {
        m_played << path;
        m_playing = true;
        if (m_duringPlay)
            m_duringPlay(path);
        m_playing = false;
    }
    void prepare() override { ++m_prepared; }
    void pause(int ms) override { m_pauses << ms; }

    const QStringList &played() const { return m_played; }
    int prepared() const { return m_prepared; }
    const QList<int> &pauses() const { return m_pauses; }
    void clear()
    {
        m_played.clear();
        m_pauses.clear();
    }
    bool isPlaying() const { return m_playing; }
    void setDuringPlay(DuringPlay callback) { m_duringPlay = std::move(callback); }

private:
    QStringList m_played;
    QList<int> m_pauses;
    DuringPlay m_duringPlay;
    bool m_playing = false;
    int m_prepared = 0;
};
