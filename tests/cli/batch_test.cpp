// Many profiles in one run: JSON Lines in input order, failures on their own line, the
// list, the fields, the output patterns, and the Qt-free program handing off to its
// renderer.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "cli/batch.h"
#include "cli/handoff.h"
#include "cli/messages.h"
#include "random/profile_file.h"
#include "random/spectrum.h"
#include "shock/model.h"
#include "shock/profile_file.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/vibcalc_run.h"

namespace vib::cli {
namespace {

using testing::RunVibcalc;

// Parses each output line as one JSON object, so a stray non-JSON line, including an empty one,
// throws out of parse and fails the test. Empty output gives an empty vector.
std::vector<nlohmann::json> Lines(const std::string& out) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Runs the command through the shell and returns its standard output; if the pipe cannot be opened
// the result is empty, and the caller's expectations fail on that.
std::string RunProgram(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    // Reads until fread returns 0, at end of output or on error. The 4096-byte chunks are appended
    // in order, so output of any length is kept whole.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    ::pclose(pipe);
    // The exit status pclose returns is dropped, so callers that need it echo "exit $?" into the
    // captured text.
    return out;
}

// Builds profiles in the scratch directory; each test gets paths through Path and files through
// Put.
class Batch : public testing::ScratchDir {
  protected:
    // A random profile whose flat level gives G rms = sqrt(asd x 1980 Hz) on 20-2000 Hz.
    std::string RandomProfile(const std::string& name, float asd) {
        random::RandomState s;
        random::InitDefaults(s);
        // Two breakpoints, 20 and 2000 Hz, at one level make a flat band 1980 Hz wide. For asd
        // 0.01 the expected G rms is sqrt(19.8), about 4.45.
        s.Freq[1] = 20;
        s.Freq[2] = 2000;
        s.Freq[3] = 0;
        s.Asd[1] = s.Asd[2] = asd;
        LocalFileSystem files;
        // The save returns its error, which tests false on success. A failure is recorded, but the
        // path is still returned, so the test goes on and fails later.
        EXPECT_FALSE(random::SaveRandomProfile(files, Path(name), "t", s));
        return Path(name);
    }
};

TEST_F(Batch, DamagedFileInTheMiddleGivesItsErrorLineAndTheRunGoesOn) {
    const std::string a = RandomProfile("a.prf", 0.01f), c = RandomProfile("c.prf", 0.04f);
    // The fourth field of the first record is "abc" where a number belongs. That is the "record 1,
    // field 4" type mismatch (error 13) expected below.
    const std::string bad = Put(Path("bad.prf"), "0,0,0,abc,0,0,\"\"\r\n");
    const auto r = RunVibcalc({"random", a, bad, c, "--fields", "gref"});
    // One damaged file makes the whole run end with the file-error status, even though the other
    // two profiles are computed.
    EXPECT_EQ(r.status, kExitFileError);
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["file"], a);
    EXPECT_NEAR(lines[0]["gref"].get<double>(), std::sqrt(0.01 * 1980), 0.05);
    EXPECT_EQ(lines[1], nlohmann::json::parse(R"({"file": ")" + bad + R"(", "error": {
        "number": 13, "description": "Type mismatch", "record": 1, "field": 4}})"));
    EXPECT_EQ(lines[2]["file"], c);
    EXPECT_NEAR(lines[2]["gref"].get<double>(), std::sqrt(0.04 * 1980), 0.05);
    // With --fields, a line holds only the fields asked for plus "file".
    EXPECT_EQ(lines[2].size(), 2u);  // file and gref only
    // One message line, for the damaged file.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("bad.prf: Type mismatch (error 13): record 1, field 4"),
              std::string::npos);
    // The line starts with the file, so a reader sees at once what it is about.
    EXPECT_EQ(r.out.rfind("{\"file\":", 0), 0u);
}

