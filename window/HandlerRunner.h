#pragma once

#include <functional>
#include <string>

namespace window {

// Runs the window's event handlers, one entry point for all of them, and carries the
// end request.
//
// An exception that leaves a handler is shown (by `showException`, with its message) and
// the window goes on: Qt lets no exception out of an event handler.
//
// Ending: RequestEnd only marks the end as pending. The handler that asked runs on to its
// end, and message boxes opened meanwhile show and wait as usual. When the outermost
// handler has returned, `endApplication` runs, once. The end is never posted as a quit
// event: a box's own event loop would take it and close itself instead of the program.
class HandlerRunner {
  public:
    HandlerRunner(std::function<void(const std::string& message)> showException,
                  std::function<void()> endApplication);

    void Run(const std::function<void()>& handler);

    void RequestEnd() { endRequested_ = true; }
    bool EndRequested() const { return endRequested_; }

  private:
    std::function<void(const std::string&)> showException_;
    std::function<void()> endApplication_;
    int depth_ = 0;  // handlers running, nested ones included
    bool endRequested_ = false;
    bool ended_ = false;
};

}  // namespace window
