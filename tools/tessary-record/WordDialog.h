#pragma once

#include <QDialog>
#include <QImage>

#include <functional>

class PictureBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SquareChooser;

// Adding a word, or changing one: the picture file, the square of it to keep, the picture as
// the child will see it in the Learn window's box (on a denser screen, as its twin shows it),
// and the word. Keep hands them to the window's edit, which says why it cannot be done (the
// dialog stays, with the reason) or nothing (the dialog closes).
class WordDialog : public QDialog
{
    Q_OBJECT

public:
    // pictureSide: the Learn window's picture box inside; keep: the edit, empty when done.
    WordDialog(QWidget *parent, const QString &title, int pictureSide, std::function<QString(const WordDialog &)> keep);

    // For a change: the word and picture as they are now.
    void setWord(const QString &word);
    void setPicture(const QImage &picture);

    QString word() const;
    const QImage &picture() const;
    QRect square() const;
    // The parent chose a new picture, or another square of it.
    bool pictureChanged() const { return m_pictureChanged; }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void openFile(const QString &path);
    void choose();
    void showPreview();
    void tryKeep();

    int m_side;
    std::function<QString(const WordDialog &)> m_keep;
    bool m_pictureChanged = false;
    QLineEdit *m_file = nullptr;
    QLineEdit *m_word = nullptr;
    SquareChooser *m_chooser = nullptr;
    PictureBox *m_preview = nullptr;
    QLabel *m_density = nullptr;
    QLabel *m_problem = nullptr;
};
