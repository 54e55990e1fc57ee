#pragma once

class FrmSplash;
class FrmMenu;
class FrmLearn;
class FrmMatch;

// The program's window objects: each created on first use and kept for the rest of the run.
FrmSplash &frmSplash();
FrmMenu &frmMenu();
FrmLearn &frmLearn();
FrmMatch &frmMatch();

namespace Forms {
// Unloads and destroys every window object: at the very end of the run, and between tests.
void destroyAll();
} // namespace Forms
