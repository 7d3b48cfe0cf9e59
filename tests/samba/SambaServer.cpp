#include "SambaServer.h"
#include "tests/support/HostFileText.h"
#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zarvo::test {

namespace {

constexpr int PortAttempts = 3;
constexpr auto StartTimeout = std::chrono::seconds(15);
constexpr auto StopTimeout = std::chrono::seconds(5);

// The programs live in sbin, which a user's PATH may leave out.
std::string FindProgram(const std::string& name)
{
    std::string path = getenv("PATH") ? getenv("PATH") : "";
    path += ":/usr/sbin:/sbin:/usr/bin:/bin";
    for (size_t from = 0; from <= path.size();) {
        size_t end = path.find(':', from);
        if (end == std::string::npos)
            end = path.size();
        std::string candidate = path.substr(from, end - from) + "/" + name;
        if (end > from && access(candidate.c_str(), X_OK) == 0)
            return candidate;
        from = end + 1;
    }
    return {};
}

// A port the kernel has just given out and taken back: free unless someone takes it meanwhile.
int SparePort()
{
    int socketFd = socket(AF_INET, SOCK_STREAM, 0);
    if (socketFd < 0)
        return 0;
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
        && getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(socketFd);
    return port;
}

bool Accepts(int port)
{
    int socketFd = socket(AF_INET, SOCK_STREAM, 0);
    if (socketFd < 0)
        return false;
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool accepted = connect(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(socketFd);
    return accepted;
}

// Starts `argv` with no standard input and both outputs to `outputPath`. The child
// is ended with SIGTERM when the test process dies, so no server outlives a crashed test. It
// leads a process group of its own: smbd ends its whole group when it stops, and that must not
// take the test and whatever started it along.
pid_t Spawn(const std::vector<std::string>& argv, const std::string& outputPath)
{
    pid_t parent = getpid();
    pid_t child = fork();
    if (child != 0)
        return child;
    if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent || setpgid(0, 0) != 0)
        _exit(127);
    int input = open("/dev/null", O_RDONLY);
    int output = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (input < 0 || output < 0)
        _exit(127);
    dup2(input, 0);
    dup2(output, 1);
    dup2(output, 2);
    std::vector<char*> args;
    for (const auto& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
}

// Whether a child has ended, without reaping it: until it is reaped, the id of the process group
// it leads cannot name another.
bool Exited(pid_t child)
{
    siginfo_t info {};
    return waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == child;
}

// The exit status of a finished child, -1 when it did not exit normally.
int Finish(pid_t child)
{
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string LastLine(const std::string& text)
{
    std::vector<std::string> lines = SplitLines(text);
    while (!lines.empty() && lines.back().find_first_not_of(" \t") == std::string::npos)
        lines.pop_back();
    return lines.empty() ? "no output" : lines.back().substr(lines.back().find_first_not_of(" \t"));
}

std::string UserName()
{
    const passwd* entry = getpwuid(geteuid());
    return entry ? entry->pw_name : "";
}

}

SambaServer::SambaServer(std::string root, std::string share)
    : m_root(std::filesystem::path(root).lexically_normal())
    , m_share(std::filesystem::path(share).lexically_normal())
    , m_user(UserName())
    , m_smbd(FindProgram("smbd"))
    , m_smbclient(FindProgram("smbclient"))
{
}

SambaServer::~SambaServer()
{
    Stop();
}

std::string SambaServer::Start()
{
    if (m_smbd.empty() || m_smbclient.empty())
        return "smbd or smbclient is not installed (Debian: samba, smbclient)";
    if (m_user.empty())
        return "the test's user has no name";
    // The server's processes that outlive it come to the test, not to an init that may not reap.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    std::error_code error;
    for (const char* sub : { "lock", "state", "cache", "private", "pid", "ncalrpc", "log" })
        std::filesystem::create_directories(m_root + "/" + sub, error);
    if (error)
        return "cannot make the server's directories under " + m_root;
    RunProgram(m_smbd, { "--version" }, m_root, m_root);
    m_version = LastLine(ReadHostFile(m_root + "/stdout"));
    if (m_version.rfind("Version ", 0) == 0)
        m_version.erase(0, 8);
    std::string why;
    for (int attempt = 0; attempt < PortAttempts; ++attempt) {
        why = TryPort(SparePort());
        if (why.empty())
            return {};
    }
    return why;
}

std::string SambaServer::TryPort(int port)
{
    if (port == 0)
        return "no spare port on 127.0.0.1";
    WriteConfiguration(port);
    m_pid = Spawn(
        { m_smbd, "--foreground", "--no-process-group", "--debug-stdout", "-s", ConfigPath() }, m_root + "/smbd.out");
    if (WaitUntilListening(port)) {
        m_port = port;
        return {};
    }
    Stop();
    return "smbd " + m_version + " did not start: " + LastLine(ReadHostFile(m_root + "/smbd.out"));
}

// DOS attributes in the extended attribute only (no mapping onto the mode bits); the default
// mangling (hash2) for the short names; clients are guests, who are the test's user; no
// printing, no NetBIOS, nothing outside m_root. A guest needs no password database entry, so
// an unprivileged user can run the server too.
void SambaServer::WriteConfiguration(int port) const
{
    std::ofstream out(ConfigPath(), std::ios::trunc);
    out << "[global]\n"
        << "  server role = standalone server\n"
        << "  workgroup = ZARVOTEST\n"
        << "  interfaces = 127.0.0.1\n"
        << "  bind interfaces only = yes\n"
        << "  smb ports = " << port << "\n"
        << "  disable netbios = yes\n"
        << "  map to guest = bad user\n"
        << "  guest account = " << m_user << "\n"
        << "  passdb backend = tdbsam:" << m_root << "/private/passdb.tdb\n";
    for (const char* sub : { "lock", "state", "cache", "pid" })
        out << "  " << sub << " directory = " << m_root << "/" << sub << "\n";
    out << "  ncalrpc dir = " << m_root << "/ncalrpc\n"
        << "  private dir = " << m_root << "/private\n"
        << "  log file = " << m_root << "/log/smbd.log\n"
        << "  load printers = no\n"
        << "  printing = bsd\n"
        << "  printcap name = /dev/null\n"
        << "  disable spoolss = yes\n"
        << "  mangling method = hash2\n"
        << "[share]\n"
        << "  path = " << m_share << "\n"
        << "  read only = no\n"
        << "  guest ok = yes\n"
        << "  guest only = yes\n"
        << "  store dos attributes = yes\n"
        << "  map archive = no\n"
        << "  map hidden = no\n"
        << "  map system = no\n"
        << "  map readonly = no\n"
        << "  mangled names = yes\n";
}

bool SambaServer::WaitUntilListening(int port)
{
    auto deadline = std::chrono::steady_clock::now() + StartTimeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (Exited(m_pid))
            return false;
        if (Accepts(port))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

void SambaServer::Stop()
{
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGTERM);
    auto deadline = std::chrono::steady_clock::now() + StopTimeout;
    while (!Exited(m_pid)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(m_pid, SIGKILL);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Helpers of the server that have not gone with it; those it left behind are ours to reap
    // (see Start), so none is left over as a zombie.
    kill(-m_pid, SIGKILL);
    Finish(m_pid);
    int status = 0;
    while (waitpid(-m_pid, &status, 0) > 0) {}
    m_pid = -1;
}

ProgramRun SambaServer::Client(
    const std::string& command, const std::string& directory, const EnvironmentChange& environment) const
{
    std::vector<std::string> args { "//127.0.0.1/share", "-p", std::to_string(m_port), "-s", ConfigPath(), "-N" };
    if (!directory.empty())
        args.insert(args.end(), { "-D", directory });
    args.insert(args.end(), { "-c", command });
    return RunProgram(m_smbclient, args, m_root, m_root, environment);
}

}
