#include "switcher/Cp1251.h"

#include <gtest/gtest.h>
#include <iconv.h>

std::string Cp1251(const std::string& utf8) {
    iconv_t cd = iconv_open("CP1251", "UTF-8");
    std::string in = utf8;
    std::string out(in.size(), '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    size_t inLeft = in.size();
    size_t outLeft = out.size();
    const size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    EXPECT_NE(result, static_cast<size_t>(-1)) << "not convertible: " << utf8;
    out.resize(out.size() - outLeft);
    return out;
}
