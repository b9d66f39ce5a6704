// tavorin-e2e <command> [args] [+ <command> [args]]...
// Commands run in order in one process (so timings between them are tight);
// the first failure prints "FAIL <reason>" and ends with exit code 1.
// "tavorin-e2e windows <window>..." instead runs the other-applications server.

#include <cstdio>
#include <exception>

#include "driver.h"
// After <windows.h>, which it needs.
#include <shellapi.h>

namespace {

std::vector<std::string> CommandLineArgs() {
    int n = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &n);
    std::vector<std::string> args;
    for (int i = 1; i < n; ++i) args.push_back(e2e::Utf8(argv[i]));
    LocalFree(argv);
    return args;
}

// A fault ends the run with its code and place on the output, not silently.
LONG WINAPI ReportCrash(EXCEPTION_POINTERS* info) {
    char line[96];
    std::snprintf(line, sizeof line, "FAIL the driver crashed: exception 0x%08lx at %p",
                  static_cast<unsigned long>(info->ExceptionRecord->ExceptionCode),
                  info->ExceptionRecord->ExceptionAddress);
    e2e::Print(line);
    return EXCEPTION_EXECUTE_HANDLER;
}

}  // namespace

int main() {
    SetUnhandledExceptionFilter(ReportCrash);
    // Real pixels, as the program sees them: a DPI-unaware driver would read
    // scaled coordinates of the program's windows and of the pointer at 144 DPI.
    SetProcessDPIAware();
    std::vector<std::string> args = CommandLineArgs();
    if (args.empty()) {
        e2e::Print("usage: tavorin-e2e <command> [args] [+ <command> [args]]...");
        return 2;
    }
    try {
        if (args[0] == "windows") return e2e::RunWindowsServer(e2e::Args(args.begin() + 1, args.end()));
        if (args[0] == "watch") return e2e::RunMouseWatch(e2e::Args(args.begin() + 1, args.end()));
        e2e::Args cmd;
        long long actionStart = 0;  // of the action just before, when there is one
        for (std::size_t i = 0; i <= args.size(); ++i) {
            if (i < args.size() && args[i] != "+") {
                cmd.push_back(args[i]);
                continue;
            }
            if (cmd.empty()) continue;
            const long long now = e2e::NowMs();
            if (e2e::IsWaitCommand(cmd[0])) {
                e2e::RunWait(cmd, actionStart ? actionStart : now);
                actionStart = 0;
            } else {
                e2e::RunAction(cmd);
                actionStart = cmd[0] == "sleep" ? 0 : now;
            }
            cmd.clear();
        }
    } catch (const e2e::Failure& f) {
        e2e::Print("FAIL " + f.message);
        return 1;
    } catch (const std::exception& e) {
        e2e::Print(std::string("FAIL the driver's own fault: ") + e.what());
        return 1;
    } catch (...) {
        e2e::Print("FAIL the driver's own fault: an unknown exception");
        return 1;
    }
    return 0;
}
