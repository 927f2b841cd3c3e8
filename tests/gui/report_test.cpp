// Both reports from their windows' Print Report on scripted printers, and each report
// once through the Qt printer into a PDF file.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>

#include "platform/qt/qt_printer.h"
#include "random/app/program.h"
#include "random/report.h"
#include "random/spectrum.h"
#include "shell/texts.h"
#include "shock/model.h"
#include "shock/recompute.h"
#include "shock/report.h"
#include "tessalt_fixture.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scripted_services.h"

namespace vib {
namespace {

// QApplication keeps references to argc and argv, so they live for the whole run rather than on a
// stack frame.
int argc = 1;
char arg0[] = "gui_tests";
char* argv[] = {arg0, nullptr};

class MorvaneReportTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Only the first suite to run creates the application; every later suite and test finds it
        // through instance() and reuses it.
        if (!QApplication::instance()) new QApplication(argc, argv);
    }
    // Starting the program before each test builds the window whose actions and labels the helpers
    // look up by object name.
    void SetUp() override { program.Start(); }
    void Print() { program.Window().findChild<QAction*>("mnuFilePrint")->trigger(); }
    std::string Text(const char* label) {
        return program.Window().findChild<QLabel*>(label)->text().toStdString();
    }
    // Needs an exact match against one recorded printer call, such as "print:" followed by a
    // label's text.
    bool Called(const std::string& call) const {
        const auto& c = t.printer.calls;
        return std::find(c.begin(), c.end(), call) != c.end();
    }

    // t is declared before program because members are built in declaration order and program is
    // constructed from t.services.
    testing::TestServices t;
    random::app::MorvaneProgram program{t.services};
};

TEST_F(MorvaneReportTest, PrintReportPrintsTheWindowsCaptionsOnALandscapePage) {
    Print();
    // The print menu must have reached the scripted printer at all; otherwise the back() checks
    // below would read an empty list.
    ASSERT_FALSE(t.printer.calls.empty());
    EXPECT_EQ(t.printer.orientation, kLandscape);
    EXPECT_EQ(t.printer.calls.back(), "enddoc");
    // Every visible caption must be printed exactly as the window shows it.
    for (const char* label : {"lblTestTitle", "lblAref", "lblVref", "lblDref", "lblProfile"})
        EXPECT_TRUE(Called("print:" + Text(label))) << label;
    EXPECT_TRUE(Called("print:" + random::ReportBanner(shell::kMakerTown)));
    // No message box means no printing step reported an error.
    EXPECT_TRUE(t.box.shown.empty());
}

TEST_F(MorvaneReportTest, ErrorBoxRetriesTheStepAndCancelAbortsTheJob) {
    // drawResults queues one result per drawing step: here the first step fails, and the single
    // queued Retry answer lets it be tried again.
    t.printer.drawResults = {FileError::Make(err::kPrinterError, "no printer is available")};
    t.box.answers = {BoxAnswer::Retry};
    Print();
    ASSERT_EQ(t.box.shown.size(), 1u);
    EXPECT_EQ(t.box.shown[0].title, "Error #  482 Occured");
    EXPECT_EQ(t.box.shown[0].text, "Printer error");
    EXPECT_EQ(t.box.shown[0].detail, "no printer is available");  // the platform's reason
    EXPECT_EQ(t.box.shown[0].buttons, BoxButtons::RetryCancel);
    // After the retried step the job runs on to a normal end.
    EXPECT_EQ(t.printer.calls.back(), "enddoc");

    // The scripted printer and box keep what they recorded, so both are cleared before the second
    // job.
    t.printer.calls.clear();
    t.box.shown.clear();
    t.printer.drawResults = {{}, {}, FileError::Make(err::kPrinterError)};  // the 2nd line
    Print();  // no queued answer: Cancel
    ASSERT_EQ(t.box.shown.size(), 1u);
    // Cancel makes the job stop with abortdoc, never reaching enddoc.
    EXPECT_EQ(t.printer.calls.back(), "abortdoc");
    EXPECT_FALSE(Called("enddoc"));
}

// The set-up dialog only stores settings for the next report: it confirms with OK.
TEST(PrinterSetup, DialogConfirmsWithOk) {
    if (!QApplication::instance()) new QApplication(argc, argv);
    QString okText;
    // The set-up dialog blocks in its own modal loop, so this zero-delay timer fires inside that
    // loop. It reads the OK button's text and then queues a reject so the dialog closes through
    // its own event loop. If no modal widget is active, okText stays empty and the check below
    // fails.
    QTimer::singleShot(0, [&okText] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) return;
        if (auto* buttons = dialog->findChild<QDialogButtonBox*>())
            if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) okText = ok->text();
        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
    });
    QtPrinter printer;
    // The queued reject makes the dialog report no confirmation.
    EXPECT_FALSE(printer.ShowSetupDialog("QTR-8 Printer Setup"));
    EXPECT_EQ(okText, "OK");
}

using TessaltReportTest = shock::app::TessaltTest;

