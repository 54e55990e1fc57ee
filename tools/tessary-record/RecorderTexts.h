#pragma once

#include "RecordingFolder.h"
#include "VoiceStore.h"

#include <QStringList>

// What the recorder says about the words, without a widget: the go-to list's entries and the
// first line of the status.
namespace RecorderTexts {

// Each category with how many words it has, category 1 first: "Foods (20 words)".
QStringList categoryEntries(const QList<RecordingFolder::Item> &items);

// Where the parent is and what is done: "Foods, word 1 of 20: not recorded yet. Recorded: 0 of
// 99 words."
QString where(const RecordingFolder::Item &item, VoiceStore::Voice voice, int recorded, qsizetype words);

// The whole status: where() and under it what just happened (the note), or with nothing new why
// the window only looks and listens, or has no microphone.
QString status(const RecordingFolder::Item &item, VoiceStore::Voice voice, int recorded, qsizetype words,
               const QString &note, bool lookOnly, bool microphone);

// A take kept as the word's sound, and whether it was the last word.
QString kept(const RecordingFolder::Item &item, bool last);

} // namespace RecorderTexts
