#include "app/Appearance.h"
#include "app/Program.h"
#include "media/Media.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Appearance::apply(app);
    return Program::run([] {});
}
