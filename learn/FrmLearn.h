#pragma once

#include "app/Form.h"

// Steps through the items of the current category: picture, word and spoken word.
class FrmLearn : public Form
{
public:
    FrmLearn();

    WindowSpec windowSpec() const override;
    const LayoutTable &layout() const override;

    qint16 intPicIndex = 0;

    void cmdNext_Click();
    void cmdBack_Click();
    void cmdSound_Click(int index);
    void cmdExit_Click();

protected:
    void connectHandlers() override;
    void Form_Load() override;

private:
    void ShowItem();
};
