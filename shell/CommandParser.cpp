// ParseCommand: getopt_long over the options a command's syntax declares, so that they read as the
// GNU tools' do (--sort=size, -aR, -d DIR, unambiguous abbreviations, --), operands in any place.
#include "ListOptions.h"
#include "catalogue/PatternSplitter.h"
#include <algorithm>
#include <getopt.h>
#include <optional>

namespace zarvo {

namespace {

// getopt_long's codes: 1 an operand, a letter an option's short form, LongCode + i option i.
constexpr int OperandCode = 1;
constexpr int LongCode = 256;

bool SetSortFlag(SortMode& mode, std::string_view key)
{
    if (key == "name")
        mode.SortByName = 1;
    else if (key == "type")
        mode.SortByType = 1;
    else if (key == "size")
        mode.SortBySize = 1;
    else if (key == "date")
        mode.SortByDate = 1;
    else
        return false;
    return true;
}

// Every option the command takes, once: the standard ones, the shared ones, its own.
std::vector<OptionHelp> AcceptedOptions(const CommandSyntax& syntax)
{
    std::vector<OptionHelp> accepted = StandardOptions();
    for (SharedOption shared : syntax.shared)
        for (const auto& row : SharedOptionHelp(shared))
            if (!row.name.empty())
                accepted.push_back(row);
    accepted.insert(accepted.end(), syntax.options.begin(), syntax.options.end());
    const auto& directory = syntax.directoryOption;
    if (!directory.empty()
        && std::none_of(accepted.begin(), accepted.end(), [&](const OptionHelp& o) { return o.name == directory; }))
        accepted.push_back({ directory, "DIR", "" });
    return accepted;
}

int ArgumentKind(const OptionHelp& option)
{
    if (option.value.empty())
        return no_argument;
    return option.use == ValueUse::Percent ? optional_argument : required_argument;
}

// getopt_long's tables, built from the declarations; they point into `accepted`.
struct OptionTables {
    std::string shortOptions;
    std::vector<option> longOptions;
};

OptionTables BuildTables(const CommandSyntax& syntax, const std::vector<OptionHelp>& accepted)
{
    // '-': operands come back in place, as OperandCode; ':': a missing value is told apart.
    OptionTables tables { "-:", {} };
    for (const auto& word : syntax.operandWords)
        if (word.size() == 2 && word[0] == '-')
            tables.shortOptions += word[1];
    for (size_t i = 0; i < accepted.size(); ++i) {
        const OptionHelp& declared = accepted[i];
        const int kind = ArgumentKind(declared);
        tables.longOptions.push_back({ declared.name.c_str() + 2, kind, nullptr, LongCode + static_cast<int>(i) });
        if (char letter = syntax.LetterOf(declared))
            tables.shortOptions.append(1, letter).append(kind == required_argument ? ":"
                    : kind == optional_argument                                    ? "::"
                                                                                   : "");
    }
    tables.longOptions.push_back({ nullptr, 0, nullptr, 0 });
    return tables;
}

class Parser {
public:
    Parser(const std::vector<std::string>& args, const CommandSyntax& syntax)
        : m_syntax(syntax)
        , m_accepted(AcceptedOptions(syntax))
        , m_tables(BuildTables(syntax, m_accepted))
        , m_args(args)
    {
        m_argv.push_back(const_cast<char*>("zarvo"));
        for (auto& arg : m_args)
            m_argv.push_back(arg.data());
        m_argv.push_back(nullptr);
    }

    Result<ParsedCommand, std::string> Run()
    {
        const int argc = static_cast<int>(m_argv.size() - 1);
        optind = 0; // 0, not 1: getopt_long starts afresh, each parse on its own vector
        opterr = 0;
        while (!m_fault && !Stopped()) {
            const int code
                = getopt_long(argc, m_argv.data(), m_tables.shortOptions.c_str(), m_tables.longOptions.data(), nullptr);
            if (code == -1)
                break;
            Take(code);
        }
        // After "--" every argument left is an operand.
        for (int i = optind; !m_fault && !Stopped() && i < argc; ++i)
            TakeOperand(m_argv[static_cast<size_t>(i)]);
        if (!Stopped() && m_result.list.devices == DeviceRule::CrossDevices && !m_result.list.recursive)
            Fail("--cross-devices goes with --recursive");
        if (!Stopped() && m_result.flags.contains("--quiet") && m_result.flags.contains("--verbose"))
            Fail("--quiet and --verbose cannot go together");
        if (m_fault)
            return *m_fault;
        return std::move(m_result);
    }

private:
    bool Stopped() const { return m_result.helpAsked || m_result.versionAsked; }

    // The first fault stops the parsing; it is the one reported.
    void Fail(const std::string& fault)
    {
        if (!m_fault)
            m_fault = UsageFault(m_syntax, fault);
    }

