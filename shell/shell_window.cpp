/*
 * ShellWindow is a main window that hosts a design-sized form surface holding one picture widget,
 * builds its menu bar from a tree and finds its actions and labels by object name. Menu commands,
 * printable keys, plot clicks and plot resizes all reach their handlers through Guarded, so guard_
 * knows when a handler is still running. BuildMenus must come before any binding, because
 * BindAction throws for a name the menu lacks; each bound name is recorded so UnboundItems can
 * list items still without a handler. Derived windows do the plot-specific work in the hooks
 * called here, such as CursorClicked, PlotResized, ZoomKey, RedrawPlot and OpenProfileFile.
 * Closing restores the printer settings the window holds and ends the program once, unless a
 * guarded handler is still busy.
 */
#include "shell_window.h"
#include "names.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/numbers.h"

namespace vib::shell {

ShellWindow::ShellWindow(const char* objectName, Services& services, ShellTexts texts,
                         QSize designTwips, QWidget* parent)
    : QMainWindow(parent),
      services_(services),
      texts_(std::move(texts)),
      surface_(new FormSurface(designTwips, this)),
      plot_(new PictureWidget(surface_)) {
    setObjectName(objectName);
    surface_->setObjectName(names::Form);
    plot_->setObjectName(names::picPlot);
    setCentralWidget(surface_);
    setFocusPolicy(Qt::StrongFocus);
    // The plot starts with setting 0, which BackgroundColor maps to console color 0.
    plot_->Picture().SetBackColor(BackgroundColor(0));

    connect(plot_, &PictureWidget::MouseDown, this, [this](int button, double x, double y) {
        Guarded([&] { CursorClicked(button, x, y); });
    });
    // A resize arrives in bursts; the program hears of it once, after the burst.
    connect(plot_, &PictureWidget::Resized, this, [this] {
        // While a burst is pending, further Resized signals do nothing; the flag is cleared before
        // PlotResized runs. For example, resizes at 0, 30 and 80 ms give one PlotResized at about
        // 100 ms.
        if (resizePending_) return;
        resizePending_ = true;
        QTimer::singleShot(100, this, [this] {
            resizePending_ = false;
            Guarded([this] { PlotResized(); });
        });
    });
}

ShellWindow::~ShellWindow() = default;

Rgb ShellWindow::BackgroundColor(float setting) {
    // The compare is exact: only 1.0 gives console color 15, and any other value, such as 0.5,
    // gives 0.
    return ConsoleColor(setting == 1.0f ? 15 : 0);
}

void ShellWindow::Load() {
    setWindowState(windowState() | Qt::WindowMaximized);
    // The font size is kept here so that closeEvent can put it back when the window closes.
    savedPrinterFontSize_ = services_.printer.FontSize();
}

void ShellWindow::ShowMaximizedOnScreen() {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    // Without a primary screen the geometry is left as it is, but the window is still maximized.
    showMaximized();
}

QAction* ShellWindow::Action(const std::string& name) const {
    // findChild searches all descendants and returns null when no action has that name. Checked
    // then reads false, and SetChecked does nothing.
    return findChild<QAction*>(QString::fromStdString(name));
}

bool ShellWindow::Checked(const std::string& name) const {
    const QAction* action = Action(name);
    return action && action->isChecked();
}

void ShellWindow::SetChecked(const std::string& name, bool checked) {
    if (QAction* action = Action(name)) action->setChecked(checked);
}

QLabel* ShellWindow::Label(const std::string& name) const {
    return findChild<QLabel*>(QString::fromStdString(name));
}

void ShellWindow::ShowText(const std::string& name, const std::string& text) {
    if (QLabel* label = Label(name)) label->setText(QString::fromStdString(text));
}

bool ShellWindow::Guarded(const std::function<void()>& handler) {
    return guard_.Run(handler);
}

// Each failing pass shows a Retry/Cancel box and runs step again on Retry. The result is true once
// step reports no error, and false as soon as the user declines.
bool ShellWindow::RunWithRetry(const std::function<FileError()>& step) {
    for (;;) {
        const FileError error = step();
        if (!error) return true;
        if (!AskRetry(error)) return false;
    }
}

void ShellWindow::OpenStartProfile(const std::string& path) {
    Guarded([&] { OpenProfileFile(path); });
}

bool ShellWindow::AskRetry(const FileError& error) {
    // Any answer but Retry, including closing the box, counts as cancel.
    return services_.box.Show(error.description, BoxButtons::RetryCancel, BoxIcon::Exclamation,
                              ErrorBoxTitle(error.number), error.detail) == BoxAnswer::Retry;
}

std::string ShellWindow::Caption(const std::string& name) const {
    const QLabel* label = Label(name);
    // A missing label reads as an empty caption.
    return label ? label->text().toStdString() : std::string();
}

void ShellWindow::BuildMenus(const std::vector<MenuItem>& tree) {
    // The actions must exist before findChildren below can see them and before BindShellCommands
    // looks them up.
    BuildMenuBar(*menuBar(), tree);
    // A click flips a checkable action before any handler hears of it. The marks are
    // the handlers' business, so the flip is undone first: handlers see the state from
    // before the click, and items without a handler yet keep their mark.
    for (QAction* action : findChildren<QAction*>()) {
        if (!action->isCheckable()) continue;
        // This connection is made before any handler's connection, so Qt runs it first. For
        // example, an unchecked item that is clicked arrives as triggered(true) and is set back to
        // false.
        connect(action, &QAction::triggered, this,
                [action](bool checked) { action->setChecked(!checked); });
    }
    // This runs last: each BindAction throws if its item is not in the tree just built.
    BindShellCommands();
}

QLabel* ShellWindow::AddLabel(const char* name, const QString& caption, QRect design,
                              Qt::Alignment alignment) {
    // The surface is the parent, so it owns the label.
    auto* label = new QLabel(caption, surface_);
    label->setObjectName(name);
    label->setAlignment(alignment);
    surface_->Place(label, design);
    return label;
}

void ShellWindow::PlacePlot(QRect design) {
    surface_->Place(plot_, design);
}

void ShellWindow::BindAction(const char* name, std::function<void()> handler) {
    QAction* action = Action(name);
    // A handler for an item the menu does not have is a slip in the program: it would
    // leave a command silently dead, so it stops the start at once.
    if (!action || action->menu())
        throw std::logic_error(std::string("no menu item named ") + name + " to bind");
    // The name is recorded only after the check passes, so UnboundItems never hides an item whose
    // binding failed.
    bound_.insert(name);
    // The handler is moved into the slot, and every trigger runs it through Guarded.
    connect(action, &QAction::triggered, this,
            [this, handler = std::move(handler)] { Guarded(handler); });
}

std::vector<std::string> ShellWindow::UnboundItems() const {
    std::vector<std::string> out;
    for (const QAction* action : findChildren<QAction*>()) {
        const std::string name = action->objectName().toStdString();
        // Unnamed actions and actions that open a submenu are skipped; the sort gives a stable,
        // alphabetical list.
        if (!name.empty() && !action->menu() && !bound_.count(name)) out.push_back(name);
    }
    std::sort(out.begin(), out.end());
    return out;
}

void ShellWindow::BindShellCommands() {
    Bind(names::mnuExit, &ShellWindow::OnExit);
    // One handler serves both the colour and the monochrome item.
    Bind(names::mnuFileColorsColors, &ShellWindow::OnPrintColor);
    Bind(names::mnuFileColorsMono, &ShellWindow::OnPrintColor);
    Bind(names::mnuFilePrinterSetup, &ShellWindow::OnPrinterSetup);
    BindAction(names::mnuFilePrint, [this] { PrintReport(); });
    BindAction(names::mnuSystemUnitsEnglish, [this] { SwitchUnits(Units::English); });
    BindAction(names::mnuSystemUnitsMetric, [this] { SwitchUnits(Units::Metric); });
    BindAction(names::mnuSystemUnitsHybrid, [this] { SwitchUnits(Units::Hybrid); });
    BindAction(names::mnuSystemSepsEnglish, [this] { OnSeparators(false); });
    BindAction(names::mnuSystemSepsReversed, [this] { OnSeparators(true); });
    // Model() is called at each click, so the prompt works on the limit entries as they are at
    // that moment.
    BindAction(names::mnuSystemMaxA, [this] { AskLimit(texts_.maxA, Model().limits.maxA); });
    BindAction(names::mnuSystemMaxD, [this] { AskLimit(texts_.maxD, Model().limits.maxD); });
    BindAction(names::mnuSystemMaxV, [this] { AskLimit(texts_.maxV, Model().limits.maxV); });
    Bind(names::mnuSystemMovingMass, &ShellWindow::OnMovingMass);
    Bind(names::mnuSystemMaxForce, &ShellWindow::OnMaxForce);
    Bind(names::mnuTestTitle, &ShellWindow::OnTitle);
    BindAction(names::mnuTestSubTitle1, [this] { OnSubTitle(1); });
    BindAction(names::mnuTestSubTitle2, [this] { OnSubTitle(2); });
    BindAction(names::mnuViewPlotColorBlack, [this] { OnPlotBackground(0); });
    BindAction(names::mnuViewPlotColorWhite, [this] { OnPlotBackground(1); });
    Bind(names::mnuViewAbort, &ShellWindow::OnViewAbort);
    BindAction(names::mnuViewRefresh, [this] { RedrawPlot(); });
    Bind(names::mnuCut, &ShellWindow::OnCopyPlot);
    Bind(names::mnuHelpHelp, &ShellWindow::OnHelpFile);
    BindAction(names::mnuHelpKeyboard,
               [this] { ShowHelp(texts_.keyboard, " Keyboard Access Keys"); });
    BindAction(names::mnuHelpNew, [this] { ShowHelp(texts_.whatsNew, "What's New"); });
    BindAction(names::mnuHelpFormulas, [this] { ShowHelp(FormulaSheet(), "Vibration Formulas"); });
    BindAction(names::mnuHelpAboutSoftware, [this] { ShowHelp(texts_.about, texts_.aboutTitle); });
    Bind(names::mnuHelpOpenExample, &ShellWindow::OnOpenExample);
}

std::string ShellWindow::ExamplesFolder(const std::string& kind) {
    // The folder beside the executable is tried first, then the source tree's; the first that is a
    // directory wins, and the result is empty if neither is.
    const QString installed = QCoreApplication::applicationDirPath() +
                              "/" VIB_INSTALLED_EXAMPLES "/" + QString::fromStdString(kind);
    for (const QString& folder : {installed, QString(VIB_SOURCE_EXAMPLES "/") + kind.c_str()})
        if (QFileInfo(folder).isDir()) return QDir::cleanPath(folder).toStdString();
    return {};
}

std::string ShellWindow::GuideFile() {
    const QString installed =
        QCoreApplication::applicationDirPath() + "/" VIB_INSTALLED_DOCS "/guide.md";
    for (const QString& file : {installed, QString(VIB_SOURCE_DOCS "/guide.md")})
        if (QFileInfo(file).isFile()) return QDir::cleanPath(file).toStdString();
    return {};
}

void ShellWindow::OnHelpFile() {
    // The guide opens in the desktop's viewer beside the written instructions.
    if (const std::string guide = GuideFile(); !guide.empty() && services_.viewer)
        services_.viewer->Open(guide);
    // The written help appears whether or not a guide file or a viewer was found.
    ShowHelp(texts_.help, " Help Instructions");
}

void ShellWindow::OnOpenExample() {
    // The profile dialog's own rules: a cancel returns the initial name.
    constexpr const char* kPattern = "*.prf";
    const std::string name = services_.files.ShowOpen(
        {"QTR-8 Open Example", "Example Profiles (*.prf)|*.prf|All Files (*.*)|*.*", 1, kPattern,
         ExamplesFolder(texts_.examples)});
    // An empty result and the unchanged pattern both return without opening anything.
    if (name.empty() || name == kPattern) return;
    OpenProfileFile(name);
}

void ShellWindow::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // Only single characters with codes 32 to 127 go to HandleKey; for example 'a' (97) does,
    // while keys with no text, such as arrows, go to the base class.
    if (text.size() != 1 || text[0].unicode() >= 128 || text[0].unicode() < 32) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    const char key = static_cast<char>(text[0].unicode());
    Guarded([&] { HandleKey(key); });
}

void ShellWindow::HandleKey(char key) {
    // ZoomKey sees every key first and its result is ignored; J and W are then matched in either
    // case, so 'j' also redraws.
    ZoomKey(key);
    const char upper = (key >= 'a' && key <= 'z') ? static_cast<char>(key - 'a' + 'A') : key;
    if (upper == 'J') RedrawPlot();
    if (upper == 'W') services_.box.Show(texts_.origin, BoxButtons::Ok, BoxIcon::None, "Origin");
}

void ShellWindow::closeEvent(QCloseEvent* event) {
    if (guard_.Busy()) {
        // A box of a running handler is still open; the window stays until it returns.
        event->ignore();
        return;
    }
    // ending_ makes the printer restore and EndNow happen only once, even if a second close
    // arrives.
    if (!ending_) {
        ending_ = true;
        // The orientation is rounded half to even, so 1.5 and 2.5 both become 2.
        services_.printer.SetOrientation(static_cast<int>(RoundHalfEven(savedPrinterOrientation_)));
        services_.printer.SetFontSize(savedPrinterFontSize_);
        services_.end.EndNow();
    }
    event->accept();
}

}  // namespace vib::shell
