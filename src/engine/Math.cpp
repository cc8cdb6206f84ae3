/*
 * Reads an HTML colour text into a Color, two hex digits per channel.
 */
#include "engine/Math.h"

#include <cstring>

namespace Engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool ReadByte(const char* p, float& out) {
    int hi = HexDigit(p[0]);
    int lo = HexDigit(p[1]);
    if (hi < 0 || lo < 0)
        return false;
    // Scales to 0 to 1: "80" is 8 * 16 + 0 = 128, about 0.502.
    out = static_cast<float>(hi * 16 + lo) / 255.0f;
    return true;
}
}  // namespace

bool TryParseHtmlColor(const char* text, Color& out) {
    if (text == nullptr || text[0] != '#')
        return false;
    size_t len = std::strlen(text + 1);
    if (len != 6 && len != 8)
        return false;
    // Filled locally so that a failure leaves `out` untouched; with six digits alpha keeps its
    // default of 1.
    Color c;
    if (!ReadByte(text + 1, c.r) || !ReadByte(text + 3, c.g) || !ReadByte(text + 5, c.b))
        return false;
    if (len == 8 && !ReadByte(text + 7, c.a))
        return false;
    out = c;
    return true;
}

}  // namespace Engine
