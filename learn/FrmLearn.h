#pragma once

#include "forms/Form.h"
#include "learn/LearnBrowser.h"

// Steps through the items of the current category: picture, word and spoken word.
class FrmLearn : public Form
{
public:
    // The controls the handlers use, by the names the layout gives them.
    static inline const QString cmdSound = QStringLiteral("cmdSound(0)"); // the one member of the group cmdSound
    static inline const QString pic1 = QStringLiteral("pic1");
    static inline const QString cmdExit = QStringLiteral("cmdExit");
    static inline const QString cmdBack = QStringLiteral("cmdBack");
    static inline const QString cmdNext = QStringLiteral("cmdNext");
    static inline const QString lbl1 = QStringLiteral("lbl1");

    // menu is where "Exit to Main Menu" hands over to.
    explicit FrmLearn(Form &menu);

    // A category with no items has nothing to show; the menu refuses it with noPictures().
    static bool canOpen(int category);
    static QString noPictures();

    static WindowSpec spec();
    static const LayoutTable &table();
    WindowSpec windowSpec() const override { return spec(); }
    const LayoutTable &layout() const override { return table(); }

    const LearnBrowser &browser() const { return m_browser; }

    void cmdNext_Click();
    void cmdBack_Click();
    void cmdSound_Click(int index);
    void cmdExit_Click();

protected:
    void connectHandlers() override;
    void Form_Load() override;

private:
    void ShowItem();

    Form &m_menu;
    LearnBrowser m_browser;
};
