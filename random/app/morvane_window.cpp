/*
 * Builds the random vibration calculator's main window on the shell window. The constructor lays
 * out the plot and the labels in twips of a fixed design area, then binds the program's menu
 * commands to member methods. The window reads and changes the RandomState it holds by reference.
 * Recompute syncs the check marks, recomputes the model and redraws, in that order; ShowRecomputed
 * leaves out the model step. Zoom keys, unit conversion and force changes arrive through shell
 * overrides.
 */
#include "morvane_window.h"
#include "names.h"

#include <QLabel>

#include "menus.h"
#include "profile_editor.h"
#include "random/checks.h"
#include "random/spectrum.h"
#include "shell/images.h"

namespace vib::random::app {
namespace {

// The client area as designed, in twips; every control keeps its share of it.
constexpr QSize kDesign(9600, 7200);

// Frames the label as a sunken panel and fills its background, returning the same pointer so it
// can wrap AddLabel inline.
QLabel* Boxed(QLabel* label) {
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAutoFillBackground(true);
    return label;
}

}  // namespace

MorvaneWindow::MorvaneWindow(RandomState& state, shell::Services& services, QWidget* parent)
    : ShellWindow(names::frmMVR, services, shell::MorvaneTexts(), kDesign, parent), state_(state) {
    setWindowTitle("RANDOM VIBRATION CALCULATOR ");
    setWindowIcon(shell::ProgramIcon(false));
    // Menus come first, because the program's commands are bound to their items by name.
    BuildMenus(MorvaneMenuTree());
    BuildControls();
    BindProgramCommands();
}

MorvaneWindow::~MorvaneWindow() = default;

void MorvaneWindow::BuildControls() {
    // The strip left of the plot stays free: the decade labels are printed there.
    auto* title =
        AddLabel(names::lblTestTitle, kStartTitle, QRect(960, 10, 8350, 290), Qt::AlignCenter);
    // Copies the label's own font so that only the weight changes.
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    // The plot spans x 960 to 9310; the label rows below share that span.
    PlacePlot(QRect(960, 310, 8350, 5160));
    AddLabel(names::Label14, "", QRect(960, 5480, 8350, 270));
    // Four boxes in one row with 50-twip gaps: 960+2000 ends at 2960, and the next starts at 3010.
    // The profile box is 2200 wide and ends at 9310, like the plot.
    Boxed(AddLabel(names::lblDref, "", QRect(960, 5820, 2000, 300)));
    Boxed(AddLabel(names::lblVref, "", QRect(3010, 5820, 2000, 300)));
    Boxed(AddLabel(names::lblAref, "", QRect(5060, 5820, 2000, 300)));
    Boxed(AddLabel(names::lblProfile, "", QRect(7110, 5820, 2200, 300)));
    AddLabel(names::lblTime, " ", QRect(960, 6200, 1300, 270));
    AddLabel(names::lblDate, " ", QRect(2310, 6200, 1300, 270));
    // The required force, where this program's blank time and date stand, while a moving
    // mass is set.
    Boxed(AddLabel(names::lblForce, "", QRect(960, 6200, 2650, 270)))->setVisible(false);
    // The key hint fills the row from just right of the date (2310+1300 = 3610, plus 50) to 9310.
    AddLabel(names::lblInst, QString::fromStdString(Texts().keyHint), QRect(3660, 6200, 5650, 270));
    AddLabel(names::lblComp, QString::fromStdString(Texts().credits), QRect(960, 6560, 7300, 270));

    // Sits inside the plot's upper right corner; raise keeps it above the plot, which was placed
    // earlier.
    auto* cursor = AddLabel(names::lblCursor, QString::fromStdString(state_.CursorText),
                            QRect(5800, 380, 3400, 270));
    cursor->setStyleSheet("QLabel { color: red; background: white; }");
    cursor->raise();

    // The images sit in the strip left of the plot. Their pixmap sizes are given in pixels, not
    // twips.
    auto* logo = AddLabel(names::Image1, "", QRect(150, 6150, 650, 650), Qt::AlignCenter);
    logo->setPixmap(shell::LogoPixmap(QSize(40, 40)));
    auto* badge = AddLabel(names::Image2, "", QRect(8300, 6500, 1010, 330), Qt::AlignCenter);
    badge->setPixmap(shell::BadgePixmap(QSize(66, 20)));
    auto* sine = AddLabel(names::imgSine, "", QRect(120, 5470, 720, 420), Qt::AlignCenter);
    sine->setPixmap(shell::SinePixmap(QSize(46, 26)));
}

void MorvaneWindow::BindProgramCommands() {
    Bind(names::mnuViewXaxisIn, &MorvaneWindow::ZoomFreqIn);
    Bind(names::mnuViewXaxisOut, &MorvaneWindow::ZoomFreqOut);
    const char* const ranges[] = {names::mnuProfileFreq250, names::mnuProfileFreq500,
                                  names::mnuProfileFreq1000, names::mnuProfileFreq2000,
                                  names::mnuProfileFreq4000};
    // Each lambda captures its own index, so the fifth item, mnuProfileFreq4000, calls
    // SetRange(4). Each loop count matches the length of its array.
    for (int i = 0; i < 5; ++i) BindAction(ranges[i], [this, i] { SetRange(i); });
    const char* const lines[] = {names::mnuProfileLines200, names::mnuProfileLines400,
                                 names::mnuProfileLines800, names::mnuProfileLines1600};
    for (int i = 0; i < 4; ++i) BindAction(lines[i], [this, i] { SetLines(i); });
    Bind(names::mnuTestAbortLimits, &MorvaneWindow::SetOverallAbortLimit);
    const char* const tops[] = {names::mnuViewYmax100, names::mnuViewYmax10, names::mnuViewYmax1,
                                names::mnuViewYmax1x10, names::mnuViewYmax1x100};
    // Each item passes its position as the setting: mnuViewYmax100 gives 0 and mnuViewYmax1x100
    // gives 4. The bottom items below count the same way from mnuViewYmin1x100.
    for (int i = 0; i < 5; ++i) BindAction(tops[i], [this, i] { SetYMax(float(i)); });
    const char* const bottoms[] = {names::mnuViewYmin1x100, names::mnuViewYmin1x1000,
                                   names::mnuViewYmin1x10000, names::mnuViewYmin1x100000,
                                   names::mnuViewYmin1x1000000};
    for (int i = 0; i < 5; ++i) BindAction(bottoms[i], [this, i] { SetYMin(float(i)); });
    Bind(names::mnuProfileModify, &MorvaneWindow::ShowProfileEditor);
    Bind(names::mnuFileNew, &MorvaneWindow::NewProfile);
    Bind(names::mnuFileOpenProfile, &MorvaneWindow::OpenProfile);
    Bind(names::mnuFileSaveProfile, &MorvaneWindow::SaveProfile);
    Bind(names::mnuToolsImportBreakpoints, &MorvaneWindow::ImportBreakpointList);
    Bind(names::mnuToolsExportBreakpoints, &MorvaneWindow::ExportBreakpointList);
}

void MorvaneWindow::SyncMenuChecks() {
    // Sets every mark that MorvaneMarks derives from the state, then the shell's own settings.
    for (const auto& [name, checked] : MorvaneMarks(state_)) SetChecked(name, checked);
    ShowShellSettings();
}

void MorvaneWindow::Recompute() {
    SyncMenuChecks();
    RecomputeModel(state_);
    Redraw();
}

void MorvaneWindow::ShowRecomputed() {
    SyncMenuChecks();
    Redraw();
}

// Registers pointers to ASD entries 0 to kUnitConvertedAsd-1 with the ASD factor, so the shell can
// convert them in place.
void MorvaneWindow::AddUnitValues(const shell::UnitFactors& factors,
                                  std::vector<shell::UnitBound>& values) {
    for (int i = 0; i < kUnitConvertedAsd; ++i)
        values.push_back({&state_.Asd[static_cast<std::size_t>(i)], factors.asd});
}

void MorvaneWindow::RefreshAfterUnitChange() {
    // The levels were converted: the results are worked out from them anew, so the window
    // shows what opening the profile saved now would show.
    Recompute();
    DrawAxisText();
}

void MorvaneWindow::ForceSettingsChanged() {
    // The force is worked out from Gref, which a mass or a rated force leaves as it is.
    ShowResultLabels();
    ShowLevelCheckBoxes();
}

void MorvaneWindow::ShowLevelCheckBoxes() {
    // One OK box for each message, one after the other; an empty list shows none.
    for (const std::string& message : CheckTestLevels(state_))
        Svc().box.Show(message, BoxButtons::Ok, BoxIcon::None, "");
}

// Upper case zooms in and lower case zooms out: X for frequency, Y for the top of the ASD axis, Z
// for its bottom. Any other key returns false and is left to the shell.
bool MorvaneWindow::ZoomKey(char key) {
    switch (key) {
        case 'X':
            ZoomFreqIn();
            return true;
        case 'x':
            ZoomFreqOut();
            return true;
        case 'Y':
            ZoomTopIn();
            return true;
        case 'y':
            ZoomTopOut();
            return true;
        case 'Z':
            ZoomBottomIn();
            return true;
        case 'z':
            ZoomBottomOut();
            return true;
        default:
            return false;
    }
}

}  // namespace vib::random::app
