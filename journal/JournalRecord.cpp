/*
 * Turns a run into lines of text and back. The text is a heading, five keyed lines in a fixed
 * order, one line for each file and an end line with the number of files. The parser takes them in
 * that same order, cutting the text into lines and the lines into words, and gives nothing at the
 * first part that does not fit. Writer and parser must therefore change together, or records
 * already on disk can no longer be read.
 */
#include "JournalRecord.h"
#include "base/EscapedBytes.h"
#include <charconv>

namespace zarvo {

namespace {

constexpr std::string_view Heading = "zarvo change journal 1";
// Indexed by the value of RunState, both when writing and when reading, so the words must stand in
// the order of the enum.
constexpr std::string_view StateWords[] = { "recorded", "done", "undone" };

std::string TimeText(timespec moment)
{
    // The nanoseconds are a plain count, not a decimal fraction: 5 s and 20 ns give "5 20", with
    // no zeros in front.
    return std::to_string(moment.tv_sec) + " " + std::to_string(moment.tv_nsec);
}

std::string ValuesText(const FileValues& values)
{
    return TimeText(values.modified) + " " + TimeText(values.accessed) + " " + std::to_string(values.attributes);
}

// The lines of a text, each ended by LF; what follows the last LF is no line.
class Lines {
public:
    explicit Lines(std::string_view text)
        : m_rest(text)
    {
    }
    std::optional<std::string_view> Next()
    {
        const size_t end = m_rest.find('\n');
        // The unended rest stays in m_rest, so after "a\nb" has given "a", AtEnd is still false.
        if (end == std::string_view::npos)
            return std::nullopt;
        std::string_view line = m_rest.substr(0, end);
        m_rest.remove_prefix(end + 1);
        return line;
    }
    bool AtEnd() const { return m_rest.empty(); }

private:
    std::string_view m_rest;
};

// The words of one line, split at blanks.
class Words {
public:
    explicit Words(std::string_view line)
        : m_rest(line)
    {
    }
    std::optional<std::string_view> Next()
    {
        if (m_rest.empty())
            return std::nullopt;
        const size_t end = m_rest.find(' ');
        std::string_view word = m_rest.substr(0, end);
        m_rest = end == std::string_view::npos ? std::string_view() : m_rest.substr(end + 1);
        // A second blank in a row leaves an empty word, which fails like a missing one; the writer
        // puts exactly one blank between words.
        if (word.empty())
            return std::nullopt;
        return word;
    }
    template <typename Number> bool Read(Number& number)
    {
        auto word = Next();
        if (!word)
            return false;
        auto [end, fault] = std::from_chars(word->data(), word->data() + word->size(), number);
        // The number must fill its word. For "12x" the result is false although `number` already
        // holds 12, so a caller must not use it after a failure.
        return fault == std::errc() && end == word->data() + word->size();
    }
    bool ReadTime(timespec& moment)
    {
        int64_t seconds = 0;
        long nanoseconds = 0;
        // Seconds may be negative, for times before 1970, but the nanoseconds must be a valid
        // tv_nsec. `moment` is set only when both parts are good.
        if (!Read(seconds) || !Read(nanoseconds) || nanoseconds < 0 || nanoseconds > 999'999'999)
            return false;
        moment = { static_cast<time_t>(seconds), nanoseconds };
        return true;
    }
    bool ReadValues(FileValues& values)
    {
        unsigned attributes = 0;
        if (!ReadTime(values.modified) || !ReadTime(values.accessed) || !Read(attributes) || attributes > 0xff)
            return false;
        // The limit of 0xff is checked before this cast, which would turn 256 into 0.
        values.attributes = static_cast<uint8_t>(attributes);
        return true;
    }
    bool AtEnd() const { return m_rest.empty(); }

private:
    std::string_view m_rest;
};

std::optional<JournalFile> ParseFile(std::string_view line)
{
    Words words(line);
    JournalFile file;
    int changed = 0;
    // The reads run from left to right and each takes its words off the line, so their order is
    // the file format: device, inode, five words of values before, five after, then the changed
    // flag. With the name that makes 14 words.
    if (!words.Read(file.identity.device) || !words.Read(file.identity.inode) || !words.ReadValues(file.before)
        || !words.ReadValues(file.after) || !words.Read(changed) || changed < 0 || changed > 1)
        return std::nullopt;
    file.changed = changed ? FileChanged::Yes : FileChanged::No;
    auto name = words.Next();
    // The name is read as a single last word, which relies on its escaped form holding no blank.
    if (!name || !words.AtEnd())
        return std::nullopt;
    auto unescaped = Unescaped(*name);
    if (!unescaped || unescaped->empty())
        return std::nullopt;
    file.hostName = std::move(*unescaped);
    return file;
}

// "key value": the value, where the line begins with that key.
std::optional<std::string_view> Keyed(std::string_view line, std::string_view key)
{
    // At least one character must follow the blank: for the key "run", "run 7" gives "7", while
    // "run " and "runs 7" give nothing. The length is tested first so that line[key.size()] lies
    // within the line.
    if (!line.starts_with(key) || line.size() <= key.size() + 1 || line[key.size()] != ' ')
        return std::nullopt;
    return line.substr(key.size() + 1);
}

std::optional<RunState> ParseState(std::string_view word)
{
    for (size_t i = 0; i < std::size(StateWords); ++i)
        if (word == StateWords[i])
            return static_cast<RunState>(i);
    return std::nullopt;
}

}

bool SameTime(timespec a, timespec b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

size_t JournalRun::ChangedCount() const
{
    size_t count = 0;
    for (const JournalFile& file : files)
        count += state == RunState::Recorded || file.changed == FileChanged::Yes;
    return count;
}

std::string FormatJournalRun(const JournalRun& run)
{
    std::string text;
    text.append(Heading).append("\n");
    text += "run " + std::to_string(run.number) + "\n";
    text += "when " + TimeText(run.when) + "\n";
    text += "command ";
    AppendEscaped(text, run.command);
    text += "\ndirectory ";
    AppendEscaped(text, run.directory);
    text += "\n";
    text += "state " + std::string(StateWords[static_cast<size_t>(run.state)]) + "\n";
    for (const JournalFile& file : run.files) {
        text += "file " + std::to_string(file.identity.device) + " " + std::to_string(file.identity.inode) + " "
            + ValuesText(file.before) + " " + ValuesText(file.after) + " "
            + (file.changed == FileChanged::Yes ? "1 " : "0 ");
        AppendEscaped(text, file.hostName);
        text += "\n";
    }
    // The count lets the parser notice file lines that were lost or added.
    text += "end " + std::to_string(run.files.size()) + "\n";
    return text;
}

std::optional<JournalRun> ParseJournalRun(std::string_view text)
{
    Lines lines(text);
    auto line = [&] { return lines.Next(); };
    // An empty optional compares unequal to the heading, so a text without a full first line is
    // refused here too.
    if (line() != Heading)
        return std::nullopt;
    JournalRun run;
    auto keyed = [&](std::string_view key) -> std::optional<std::string_view> {
        auto next = line();
        return next ? Keyed(*next, key) : std::nullopt;
    };
    // Each call takes the next line whatever its key, so these five must stay in the order they
    // are written. A failed one is noticed only below, before any value is used.
    auto number = keyed("run");
    auto when = keyed("when");
    auto command = keyed("command");
    auto directory = keyed("directory");
    auto state = keyed("state");
    if (!number || !when || !command || !directory || !state)
        return std::nullopt;
    Words numberWords(*number), whenWords(*when);
    auto commandText = Unescaped(*command);
    auto directoryText = Unescaped(*directory);
    auto stateRead = ParseState(*state);
    if (!numberWords.Read(run.number) || !numberWords.AtEnd() || !whenWords.ReadTime(run.when) || !whenWords.AtEnd()
        || !commandText || !directoryText || !stateRead)
        return std::nullopt;
    run.command = std::move(*commandText);
    run.directory = std::move(*directoryText);
    run.state = *stateRead;
    while (auto next = line()) {
        if (auto count = Keyed(*next, "end")) {
            size_t files = 0;
            Words countWords(*count);
            // The only way out with a run: the count must match the file lines read and nothing
            // may follow. Three file lines before "end 2" are refused.
            if (!countWords.Read(files) || !countWords.AtEnd() || files != run.files.size() || !lines.AtEnd())
                return std::nullopt;
            return run;
        }
        auto fileLine = Keyed(*next, "file");
        auto file = fileLine ? ParseFile(*fileLine) : std::nullopt;
        if (!file)
            return std::nullopt;
        run.files.push_back(std::move(*file));
    }
    return std::nullopt; // cut short
}

}
