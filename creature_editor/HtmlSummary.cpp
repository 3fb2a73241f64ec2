/*
 * Builds an HTML table of monster types in memory and writes it through a safe save. HeaderText
 * writes the opening markup and one title cell for each enabled column group. AppendRow then
 * writes one row per monster, with its cells in the same group order (stats, attack, movement,
 * loot), and RowWriter places the cell separators. The text builds up in one string that is
 * flushed whenever it reaches WriteChunk. The footer goes last, and whether every write succeeded
 * is passed to the save's Finish.
 */
#include "creature_editor/HtmlSummary.h"

#include "basic/SafeSave.h"
#include "creature_editor/FaunwrightMainUnit.h"

#include <charconv>
#include <cstdio>
#include <cstring>

namespace Faunwright {

namespace {

using RpgSystem::CMonsterType;

// Bit masks within CMonsterType::Flags that AppendMoveType tests.
constexpr std::uint32_t FlyingFlag = 1u << 16;
constexpr std::uint32_t EtherealFlag = 1u << 17;
// Indexes into CoinChance and CoinMax.
constexpr int Copper = 0;
constexpr int Silver = 1;
constexpr int Gold = 2;
// Rows are written in pieces of about this size.
constexpr std::size_t WriteChunk = 1 << 20;

// Leaves the header row open; HeaderText adds the title cells and closes it.
const char* const Header = "<html>\n<body>\n\n<table border=\"1\">\n    <tr>\n";
const char* const Footer = "</table>\n\n</body>\n</html>\n\n";
const char* const AlwaysTitles[] = {"Monster Name", "Level", "Exp Value"};
const char* const StatTitles[] = {"AR",   "CR",   "Min Dmg", "Max Dmg", "AC", "R(W)",
                                  "R(R)", "R(G)", "R(B)",    "R(Y)",    "Dmg R", "HP"};
const char* const AttackTitles[] = {"Att Sp", "Att Rng", "Crit", "Fmbl"};
const char* const MovementTitles[] = {"Mv Sp", "Mv Tp"};
const char* const LootTitles[] = {"Coin Loot", "Item Loot"};

template <int N>
void AppendTitles(std::string& out, const char* const (&titles)[N])
{
    for (const char* title : titles) {
        out += "        <td><b>";
        out += title;
        out += "</b></td>\n";
    }
}

void AppendInt(std::string& out, std::int64_t value)
{
    // 24 characters hold any 64-bit value, whose longest form is a sign and 19 digits, so to_chars
    // always fits here.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// A fraction as a whole percentage, rounded half up by truncation.
void AppendPercentage(std::string& out, float fraction)
{
    // Adding 0.5 before the whole-number text rounds the value: 0.057 gives 5.7 + 0.5 = 6.2, shown
    // as "6%".
    out += TFaunwrightForm::FloatToWholeText(static_cast<double>(fraction) * 100.0 + 0.5);
    out += '%';
}

void AppendMoveType(std::string& out, std::uint32_t flags)
{
    // "N" appears only when neither bit is set; a monster with both bits gives "FE".
    if (!(flags & (FlyingFlag | EtherealFlag)))
        out += 'N';
    if (flags & FlyingFlag)
        out += 'F';
    if (flags & EtherealFlag)
        out += 'E';
}

// Gold first; every kind but copper ends in a separator.
void AppendCoins(std::string& out, const CMonsterType& monster)
{
    const struct {
        int kind;
        const char* suffix;
    } kinds[] = {{Gold, "qc, "}, {Silver, "dc, "}, {Copper, "cc"}};
    for (const auto& coin : kinds) {
        // Kinds with no chance write nothing at all, not even a separator.
        if (monster.CoinChance[coin.kind] <= 0)
            continue;
        AppendInt(out, monster.CoinChance[coin.kind]);
        out += "% ";
        // The low end is a fifth of the maximum, by integer division: a maximum of 12 gives
        // "2-12".
        AppendInt(out, monster.CoinMax[coin.kind] / 5);
        out += '-';
        AppendInt(out, monster.CoinMax[coin.kind]);
        out += coin.suffix;
    }
}

// Every name is followed by a separator, the last one too.
void AppendItems(std::string& out, const CMonsterType& monster)
{
    // Any chance below 1 prints "-" and no item names.
    if (monster.PrimaryItemChance < 1) {
        out += '-';
        return;
    }
    AppendInt(out, monster.PrimaryItemChance);
    out += "% ";
    for (const Basic::CCharString& item : monster.PrimaryItems) {
        // A name with no buffer still gets its separator, so each listed item keeps its place.
        if (item.GetBuffer())
            AppendEscaped(out, item.GetBuffer());
        out += ", ";
    }
}

// Builds one row cell by cell.
class RowWriter {
public:
    // Opens the first cell at once, so the first Next adds no separator. The destructor closes the
    // last cell and the row, so a RowWriter must go out of scope before anything else is appended.
    explicit RowWriter(std::string& out) : m_Out(out) { m_Out += "    <tr>\n        <td>"; }
    ~RowWriter() { m_Out += "</td>\n    </tr>\n"; }
    RowWriter(const RowWriter&) = delete;
    RowWriter& operator=(const RowWriter&) = delete;

    // The text that follows goes into the next cell.
    std::string& Next()
    {
        if (m_Started)
            m_Out += "</td>\n        <td>";
        m_Started = true;
        return m_Out;
    }

private:
    std::string& m_Out;
    bool m_Started = false;
};

void AppendRow(std::string& out, const CMonsterType& monster, const SHtmlColumnGroups& groups)
{
    // The cell order below must match the title order of HeaderText, or columns fall under the
    // wrong headings.
    RowWriter row(out);
    AppendEscaped(row.Next(), monster.DataName);
    AppendInt(row.Next(), monster.Level);
    AppendInt(row.Next(), monster.Experience);
    if (groups.Stats) {
        // One cell for each entry of Stats, then HP, which matches the stat titles when Stats has
        // one entry per title before "HP".
        for (float stat : monster.Stats)
            row.Next() += TFaunwrightForm::FloatToText(stat);
        row.Next() += TFaunwrightForm::FloatToText(monster.MaxHP);
    }
    if (groups.Attack) {
        AppendInt(row.Next(), monster.AttackSpeed);
        AppendInt(row.Next(), monster.AttackRange);
        AppendPercentage(row.Next(), monster.Critical);
        AppendPercentage(row.Next(), monster.Fumble);
    }
    if (groups.Movement) {
        AppendInt(row.Next(), monster.MoveSpeed);
        AppendMoveType(row.Next(), monster.Flags);
    }
    if (groups.Loot) {
        AppendCoins(row.Next(), monster);
        AppendItems(row.Next(), monster);
    }
}

std::string HeaderText(const SHtmlColumnGroups& groups)
{
    std::string out = Header;
    AppendTitles(out, AlwaysTitles);
    if (groups.Stats)
        AppendTitles(out, StatTitles);
    if (groups.Attack)
        AppendTitles(out, AttackTitles);
    if (groups.Movement)
        AppendTitles(out, MovementTitles);
    if (groups.Loot)
        AppendTitles(out, LootTitles);
    return out + "    </tr>\n";
}

bool WriteAll(std::FILE* file, std::string& text)
{
    // The buffer is cleared even after a failed write, so the next rows start in an empty string.
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    text.clear();
    return written;
}

}  // namespace

void AppendEscaped(std::string& out, const char* name)
{
    while (*name) {
        // strcspn gives the length of the run before the next special character. At the end of the
        // string *name is the terminator, which reaches the default case and returns. For example,
        // "A<B" becomes "A&lt;B".
        const std::size_t plain = std::strcspn(name, "&<>\"");
        out.append(name, plain);
        name += plain;
        switch (*name) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: return;
        }
        ++name;
    }
}

Basic::EFileResult WriteHtmlSummary(const char* path, const RpgSystem::TDMonsterTypeVec& monsters,
                                    const SHtmlColumnGroups& groups)
{
    Basic::CSafeSave save;
    std::FILE* file = save.Begin(path);
    if (!file)
        return Basic::EFileResult::CannotOpen;
    std::string text = HeaderText(groups);
    // Extra room above WriteChunk lets the row that crosses the limit be appended without a
    // reallocation in most cases.
    text.reserve(WriteChunk + WriteChunk / 4);
    bool written = true;
    for (const CMonsterType* monster : monsters) {
        AppendRow(text, *monster, groups);
        if (text.size() >= WriteChunk)
            written = WriteAll(file, text) && written;
    }
    text += Footer;
    written = WriteAll(file, text) && written;
    return save.Finish(written) ? Basic::EFileResult::Done : Basic::EFileResult::Failed;
}

}  // namespace Faunwright
