#pragma once

#include <QRect>
#include <QString>

class Caption;
class CommandButton;
class QComboBox;
class QWidget;

// The controls of the recorder's panels, each made at its place with its name.
namespace ToolControls {

CommandButton *button(const QString &caption, const QRect &place, const QString &name, QWidget *parent);
// A drop-down list, filled by its panel.
QComboBox *list(const QRect &place, const QString &name, QWidget *parent);
Caption *caption(const QString &text, const QRect &place, QWidget *parent);

} // namespace ToolControls
