#pragma once

#include "RecordingFolder.h"
#include "Result.h"
#include "VoiceStore.h"

#include <QList>

class Catalog;
class CatalogEditor;

// The folder's words in the order the tool goes through them (category by category), each with
// its voice: recorded by the parent, shipped, or none. Read again from the editor's catalogue
// after every change, so the tool never holds a word list of its own making.
class FolderWords
{
public:
    FolderWords(const VoiceStore &store, QList<RecordingFolder::Item> items);

    void readFrom(const Catalog &catalog);

    const VoiceStore &store() const { return m_store; }
    const QList<RecordingFolder::Item> &items() const { return m_items; }
    const QList<VoiceStore::Voice> &voices() const { return m_voices; }
    int size() const { return int(m_items.size()); }
    const RecordingFolder::Item &at(int index) const { return m_items[index]; }
    VoiceStore::Voice voice(int index) const { return m_voices[index]; }
    int recorded() const;

    // The word at that place, or the one before where it was (after a removal or a move).
    int indexAt(int category, int number) const;
    // The first word of the category, -1 when it has none.
    int firstOf(int category) const;
    // For each word, whether it still lacks a recorded voice.
    QList<bool> unrecorded() const;
    // The places of the words that lack it.
    QList<int> withoutFamilyVoice() const;

    // Keeps a take (or a machine's voice, as `kind` says) as the voice of the word at index, once
    // picdata.txt has been read again: picdata.txt may have been changed by hand meanwhile, and a
    // word it no longer has gets no file (the outcome says the words were read again).
    Result<> keepVoice(CatalogEditor &editor, int index, const QByteArray &wav,
                       VoiceStore::Voice kind = VoiceStore::Voice::Recorded);
    // The words a machine's voice would stand in for: every word without the family's voice,
    // but for those whose machine voice already says the word as it is now.
    QList<int> wantingMachineVoice() const;

private:
    void readVoices();

    const VoiceStore &m_store;
    QList<RecordingFolder::Item> m_items;
    QList<VoiceStore::Voice> m_voices;
};
