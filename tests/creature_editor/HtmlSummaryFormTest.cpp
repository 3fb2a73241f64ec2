/*
 * Drives the main form's HTML summary button end to end. The options dialog is scripted through
 * `script`, output.html is written into the process's working folder, and then it is read back.
 * HtmlSummaryForm moves the working folder into the fixture's temporary dir for each test and
 * restores it afterwards. FileSizeLimit, a directory or a symlink to /dev/full at the output path,
 * and a guarded FIFO make the write fail. In those cases the error box must appear, and no partial
 * or temporary file may stay behind.
 */
#include "FaunwrightFixture.h"
#include "support/GuardedFifo.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

using namespace Windowing;
using Windowing::Testing::User;
using FaunwrightTesting::BundleFile;
using FaunwrightTesting::Monster;

namespace {

const char* const OutputFile = "output.html";
const char* const CannotOpen = "Unable to open output file";

// Writes fail beyond `bytes` bytes per file until destroyed.
class FileSizeLimit {
public:
    // Lowers only the soft limit (rlim_cur) and keeps the hard limit, so the destructor is allowed
    // to raise it back. SIGXFSZ is ignored first: without that, going past the limit would kill
    // the test process instead of making the write fail with EFBIG.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_Saved);
        m_SavedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_Saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Puts back the limit and the signal handler saved by the constructor, so later tests in the
    // same process write without a cap.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_Saved);
        std::signal(SIGXFSZ, m_SavedHandler);
    }

private:
    rlimit m_Saved{};
    void (*m_SavedHandler)(int) = nullptr;
};

// Runs in a fresh working folder, where the summary goes.
class HtmlSummaryForm : public FaunwrightTest {
protected:
    // Runs the base setup before changing folder, so dir already exists to move into.
    void SetUp() override
    {
        FaunwrightTest::SetUp();
        m_Before = std::filesystem::current_path();
        std::filesystem::current_path(dir.Root());
    }
    // Restores the working folder before the base teardown, in the reverse order of SetUp.
    void TearDown() override
    {
        std::filesystem::current_path(m_Before);
        FaunwrightTest::TearDown();
    }

    // Presses Build HTML Summary; `actions` run in the options dialog.
    void Build(std::function<void()> actions)
    {
        // The modal expectation must be queued before the click, because the click opens the
        // dialog modally and the script runs `actions` inside it.
        script.ExpectModal(HTLMDialog, std::move(actions));
        User::Click(form().btn_htmlsummary);
    }

    static void PressOk() { User::Click(HTLMDialog->OKBtn); }

    void BuildFailing()
    {
        // The dialog is closed with OK, and then the error box with exactly this text, title and
        // icon is expected.
        script.ExpectModal(HTLMDialog, PressOk).ExpectMessage(CannotOpen, "Error", MB_ICONEXCLAMATION);
        User::Click(form().btn_htmlsummary);
    }

    // The first cell of every body row.
    static std::vector<std::string> RowNames()
    {
        // The search starts after the first "</tr>", which ends the header row. Only lines with
        // the body-row indentation are matched. If the file has no "</tr>", find yields npos, the
        // search from npos also fails, and the result is empty.
        const std::string html = TestSupport::ReadAll(OutputFile);
        std::vector<std::string> names;
        const std::string rowStart = "    <tr>\n        <td>";
        for (std::size_t at = html.find(rowStart, html.find("</tr>")); at != std::string::npos;
             at = html.find(rowStart, at + 1)) {
            const std::size_t cell = at + rowStart.size();
            names.push_back(html.substr(cell, html.find("</td>", cell) - cell));
        }
        return names;
    }

private:
    std::filesystem::path m_Before;
};

}  // namespace

TEST_F(HtmlSummaryForm, RowsAreTheListedRecordsInListOrder)
{
    // Monster(name, level) sets the level. The second row of the HTML shows 30 and 300 as level
    // and experience for "Rat".
    auto upper = Monster("Rat", 30);
    upper.experience = 300;
    auto lower = Monster("rat", 5);
    lower.experience = 5;
    OpenBundle("rats.ymb", BundleFile({lower, Monster("<b>&\"", 7), upper}));
    Build(PressOk);
    // Rows sorted by name compare bytes, so '<' comes before 'R', which comes before 'r'. The name
    // is HTML-escaped in its cell.
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"&lt;b&gt;&amp;&quot;", "Rat", "rat"}));
    const std::string html = TestSupport::ReadAll(OutputFile);
    EXPECT_NE(html.find("<td>Rat</td>\n        <td>30</td>\n        <td>300</td>"), std::string::npos);
    EXPECT_NE(html.find("<td>rat</td>\n        <td>5</td>\n        <td>5</td>"), std::string::npos);

    User::Click(form().rb_sortlevel);
    // Sorting by level and picking range 0-20 drops "Rat" (level 30). That leaves "rat" (5) before
    // "<b>&\"" (7).
    User::Pick(form().cmb_levelranges, 1);  // 0 to 20
    Build(PressOk);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"rat", "&lt;b&gt;&amp;&quot;"}));
}