TEST_F(Batch, ListsFromAFileOrStandardInputInOrderOnAnyNumberOfThreads) {
    std::string list;
    std::vector<std::string> expected;
    // Each profile's level rises with its place in the list, so a line printed out of order would
    // fail the gref check. For example i = 0 gives sqrt(0.001 x 1980), about 1.41.
    for (int i = 0; i < 60; ++i) {
        const std::string p = RandomProfile("p" + std::to_string(i) + ".prf", 0.001f * (i + 1));
        list += p + (i % 2 ? "\r\n" : "\n\n");  // CR line ends and blank lines are fine
        expected.push_back(p);
    }
    Put(Path("list.txt"), list);
    // The one-thread run from a file is the reference; the 2- and 7-thread runs read the same list
    // from standard input and must print byte for byte the same.
    const auto one = RunVibcalc({"random", "--files-from", Path("list.txt"), "--jobs", "1"});
    ASSERT_EQ(one.status, 0) << one.err;
    for (const char* jobs : {"2", "7"}) {
        const auto many =
            RunVibcalc({"random", "--files-from", "-", "--jobs", jobs}, nullptr, list);
        EXPECT_EQ(many.out, one.out) << jobs;
    }
    const auto lines = Lines(one.out);
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]["file"], expected[i]);
        EXPECT_NEAR(lines[i]["gref"].get<double>(), std::sqrt(0.001 * (i + 1) * 1980), 0.01);
    }
    // Each line carries the whole object of a single run, plus its file.
    const auto single = nlohmann::json::parse(RunVibcalc({"random", expected[5]}).out);
    nlohmann::json withFile = single;
    withFile["file"] = expected[5];
    // Equality of the whole object means batch mode drops no field and adds only "file".
    EXPECT_EQ(lines[5], withFile);
}

TEST_F(Batch, UsageMistakesEndTheRunBeforeAnyWork) {
    const std::string a = RandomProfile("a.prf", 0.01f);
    const std::string b = RandomProfile("b.prf", 0.01f);
    Put(Path("x.prf"), "");
    // Each case is refused with the usage status and nothing on standard output. In the last case,
    // a.prf and sub/../a.prf share the base name "a". The empty x.prf is never read, because the
    // usage check comes first.
    const std::vector<std::vector<std::string>> cases = {
        {"random", a, b, "--fields", "gref,bogus"},
        {"random", a, b, "--fields", "gref,,vref"},
        {"random", a, b, "--jobs", "0"},
        {"random", a, b, "--jobs", "two"},
        {"random", "--fields", "gref"},
        {"random", a, b, "--plot", Path("same.png")},
        {"random", a, b, "--report", Path("same.pdf")},
        {"shock", a, b, "--fields", "gref"},
        // Two inputs with one base name would write one image over the other.
        {"random", a, Path("x.prf"), Path("sub/../a.prf"), "--plot", Path("{}.png")},
    };
    for (const auto& args : cases) {
        const auto r = RunVibcalc(args);
        EXPECT_EQ(r.status, kExitUsage) << ::testing::PrintToString(args);
        EXPECT_EQ(r.out, "");
    }
    // A list file that cannot be opened is a file error, not a usage mistake.
    EXPECT_EQ(RunVibcalc({"random", "--files-from", Path("missing.txt")}).status, kExitFileError);
}