TEST_F(TessaltReportTest, CancelledStepStillSendsThePage) {
    // Only the first drawing step fails and no answer is queued, so that step is cancelled.
    t.printer.drawResults = {FileError::Make(err::kPrinterError)};  // the page size
    Trigger("mnuFilePrint");
    ASSERT_EQ(t.box.shown.size(), 1u);
    EXPECT_EQ(t.box.shown[0].title, "Error #  482 Occured");
    // Even with the cancelled step, the job still ends with enddoc and the remaining labels,
    // results and axis values are printed.
    EXPECT_EQ(t.printer.calls.back(), "enddoc");
    const auto& c = t.printer.calls;
    EXPECT_NE(std::find(c.begin(), c.end(), "print:" + Text("lblAref")), c.end());
    EXPECT_NE(std::find(c.begin(), c.end(), "print:" + Text("lblY0")), c.end());
}

// What a PDF viewer would show: the page count, the page's shape and its text.
struct PdfPage {
    // Counted as "/Type /Page" followed by a newline, a space or a slash, so "/Type /Pages"
    // entries are not counted.
    int pages = 0;
    bool landscape = false;
    QString text;  // empty when no text extractor is installed
};

PdfPage ReadPdf(const QString& path) {
    PdfPage page;
    QFile file(path);
    // An unreadable file leaves zero pages, a portrait shape and no text, so the caller's checks
    // fail.
    if (!file.open(QIODevice::ReadOnly)) return page;
    const QByteArray bytes = file.readAll();
    page.pages = int(bytes.count("/Type /Page\n")) + int(bytes.count("/Type /Page ")) +
                 int(bytes.count("/Type /Page/"));
    // Only the first MediaBox is read; the page is landscape when its width exceeds its height, as
    // in [0 0 842 595].
    const QRegularExpression box(R"(/MediaBox \[\s*0 0 ([\d.]+) ([\d.]+))");
    const auto m = box.match(QString::fromLatin1(bytes));
    page.landscape = m.hasMatch() && m.captured(1).toDouble() > m.captured(2).toDouble();
    // pdftotext is looked up on the search path; without it, page.text stays empty and the text
    // checks are skipped.
    const QString extractor = QStandardPaths::findExecutable("pdftotext");
    if (!extractor.isEmpty()) {
        QProcess p;
        p.start(extractor, {"-layout", path, "-"});
        // Waits up to 20 seconds; whatever the extractor printed by then becomes the text.
        p.waitForFinished(20000);
        page.text = QString::fromUtf8(p.readAllStandardOutput());
    }
    return page;
}

