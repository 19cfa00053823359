/*
 * Composes short texts in pooled buffers and hands them out from a ring of cached strings. Get
 * takes a free composer, the Append calls extend its text, and ToString looks that text up in the
 * cache, storing it if new, before releasing the composer. Pool and cache are single static
 * objects without locking. A composer that never reaches ToString stays taken.
 */
#include "game/Template/Tweaks/NonAllocString.h"

#include <fmt/format.h>

#include <array>
#include <cassert>
#include <functional>
#include <iterator>

namespace Template::Tweaks {

namespace {

/// Room each composer and each cached text starts with; counter texts are far shorter.
constexpr std::size_t WarmCapacity = 48;

/// Recently composed texts in a ring; a lookup compares hashes first.
struct TextCache {
    TextCache() {
        for (std::string& text : texts) text.reserve(WarmCapacity);
    }

    const std::string& Find(std::string_view text) {
        const std::size_t hash = std::hash<std::string_view>{}(text);
        // Only the first `stored` slots hold texts. A hit doesn't renew a text's place, so even
        // one in frequent use is overwritten when its slot comes round.
        for (std::size_t i = 0; i < stored; ++i) {
            if (hashes[i] == hash && texts[i] == text) return texts[i];
        }
        return Store(text, hash);
    }

private:
    const std::string& Store(std::string_view text, std::size_t hash) {
        // Slots are filled from 0 to 127, then the 129th distinct text overwrites slot 0.
        // References handed out for that slot then show the new text.
        const std::size_t slot = next;
        next = (next + 1) % NonAllocString::CacheSize;
        if (stored < NonAllocString::CacheSize) ++stored;
        // Copies into the slot's existing buffer, which allocates only if the text exceeds its
        // capacity.
        texts[slot].assign(text);
        hashes[slot] = hash;
        return texts[slot];
    }

    std::array<std::string, NonAllocString::CacheSize> texts;
    std::array<std::size_t, NonAllocString::CacheSize> hashes{};
    std::size_t stored = 0;
    std::size_t next = 0;
};

TextCache& Cache() {
    static TextCache cache;
    return cache;
}

}  // namespace

// Declared outside the unnamed namespace because the header names it as a friend; that gives it
// access to the private constructor, `text` and `inUse`.
struct NonAllocStringPool {
    NonAllocStringPool() {
        for (NonAllocString& composer : composers) composer.text.reserve(WarmCapacity);
    }

    NonAllocString& Take() {
        for (NonAllocString& composer : composers) {
            if (composer.inUse) continue;
            composer.inUse = true;
            // Clearing here removes the previous text, which ToString leaves in place, and in
            // practice keeps the reserved capacity.
            composer.text.clear();
            return composer;
        }
        assert(false && "every composer is taken: finish each one with ToString");
        composers[0].text.clear();
        return composers[0];
    }

    NonAllocString composers[NonAllocString::PoolSize];
};

namespace {

NonAllocStringPool& Pool() {
    static NonAllocStringPool pool;
    return pool;
}

}  // namespace

NonAllocString& NonAllocString::Get() {
    Cache();  // warm both before the first text is composed
    return Pool().Take();
}

NonAllocString& NonAllocString::Append(std::string_view value) {
    text.append(value);
    return *this;
}

NonAllocString& NonAllocString::Append(int value) {
    // The digits are written to a buffer inside `format_int`, so no temporary string is needed.
    const fmt::format_int digits(value);
    text.append(digits.data(), digits.size());
    return *this;
}

NonAllocString& NonAllocString::Append(float value) {
    fmt::format_to(std::back_inserter(text), "{}", value);
    return *this;
}

const std::string& NonAllocString::ToString() {
    // The cache holds its own copy, so the result doesn't depend on the composer, which may be
    // reused straight after.
    const std::string& cached = Cache().Find(text);
    inUse = false;
    return cached;
}

}  // namespace Template::Tweaks
