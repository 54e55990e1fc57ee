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

template <class T>
T &get(std::unique_ptr<T> &slot)
{
    if (!slot)
        slot = std::make_unique<T>();
    return *slot;
}
} // namespace

FrmSplash &frmSplash() { return get(objects().splash); }
FrmMenu &frmMenu() { return get(objects().menu); }
FrmLearn &frmLearn() { return get(objects().learn); }
FrmMatch &frmMatch() { return get(objects().match); }

void Forms::destroyAll()
{
    Objects &o = objects();
    o.splash.reset();
    o.menu.reset();
    o.learn.reset();
    o.match.reset();
}
