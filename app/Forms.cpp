#include "app/Forms.h"

#include "app/FrmMenu.h"
#include "app/FrmSplash.h"
#include "learn/FrmLearn.h"
#include "match/FrmMatch.h"

#include <memory>

namespace {
struct Objects
{
    std::unique_ptr<FrmSplash> splash;
    std::unique_ptr<FrmMenu> menu;
    std::unique_ptr<FrmLearn> learn;
    std::unique_ptr<FrmMatch> match;
};

Objects &objects()
{
    static Objects o;
    return o;
}

template <class T, class... Args>
T &get(std::unique_ptr<T> &slot, Args &...args)
{
    if (!slot)
        slot = std::make_unique<T>(args...);
    return *slot;
}
} // namespace

FrmSplash &frmSplash() { return get(objects().splash); }
FrmMenu &frmMenu() { return get(objects().menu); }
// The activities know the menu only as the window they go back to.
FrmLearn &frmLearn() { return get(objects().learn, static_cast<Form &>(frmMenu())); }
FrmMatch &frmMatch() { return get(objects().match, static_cast<Form &>(frmMenu())); }

void Forms::destroyAll()
{
    // The activities first: they hold on to the menu.
    Objects &o = objects();
    o.learn.reset();
    o.match.reset();
    o.splash.reset();
    o.menu.reset();
}
