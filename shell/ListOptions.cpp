#include "ListOptions.h"
#include "catalogue/PatternSplitter.h"
#include "platform/dos/DosDrives.h"
#include "platform/host/HostProcess.h"
#include "catalogue/CurDir.h"
#include <algorithm>
#include <optional>

namespace zarvo {

namespace {

    const OptionHelp* FindOwnOption(const CommandSyntax& syntax, const std::string& name)
    {
        for (const auto& option : syntax.options)
            if (option.name == name || (!option.shortName.empty() && option.shortName == name))
                return &option;
        return nullptr;
    }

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

    class Parser {
    public:
        Parser(const std::vector<std::string>& args, const CommandSyntax& syntax)
            : m_args(args)
            , m_syntax(syntax)
        {
        }

        Result<ParsedCommand, std::string> Run()
        {
            bool optionsEnded = false;
            while (!m_fault && !m_result.helpAsked && m_next < m_args.size()) {
                const std::string& arg = m_args[m_next++];
                if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-' || IsOperandWord(arg))
                    TakeOperand(arg);
                else if (arg == "--")
                    optionsEnded = true;
                else
                    TakeOption(arg);
            }
            if (!m_result.helpAsked && m_result.list.devices == DeviceRule::CrossDevices && !m_result.list.recursive)
                Fail("--cross-devices goes with --recursive");
            if (m_fault)
                return *m_fault;
            return std::move(m_result);
        }

    private:
        bool IsOperandWord(const std::string& arg) const
        {
            const auto& words = m_syntax.operandWords;
            return std::find(words.begin(), words.end(), arg) != words.end();
        }

        // The first fault stops the parsing; it is the one reported.
        void Fail(const std::string& fault)
        {
            if (!m_fault)
                m_fault = UsageFault(m_syntax, fault);
        }

        const std::string* Value(const std::string& option)
        {
            if (m_next >= m_args.size()) {
                Fail(option + " needs a value");
                return nullptr;
            }
            return &m_args[m_next++];
        }

        void TakeOption(const std::string& option)
        {
            if (option == "--help" || option == "-h") {
                m_result.helpAsked = true;
            } else if (option == "--all" && m_syntax.Takes(SharedOption::All)) {
                m_result.list.viewAllFiles = true;
            } else if (option == "--types" && m_syntax.Takes(SharedOption::Types)) {
                if (auto value = Value(option))
                    TakePatternList(*value);
            } else if (option == "--sort" && m_syntax.Takes(SharedOption::Sort)) {
                TakeSort(option);
            } else if (option == "--recursive" && m_syntax.Takes(SharedOption::Recursive)) {
                m_result.list.recursive = true;
            } else if (option == "--cross-devices" && m_syntax.Takes(SharedOption::Recursive)) {
                m_result.list.devices = DeviceRule::CrossDevices;
            } else if (!m_syntax.directoryOption.empty() && option == m_syntax.directoryOption) {
                if (auto value = Value(option))
                    m_result.list.directory = *value;
            } else if (const OptionHelp* own = FindOwnOption(m_syntax, option)) {
                if (own->value.empty())
                    m_result.flags.insert(own->name);
                else if (own->use == ValueUse::Percent)
                    TakeOptionalValue(own->name);
                else if (auto value = Value(option))
                    m_result.values[own->name] = *value;
            } else {
                Fail("unknown option " + option);
            }
        }

        // The option is given; the next argument is its value only where it holds a '%'.
        void TakeOptionalValue(const std::string& option)
        {
            m_result.flags.insert(option);
            if (m_next < m_args.size() && m_args[m_next].find('%') != std::string::npos)
                m_result.values[option] = m_args[m_next++];
        }

        // A pattern too long to search for is refused whole, before anything is listed.
        void TakePatternList(const std::string& list)
        {
            if (auto overlong = OverlongPattern(list))
                Fail("--types: the pattern '" + *overlong + "' is longer than "
                    + std::to_string(MaxPatternLength) + " characters");
            else
                m_result.list.patternList = list;
        }

        void TakeSort(const std::string& option)
        {
            auto value = Value(option);
            if (!value)
                return;
            // The first --sort replaces the default; each one sets its own flag.
            SortMode mode = m_result.list.sort.value_or(SortMode { 0, 0, 0, 0 });
            if (!SetSortFlag(mode, *value)) {
                Fail("--sort takes name, type, size or date, not '" + *value + "'");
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

        const std::vector<std::string>& m_args;
        const CommandSyntax& m_syntax;
        size_t m_next { 0 };
        ParsedCommand m_result;
        std::optional<std::string> m_fault;
    };

}

bool CommandSyntax::Takes(SharedOption option) const
{
    return std::find(shared.begin(), shared.end(), option) != shared.end();
}

CommandSyntax FilesInDirectorySyntax(std::string name, std::string summary, std::vector<std::string> usage,
    std::vector<SharedOption> shared, std::string_view files)
{
    CommandSyntax syntax;
    syntax.name = std::move(name);
    syntax.summary = std::move(summary);
    syntax.usage = std::move(usage);
    syntax.shared = std::move(shared);
    syntax.options = { { "--dir", "DIR", "the directory of the " + std::string(files) + " (default: the working directory)" } };
    syntax.directoryOption = "--dir";
    syntax.takesOperands = true;
    return syntax;
}

OptionHelp MaskOperand(std::string_view purpose)
{
    return { "MASK...", "", "the files" + std::string(purpose) + " in DIR: names, or masks with * and ?" };
}

std::string UsageFault(const CommandSyntax& syntax, std::string_view fault)
{
    return "zarvo " + syntax.name + ": " + std::string(fault) + " (try zarvo " + syntax.name + " --help)";
}

void ListOptions::ApplyTo(Catalogue& catalogue) const
{
    if (patternList)
        catalogue.PatternList = *patternList;
    if (sort)
        catalogue.Sort = *sort;
    if (viewAllFiles)
        catalogue.ViewAllFiles = 1;
}

Result<ParsedCommand, std::string> ParseCommand(const std::vector<std::string>& args, const CommandSyntax& syntax)
{
    return Parser(args, syntax).Run();
}

Result<void, std::string> EnterListedDirectory(const ListOptions& options)
{
    const std::string given = options.directory.value_or(".");
    auto fault = [&](DosError error) {
        if (error == DosError::FileNotFound)
            error = DosError::PathNotFound;
        return DosFailureText("cannot make '" + given + "' the current directory", error);
    };
    // Resolved before the drives are read: starting on no drive moves the working directory.
    auto hostPath = RealHostPath(given);
    if (!hostPath.ok())
        return fault(hostPath.error());
    if (auto drives = InitialiseDrives(); !drives.ok())
        return fault(drives.error());
    if (auto entered = ChangeDirectoryToHost(hostPath.value()); !entered.ok())
        return fault(entered.error());
    if (options.walked)
        if (auto same = CheckWorkingDirectory(*options.walked); !same.ok())
            return fault(same.error());
    return {};
}

Result<std::string, std::string> EnterListedCurDir(const ListOptions& options)
{
    TRY(EnterListedDirectory(options));
    return Described(ReadCurDir(), "cannot read the current directory");
}

}
