#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "BoxCloser.h"
#include "window/HandlerRunner.h"
#include "window/qt/MessageBoxes.h"

using window::HandlerRunner;

namespace {

struct Recorder {
    std::vector<std::string> log;
    HandlerRunner runner{[this](const std::string& message) { log.push_back("error " + message); },
                         [this] { log.push_back("end"); }};
};

}  // namespace

TEST(HandlerRunner, EndsOnceTheOutermostHandlerHasReturned) {
    Recorder r;
    r.runner.Run([&] {
        r.runner.RequestEnd();
        r.log.push_back("asked");
        // A box opened after the request: its handlers run, nothing ends meanwhile.
        r.runner.Run([&] { r.log.push_back("nested"); });
        r.log.push_back("outer goes on");
    });
    r.runner.Run([&] { r.log.push_back("later"); });
    EXPECT_EQ(r.log,
              (std::vector<std::string>{"asked", "nested", "outer goes on", "end", "later"}));
    EXPECT_TRUE(r.runner.EndRequested());
}

TEST(HandlerRunner, ShowsAnEscapedErrorAndGoesOn) {
    Recorder r;
    r.runner.Run([] { throw std::runtime_error("cannot read the list"); });
    r.runner.Run([] { throw std::bad_alloc(); });
    r.runner.Run([&] {
        r.runner.RequestEnd();
        throw std::runtime_error("late");
    });
    EXPECT_EQ(r.log, (std::vector<std::string>{"error cannot read the list", "error std::bad_alloc",
                                               "error late", "end"}));
}

TEST(HandlerRunner, AnErrorInANestedHandlerEndsOnlyThatHandler) {
    Recorder r;
    r.runner.Run([&] {
        r.runner.Run([] { throw std::runtime_error("inner"); });
        r.log.push_back("outer goes on");
    });
    EXPECT_EQ(r.log, (std::vector<std::string>{"error inner", "outer goes on"}));
}

TEST(ExceptionBox, IsTitledRedazoWithTheMessageEndingInAFullStop) {
    struct Case {
        std::string message;
        QString text;
    };
    const Case cases[] = {
        {"std::bad_alloc", "std::bad_alloc."},
        {"List index out of bounds (3).", "List index out of bounds (3)."},
        {"", ""},
        {"\xd0\xa4\xd0\xb0\xd0\xb9\xd0\xbb", "Файл."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(window::ExceptionText(c.message), c.text) << c.message;
    }
    BoxCloser closer;
    window::ShowExceptionBox("std::bad_alloc");
    ASSERT_EQ(closer.boxes.size(), 1u);
    EXPECT_EQ(closer.boxes[0].title, "Redazo");
    EXPECT_EQ(closer.boxes[0].text, "std::bad_alloc.");
    EXPECT_EQ(closer.boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(closer.boxes[0].buttons, QStringList{"OK"});
}
