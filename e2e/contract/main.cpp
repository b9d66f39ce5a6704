// tavorin-contract.exe: the platform contract's cases (tests/contract) on the
// real desktop, through the program's own Win32 layer. One line per case:
//   OK contract <case>: <what it found>
//   FAIL contract <case>: found '<...>', expected '<...>' | <rule> | <page>
// and, where Wine is known to differ from the documentation, what the
// documentation expects and what the simulated desktop follows. Ends with a
// VALUE line of the counts; the exit code is the number of failed cases.
//   tavorin-contract.exe [case-name-prefix]
#include "win32_contract_desk.h"

#include <objbase.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "contract/contract_cases.h"

namespace {

void Say(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

bool UnderWine() {
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tav::contract;
    const char* only = argc > 1 ? argv[1] : "";
    const bool wine = UnderWine();
    const DeskKind kind = !wine ? DeskKind::Windows : sizeof(void*) == 4 ? DeskKind::Wine32 : DeskKind::Wine;
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    int failed = 0, ran = 0, differs = 0;
    {
        Win32ContractDesk desk;
        if (!desk.Ready()) {
            Say("FAIL contract: the desk's own windows could not be made");
            return 1;
        }
        Say(std::string("VALUE contract desk ") + (wine ? "Wine" : "Windows"));
        for (const Case& c : Cases()) {
            if (std::strncmp(c.name, only, std::strlen(only)) != 0) continue;
            ++ran;
            desk.Reported() = Reports{};
            std::string observed;
            try {
                observed = c.run(desk);
            } catch (const std::exception& e) {
                observed = std::string("exception: ") + e.what();
            }
            desk.EndCase();
            const char* expected = ExpectedOn(c, kind);
            if (Matches(observed, expected)) {
                Say(std::string("OK contract ") + c.name + ": " + observed);
            } else {
                ++failed;
                Say(std::string("FAIL contract ") + c.name + ": found '" + observed + "', expected '" + expected +
                    "' | " + c.says + " | " + c.page);
            }
            if (kind == DeskKind::Wine32 && c.wine32) {
                ++differs;
                Say(std::string("VALUE contract ") + c.name + " differs under 32-bit Wine: " + c.wine32Note +
                    " The documentation's outcome: '" + c.expect + "'.");
            } else if (c.wine) {
                ++differs;
                Say(std::string("VALUE contract ") + c.name + " differs under Wine: " + c.wineNote +
                    " The documentation's outcome: '" + c.expect + "'; the simulated desktop follows " +
                    (c.fake == Follows::Wine ? "Wine." : "the documentation."));
            }
        }
    }
    CoUninitialize();
    Say("VALUE contract " + std::to_string(ran) + " cases, " + std::to_string(ran - failed) + " kept, " +
        std::to_string(failed) + " failed, " + std::to_string(differs) + " where Wine differs from the documentation");
    return failed;
}
