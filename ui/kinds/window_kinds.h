#pragma once

// The program's kinds of window, each listed once: its role, its language and its step.
// How each kind opens is window_kind_openers.h; what each shows is the windows' own forms
// and, for the tests, their record of the design (tests/support/window_oracle.h), which
// pairs its own facts with this list and never reads the program's texts from here.
//
// Plain C++ on purpose: the tests' record of the design reads this list without linking
// the windows. Every table that says something per role is indexed by WindowRole and
// checked against kRoles at compile time, and every switch on a role is built with
// -Werror=switch (ui/kinds/CMakeLists.txt), so a role added without its case does not build.

#include "core/descriptor_banks.h"

#include <cstddef>
#include <iterator>

namespace velmora::ui {

enum class WindowRole { Start, Main, Step, Results, Trait };

// A role's name where a script or a benchmark names it.
struct RoleEntry {
    WindowRole role;
    const char* name;
};

// clang-format off
inline constexpr RoleEntry kRoles[] = {
    {WindowRole::Start, "start"},
    {WindowRole::Main, "main"},
    {WindowRole::Step, "step"},
    {WindowRole::Results, "results"},
    {WindowRole::Trait, "trait"},
};
// clang-format on

constexpr std::size_t roleIndex(WindowRole role)
{
    return static_cast<std::size_t>(role);
}

// True when entry i of the table is role i's, for every role: a role left out, or
// entries out of order, fail the static_assert that asks.
template <typename Table>
constexpr bool isIndexedByRole(const Table& table)
{
    if (std::size(table) != std::size(kRoles))
        return false;
    for (std::size_t i = 0; i < std::size(kRoles); ++i) {
        if (roleIndex(table[i].role) != i)
            return false;
    }
    return true;
}
static_assert(isIndexedByRole(kRoles), "every role has its name, in the order of WindowRole");

constexpr const char* roleName(WindowRole role)
{
    return kRoles[roleIndex(role)].name;
}

// One kind of window: the start and results windows have only an English kind (the
// results window is the same whichever language's window opens it).
struct RegisteredKind {
    WindowRole role;
    Language language;
    int step; // 1..4 for step windows, 0 for the others
};

// Every kind, in the order the tests list and name them.
// One kind a line, as a new kind is added.
// clang-format off
inline constexpr RegisteredKind kWindowKinds[] = {
    {WindowRole::Start, Language::English, 0},
    {WindowRole::Main, Language::English, 0},
    {WindowRole::Main, Language::Spanish, 0},
    {WindowRole::Step, Language::English, 1},
    {WindowRole::Step, Language::English, 2},
    {WindowRole::Step, Language::English, 3},
    {WindowRole::Step, Language::English, 4},
    {WindowRole::Step, Language::Spanish, 1},
    {WindowRole::Step, Language::Spanish, 2},
    {WindowRole::Step, Language::Spanish, 3},
    {WindowRole::Step, Language::Spanish, 4},
    {WindowRole::Results, Language::English, 0},
    {WindowRole::Trait, Language::English, 0},
    {WindowRole::Trait, Language::Spanish, 0},
};
// clang-format on

constexpr bool hasRoleEntry(const RegisteredKind& kind)
{
    return roleIndex(kind.role) < std::size(kRoles);
}

constexpr bool everyKindHasItsRole()
{
    for (const RegisteredKind& kind : kWindowKinds) {
        if (!hasRoleEntry(kind))
            return false;
    }
    return true;
}
static_assert(everyKindHasItsRole(), "a kind's role is missing from kRoles");

} // namespace velmora::ui
