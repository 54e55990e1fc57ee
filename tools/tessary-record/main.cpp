#include "FrmRecord.h"
#include "RecordingFolder.h"
#include "SdlCapture.h"
#include "forms/Appearance.h"
#include "forms/MessageBoxes.h"
#include "forms/Shell.h"
#include "forms/Speaker.h"
#include "media/SdlSoundPlayer.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

namespace {

// Said on the terminal too, for a parent who started it from one.
void tell(Shell &shell, QWidget *parent, const QString &text)
{
    QTextStream(stderr) << "tessary-record: " << text << "\n";
    shell.message(parent, text);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tessary-record"));
    Appearance::apply(app);
    Appearance::applyWindowIcon(app);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Records your own voice for every word of a Tessary program folder: each word's picture and word are "
        "shown, you record it from the microphone (up to 3 seconds), hear it, and keep it as the word's sound in "
        "sounds/. Takes are trimmed, freed of hum and brought to the loudness of Tessary's own words; a replaced "
        "sound is kept once in sounds/.tessary-record-backup/."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("FOLDER"),
                                 QStringLiteral("The program folder to record into (default: the one beside this "
                                                "program). It must be one you can change: copy the installed one "
                                                "first."),
                                 QStringLiteral("[FOLDER]"));
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    if (args.size() > 1) {
        QTextStream(stderr) << "tessary-record: give at most one folder\n";
        return 2;
    }
    // Like the program, it finds its folder from its own real file, not the working directory.
    const QString folder = args.isEmpty() ? QApplication::applicationDirPath() : args.first();

    MessageBoxes messages;
    Shell shell(messages);
    const RecordingFolder::Opened opened = RecordingFolder::open(folder);
    if (!opened.problem.isEmpty()) {
        tell(shell, nullptr, opened.problem);
        return 1;
    }

    SdlCapture microphone;
    SdlSoundPlayer player;
    Speaker speaker(&player);
    FrmRecord window(shell, folder, opened.items, microphone, speaker);
    shell.handle([&] {
        window.show();
        if (!microphone.available())
            tell(shell, window.window(), RecordingFolder::noInput());
    });
    if (shell.hasEnded())
        return shell.exitStatus();
    return QApplication::exec();
}
