#include "Question.h"

#include <QMessageBox>
#include <QPushButton>

int Question::ask(QWidget *parent, const QString &text, const QStringList &answers)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tessary"), text, QMessageBox::NoButton, parent);
    QList<QPushButton *> buttons;
    for (const QString &answer : answers)
        buttons << box.addButton(answer, QMessageBox::ActionRole);
    box.setDefaultButton(buttons.last());
    box.setEscapeButton(buttons.last());
    box.exec();
    const int chosen = int(buttons.indexOf(qobject_cast<QPushButton *>(box.clickedButton())));
    return chosen < 0 ? int(answers.size()) - 1 : chosen;
}