TEST_F(Batch, PatternsNameEachProfilesImageAndReport) {
    const std::string a = RandomProfile("alpha.prf", 0.01f), b = RandomProfile("beta.prf", 0.02f);
    // Each "{}" is replaced by the profile's base name, so both profiles get their own image and
    // report beside the inputs.
    const auto r = RunVibcalc({"random", a, b, "--plot", Path("{}-plot.png"), "--report",
                               Path("{}.pdf"), "--fields", "gref"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The expected list is sorted by name; it holds the two inputs and the four outputs and
    // nothing else.
    EXPECT_EQ(Names(), (std::vector<std::string>{"alpha-plot.png", "alpha.pdf", "alpha.prf",
                                                 "beta-plot.png", "beta.pdf", "beta.prf"}));
    EXPECT_EQ(Slurp(Path("beta.pdf")).rfind("%PDF", 0), 0u);
}

TEST_F(Batch, TheWaveshapeAppliesToEveryShockProfile) {
    std::string wave;
    // 1024 values, the first 100 at 1.0 and the rest 0, one per CRLF line: the full length a
    // waveshape file must fill.
    for (int i = 0; i < 1024; ++i) wave += i < 100 ? "1\r\n" : "0\r\n";
    Put(Path("w.dat"), wave);
    std::vector<std::string> args = {"shock", "--wave", Path("w.dat"), "--fields", "shape"};
    for (float amplitude : {10.0f, 20.0f}) {
        shock::ShockState s;
        shock::InitDefaults(s);
        s.P[shock::param::kAmplitude] = amplitude;
        const std::string path = Path("s" + std::to_string(int(amplitude)) + ".prf");
        LocalFileSystem files;
        ASSERT_FALSE(shock::SaveShockProfile(files, path, s));
        args.push_back(path);
    }
    const auto r = RunVibcalc(args);
    ASSERT_EQ(r.status, 0) << r.err;
    // Whatever shape each saved profile held, the loaded wave makes every line report the Custom
    // shape's code.
    for (const auto& line : Lines(r.out))
        EXPECT_EQ(line["shape"], shock::CodeOf(shock::Shape::Custom));
    // The waveshape is read once, before any profile: one that can't be read names
    // itself once and ends the run.
    args[2] = Path("missing.dat");
    const auto bad = RunVibcalc(args);
    EXPECT_EQ(bad.status, kExitFileError);
    EXPECT_EQ(bad.out, "");
    // The whole message is one exact line, so the error is reported once, not once per profile.
    EXPECT_EQ(bad.err, "vibcalc: " + args[2] + ": File not found (error 53)\n");
}

// Input no list or breakpoint list can be is refused at once with one line naming it,
// from a file, from standard input, and on the program itself.
TEST_F(Batch, HostileInputIsRefusedAtOnceWithOneLine) {
    // One byte over 1 MiB (1048577 bytes), just past the limit the messages name.
    const std::string big = Put(Path("big.csv"), std::string((1 << 20) + 1, 'a'));
    const std::string points = "20,0.01,6,\n2000,0.01,6,";
    const struct {
        std::vector<std::string> args;
        std::string in, line;
    } cases[] = {
        {{"random", "--points", "-"},
         std::string((1 << 20) + 1, '\0'),
         "standard input: Overflow (error 6): more than 1 MiB, larger than any breakpoint list"},
        {{"random", "--points", big},
         "",
         big + ": Overflow (error 6): more than 1 MiB, larger than any breakpoint list"},
        {{"random", "--points", "-"},
         points + std::string(64 << 10, 'c') + "\n",
         "standard input: Overflow (error 6): Line 2: longer than 64 KiB, more than any "
         "breakpoint line"},
        {{"random", "--files-from", "-"},
         std::string(PATH_MAX, 'a'),
         "standard input: Path/File access error (error 75): line 1 is longer than a path can "
         "be (" +
             std::to_string(PATH_MAX) + " bytes)"},
        {{"shock", "--files-from", "-"},
         "\n" + std::string(100, '\0'),
         "standard input: Path/File access error (error 75): line 2 holds a NUL byte, which no "
         "path can"},
    };
    for (const auto& c : cases) {
        const auto r = RunVibcalc(c.args, nullptr, c.in);
        EXPECT_EQ(r.status, kExitFileError) << c.line;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "vibcalc: " + c.line + "\n");
    }
    // The program itself, where it used to grow until it was killed.
    for (const std::string args : {"random --points - </dev/zero", "random --files-from /dev/zero",
                                   "shock --files-from - </dev/zero"}) {
        // timeout stops a hung run after 20 s with status 124. Only "exit 1" proves the program
        // stopped by itself. "2>&1 >/dev/null" keeps standard error and drops standard output;
        // this order matters.
        const std::string err = RunProgram("timeout 20 '" VIB_VIBCALC "' " + args +
                                           " 2>&1 >/dev/null; echo \"exit $?\"");
        // Two lines are expected: one error message and the echoed exit line.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << args << ": " << err;
        EXPECT_TRUE(err.ends_with("exit 1\n")) << args << ": " << err;
    }
}

// A list from a pipe is worked on as it comes: each line is printed before the next path
// is read, however many threads work.
class ListBuffer : public std::streambuf {
  public:
    // beforeLine receives the index of the line about to be handed out, called just before that
    // line enters the get area.
    ListBuffer(std::vector<std::string> lines, std::function<void(std::size_t)> beforeLine)
        : lines_(std::move(lines)), before_(std::move(beforeLine)) {}

  protected:
    // The get area only ever holds the current line, so a reader cannot see line k before
    // beforeLine(k) has run. That is what lets the test see how much output came out before each
    // path was read.
    int_type underflow() override {
        if (next_ == lines_.size()) return traits_type::eof();
        before_(next_);
        current_ = lines_[next_++] + "\n";
        // current_ owns the characters the get area points into. It is replaced only on the next
        // underflow, after the previous line has been consumed.
        setg(current_.data(), current_.data(), current_.data() + current_.size());
        // Returns the first character without advancing, as underflow must; the reader takes it
        // from the get area.
        return traits_type::to_int_type(current_[0]);
    }

  private:
    std::vector<std::string> lines_;
    std::function<void(std::size_t)> before_;
    std::size_t next_ = 0;
    std::string current_;
};

// What the run prints, read by the list's producer on a worker thread while the main
// thread writes: every character goes through the lock (no put area to write into).
class LockedText : public std::streambuf {
  public:
    std::string Text() {
        const std::lock_guard lock(mutex_);
        return text_;
    }

  protected:
    // With no put area, every single character arrives here; EOF is ignored, and anything else
    // returns a non-EOF value, meaning success.
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            const std::lock_guard lock(mutex_);
            text_.push_back(traits_type::to_char_type(c));
        }
        return traits_type::not_eof(c);
    }
    // Bulk writes take the lock once for the whole block, so a reader never sees half of one
    // write.
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        const std::lock_guard lock(mutex_);
        text_.append(s, static_cast<std::size_t>(n));
        return n;
    }

  private:
    std::mutex mutex_;
    std::string text_;
};

