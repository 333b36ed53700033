/*
 * Checks HandlerRunner. It runs each handler and passes the message of any exception that escapes
 * to the error callback. Once an end has been requested, it calls the end callback only after the
 * outermost Run returns. Nested Runs and errors do not end the runner early.
 */
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "window/HandlerRunner.h"

using window::HandlerRunner;

namespace {

// Both callbacks write into the same log as the handlers, so each test can check how callback
// calls and handler steps interleave.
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
    // The end has already fired once the first outermost Run returned; this later handler still
    // runs, and no second "end" follows it.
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
        // An end requested before a throw still happens, but only after the error has been shown.
        r.runner.RequestEnd();
        throw std::runtime_error("late");
    });
    EXPECT_EQ(r.log, (std::vector<std::string>{"error cannot read the list", "error std::bad_alloc",
                                               "error late", "end"}));
}

TEST(HandlerRunner, AnErrorInANestedHandlerEndsOnlyThatHandler) {
    Recorder r;
    r.runner.Run([&] {
        // The inner error is reported at once, and the outer handler's remaining steps still run.
        r.runner.Run([] { throw std::runtime_error("inner"); });
        r.log.push_back("outer goes on");
    });
    EXPECT_EQ(r.log, (std::vector<std::string>{"error inner", "outer goes on"}));
}
