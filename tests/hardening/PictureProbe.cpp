// Helper of bad_media_test: shows pics/<name> of the program folder <folder> in a picture box
// through the context that shows the program's pictures, in a process of its own so that its peak memory can be measured.
// Prints "kind <n>" (the ProgramError kind, or "kind none" when the picture showed) and
// "grew <KiB>", how far the peak resident memory rose while loading.
#include "core/ProgramError.h"
#include "widgets/PictureBox.h"
#include "state/Context.h"

#include <QApplication>

#include <cstdio>

#include <sys/resource.h>

namespace {

long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const Context context(QString::fromLocal8Bit(argv[1]), nullptr);
    PictureBox box;
    const long before = peakKiB();
    QString kind = QStringLiteral("none");
    try {
        box.setPicture(context.picture(QString::fromLocal8Bit(argv[2]), box.devicePixelRatioF()));
    } catch (const ProgramError &error) {
        kind = QString::number(int(error.kind()));
    }
    std::printf("kind %s\ngrew %ld\n", qPrintable(kind), peakKiB() - before);
    return 0;
}