TEST_F(Batch, AListFromAPipeIsWorkedOnAsItComes) {
    std::vector<std::string> paths;
    for (int i = 0; i < 5; ++i)
        paths.push_back(RandomProfile("p" + std::to_string(i) + ".prf", 0.01f));
    for (const char* jobs : {"1", "3"}) {
        LockedText printed;
        std::ostream out(&printed);
        std::ostringstream err;
        std::vector<std::size_t> printedBefore;
        ListBuffer list(paths, [&](std::size_t line) {
            // Waits a moment for the workers, as a slow producer would.
            for (int t = 0; t < 200 && line && Lines(printed.Text()).size() < line; ++t)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            printedBefore.push_back(Lines(printed.Text()).size());
        });
        std::istream in(&list);
        LocalFileSystem files;
        Io io{in, out, err, files};
        EXPECT_EQ(cli::Run({"random", "--files-from", "-", "--fields", "gref", "--jobs", jobs}, io),
                  0);
        // Before path k is read, exactly k lines are out: earlier results are not held back, and
        // later ones cannot exist yet.
        EXPECT_EQ(printedBefore, (std::vector<std::size_t>{0, 1, 2, 3, 4})) << jobs;
        EXPECT_EQ(Lines(printed.Text()).size(), 5u);
    }
}

// Threads the system cannot give are done without, with a note; a fault in one profile's
// work is that profile's error line and the run goes on.
TEST(BatchParts, ARunGoesOnWithTheThreadsThereAreAndPastAFaultyProfile) {
    const struct {
        int jobs, startable;
        const char* note;
    } cases[] = {
        {4, 4, ""},
        {4, 2, "2 of 4"},
        {64, 0, "0 of 64"},
    };
    for (const auto& c : cases) {
        int started = 0;
        std::string note;
        Pool pool{c.jobs,
                  [&](std::function<void()> body) {
                      if (started == c.startable)
                          throw std::system_error(EAGAIN, std::generic_category());
                      ++started;
                      return std::jthread(std::move(body));
                  },
                  [&](std::size_t ok, std::size_t asked) {
                      note = std::to_string(ok) + " of " + std::to_string(asked);
                  }};
        std::size_t next = 0;
        std::vector<std::size_t> order;
        ForEachInOrder<std::size_t, std::size_t>(
            pool,
            [&]() -> std::optional<std::size_t> {
                // 200 items numbered in order, so order[i] == i checks both completeness and
                // ordering, even with no thread started at all.
                if (next == 200) return std::nullopt;
                return next++;
            },
            [](std::size_t& i) { return i; }, [&](std::size_t& i) { order.push_back(i); });
        EXPECT_EQ(note, c.note);
        ASSERT_EQ(order.size(), 200u) << c.note;
        for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], i);
    }

    struct Throwing final : Job {
        FileError Load(FileSystem&, const std::string& path, std::string&) override {
            // Each throw stands for a fault inside one profile's work; it must become that
            // profile's error line, not end the run.
            if (path == "big") throw std::bad_alloc();
            if (path == "odd") throw std::runtime_error("odd: broken");
            return {};
        }
        std::string Plot(Renderer&, int, int, std::string&) override { return {}; }
        FileError Report(Renderer&, std::string&) override { return {}; }
        nlohmann::json Json(const KeySet&) const override { return {{"ok", true}}; }
    };
    CommonOptions o;
    o.line.profiles = {"a", "big", "odd", "b"};
    o.lines = true;
    o.jobs = 2;
    std::istringstream in;
    std::ostringstream out, err;
    LocalFileSystem files;
    Io io{in, out, err, files};
    // Two faulty profiles give the file-error status. All four still get a line, and b's comes
    // last and is complete.
    EXPECT_EQ(RunJobs("random", o, io, [] { return std::make_unique<Throwing>(); }),
              kExitFileError);
    const auto lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3], nlohmann::json::parse(R"({"file": "b", "ok": true})"));
    EXPECT_EQ(err.str(),
              "vibcalc: big: not enough memory to compute it\n"
              "vibcalc: odd: it could not be computed (odd: broken)\n");
}