    const OptionHelp* Declared(int code) const
    {
        if (code >= LongCode && static_cast<size_t>(code - LongCode) < m_accepted.size())
            return &m_accepted[static_cast<size_t>(code - LongCode)];
        for (const auto& declared : m_accepted)
            if (code > 0 && m_syntax.LetterOf(declared) == code)
                return &declared;
        return nullptr;
    }

    // The argument getopt_long has just read, as typed up to any '='.
    std::string LastArgument() const
    {
        const std::string arg = m_argv[static_cast<size_t>(optind - 1)];
        return arg.substr(0, arg.find('='));
    }

    void Take(int code)
    {
        if (code == OperandCode)
            return TakeOperand(optarg);
        if (code == ':')
            return Fail(Declared(optopt)->name + " needs a value");
        if (code == '?')
            return Refuse();
        if (const OptionHelp* declared = Declared(code))
            return TakeOption(*declared, optarg);
        TakeOperand(std::string("-") + static_cast<char>(code)); // an operand word: attrib's -r
    }

    // An option getopt_long does not take as given.
    void Refuse()
    {
        if (const OptionHelp* declared = Declared(optopt); declared && optopt >= LongCode)
            return Fail(declared->name + " takes no value");
        if (optopt != 0)
            return Fail(std::string("unknown option -") + static_cast<char>(optopt));
        const std::string given = LastArgument();
        std::vector<std::string> matching;
        for (const auto& declared : m_accepted)
            if (declared.name.starts_with(given))
                matching.push_back(declared.name);
        if (matching.size() < 2)
            return Fail("unknown option " + given);
        std::string names;
        for (const auto& name : matching)
            names += (names.empty() ? "" : ", ") + name;
        Fail(given + " is ambiguous (" + names + ")");
    }

    void TakeOption(const OptionHelp& declared, const char* value)
    {
        const std::string& name = declared.name;
        if (name == "--help")
            m_result.helpAsked = true;
        else if (name == "--version")
            m_result.versionAsked = true;
        else if (name == "--all")
            m_result.list.viewAllFiles = true;
        else if (name == "--types")
            TakePatternList(value);
        else if (name == "--sort")
            TakeSort(value);
        else if (name == "--recursive")
            m_result.list.recursive = true;
        else if (name == "--cross-devices")
            m_result.list.devices = DeviceRule::CrossDevices;
        else if (name == m_syntax.directoryOption)
            m_result.list.directory = value;
        else if (declared.use == ValueUse::Percent)
            TakeOptionalValue(name, value);
        else if (value)
            m_result.values[name] = value;
        else
            m_result.flags.insert(name);
    }

    // The option is given; without "=VALUE" the next argument is its value only where it
    // holds a '%'.
    void TakeOptionalValue(const std::string& name, const char* value)
    {
        m_result.flags.insert(name);
        const auto next = static_cast<size_t>(optind);
        if (value)
            m_result.values[name] = value;
        else if (m_argv[next] && std::string_view(m_argv[next]).find('%') != std::string_view::npos)
            m_result.values[name] = m_argv[optind++];
    }

    // A pattern too long to search for is refused whole, before anything is listed.
    void TakePatternList(const std::string& list)
    {
        if (auto overlong = OverlongPattern(list))
            Fail("--types: the pattern '" + *overlong + "' is longer than " + std::to_string(MaxPatternLength)
                + " characters");
        else
            m_result.list.patternList = list;
    }

    void TakeSort(const std::string& value)
    {
        // The first --sort replaces the default; each one sets its own flag.
        SortMode mode = m_result.list.sort.value_or(SortMode { 0, 0, 0, 0 });
        if (!SetSortFlag(mode, value)) {
            Fail("--sort takes name, type, size or date, not '" + value + "'");
            return;
        }
        m_result.list.sort = mode;
    }

    void TakeOperand(const std::string& operand)
    {
        if (m_syntax.takesOperands)
            m_result.operands.push_back(operand);
        else if (!m_syntax.directoryOption.empty() || m_result.list.directory)
            Fail("unexpected argument '" + operand + "'");
        else
            m_result.list.directory = operand;
    }

    const CommandSyntax& m_syntax;
    const std::vector<OptionHelp> m_accepted;
    const OptionTables m_tables;
    std::vector<std::string> m_args; // getopt_long's own copy: it may reorder what it reads
    std::vector<char*> m_argv;
    ParsedCommand m_result;
    std::optional<std::string> m_fault;
};

}

Result<ParsedCommand, std::string> ParseCommand(const std::vector<std::string>& args, const CommandSyntax& syntax)
{
    return Parser(args, syntax).Run();
}

}
