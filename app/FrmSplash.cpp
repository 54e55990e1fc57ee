#include "app/FrmSplash.h"

#include "core/Version.h"
#include "forms/Shell.h"

#include <QKeySequence>
#include <QPushButton>
#include <QTimer>

FrmSplash::FrmSplash(Shell &shell, Form &menu)
    : Form(shell, QStringLiteral("frmSplash"))
    , m_menu(menu)
{
}

QString FrmSplash::versionLine()
{
    return QStringLiteral("Version " TESSARY_VERSION " \u00b7 pictures and words for young learners");
}

Form::WindowSpec FrmSplash::spec()
{
    return {QString(), 7455, 4365, true};
}

const LayoutTable &FrmSplash::table()
{
    using K = ControlKind;
    static const QColor grey = Layout::background();
    static const LayoutTable table = {
        {.name = "Frame1", .kind = K::Frame, .left = 120, .top = 120, .width = 7215, .height = 4095,
         .back = grey, .tabIndex = 0},
        {.name = "lblTitle", .kind = K::Label, .caption = "Tessary", .left = 1680, .top = 360, .width = 3510,
         .height = 555, .font = {"MS Sans Serif", 24, true}, .text = QColor(0x00, 0x00, 0xC0), .tabIndex = 6,
         .container = "Frame1", .transparent = true, .autoSize = true},
        {.name = "Label1", .kind = K::Label, .caption = versionLine(),
         .left = 2040, .top = 960, .width = 3375, .height = 255, .tabIndex = 5, .container = "Frame1",
         .transparent = true},
        {.name = "Picture1(0)", .kind = K::PictureBox, .left = 120, .top = 1800, .width = 2055, .height = 2055,
         .tabIndex = 1, .container = "Frame1", .picture = ":/images/splash-0.ppm"},
        {.name = "Picture1(2)", .kind = K::PictureBox, .left = 2520, .top = 1800, .width = 2055, .height = 2055,
         .tabIndex = 3, .container = "Frame1", .picture = ":/images/splash-2.ppm"},
        {.name = "Picture1(1)", .kind = K::PictureBox, .left = 4920, .top = 1800, .width = 2055, .height = 2055,
         .tabIndex = 2, .container = "Frame1", .picture = ":/images/splash-1.ppm"},
        {.name = Command1, .kind = K::CommandButton, .caption = "Begin", .left = 6360, .top = 240, .width = 735,
         .height = 375, .tabIndex = 7, .container = "Frame1"},
    };
    return table;
}

void FrmSplash::build(const Controls &controls)
{
    onClick(controls.get<QPushButton>(Command1), [this] { goToMenu(); });
    // A key goes on at once, as Begin does.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        onKey(QKeySequence(key), [this] { goToMenu(); });
    // Its caption is empty (no title bar); assistive technology gets the program's name.
    window()->setAccessibleName(QStringLiteral("Tessary"));

    // The timer belongs to the window and goes with it, so only the first trigger hands over.
    auto *timer = new QTimer(window());
    timer->setObjectName(tmr1);
    timer->setInterval(timerInterval);
    timer->setTimerType(Qt::PreciseTimer); // a coarse timer may fire up to 5% early
    QObject::connect(timer, &QTimer::timeout, timer, [this] { shell().handle([this] { goToMenu(); }); });
    timer->start();
}

void FrmSplash::start()
{
    centre();
}

void FrmSplash::goToMenu()
{
    shell().handOver(*this, m_menu);
}
