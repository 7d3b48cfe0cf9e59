// Zarvo and a real Samba server look at the same files: the short names, the DOS attributes and
// the write times smbclient reports are the ones zarvo lists and sets, and the other way round.
#include "SambaServer.h"
#include "catalogue/Formatting.h"
#include "platform/dos/DosDateTime.h"
#include "platform/dos/DosNames.h"
#include "tests/support/HostFileText.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDirectory.h"
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>

namespace zarvo::test {
namespace {

// One server for the whole run over share/ of a temporary directory; each test works in a
// directory of the share of its own. At the end a one-line figure of what agreed is written
// to the file ZARVO_SUMMARY_FILE names, if it names one.
class SambaShare : public testing::Environment {
public:
    void SetUp() override
    {
        m_dir = std::make_unique<TempDirectory>();
        m_dir->MakeDirectory("share");
        m_server = std::make_unique<SambaServer>(m_dir->HostPath("../samba"), m_dir->HostPath("share"));
        m_whyNot = m_server->Start();
        if (!m_whyNot.empty())
            std::printf("smbd cannot run here, the Samba checks are skipped: %s\n", m_whyNot.c_str());
    }

    void TearDown() override
    {
        WriteFigure();
        m_server.reset();
        m_dir.reset();
    }

    const std::string& WhyNot() const { return m_whyNot; }
    const SambaServer& Server() const { return *m_server; }
    const TempDirectory& Dir() const { return *m_dir; }
    std::string ShareDirectory(const std::string& sub) const { return m_dir->HostPath("share/" + sub); }

    // `count` cases of `what` ("names") agreed, or differed as zarvo is meant to differ.
    void Agreed(const std::string& what, int count) { m_agreed.emplace_back(what, count); }
    void DifferedByDesign(const std::string& what, int count) { m_differed.emplace_back(what, count); }

private:
    void WriteFigure() const
    {
        const char* path = std::getenv("ZARVO_SUMMARY_FILE");
        if (!path || !*path)
            return;
        std::ostringstream figure;
        figure << "samba: ";
        if (!m_whyNot.empty()) {
            figure << "skipped, smbd cannot run here: " << m_whyNot;
        } else if (std::string failed = FailedTests(); !failed.empty()) {
            figure << "disagrees with smbd " << m_server->Version() << " in" << failed;
        } else {
            figure << Counts(m_agreed) << " agree with smbd " << m_server->Version();
            if (!m_differed.empty())
                figure << "; " << Counts(m_differed) << " differ by design";
        }
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
        WriteHostFile(path, figure.str() + "\n");
    }

    static std::string Counts(const std::vector<std::pair<std::string, int>>& counts)
    {
        std::string text;
        for (const auto& [what, count] : counts)
            text += (text.empty() ? "" : ", ") + std::to_string(count) + " " + what;
        return text;
    }

    static std::string FailedTests()
    {
        std::string names;
        const testing::TestSuite* suite = testing::UnitTest::GetInstance()->GetTestSuite(0);
        for (int i = 0; suite && i < suite->total_test_count(); ++i)
            if (suite->GetTestInfo(i)->result()->Failed())
                names += std::string(" ") + suite->GetTestInfo(i)->name();
        return names;
    }

