#pragma once

#include <string>

// `argument` as it must stand in a Windows command line for the C runtime's
// parser to give it back whole: in quotes when it holds blanks or quotes or is
// empty, a quote escaped by a backslash, backslashes doubled where a quote
// follows them.
std::wstring QuotedArgument(const std::wstring& argument);
