#pragma once

#include <QColor>
#include <QHash>
#include <QString>
#include <vector>

class QWidget;

// ComboBox: a drop-down list, filled by its window (the program's own windows have none).
enum class ControlKind { Label, CommandButton, PictureBox, Frame, ComboBox };

struct FontSpec
{
    QString family = QStringLiteral("MS Sans Serif");
    double points = 8;
    bool bold = false;
};

// One row of a window's layout table. Lengths are twips; names are the controls' objectNames,
// a member of an indexed group written "Name(index)".
struct ControlSpec
{
    QString name;
    ControlKind kind = ControlKind::Label;
    QString caption;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    FontSpec font = {};
    QColor back = {};        // invalid: the desktop's own colour
    QColor text = {};        // invalid: the desktop's own colour
    int tabIndex = 0;
    QString container = {};  // empty: the client area, else a frame's name
    bool transparent = false;
    bool autoSize = false;
    bool centred = false;
    bool word = false;       // the big word label, shown by WordLabel in WindowFacts::wordFont()
    QString picture = {};    // a picture stored with the program, for picture boxes
};

using LayoutTable = std::vector<ControlSpec>;

// The controls of a window just built from its table, by name. A window takes the ones its
// handlers use once, as typed pointers; a name that is not in the table, or a control of another
// kind than asked for, is a fault of the program and throws std::logic_error in every build, so
// a misspelt name cannot leave a button silently dead.
class Controls
{
public:
    void insert(const QString &name, QWidget *control) { m_byName.insert(name, control); }
    QWidget *find(const QString &name) const { return m_byName.value(name); }

    QWidget *get(const QString &name) const;
    template <class T>
    T *get(const QString &name) const
    {
        T *typed = qobject_cast<T *>(get(name));
        if (!typed)
            throwWrongKind(name);
        return typed;
    }

private:
    [[noreturn]] static void throwWrongKind(const QString &name);

    QHash<QString, QWidget *> m_byName;
};

namespace Layout {

constexpr int twipsPerPixel = 15;
int pixels(int twips);

// Builds every control of the table inside client, in table order, and sets the focus chain
// by tab index. Returns the controls by name.
Controls build(QWidget *client, const LayoutTable &table);

// The window's background grey.
QColor background();

} // namespace Layout
