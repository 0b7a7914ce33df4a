#pragma once

#include <array>
#include <cstddef>
#include <utility>

// Hooks kept one per value of an enumeration (a sheet dialog, a kind of
// annotation), each entered by the folder above that builds its target. A
// value without one is not part of the program yet.
template <class Key, class Hook, int Count>
class HookTable {
public:
    // An empty hook takes the value's out; a value outside the table is ignored.
    void Register(Key key, Hook hook)
    {
        if (const auto index = std::size_t(key); index < hooks_.size())
            hooks_[index] = std::move(hook);
    }

    bool Has(Key key) const
    {
        const auto index = std::size_t(key);
        return index < hooks_.size() && bool(hooks_[index]);
    }

    // A copy, empty when there is none: what it opens may enter hooks meanwhile.
    Hook Find(Key key) const { return Has(key) ? hooks_[std::size_t(key)] : Hook{}; }

private:
    std::array<Hook, Count> hooks_{};
};
