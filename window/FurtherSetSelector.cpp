#include "gradientbutton/GradientButton.h"
#include "platform/Existence.h"
#include "switcher/Folders.h"
#include "switcher/SetNumbers.h"
#include "window/FurtherSetCaption.h"
#include "window/MainForm.h"

// The further-set selector: "<" and ">" choose one of the sets 3 to 10, whose number the
// further-set button keeps in its Tag.

namespace window {

namespace {

// The tone of a refused step.
constexpr int kBeepHz = 100;
constexpr int kBeepMs = 100;

}  // namespace

void MainForm::StepFurtherSet(int step) {
    gradientbutton::GradientButton& furtherSet = view_.Button(FormButton::FurtherSet);
    const int number = furtherSet.Tag();
    const int next = number + step;
    if (next < switcher::kFirstFurtherSet || next > switcher::kLastFurtherSet) {
        return;  // at either end of the range: nothing, not even a sound
    }
    // Only onto a set whose file exists; a missing one is never skipped over.
    const std::string set = switcher::ControlSetFile(core_.folders(), next);
    if (!platform::Exists(set)) {
        beeper_->Beep(kBeepHz, kBeepMs);
        return;
    }
    furtherSet.SetTag(next);
    UpdateAnotherCaption();
}

void MainForm::UpdateAnotherCaption() {
    gradientbutton::GradientButton& furtherSet = view_.Button(FormButton::FurtherSet);
    furtherSet.SetButtonText(FurtherSetCaption(furtherSet.Tag()));
}

}  // namespace window
