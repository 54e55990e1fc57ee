#include "Question.h"

#include "widgets/MessageBox.h"

int Question::ask(QWidget *parent, const QString &text, const QStringList &answers)
{
    MessageBox box(text, MessageBox::Icon::None, parent, answers);
    box.exec();
    return box.chosen();
}
