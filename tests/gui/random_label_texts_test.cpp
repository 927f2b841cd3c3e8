// Each example's labels read alike in window, image and page, at the start-up record's places.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "cli/random_plot.h"
#include "random/profile_file.h"
#include "random/report.h"
#include "tests/support/recording_printer.h"
#include "tests/support/scratch_dir.h"

namespace vib::random {

// Reads the record's page texts up to its "# metric" line. Then, for every example profile in the
// random folder, it checks three things: the image's texts match the window's, the printed page
// puts each text at the recorded place, and the window's texts appear on the page in the same
// order.
TEST(RandomLabelTexts, WindowImageAndPageAgreeAtTheRecordedPlaces) {
    using Page = std::vector<std::pair<std::string, std::string>>;  // place as recorded, text
    Page record;
    std::istringstream in(testing::ScratchDir::Slurp(VIB_TEST_DATA "/records/morvane.txt"));
    // A line such as page text 1.23 4.56 "ABC" gives the place "1.23 4.56" (from column 10 to the
    // second space after it) and the text ABC (from after the first quote, dropping the line's
    // last character).
    for (std::string line; std::getline(in, line) && line != "# metric";)
        if (line.rfind("page text ", 0) == 0)
            record.push_back({line.substr(10, line.find(' ', line.find(' ', 10) + 1) - 10),
                              line.substr(line.find('"') + 1, line.size() - line.find('"') - 2)});
    LocalFileSystem disk;
    for (const auto& file : std::filesystem::directory_iterator(VIB_EXAMPLES "/random")) {
        SCOPED_TRACE(file.path().string());
        RandomState s;
        InitDefaults(s);
        ASSERT_FALSE(OpenRandomProfile(disk, file.path().string(), s.TestTitle, s));
        const cli::RandomPlotTexts image = cli::PlotTexts(s);
        // The window's texts in the page's order: results, decades, legend, title.
        RedrawWithoutPicture(s);
        const Screen screen = ScreenOf(s, '.', {});
        std::vector<std::string> window = {screen.aref, screen.vref, screen.dref, screen.profile};
        for (const auto& l : DecadeLabels(s)) window.push_back(l.text);
        for (const auto& l : AxisCaptions(s)) window.push_back(l.text);
        window.push_back(screen.title);
        EXPECT_EQ(image.title, screen.title);
        // The first four window entries are the results, so the image's axis texts line up from
        // index 4: decade labels first, then captions.
        for (std::size_t k = 0; k < image.axis.size(); ++k)
            EXPECT_EQ(image.axis[k].text, window[4 + k]);
        for (const std::string* r : {&screen.dref, &screen.vref, &screen.aref, &screen.profile})
            EXPECT_NE(image.results.find(*r), std::string::npos) << *r;
        testing::RecordingPrinter printer;
        PrintReport(s, ReportInputsOf(s, screen, "", '.'), printer, [](auto&) { return false; });
        const auto& page = printer.texts;
        // Page entries pair with record entries by index, so the counts must match before the
        // places are compared.
        ASSERT_EQ(page.size(), record.size());
        for (std::size_t i = 0; i < page.size(); ++i) {
            char place[64];
            // Two decimals, as the record writes them: a text at x 1.5 reads "1.50".
            std::snprintf(place, sizeof place, "%.2f %.2f", page[i].x, page[i].y);
            EXPECT_EQ(place, record[i].first) << page[i].text;
        }
        auto from = page.begin();
        // Each window text is searched for only after the previous match, so the order is checked,
        // and a repeated text needs its own page entry.
        for (const std::string& text : window) {
            from = std::find_if(from, page.end(), [&](const auto& t) { return t.text == text; });
            ASSERT_NE(from, page.end()) << text;
            ++from;
        }
    }
}

}  // namespace vib::random
