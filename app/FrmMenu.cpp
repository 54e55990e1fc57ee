#include "app/FrmMenu.h"

#include "catalog/Catalog.h"
#include "forms/Shell.h"
#include "learn/FrmLearn.h"
#include "match/FrmMatch.h"
#include "rules/MatchTexts.h"

#include <QKeySequence>
#include <QPushButton>
#include <algorithm>

FrmMenu::FrmMenu(Shell &shell, FrmLearn &learn, FrmMatch &match)
    : Form(shell, QStringLiteral("frmMenu"))
    , m_learn(learn)
    , m_match(match)
{
}

QString FrmMenu::cmdLrn(int category)
{
    return QStringLiteral("cmdLrn%1").arg(category);
}

QString FrmMenu::cmdMatch(int category)
{
    return QStringLiteral("cmdMatch%1").arg(category);
}

Form::WindowSpec FrmMenu::spec()
{
    return {QStringLiteral("Tessary"), 9750, 7665, false};
}

namespace {

struct Row
{
    int category;
    int group; // index of the name label
    int picture; // index of the picture box
    QColor colour;
    int top; // of the picture box
    int labelTop;
    int buttonTop;
    int labelWidth;
    int tabPicture, tabLabel, tabLearn, tabMatch;
};

// One row per category, top to bottom, as the menu lists them; the names are the catalogue's.
const Row rows[] = {
    {1, 0, 0, QColor(0xFF, 0x00, 0x00), 1200, 1560, 1440, 1335, 1, 6, 14, 18},
    {2, 4, 5, QColor(0x00, 0xFF, 0x00), 2520, 2880, 2760, 1455, 5, 10, 16, 19},
    {3, 3, 4, QColor(0x80, 0x00, 0x80), 3840, 4080, 3960, 3375, 4, 9, 15, 20},
    {4, 1, 3, QColor(0x00, 0xFF, 0xFF), 5040, 5400, 5280, 1695, 3, 7, 17, 21},
    {5, 2, 2, QColor(0xFF, 0x80, 0x00), 6240, 6600, 6480, 1455, 2, 8, 13, 22},
};
static_assert(std::size(rows) == Catalog::categoryCount);

LayoutTable makeLayout()
{
    using K = ControlKind;
    const QColor grey = Layout::background();
    const FontSpec buttonFont{"MS Sans Serif", 12, true};
    LayoutTable t = {
        {.name = "Label1", .kind = K::Label, .caption = "Categories:", .left = 360, .top = 240, .width = 2535,
         .height = 615, .font = {"MS Sans Serif", 24, false}, .back = grey, .text = QColor(0x00, 0x00, 0xFF),
         .tabIndex = 0},
        {.name = FrmMenu::cmdExit, .kind = K::CommandButton, .caption = "Exit", .left = 8400, .top = 360, .width = 1095,
         .height = 495, .tabIndex = 23},
    };
    for (const Row &r : rows) {
        t.push_back({.name = QStringLiteral("Picture1(%1)").arg(r.picture), .kind = K::PictureBox, .left = 360,
                     .top = r.top, .width = 1095, .height = 1095, .tabIndex = r.tabPicture,
                     .picture = QStringLiteral(":/images/menu-%1.jpg").arg(r.category)});
        t.push_back({.name = QStringLiteral("Label2(%1)").arg(r.group), .kind = K::Label,
                     .caption = Catalog::categoryName(r.category),
                     .left = 1680, .top = r.labelTop, .width = r.labelWidth, .height = 495,
                     .font = {"MS Sans Serif", 18, true}, .back = grey, .text = r.colour, .tabIndex = r.tabLabel});
        t.push_back({.name = FrmMenu::cmdLrn(r.category), .kind = K::CommandButton,
                     .caption = "Learn", .left = 5400, .top = r.buttonTop, .width = 1935, .height = 615,
                     .font = buttonFont, .tabIndex = r.tabLearn});
        t.push_back({.name = FrmMenu::cmdMatch(r.category), .kind = K::CommandButton,
                     .caption = "Match Game", .left = 7560, .top = r.buttonTop, .width = 1935, .height = 615,
                     .font = buttonFont, .tabIndex = r.tabMatch});
    }
    return t;
}

} // namespace

const LayoutTable &FrmMenu::table()
{
    static const LayoutTable table = makeLayout();
    return table;
}

void FrmMenu::build(const Controls &controls)
{
    for (int k = 1; k <= Catalog::categoryCount; ++k) {
        QPushButton *learn = controls.get<QPushButton>(cmdLrn(k));
        QPushButton *match = controls.get<QPushButton>(cmdMatch(k));
        m_grid[std::size_t(k - 1)] = {learn, match};
        // Five buttons read "Learn" and five "Match Game": the name says which category.
        learn->setAccessibleName(QStringLiteral("Learn ") + Catalog::categoryName(k));
        match->setAccessibleName(QStringLiteral("Match Game ") + Catalog::categoryName(k));
        onClick(learn, [this, k] { openLearn(k); });
        onClick(match, [this, k] { openMatch(k); });
    }
    for (const Row &r : rows)
        controls.get(QStringLiteral("Picture1(%1)").arg(r.picture))->setAccessibleName(Catalog::categoryName(r.category));
    m_exit = controls.get<QPushButton>(cmdExit);
    onClick(m_exit, [this] { exit(); });
    onKey(QKeySequence(Qt::Key_Up), [this] { moveFocus(-1, 0); });
    onKey(QKeySequence(Qt::Key_Down), [this] { moveFocus(1, 0); });
    onKey(QKeySequence(Qt::Key_Left), [this] { moveFocus(0, -1); });
    onKey(QKeySequence(Qt::Key_Right), [this] { moveFocus(0, 1); });
    // On arrival the focus is where a child starts, on a button, not on a category picture.
    m_grid[0][0]->setFocus(Qt::OtherFocusReason);
}

QList<QWidget *> FrmMenu::scanChoices() const
{
    QList<QWidget *> choices;
    for (const auto &row : m_grid)
        choices << row[0] << row[1];
    choices << m_exit;
    return choices;
}

void FrmMenu::moveFocus(int rows, int columns)
{
    QWidget *focused = window()->focusWidget();
    int row = 0;
    int column = 0;
    bool inGrid = false;
    for (int r = 0; r < int(m_grid.size()) && !inGrid; ++r)
        for (int c = 0; c < 2 && !inGrid; ++c)
            if (m_grid[std::size_t(r)][std::size_t(c)] == focused) {
                row = r;
                column = c;
                inGrid = true;
            }
    // From anywhere else the arrows go to the first button.
    if (inGrid) {
        row = std::clamp(row + rows, 0, int(m_grid.size()) - 1);
        column = std::clamp(column + columns, 0, 1);
    }
    m_grid[std::size_t(row)][std::size_t(column)]->setFocus(Qt::TabFocusReason);
}

void FrmMenu::start()
{
    centre();
}

void FrmMenu::openLearn(int category)
{
    m_learn.setCategory(category);
    // With no item there is no first picture to show; the menu stays.
    if (!m_learn.canOpen(category)) {
        shell().message(window(), FrmLearn::noPictures());
        return;
    }
    shell().handOver(*this, m_learn);
}

void FrmMenu::openMatch(int category)
{
    m_match.setCategory(category);
    // A game needs three different pictures; with fewer it could never set up a try.
    if (!m_match.canPlay(category)) {
        shell().message(window(), MatchTexts::tooFewPictures());
        return;
    }
    shell().handOver(*this, m_match);
}

void FrmMenu::exit()
{
    unload();
}
