#pragma once

#include "media/WavWriter.h"

#include <QDir>
#include <QFile>
#include <QString>

// Speech synthesisers of a test's own, so that the machine voice is tried without a real one.
namespace FakeSynthesiser {

// A synthesiser in bin/ under root: a shell script that keeps its arguments (one a line) and its
// input, then does what `body` says with its first argument ($first) and the file named after
// -w or -o ($out).
inline bool make(const QString &root, const QString &name, const QString &body)
{
    QDir().mkpath(root + QStringLiteral("/bin"));
    QFile script(root + QStringLiteral("/bin/") + name);
    if (!script.open(QIODevice::WriteOnly))
        return false;
    script.write(QStringLiteral("#!/bin/sh\n"
                                "dir=$(dirname \"$0\")/..\n"
                                ": > \"$dir/arguments\"\n"
                                "first=$1\n"
                                "out=\n"
                                "while [ $# -gt 0 ]; do\n"
                                "  printf '%s\\n' \"$1\" >> \"$dir/arguments\"\n"
                                "  case \"$1\" in -w|-o) out=$2 ;; esac\n"
                                "  shift\n"
                                "done\n"
                                "cat > \"$dir/input\"\n"
                                "%1\n")
                     .arg(body)
                     .toUtf8());
    return script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A word as a synthesiser gives it: a tone of half a second between moments of silence.
inline bool saveWord(const QString &path, int rate)
{
    WavWriter::Sound word = WavWriter::tone(rate, 900, {440}, 0.3);
    for (std::size_t i = 0; i < word.samples.size(); ++i)
        if (i < std::size_t(rate / 5) || i >= std::size_t(rate * 7 / 10))
            word.samples[i] = 0;
    return WavWriter::save(path, word);
}

// espeak-ng that says every word as that word, word.wav under root.
inline bool espeak(const QString &root)
{
    return saveWord(root + QStringLiteral("/word.wav"), 22050)
        && make(root, QStringLiteral("espeak-ng"), QStringLiteral("cp \"$dir/word.wav\" \"$out\""));
}

} // namespace FakeSynthesiser
