// Every example profile: the labels' texts the window shows, vibcalc's image draws and the
// page prints agree, and the page prints them where the start-up page's record has them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <tuple>

#include "shock/app/program.h"
#include "shock/model.h"
#include "shock/profile_file.h"
#include "shock/recompute.h"
#include "tests/support/recording_printer.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/scripted_services.h"

namespace vib::shock {
namespace {

// Strips leading spaces only; a string of only spaces becomes empty, because npos is clamped to
// the size.
std::string Trimmed(const std::string& s) {
    return s.substr(std::min(s.find_first_not_of(' '), s.size()));
}

TEST(ShockLabelTexts, WindowImageAndPageAgreeWhereTheRecordPlacesThem) {
    // Static, because QApplication keeps references to argc and argv for its lifetime.
    static int argc = 1;
    static char* argv[] = {const_cast<char*>("gui_tests"), nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
    std::map<std::string, std::string> labels;  // the start-up record's, and its page's texts
    std::vector<std::tuple<double, double, std::string>> page;
    std::ifstream record(VIB_TEST_DATA "/records/tessalt.txt");
    // section holds the latest "# " header, so only lines under "# start-up" are used.
    for (std::string line, section; std::getline(record, line);) {
        if (line.rfind("# ", 0) == 0) section = line;
        // The quoted text is cut from every line but used only for label and page text lines; it
        // assumes the closing quote is the last character.
        const std::string text = line.substr(line.find('"') + 1, line.size() - line.find('"') - 2);
        double x = 0, y = 0;
        // A line such as label lblAref "..." stores the text under lblAref.
        if (section == "# start-up" && line.rfind("label ", 0) == 0)
            labels[line.substr(6, line.find(' ', 6) - 6)] = text;
        if (section == "# start-up" && std::sscanf(line.c_str(), "page text %lf %lf", &x, &y) == 2)
            page.push_back({x, y, text});
    }
    // Each label's place on the page: the first not yet taken that printed its text.
    std::vector<std::string> names = {"lblTime", "lblDate", "lblDref",
                                      "lblVref", "lblAref", "lblProfile"};
    for (int k = 0; k <= 8; ++k) names.push_back("lblY" + std::to_string(k));
    for (int k = 1; k <= 5; ++k) names.push_back("lblX" + std::to_string(k));
    std::map<std::string, std::size_t> index;
    std::vector<bool> taken(page.size());
    // Labels are placed in the order of names, so two labels with the same text take successive
    // page entries.
    for (const std::string& name : names)
        for (std::size_t k = 0; k < page.size() && !index.count(name); ++k)
            if (!taken[k] && std::get<2>(page[k]) == labels.at(name))
                taken[k] = true, index[name] = k;
    // Every label must have found a page entry, or the index lookups below would be incomplete.
    ASSERT_EQ(index.size(), names.size());

    for (const auto& e : std::filesystem::directory_iterator(VIB_EXAMPLES "/shock")) {
        const std::string path = e.path().string();
        SCOPED_TRACE(path);
        testing::TestServices t;
        testing::RecordingPrinter printer;
        // The usual scripted services, except that the printer is the recording one whose texts
        // are compared.
        shell::Services services{t.box,   t.input, t.files,  printer,       t.clipboard,
                                 t.clock, t.end,   t.timers, t.memoryFiles, kCLocale};
        // The profile is served from memory under its own path, the same path the scripted file
        // dialog returns below.
        t.memoryFiles.files[path] = testing::ScratchDir::Slurp(path);
        app::TessaltProgram program(services);
        program.Start();
        auto& w = program.Window();
        t.files.answers = {path};
        w.findChild<QAction*>("mnuFileOpenProfile")->trigger();
        // Printing comes after opening, so the page shows the opened profile's texts.
        w.findChild<QAction*>("mnuFilePrint")->trigger();
        auto shown = [&w](const std::string& name) {
            return w.findChild<QLabel*>(QString::fromStdString(name))->text().toStdString();
        };

        // Built independently of the window from the same profile, so any difference between
        // window and image shows up.
        ShockState image;  // as vibcalc makes it
        InitDefaults(image);
        ASSERT_FALSE(OpenShockProfile(t.memoryFiles, path, image));
        image.ProfileName = path;
        RecomputeAll(image);
        ShowViewResults(image);
        const LabelTexts drawn = LabelTextsOf(image, {});
        for (const PlacedLabel& l : PlaceAxisLabels(drawn.time, drawn.values))
            EXPECT_EQ(shown(l.name), l.text) << l.name;
        const ResultLabels& r = drawn.results;
        // The four result labels are compared joined together, so only their combined text must
        // agree.
        EXPECT_EQ(shown("lblDref") + shown("lblVref") + shown("lblAref") + shown("lblProfile"),
                  r.dref + r.vref + r.aref + r.profile);

        ASSERT_EQ(printer.texts.size(), page.size());
        for (std::size_t k = 0; k < page.size(); ++k) {  // the record holds hundredths
            EXPECT_NEAR(printer.texts[k].x, std::get<0>(page[k]), 0.005) << k;
            EXPECT_NEAR(printer.texts[k].y, std::get<1>(page[k]), 0.005) << k;
        }
        // Leading spaces are ignored on both sides; each label's text must match the page entry
        // chosen for it above.
        for (const auto& [name, k] : index)
            EXPECT_EQ(Trimmed(printer.texts[k].text), Trimmed(shown(name))) << name;
    }
}

}  // namespace
}  // namespace vib::shock