    std::unique_ptr<TempDirectory> m_dir;
    std::unique_ptr<SambaServer> m_server;
    std::string m_whyNot;
    std::vector<std::pair<std::string, int>> m_agreed;
    std::vector<std::pair<std::string, int>> m_differed;
};

SambaShare* const share = static_cast<SambaShare*>(testing::AddGlobalTestEnvironment(new SambaShare));

// One line of `zarvo list`: "readme.txt 1,234 07/04/96    11:45:30 pm    ra".
struct ListedFile {
    std::string name; // as listed (lower case)
    std::string when;
    std::string attributes;
};

// What `smbclient allinfo` tells of one file.
struct SambaReport {
    std::string altname;
    int attributes { -1 };
    std::string writeTime; // "Thu Jul  4 23:45:30 1996 UTC"
};

std::string Field(const std::string& output, const std::string& label)
{
    std::smatch match;
    if (!std::regex_search(output, match, std::regex("(^|\n)" + label + ":\\s*([^\n]*)")))
        return {};
    return match[2];
}

SambaReport AskSamba(const std::string& directory, const std::string& hostName)
{
    ProgramRun run = share->Server().Client("allinfo \"" + hostName + "\"", directory);
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    SambaReport report { Field(run.out, "altname"), -1, Field(run.out, "write_time") };
    std::smatch hex;
    std::string attributes = Field(run.out, "attributes");
    if (std::regex_search(attributes, hex, std::regex(R"(\(([0-9a-fA-F]+)\)$)")))
        report.attributes = std::stoi(hex[1], nullptr, 16);
    EXPECT_FALSE(report.altname.empty()) << hostName << ": " << run.out << run.err;
    return report;
}

void AskSambaTo(const std::string& directory, const std::string& command, const EnvironmentChange& environment = {})
{
    ProgramRun run = share->Server().Client(command, directory, environment);
    EXPECT_EQ(run.status, 0) << command << ": " << run.out << run.err;
    EXPECT_EQ(run.out.find("NT_STATUS"), std::string::npos) << command << ": " << run.out;
}

ProgramRun RunZarvo(const std::vector<std::string>& args)
{
    const TempDirectory& dir = share->Dir();
    return RunProgram(ZARVO_BINARY, args, dir.Path(), dir.HostPath(".."));
}

void AskZarvoTo(const std::vector<std::string>& args)
{
    ProgramRun run = RunZarvo(args);
    std::string command;
    for (const auto& arg : args)
        command += arg + " ";
    EXPECT_EQ(run.status, 0) << command << ": " << run.out << run.err;
}

// The files `zarvo list --all` shows in a directory of the share, by their sizes: the tests
// give each file a size of its own.
std::map<int64_t, ListedFile> ListWithZarvo(const std::string& directory)
{
    ProgramRun run = RunZarvo({ "list", "--all", share->ShareDirectory(directory) });
    EXPECT_EQ(run.status, 0) << run.err;
    static const std::regex line(R"(^(\S+) ([0-9,]+) (\S+    \S+ [ap]m)    ([rhsa]*)$)");
    std::map<int64_t, ListedFile> files;
    for (const std::string& text : SplitLines(run.out)) {
        std::smatch match;
        if (!std::regex_match(text, match, line))
            continue;
        std::string size = match[2];
        std::erase(size, ',');
        files[std::stoll(size)] = { match[1], match[3], match[4] };
    }
    return files;
}

void MakeShareFile(const std::string& path, int64_t size)
{
    WriteHostFile(share->ShareDirectory(path), std::string(static_cast<size_t>(size), 'x'));
}

class SambaAgrees : public testing::Test {
protected:
    void SetUp() override
    {
        if (!share->WhyNot().empty())
            GTEST_SKIP() << "smbd cannot run here: " << share->WhyNot();
    }

    void MakeDirectory(const std::string& name) const
    {
        std::filesystem::create_directories(share->ShareDirectory(name));
    }

