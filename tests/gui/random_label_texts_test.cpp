// The labels around the plot in the three media, for every example profile: the window's
// labels and the texts it prints beside the plot, vibcalc's image and the report page say
// the same, and the page prints each where the record of the start-up view has it (the
// examples share that view).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "cli/random_plot.h"
#include "platform/memory_file_system.h"
#include "random/profile_file.h"
#include "random/report.h"
#include "random/spectrum.h"
#include "tests/support/recording_printer.h"
#include "tests/support/scratch_dir.h"

namespace vib::random {
namespace {

struct Placed {
    std::string text, at;  // `at` as the record writes a page position
};

std::string At(double x, double y) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f %.2f", x, y);
    return buf;
}

// The window's texts in the order the page prints them: results, decades, legend, title.
std::vector<std::string> WindowTexts(RandomState& s) {
    RedrawWithoutPicture(s);  // as every redraw after the first leaves the legend
    const Screen screen = ScreenOf(s, '.', {});
    std::vector<std::string> t = {screen.aref, screen.vref, screen.dref, screen.profile};
    for (const auto& d : DecadeLabels(s)) t.push_back(d.text);
    for (const auto& c : AxisCaptions(s)) t.push_back(c.text);
    t.push_back(screen.title);
    return t;
}

std::vector<Placed> Page(RandomState& s) {
    testing::RecordingPrinter printer;
    PrintReport(s, ReportInputsOf(s, ScreenOf(s, '.', {}), "", '.'), printer,
                [](const FileError&) { return false; });
    std::vector<Placed> page;
    for (const auto& t : printer.texts) page.push_back({t.text, At(t.x, t.y)});
    return page;
}

// Where the start-up record prints each of `texts`, found in the page's order.
std::vector<std::string> RecordedPlaces(const std::vector<std::string>& texts) {
    std::istringstream in(
        testing::ScratchDir::Slurp(std::string(VIB_TEST_DATA) + "/records/morvane.txt"));
    std::vector<Placed> page;
    for (std::string line; std::getline(in, line) && line != "# metric";) {
        if (line.rfind("page text ", 0) != 0) continue;
        std::istringstream fields(line.substr(10));
        double x = 0, y = 0;
        fields >> x >> y;
        const auto open = line.find('"');
        page.push_back({line.substr(open + 1, line.size() - open - 2), At(x, y)});
    }
    std::vector<std::string> places;
    auto from = page.begin();
    for (const std::string& text : texts) {
        from = std::find_if(from, page.end(), [&](const Placed& p) { return p.text == text; });
        places.push_back(from == page.end() ? "missing" : (from++)->at);
    }
    return places;
}

TEST(RandomLabelTexts, WindowImageAndPageAgreeAtTheRecordedPlaces) {
    RandomState start;
    InitDefaults(start);
    start.TestTitle = kStartTitle;
    RecomputeModel(start);
    const std::vector<std::string> places = RecordedPlaces(WindowTexts(start));
    int examples = 0;
    for (const auto& file : std::filesystem::directory_iterator(VIB_EXAMPLES "/random")) {
        SCOPED_TRACE(file.path().string());
        MemoryFileSystem fs;
        fs.files["p.prf"] = testing::ScratchDir::Slurp(file.path().string());
        RandomState s;
        InitDefaults(s);
        ASSERT_FALSE(OpenRandomProfile(fs, "p.prf", s.TestTitle, s));
        ++examples;
        const std::vector<std::string> window = WindowTexts(s);
        RandomState forImage = s;
        const cli::RandomPlotTexts image = cli::PlotTexts(forImage);
        EXPECT_EQ(image.title, window.back());
        std::size_t at = 0;
        for (int r : {2, 1, 0, 3}) {  // the image's one line reads dref to profile
            at = image.results.find(window[r], at);
            ASSERT_NE(at, std::string::npos) << window[r];
        }
        for (std::size_t k = 0; k < image.axis.size(); ++k)
            EXPECT_EQ(image.axis[k].text, window[4 + k]) << k;
        const std::vector<Placed> page = Page(s);
        for (std::size_t i = 0; i < window.size(); ++i) {
            const auto p = std::find_if(page.begin(), page.end(),
                                        [&](const Placed& t) { return t.at == places[i]; });
            ASSERT_NE(p, page.end()) << places[i];
            EXPECT_EQ(p->text, window[i]) << "at " << places[i];
        }
    }
    EXPECT_GT(examples, 0);
}

}  // namespace
}  // namespace vib::random
