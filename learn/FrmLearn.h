#pragma once

#include "forms/Form.h"
#include "rules/LearnBrowser.h"

class Context;
class PictureBox;
class QPushButton;
class WordLabel;

// Steps through the items of a category: picture, word and spoken word. Right and Left arrows
// step as Next and Back do while they work, S switches the sound, Escape goes back to the menu.
class FrmLearn : public Form
{
public:
    // The controls, by the names the layout gives them.
    static inline const QString cmdSound = QStringLiteral("cmdSound(0)"); // the one member of the group cmdSound
    static inline const QString pic1 = QStringLiteral("pic1");
    static inline const QString cmdExit = QStringLiteral("cmdExit");
    static inline const QString cmdBack = QStringLiteral("cmdBack");
    static inline const QString cmdNext = QStringLiteral("cmdNext");
    static inline const QString lbl1 = QStringLiteral("lbl1");

    // menu is where "Exit to Main Menu" hands over to.
    FrmLearn(Shell &shell, Context &context, Form &menu);

    // A category with no items has nothing to show; the menu refuses it with noPictures().
    bool canOpen(int category) const;
    static QString noPictures();

    // The category the window shows from its next load on.
    void setCategory(int category);

    static WindowSpec spec();
    static const LayoutTable &table();
    WindowSpec windowSpec() const override { return spec(); }
    const LayoutTable &layout() const override { return table(); }

    const LearnBrowser &browser() const { return m_browser; }

    void showNext();
    void showPrevious();
    void toggleSound();
    void backToMenu();

protected:
    void build(const Controls &controls) override;
    void start() override;
    QList<QWidget *> scanChoices() const override;

private:
    void showItem();
    void showButtons();

    Context &m_context;
    Form &m_menu;
    int m_category = 1;
    LearnBrowser m_browser;

    PictureBox *m_picture = nullptr;
    WordLabel *m_word = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_sound = nullptr;
    QPushButton *m_exit = nullptr;
};
