#include "window/HandlerRunner.h"

#include <exception>
#include <utility>

namespace window {

HandlerRunner::HandlerRunner(std::function<void(const std::string&)> showException,
                             std::function<void()> endApplication)
    : showException_(std::move(showException)), endApplication_(std::move(endApplication)) {}

void HandlerRunner::Run(const std::function<void()>& handler) {
    {
        // Counts this handler as running until its box, if any, is closed too.
        struct Depth {
            int& depth;
            explicit Depth(int& d) : depth(d) { ++depth; }
            ~Depth() { --depth; }
        } running(depth_);
        try {
            handler();
        } catch (const std::exception& error) {
            showException_(error.what());
        } catch (...) {
            showException_("Unknown error");
        }
    }
    if (depth_ == 0 && endRequested_ && !ended_) {
        ended_ = true;
        endApplication_();
    }
}

}  // namespace window
