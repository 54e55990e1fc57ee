#pragma once

#include <QString>

// Forms the path of a catalogue name under the program folder's pics/ or sounds/ and finds the
// file it names. The name is joined as it stands; when no entry has exactly that name, the one
// entry that differs only in letter case is taken (folder by folder), because content made on a
// case-insensitive system names files in any case. A name that leads out of its folder names no
// file at all.
class ContentPath
{
public:
    enum class Found {
        Exact,     // the formed path exists as written
        OtherCase, // found only in another letter case
        Missing,   // nothing by that name in any letter case
        Ambiguous, // several entries differ from the name only in letter case
        Outside,   // an absolute name, or ".." climbing out of the folder
    };

    struct Resolution
    {
        QString formed; // program folder, "/pics/" or "/sounds/", then the name as it stands
        QString path;   // the file to open: formed, or its letter-case match; formed when not
                        // found; empty for a name that leads outside
        Found found = Found::Missing;

        bool exists() const { return found == Found::Exact || found == Found::OtherCase; }
    };

    static constexpr char pictureFolder[] = "pics";
    static constexpr char soundFolder[] = "sounds";
    // The Match Game's answer cues in sounds/.
    static constexpr char rightAnswerCue[] = "ding.wav";
    static constexpr char wrongAnswerCue[] = "boing.wav";

    // The plain concatenation: programFolder + "/" + folder + "/" + name. Touches no file.
    static QString form(const QString &programFolder, const QString &folder, const QString &name);

    // True for an absolute name and for one whose ".." steps climb above the folder. Touches no
    // file.
    static bool leadsOutside(const QString &name);

    // Finds the name under programFolder/folder on disk.
    static Resolution resolve(const QString &programFolder, const QString &folder, const QString &name);

    // The name of a picture's twin for screens of twice the density, beside it: "cat.png" gives
    // "cat@2x.png", "farm/cow" gives "farm/cow@2x". Touches no file.
    static QString twinName(const QString &name);
};
