#pragma once

#include "catalog/Catalog.h"
#include "widgets/Speaker.h"

#include <QString>

class QPixmap;
class SoundPlayer;

// What the whole run shares: the program folder the content comes from, the catalogue read at
// start, the sound switch, and the speaker every sound goes through. main() makes the one context
// and hands it to the windows; tests make their own.
class Context
{
public:
    // player may be null: then every sound is silent.
    Context(QString programFolder, SoundPlayer *player);
    Context(const Context &) = delete;
    Context &operator=(const Context &) = delete;

    const QString &programFolder() const { return m_programFolder; }

    // Reads picdata.txt from the program folder into the catalogue. Throws ProgramError when the
    // file cannot be opened or is no catalogue; the catalogue is then untouched.
    void loadCatalog();
    const Catalog &catalog() const { return m_catalog; }

    bool soundOn() const { return m_soundOn; }
    void toggleSound() { m_soundOn = !m_soundOn; }

    // Picture pics/<name> to show on a screen of `deviceRatio` device pixels to a pixel (its twin
    // on a denser one). Throws ProgramError when the file is missing or is no readable image.
    QPixmap picture(const QString &name, qreal deviceRatio) const;

    // With sound on, plays sounds/<name> to its end through the speaker (the answer cues too); a
    // name that leads outside sounds/ plays the default sound. With sound off the file is never
    // looked at.
    void playSound(const QString &name);

    // Keeps what is on screen for `ms` more with input held back, sound on or off.
    void hold(int ms) { m_speaker.hold(ms); }

    // With sound on, tells the player that a sound may come soon.
    void prepareSound();

private:
    QString m_programFolder;
    Speaker m_speaker;
    Catalog m_catalog;
    bool m_soundOn = true; // on at every start
};