TEST_F(HtmlSummaryForm, ChecksChooseTheGroupsAndStayForTheNextUse)
{
    OpenBundle("bat.ymb", BundleFile({Monster("Bat")}));
    // Unchecking all four groups leaves only the name, level and experience columns.
    Build([] {
        User::Click(HTLMDialog->cb_stats);
        User::Click(HTLMDialog->cb_movement);
        User::Click(HTLMDialog->cb_attack);
        User::Click(HTLMDialog->cb_loot);
        PressOk();
    });
    const std::string bare = TestSupport::ReadAll(OutputFile);
    // The +6 skips "</tr>\n" at the end of the header row. The values 10 and 250 are the level and
    // experience the fixture gives "Bat".
    EXPECT_EQ(bare.substr(bare.find("</tr>") + 6),
              "    <tr>\n        <td>Bat</td>\n        <td>10</td>\n        <td>250</td>\n    </tr>\n"
              "</table>\n\n</body>\n</html>\n\n");
    // The checkboxes keep their unchecked state when the dialog is shown again. Cancel then writes
    // nothing, so the file stays identical.
    Build([] {
        EXPECT_FALSE(HTLMDialog->cb_stats->Checked());
        EXPECT_FALSE(HTLMDialog->cb_loot->Checked());
        User::Click(HTLMDialog->CancelBtn);
    });
    EXPECT_EQ(TestSupport::ReadAll(OutputFile), bare);
}

TEST_F(HtmlSummaryForm, NothingWithoutABundleOrWithCancel)
{
    // With no bundle loaded, the click must not open the dialog, since no modal is queued.
    User::Click(form().btn_htmlsummary);  // no dialog expected
    User::Click(form().mi_newbundle);
    // Escape cancels the dialog, and no file is created.
    Build([] { User::PressEscape(HTLMDialog); });
    EXPECT_FALSE(std::filesystem::exists(OutputFile));
    Build(PressOk);
    // An empty bundle still yields a file, with the header row only.
    EXPECT_TRUE(RowNames().empty());
}

TEST_F(HtmlSummaryForm, AFailedWriteSaysSoAndKeepsTheOldFile)
{
    OpenBundle("rats.ymb", BundleFile({Monster("Rat"), Monster("Bat")}));
    // A directory at the output path makes opening fail.
    std::filesystem::create_directory(OutputFile);
    BuildFailing();
    std::filesystem::remove(OutputFile);

    // Writes to /dev/full fail with no space left, so opening succeeds and writing fails.
    std::filesystem::create_symlink("/dev/full", OutputFile);
    BuildFailing();
    std::filesystem::remove(OutputFile);

    // With a 100-byte cap, the summary cannot be written in full. The existing "old" file must
    // survive untouched.
    dir.Write(OutputFile, "old");
    {
        FileSizeLimit limit(100);
        BuildFailing();
    }
    EXPECT_EQ(TestSupport::ReadAll(OutputFile), "old");
    // Exactly two entries remain in the folder after the failed writes, so nothing was left beside
    // output.html.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 2);  // no temporary file left
}

TEST_F(HtmlSummaryForm, ANamedPipeIsRefusedAtOnce)
{
    OpenBundle("rats.ymb", BundleFile({Monster("Rat")}));
    // Opening a FIFO for writing blocks until a reader appears. Waited() being false shows the
    // summary refused it without waiting, and the FIFO itself is left in place.
    const TestSupport::GuardedFifo pipe(OutputFile);
    BuildFailing();
    EXPECT_FALSE(pipe.Waited());
    EXPECT_TRUE(std::filesystem::is_fifo(OutputFile));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 2);  // no temporary file left
}

TEST_F(HtmlSummaryForm, GoesIntoAWorkingFolderNamedBeyondAscii)
{
    OpenBundle("rats.ymb", BundleFile({Monster("Rat")}));
    // The folder name holds bytes beyond ASCII. TearDown restores the saved folder, so changing it
    // here leaks nowhere.
    const std::filesystem::path folder = dir.Root() / "b\xC3\xBC" "cher\xE2\x82\xAC";
    std::filesystem::create_directory(folder);
    std::filesystem::current_path(folder);
    Build(PressOk);
    EXPECT_EQ(RowNames(), std::vector<std::string>{"Rat"});
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / OutputFile));
}
