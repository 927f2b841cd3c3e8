/*
 * Builds the label texts around the plot and draws the plot from a state the recompute has filled.
 * For the result row it converts the stored peaks (mils, in/s, G) into the active unit system.
 * LimitBoxes keeps the last checked values and a reentry guard, so its message boxes open once per
 * change.
 */
#include "redraw.h"

#include "checks.h"
#include "platform/codepage.h"
#include "platform/force.h"
#include "platform/numbers.h"
#include "view.h"

namespace vib::shock {

ResultLabels ShowResultLabels(const ShockState& s, const RedrawInputs& in) {
    ResultLabels r;
    r.time = " " + in.timeText;
    r.date = " " + in.dateText;
    const char dp = in.decimal;
    const double disp = s.PeakDisp;  // mils zero-to-peak
    const double vel = s.PeakVel;    // in/s
    const double acc = s.PeakAcc;    // G
    const auto units = s.UnitSystem();
    if (units == Units::Metric) {
        // Metric example: 10 mils shows about 0.51 MM, 10 in/s shows 25.40 CM/S and 2 G shows
        // about 19.6 M/S^2.
        r.dref = " Dref = " + FormatMask(disp * 0.0508, "###.##", dp) + " MM    ";
        r.vref = " Vref = " + FormatMask(vel * 2.54, "###.##", dp) + " CM/S";
        r.aref = " Gref = " + FormatMask(acc * 9.807, "####.#", dp) + " M/S^2 ";
    } else if (units == Units::Hybrid) {
        r.dref = " Dref = " + FormatMask(disp * 0.0508, "####.#", dp) + " MM    ";
        r.vref = " Vref = " + FormatMask(vel * 2.54, "###.##", dp) + " CM/S";
        r.aref = " Gref = " + FormatMask(acc, "###.##", dp) + " G-PK ";
    } else {
        // English shows twice the stored zero-to-peak displacement, so 10 mils reads 20.0 MILS.
        r.dref = " Dref = " + FormatMask(2.0 * disp, "####.#", dp) + " MILS ";
        r.vref = " Vref = " + FormatMask(vel, "###.##", dp) + " IPS-PK";
        r.aref = " Gref = " + FormatMask(acc, "###.##", dp) + " G-PK  ";
    }
    r.profile = ShownFileName(s.ProfileName, 20);
    // The force label and report boxes stay empty unless force::Compute returns a value and a unit
    // system is set.
    if (const auto f = force::Compute(s.P, TestPeakG(s), force::Kind::ShockPeak); f && units) {
        r.force = force::LabelText(*f, *units, force::Kind::ShockPeak);
        r.forceReport = force::ReportBoxes(*f, *units, dp);
    }
    r.hideCursor = CursorReadoutExpired(s.CursorTime, in.now);
    if (s.BrandingMode == 9 || s.BrandingMode == 10) r.caption = in.banner;
    return r;
}

LabelTexts LabelTextsOf(const ShockState& s, const RedrawInputs& in) {
    return {DrawTimeAxisLabels(s, in.decimal), ValueAxisLabelsOf(s, in.decimal),
            ShowResultLabels(s, in)};
}

void RedrawPlot(const ShockState& s, Canvas& c) {
    DrawGrid(c);
    DrawValueAxisLabels(s, c);
    DrawPlotContent(s, c);
}

void LimitBoxes::Show(MessageBox& box, const std::vector<std::string>& messages,
                      const CheckedValues& checked) {
    if (guard_.Busy()) return;
    // Compared before last_ is overwritten; the first call always shows, because last_ starts
    // empty.
    const bool same = last_ == checked;
    last_ = checked;
    if (same) return;
    guard_.Run([&] {
        // Each message gets its own box in turn, inside the guard, so Busy() reports true while
        // any of them is open.
        for (const std::string& m : messages) box.Show(m, BoxButtons::Ok, BoxIcon::None, "");
    });
}

std::vector<PlacedLabel> PlaceAxisLabels(const TimeAxisLabels& time,
                                         const ValueAxisLabels& values) {
    std::vector<PlacedLabel> out;
    out.reserve(9 + 5 + 1);
    for (int k = 0; k < 9; ++k)
        out.push_back({"lblY" + std::to_string(k), values[k], 0.0, 0.1 * k, LabelSide::Left});
    for (int k = 1; k <= 5; ++k)
        out.push_back({"lblX" + std::to_string(k), time.x[k - 1], 0.2 * k, 1.0, LabelSide::Below});
    // The unit label is centred, one row below the time numbers.
    out.push_back({"lblXaxis", time.unit, 0.5, 1.0, LabelSide::Below, 1});
    return out;
}

}  // namespace vib::shock
