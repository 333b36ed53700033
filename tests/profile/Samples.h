#pragma once

#include <ostream>
#include <string>

// Texts that both the engine's tests and those of profile files on disk take.
namespace profile::samples {

using namespace std::string_literals;

// Every kind of line the engine must carry through unchanged.
inline const std::string kFixture =
    "\xEF\xBB\xBF; settings written by hand\r\n"
    "loose=before any section\r\n"
    "\r\n"
    "[MAIN]\r\n"
    "User Objects=Airplane, Helicopter\r\n"
    "  Spaced Key   =   spaced value  \t\r\n"
    "\tTabbed=\tvalue\n"
    "no equals sign here\r\n"
    "; comment = not a key\r\n"
    "\r\n"
    "  [ DISPLAY ]   ; trailing remark\n"
    "Res=1024x768\n"
    "\n"
    "\n"
    "[JOYSTICK 1]\r"
    "AXIS_EVENT_00=AXIS_AILERONS_SET\r"
    "\r"
    "[joystick 1]\r\n"
    "AXIS_EVENT_00=lower twin\r\n"
    "[IO]\r\n"
    "TEST=Done";

// Writes that cannot be stored as one line: each is refused, and the document with it.
struct RefusedCase {
    std::string name;
    std::string section;
    std::string key;
    std::string value;
};

inline void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

inline const RefusedCase kRefusedCases[] = {
    {"LineBreakInValue", "A", "k", "1\r\n[JOYSTICK 1]\r\nx=1"},
    {"LoneCrInValue", "A", "k", "1\rx=2"},
    {"NulInValue", "A", "k", "1\0"s},
    {"LineBreakInSection", "A\n", "k", "1"},
    {"BracketInSection", "A]B", "k", "1"},
    {"EqualsInKey", "A", "k=x", "1"},
    {"KeyReadAsComment", "A", ";k", "1"},
    {"KeyReadAsSection", "A", "[k", "1"},
    {"KeyWithOuterBlank", "A", " k", "1"},
    {"SectionWithOuterBlank", "A ", "k", "1"},
};

}  // namespace profile::samples