    // Counts the cases for the figure when every one of them came out as expected.
    void Tally(const std::string& what, int agreed, int differedByDesign = 0) const
    {
        if (HasFailure())
            return;
        share->Agreed(what, agreed);
        if (differedByDesign > 0)
            share->DifferedByDesign(what, differedByDesign);
    }
};

enum class Expect {
    SambaName, // zarvo lists the short name Samba reports
    SambaNameShared, // Samba reports the short name of the case above for it too; zarvo gives it
                     // one of its own, which reaches this file and not the other
    // Samba 4.17 and DOS differ on a few names, and zarvo keeps to DOS: Samba takes LOCK$ for
    // a name and LPT4 for a device, and shows a name of a dot and one to three characters
    // (".sh") as it is, although it has no name part.
    IllegalToDos, // a legal name to Samba, not to DOS: zarvo lists an alias
    IllegalToSamba, // a device name to Samba, a legal name to DOS: zarvo lists it
};

struct NameCase {
    const char* hostName;
    Expect expect { Expect::SambaName };
};

const NameCase NameCases[] = {
    { "longfilename.txt" },
    { "Holiday Photo 2024.jpg" },
    { "two  blanks.txt" },
    { "blank at end " },
    { " blank in front" },
    { "x.html" },
    { "archive.tar.gz" },
    { "a.b.c.d" },
    { "UPPER.TOOLONG" },
    { "ends in a dot." },
    { "..." },
    { "x.a b" },
    { "abcdefghi" },
    { "a+b,c.txt" },
    { "name with ~tilde" },
    { ".profile" },
    { "CON.txt" },
    { "con" },
    { "lpt1.log" },
    { "AUX.x.y" },
    { "Makefile.am" },
    { "x.$$$" },
    { "-dash.t~x" },
    { "caf\u00e9.txt" },
    { "\u00c4rger.doc" },
    { "stra\u00dfe.txt" },
    { "\u00ff.txt" },
    { "\u65e5\u672c\u8a9e.txt" },
    { "\uff26\uff35\uff2c\uff2c.txt" },
    // The name that is its own shown form keeps it, as Samba shows it; its upper-case twin,
    // later here but first in byte order, takes an alias of its own.
    { "readme.txt" },
    { "README.TXT", Expect::SambaNameShared },
    { "\u00dcber.txt" },
    { "\u00fcber.txt", Expect::SambaNameShared },
    // Two names whose hashes are equal: the later in byte order moves to the next hash.
    { "collide288904.txt" },
    { "collide658220.txt", Expect::SambaNameShared },
    { "lock$.txt", Expect::IllegalToDos },
    { ".sh", Expect::IllegalToDos },
    { "LPT4", Expect::IllegalToSamba },
};

TEST_F(SambaAgrees, OnTheShortNames)
{
    MakeDirectory("names");
    const int count = static_cast<int>(std::size(NameCases));
    for (int i = 0; i < count; ++i)
        MakeShareFile("names/" + std::string(NameCases[i].hostName), i + 1);
    auto listed = ListWithZarvo("names");
    ASSERT_EQ(listed.size(), std::size(NameCases));
    std::vector<SambaReport> reports;
    for (int i = 0; i < count; ++i) {
        const NameCase& row = NameCases[i];
        SCOPED_TRACE(std::string("host name '") + row.hostName + "'");
        reports.push_back(AskSamba("names", row.hostName));
        const std::string sambaName = UpperAscii(reports.back().altname);
        const std::string zarvoName = UpperAscii(listed[i + 1].name);
        switch (row.expect) {
        case Expect::SambaName:
            EXPECT_EQ(zarvoName, sambaName);
            break;
        case Expect::SambaNameShared: {
            ASSERT_GT(i, 0);
            EXPECT_EQ(sambaName, UpperAscii(reports[i - 1].altname));
            EXPECT_NE(zarvoName, UpperAscii(listed[i].name));
            AskZarvoTo({ "attrib", "--dir", share->ShareDirectory("names"), "--all", "+h", zarvoName });
            EXPECT_EQ(AskSamba("names", row.hostName).attributes & 0x27, 0x02);
            EXPECT_EQ(AskSamba("names", NameCases[i - 1].hostName).attributes & 0x27, 0);
            break;
        }
        case Expect::IllegalToDos:
            EXPECT_EQ(sambaName, UpperAscii(row.hostName));
            EXPECT_NE(zarvoName, sambaName);
            EXPECT_EQ(zarvoName.find('~'), 6u) << zarvoName;
            break;
        case Expect::IllegalToSamba:
            EXPECT_EQ(sambaName.find('~'), 6u) << sambaName;
            EXPECT_EQ(zarvoName, UpperAscii(row.hostName));
            break;
        }
    }
    const auto agreed = std::count_if(std::begin(NameCases), std::end(NameCases),
        [](const NameCase& row) { return row.expect == Expect::SambaName; });
    Tally("names", static_cast<int>(agreed), count - static_cast<int>(agreed));
}

enum class Tool { Zarvo, Smbclient };

// `zarvo attrib` with the words of `change` ("+h +s"), or `smbclient setmode` with it ("+hs").
struct AttributeChange {
    Tool tool;
    const char* change;
};

// Who writes the file first: the test on the host, or smbclient through the server (`put`).
enum class Maker { Host, Smbclient };

struct AttributeCase {
    const char* what;
    std::vector<AttributeChange> changes;
    int samba; // the attribute byte smbclient reports afterwards
    const char* zarvo; // the attributes zarvo lists afterwards
    Maker maker { Maker::Host };
};

const AttributeCase AttributeCases[] = {
    { "zarvo sets read-only", { { Tool::Zarvo, "+r" } }, 0x01, "r" },
    { "zarvo sets hidden, system and archive", { { Tool::Zarvo, "+h +s +a" } }, 0x26, "hsa" },
    { "zarvo clears what Samba set", { { Tool::Smbclient, "+rhsa" }, { Tool::Zarvo, "-r -s" } }, 0x22, "ha" },
    { "zarvo clears read-only that Samba set", { { Tool::Smbclient, "+r" }, { Tool::Zarvo, "-r" } }, 0x00, "" },
    { "Samba sets read-only", { { Tool::Smbclient, "+r" } }, 0x01, "r" },
    { "Samba sets hidden", { { Tool::Smbclient, "+h" } }, 0x02, "h" },
    { "Samba sets system", { { Tool::Smbclient, "+s" } }, 0x04, "s" },
    { "Samba sets archive", { { Tool::Smbclient, "+a" } }, 0x20, "a" },
    { "Samba clears what zarvo set", { { Tool::Zarvo, "+h +s +a" }, { Tool::Smbclient, "-hs" } }, 0x20, "a" },
    { "Samba writes a new file", {}, 0x20, "a", Maker::Smbclient },
    { "zarvo clears archive on a file Samba wrote", { { Tool::Zarvo, "-a" } }, 0x00, "", Maker::Smbclient },
    // Not a case: read-only that zarvo set is also the owner's missing write permission. A
    // server running as root clears only the stored bit, so zarvo still lists the file as
    // read-only; one running as the owner refuses to clear it at all.
};

void MakeFile(Maker maker, const std::string& directory, const std::string& fileName, int64_t size)
{
    if (maker == Maker::Host)
        return MakeShareFile(directory + "/" + fileName, size);
    const std::string local = share->Dir().HostPath("../put");
    WriteHostFile(local, std::string(static_cast<size_t>(size), 'x'));
    AskSambaTo(directory, "put " + local + " " + fileName);
}

void ApplyAttributeChange(const AttributeChange& change, const std::string& fileName)
{
    if (change.tool == Tool::Smbclient) {
        AskSambaTo("attrib", "setmode " + fileName + " " + change.change);
        return;
    }
    std::vector<std::string> args { "attrib", "--dir", share->ShareDirectory("attrib"), "--all" };
    std::istringstream words(change.change);
    for (std::string word; words >> word;)
        args.push_back(word);
    args.push_back(fileName);
    AskZarvoTo(args);
}

TEST_F(SambaAgrees, OnTheAttributes)
{
    MakeDirectory("attrib");
    const int count = static_cast<int>(std::size(AttributeCases));
    auto fileName = [](int i) { return "case" + std::to_string(i + 1) + ".txt"; };
    for (int i = 0; i < count; ++i) {
        MakeFile(AttributeCases[i].maker, "attrib", fileName(i), i + 1);
        for (const AttributeChange& change : AttributeCases[i].changes)
            ApplyAttributeChange(change, fileName(i));
    }
    auto listed = ListWithZarvo("attrib");
    ASSERT_EQ(listed.size(), std::size(AttributeCases));
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(AttributeCases[i].what);
        EXPECT_EQ(AskSamba("attrib", fileName(i)).attributes & 0x27, AttributeCases[i].samba);
        EXPECT_EQ(listed[i + 1].attributes, AttributeCases[i].zarvo);
    }
    Tally("attribute cases", count);
}

// A date and time one of the two sets as a file's write time (smbclient's `utimes`).
struct DateCase {
    Tool tool;
    int year, month, day, hour, minute, second;
};

const DateCase DateCases[] = {
    { Tool::Zarvo, 1996, 7, 4, 23, 45, 30 },
    { Tool::Zarvo, 2024, 1, 15, 8, 5, 2 },
    { Tool::Zarvo, 2000, 2, 29, 12, 0, 0 },
    { Tool::Zarvo, 1980, 1, 1, 0, 0, 0 },
    { Tool::Zarvo, 2099, 12, 31, 23, 59, 58 },
    // Twice in a zone that leaves daylight saving then: the first of the two is meant.
    { Tool::Zarvo, 2024, 10, 27, 2, 30, 0 },
    // Zarvo lists an odd second as the even one below it.
    { Tool::Smbclient, 1999, 12, 31, 23, 59, 59 },
    { Tool::Smbclient, 2024, 3, 31, 3, 0, 0 },
    { Tool::Smbclient, 2038, 1, 19, 3, 14, 8 },
    // Past the last year zarvo takes as typed, not past the last it reads.
    { Tool::Smbclient, 2107, 12, 31, 23, 59, 58 },
};

// The first moment that reads as the case's local date and time, found without zarvo.
std::optional<time_t> FirstMoment(const DateCase& row)
{
    std::optional<time_t> first;
    for (int isDst : { 0, 1 }) {
        std::tm fields {};
        fields.tm_year = row.year - 1900;
        fields.tm_mon = row.month - 1;
        fields.tm_mday = row.day;
        fields.tm_hour = row.hour;
        fields.tm_min = row.minute;
        fields.tm_sec = row.second;
        fields.tm_isdst = isDst;
        time_t moment = std::mktime(&fields);
        std::tm back {};
        localtime_r(&moment, &back);
        bool same = back.tm_year == row.year - 1900 && back.tm_mon == row.month - 1 && back.tm_mday == row.day
            && back.tm_hour == row.hour && back.tm_min == row.minute && back.tm_sec == row.second;
        if (same && (!first || moment < *first))
            first = moment;
    }
    return first;
}

// A moment as smbclient writes it: "Thu Jul  4 23:45:30 1996 CEST".
std::string ClientText(time_t moment)
{
    std::tm fields {};
    localtime_r(&moment, &fields);
    char text[64];
    std::strftime(text, sizeof text, "%a %b %e %H:%M:%S %Y %Z", &fields);
    return text;
}

// smbclient's `utimes` reads a local time as standard time all year round, so it is given
// the moment in UTC.
void ApplyDate(const DateCase& row, time_t moment, const std::string& fileName)
{
    char date[16], time[16], stamp[32];
    if (row.tool == Tool::Smbclient) {
        std::tm utc {};
        gmtime_r(&moment, &utc);
        std::strftime(stamp, sizeof stamp, "%Y:%m:%d-%H:%M:%S", &utc);
        AskSambaTo("dates", "utimes " + fileName + " -1 -1 " + stamp + " -1", { {}, { { "TZ", "UTC" } } });
        return;
    }
    std::snprintf(date, sizeof date, "%d-%d-%d", row.month, row.day, row.year);
    std::snprintf(time, sizeof time, "%d:%d:%d", row.hour, row.minute, row.second);
    AskZarvoTo({ "stamp", "--dir", share->ShareDirectory("dates"), "--date", date, "--time", time, fileName });
}

TEST_F(SambaAgrees, OnTheWriteTimes)
{
    MakeDirectory("dates");
    const int count = static_cast<int>(std::size(DateCases));
    auto fileName = [](int i) { return "date" + std::to_string(i + 1) + ".txt"; };
    std::vector<time_t> moments;
    for (int i = 0; i < count; ++i) {
        std::optional<time_t> moment = FirstMoment(DateCases[i]);
        ASSERT_TRUE(moment.has_value()) << fileName(i) << " names no local time in this zone";
        moments.push_back(*moment);
        MakeShareFile("dates/" + fileName(i), i + 1);
        ApplyDate(DateCases[i], *moment, fileName(i));
    }
    auto listed = ListWithZarvo("dates");
    ASSERT_EQ(listed.size(), std::size(DateCases));
    for (int i = 0; i < count; ++i) {
        const DateCase& row = DateCases[i];
        SCOPED_TRACE(fileName(i) + (row.tool == Tool::Zarvo ? " stamped by zarvo" : " set by smbclient"));
        EXPECT_EQ(AskSamba("dates", fileName(i)).writeTime, ClientText(moments[i]));
        EXPECT_EQ(listed[i + 1].when,
            FormatDosDateTime(
                PackDosDate(row.year, row.month, row.day), PackDosTime(row.hour, row.minute, row.second)));
    }
    Tally("dates", count);
}

}
}
