#include "FolderWords.h"
#include <QCoreApplication>
#include "core/ProgramError.h"
#include "CatalogEditor.h"

#include <algorithm>

FolderWords::FolderWords(const VoiceStore &store, QList<RecordingFolder::Item> items)
    : m_store(store)
    , m_items(std::move(items))
{
    readVoices();
}

void FolderWords::readFrom(const Catalog &catalog)
{
    m_items = RecordingFolder::itemsOf(catalog);
    readVoices();
}

void FolderWords::readVoices()
{
    m_voices.clear();
    for (const RecordingFolder::Item &it : std::as_const(m_items))
        m_voices << m_store.voice(it.sound);
}

int FolderWords::recorded() const
{
    return int(std::count(m_voices.cbegin(), m_voices.cend(), VoiceStore::Voice::Recorded));
}

int FolderWords::indexAt(int category, int number) const
{
    int index = 0;
    for (int i = 0; i < size(); ++i) {
        if (m_items[i].category < category || (m_items[i].category == category && m_items[i].number <= number))
            index = i;
    }
    return index;
}

int FolderWords::firstOf(int category) const
{
    const auto first = std::find_if(m_items.cbegin(), m_items.cend(),
                                    [category](const RecordingFolder::Item &it) { return it.category == category; });
    return first == m_items.cend() ? -1 : int(first - m_items.cbegin());
}

QList<bool> FolderWords::unrecorded() const
{
    QList<bool> marks;
    for (VoiceStore::Voice voice : m_voices)
        marks << (voice != VoiceStore::Voice::Recorded);
    return marks;
}

QList<int> FolderWords::withoutFamilyVoice() const
{
    QList<int> without;
    for (int i = 0; i < size(); ++i)
        if (m_voices[i] != VoiceStore::Voice::Recorded)
            without << i;
    return without;
}

QList<int> FolderWords::wantingMachineVoice() const
{
    QList<int> wanting = withoutFamilyVoice();
    wanting.removeIf([this](int i) {
        return m_voices[i] == VoiceStore::Voice::Machine && m_store.machineWord(m_items[i].sound) == m_items[i].word;
    });
    return wanting;
}

Result<> FolderWords::keepVoice(CatalogEditor &editor, int index, const QByteArray &wav, VoiceStore::Voice kind)
{
    if (const Result<> read = editor.load(); !read.done())
        return read;
    const RecordingFolder::Item item = m_items[index];
    const QList<RecordingFolder::Item> now = RecordingFolder::itemsOf(editor.catalog());
    if (std::none_of(now.cbegin(), now.cend(), [&item](const RecordingFolder::Item &it) {
            return it.sound.compare(item.sound, Qt::CaseInsensitive) == 0;
        }))
        return Result<>::reread(QCoreApplication::translate("RecordWindow",
                                                            "%1 is no longer in picdata.txt, which was changed outside "
                                                            "tessary-record, so the take was not kept. The words are "
                                                            "read again.")
                                    .arg(ProgramError::quoted(item.word)));
    const Result<> kept = m_store.keep(item.sound, wav);
    if (kept.done())
        m_voices[index] = kind;
    return kept;
}
