/*
 * Quotes one argument for a Windows command line. An argument that is not empty and holds no blank
 * or quote is returned as it is.
 */
#include "win32/CommandLine.h"

std::wstring QuotedArgument(const std::wstring& argument) {
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        return argument;
    }
    std::wstring quoted = L"\"";
    size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // One backslash before a quote becomes three and the quote; before any other character it
        // stays one.
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted.push_back(c);
    }
    // Trailing backslashes are doubled so that the closing quote is not escaped: `a b\` becomes
    // `"a b\\"`.
    quoted.append(backslashes * 2, L'\\');
    quoted.push_back(L'"');
    return quoted;
}
