#include "state/Context.h"

#include "catalog/CatalogReader.h"
#include "core/ProgramError.h"
#include "forms/PictureBox.h"
#include "media/ContentPath.h"
#include "media/PictureLoader.h"

#include <QFile>
#include <QPixmap>

Context::Context(QString programFolder, SoundPlayer *player)
    : m_programFolder(std::move(programFolder))
    , m_speaker(player)
{
}

void Context::loadCatalog()
{
    m_soundOn = true;
    const QString path = m_programFolder + QLatin1Char('/') + QLatin1String(Catalog::fileName);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ProgramError(ProgramError::Kind::FileNotFound).withPath(path);
    try {
        m_catalog = CatalogReader::read(file.readAll()).catalog;
    } catch (ProgramError &error) {
        throw error.withPath(path);
    }
}

void Context::showPicture(PictureBox &box, const QString &name) const
{
    box.setPicture(QPixmap::fromImage(PictureLoader::loadForScreen(m_programFolder, name, box.devicePixelRatioF())));
}

void Context::playSound(const QString &name)
{
    // Tested at this moment, for every sound.
    if (!m_soundOn)
        return;
    // A name leading outside sounds/ gets an empty path, which the player treats as missing.
    m_speaker.play(ContentPath::resolve(m_programFolder, QLatin1String(ContentPath::soundFolder), name).path);
}

void Context::prepareSound()
{
    if (m_soundOn)
        m_speaker.prepare();
}
