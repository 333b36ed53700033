#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "gradientbutton/ButtonHost.h"
#include "gradientbutton/EnteredControl.h"
#include "gradientbutton/GradientButton.h"
#include "window/FormView.h"
#include "window/MainFormLayout.h"

// The main form's window without a toolkit: six gradient buttons laid out as the toolkits
// lay them out (the form wires their events when it is created), the keyboard focus moved
// between them as a toolkit moves it (OnExit of the button that had it, OnEnter of the
// new one), and every box recorded and answered as the user would: OK, or the prepared
// answer to a question (No unless told).
class FakeFormView : public window::FormView {
  public:
    FakeFormView() {
        for (const window::ButtonLayout& layout : window::kFormButtons) {
            Slot& slot = slots_[Index(layout.button)];
            slot.host = std::make_unique<Host>(entered_, menus);
            slot.button = std::make_unique<gradientbutton::GradientButton>(*slot.host);
            window::ApplyLayout(*slot.button, layout);
        }
    }

    gradientbutton::GradientButton& Button(window::FormButton button) override {
        return *slots_[Index(button)].button;
    }
    void SwitchOff(window::FormButton button) override {
        slots_[Index(button)].on = false;
        log.push_back(std::string("off ") + window::LayoutOf(button).name);
    }
    void SwitchOn(window::FormButton button) override {
        slots_[Index(button)].on = true;
        log.push_back(std::string("on ") + window::LayoutOf(button).name);
    }
    void Focus(window::FormButton button) override {
        log.push_back(std::string("focus ") + window::LayoutOf(button).name);
        MoveFocus(button);
    }
    void Hide() override {
        hidden = true;
        log.push_back("hide");
    }
    switcher::Answer ShowMessage(const switcher::Message& message) override {
        log.push_back("box " + message.title);
        boxes.push_back(message);
        return message.kind == switcher::MessageKind::Question ? answer : switcher::Answer::Ok;
    }

    // The focus moving to `button` as the toolkit moves it: by Tab, a click or the form.
    void MoveFocus(window::FormButton button) {
        Slot& next = slots_[Index(button)];
        if (focused_ && focused_ != &next) {
            focused_->host->focused = false;
            focused_->button->FocusLeft(false);
        }
        if (focused_ != &next) {
            focused_ = &next;
            next.host->focused = true;
            next.button->FocusArrived();
        }
    }
    bool On(window::FormButton button) const { return slots_[Index(button)].on; }
    bool Focused(window::FormButton button) const { return slots_[Index(button)].host->focused; }

    // The popup menus the buttons showed, each as its items' texts, and the item the
    // user chooses in every one (-1: none, as Esc).
    struct Menus {
        std::vector<std::vector<std::string>> shown;
        int choice = -1;
    };
    // A right-click on `button`: down and up over it, as the user makes it.
    void RightClick(window::FormButton button) {
        gradientbutton::MouseInput input;
        input.button = gradientbutton::MouseButton::Right;
        input.position = {5, 5};
        Button(button).MouseDown(input, false);
        Button(button).MouseUp(input);
    }
    // Chooses item `item` of the menu of `button`, opened by a right-click.
    void ChooseFromMenu(window::FormButton button, int item) {
        menus.choice = item;
        RightClick(button);
        menus.choice = -1;
    }

    // What the form did to the window, in order: "box <title>", "off <button>", "on
    // <button>", "focus <button>".
    std::vector<std::string> log;
    bool hidden = false;
    std::vector<switcher::Message> boxes;
    switcher::Answer answer = switcher::Answer::No;
    Menus menus;

  private:
    class Host : public gradientbutton::ButtonHost {
      public:
        Host(gradientbutton::EnteredControl& entered, Menus& menus)
            : entered_(entered), menus_(menus) {}
        int Width() const override { return 100; }
        int Height() const override { return 25; }
        void Repaint() override {}
        bool HasFocus() const override { return focused; }
        void TakeFocus() override { focused = true; }
        gradientbutton::EnteredControl& Entered() override { return entered_; }
        void CaptureMouse() override {}
        void ReleaseMouse() override {}
        int ShowPopupMenu(const gradientbutton::PopupMenu& menu, gradientbutton::Point) override {
            std::vector<std::string> texts;
            for (const gradientbutton::MenuItem& item : menu.items) {
                texts.push_back(item.text);
            }
            menus_.shown.push_back(std::move(texts));
            return menus_.choice;
        }
        void SetPresetFont(int, const char*) override {}

        bool focused = false;

      private:
        gradientbutton::EnteredControl& entered_;
        Menus& menus_;
    };
    struct Slot {
        std::unique_ptr<Host> host;
        std::unique_ptr<gradientbutton::GradientButton> button;
        bool on = true;
    };
    static std::size_t Index(window::FormButton button) { return window::TabIndexOf(button); }

    gradientbutton::EnteredControl entered_;
    std::array<Slot, window::kFormButtons.size()> slots_;
    Slot* focused_ = nullptr;
};
