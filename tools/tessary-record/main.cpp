#include "FolderLock.h"
#include "RecordWindow.h"
#include "ParentCopy.h"
#include "Question.h"
#include "RecordingFolder.h"
#include "SdlCapture.h"
#include "WriteAdvice.h"
#include "core/AtomicWrite.h"
#include "core/CommandLine.h"
#include "core/Translations.h"
#include "core/DesktopDisplay.h"
#include "core/Version.h"
#include "widgets/Appearance.h"
#include "widgets/MessageBoxes.h"
#include "widgets/WindowRunner.h"
#include "widgets/Speaker.h"
#include "media/SdlSoundPlayer.h"
#include "progress/PlayRecord.h"
#include "progress/ProgressCsv.h"
#include "progress/RecordReader.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>

#include <optional>

namespace {

constexpr char name[] = "tessary-record";

CommandLine::Program commandLineProgram()
{
    return {QLatin1String(name),
            QStringLiteral("tessary-record " TESSARY_VERSION),
            QCoreApplication::translate(
                "Usage",
                "Usage: tessary-record [--help | --version] [FOLDER]\n"
                "       tessary-record --export-progress FILE\n"
                "\n"
                "Your own words for a Tessary program folder: add a word from a photo, change, remove\n"
                "or move words, and record your own voice for every word: each word's picture and word\n"
                "are shown, you record it from the microphone (up to 3 seconds), hear it, and keep it as\n"
                "the word's sound in sounds/. Takes are trimmed, freed of hum and brought to the loudness\n"
                "of Tessary's own words; a replaced sound is kept once in sounds/.tessary-record-backup/.\n"
                "A folder you may not change (the installed one) can be copied for you first.\n"
                "\n"
                "  FOLDER         the program folder to record into (default: the one this program is\n"
                "                 in); one you may not change is offered to be copied first\n"
                "  --export-progress FILE\n"
                "                 write every answer the children gave in the Match Game to FILE as\n"
                "                 CSV, one row per answer (- for standard output), without a window\n"
                "  -h, --help     show this help and exit\n"
                "  -v, --version  show the version and exit\n"),
            true,
            false,
            true};
}

// Every answer of the record of play as CSV, for a teacher's spreadsheet: written whole or not
// at all; 0 when written, 1 when the record could not be read or the file written.
int exportProgress(const QString &file)
{
    const RecordReader::Answers record = RecordReader::answers(PlayRecord::defaultPath());
    if (!record.problem.isEmpty()) {
        QTextStream(stderr) << "tessary-record: " << PlayRecord::defaultPath() << ": " << record.problem << "\n";
        return 1;
    }
    const QByteArray csv = ProgressCsv::all(record);
    if (file == QLatin1String("-")) {
        QFile out;
        return out.open(stdout, QIODevice::WriteOnly) && out.write(csv) == csv.size() && out.flush() ? 0 : 1;
    }
    const AtomicWrite written = AtomicWrite::write(file, csv);
    if (!written.done()) {
        QTextStream(stderr) << "tessary-record: " << file << ": " << written.reason << "\n";
        return 1;
    }
    return 0;
}

// Said on the terminal too, for a parent who started it from one.
void tell(WindowRunner &runner, QWidget *parent, const QString &text)
{
    QTextStream(stderr) << "tessary-record: " << text << "\n";
    runner.message(parent, text);
}

// Makes the parent's own copy of a folder they may not change, if they want one: the folder
// copied, or nothing when they would rather not.
std::optional<QString> offerCopy(WindowRunner &runner, const QString &folder,
                                 const Result<QList<RecordingFolder::Item>> &opened,
                                 const WriteAdvice::Refusal &refusal)
{
    // Said on the terminal as it stands, with its commands, for a parent who would rather type them.
    QTextStream(stderr) << "tessary-record: " << opened.message() << "\n";
    QString target = ParentCopy::suggestedFolder();
    for (;;) {
        // The one step first; the same copy made by hand below it, for whoever wants the commands.
        const QString question = WriteAdvice::whyNotAtStart(refusal)
            + QCoreApplication::translate(
                  "tessary-record",
                  "\n\ntessary-record can make your own copy of it in one step, with a launcher "
                  "\"Tessary: %1\" in your desktop's menu so that your child starts your copy. Make it in %2?")
                  .arg(QFileInfo(target).fileName(), target)
            + QCoreApplication::translate("tessary-record", "\n\nOr make it yourself in a terminal:\n\n")
            + WriteAdvice::copyCommands(folder, target);
        const int answer = Question::ask(nullptr, question,
                                         {QCoreApplication::translate("tessary-record", "Make my copy"),
                                          QCoreApplication::translate("tessary-record", "Choose another folder..."),
                                          QCoreApplication::translate("tessary-record", "Close")});
        if (answer == 2)
            return std::nullopt;
        if (answer == 1) {
            const QString chosen = QFileDialog::getSaveFileName(
                nullptr, QCoreApplication::translate("tessary-record", "A new folder for your copy"), target, QString(),
                nullptr, QFileDialog::ShowDirsOnly | QFileDialog::DontConfirmOverwrite);
            if (chosen.isEmpty())
                continue;
            target = chosen;
        }
        const Result<QString> made = ParentCopy::make(folder, target, QApplication::windowIcon().pixmap(256).toImage(),
                                                      ParentCopy::applicationsFolder());
        if (made.done() || QFileInfo(target + QStringLiteral("/picdata.txt")).isFile()) {
            tell(runner, nullptr,
                 made.done() ? QCoreApplication::translate(
                                   "tessary-record",
                                   "Your copy is %1, and \"Tessary: %2\" in your desktop's menu starts Tessary on it. "
                                   "Your words go into it now.")
                                   .arg(target, QFileInfo(target).fileName())
                             : made.message());
            return target;
        }
        tell(runner, nullptr, made.message());
        target = ParentCopy::suggestedFolder();
    }
}

// Started without a folder on one it may not change (the installed program's): the parent's
// own copy, made before, is what they mean; with several they choose. Nothing when there is
// none or they would rather make a new one; *closed when they closed the question.
std::optional<QString> parentsCopy(bool *closed)
{
    const QStringList copies = ParentCopy::existingCopies(ParentCopy::applicationsFolder());
    if (copies.size() <= 1)
        return copies.isEmpty() ? std::nullopt : std::optional<QString>(copies.first());
    QStringList answers = copies;
    answers << QCoreApplication::translate("tessary-record", "Make a new copy")
            << QCoreApplication::translate("tessary-record", "Close");
    const int answer = Question::ask(
        nullptr,
        QCoreApplication::translate("tessary-record",
                                    "You have %1 copies of Tessary. Which one do you want to "
                                    "change?")
            .arg(copies.size()),
        answers);
    *closed = answer == copies.size() + 1;
    return answer < copies.size() ? std::optional<QString>(copies[answer]) : std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    // Read before the application starts: help and version need no display.
    const CommandLine commandLine(commandLineProgram(), argc, argv);
    if (commandLine.action() != CommandLine::Action::Run) {
        // The usage in the language asked for, or the desktop's: a translation needs an application.
        QCoreApplication translated(argc, argv);
        Translations::install(translated, commandLine.language());
        return CommandLine(commandLineProgram(), argc, argv).answer();
    }
    if (!commandLine.exportFile().isEmpty()) {
        // No display needed: Qt SQL's driver is found through the application.
        QCoreApplication app(argc, argv);
        Translations::install(app, commandLine.language());
        return exportProgress(commandLine.exportFile());
    }
    if (DesktopDisplay::missing())
        return DesktopDisplay::refuse(QLatin1String(name));

    DesktopDisplay::catchFailureToConnect(QLatin1String(name));
    QApplication app(argc, argv);
    DesktopDisplay::connected();
    QApplication::setApplicationName(QLatin1String(name));
    const Translations::Installed language = Translations::install(app, commandLine.language());
    if (language.rightToLeft)
        QApplication::setLayoutDirection(Qt::RightToLeft);
    // A grown-up's program: the desktop's own style and font, not the child's windows' look.
    Appearance::applyWindowIcon(app);

    // Like the program, it finds its folder from its own real file, not the working directory.
    QString folder = commandLine.folder().isEmpty() ? QApplication::applicationDirPath() : commandLine.folder();

    MessageBoxes messages;
    WindowRunner runner(messages);
    WriteAdvice::Refusal refusal;
    Result<QList<RecordingFolder::Item>> opened = RecordingFolder::open(folder, &refusal);
    if (refusal.error != 0 && commandLine.folder().isEmpty()) {
        bool closed = false;
        const std::optional<QString> copy = parentsCopy(&closed);
        if (closed)
            return 1;
        if (copy) {
            QTextStream(stderr) << "tessary-record: opening your copy of Tessary, " << *copy << "\n";
            folder = *copy;
            opened = RecordingFolder::open(folder, &refusal);
        }
    }
    if (refusal.error != 0) {
        // A folder that may not be changed, such as the installed one: offer the parent a copy.
        const std::optional<QString> copy = offerCopy(runner, folder, opened, refusal);
        if (!copy)
            return 1;
        folder = *copy;
        opened = RecordingFolder::open(folder);
    }
    if (!opened.done()) {
        tell(runner, nullptr, opened.message());
        return 1;
    }

    // One window at a time changes the folder's words; another may look and listen.
    FolderLock lock(folder);
    bool lookOnly = false;
    while (!lock.tryLock()) {
        const QString question = RecordingFolder::openElsewhere(folder, lock.holder());
        QTextStream(stderr) << "tessary-record: " << question << "\n";
        const int answer = Question::ask(nullptr, question,
                                         {QCoreApplication::translate("tessary-record", "Try again"),
                                          QCoreApplication::translate("tessary-record", "Look and listen"),
                                          QCoreApplication::translate("tessary-record", "Close")});
        if (answer == 2)
            return 1;
        if (answer == 1) {
            lookOnly = true;
            break;
        }
    }

    SdlCapture microphone;
    SdlSoundPlayer player;
    Speaker speaker(&player);
    // A machine voice is offered first in the language the tool speaks, or the desktop's.
    const QString voiceLanguage = commandLine.language().isEmpty() && language.code == QLatin1String("en")
        ? QLocale::system().name()
        : language.code;
    RecordWindow window(runner, folder, opened.value(), microphone, speaker, PlayRecord::defaultPath(), lookOnly,
                        voiceLanguage);
    runner.run([&] {
        window.open();
        if (!microphone.available() && !lookOnly)
            tell(runner, &window, RecordingFolder::noInput());
    });
    if (runner.hasEnded())
        return runner.exitStatus();
    return QApplication::exec();
}
