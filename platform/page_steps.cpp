/*
 * Draws page borders and texts on a printer through PageSteps, where every printer call goes
 * through Run and is repeated for as long as the error hook asks for a retry. Segments and text
 * positions are given as fractions of the page. Line and Text multiply them by width_ and height_,
 * which ReadPage sets from the page size. EndDoc closes the document under the same retry rule.
 */
#include "page_steps.h"

#include "platform/numbers.h"

namespace vib {

Rgb PrintColor(int printColorMode, int palette) {
    // In any other mode the palette is ignored and ConsoleColor(0) is used.
    return printColorMode == kPrintInColor ? ConsoleColor(palette) : ConsoleColor(0);
}

std::vector<PageSegment> RectangleSides(double left, double top, double right, double bottom) {
    // The sides run top, right, bottom, left, and each one starts where the previous one ends.
    return {{left, top, right, top},
            {right, top, right, bottom},
            {right, bottom, left, bottom},
            {left, bottom, left, top}};
}

std::vector<PageSegment> PageBorderSegments() {
    // An outer frame at a 1% margin and an inner one at 2.5%, with four short diagonals joining
    // their corners, for example (0.01, 0.01) to (0.025, 0.025): twelve segments in all.
    std::vector<PageSegment> out = RectangleSides(0.01, 0.01, 0.99, 0.99);
    for (const PageSegment& s : RectangleSides(0.025, 0.025, 0.975, 0.975)) out.push_back(s);
    out.push_back({0.01, 0.01, 0.025, 0.025});
    out.push_back({0.99, 0.01, 0.975, 0.025});
    out.push_back({0.99, 0.99, 0.975, 0.975});
    out.push_back({0.01, 0.99, 0.025, 0.975});
    return out;
}

bool PageSteps::Run(const std::function<FileError()>& call) {
    for (;;) {
        FileError e = call();
        // A FileError that tests false counts as success.
        if (!e) return true;
        // The box needs a text even where the device said nothing about the failure.
        if (e.description.empty()) e.description = ErrorDescription(e.number);
        // With no hook, or a hook that returns false, the step fails. A hook returning true
        // repeats the call, so a hook that always says true loops until the call succeeds.
        if (!onError_ || !onError_(e)) return false;
    }
}

bool PageSteps::ReadPage() {
    double w = 0, h = 0;
    if (!Run([&] { return printer_.PageSize(w, h); })) return false;
    // The page size is rounded to whole units before any fraction is scaled by it.
    width_ = double(RoundHalfEven(w));
    height_ = double(RoundHalfEven(h));
    hasPage_ = true;
    return true;
}

bool PageSteps::Line(const PageSegment& s, Rgb color) {
    return Run([&] {
        return printer_.Line(s.x1 * width_, s.y1 * height_, s.x2 * width_, s.y2 * height_, color);
    });
}

bool PageSteps::Lines(const std::vector<PageSegment>& segments, Rgb color) {
    // Stops at the first segment that still fails after its retries; segments already drawn stay
    // on the page.
    for (const PageSegment& s : segments)
        if (!Line(s, color)) return false;
    return true;
}

bool PageSteps::Text(const PageText& t) {
    // The position is set again on a retry: a failed print may have moved it.
    return Run([&] {
        printer_.SetForeColor(t.color);
        printer_.SetCurrentX(t.x * width_);
        printer_.SetCurrentY(t.y * height_);
        if (!t.opaque) return printer_.Print(t.text);
        // Opaque text is printed with transparency off, and transparency is set back on even when
        // Print fails.
        printer_.SetFontTransparent(false);
        FileError e = printer_.Print(t.text);
        printer_.SetFontTransparent(true);
        return e;
    });
}

bool PageSteps::Texts(const std::vector<PageText>& texts) {
    for (const PageText& t : texts)
        if (!Text(t)) return false;
    return true;
}

bool PageSteps::EndDoc() {
    return Run([&] { return printer_.EndDoc(); });
}

}  // namespace vib
