#pragma once

#include <string>

// The Windows-1251 bytes of a UTF-8 text, converted by the system's own converter (so
// expected texts can be written as the user reads them); a character Windows-1251 does
// not have fails the test that asked.
std::string Cp1251(const std::string& utf8);
