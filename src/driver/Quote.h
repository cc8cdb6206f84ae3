#pragma once
#include <string>
#include <vector>

namespace Driver {

// Texts in failure reasons, quoted so blanks and empty texts show.
inline std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// At most `limit` texts, quoted and joined by ", ", with "…" when there are more.
inline std::string QuotedList(const std::vector<std::string>& texts, std::size_t limit = 12) {
    std::string out;
    for (std::size_t i = 0; i < texts.size() && i < limit; ++i) {
        if (i > 0)
            out += ", ";
        out += Quoted(texts[i]);
    }
    if (texts.size() > limit)
        out += ", ...";
    return out.empty() ? "none" : out;
}

}  // namespace Driver
