// One table of platform cases, run against the simulated desktop by the unit
// tests and against the real one by tavorin-contract.exe (under Wine in the
// end-to-end tests). Each case says what Windows' documentation says and
// where; a case where Wine does otherwise says what Wine does, and which of
// the two the simulated desktop follows.
#pragma once

#include <span>
#include <string>

#include "contract/contract_desk.h"

namespace tav::contract {

enum class Follows { Documentation, Wine };

struct Case {
    const char* name;
    const char* page;    // the documentation page the rule is taken from
    const char* says;    // the rule, in the page's words or close to them
    const char* expect;  // what a case finds on a desk that keeps the rule
    // What it finds under Wine instead, and why; nullptr when Wine keeps it.
    const char* wine = nullptr;
    const char* wineNote = nullptr;
    Follows fake = Follows::Documentation;
    std::string (*run)(IContractDesk&) = nullptr;
    // Where the 32-bit build under Wine finds otherwise again, and why.
    const char* wine32 = nullptr;
    const char* wine32Note = nullptr;
};

std::span<const Case> Cases();

// An observation matches an expectation when every "name=value" word is the
// same, except that a value the desk cannot see ("name=unseen") matches any.
bool Matches(const std::string& observed, const std::string& expected);

enum class DeskKind { Simulated, Wine, Wine32, Windows };

// What the case must find on that desk.
const char* ExpectedOn(const Case& c, DeskKind desk);

}  // namespace tav::contract