TEST(BatchParts, BaseNamesPatternsAndPlaces) {
    // The base name drops the directory and only the last extension: "x.tar.prf" gives "x.tar",
    // used for every "{}". A pattern without "{}" is returned as it stands.
    EXPECT_EQ(OutputPath("out/{}.png", "/lab/navmat.prf"), "out/navmat.png");
    EXPECT_EQ(OutputPath("{}/{}.pdf", "x.tar.prf"), "x.tar/x.tar.pdf");
    EXPECT_EQ(OutputPath("plain.png", "a.prf"), "plain.png");
    struct Case {
        const char* detail;
        int record, field;
    };
    for (const Case& c :
         {Case{"record 12, field 3: \"x\" is not a number", 12, 3},
          Case{"record 13 (sample-rate index) is 9", 13, 0}, Case{"/p.prf record 2, field 1", 2, 1},
          Case{"value 7 (x) is out of range", 0, 0}, Case{"", 0, 0}}) {
        FileError e = FileError::Make(err::kTypeMismatch, c.detail);
        const ErrorPlace p = PlaceOf("/p.prf", e);
        EXPECT_EQ(p.record, c.record) << c.detail;
        EXPECT_EQ(p.field, c.field) << c.detail;
    }
    // Candidates are the helper beside the program, then the relative directory resolved from the
    // program's own directory: /usr/bin/../libexec/vibcalc becomes /usr/libexec/vibcalc.
    EXPECT_EQ(RendererCandidates("/usr/bin/vibcalc", "../libexec/vibcalc"),
              (std::vector<std::string>{"/usr/bin/vibcalc-render",
                                        "/usr/libexec/vibcalc/vibcalc-render"}));
}

TEST(BatchParts, ResultsComeInInputOrderHoweverLongEachTakes) {
    std::atomic<int> running{0}, most{0};
    std::vector<std::size_t> order;
    std::size_t next = 0;
    Pool pool;
    pool.jobs = 4;
    ForEachInOrder<std::size_t, std::size_t>(
        pool,
        [&]() -> std::optional<std::size_t> {
            if (next == 300) return std::nullopt;
            return next++;
        },
        [&](std::size_t& i) {
            // `most` keeps the highest number of bodies seen running at once. The bounds below
            // show the pool ran work in parallel and never used more than its 4 jobs.
            most = std::max(most.load(), ++running);
            // Delays vary from item to item, so later items often finish first. For example i = 1
            // sleeps 7919 % 500 = 419 µs and i = 2 sleeps 338 µs.
            std::this_thread::sleep_for(std::chrono::microseconds((i * 7919) % 500));
            --running;
            return i;
        },
        [&](std::size_t& i) { order.push_back(i); });
    ASSERT_EQ(order.size(), 300u);
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], i);
    EXPECT_GT(most.load(), 1);
    EXPECT_LE(most.load(), 4);
}

// The program itself: it loads no Qt to compute, and hands images and reports to its
// renderer with the whole command line.
TEST_F(Batch, TheProgramComputesWithoutQtAndRendersThroughItsHelper) {
    const std::string a = RandomProfile("a.prf", 0.01f);
    // Linked statically it loads nothing at all; under the sanitizers, no Qt.
    const std::string loaded =
        RunProgram("LD_DEBUG=libs '" VIB_VIBCALC "' random '" + a + "' 2>&1 >/dev/null");
    EXPECT_EQ(loaded.find("libQt6"), std::string::npos);

    const std::string json = RunProgram("'" VIB_VIBCALC "' random '" + a + "' --plot '" +
                                        Path("a.png") + "' --report '" + Path("a.pdf") + "'");
    // Asking for an image and a report must not change the JSON printed on standard output.
    EXPECT_EQ(json, RunVibcalc({"random", a}).out);
    // A PNG file starts with a byte followed by "PNG", hence the check of characters 1 to 3.
    EXPECT_EQ(Slurp(Path("a.png")).substr(1, 3), "PNG");
    EXPECT_EQ(Slurp(Path("a.pdf")).rfind("%PDF", 0), 0u);
    // The list on standard input reaches the renderer unread.
    const std::string lines =
        RunProgram("echo '" + a + "' | '" VIB_VIBCALC "' random --files-from - --fields gref " +
                   "--plot '" + Path("{}-2.png") + "'");
    EXPECT_EQ(Lines(lines).size(), 1u);
    EXPECT_EQ(Slurp(Path("a-2.png")).substr(1, 3), "PNG");
}

}  // namespace
}  // namespace vib::cli
