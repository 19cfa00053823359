#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Template::Tweaks {

/// The composer counter labels are set through: take one from the pool, append values,
/// and ToString hands back the composed text, from a cache of recently composed texts
/// when an equal text was composed before, and returns the composer to the pool.
///
///     label.SetText(NonAllocString::Get().Append(kills).Append(" / ").Append(total).ToString());
///
/// Pool and cache are warmed when first used, so composing a text shown before never
/// allocates, and a new short text reuses the storage of the oldest cached one.
/// Main thread only.
class NonAllocString {
public:
    /// Composers that may be in use at once.
    static constexpr std::size_t PoolSize = 8;
    /// Distinct texts the cache keeps; the oldest gives way to a new one.
    static constexpr std::size_t CacheSize = 128;

    /// An empty composer from the pool; finish it with ToString.
    static NonAllocString& Get();

    /// Appends text.
    NonAllocString& Append(std::string_view value);
    /// Appends text.
    NonAllocString& Append(const char* value) { return Append(std::string_view(value)); }
    /// Appends an integer in decimal digits.
    NonAllocString& Append(int value);
    /// Appends a float the shortest way that reads back the same, with a point ("1.5", "2").
    NonAllocString& Append(float value);

    /// The text composed so far.
    std::string_view View() const { return text; }
    /// The composed text from the cache (equal texts give the same string), and the composer
    /// back to the pool. The reference stays valid until CacheSize other texts have been composed.
    const std::string& ToString();

private:
    NonAllocString() = default;
    friend struct NonAllocStringPool;

    std::string text;
    bool inUse = false;
};

}  // namespace Template::Tweaks