// The right edge of a word on the page as a fraction of the page width, as a PDF text
// extractor measures it; nothing when the word or the extractor is missing.
std::optional<double> WordRightEdge(const QString& path, const QString& word) {
    const QString extractor = QStandardPaths::findExecutable("pdftotext");
    if (extractor.isEmpty()) return std::nullopt;
    QProcess p;
    // With -bbox the extractor writes HTML that gives a page width and, for each word, its box
    // with an xMax.
    p.start(extractor, {"-bbox", path, "-"});
    p.waitForFinished(20000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    // The word is HTML-escaped to match the extractor's output, then regex-escaped so characters
    // such as ^ and . in "G^2/Hz." match literally; the first occurrence wins.
    const auto page = QRegularExpression(R"re(<page width="([\d.]+)")re").match(html);
    const auto w = QRegularExpression(R"re(xMax="([\d.]+)"[^>]*>)re" +
                                      QRegularExpression::escape(word.toHtmlEscaped()) + "</word>")
                       .match(html);
    if (!page.hasMatch() || !w.hasMatch()) return std::nullopt;
    // For example, xMax 100 on a page 842 wide gives about 0.119.
    return w.captured(1).toDouble() / page.captured(1).toDouble();
}

void SavePdf(QtPrinter& printer, const QString& path) {
    QFile file(path);
    // A failed open marks the test failed but returns only from this helper.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(printer.TakeDocument()));
}

// Reports land in a temporary folder, or in VIB_REPORT_PDF_DIR to be looked at.
QString PdfPath(const QTemporaryDir& dir, const char* name) {
    // When the variable is set, the report is written there and outlives the test; otherwise it
    // goes into the temporary folder, which is removed when dir goes out of scope.
    const QByteArray keep = qgetenv("VIB_REPORT_PDF_DIR");
    return keep.isEmpty() ? dir.filePath(name) : QString::fromLocal8Bit(keep) + "/" + name;
}

void ExpectTexts(const PdfPage& page, const std::vector<std::string>& texts) {
    // Without extracted text there is nothing to compare, so no text check fails.
    if (page.text.isEmpty()) return;
    // simplified() collapses the extractor's layout spacing on both sides, so "A   B" on the page
    // matches "A B".
    const QString flat = page.text.simplified();
    for (const std::string& t : texts)
        EXPECT_TRUE(flat.contains(QString::fromStdString(t).simplified())) << t;
}

TEST_F(MorvaneReportTest, PdfIsOneLandscapePageWithItsTexts) {
    QTemporaryDir dir;
    const QString path = PdfPath(dir, "morvane-report.pdf");
    // s is read only when the report is printed, so it already carries the subtitles set below.
    const random::RandomState& s = program.State();
    random::ReportInputs in;
    in.testTitle = Text("lblTestTitle");
    in.aref = Text("lblAref");
    in.vref = Text("lblVref");
    in.dref = Text("lblDref");
    in.profile = "  office-profile.prf";  // "ffi" and "fi": no ligatures in the PDF text
    in.town = shell::kMakerTown;
    program.State().SubTitle1 = "Sub-one";
    program.State().SubTitle2 = "Sub-two";
    {
        QtPrinter printer;
        printer.SetOutputToMemory();
        // The error handler declines every error, so success here means no drawing step failed.
        ASSERT_TRUE(random::PrintReport(s, in, printer, [](const FileError&) { return false; }));
        SavePdf(printer, path);
    }
    const PdfPage page = ReadPdf(path);
    // Every text must fit on a single landscape page.
    EXPECT_EQ(page.pages, 1);
    EXPECT_TRUE(page.landscape);
    ExpectTexts(page, {random::ReportBanner(shell::kMakerTown), in.testTitle, in.aref, in.vref,
                       in.dref, "2KHZ.", "Sub-one", "Sub-two", "office-profile.prf"});
    // The unit text ends before the plot box's frame at 0.15 of the width.
    if (const auto right = WordRightEdge(path, "G^2/Hz.")) {
        EXPECT_LT(*right, 0.15);
    }
}

// The time view, and the response spectrum's view with the masses set: the subtitles, the
// force with the masses and the headroom, and nothing but the results in the results table.
TEST(TessaltReportPdf, PdfIsOneLandscapePageWithItsTexts) {
    if (!QApplication::instance()) new QApplication(argc, argv);
    // The first pass prints the time view; the second switches to the response spectrum view with
    // masses and a rating set.
    for (const bool response : {false, true}) {
        QTemporaryDir dir;
        const QString path =
            PdfPath(dir, response ? "tessalt-response-report.pdf" : "tessalt-report.pdf");
        shock::ShockState s;
        shock::InitDefaults(s);
        shock::RecomputePulse(s);
        s.XScale = 0.5f;
        s.P[shock::kAccShown] = 2;
        s.SubTitle1 = "Sub-one";
        s.SubTitle2 = "Sub-two";
        s.View.response = response;
        // P entries 84 to 87 take 40, 20, 10 and 5000, which the expected texts show as the
        // armature, fixture, test item and rating. These masses sum to 70 lb, and
        // 20·log10(5000/1050) ≈ 13.56 dB.
        if (response)
            for (const auto& [entry, value] :
                 {std::pair{84, 40.0f}, {85, 20.0f}, {86, 10.0f}, {87, 5000.0f}})
                s.P[entry] = value;
        // Updates the view's results before the label texts are taken from the state, so the
        // captions match what the view shows.
        shock::ShowViewResults(s);
        const shock::ReportCaptions c =
            shock::CaptionsFromLabels(shock::LabelTextsOf(s, {"10:00", "11/22/09", 36000, '.', ""}),
                                      "CLASSICAL SHOCK TEST", shell::kMakerTown, '.');
        {
            QtPrinter printer;
            printer.SetOutputToMemory();
            shock::PrintReport(s, c, printer, [](const FileError&) { return false; });
            SavePdf(printer, path);
        }
        const PdfPage page = ReadPdf(path);
        EXPECT_EQ(page.pages, 1);
        EXPECT_TRUE(page.landscape);
        ExpectTexts(page, {shock::ReportBanner(shell::kMakerTown), c.testTitle, c.aref, c.vref,
                           c.dref, "Sub-one", "Sub-two"});
        // The time view is only expected to carry its velocity caption; the response checks below
        // apply only to the second pass.
        if (!response) {
            ExpectTexts(page, {"VELOCITY- IPS-Peak"});
            continue;
        }
        // 70 lb at 15 G: 1050 lbf of 5000, 13.56 dB.
        ExpectTexts(page, {"Force = 1050 lbf pk", "Armature 40 lb", "Fixture 20 lb",
                           "Test item 10 lb", "Moving mass 70 lb", "Rated 5000 lbf (13.56 dB)",
                           "Maximax Shock Response Spectrum"});
        // "Hz" stands in the row of frequency numbers, above the results table.
        if (!page.text.isEmpty()) {
            // The extractor's -layout output keeps one printed row per line, so a text's line
            // index stands for its row; row() gives the first line containing the text, or -1.
            const QStringList lines = page.text.split('\n');
            const auto row = [&lines](const QString& text) {
                for (int k = 0; k < lines.size(); ++k)
                    if (lines[k].contains(text)) return k;
                return -1;
            };
            // "Hz" must share the frequency numbers' row and stand above the results table's
            // "Gref" row.
            EXPECT_EQ(row("Hz"), row("2000"));
            EXPECT_LT(row("Hz"), row("Gref"));
        }
    }
}

}  // namespace
}  // namespace vib
